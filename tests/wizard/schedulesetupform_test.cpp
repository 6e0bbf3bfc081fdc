#include "wizard/schedulesetupform.h"

#include "project/eventtime.h"
#include "ui/starttimeedit.h"
#include "wizard/wizardformfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorn {
namespace {

using namespace wiztest;

class TimerPage : public WizardForm {
protected:
    void SetUp() override
    {
        openProject();
        form = std::make_unique<Tschedulesetupform>(state, messages);
    }
    void showActive()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QComboBox* list() { return control<QComboBox>(form.get(), "timernumber"); }
    StartTimeEdit* time() { return control<StartTimeEdit>(form.get(), "starttime"); }
    QCheckBox* day(const char* name) { return control<QCheckBox>(form.get(), name); }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(form.get(), name), Qt::LeftButton); }
    std::unique_ptr<Tschedulesetupform> form;
};

TEST_F(TimerPage, PickingATimerProgramsItAtMidnightWithoutDaysOrPriority)
{
    showActive();
    EXPECT_EQ(list()->count(), 62);
    EXPECT_EQ(list()->itemText(11), "Timer: 12");
    EXPECT_FALSE(time()->isEnabled());
    EXPECT_FALSE(day("cbMonday")->isEnabled());
    click("Button1");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"The selected timer Is Not enabled!"});

    choose(list(), 4);
    EXPECT_EQ(list()->itemText(4), "Timer: 5 >");
    EXPECT_EQ(time()->fieldText(), "00:00");
    EXPECT_TRUE(time()->isEnabled());
    EXPECT_FALSE(day("cbMonday")->isChecked());
    EXPECT_EQ(control<QComboBox>(form.get(), "timerPRIORITY")->currentIndex(), 0);
    EXPECT_EQ(onDisk().timer(5).programmed, 1);

    messages.boxes.clear();
    click("Button1");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"One or more Active Days must be selected"});
    EXPECT_EQ(messages.beeps, 2);
    // CLOSE asks the same with the default beep.
    click("Button2");
    EXPECT_EQ(messages.defaultBeeps, 1);
    EXPECT_TRUE(form->isVisible());
    // Escape is CLOSE, with the same check.
    messages.boxes.clear();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"One or more Active Days must be selected"});
    EXPECT_EQ(messages.defaultBeeps, 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(state.doc.record.timer(5).programmed, 1);

    QTest::mouseClick(day("cbMonday"), Qt::LeftButton);
    QTest::mouseClick(day("cbFriday"), Qt::LeftButton);
    EXPECT_EQ(state.doc.record.timer(5).days, 0x11);
    QTest::mouseClick(day("cbMonday"), Qt::LeftButton);
    EXPECT_EQ(state.doc.record.timer(5).days, 0x10);
    click("Button1");
    EXPECT_EQ(boxTexts().back(), "No Priority was selected for this trigger!");
    choose(control<QComboBox>(form.get(), "timerPRIORITY"), 9);
    click("Button1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.returnPage, 1);
    EXPECT_EQ(state.nextPage, kPageSound);
    EXPECT_EQ(onDisk().timer(5).days, 0x10);
    EXPECT_EQ(onDisk().timer(5).priority, 9);
}

TEST_F(TimerPage, TheStartTimeIsTakenOnEnterAndOnLeavingTheField)
{
    state.currentEvent = 40;  // left by the RS-485 page
    state.doc.record.timer(40).programmed = 1;
    showActive();
    EXPECT_EQ(list()->currentIndex(), 39);

    const struct {
        const char* typed;
        Qt::Key key;
        int hour, minute;  // -1: refused
        const char* shown;
    } cases[] = {
        {" 730", Qt::Key_Tab, 7, 30, "07:30"},
        {"7:55", Qt::Key_Return, 7, 55, "07:55"},
        {"7.55", Qt::Key_Tab, 7, 55, "07:55"},
        {"1545", Qt::Key_Return, 15, 45, "15:45"},
        {"2400", Qt::Key_Tab, -1, -1, "2400"},
        {"12:60", Qt::Key_Return, -1, -1, "12:60"},
        {"12", Qt::Key_Tab, -1, -1, "12"},
    };
    for (const auto& c : cases) {
        messages.boxes.clear();
        messages.defaultBeeps = 0;
        time()->setFocus();
        time()->setFieldText("");
        QTest::keyClicks(time(), c.typed);
        QTest::keyClick(time(), c.key);
        const TimerEntry& t = state.doc.record.timer(40);
        if (c.hour < 0) {
            EXPECT_EQ(boxTexts(), std::vector<std::string>{invalidStartTimeText()}) << c.typed;
            EXPECT_EQ(messages.defaultBeeps, 1) << c.typed;
            EXPECT_EQ(t.hour, 15) << c.typed;  // the last valid time stays
            EXPECT_EQ(t.minute, 45) << c.typed;
        } else {
            EXPECT_TRUE(messages.boxes.empty()) << c.typed;
            EXPECT_EQ(t.hour, c.hour) << c.typed;
            EXPECT_EQ(t.minute, c.minute) << c.typed;
        }
        EXPECT_EQ(time()->fieldText(), c.shown) << c.typed;
    }
    EXPECT_EQ(onDisk().timer(40).hour, state.doc.record.timer(40).hour);  // every edit is saved at once

    click("Button3");
    EXPECT_EQ(state.doc.record.timer(40).programmed, 0);
    EXPECT_FALSE(time()->isEnabled());
    EXPECT_EQ(time()->fieldText(), "");
}

}  // namespace
}  // namespace vorn
