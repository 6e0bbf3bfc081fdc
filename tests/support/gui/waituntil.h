// Lets Qt's queue run until a condition holds or a generous limit passes; for
// things the window does on its own later (a queued start, a timer). The limit
// only bounds a broken test, it is not a timing check.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>

namespace vorn::test {

inline bool waitUntil(const std::function<bool()>& condition, int limitMs = 10000)
{
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

}  // namespace vorn::test
