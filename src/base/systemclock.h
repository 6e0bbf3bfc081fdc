// The PC's own clock, for the waits and dates of both programs, and a pump
// for programs without a window (vornctl, benchmarks).
#pragma once

#include "base/clock.h"

namespace vorn {

class SystemClock : public Clock {
public:
    LocalDateTime localNow() override;
    std::int64_t nowMs() override;  // steady clock: never goes back, never wraps
    void sleepMs(int ms) override;
};

class NoPump : public Pump {
public:
    void pump() override {}
};

}  // namespace vorn
