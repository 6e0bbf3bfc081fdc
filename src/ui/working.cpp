#include "ui/working.h"

#include <QApplication>
#include <QCursor>

namespace vorn {

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

DisabledWhileWorking::DisabledWhileWorking(std::initializer_list<QWidget*> controls)
    : focus_(QApplication::focusWidget())
{
    for (QWidget* w : controls) {
        controls_.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    // Called from a click without the keyboard focus (a test, a shortcut):
    // the focus goes to the first control, the one that started the work.
    if (!focus_ && !controls_.empty())
        focus_ = controls_.front().first;
}

DisabledWhileWorking::~DisabledWhileWorking()
{
    for (auto& [w, enabled] : controls_)
        if (w)
            w->setEnabled(enabled);
    if (focus_ && focus_->isEnabled() && focus_->isVisible())
        focus_->setFocus(Qt::OtherFocusReason);
}

void QtPump::pump()
{
    const std::int64_t now = clock_.nowMs();
    if (pumped_ && now - lastMs_ < minGapMs_)
        return;
    QCoreApplication::processEvents();
    pumped_ = true;
    lastMs_ = clock_.nowMs();
}

}  // namespace vorn
