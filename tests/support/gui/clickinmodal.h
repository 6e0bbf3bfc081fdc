// Answers a modal window the code under test opens and waits on: acts on it,
// or clicks one of its buttons, as soon as the window named dialog is up.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vorn::test {

// Runs act on the modal window named dialog as soon as it is up.
inline void actInModal(const char* dialog, std::function<void(QWidget*)> act)
{
    QTimer::singleShot(20, [dialog, act = std::move(act)]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != dialog || !modal->isVisible()) {
            actInModal(dialog, std::move(act));
            return;
        }
        act(modal);
    });
}

inline void clickInModal(const char* dialog, const char* button)
{
    actInModal(dialog, [button](QWidget* modal) {
        QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

}  // namespace vorn::test
