// A pump that lets window messages run, as the desktop program's pump does,
// and gives the test a look at a window between two blocks of long work.
#pragma once

#include "base/clock.h"

#include <QCoreApplication>

#include <functional>

namespace vorn::test {

class WindowPump : public Pump {
public:
    void pump() override
    {
        QCoreApplication::processEvents();
        if (hook)
            hook();
    }
    std::function<void()> hook;
};

}  // namespace vorn::test
