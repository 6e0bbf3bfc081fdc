#include "project/eventtime.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(StartTimeText, PadsHourAndMinuteAsTheFieldShowsThem)
{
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

TEST(ParseStartTime, AcceptsValidTimesAndRefusesTheRest)
{
    const struct {
        const char* field;
        int hour, minute;  // -1: refused
    } cases[] = {
        {" 7:30", 7, 30}, {"07:30", 7, 30}, {"23:59", 23, 59}, {"00:00", 0, 0}, {"12: 5", 12, 5},
        {"24:00", -1, -1}, {"12:60", -1, -1}, {"12:  ", -1, -1}, {"  :  ", -1, -1}, {"1a:00", -1, -1},
        {"7 :30", -1, -1}, {"", -1, -1}, {"12:5", 12, 5}, {"-1:00", -1, -1},
    };
    for (const auto& c : cases) {
        const auto t = parseStartTime(c.field);
        if (c.hour < 0) {
            EXPECT_FALSE(t) << '"' << c.field << '"';
        } else {
            ASSERT_TRUE(t) << '"' << c.field << '"';
            EXPECT_EQ(t->hour, c.hour);
            EXPECT_EQ(t->minute, c.minute);
        }
    }
}

TEST(ParseTypedStartTime, TakesWhatTheMaskWouldLetThrough)
{
    const struct {
        const char* text;
        int hour, minute;  // -1: refused
    } cases[] = {
        {"7:30", 7, 30}, {"07:30", 7, 30}, {"0:00", 0, 0}, {"23:59", 23, 59}, {" 7:30", 7, 30},
        {"24:00", -1, -1}, {"12:60", -1, -1}, {"12:5", -1, -1}, {"7:5", -1, -1}, {"730", -1, -1},
        {"12345", -1, -1}, {"12:5 ", -1, -1}, {"1 :30", -1, -1}, {"-1:00", -1, -1}, {"", -1, -1},
        {"07:30:00", -1, -1}, {"+7:30", -1, -1},
    };
    for (const auto& c : cases) {
        const auto t = parseTypedStartTime(c.text);
        if (c.hour < 0) {
            EXPECT_FALSE(t) << '"' << c.text << '"';
        } else {
            ASSERT_TRUE(t) << '"' << c.text << '"';
            EXPECT_EQ(t->hour, c.hour);
            EXPECT_EQ(t->minute, c.minute);
        }
    }
}

}  // namespace
}  // namespace vorn
