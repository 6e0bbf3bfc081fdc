// Lets Qt's queue run until a condition holds or a generous limit passes; for
// things the window does on its own later (a queued start, a timer). The limit
// only bounds a broken test, it is not a timing check.
#pragma once

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QThread>
#include <QWidget>

#include <functional>
#include <vector>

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

namespace waituntil_detail {

// Where everything in the window is and what its scroll bars reach.
inline std::vector<int> layoutOf(QWidget* window)
{
    std::vector<int> shape;
    auto add = [&shape](QWidget* w) {
        const QRect r = w->geometry();
        shape.insert(shape.end(), {r.x(), r.y(), r.width(), r.height(), w->isVisible()});
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
                shape.insert(shape.end(), {bar->isVisible(), bar->minimum(), bar->maximum(), bar->value()});
        }
    };
    add(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        add(w);
    return shape;
}

}  // namespace waituntil_detail

// Lets a shown window settle: its queued layout passes, its fitting to the
// screen and its scroll bars' ranges have all run. That is when the window and
// everything in it have kept their places and their scroll bars through
// several turns of the queue, and at least minimumMs have passed (for the
// window's own short timers). How long it takes depends on the machine, what it
// waits for does not. False when the window is still changing after limitMs.
inline bool settle(QWidget* window, int minimumMs = 50, int limitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    std::vector<int> last;
    int unchanged = 0;
    while (clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents();  // the layout requests and queued calls posted meanwhile
        std::vector<int> now = waituntil_detail::layoutOf(window);
        unchanged = now == last ? unchanged + 1 : 0;
        last = std::move(now);
        if (unchanged >= 5 && clock.elapsed() >= minimumMs)
            return true;
        QThread::msleep(1);
    }
    return false;
}

}  // namespace vorn::test
