// The PC's clock that both programs wait and date with.
#include "base/systemclock.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(SystemClock, TickNeverGoesBackwards)
{
    SystemClock clock;
    const auto a = clock.nowMs();
    clock.sleepMs(2);
    EXPECT_GE(clock.nowMs(), a + 2);
    const LocalDateTime now = clock.localNow();
    EXPECT_GE(now.weekday, 1);
    EXPECT_LE(now.weekday, 7);
}

}  // namespace
}  // namespace vorn
