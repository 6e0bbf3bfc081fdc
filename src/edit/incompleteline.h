// One line that names an incomplete event and what it lacks, for example
// "Timer 3: no audio file, no active day": shown under the download's
// pre-check text (the compile dialog and vornctl check) and in the warning on
// leaving a project.
#pragma once

#include "base/translatable.h"
#include "project/appstate.h"
#include "project/projectrecord.h"

#include <cstddef>
#include <string>

namespace vorn {

// What an event without a sound lacks.
inline constexpr const char* kNoAudioFileText = VORN_TR_NOOP("vorn", "no audio file");

// "Trigger 2", "Timer 3", "RS485 trigger 7". These texts are for the screen
// and the terminal, in the program's language (English in vornctl).
std::string eventLineName(EventKind kind, std::size_t slot);

// Asked before an event is cleared with all its settings: "Delete Timer 3
// with all its settings?"
std::string deleteEventQuestion(EventKind kind, std::size_t slot);

// The event's name followed by what it lacks: a priority, an audio file and,
// for a timer, an active day. Just the name when it lacks nothing.
std::string incompleteEventLine(const ProjectRecord& record, EventKind kind, std::size_t slot);

}  // namespace vorn
