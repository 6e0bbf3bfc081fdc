// The unit's clock fields as a date and time, and back.
#include "link/unitstatus.h"

#include <gtest/gtest.h>

using namespace vorn;

TEST(UnitDateTime, ClockFieldsAndDateGoBothWays)
{
    struct Case {
        LocalDateTime given;
        int year;           // the date that comes back
        std::uint8_t yearByte;
        std::uint8_t weekday;  // from the given date, whatever weekday was given
    };
    for (const Case& c : {Case{{2027, 1, 4, 13, 5, 59, 3}, 2027, 27, 1},
                          Case{{2000, 12, 31, 0, 0, 1, 1}, 2000, 0, 7},
                          Case{{1999, 6, 30, 8, 0, 0, 1}, 2000, 0, 3},     // before 2000: the year held at 2000
                          Case{{2300, 3, 1, 23, 59, 0, 1}, 2255, 255, 4}}) {  // after 2255: the year held at 2255
        UnitStatus s;
        setUnitDateTime(s, c.given);
        EXPECT_EQ(s.year, c.yearByte);
        EXPECT_EQ(s.weekday, c.weekday) << c.given.year;
        const LocalDateTime back = unitDateTime(s);
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.given.month);
        EXPECT_EQ(back.day, c.given.day);
        EXPECT_EQ(back.hour, c.given.hour);
        EXPECT_EQ(back.minute, c.given.minute);
        EXPECT_EQ(back.second, c.given.second);
        EXPECT_EQ(back.weekday, c.weekday);
    }
}
