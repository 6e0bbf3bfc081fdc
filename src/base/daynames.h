// The days of the week, Monday first: the order of the unit's weekday (1..7)
// and of a timer's day bits. Each day's name with its two- and three-letter
// forms, in one table that every window, report and vornctl names days from.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vorn {

struct DayName {
    const char* name;     // "Monday"
    const char* letters2;  // "Mo"
    const char* letters3;  // "Mon"
};

inline constexpr std::array<DayName, 7> kDayNames = {{
    {"Monday", "Mo", "Mon"},
    {"Tuesday", "Tu", "Tue"},
    {"Wednesday", "We", "Wed"},
    {"Thursday", "Th", "Thu"},
    {"Friday", "Fr", "Fri"},
    {"Saturday", "Sa", "Sat"},
    {"Sunday", "Su", "Sun"},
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
