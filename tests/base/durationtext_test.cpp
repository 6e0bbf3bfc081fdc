// A length of time as a clock shows it.
#include "base/durationtext.h"

#include <gtest/gtest.h>

using namespace vorn;

// Rows pair a count of seconds and an hours mode with the exact text. A negative count reads as
// zero and the leading number is not padded: 3725 is 1 hour, 2 minutes and 5 seconds, so 1:02:05.
TEST(DurationClockText, MinutesAndSecondsThenHours)
{
    struct Case {
        std::int64_t seconds;
        DurationHours hours;
        const char* text;
    };
    for (const Case& c : {Case{0, DurationHours::FromAnHour, "0:00"}, Case{-5, DurationHours::FromAnHour, "0:00"},
                          Case{65, DurationHours::FromAnHour, "1:05"}, Case{3599, DurationHours::FromAnHour, "59:59"},
                          Case{3725, DurationHours::FromAnHour, "1:02:05"}, Case{62, DurationHours::Always, "0:01:02"},
                          Case{360000, DurationHours::Always, "100:00:00"}})
        EXPECT_EQ(durationClockText(c.seconds, c.hours), c.text) << c.seconds;
}
