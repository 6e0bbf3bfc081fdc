// Answers a modal window the code under test opens and waits on: clicks one
// of its buttons as soon as the window named dialog is up.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace vorn::test {

inline void clickInModal(const char* dialog, const char* button)
{
    QTimer::singleShot(20, [dialog, button] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != dialog) {
            clickInModal(dialog, button);
            return;
        }
        QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
    });
}

}  // namespace vorn::test
