/*
 * Checks that summaryDateText writes day, month and year in exactly ten characters, even when a
 * part is out of range: year 12345, month 13, day 0 become 01/12/9999.
 */
#include "project/project.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(SummaryDate, IsDayMonthYearInTheTenCharactersTheRecordKeeps)
{
    struct Case {
        int year, month, day;
        const char* text;
    };
    const Case cases[] = {
        {2027, 3, 5, "05/03/2027"},
        {2026, 12, 16, "16/12/2026"},
        {2000, 1, 31, "31/01/2000"},
        {12345, 13, 0, "01/12/9999"},  // a clock out of range still gives ten characters
    };
    for (const Case& c : cases) {
        const std::string text = summaryDateText(c.year, c.month, c.day);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text.size(), 10u);
    }
}

}  // namespace
}  // namespace vorn
