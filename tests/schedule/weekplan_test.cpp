/*
 * Checks the week plan and what is worked out from it: findings, coming firings, clock changes and
 * the layout of blocks. Most tests put timers and sounds into a Fixture and then call plan(),
 * which builds a WeekPlan from the record and the sound table as they stand at that moment, so
 * everything has to be set before it. That plan is then handed to nextFirings, clockChangesInYear
 * or layOutWeek. Days count from 0 for Monday to 6 for Sunday, and bit d of a timer's days stands
 * for day d. Local time parsing and text formatting are tested without a plan.
 */
#include "schedule/calendar.h"
#include "schedule/weeklayout.h"
#include "schedule/weekplan.h"
#include "schedule/schedulefixture.h"
#include "schedule/scheduletexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vorn::schedule {
namespace {

using schedtest::Fixture;
using schedtest::TimerSpec;
using schedtest::kMonToFri;
using schedtest::kMonday;
using schedtest::kSunday;

// One row of the findings table. kinds, timersOf and daysOf run in parallel, in the order in which
// the plan lists its findings, so all three need the same length. A row that expects no finding
// must keep firstText at nullptr, because the test reads findings[0] whenever a text is given.
struct FindingCase {
    const char* name;
    std::vector<std::pair<int, int>> sounds;  // audio slot, seconds (0 missing)
    std::vector<TimerSpec> timers;
    std::vector<FindingKind> kinds;
    std::vector<std::vector<int>> timersOf;  // per finding
    std::vector<std::vector<int>> daysOf;    // per finding
    const char* firstText;                   // the first finding's text, or nullptr
};

class Findings : public ::testing::TestWithParam<FindingCase> {};

// Runs once for each row of kFindingCases, with a new Fixture each time, so no timer or sound
// carries over from one row to the next.
TEST_P(Findings, AreFoundWithTheirTimersAndDays)
{
    const FindingCase& c = GetParam();
    Fixture fx;
    for (auto [k, s] : c.sounds)
        fx.sound(k, s);
    for (const TimerSpec& t : c.timers)
        fx.timer(t);
    const WeekPlan plan = fx.plan();
    // Has to be an ASSERT: the loop below indexes the plan's findings by the row's length and
    // would read past the end if there were fewer.
    ASSERT_EQ(plan.findings.size(), c.kinds.size()) << (plan.findings.empty() ? "" : plan.findings[0].text);
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
        EXPECT_EQ(plan.findings[i].kind, c.kinds[i]) << plan.findings[i].text;
        EXPECT_EQ(plan.findings[i].timers, c.timersOf[i]) << plan.findings[i].text;
        EXPECT_EQ(plan.findings[i].days, c.daysOf[i]) << plan.findings[i].text;
    }
    if (c.firstText) {
        EXPECT_EQ(plan.findings[0].text, c.firstText);
    }
}

