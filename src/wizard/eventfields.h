// Setting an event's fields without a window (vornctl set), by the rules of
// the set-up pages and the details view: a priority 1..250, a polarity and
// input type for hardware triggers, a start time and days for timers, and a
// description that the file can store. The event is marked programmed, as
// picking it in a set-up page does.
#pragma once

#include "project/appstate.h"
#include "project/project.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

struct EventFields {
    std::optional<int> priority;             // 1..250
    std::optional<bool> inverted;            // hardware: polarity INVERTED (true) or NORMAL
    std::optional<bool> loop;                // hardware: input type LOOP (true) or PULSE
    std::optional<std::string> startTime;    // timers: typed as "H:MM" or "HH:MM"
    std::optional<std::uint8_t> days;        // timers: kDayBits, Monday first
    std::optional<std::string> description;  // UTF-8, line breaks "\n" or "\r\n"
};

inline constexpr const char* kNoSuchEventText = "There is no such event: hardware triggers are 1 to 16, timers and RS-485 triggers 1 to 62.";
// Said for a field the event's kind does not have.
inline constexpr const char* kOnlyHardwareText = "Only hardware triggers have a polarity and an input type.";
inline constexpr const char* kOnlyTimersText = "Only timers have a start time and days.";
inline constexpr const char* kPriorityRangeText = "The priority must be a number from 1 to 250.";
inline constexpr const char* kDaysRangeText = "The days are the bits 0x01 (Monday) to 0x40 (Sunday).";

struct EventFieldsResult {
    bool ok = false;
    const char* refusal = nullptr;  // the text that says why, when !ok
};

// Checks every given field first (the start time as the field checks it:
// kInvalidTimeText; the description: kDescriptionNotStorableText or
// kDescriptionTooLongText); on a refusal nothing changes. Otherwise event n
// of kind is marked programmed, the given fields are stored and the project
// is saved. An invalid event number is refused with nothing changed.
// Throws FileError when the save fails (the record then holds the change).
EventFieldsResult setEventFields(ProjectDocument& doc, EventKind kind, std::size_t n, const EventFields& fields);

}  // namespace vorn
