// The days of the week, Monday first: the order of the unit's weekday (1..7)
// and of a timer's day bits. Each day's name with its two- and three-letter
// forms, in one table that every window, report and vornctl names days from.
#pragma once

#include "base/translatable.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vorn {

struct DayName {
    const char* name;     // "Monday"
    const char* letters2;  // "Mo"
    const char* letters3;  // "Mon"
};

// The name and the two letters are marked for the windows (localText gives
// them in the program's language); the three letters are for the terminal.
inline constexpr std::array<DayName, 7> kDayNames = {{
    {VORN_TR_NOOP("vorn", "Monday"), VORN_TR_NOOP("vorn", "Mo"), "Mon"},
    {VORN_TR_NOOP("vorn", "Tuesday"), VORN_TR_NOOP("vorn", "Tu"), "Tue"},
    {VORN_TR_NOOP("vorn", "Wednesday"), VORN_TR_NOOP("vorn", "We"), "Wed"},
    {VORN_TR_NOOP("vorn", "Thursday"), VORN_TR_NOOP("vorn", "Th"), "Thu"},
    {VORN_TR_NOOP("vorn", "Friday"), VORN_TR_NOOP("vorn", "Fr"), "Fri"},
    {VORN_TR_NOOP("vorn", "Saturday"), VORN_TR_NOOP("vorn", "Sa"), "Sat"},
    {VORN_TR_NOOP("vorn", "Sunday"), VORN_TR_NOOP("vorn", "Su"), "Sun"},
}};

namespace daynames_check {
constexpr bool shortFormsArePrefixes()
{
    for (const DayName& d : kDayNames) {
        const std::string_view name = d.name;
        if (name.substr(0, 2) != d.letters2 || name.substr(0, 3) != d.letters3)
            return false;
    }
    return true;
}
static_assert(shortFormsArePrefixes(), "a day's short forms are the first letters of its name");
}  // namespace daynames_check

}  // namespace vorn
