// The three kinds of event (hardware trigger, timer, RS-485 trigger) as rows
// of one table: how many there are, where their table lies in the record, the
// fields every kind shares, the fields only one kind has, and their names in
// the windows and on the command line. Code that treats the kinds alike reads
// the row instead of switching on the kind.
#pragma once

#include "base/translatable.h"
#include "project/appstate.h"
#include "project/projectrecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

struct EventKindRow {
    EventKind kind;
    std::size_t count;        // events of the kind: 16, 62, 62
    // Where the kind's table lies in the record, and its entries' layout.
    std::size_t tableOffset;  // slot 1
    std::size_t entrySize;
    std::size_t programmedAt;
    std::size_t priorityAt;
    std::size_t audioIndexAt;
    std::size_t descriptionAt;
    // The fields only one kind has.
    bool hasPolarityAndInput;  // hardware triggers
    bool hasTimeAndDays;       // timers
    bool movable;              // a reassign dialog moves it to another number
    // The set-up page's list: its row prefix, and whether a row that is not
    // programmed ends with two blanks.
    std::string_view rowPrefix;
    bool padsFreeRows;
    // The set-up page, and the returnPage it gives the sound page.
    std::uint8_t setupPage;
    std::uint8_t returnPage;
    // Names: in messages and on the terminal ("Hardware trigger 3"), and the
    // words the command line takes for it (the first is the one it prints).
    std::string_view name;
    std::string_view sentenceName;  // as it reads inside a sentence: "hardware trigger"
    std::array<std::string_view, 4> words;
    // How the details view's messages name it, followed by its number.
    std::string_view messageName;
    // The reassign dialog's refusal of a number outside the kind, and its
    // question before an event in use is overwritten (movable kinds only).
    const char* moveRangeText;
    const char* overwriteQuestion;
    // How a line that names one event calls it ("Timer 3: no audio file").
    std::string_view lineName;
};

// Row prefixes of the three set-up lists (18, 7 and 16 characters).
inline constexpr std::string_view kHardwareRowPrefix = VORN_TR_NOOP("vorn", "Hardware trigger: ");
inline constexpr std::string_view kTimerRowPrefix = VORN_TR_NOOP("vorn", "Timer: ");
inline constexpr std::string_view kRs485RowPrefix = VORN_TR_NOOP("vorn", "RS-485 trigger: ");

// The sound page's returnPage codes besides the set-up pages' own page codes:
// 3 sends it back to the details view, 7 to the RS-485 page.
inline constexpr std::uint8_t kReturnToDetails = 3;
inline constexpr std::uint8_t kReturnToRs485Page = 7;

inline constexpr const char* kOverwriteTriggerText =
    VORN_TR_NOOP("vorn", "The selected trigger already exists, do you want to overwrite it?");
inline constexpr const char* kOverwriteRs485Text =
    VORN_TR_NOOP("vorn", "The selected RS485 trigger already exists, do you want to overwrite it?");
inline constexpr const char* kHardwareTargetRangeText =
    VORN_TR_NOOP("vorn", "Please choose a trigger number from 1 to 16: the VORN Hardware has 16 trigger inputs.");
inline constexpr const char* kRs485TargetRangeText =
    VORN_TR_NOOP("vorn", "Please choose an RS485 trigger number from 1 to 62.");
// The message name and number of an event to move that is not set up, then this.
inline constexpr const char* kNothingToMoveSuffix =
    VORN_TR_NOOP("vorn", " is not set up: there is nothing to reassign.");