// Clashes count only on shared days: Monday to Friday against 0x03 leaves Monday and Tuesday. An
// overlap needs a sound that runs past the next start: 150 seconds from 08:00 end at 08:02:30 and
// reach into 08:02, while 60 seconds end at 08:01 exactly and do not clash. The week is a ring, so
// 90 seconds from Sunday 23:59 run until Monday 00:00:30. An overlap is dated by the later timer's
// day, hence day 2 for Tuesday into Wednesday. Audio 0 counts as a missing sound too, and findings
// about a single timer carry no days.
const FindingCase kFindingCases[] = {
    {"Clean", {{1, 8}}, {{1, 7, 55, kMonToFri, 1}, {2, 8, 0, kMonToFri, 1}}, {}, {}, {}, nullptr},
    {"SameMinute",
     {{1, 8}},
     {{3, 7, 55, kMonToFri, 1, 2}, {7, 7, 55, 0x03, 1, 5}},
     {FindingKind::SameMinute},
     {{3, 7}},
     {{0, 1}},
     "Timers 3 and 7 are both set to 07:55 on Mo,Tu (priorities 2 and 5); timer 3 plays, as priority 2 overrides "
     "a greater number."},
    {"SameMinuteSamePriority",
     {{1, 8}},
     {{3, 7, 55, kMonday, 1, 4}, {7, 7, 55, kMonday, 1, 4}},
     {FindingKind::SameMinute},
     {{3, 7}},
     {{0}},
     "Timers 3 and 7 are both set to 07:55 on Mo (priorities 4 and 4); which one the unit plays first is not "
     "known."},
    {"SameMinuteTwoShareTheHighest",
     {{1, 8}},
     {{2, 7, 55, kMonday, 1, 9}, {3, 7, 55, kMonday, 1, 1}, {5, 7, 55, kMonday, 1, 1}},
     {FindingKind::SameMinute},
     {{2, 3, 5}},
     {{0}},
     "Timers 2, 3 and 5 are all set to 07:55 on Mo (priorities 9, 1 and 1); timers 3 and 5 share the highest "
     "priority, 1, and which of them the unit plays first is not known."},
    {"OverlapByDuration",
     {{1, 150}, {2, 5}},
     {{1, 8, 0, kMonday, 1, 4}, {2, 8, 2, kMonday | 0x02, 2, 9}},
     {FindingKind::Overlap},
     {{1, 2}},
     {{0}},
     "Timer 2 starts at 08:02 on Mo while timer 1's sound (2:30 from 08:00) is still playing (priorities 9 and 4)."},
    {"SoundEndsJustInTime", {{1, 60}}, {{1, 8, 0, kMonday, 1}, {2, 8, 1, kMonday, 1}}, {}, {}, {}, nullptr},
    {"SundayIntoMonday",
     {{1, 90}},
     {{1, 23, 59, kSunday, 1}, {2, 0, 0, kMonday, 1}},
     {FindingKind::Overlap},
     {{1, 2}},
     {{0}},
     "Timer 2 starts at 00:00 on Mo while timer 1's sound (1:30 from 23:59) is still playing (priorities 5 and 5)."},
    {"MidnightWithinTheWeek",
     {{1, 120}},
     {{4, 23, 59, 0x02, 1}, {5, 0, 0, 0x04, 1}},
     {FindingKind::Overlap},
     {{4, 5}},
     {{2}},
     nullptr},
    {"NoDays",
     {{1, 8}},
     {{5, 9, 0, 0, 1}},
     {FindingKind::NoDays},
     {{5}},
     {{}},
     "Timer 5 is programmed but has no day."},
    {"MissingSound",
     {{1, 0}},
     {{6, 9, 0, kMonday, 1}, {8, 9, 30, kMonday, 0}},
     {FindingKind::MissingSound, FindingKind::MissingSound},
     {{6}, {8}},
     {{}, {}},
     "Timer 6's sound file is missing: /sounds/bell1.mp3"},
    {"DamagedEntries",
     {{1, 8}},
     {{9, 24, 0, kMonday, 1}, {10, 12, 60, kMonday, 1}, {11, 12, 0, 0x81, 1}, {12, 12, 0, kMonday, 63}},
     {FindingKind::InvalidTime, FindingKind::InvalidTime, FindingKind::InvalidDays, FindingKind::InvalidAudio},
     {{9}, {10}, {11}, {12}},
     {{}, {}, {}, {}},
     "Timer 9 holds the time 24:00, which no clock has."},
};

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Plans, Findings, ::testing::ValuesIn(kFindingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeekPlan, SchoolPlanFiresInOrderWithItsSoundsAndMarksNoClash)
{
    Fixture fx;
    fx.schoolPlan();
    const WeekPlan plan = fx.plan();
    // gtest evaluates the streamed text only when the check fails, so findings[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(plan.findings.empty()) << plan.findings[0].text;
    // Twelve bells on five days and two on Saturday make 62 firings.
    ASSERT_EQ(plan.firings.size(), 12u * 5 + 2);
    EXPECT_EQ(plan.firings.front().timer, 1);
    // Minutes are counted from Monday 00:00, so 07:55 on Monday is 475.
    EXPECT_EQ(plan.firings.front().weekMinute(), 7 * 60 + 55);
    EXPECT_EQ(plan.firings.front().durationMs, 8000);
    // The fourth firing is Monday's 09:45 bell, which uses sound 2, the 20 second gong.
    EXPECT_EQ(plan.firings[3].timer, 4);
    EXPECT_EQ(plan.firings[3].durationMs, 20000);
    EXPECT_EQ(plan.firings.back().timer, 14);
    EXPECT_EQ(plan.firings.back().day, 5);
    for (std::size_t i = 1; i < plan.firings.size(); ++i)
        EXPECT_LE(plan.firings[i - 1].weekMinute(), plan.firings[i].weekMinute());
    for (const Firing& f : plan.firings)
        EXPECT_FALSE(f.clash);
}

