/*
 * Places the firings of a weekly plan on calendar dates and finds the clock changes of a time
 * zone, together with the timers they touch. Wall times become the date library's local seconds
 * for arithmetic and are turned back afterwards; no zone takes part in that. For clock changes the
 * zone is looked up by name, the starting wall time is converted to UTC, and the zone's offsets
 * are followed from one transition to the next. nextFirings searches the plan by week minute, so
 * its firings must already be sorted that way.
 */
#include "schedule/calendar.h"

#include "schedule/scheduletexts.h"

#include <date/date.h>
#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>

namespace vorn::schedule {

namespace {

using namespace std::chrono;

// The fields must already form a real date, since nothing is checked here.
date::local_seconds toLocal(const LocalTime& t)
{
    const date::local_days d{date::year{t.year} / t.month / t.day};
    return d + hours{t.hour} + minutes{t.minute};
}

LocalTime fromLocal(date::local_seconds s)
{
    // Flooring rather than truncating keeps the time of day between 00:00 and 23:59 for moments
    // before 1970 too, where the count is negative. Leftover seconds are dropped.
    const auto d = date::floor<date::days>(s);
    const date::year_month_day ymd{d};
    const auto rest = date::floor<minutes>(s - d);
    LocalTime t;
    t.year = int(ymd.year());
    t.month = int(unsigned(ymd.month()));
    t.day = int(unsigned(ymd.day()));
    t.hour = int(rest.count() / 60);
    t.minute = int(rest.count() % 60);
    return t;
}

// The -1 for short or non-digit input lies below every lower limit in makeLocalTime, so
// parseLocalTime can pass it on unchecked.
int digits(std::string_view s, std::size_t at, std::size_t n)
{
    if (at + n > s.size())
        return -1;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9')
            return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// The zone by name, or the PC's; nullptr with error set when it is not there.
const date::time_zone* findZone(const std::string& name, std::string& resolved, std::string& error)
{
    resolved = name.empty() ? pcZoneName() : name;
    if (resolved.empty()) {
        error = localText(kPcZoneUnknown);
        return nullptr;
    }
    try {
        return date::locate_zone(resolved);
    } catch (const std::exception&) {
        error = localFormat(kZoneUnknown, {resolved});
        return nullptr;
    }
}

std::string noteFor(const ClockChange& c)
{
    const std::string from = clockText(c.before.hour * 60 + c.before.minute);
    const std::string to = clockText(c.after.hour * 60 + c.after.minute);
    const LocalTime end = addMinutes(c.windowStart, c.windowMinutes);
    std::string text = localFormat(c.skipped ? kClockForward : kClockBack,
                                   {dateText(c.before), from, to,
                                    clockText(c.windowStart.hour * 60 + c.windowStart.minute),
                                    clockText(end.hour * 60 + end.minute)});
    if (c.timers.empty())
        text += " " + localText(kNoTimerInChange);
    else
        text += " " + localFormat(c.timers.size() == 1 ? kOneTimerInChange : kTimersInChange, {numberList(c.timers)});
    return text + " " + localText(kSynchroniseReminder);
}

// The changes of zone from the UTC moment start on, until limit or count.
ZoneChanges changesFrom(const WeekPlan& plan, const std::string& zoneName, sys_seconds start, sys_seconds limit,
                        std::size_t count, bool zoneOk, const date::time_zone* zone)
{
    ZoneChanges out;
    out.zone = zoneName;
    if (!zoneOk)
        return out;
    sys_seconds t = start;
    while (out.changes.size() < count && t < limit) {
        // info.end is where the present offset stops holding, so each round jumps straight to the
        // next transition. The test below ends the walk at limit, which is itself excluded, or
        // when no progress would be made.
        const date::sys_info info = zone->get_info(t);
        if (info.end <= t || info.end >= limit)
            break;
        const date::sys_info next = zone->get_info(info.end);
        t = info.end;
        // A transition may alter only the zone's abbreviation or its daylight-saving flag; the
        // wall clock then does not jump.
        if (next.offset == info.offset)
            continue;
        ClockChange c;
        // One UTC instant is read with the old and the new offset. Berlin on 2027-03-28 at 01:00
        // UTC gives 02:00 before and 03:00 after: shift +60, skipped window from 02:00. On
        // 2027-10-31 it gives 03:00 and 02:00: shift -60, and the repeated window starts at after,
        // again 02:00.
        c.before = fromLocal(date::local_seconds{(info.end + info.offset).time_since_epoch()});
        c.after = fromLocal(date::local_seconds{(info.end + next.offset).time_since_epoch()});
        c.shiftMinutes = int(duration_cast<minutes>(next.offset - info.offset).count());
        c.skipped = c.shiftMinutes > 0;
        c.windowStart = c.skipped ? c.before : c.after;
        c.windowMinutes = std::abs(c.shiftMinutes);
        std::set<int> timers;
        // Going minute by minute lets addMinutes carry the window over midnight, even from Sunday
        // to Monday, where the week minute restarts at 0. The set names a timer once, in ascending
        // order.
        for (int m = 0; m < c.windowMinutes; ++m) {
            const LocalTime at = addMinutes(c.windowStart, m);
            const int weekMinute = weekdayOf(at) * kMinutesPerDay + at.hour * 60 + at.minute;
            for (const Firing& f : plan.firings)
                if (f.weekMinute() == weekMinute)
                    timers.insert(f.timer);
        }
        c.timers.assign(timers.begin(), timers.end());
        c.text = noteFor(c);
        out.changes.push_back(std::move(c));
    }
    return out;
}

}  // namespace

std::optional<LocalTime> parseLocalTime(std::string_view s)
{
    if (s.size() != 16 || s[4] != '-' || s[7] != '-' || (s[10] != ' ' && s[10] != 'T') || s[13] != ':')
        return std::nullopt;
    return makeLocalTime(digits(s, 0, 4), digits(s, 5, 2), digits(s, 8, 2), digits(s, 11, 2), digits(s, 14, 2));
}

std::optional<LocalTime> makeLocalTime(int year, int month, int day, int hour, int minute)
{
    // The ranges are tested before the date is built because the library stores its fields in
    // narrow types, where month 257 would wrap to 1. ok() then settles the month's length:
    // 2027-02-29 is refused, 2028-02-29 accepted.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23
        || minute < 0 || minute > 59)
        return std::nullopt;
    const date::year_month_day ymd{date::year{year} / month / day};
    if (!ymd.ok())
        return std::nullopt;
    return LocalTime{year, month, day, hour, minute};
}

std::string localTimeText(const LocalTime& t)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}

