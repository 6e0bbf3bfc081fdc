#include "project/eventtime.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(StartTimeText, PadsHourAndMinuteAsTheFieldShowsThem)
{
    // Padding applies to valid times only: 12 and 5 give "12:05", but with the hour 123 the minute
    // stays a bare "5".
    const struct {
        unsigned hour, minute;
        const char* text;
    } cases[] = {
        {3, 5, "03:05"}, {12, 5, "12:05"}, {9, 5, "09:05"}, {23, 59, "23:59"}, {0, 0, "00:00"}, {7, 30, "07:30"},
        {123, 5, "123:5"},  // a damaged file's values are shown, not hidden
    };
    for (const auto& c : cases)
        EXPECT_EQ(startTimeText(c.hour, c.minute), c.text) << c.hour << ":" << c.minute;
}

TEST(ParseStartTime, ForgivesTheCommonWaysOfTypingATime)
{
    const struct {
        const char* text;
        int hour, minute;  // -1: refused
    } cases[] = {
        // The ways people type 07:55, all taken.
        {"7:55", 7, 55}, {"07:55", 7, 55}, {"755", 7, 55}, {"0755", 7, 55}, {"7.55", 7, 55}, {" 7:55", 7, 55},
        {"7:55 ", 7, 55}, {"23:59", 23, 59}, {"0:00", 0, 0}, {"00:00", 0, 0}, {"000", 0, 0}, {"2359", 23, 59},
        // Out of range, ambiguous or not a time.
        {"24:00", -1, -1}, {"12:60", -1, -1}, {"2400", -1, -1}, {"1260", -1, -1}, {"7:5", -1, -1},
        {"12:5", -1, -1}, {"12", -1, -1}, {"7", -1, -1}, {"12345", -1, -1}, {"123:45", -1, -1},
        {"12:  ", -1, -1}, {"  :  ", -1, -1}, {"", -1, -1}, {"1a:00", -1, -1}, {"7 :30", -1, -1},
        {"-1:00", -1, -1}, {"+7:30", -1, -1}, {"07:30:00", -1, -1}, {"7:30.", -1, -1}, {":30", -1, -1},
        // The twelve-hour clock, in the ways it is written.
        {"7.55pm", 19, 55}, {"7:55 PM", 19, 55}, {"7:55 p.m.", 19, 55}, {"755pm", 19, 55}, {"7pm", 19, 0},
        {"19.55", 19, 55}, {"7.55am", 7, 55}, {"12:10 am", 0, 10}, {"12:10pm", 12, 10}, {"12am", 0, 0},
        {"11:59 P.M.", 23, 59},
        {"13:00pm", -1, -1}, {"0:30am", -1, -1}, {"pm", -1, -1}, {"7:55 pmx", -1, -1}, {"7:5pm", -1, -1},
        {"7:55 p", -1, -1}, {"7:55am pm", -1, -1},
    };
    for (const auto& c : cases) {
        const auto t = parseStartTime(c.text);
        if (c.hour < 0) {
            EXPECT_FALSE(t) << '"' << c.text << '"';
        } else {
            ASSERT_TRUE(t) << '"' << c.text << '"';
            EXPECT_EQ(t->hour, c.hour) << '"' << c.text << '"';
            EXPECT_EQ(t->minute, c.minute) << '"' << c.text << '"';
        }
    }
}

TEST(ParseStartTime, TheRefusalNamesTheWantedForm)
{
    const std::string text = invalidStartTimeText();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind(kInvalidTimeText, 0), 0u);
    EXPECT_NE(text.find("HH:MM, 00:00 to 23:59"), std::string::npos);
}

}  // namespace
}  // namespace vorn

// A day's box checked or cleared in either window: its bit set or cleared,
// and clearing drops any bit above Sunday.
TEST(ToggleDay, SetsOrClearsTheDaysBit)
{
    struct Case {
        unsigned days;
        std::size_t day;
        bool on;
        unsigned after;
    };
    for (const Case& c : {Case{0x00, 0, true, 0x01}, Case{0x41, 6, false, 0x01}, Case{0x01, 6, true, 0x41},
                          Case{0x7F, 3, false, 0x77}, Case{0xC1, 1, false, 0x41}, Case{0x41, 2, false, 0x41}})
        EXPECT_EQ(vorn::toggleDay(c.days, c.day, c.on), c.after) << c.days << " day " << c.day;
}
