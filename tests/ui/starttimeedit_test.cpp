/*
 * Sends simulated key presses to a StartTimeEdit and checks which characters reach its text and
 * when it emits applyRequested. The flag in the signal tells Return (true) from leaving the field
 * (false), and the last case guards against one key press being reported twice.
 */
#include "ui/starttimeedit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(StartTimeEdit, TakesTheTimeAsTypedAndNothingButTimeCharacters)
{
    StartTimeEdit edit;
    EXPECT_EQ(edit.fieldText(), "");
    for (const char* typed : {"7:55", "755", "07:55", "7.55", " 7:30"}) {
        edit.setFieldText("");
        QTest::keyClicks(&edit, typed);
        EXPECT_EQ(edit.fieldText(), typed);
    }
    edit.setFieldText("");
    // The letters are dropped one by one and the digits around them kept, so the entry is not
    // refused as a whole.
    QTest::keyClicks(&edit, "7h55x");
    EXPECT_EQ(edit.fieldText(), "755");
    edit.setFieldText("07:30");
    EXPECT_EQ(edit.fieldText(), "07:30");
}

TEST(StartTimeEdit, EnterAndLeavingTheFieldAskToApplyOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new StartTimeEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QSignalSpy spy(edit, &StartTimeEdit::applyRequested);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());

    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    EXPECT_TRUE(other->hasFocus());

    // A handler that takes the focus away (as a message box does) is not asked again.
    edit->setFocus();
    int calls = 0;
    // Moving the focus here makes the field lose it while Enter is still being handled; a second
    // request would bring calls to 2.
    QObject::connect(edit, &StartTimeEdit::applyRequested, [&] {
        ++calls;
        other->setFocus(Qt::TabFocusReason);
    });
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vorn
