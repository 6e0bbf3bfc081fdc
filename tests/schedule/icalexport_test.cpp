// The calendar file, read back with libical, holds one weekly event per timer
// that fires, with the timer's time, days, sound length and texts.
#include "schedule/icalexport.h"
#include "schedule/schedulefixture.h"

#include <gtest/gtest.h>

#include <libical/ical.h>

#include <map>
#include <set>
#include <string>

namespace vorn::schedule {
namespace {

using schedtest::Fixture;

// What one VEVENT gave, in the same terms as a timer, so that the two can be compared field by
// field. The defaults mark what the event lacked: durationSeconds stays -1 without a DURATION
// property, and freq stays ICAL_NO_RECURRENCE without a rule.
struct ReadEvent {
    std::string summary;
    std::string description;
    icaltimetype start{};
    int durationSeconds = -1;
    std::set<int> days;  // 0 Monday .. 6 Sunday
    icalrecurrencetype_frequency freq = ICAL_NO_RECURRENCE;
};

// Returns the events keyed by UID. Two events with the same UID would leave one entry, so a
// caller's count falls short. calendarName is written only when the calendar carries X-WR-CALNAME.
// Failed checks use EXPECT, because gtest's ASSERT macros return no value and so cannot stand in a
// function that returns a map.
std::map<std::string, ReadEvent> readBack(const std::string& text, std::string& calendarName)
{
    std::map<std::string, ReadEvent> events;
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    EXPECT_NE(calendar, nullptr);
    if (!calendar)
        return events;
    EXPECT_EQ(icalcomponent_isa(calendar), ICAL_VCALENDAR_COMPONENT);
    // libical keeps non-standard properties under one kind, so the calendar's name is found by
    // comparing each property's own name.
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_X_PROPERTY))
        if (std::string(icalproperty_get_x_name(p)) == "X-WR-CALNAME")
            calendarName = icalproperty_get_x(p);
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        ReadEvent r;
        r.summary = icalcomponent_get_summary(e);
        r.description = icalcomponent_get_description(e);
        r.start = icalcomponent_get_dtstart(e);
        // The property is looked for first, so that an event without a duration keeps -1 and is
        // not taken for one that lasts 0 seconds.
        if (icalcomponent_get_first_property(e, ICAL_DURATION_PROPERTY))
            r.durationSeconds = icaldurationtype_as_int(icalcomponent_get_duration(e));
        icalproperty* rule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        EXPECT_NE(rule, nullptr);
        if (rule) {
            const icalrecurrencetype rr = icalproperty_get_rrule(rule);
            r.freq = rr.freq;
            // ICAL_RECURRENCE_ARRAY_MAX ends the list of days early; the size bound covers an
            // array that is full.
            for (int i = 0; i < ICAL_BY_DAY_SIZE && rr.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
                const int wd = icalrecurrencetype_day_day_of_week(rr.by_day[i]);  // 1 Sunday .. 7 Saturday
                // Turns libical's day into the bit number used in a timer's days: Sunday 1 gives
                // 6, Monday 2 gives 0, Saturday 7 gives 5.
                r.days.insert((wd + 5) % 7);
            }
        }
        EXPECT_EQ(icalcomponent_get_first_property(e, ICAL_DTSTAMP_PROPERTY) != nullptr, true);
        events[icalcomponent_get_uid(e)] = r;
    }
    // Frees the whole tree, with the strings libical handed out, so it has to come after the
    // events have copied theirs.
    icalcomponent_free(calendar);
    return events;
}

