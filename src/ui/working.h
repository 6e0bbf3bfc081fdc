// While a command works: the busy cursor, its controls disabled, and the
// window messages that the link's waits let run.
#pragma once

#include "base/clock.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vorn {

// Shows the busy cursor while it lives; the cursor comes back however the
// scope is left, also by an exception.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Disables the given controls while a command works (window messages keep
// running meanwhile) and enables them again, as they were, however the scope
// is left. The keyboard focus then goes back to where it was, usually the
// button that started the work: disabling a focused button pushes the focus
// on to the next control, where a following key would act.
class DisabledWhileWorking {
public:
    explicit DisabledWhileWorking(std::initializer_list<QWidget*> controls);
    ~DisabledWhileWorking();
    DisabledWhileWorking(const DisabledWhileWorking&) = delete;
    DisabledWhileWorking& operator=(const DisabledWhileWorking&) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> controls_;
    QPointer<QWidget> focus_;
};

// Lets pending window messages run, at most once every minGapMs of the clock:
// the link asks for it on every byte, and running Qt's queue each time would
// cost more than the port access itself. The first request after a gap of at
// least minGapMs always runs the queue. minGapMs 0 runs it on every request.
class QtPump : public Pump {
public:
    static constexpr int kDefaultGapMs = 5;
    explicit QtPump(Clock& clock, int minGapMs = kDefaultGapMs) : clock_(clock), minGapMs_(minGapMs) {}
    void pump() override;

private:
    Clock& clock_;
    int minGapMs_;
    bool pumped_ = false;
    std::int64_t lastMs_ = 0;
};

}  // namespace vorn
