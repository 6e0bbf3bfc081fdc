#include "wizard/schedulesetupform.h"

#include "project/eventtime.h"
#include "project/project.h"
#include "support/runprogram.h"
#include "support/gui/liketheprogram.h"
#include "ui/starttimeedit.h"
#include "wizard/wizardformfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <filesystem>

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
    // Focus and key handling depend on the active window, so this waits until the form has become
    // it. A failed ASSERT here ends just this helper, not the test that called it.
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
    // The keys go on in the priority that is missing.
    EXPECT_EQ(form->focusWidget(), control<QComboBox>(form.get(), "timerPRIORITY"));
    choose(control<QComboBox>(form.get(), "timerPRIORITY"), 9);
    click("Button1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.returnPage, 1);
    EXPECT_EQ(state.nextPage, kPageSound);
    EXPECT_EQ(onDisk().timer(5).days, 0x10);
    EXPECT_EQ(onDisk().timer(5).priority, 9);
}

// Moving through the list by keys shows each timer and programs none; Enter
// or Space on a free one, or its first edit, chooses it; a pick with the
// mouse is a choice at once.
TEST_F(TimerPage, BrowsingTheListByKeysProgramsNothingUntilAChoice)
{
    showActive();
    list()->setFocus();
    auto programmed = [this] {
        std::vector<int> on;
        const ProjectRecord r = onDisk();
        for (int t = 1; t <= 62; ++t)
            if (r.timer(t).programmed || state.doc.record.timer(t).programmed)
                on.push_back(t);
        return on;
    };
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_End);
    QTest::keyClick(list(), Qt::Key_PageUp);
    QTest::keyClick(list(), Qt::Key_Home);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->currentText(), "Timer: 2");
    EXPECT_TRUE(programmed().empty());
    EXPECT_TRUE(time()->isEnabled());  // shown ready for its first edit
    EXPECT_EQ(state.currentEvent, 2);

    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(programmed(), std::vector<int>{2});
    EXPECT_EQ(list()->currentText(), "Timer: 2 >");
    EXPECT_TRUE(boxTexts().empty());  // Enter chose; it did not go on to NEXT

    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Space);
    EXPECT_EQ(programmed(), (std::vector<int>{2, 3}));

    // Passed over to timer 5, then its first edit programs it.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(programmed(), (std::vector<int>{2, 3}));
    QTest::mouseClick(day("cbMonday"), Qt::LeftButton);
    EXPECT_EQ(programmed(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(onDisk().timer(5).days, 0x01);
    EXPECT_EQ(onDisk().timer(4).programmed, 0);

    // The mouse's pick from the open list.
    choose(list(), 9);
    EXPECT_EQ(programmed(), (std::vector<int>{2, 3, 5, 10}));
}

TEST_F(TimerPage, ANewTimerOpensOnTheFirstFreeOneReadyToEdit)
{
    // Timers 1 and 2 are taken, so timer 3 is the first free one. Hardware triggers 1 and 2 are
    // left free on purpose: a search among the kind edited last would stop at 1.
    ProjectRecord& r = state.doc.record;
    r.timer(1).programmed = 1;
    r.timer(2).programmed = 1;
    r.hardware(3).programmed = 1;
    state.currentKind = kKindHardwareTrigger;  // hardware trigger 3 was edited last
    state.currentEvent = 3;
    state.openOnFreeEvent = true;
    showActive();
    // Opening uses the request up. If it stayed set, the next show would search for a free timer
    // again and lose the user's pick.
    EXPECT_FALSE(state.openOnFreeEvent);
    EXPECT_EQ(state.currentEvent, 3);
    EXPECT_EQ(list()->currentText(), "Timer: 3");  // the page's own kind, not "Hardware trigger: 3"
    EXPECT_TRUE(time()->isEnabled());
    EXPECT_TRUE(day("cbMonday")->isEnabled());
    EXPECT_TRUE(control<QComboBox>(form.get(), "timerPRIORITY")->isEnabled());
    EXPECT_EQ(time()->fieldText(), "00:00");
    EXPECT_EQ(r.timer(3).programmed, 0);  // opening writes nothing

    click("Button1");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"One or more Active Days must be selected"});
    // The first edit programs the timer and marks its row.
    QTest::mouseClick(day("cbFriday"), Qt::LeftButton);
    EXPECT_EQ(onDisk().timer(3).programmed, 1);
    EXPECT_EQ(list()->currentText(), "Timer: 3 >");

    // A pick of the user's own is kept when the page is shown again.
    choose(list(), 9);
    form->hide();
    showActive();
    // Row 9 is timer 10, which the pick programmed, hence the mark.
    EXPECT_EQ(list()->currentText(), "Timer: 10 >");
}

TEST_F(TimerPage, CloseLeavesTheFreeTimerItOpenedOnFree)
{
    state.openOnFreeEvent = true;
    showActive();
    EXPECT_TRUE(time()->isEnabled());
    // The timer shown is still free, so Button2 closes without the question about active days that
    // it asks for a programmed timer.
    click("Button2");
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(onDisk().timer(1).programmed, 0);
}

