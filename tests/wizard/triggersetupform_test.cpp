/*
 * Drives the hardware trigger page through its real widgets and compares what the controls show
 * with the shared state and with the project file read back from disk. Every test starts from a
 * fresh scratch project, may fill the record or the state first, and then calls show(), which
 * loads the page from them. Message boxes and beeps go to a recorder that keeps adding up within a
 * test, so later expectations include earlier entries.
 */
#include "wizard/triggersetupform.h"

#include "wizard/wizardformfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPushButton>
#include <QRadioButton>

namespace vorn {
namespace {

using namespace wiztest;

// The form works on state and messages, which belong to the base class. As a member of the derived
// class it is destroyed before them.
class HardwarePage : public WizardForm {
protected:
    void SetUp() override
    {
        openProject();
        // Built but not shown, so a test can still change the record and currentEvent before
        // show() reads them.
        form = std::make_unique<Ttriggersetupform>(state, messages);
    }
    QComboBox* list() { return control<QComboBox>(form.get(), "triggertype"); }
    QComboBox* priority() { return control<QComboBox>(form.get(), "triggerPRIORITY"); }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(form.get(), name), Qt::LeftButton); }
    // False says only that at least one of the four editors is disabled.
    bool editorsEnabled()
    {
        return control<QGroupBox>(form.get(), "invertONOFF")->isEnabled()
               && control<QGroupBox>(form.get(), "inputtype")->isEnabled() && priority()->isEnabled()
               && control<QPlainTextEdit>(form.get(), "triggerDESCRIPTION")->isEnabled();
    }
    std::unique_ptr<Ttriggersetupform> form;
};

TEST_F(HardwarePage, ANewProjectShowsTriggerOneFreeAndRefusesNext)
{
    // 40 is beyond the 16 rows of this list and the kind is another page's, so show() has to
    // replace both.
    state.currentEvent = 40;  // left by the timer page
    state.currentKind = kKindTimer;
    form->show();
    EXPECT_EQ(state.currentEvent, 1);
    EXPECT_EQ(state.currentKind, kKindHardwareTrigger);
    EXPECT_EQ(state.nextPage, kPageEnd);
    ASSERT_EQ(list()->count(), 16);
    EXPECT_EQ(list()->currentIndex(), 0);
    // The text ends in two spaces while a trigger is free and in " >" once it is programmed.
    EXPECT_EQ(list()->currentText(), "Hardware trigger: 1  ");
    // The row index is the stored priority, 0 to 250, and row 0 means none was chosen.
    EXPECT_EQ(priority()->count(), 251);
    EXPECT_FALSE(control<QPlainTextEdit>(form.get(), "triggerDESCRIPTION")->isEnabled());
    EXPECT_FALSE(control<QGroupBox>(form.get(), "invertONOFF")->isEnabled());

    click("Button1");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"The trigger Is Not enabled!"});
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_TRUE(form->isVisible());
    // Button2 closes the page here because trigger 1 is free. With a programmed trigger that lacks
    // a priority it refuses, as the next test shows.
    click("Button2");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.nextPage, kPageEnd);
    EXPECT_TRUE(control<QLabel>(form.get(), "tip1")->text().startsWith(
        "1.  Start by selecting a unique Hardware Trigger number."));
}

