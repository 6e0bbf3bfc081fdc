// The calendar arithmetic: days and dates back and forth, weekdays, months.
#include "base/civildate.h"

#include <gtest/gtest.h>

using namespace vorn;

// Every day from 1899 to 2301 follows the one before it: the date goes back
// to the same day number, the day of the month counts up to the month's
// length, and the weekday turns over Monday to Sunday.
TEST(CivilDate, EveryDayFollowsTheOneBeforeIt)
{
    const std::int64_t first = daysFromCivil(1899, 1, 1);
    const std::int64_t last = daysFromCivil(2301, 12, 31);
    CivilDate before = civilFromDays(first - 1);
    ASSERT_EQ(before.year, 1898);
    ASSERT_EQ(before.month, 12);
    ASSERT_EQ(before.day, 31);
    for (std::int64_t z = first; z <= last; ++z) {
        const CivilDate d = civilFromDays(z);
        ASSERT_EQ(daysFromCivil(d.year, d.month, d.day), z);
        if (d.day == 1) {
            ASSERT_EQ(before.day, daysInMonth(before.year, before.month)) << before.year << "-" << before.month;
            ASSERT_EQ(d.month, before.month % 12 + 1);
        } else {
            ASSERT_EQ(d.day, before.day + 1);
        }
        ASSERT_EQ(weekdayFromDays(z), weekdayFromDays(z - 1) % 7 + 1);
        before = d;
    }
}

TEST(CivilDate, KnownDates)
{
    struct Case {
        int year, month, day;
        int weekday;  // 1 Monday .. 7 Sunday
    };
    for (const Case& c : {Case{1970, 1, 1, 4}, Case{2000, 2, 29, 2}, Case{2000, 12, 31, 7}, Case{2027, 1, 4, 1},
                          Case{1969, 12, 31, 3}}) {
        EXPECT_EQ(weekdayFromDays(daysFromCivil(c.year, c.month, c.day)), c.weekday) << c.year << "-" << c.month;
    }
    EXPECT_EQ(secondsFromCivil(1970, 1, 2, 0, 0, 1), 86401);
    EXPECT_EQ(daysInMonth(2100, 2), 28);
    EXPECT_EQ(daysInMonth(2400, 2), 29);
    EXPECT_EQ(daysInMonth(2024, 0), 0);
}
