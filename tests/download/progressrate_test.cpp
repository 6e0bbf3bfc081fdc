// The time-left arithmetic: a steady rate, a rate that changes, a stall.
#include "download/progressrate.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorn;

TEST(ProgressRateTest, EstimatesFollowTheRateWithoutJumping)
{
    struct Case {
        const char* name;
        std::function<double(double)> rate;  // bytes per second at a time in seconds
        std::uint64_t total;
        double checkAt;        // seconds
        double wantLeftMin;    // the estimate then, within these bounds
        double wantLeftMax;
    };
    // The bounds surround the bytes left divided by the current rate. In the second case 1 MB is
    // done after 10 s and 0.75 MB more by 40 s, so 4.25 MB at 25 kB/s leave 170 s.
    const std::vector<Case> cases = {
        {"steady 100 kB/s", [](double) { return 100e3; }, 6'000'000, 20, 39, 41},
        {"falls to a quarter at 10 s", [](double t) { return t < 10 ? 100e3 : 25e3; }, 6'000'000, 40, 160, 180},
        {"rises fourfold at 10 s", [](double t) { return t < 10 ? 25e3 : 100e3; }, 6'000'000, 30, 33, 42},
        {"stalls at 10 s", [](double t) { return t < 10 ? 100e3 : 0; }, 6'000'000, 30, 600, 1e9},
        {"jittery", [](double t) { return static_cast<int>(t * 4) % 2 ? 150e3 : 50e3; }, 6'000'000, 20, 35, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at 1000 rather than 0 shows that only time differences count.
        ProgressRate p(c.total, 1000);
        double done = 0;
        std::optional<std::int64_t> previous;
        std::optional<std::int64_t> at;
        // An update every 20 ms, as blocks come in.
        for (int ms = 20; ms <= 60'000 && done < static_cast<double>(c.total); ms += 20) {
            done += c.rate(ms / 1000.0) * 0.020;
            p.update(1000 + ms, static_cast<std::uint64_t>(done));
            const auto left = p.secondsLeft();
            if (ms < ProgressRate::kFirstEstimateMs && done < static_cast<double>(c.total)) {
                EXPECT_FALSE(left) << ms;
            }
            // Once settled, an estimate may at most double or halve from one update to the next,
            // even in a stall. The 1 allows for whole seconds: 1 may become 3, or 0.
            if (left && previous && ms >= ProgressRate::kSettleMs + ProgressRate::kRecomputeMs
                && p.done() < p.total()) {
                EXPECT_LE(*left, 2 * *previous + 1) << ms;
                EXPECT_GE(2 * *left + 1, *previous) << ms;
            }
            if (left)
                previous = left;
            // checkAt must fall on the 20 ms grid before the transfer ends, or at stays empty and
            // the assertion after the loop fails.
            if (ms == static_cast<int>(c.checkAt * 1000))
                at = left;
        }
        ASSERT_TRUE(at);
        EXPECT_GE(*at, c.wantLeftMin);
        EXPECT_LE(*at, c.wantLeftMax);
    }
}

TEST(ProgressRateTest, TheEndShowsTheElapsedTimeAndTheRate)
{
    ProgressRate p(4'000'000, 0);
    p.update(17'000, 2'000'000);
    // Compares the 17 characters up to the comma, leaving the rest of the text open.
    EXPECT_EQ(progressText(p).substr(0, 17), "2.0 MB of 4.0 MB,");
    p.update(34'000, 4'000'000);
    EXPECT_EQ(p.secondsLeft(), 0);
    // 4,000,000 bytes in 34 s are 117,647 bytes per second, rounded to 118 kB/s with 1000 bytes to
    // the kB.
    EXPECT_EQ(progressDoneText(p), "4.0 MB in 0:34 (118 kB/s)");
}
