/*
 * Turns a week plan into iCalendar text through libical, with one weekly repeating event per
 * timer, and writes that text to a file. projectCalendar derives the options from the project and
 * hands them to weekCalendar, which groups the firings by timer, dates each series with
 * nextFirings and serialises the component tree. The resulting text goes to writeCalendarFile as a
 * separate step, and calendarWrittenText words the message about it.
 */
#include "schedule/icalexport.h"

#include "base/atomicfile.h"
#include "base/pathparts.h"
#include "project/codepage.h"
#include "schedule/scheduletexts.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

namespace vorn::schedule {

namespace {

constexpr const char* kProductId = "-//VORN-Console//Week plan//EN";

// Indexed by Firing::day, so the order must stay Monday first.
constexpr icalrecurrencetype_weekday kWeekdays[kDaysPerWeek] = {
    ICAL_MONDAY_WEEKDAY, ICAL_TUESDAY_WEEKDAY,  ICAL_WEDNESDAY_WEEKDAY, ICAL_THURSDAY_WEEKDAY,
    ICAL_FRIDAY_WEEKDAY, ICAL_SATURDAY_WEEKDAY, ICAL_SUNDAY_WEEKDAY};

// Freeing a component also frees the properties and child components added to it, so only the
// calendar itself needs an owner.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// Control characters (DEL included) other than line breaks and tabs have no
// place in a calendar's text.
std::string calendarText(std::string text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Compared as unsigned, the bytes of UTF-8 letters from 0x80 up pass through. A carriage
        // return is dropped, so "\r\n" becomes a single "\n".
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 0x20 && u != 0x7F) || c == '\n' || c == '\t')
            out += c;
        else if (c == '\r')
            continue;
        else
            out += ' ';
    }
    return out;
}

// With no zone set, libical writes the time without a "Z" or a zone name, and calendar programs
// show it as the same wall time anywhere.
icaltimetype floatingTime(const LocalTime& t)
{
    icaltimetype it = icaltime_null_time();
    it.year = t.year;
    it.month = t.month;
    it.day = t.day;
    it.hour = t.hour;
    it.minute = t.minute;
    it.second = 0;
    it.is_date = 0;
    it.zone = nullptr;
    return it;
}

}  // namespace

std::string weekCalendar(const ProjectRecord& record, const WeekPlan& plan, const SoundTable& sounds,
                         const CalendarOptions& options)
{
    std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    if (!options.name.empty()) {
        std::string oneLine = calendarText(options.name);
        // calendarText keeps line breaks, but the calendar's name has to stay on one line.
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        icalproperty* name = icalproperty_new_x(oneLine.c_str());
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        icalcomponent_add_property(calendar.get(), name);
    }
    const icaltimetype stamp =
        icaltime_from_timet_with_zone(static_cast<time_t>(options.stampUtc), 0, icaltimezone_get_utc_timezone());

    // One event per timer, its days from the plan's firings.
    std::map<int, std::vector<const Firing*>> byTimer;
    for (const Firing& f : plan.firings)
        byTimer[f.timer].push_back(&f);

    for (const auto& [timer, firings] : byTimer) {
        // Duration, priority and sound are read from this firing for the whole event, and the rule
        // below repeats by weekday only. One event therefore describes a timer rightly only while
        // its firings differ in nothing but the day.
        const Firing& first = *firings.front();
        const TimerEntry& entry = record.timer(static_cast<std::size_t>(timer));

        // The first firing at or after the given moment starts the series.
        WeekPlan own;
        // Copying in the plan's order keeps the firings sorted, as nextFirings needs.
        for (const Firing* f : firings)
            own.firings.push_back(*f);
        const std::vector<UpcomingFiring> upcoming = nextFirings(own, options.from, 1);
        if (upcoming.empty())
            continue;  // past the last year: refused before (firingsFitYears)
        icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        // Timer 3 with suffix "hall" gives "timer-3.hall@vorn-console". Neither the stamp nor the
        // start date enters, so exporting again yields the same UID and a calendar program can
        // recognise the event.
        const std::string uid = "timer-" + std::to_string(timer) + "." + options.uidSuffix + "@vorn-console";
        icalcomponent_add_property(event, icalproperty_new_uid(calendarText(uid).c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(floatingTime(upcoming.front().at)));
        if (first.durationMs > 0)
            icalcomponent_add_property(event,
                                       icalproperty_new_duration(icaldurationtype_from_int(first.playSeconds())));

        icalrecurrencetype rule;
        icalrecurrencetype_clear(&rule);
        rule.freq = ICAL_WEEKLY_RECURRENCE;
        rule.week_start = ICAL_MONDAY_WEEKDAY;
        std::size_t k = 0;
        for (const Firing* f : firings)
            rule.by_day[k++] = static_cast<short>(kWeekdays[f->day]);
        // The day list ends at this marker. Firings on Monday and Wednesday fill two entries and
        // give BYDAY=MO,WE.
        rule.by_day[k] = ICAL_RECURRENCE_ARRAY_MAX;
        icalcomponent_add_property(event, icalproperty_new_rrule(rule));

        const std::string description = toUtf8(entry.description);
        std::string summary = "Timer " + std::to_string(timer);
        // Only the description's first line goes into the summary; the full text follows in the
        // details.
        if (!description.empty())
            summary += ": " + description.substr(0, description.find_first_of("\r\n"));
        icalcomponent_add_property(event, icalproperty_new_summary(calendarText(summary).c_str()));

        // The table is indexed before the test for "none", so audioIndex must lie within it even
        // when it is 0.
        const Sound& sound = sounds[static_cast<std::size_t>(first.audioIndex)];
        std::string details = "Priority " + std::to_string(first.priority) + "\nSound: ";
        details += first.audioIndex == 0 || !sound.bound ? std::string("none")
                                                         : sound.name + " (" + playTimeText(first.durationMs) + ")";
        if (!description.empty())
            details += "\n" + description;
        icalcomponent_add_property(event, icalproperty_new_description(calendarText(details).c_str()));
        // From here on the calendar owns the event.
        icalcomponent_add_component(calendar.get(), event);
    }

    // The _r variant returns memory that the caller must free, hence the copy before std::free. A
    // null result becomes an empty string.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

void writeCalendarFile(const std::string& path, const std::string& text, bool replace)
{
    writeOutputFile(path, text.data(), text.size(), replace);
}

std::string projectCalendar(const ProjectRecord& record, const std::string& projectPath, const WeekPlan& plan,
                            const SoundTable& sounds, const LocalTime& from, std::int64_t stampUtc)
{
    CalendarOptions options;
    options.name = toUtf8(record.title);
    if (options.name.empty())
        options.name = fileNameOf(projectPath);
    // The file name alone, without its folder, enters the UIDs: moving the project keeps them,
    // renaming it changes them.
    options.uidSuffix = fileNameOf(projectPath);
    options.from = from;
    options.stampUtc = stampUtc;
    return weekCalendar(record, plan, sounds, options);
}

std::string calendarWrittenText(const std::string& path, const WeekPlan& plan)
{
    // Counts distinct timers rather than firings, to match the one event per timer: a timer that
    // fires on five days counts once.
    std::set<int> timers;
    for (const Firing& f : plan.firings)
        timers.insert(f.timer);
    const std::size_t events = timers.size();
    return localFormat(events == 1 ? kCalendarWrittenOne : kCalendarWrittenMany, {path, std::to_string(events)});
}

}  // namespace vorn::schedule