// Every field of timer 9 but its priority is out of range, yet it gives one entry in invalid. It
// still counts as programmed, and only timer 10 reaches the firings.
TEST(WeekPlan, DamagedTimersAreListedButNeverPlaced)
{
    Fixture fx;
    fx.sound(1, 8);
    fx.timer({9, 200, 99, 0xFF, 255, 0});
    fx.timer({10, 8, 0, kMonday, 1});
    const WeekPlan plan = fx.plan();
    ASSERT_EQ(plan.invalid.size(), 1u);
    EXPECT_EQ(plan.invalid[0].timer, 9);
    EXPECT_EQ(plan.programmed, (std::vector<int>{9, 10}));
    ASSERT_EQ(plan.firings.size(), 1u);
    EXPECT_EQ(plan.firings[0].timer, 10);
}

// The start moment itself counts, so a bell at exactly 15:00 comes first. The plan has six firings
// a week. From Friday 2027-12-31 16:00 that week's firings are over, so twelve fill the two weeks
// up to 2028-01-14 and the thirteenth is Monday 2028-01-17 at 07:55.
TEST(NextFirings, FollowTheWeekFromAMomentAndWrapIntoTheNextWeek)
{
    Fixture fx;
    fx.sound(1, 8);
    fx.timer({1, 7, 55, kMonToFri, 1});
    fx.timer({2, 15, 0, 0x10, 1});  // Friday
    const WeekPlan plan = fx.plan();
    // Friday 2027-03-26 15:00: the Friday bell itself, then Monday and Tuesday.
    const auto next = nextFirings(plan, {2027, 3, 26, 15, 0}, 4);
    ASSERT_EQ(next.size(), 4u);
    EXPECT_EQ(localTimeText(next[0].at), "2027-03-26 15:00");
    EXPECT_EQ(next[0].firing.timer, 2);
    EXPECT_EQ(localTimeText(next[1].at), "2027-03-29 07:55");
    EXPECT_EQ(localTimeText(next[2].at), "2027-03-30 07:55");
    EXPECT_EQ(localTimeText(next[3].at), "2027-03-31 07:55");
    // More than a week's firings repeat the week.
    EXPECT_EQ(localTimeText(nextFirings(plan, {2027, 12, 31, 16, 0}, 13).back().at), "2028-01-17 07:55");
    // Without any firing there is nothing to repeat, so the list is empty although three were
    // asked for.
    EXPECT_TRUE(nextFirings(Fixture().plan(), {2027, 1, 1, 0, 0}, 3).empty());
}

TEST(LocalTimes, ParseOnlyRealMoments)
{
    // Parsing knows no time zone: this moment is accepted although Berlin's clock skips it that
    // day.
    EXPECT_EQ(parseLocalTime("2027-03-28 02:30"), (LocalTime{2027, 3, 28, 2, 30}));
    EXPECT_EQ(parseLocalTime("2028-02-29T23:59"), (LocalTime{2028, 2, 29, 23, 59}));
    // Besides dates and times that do not exist, these cover a month of one digit, trailing text,
    // an empty string and letters where digits belong.
    for (const char* bad : {"2027-02-29 10:00", "2027-13-01 10:00", "2027-01-01 24:00", "2027-01-01 10:60",
                            "2027-1-01 10:00", "2027-01-01 10:00x", "", "abcd-ef-gh ij:kl"})
        EXPECT_FALSE(parseLocalTime(bad)) << bad;
    EXPECT_EQ(weekdayOf({2027, 3, 28, 0, 0}), 6);  // a Sunday
    // The 45 minutes carry through hour, day, month and year.
    EXPECT_EQ(localTimeText(addMinutes({2027, 12, 31, 23, 30}, 45)), "2028-01-01 00:15");
}

