#include "link/unitstatus.h"

#include "base/civildate.h"

#include <algorithm>

namespace vorn {

namespace {

constexpr int kFirstYear = 2000;  // the year byte counts from here

}  // namespace

LocalDateTime unitDateTime(const UnitStatus& s)
{
    LocalDateTime t;
    t.year = kFirstYear + s.year;
    t.month = s.month;
    t.day = s.day;
    t.hour = s.hour;
    t.minute = s.minute;
    t.second = s.second;
    t.weekday = s.weekday;
    return t;
}

void setUnitDateTime(UnitStatus& s, const LocalDateTime& t)
{
    s.day = static_cast<std::uint8_t>(t.day);
    s.month = static_cast<std::uint8_t>(t.month);
    s.year = static_cast<std::uint8_t>(std::clamp(t.year, kFirstYear, kFirstYear + 255) - kFirstYear);
    s.hour = static_cast<std::uint8_t>(t.hour);
    s.minute = static_cast<std::uint8_t>(t.minute);
    s.second = static_cast<std::uint8_t>(t.second);
    s.weekday = static_cast<std::uint8_t>(weekdayFromDays(daysFromCivil(t.year, t.month, t.day)));
}

}  // namespace vorn
