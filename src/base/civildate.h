// Days since 1970-01-01 of a date of the proleptic Gregorian calendar and
// back, seconds since then of a date and time, the weekday and the length of
// a month: the one date arithmetic that the clock records, the clock
// comparison, the schedules, the history and the simulated unit share.
#pragma once

#include <cstdint>

namespace vorn {

constexpr std::int64_t daysFromCivil(std::int64_t y, int m, int d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr std::int64_t secondsFromCivil(std::int64_t y, int mo, int d, int h, int mi, int s)
{
    return daysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

struct CivilDate {
    std::int64_t year = 1970;
    int month = 1, day = 1;
};

constexpr CivilDate civilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    CivilDate c;
    c.day = int(doy - (153 * mp + 2) / 5 + 1);
    c.month = int(mp < 10 ? mp + 3 : mp - 9);
    c.year = yoe + era * 400 + (c.month <= 2);
    return c;
}

// 1 Monday .. 7 Sunday of day z since 1970-01-01 (a Thursday).
constexpr int weekdayFromDays(std::int64_t z)
{
    return int(((z + 3) % 7 + 7) % 7) + 1;
}

constexpr bool isLeapYear(std::int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Days of month m (1..12) of year y; 0 for a month outside 1..12.
constexpr int daysInMonth(std::int64_t y, int m)
{
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12)
        return 0;
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(civilFromDays(11017).year == 2000 && civilFromDays(11017).month == 3 && civilFromDays(11017).day == 1);
static_assert(civilFromDays(-1).year == 1969 && civilFromDays(-1).day == 31);
static_assert(weekdayFromDays(0) == 4 && weekdayFromDays(-1) == 3);
static_assert(daysInMonth(2000, 2) == 29 && daysInMonth(1900, 2) == 28 && daysInMonth(2024, 13) == 0);
static_assert(daysFromCivil(2000, 3, 1) == 11017);

}  // namespace vorn