// What one clock change should give, with moments as localTimeText prints them. before and after
// are the readings on either side of the jump, and windowStart is the earlier of the two: before
// when an hour is skipped, after when it is repeated.
struct ChangeCase {
    const char* zone;
    const char* before;
    const char* after;
    bool skipped;
    const char* windowStart;
};

// The window takes in its first minute but not its last: from 02:00 to 03:00 it holds timers 2 and
// 3 but not timer 4. New York's repeated hour starts at 01:00, so it holds timer 1 at 01:30 and
// leaves out timer 2 at 02:00.
TEST(ClockChanges, OfAFixedZoneAndYearWithTheTimersInTheirHour)
{
    Fixture fx;
    fx.sound(1, 8);
    fx.timer({1, 1, 30, kSunday, 1});  // New York's repeated hour
    fx.timer({2, 2, 0, kSunday, 1});   // Berlin's skipped and repeated hour, New York's skipped hour
    fx.timer({3, 2, 59, kSunday, 1});
    fx.timer({4, 3, 0, kSunday, 1});   // after every window
    fx.timer({5, 2, 30, kMonday, 1});  // the wrong day
    const WeekPlan plan = fx.plan();

    const struct {
        const char* zone;
        std::vector<ChangeCase> changes;
        std::vector<std::vector<int>> timers;
    } cases[] = {
        {"Europe/Berlin",
         {{"", "2027-03-28 02:00", "2027-03-28 03:00", true, "2027-03-28 02:00"},
          {"", "2027-10-31 03:00", "2027-10-31 02:00", false, "2027-10-31 02:00"}},
         {{2, 3}, {2, 3}}},
        {"America/New_York",
         {{"", "2027-03-14 02:00", "2027-03-14 03:00", true, "2027-03-14 02:00"},
          {"", "2027-11-07 02:00", "2027-11-07 01:00", false, "2027-11-07 01:00"}},
         {{2, 3}, {1}}},
    };
    for (const auto& c : cases) {
        const ZoneChanges z = clockChangesInYear(plan, c.zone, 2027);
        EXPECT_EQ(z.error, "");
        EXPECT_EQ(z.zone, c.zone);
        // Stops here on a different count, since the loop uses the same index for the changes,
        // their expected values and their timers.
        ASSERT_EQ(z.changes.size(), c.changes.size()) << c.zone;
        for (std::size_t i = 0; i < c.changes.size(); ++i) {
            const ClockChange& got = z.changes[i];
            EXPECT_EQ(localTimeText(got.before), c.changes[i].before) << c.zone;
            EXPECT_EQ(localTimeText(got.after), c.changes[i].after) << c.zone;
            EXPECT_EQ(got.skipped, c.changes[i].skipped) << c.zone;
            // Positive when the clock goes forward, negative when it goes back.
            EXPECT_EQ(got.shiftMinutes, got.skipped ? 60 : -60) << c.zone;
            EXPECT_EQ(localTimeText(got.windowStart), c.changes[i].windowStart) << c.zone;
            EXPECT_EQ(got.windowMinutes, 60);
            EXPECT_EQ(got.timers, c.timers[i]) << c.zone << " " << i;
            EXPECT_NE(got.text.find(kSynchroniseReminder), std::string::npos);
        }
    }
    EXPECT_EQ(clockChangesInYear(plan, "Europe/Berlin", 2027).changes[0].text,
              std::string("On Sunday 2027-03-28 the clock goes forward from 02:00 to 03:00: the time from 02:00 to "
                          "03:00 is skipped. Timers 2 and 3 fall into it. ")
                  + kSynchroniseReminder);

    // From a moment: the next two changes, across the turn of the year.
    const ZoneChanges next = nextClockChanges(plan, "Europe/Berlin", {2027, 11, 1, 0, 0}, 2);
    ASSERT_EQ(next.changes.size(), 2u);
    EXPECT_EQ(localTimeText(next.changes[0].before), "2028-03-26 02:00");
    EXPECT_EQ(localTimeText(next.changes[1].before), "2028-10-29 03:00");

    // A zone without clock changes gives an empty list; an unknown zone gives an empty list too,
    // but with an error text that tells the two apart.
    EXPECT_TRUE(clockChangesInYear(plan, "Etc/UTC", 2027).changes.empty());
    const ZoneChanges unknown = clockChangesInYear(plan, "Nowhere/Atlantis", 2027);
    EXPECT_TRUE(unknown.changes.empty());
    EXPECT_NE(unknown.error, "");
}

}  // namespace
}  // namespace vorn::schedule

