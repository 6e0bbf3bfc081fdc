// The week plan as an iCalendar file (RFC 5545, written by libical): one
// weekly recurring event per timer that fires, so that the bell plan shows in
// any calendar program. Times are floating (no zone), as the unit's clock is:
// a bell at 07:55 stays at 07:55 wall time in every zone and season.
#pragma once

#include "schedule/calendar.h"
#include "schedule/weekplan.h"

#include <cstdint>
#include <string>

namespace vorn::schedule {

struct CalendarOptions {
    std::string name;             // the calendar's name (X-WR-CALNAME); the project's title or file name
    std::string uidSuffix;        // makes the events' UIDs unique to the project ("lobby.psf")
    LocalTime from;               // each event starts at its timer's first firing at or after this moment
    std::int64_t stampUtc = 0;    // DTSTAMP, seconds since 1970 in UTC
};

// The iCalendar text. Timers that are damaged or have no day get no event.
std::string weekCalendar(const ProjectRecord& record, const WeekPlan& plan, const SoundTable& sounds,
                         const CalendarOptions& options);

// The calendar of a project file, as vornctl schedule --ics and the week
// view write it: named by the project's title (its file name when it has
// none), each timer from its first firing at or after from.
std::string projectCalendar(const ProjectRecord& record, const std::string& projectPath, const WeekPlan& plan,
                            const SoundTable& sounds, const LocalTime& from, std::int64_t stampUtc);

// "Calendar written to PATH (3 timers)": what a written calendar holds.
std::string calendarWrittenText(const std::string& path, const WeekPlan& plan);

// Writes text to path by the rule of every output (base/atomicfile.h): a
// link there is replaced, an existing file only when replace. Throws FileError.
void writeCalendarFile(const std::string& path, const std::string& text, bool replace = true);

}  // namespace vorn::schedule