TEST_F(TimerPage, AltKeysAreDistinctAndEnterGoesToNextNeverToReset)
{
    // This timer is programmed and has Monday set but no priority, so the page's check gets past
    // the days and stops at the priority. That keeps the form open for the checks after Enter.
    state.doc.record.timer(4) = {1, 0, 0x01, 6, 0, 0, 0, {}};
    state.currentEvent = 4;
    showActive();
    // Each button's Alt letter is its own within the page.
    QString letters;
    // QAbstractButton takes in the day check boxes as well as the push buttons, since they share
    // the Alt letters of one window.
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        // A text without a mnemonic gives an empty key sequence. Looking for an empty text in
        // letters would always succeed and report a duplicate.
        if (key.isEmpty())
            continue;
        EXPECT_FALSE(letters.contains(key.toString())) << b->text().toStdString();
        letters += key.toString() + ' ';
    }
    EXPECT_TRUE(letters.contains("Alt+N") && letters.contains("Alt+C") && letters.contains("Alt+R"))
        << letters.toStdString();
    // Enter in the list goes to NEXT >, which checks the page; the timer stays.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"No Priority was selected for this trigger!"});
    EXPECT_EQ(state.doc.record.timer(4).programmed, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(control<QPushButton>(form.get(), "Button1")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_N));
    EXPECT_EQ(control<QPushButton>(form.get(), "Button2")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
}

TEST_F(TimerPage, FocusShowsItsFrameAndReturnsWhereTheUserLeftItAfterTheSoundPage)
{
    test::likeTheProgram();  // every window as the program shows it
    state.doc.record.timer(4) = {1, 3, 0x01, 6, 0, 0, 0, {}};
    state.currentEvent = 4;
    auto hasFrame = [](QWidget* w) {
        QStyleOption option;
        option.initFrom(w);
        return w->hasFocus() && (option.state & QStyle::State_HasFocus)
               && (option.state & QStyle::State_KeyboardFocusChange);
    };
    const struct {
        const char* left;  // where the user was when the page went to the sound page
    } cases[] = {{"timernumber"}, {"timerDESCRIPTION"}, {"cbFriday"}, {"Button1"}};
    // The page opens on the number list, its focus frame showing.
    showActive();
    EXPECT_TRUE(hasFrame(list()));
    form->hide();
    for (const auto& c : cases) {
        showActive();
        QWidget* left = control<QWidget>(form.get(), c.left);
        left->setFocus();
        form->hide();  // NEXT > went to the sound page
        showActive();  // and the sound page came back
        EXPECT_EQ(QApplication::focusWidget(), left) << c.left;
        EXPECT_TRUE(hasFrame(left)) << c.left;
        form->hide();
    }
    // Another event opens on the number list.
    control<QWidget>(form.get(), "timerDESCRIPTION")->setFocus();
    form->hide();
    state.currentEvent = 7;
    showActive();
    EXPECT_EQ(QApplication::focusWidget(), list());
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
        {"7.55pm", Qt::Key_Return, 19, 55, "19:55"},
        {"0755", Qt::Key_Return, 7, 55, "07:55"},
        {"7:55 PM", Qt::Key_Tab, 19, 55, "19:55"},
        {"19.55", Qt::Key_Tab, 19, 55, "19:55"},
        {"12:10 am", Qt::Key_Tab, 0, 10, "00:10"},
        {"1545", Qt::Key_Return, 15, 45, "15:45"},
        {"13:00pm", Qt::Key_Return, -1, -1, "13:00pm"},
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
            EXPECT_TRUE(time()->hasFocus()) << c.typed;  // also after Tab: not on Reset
        } else {
            EXPECT_TRUE(messages.boxes.empty()) << c.typed;
            EXPECT_EQ(t.hour, c.hour) << c.typed;
            EXPECT_EQ(t.minute, c.minute) << c.typed;
        }
        EXPECT_EQ(time()->fieldText(), c.shown) << c.typed;
    }
    EXPECT_EQ(onDisk().timer(40).hour, state.doc.record.timer(40).hour);  // every edit is saved at once
    // vornctl reads each text as the field does.
    const std::string copy = state.doc.projectFolder + "copy.psf";
    std::filesystem::copy_file(state.doc.projectPath, copy);
    for (const auto& c : cases) {
        const test::ProgramRun run = test::vornctl({"set", copy, "timer", "40", "--time", c.typed});
        ProjectRecord r{};
        ASSERT_EQ(loadProjectFile(copy, r), LoadResult::Ok);
        if (c.hour < 0) {
            EXPECT_EQ(run.status, 1) << c.typed;
            EXPECT_NE(run.err.find(kInvalidTimeText), std::string::npos) << c.typed << ": " << run.err;
        } else {
            EXPECT_EQ(run.status, 0) << c.typed << ": " << run.err;
            EXPECT_EQ(r.timer(40).hour, c.hour) << c.typed;
            EXPECT_EQ(r.timer(40).minute, c.minute) << c.typed;
        }
    }
    // Enter after the refusal asks again; it does not reach Reset/Clear Trigger.
    messages.boxes.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{invalidStartTimeText()});
    EXPECT_EQ(state.doc.record.timer(40).programmed, 1);

    messages.answers = {true};  // the question before the clearing
    click("Button3");
    EXPECT_EQ(state.doc.record.timer(40).programmed, 0);
    EXPECT_FALSE(time()->isEnabled());
    EXPECT_EQ(time()->fieldText(), "");
}

}  // namespace
}  // namespace vorn