namespace vorn::schedule {
namespace {

TEST(WeekLayout, OnePiecePerDayASoundPlaysOnAndTheHoursInUse)
{
    schedtest::Fixture fx;
    fx.schoolPlan();
    fx.sound(3, 90);
    fx.timer({20, 23, 59, schedtest::kSunday, 3});  // plays into Monday
    const WeekPlan plan = fx.plan();
    const std::vector<BlockPiece> pieces = layOutWeek(plan, 0);
    // Only the Sunday sound crosses midnight, so it alone adds a piece: 63 firings give 64 pieces.
    ASSERT_EQ(pieces.size(), plan.firings.size() + 1);  // a sound that ends on the minute leaves no sliver
    const auto late = std::find_if(pieces.begin(), pieces.end(), [](const BlockPiece& p) { return p.continued; });
    ASSERT_NE(late, pieces.end());
    EXPECT_EQ(late->day, 0);
    EXPECT_DOUBLE_EQ(late->start, 0);
    // Pieces are measured in minutes of their own day. Of the 90 seconds from 23:59, 60 fall on
    // Sunday and 30 on Monday, which is 0.5.
    EXPECT_DOUBLE_EQ(late->end, 0.5);
    const HourSpan all = hoursInUse(pieces);
    EXPECT_EQ(all.first, 0);
    // The Sunday piece runs up to midnight and its rest starts at 0 on Monday, so the span grows
    // to the whole day.
    EXPECT_EQ(all.last, 24);

    schedtest::Fixture school;
    school.schoolPlan();
    const HourSpan span = hoursInUse(layOutWeek(school.plan(), 0));
    // The span is widened to full hours: the first bell at 07:55 gives 7, and the last at 15:50
    // with its 8 seconds gives 16.
    EXPECT_EQ(span.first, 7);
    EXPECT_EQ(span.last, 16);
    // Timers 3 (09:30) and 4 (09:45) stand side by side when a block is at least 20 minutes tall.
    for (const BlockPiece& p : layOutWeek(school.plan(), 20)) {
        // A piece refers to its firing by index in the plan, not by timer number. At 20 minutes
        // tall, 09:30 reaches 09:50 and meets 09:45, and 11:25 reaches 11:45 and meets 11:40; the
        // other bells lie further apart.
        const int timer = school.plan().firings[p.firing].timer;
        EXPECT_EQ(p.lanes, (timer == 3 || timer == 4 || timer == 6 || timer == 7) ? 2 : 1) << timer;
    }
    // No pieces give the full day instead of a span without hours.
    EXPECT_EQ(hoursInUse({}).hours(), 24);
}

// A file's path that holds a placeholder of its own is shown as it is.
TEST(ScheduleTexts, APercentSignInAValueStaysAsItIs)
{
    // Values go in without being searched again; otherwise the %1 inside the path would be
    // replaced by the timer's number.
    EXPECT_EQ(localFormat(kMissingSoundFinding, {"5", "/sounds/%1 and %2.mp3"}),
              "Timer 5's sound file is missing: /sounds/%1 and %2.mp3");
    // Placeholders go by their number, not their place in the text, and a percent sign without a
    // digit after it is kept.
    EXPECT_EQ(localFormat("%2 before %1, 100%", {"a", "b"}), "b before a, 100%");
}

}  // namespace
}  // namespace vorn::schedule
