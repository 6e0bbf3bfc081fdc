// Windows fit the screen they open on, and dialogs open centred on the
// window that opened them.
#include "ui/windowfit.h"

#include "support/gui/waituntil.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vorn {
namespace {

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(WindowFit, ALargeWindowShrinksToTheScreenAndKeepsItsMinimum)
{
    const QRect area = screenArea();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel("A window laid out for a larger screen", &dialog);
    layout->addWidget(label);
    dialog.resize(area.width() + 400, area.height() + 300);
    dialog.show();
    fitToScreen(&dialog);
    EXPECT_TRUE(area.contains(dialog.geometry()));
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
    EXPECT_EQ(dialog.findChild<QScrollArea*>("fittedScroll"), nullptr) << "its minimum fits: nothing scrolls";
}

TEST(WindowFit, AWindowWhoseMinimumIsTooLargeScrollsItsContent)
{
    const QRect area = screenArea();
    for (bool laidOut : {true, false}) {
        QDialog dialog;
        auto* button = new QPushButton("APPLY", &dialog);
        button->setObjectName("apply");
        if (laidOut) {
            auto* layout = new QVBoxLayout(&dialog);
            auto* big = new QWidget(&dialog);
            big->setMinimumSize(area.width() + 200, area.height() + 200);
            layout->addWidget(big);
            layout->addWidget(button);
        } else {
            dialog.setFixedSize(area.width() + 200, area.height() + 200);
            button->setGeometry(area.width() + 50, area.height() + 150, 100, 30);
        }
        dialog.show();
        fitToScreen(&dialog);
        EXPECT_TRUE(area.contains(dialog.geometry())) << laidOut;
        auto* scroll = dialog.findChild<QScrollArea*>("fittedScroll");
        ASSERT_NE(scroll, nullptr) << laidOut;
        // The controls are still the dialog's, inside the scroll area.
        EXPECT_EQ(dialog.findChild<QPushButton*>("apply"), button);
        EXPECT_TRUE(scroll->widget()->isAncestorOf(button)) << laidOut;
        // Scrolled down and right, the last control comes into sight.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        EXPECT_TRUE(scroll->verticalScrollBar()->maximum() > 0) << laidOut;
        // Made as small as it goes, it keeps the room to show the bars that
        // reach the rest.
        dialog.resize(1, 1);
        test::settle(&dialog);
        EXPECT_GE(dialog.width(), 100) << laidOut;
        EXPECT_GE(dialog.height(), 100) << laidOut;
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible()) << laidOut;
    }
}

// A window too tall but not too wide scrolls one way only: it is widened by
// its scroll bar, so that no second bar is needed across.
TEST(WindowFit, AWindowTooTallOnlyScrollsDownOnly)
{
    const QRect area = screenArea();
    for (bool laidOut : {true, false}) {
        QDialog dialog;
        if (laidOut) {
            auto* big = new QWidget(&dialog);
            big->setMinimumSize(300, area.height() + 200);
            (new QVBoxLayout(&dialog))->addWidget(big);
        } else {
            dialog.setFixedSize(300, area.height() + 200);
        }
        dialog.show();
        fitToScreen(&dialog);
        auto* scroll = dialog.findChild<QScrollArea*>("fittedScroll");
        ASSERT_NE(scroll, nullptr) << laidOut;
        // Once its scroll bars have settled.
        EXPECT_TRUE(test::waitUntil([&] { return scroll->verticalScrollBar()->isVisible()
                                                 && !scroll->horizontalScrollBar()->isVisible(); }, 1000))
            << laidOut << ": " << dialog.width() << " px wide, content " << scroll->widget()->minimumSizeHint().width()
            << "/" << scroll->widget()->minimumWidth();
        EXPECT_TRUE(area.contains(dialog.geometry())) << laidOut;
    }
}

// A dialog that gets its text, and so its height, as it is shown is fitted
// and centred at the size it settles at, not at its first one.
TEST(WindowFit, ADialogThatGrowsAsItIsShownIsPlacedAtItsSettledSize)
{
    fitWindowsWhenShown();
    const QRect area = screenArea();
    QWidget main;
    main.setGeometry(area.left() + 40, area.top() + 40, area.width() - 80, area.height() - 80);
    main.show();
    struct Growing : QDialog {
        using QDialog::QDialog;
        QWidget* body = nullptr;
        int grownHeight = 0;
        void showEvent(QShowEvent* event) override
        {
            QDialog::showEvent(event);
            body->setMinimumHeight(grownHeight);
        }
    };
    for (const int grown : {area.height() / 2, area.height() + 200}) {
        Growing dialog(&main);
        auto* layout = new QVBoxLayout(&dialog);
        dialog.body = new QWidget(&dialog);
        dialog.body->setMinimumSize(200, 50);
        dialog.grownHeight = grown;
        layout->addWidget(dialog.body);
        layout->addWidget(new QPushButton("APPLY", &dialog));
        dialog.show();
        test::settle(&dialog);
        EXPECT_TRUE(area.contains(dialog.frameGeometry())) << grown;
        if (grown < area.height()) {
            EXPECT_GE(dialog.height(), grown);
            const QPoint offset = dialog.frameGeometry().center() - main.frameGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
        } else {
            EXPECT_NE(dialog.findChild<QScrollArea*>("fittedScroll"), nullptr);
        }
    }
}

TEST(WindowFit, ADialogOpensCentredOnItsParent)
{
    const QRect area = screenArea();
    QWidget main;
    main.setGeometry(area.left() + 40, area.top() + 40, area.width() / 2, area.height() / 2);
    main.show();
    QDialog dialog(&main);
    dialog.resize(200, 100);
    dialog.show();
    centreOnParent(&dialog);
    const QPoint offset = dialog.frameGeometry().center() - main.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

}  // namespace
}  // namespace vorn
