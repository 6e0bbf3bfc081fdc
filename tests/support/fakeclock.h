// A clock for tests: time moves only when the code under test looks at it, so
// a 5000 ms time-out passes in microseconds of real time.
#pragma once

#include "base/clock.h"

#include <cstdint>

namespace vorn::test {

class FakeClock : public Clock {
public:
    // Each reading of the tick advances time by stepUs microseconds.
    explicit FakeClock(std::int64_t stepUs = 1) : stepUs_(stepUs) {}
    std::int64_t nowMs() override
    {
        us_ += stepUs_;
        return us_ / 1000;
    }
    void sleepMs(int ms) override { us_ += std::int64_t(ms) * 1000; }
    LocalDateTime localNow() override { return local; }
    std::int64_t elapsedMs() const { return us_ / 1000; }
    void advanceMs(std::int64_t ms) { us_ += ms * 1000; }

    LocalDateTime local{2026, 12, 16, 10, 15, 30, 3};

private:
    std::int64_t stepUs_;
    std::int64_t us_ = 0;
};

class CountingPump : public Pump {
public:
    void pump() override { ++count; }
    long count = 0;
};

}  // namespace vorn::test
