/*
 * Splits a count of seconds into clock fields by division and remainder.
 */
#include "base/durationtext.h"

#include <cstdio>

namespace vorn {

std::string durationClockText(std::int64_t seconds, DurationHours hours)
{
    const long long s = seconds < 0 ? 0 : static_cast<long long>(seconds);
    char buf[40];
    // 3599 gives "59:59" and 3600 gives "1:00:00"; with Always, 59 gives "0:00:59".
    if (s >= 3600 || hours == DurationHours::Always)
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%lld:%02lld", s / 60, s % 60);
    return buf;
}

}  // namespace vorn
