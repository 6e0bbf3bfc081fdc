// A timer's start time as the set-up pages and the details view show and take
// it: the field text "HH:MM" (the first hour digit may be a blank) and the
// weekday bits. One rule for every window and for vornctl.
#pragma once

#include "base/translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

inline constexpr const char* kInvalidTimeText =
    VORN_TR_NOOP("vorn", "You have entered text that does not appear to be a valid time!");

// The field text of a stored time: hour and minute in decimal joined by ":",
// a "0" put in front when the second character is ":", and a "0" put before
// the fourth character when the text then has 4 characters. 3, 5 -> "03:05";
// 12, 5 -> "12:05". Out-of-range values of a damaged file come out as they are.
std::string startTimeText(unsigned hour, unsigned minute);

struct StartTime {
    std::uint8_t hour = 0;    // 0..23
    std::uint8_t minute = 0;  // 0..59
};

// Reads a start time as a user types it, in the time field or to vornctl:
// hour and minute joined by ":" or "." ("7:55", "07:55", "7.55"), or three or
// four digits with the minute last ("755", "0755"); blanks around it are
// ignored. The hour has one or two digits (0..23), the minute two (0..59).
// "am" or "pm" (also "a.m.", "p.m.", any case) after it reads the hour on the
// twelve-hour clock, 1..12: "7.55pm" is 19:55, "12:10 am" 00:10, "7pm" 19:00.
// Nothing when the text is not such a time.
std::optional<StartTime> parseStartTime(std::string_view text);

// The refusal of a text that is not a start time: the program's message
// followed by the form that is wanted, in the program's language.
inline constexpr const char* kStartTimeFormText = VORN_TR_NOOP("vorn", "Type the time as HH:MM, 00:00 to 23:59.");
std::string invalidStartTimeText();

// Weekday bits of TimerEntry::days, Monday first, and all of them.
inline constexpr std::array<std::uint8_t, 7> kDayBits = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40};
inline constexpr std::uint8_t kAllDaysMask = 0x7F;

// A timer's days after the box of day 0..6 (Monday first) was checked (on)
// or cleared; clearing also drops any bit above Sunday.
constexpr unsigned toggleDay(unsigned days, std::size_t day, bool on)
{
    return on ? (days | kDayBits[day]) : (days & ~unsigned{kDayBits[day]} & kAllDaysMask);
}

}  // namespace vorn
