// A timer's start time as the set-up pages and the details view show and take
// it: the field text "HH:MM" (the first hour digit may be a blank) and the
// weekday bits. One rule for every window and for vornctl.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

inline constexpr const char* kInvalidTimeText = "You have entered text that does not appear to be a valid time!";

// The field text of a stored time: hour and minute in decimal joined by ":",
// a "0" put in front when the second character is ":", and a "0" put before
// the fourth character when the text then has 4 characters. 3, 5 -> "03:05";
// 12, 5 -> "12:05". Out-of-range values of a damaged file come out as they are.
std::string startTimeText(unsigned hour, unsigned minute);

struct StartTime {
    std::uint8_t hour = 0;    // 0..23
    std::uint8_t minute = 0;  // 0..59
};

// Reads a start time field: characters 1-2 are the hour, 4-5 the minute. Each
// must be a whole decimal number (leading blanks allowed, nothing else), the
// hour 0..23 and the minute 0..59. Nothing when the text is not a valid time.
std::optional<StartTime> parseStartTime(std::string_view field);

// A start time typed as text without the field's mask (vornctl): "H:MM" or
// "HH:MM", digits and the colon only, read as the field holds it (a blank for
// a missing first hour digit). Nothing when it is not a valid time.
std::optional<StartTime> parseTypedStartTime(std::string_view text);

// Weekday bits of TimerEntry::days, Monday first.
inline constexpr std::array<std::uint8_t, 7> kDayBits = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40};

}  // namespace vorn
