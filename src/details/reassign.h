// Moving a hardware or RS-485 trigger to another number, and emptying an
// event slot: the rules of the reassign dialogs and of the details view's
// delete commands, callable without a window.
#pragma once

#include "project/appstate.h"
#include "project/messages.h"
#include "project/project.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorn {

// The numbers a trigger can be moved to: hardware 1..16, RS-485 1..62.
inline constexpr std::size_t kRs485Triggers = kEventSlots;

// Slots whose programmed byte is 0, in ascending order: the reassign dialogs'
// list of available triggers.
std::vector<std::uint8_t> freeHardwareSlots(const ProjectRecord& record);
std::vector<std::uint8_t> freeRs485Slots(const ProjectRecord& record);

// The typed target as the dialogs enable APPLY for it: a whole decimal number
// 0..62 (blanks around it allowed). Nothing for anything else.
std::optional<int> parseReassignTarget(std::string_view text);

enum class MoveOutcome {
    Moved,          // copied whole to the target, source emptied
    SameSlot,       // the target is the source: nothing to do, nothing changed
    OutOfRange,     // target outside 1..16 (hardware) or 1..62 (RS-485): refused with a box
    NothingToMove,  // the source is not set up: refused with a box
    Declined,       // the target is in use and the user answered No
};

// Moves trigger `source` to `target`: when the target is in use, asks first
// (Yes/No box); copies the whole entry over the target and empties the source
// with the clear operation. An event that the target held before is cleared
// the same way, so that a file only it used is released. Saves when an audio
// file was involved (the source's, or the overwritten event's); the audio
// file table otherwise stays as it was. Refusals beep and show an error box;
// nothing is copied or cleared then. Throws FileError when the save fails
// (the record then already holds the move).
MoveOutcome moveHardwareTrigger(ProjectDocument& doc, Messages& messages, std::size_t source, long target);
MoveOutcome moveRs485Trigger(ProjectDocument& doc, Messages& messages, std::size_t source, long target);

// Empties event slot n (1..62) of `kind` with its clear operation: releases
// the audio file when no other event uses it, and saves when the slot had
// one. Throws FileError when that save fails.
void clearEvent(ProjectDocument& doc, EventKind kind, std::size_t n);

}  // namespace vorn
