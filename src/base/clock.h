// Time and window-message pumping as every wait sees them (the link, the
// download, the windows). The desktop program pumps Qt's queue, vornctl does
// nothing, tests use a fake clock.
#pragma once

#include <cstdint>

namespace vorn {

// The PC's local date and time, as the unit's clock and the setup file want it.
struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int weekday = 6;  // 1 Monday .. 7 Sunday
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime localNow() = 0;
    // Milliseconds from a steady origin; never goes backwards, never wraps.
    virtual std::int64_t nowMs() = 0;
    virtual void sleepMs(int ms) = 0;
};

class Pump {
public:
    virtual ~Pump() = default;
    // Lets pending window messages run once.
    virtual void pump() = 0;
};

}  // namespace vorn