TEST_F(HardwarePage, PickingATriggerProgramsItAndNextNeedsAPriority)
{
    form->show();
    // Rows count from 0 and triggers from 1, so row 2 is trigger 3.
    choose(list(), 2);
    EXPECT_EQ(state.currentEvent, 3);
    EXPECT_EQ(list()->itemText(2), "Hardware trigger: 3 >");
    EXPECT_EQ(list()->currentIndex(), 2);
    EXPECT_TRUE(editorsEnabled());
    EXPECT_EQ(priority()->currentIndex(), 0);
    EXPECT_EQ(onDisk().hardware(3).programmed, 1);  // picking saves

    click("Button1");
    click("Button2");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"No Priority was selected for this trigger!",
                                                    "No Priority was selected for this trigger!"}));
    EXPECT_EQ(messages.beeps, 2);
    EXPECT_TRUE(form->isVisible());

    choose(priority(), 5);
    QTest::mouseClick(control<QRadioButton>(form.get(), "invertONOFF_1"), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>(form.get(), "inputtype_1"), Qt::LeftButton);
    QTest::keyClicks(control<QPlainTextEdit>(form.get(), "triggerDESCRIPTION"), "Front door");
    const HardwareTriggerEntry& e = state.doc.record.hardware(3);
    EXPECT_EQ(e.priority, 5);
    EXPECT_EQ(e.polarity, 1);
    EXPECT_EQ(e.inputType, 1);
    EXPECT_EQ(e.description.str(), "Front door");
    EXPECT_EQ(onDisk().hardware(3).priority, 5);  // every edit is saved at once

    // With priority 5 stored the check passes, and the page names its successor in state.nextPage.
    click("Button1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.nextPage, kPageSound);
    EXPECT_EQ(state.returnPage, 0);
    EXPECT_EQ(state.currentKind, kKindHardwareTrigger);
    EXPECT_EQ(onDisk().hardware(3).priority, 5);
    EXPECT_EQ(onDisk().hardware(3).description.str(), "Front door");

    // Shown again: the stored values come back.
    form->show();
    EXPECT_EQ(list()->currentIndex(), 2);
    EXPECT_EQ(priority()->currentIndex(), 5);
    EXPECT_TRUE(control<QRadioButton>(form.get(), "invertONOFF_1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(form.get(), "inputtype_1")->isChecked());
    EXPECT_EQ(control<QPlainTextEdit>(form.get(), "triggerDESCRIPTION")->toPlainText(), "Front door");
}

TEST_F(HardwarePage, ResetClearsTheTriggerAndFreesAFileNoOtherEventPlays)
{
    ProjectRecord& r = state.doc.record;
    ASSERT_TRUE(r.audio(1).path.assign(dir / "shared.mp3"));
    ASSERT_TRUE(r.audio(2).path.assign(dir / "own.mp3"));
    // The third value is the priority and the fifth the audio slot. Slot 1 is shared by trigger 4
    // and timer 1, while slot 2 belongs to trigger 9 alone.
    r.hardware(4) = {1, 1, 7, 1, 1, 0, {}};
    r.timer(1).audioIndex = 1;
    r.hardware(9) = {1, 0, 3, 0, 2, 0, {}};
    state.currentEvent = 9;
    form->show();
    EXPECT_EQ(list()->currentText(), "Hardware trigger: 9 >");
    // Asked first, No by default: No keeps the trigger.
    click("Button3");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Delete Trigger 9 with all its settings?");
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Confirmation);
    EXPECT_EQ(r.hardware(9).programmed, 1);
    // One yes for each of the two resets that follow, first trigger 9 and then trigger 4.
    messages.answers = {true, true};
    click("Button3");
    EXPECT_EQ(list()->currentText(), "Hardware trigger: 9  ");
    EXPECT_FALSE(editorsEnabled());
    EXPECT_TRUE(r.audio(2).path.empty());
    EXPECT_TRUE(onDisk().audio(2).path.empty());  // saved, as the trigger had a file

    // Trigger 4 is already programmed, so picking it loads its stored priority 7.
    choose(list(), 3);
    EXPECT_EQ(state.currentEvent, 4);
    EXPECT_EQ(priority()->currentIndex(), 7);
    click("Button3");
    EXPECT_EQ(r.audio(1).path.str(), dir / "shared.mp3");  // the timer still plays it
    EXPECT_EQ(r.hardware(4).programmed, 0);
}

TEST_F(HardwarePage, TheDescriptionHoldsWhatTheFileCanStore)
{
    form->show();
    choose(list(), 0);
    auto* memo = control<QPlainTextEdit>(form.get(), "triggerDESCRIPTION");
    auto* count = control<QLabel>(form.get(), "triggerDESCRIPTIONcount");
    memo->setPlainText(QString(250, 'x'));
    EXPECT_EQ(count->text(), "250 of 254");
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);  // a line break counts two
    EXPECT_EQ(count->text(), "252 of 254");
    // Typing stops at the limit with a beep, and no box takes the keys that follow.
    QTest::keyClicks(memo, "yzw");
    // 252 plus y and z makes 254, so w is refused. The text itself has 253 characters, since the
    // line break is one here but two in the stored length.
    EXPECT_EQ(memo->toPlainText(), QString(250, 'x') + "\nyz");
    EXPECT_EQ(state.doc.record.hardware(1).description.length(), 254u);
    EXPECT_EQ(count->text(), "254 of 254");
    EXPECT_TRUE(boxTexts().empty());
    EXPECT_EQ(messages.defaultBeeps, 1);
    // A character the file cannot hold is still said in a box.
    memo->setPlainText("ok \u65E5");
    // The whole replacement is refused, including the storable "ok ", and the previous text comes
    // back.
    EXPECT_EQ(memo->toPlainText(), QString(250, 'x') + "\nyz");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kDescriptionNotStorableText}));
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

TEST_F(HardwarePage, TabFollowsTheStepNumbers)
{
    // Tab skips disabled widgets, so the trigger must be programmed for its editors to be in the
    // order.
    state.doc.record.hardware(1).programmed = 1;
    form->show();
    QApplication::setActiveWindow(form.get());
    // Without an active window focusWidget() can be null, so the test stops here if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    list()->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // Seven tabs after the list give eight names. Each radio pair is a single stop, and Tab must
    // leave the description instead of typing a tab character into it.
    EXPECT_EQ(order, (QStringList{"triggertype", "Button3", "invertONOFF_0", "inputtype_0", "triggerPRIORITY",
                                  "triggerDESCRIPTION", "Button1", "Button2"}));
}

}  // namespace
}  // namespace vorn
