// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and
// seconds since then of a date and time: the one conversion the clock
// records, the clock comparison and the schedules share.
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

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(daysFromCivil(2000, 3, 1) == 11017);

}  // namespace vorn
