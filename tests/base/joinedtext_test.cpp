// Texts joined at compile time read as one literal would.
#include "base/joinedtext.h"

#include "project/eventfields.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorn;

TEST(JoinedText, ReadsAsOneLiteral)
{
    constexpr auto joined = joinedText("from ", "1 to 9", ", with", "");
    EXPECT_EQ(std::string(joined.data()), "from 1 to 9, with");
    EXPECT_EQ(joined.size(), std::string("from 1 to 9, with").size() + 1);
    EXPECT_EQ(std::string(kPriorityRangeText), "The priority must be a number from 1 to 250.");
}
