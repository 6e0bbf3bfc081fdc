// The week plan against the calendar: the next firings from a moment (the
// PC's clock or the unit's), and the daylight-saving changes of a time zone
// with the timers that fall into the skipped or the repeated hour.
//
// Time zones come from Debian's date/tz library (libhowardhinnant-date),
// built to read the system's own zone files in /usr/share/zoneinfo: the same
// rule for the week view, the report and vornctl, testable for any zone
// without Qt, and no zone data of our own to keep up to date.
#pragma once

#include "base/translatable.h"
#include "schedule/weekplan.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::schedule {

// A wall-clock moment without a zone, as the unit's clock has it.
struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;

    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// "YYYY-MM-DD HH:MM" (also with a 'T' between); nothing when it is not a
// real date and time.
std::optional<LocalTime> parseLocalTime(std::string_view text);
// A moment from its fields when they make a real date and time (the unit's
// clock fields, for one); nothing otherwise.
std::optional<LocalTime> makeLocalTime(int year, int month, int day, int hour, int minute);
// "2027-03-28 02:00".
std::string localTimeText(const LocalTime& t);
// "Sunday 2027-03-28", the day's name in the program's language.
std::string dateText(const LocalTime& t);
// 0 Monday .. 6 Sunday.
int weekdayOf(const LocalTime& t);
LocalTime addMinutes(const LocalTime& t, long minutes);
// The PC's clock now, in the PC's time zone.
LocalTime pcNow();

struct UpcomingFiring {
    LocalTime at;
    Firing firing;
};

// The last year a date is shown in: dates keep their four digits (in the
// calendar file's DTSTART as in every text).
inline constexpr int kLastYear = 9999;

// The next count firings at or after from, in order (the plan repeats every
// week). Empty when the plan has no firings; fewer than count when they
// would run past the year kLastYear.
std::vector<UpcomingFiring> nextFirings(const WeekPlan& plan, const LocalTime& from, std::size_t count);

// Said when count firings from a moment would run past kLastYear.
inline constexpr const char* kPastLastYearText = VORN_TR_NOOP(
    "vorn", "the firings from this date run past the year 9999, which no date can show; choose an earlier date");
// Whether count firings of plan from `from` all fall within kLastYear (true
// for a plan without firings).
bool firingsFitYears(const WeekPlan& plan, const LocalTime& from, std::size_t count);

// One change of the clock in a time zone.
struct ClockChange {
    LocalTime before;         // the wall time at which the clock changes (02:00)
    LocalTime after;          // what it shows right after (03:00, or 02:00 in autumn)
    int shiftMinutes = 0;     // +60 forward, -60 back
    LocalTime windowStart;    // the skipped or repeated stretch of wall time
    int windowMinutes = 0;
    bool skipped = false;     // true: skipped, false: repeated
    std::vector<int> timers;  // timers that fire inside the window on that day
    std::string text;         // the note for the user
};

struct ZoneChanges {
    std::string zone;   // the zone's name ("Europe/Berlin")
    std::string error;  // set when the zone could not be found
    std::vector<ClockChange> changes;
};

// The reminder that follows every clock change.
inline constexpr const char* kSynchroniseReminder =
    VORN_TR_NOOP("vorn", "The unit's clock has no time zone and keeps the old time: synchronise it after the change "
                         "(Options > Advanced).");
// Said when the zone has no clock change in the coming year.
inline constexpr const char* kNoClockChangeText = VORN_TR_NOOP("vorn", "No clock change in the coming year.");

// The name of the PC's time zone: TZ when it names a zone, otherwise the
// system's setting. Empty when neither is known.
std::string pcZoneName();

// The next count clock changes in zone (empty: the PC's) at or after from, a
// wall time in that zone, looking at most a year and a half ahead.
ZoneChanges nextClockChanges(const WeekPlan& plan, const std::string& zone, const LocalTime& from,
                             std::size_t count);
// Every clock change of zone in the calendar year.
ZoneChanges clockChangesInYear(const WeekPlan& plan, const std::string& zone, int year);

}  // namespace vorn::schedule