std::string dateText(const LocalTime& t)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, " %04d-%02d-%02d", t.year, t.month, t.day);
    return localText(dayName(weekdayOf(t))) + buf;
}

int weekdayOf(const LocalTime& t)
{
    const date::weekday wd{date::local_days{date::year{t.year} / t.month / t.day}};
    // iso_encoding counts Monday as 1 and Sunday as 7.
    return int(wd.iso_encoding()) - 1;
}

LocalTime addMinutes(const LocalTime& t, long m)
{
    return fromLocal(toLocal(t) + minutes{m});
}

LocalTime pcNow()
{
    const auto now = date::floor<seconds>(system_clock::now());
    std::string resolved;
    std::string error;
    if (const date::time_zone* zone = findZone("", resolved, error))
        return fromLocal(zone->to_local(now));
    // Without a known zone the moment is given in UTC.
    return fromLocal(date::local_seconds{now.time_since_epoch()});
}

std::vector<UpcomingFiring> nextFirings(const WeekPlan& plan, const LocalTime& from, std::size_t count)
{
    std::vector<UpcomingFiring> out;
    const auto& firings = plan.firings;
    if (firings.empty())
        return out;
    const int fromWeekMinute = weekdayOf(from) * kMinutesPerDay + from.hour * 60 + from.minute;
    // When no firing is left this week, the search ends at firings.size() and the loop starts with
    // the next week's first one.
    const auto first = std::lower_bound(firings.begin(), firings.end(), fromWeekMinute,
                                        [](const Firing& f, int m) { return f.weekMinute() < m; });
    std::size_t i = static_cast<std::size_t>(first - firings.begin());
    long weeks = 0;
    out.reserve(count);
    while (out.size() < count) {
        if (i == firings.size()) {
            i = 0;
            ++weeks;
        }
        const Firing& f = firings[i++];
        // From Wednesday 12:00 (week minute 3600) to a Monday 08:00 firing (480) the first wrap
        // gives 480 - 3600 + 10080 = 6960 minutes, which is 4 days and 20 hours.
        const long delta = f.weekMinute() - fromWeekMinute + weeks * kMinutesPerWeek;
        const LocalTime at = addMinutes(from, delta);
        if (at.year > kLastYear)
            break;
        out.push_back({at, f});
    }
    return out;
}

bool firingsFitYears(const WeekPlan& plan, const LocalTime& from, std::size_t count)
{
    // An empty plan is tested apart, because its empty result would otherwise look like a run past
    // the last year.
    return plan.firings.empty() || nextFirings(plan, from, count).size() == count;
}

std::string pcZoneName()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        // ":/usr/share/zoneinfo/Europe/Berlin" is cut down to "Europe/Berlin". locate_zone serves
        // only as a test here: it throws for an unknown name.
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        constexpr std::string_view kZoneFolder = "/usr/share/zoneinfo/";
        if (name.starts_with(kZoneFolder))
            name.erase(0, kZoneFolder.size());
        try {
            date::locate_zone(name);
            return name;
        } catch (const std::exception&) {
            // Not a zone name (a POSIX rule such as "CET-1CEST"): the system's setting.
        }
    }
    try {
        return std::string(date::current_zone()->name());
    } catch (const std::exception&) {
        return {};
    }
}

ZoneChanges nextClockChanges(const WeekPlan& plan, const std::string& zoneName, const LocalTime& from,
                             std::size_t count)
{
    std::string resolved;
    std::string error;
    const date::time_zone* zone = findZone(zoneName, resolved, error);
    if (!zone)
        return {resolved, error, {}};
    // A wall time that occurs twice is taken at its first occurrence; without a choice, to_sys
    // throws for repeated and skipped times.
    const sys_seconds start = zone->to_sys(toLocal(from), date::choose::earliest);
    return changesFrom(plan, resolved, start, start + hours{24 * 548}, count, true, zone);
}

ZoneChanges clockChangesInYear(const WeekPlan& plan, const std::string& zoneName, int year)
{
    std::string resolved;
    std::string error;
    const date::time_zone* zone = findZone(zoneName, resolved, error);
    if (!zone)
        return {resolved, error, {}};
    const sys_seconds start = zone->to_sys(toLocal({year, 1, 1, 0, 0}), date::choose::earliest);
    const sys_seconds end = zone->to_sys(toLocal({year + 1, 1, 1, 0, 0}), date::choose::earliest);
    return changesFrom(plan, resolved, start, end, 100, true, zone);
}

}  // namespace vorn::schedule