inline constexpr std::array<EventKindRow, 3> kEventKinds = {{
    {kKindHardwareTrigger, kHardwareInputs, offsetof(ProjectRecord, hardwareTriggers), sizeof(HardwareTriggerEntry),
     offsetof(HardwareTriggerEntry, programmed), offsetof(HardwareTriggerEntry, priority),
     offsetof(HardwareTriggerEntry, audioIndex), offsetof(HardwareTriggerEntry, description), true, false, true,
     kHardwareRowPrefix, true, kPageHardwareTrigger, kPageHardwareTrigger, VORN_TR_NOOP("vorn", "Hardware trigger"),
     VORN_TR_NOOP("vorn", "hardware trigger"), {"hw", "hardware", "input", ""}, VORN_TR_NOOP("vorn", "Trigger "),
     kHardwareTargetRangeText, kOverwriteTriggerText, VORN_TR_NOOP("vorn", "Trigger ")},
    {kKindTimer, kEventSlots, offsetof(ProjectRecord, timers), sizeof(TimerEntry), offsetof(TimerEntry, programmed),
     offsetof(TimerEntry, priority), offsetof(TimerEntry, audioIndex), offsetof(TimerEntry, description), false, true,
     false, kTimerRowPrefix, false, kPageTimer, kPageTimer, VORN_TR_NOOP("vorn", "Timer"),
     VORN_TR_NOOP("vorn", "timer"), {"timer", "schedule", "", ""}, VORN_TR_NOOP("vorn", "Schedule "), nullptr, nullptr,
     VORN_TR_NOOP("vorn", "Timer ")},
    {kKindRs485Trigger, kEventSlots, offsetof(ProjectRecord, rs485Triggers), sizeof(Rs485TriggerEntry),
     offsetof(Rs485TriggerEntry, programmed), offsetof(Rs485TriggerEntry, priority),
     offsetof(Rs485TriggerEntry, audioIndex), offsetof(Rs485TriggerEntry, description), false, false, true,
     kRs485RowPrefix, true, kPageRs485Trigger, kReturnToRs485Page, VORN_TR_NOOP("vorn", "RS-485 trigger"),
     VORN_TR_NOOP("vorn", "RS-485 trigger"), {"rs485", "rs-485", "", ""}, VORN_TR_NOOP("vorn", "RS485 trigger "),
     kRs485TargetRangeText, kOverwriteRs485Text, VORN_TR_NOOP("vorn", "RS485 trigger ")},
}};

// The row of a kind; a value outside the enumeration reads as RS-485, the
// last row, so that no index runs past the table.
const EventKindRow& kindRow(EventKind kind);
inline std::size_t eventCount(EventKind kind)
{
    return kindRow(kind).count;
}
// The kind's name as it reads inside a sentence: "hardware trigger",
// "timer", "RS-485 trigger" (a marked text: localText gives it in the
// program's language).
std::string kindNameInSentence(EventKind kind);
// The kind a word names, in any letter case and with or without a trailing
// "s": "hw", "hardware", "timer", "rs485", "RS-485", ...
std::optional<EventKind> kindFromWord(std::string_view word);

// True for event n of a known kind: 1..16 hardware, 1..62 the others.
bool validEvent(EventKind kind, std::size_t n);

// The fields every kind has; n must be a valid event of the kind.
std::uint8_t& programmedFlag(ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t& priorityOf(ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t& audioIndexOf(ProjectRecord& record, EventKind kind, std::size_t n);
CountedText<255>& descriptionOf(ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t programmedFlag(const ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t priorityOf(const ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t audioIndexOf(const ProjectRecord& record, EventKind kind, std::size_t n);
const CountedText<255>& descriptionOf(const ProjectRecord& record, EventKind kind, std::size_t n);
// Programmed means a flag of exactly 1, in the record or in an entry at hand.
bool isProgrammed(const ProjectRecord& record, EventKind kind, std::size_t n);
bool isProgrammed(const HardwareTriggerEntry& entry);
bool isProgrammed(const TimerEntry& entry);
bool isProgrammed(const Rs485TriggerEntry& entry);
// The lowest event of the kind that is not programmed; nothing when all are.
std::optional<std::size_t> firstFreeEvent(const ProjectRecord& record, EventKind kind);

// The whole entry of event n as bytes (entrySize of them): what a move copies
// and a clear empties.
std::uint8_t* entryBytes(ProjectRecord& record, EventKind kind, std::size_t n);

}  // namespace vorn