TEST(CalendarFile, ReadBackEqualsTheTimers)
{
    Fixture fx;
    fx.schoolPlan();
    fx.timer({20, 9, 0, 0, 1});          // no day: no event
    fx.timer({21, 25, 0, 0x01, 1});      // damaged: no event
    fx.timer({22, 6, 5, 0x41, 0, 3, "Caf\xE9, \"kitchen\"; line one\r\nline two"});  // Monday and Sunday, no sound
    const WeekPlan plan = fx.plan();
    CalendarOptions options;
    options.name = "Hill School";
    options.uidSuffix = "school.psf";
    options.from = {2027, 3, 24, 9, 0};  // a Wednesday
    options.stampUtc = 1'800'000'000;
    std::string name;
    const auto events = readBack(weekCalendar(*fx.record, plan, fx.sounds, options), name);
    EXPECT_EQ(name, "Hill School");
    // Fourteen school timers and timer 22. Together with the numbers looked up below, this count
    // shows that timers 20 and 21 left no event.
    ASSERT_EQ(events.size(), 15u);

    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22}) {
        const std::string uid = "timer-" + std::to_string(n) + ".school.psf@vorn-console";
        ASSERT_EQ(events.count(uid), 1u) << uid;
        const ReadEvent& e = events.at(uid);
        const TimerEntry& t = fx.record->timer(static_cast<std::size_t>(n));
        EXPECT_EQ(e.freq, ICAL_WEEKLY_RECURRENCE);
        std::set<int> days;
        for (int d = 0; d < 7; ++d)
            if (t.days & (1 << d))
                days.insert(d);
        EXPECT_EQ(e.days, days) << uid;
        EXPECT_EQ(e.start.hour, t.hour) << uid;
        EXPECT_EQ(e.start.minute, t.minute) << uid;
        EXPECT_EQ(e.start.zone, nullptr) << uid << ": floating time, as the unit's clock";
        EXPECT_FALSE(icaltime_is_utc(e.start));
        // The series starts at the first firing at or after the moment given.
        const LocalTime start{e.start.year, e.start.month, e.start.day, e.start.hour, e.start.minute};
        EXPECT_TRUE(days.count(weekdayOf(start))) << uid;
        // The texts put the year first and pad with zeros, so comparing them as strings compares
        // the moments. The span is one week with its end left out, so each weekday and time occurs
        // in it once.
        EXPECT_GE(localTimeText(start), "2027-03-24 09:00") << uid;
        EXPECT_LT(localTimeText(start), "2027-03-31 09:00") << uid;
        // Timers without a sound expect the -1 that readBack leaves; for the others, 8000 ms
        // becomes 8 seconds.
        const int seconds = t.audioIndex == 0 ? -1 : fx.sounds[t.audioIndex].durationMs / 1000;
        EXPECT_EQ(e.durationSeconds, seconds) << uid;
    }
    const ReadEvent& first = events.at("timer-1.school.psf@vorn-console");
    EXPECT_EQ(first.summary, "Timer 1: First lesson");
    EXPECT_EQ(first.description, "Priority 1\nSound: school bell.mp3 (0:08)\nFirst lesson");
    // On the Wednesday, 07:55 has already passed at 09:00, so the series starts on Thursday.
    EXPECT_EQ(localTimeText({first.start.year, first.start.month, first.start.day, first.start.hour,
                             first.start.minute}),
              "2027-03-25 07:55");
    const ReadEvent& odd = events.at("timer-22.school.psf@vorn-console");
    // The summary takes only the first line of the description, and the single byte E9 comes back
    // as the UTF-8 pair C3 A9.
    EXPECT_EQ(odd.summary, "Timer 22: Caf\xC3\xA9, \"kitchen\"; line one");
    EXPECT_EQ(odd.description, "Priority 3\nSound: none\nCaf\xC3\xA9, \"kitchen\"; line one\nline two");
}

TEST(CalendarFile, AnEmptyPlanIsAValidCalendarWithoutEvents)
{
    Fixture fx;
    std::string name;
    const std::string text = weekCalendar(*fx.record, fx.plan(), fx.sounds, {});
    EXPECT_NE(text.find("BEGIN:VCALENDAR"), std::string::npos);
    // readBack also checks that the text parses as a VCALENDAR, which an empty map alone would not
    // show.
    EXPECT_TRUE(readBack(text, name).empty());
}

// RFC 5545 allows no control characters in text, DEL included.
TEST(CalendarFile, ADelByteNeverReachesTheFile)
{
    Fixture fx;
    fx.timer({1, 8, 0, 0x01, 0, 1, "Bell\x7F one"});
    const std::string text = weekCalendar(*fx.record, fx.plan(), fx.sounds, {});
    EXPECT_EQ(text.find('\x7F'), std::string::npos);
    // The DEL byte becomes a space, which with the space after it makes two.
    EXPECT_NE(text.find("Timer 1: Bell  one"), std::string::npos) << text;
}

// Firings keep four-digit years: nextFirings stops before the year 10000,
// and a moment whose firings would run past it is refused.
TEST(CalendarFile, FiringsPastTheYear9999AreNotGiven)
{
    Fixture fx;
    fx.timer({1, 8, 0, 0x7F, 0, 1});  // every day at 8:00
    const WeekPlan plan = fx.plan();
    const LocalTime lastDay{9999, 12, 31, 7, 0};
    const auto upcoming = nextFirings(plan, lastDay, 3);
    // Three are asked for, but after 08:00 on the last day the next firing would fall in the year
    // 10000.
    ASSERT_EQ(upcoming.size(), 1u);
    EXPECT_EQ(localTimeText(upcoming[0].at), "9999-12-31 08:00");
    EXPECT_TRUE(firingsFitYears(plan, lastDay, 1));
    EXPECT_FALSE(firingsFitYears(plan, lastDay, 2));
    EXPECT_FALSE(firingsFitYears(plan, {9999, 12, 31, 23, 59}, 1));
    // A plan that never fires has nothing to run past the last year, so even five firings fit.
    EXPECT_TRUE(firingsFitYears(Fixture{}.plan(), {9999, 12, 31, 23, 59}, 5));
}

}  // namespace
}  // namespace vorn::schedule
