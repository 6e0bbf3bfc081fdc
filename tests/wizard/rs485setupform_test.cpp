/*
 * Checks the RS-485 trigger page through its widgets, comparing the record in memory with the
 * project file on disk. Picking a trigger programs it and saves at once, which enables the
 * priority box. NEXT then refuses with a message until a priority is chosen, and afterwards hides
 * the form and leaves the sound page as the next one. The event number in the shared state decides
 * which row the page opens on.
 */
#include "wizard/rs485setupform.h"

#include "wizard/wizardformfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorn {
namespace {

using namespace wiztest;

class Rs485Page : public WizardForm {
protected:
    void SetUp() override
    {
        openProject();
        form = std::make_unique<Trs485setupform>(state, messages);
    }
    QComboBox* list() { return control<QComboBox>(form.get(), "triggertype"); }
    QComboBox* priority() { return control<QComboBox>(form.get(), "triggerPRIORITY"); }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(form.get(), name), Qt::LeftButton); }
    std::unique_ptr<Trs485setupform> form;
};

TEST_F(Rs485Page, FollowsTheHardwarePageOverSixtyTwoTriggers)
{
    form->show();
    ASSERT_EQ(list()->count(), 62);
    EXPECT_EQ(list()->currentText(), "RS-485 trigger: 1  ");
    EXPECT_FALSE(priority()->isEnabled());
    EXPECT_FALSE(control<QPlainTextEdit>(form.get(), "triggerDESCRIPTION")->isEnabled());
    click("Button1");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"The trigger Is Not enabled!"});

    // Rows count from 0 and triggers from 1, so row 44 is trigger 45. The > at the end of its text
    // marks it as programmed, and Reset turns it back into a space.
    choose(list(), 44);
    EXPECT_EQ(list()->itemText(44), "RS-485 trigger: 45 >");
    EXPECT_EQ(onDisk().rs485(45).programmed, 1);
    EXPECT_TRUE(priority()->isEnabled());
    click("Button1");
    // The recorded boxes add up over the test, so only the last one belongs to this click.
    EXPECT_EQ(boxTexts().back(), "No Priority was selected for this trigger!");

    choose(priority(), 250);
    click("Button1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.returnPage, 7);
    EXPECT_EQ(state.nextPage, kPageSound);
    EXPECT_EQ(state.currentKind, kKindRs485Trigger);
    EXPECT_EQ(onDisk().rs485(45).priority, 250);

    // Reset clears the event the page shows, in the record and in the file.
    form->show();
    EXPECT_EQ(list()->currentIndex(), 44);
    messages.answers = {true};  // the question before the clearing
    click("resetcleartrigger");
    EXPECT_EQ(state.doc.record.rs485(45).programmed, 0);
    EXPECT_EQ(state.doc.record.rs485(45).priority, 0);
    EXPECT_EQ(onDisk().rs485(45).programmed, 0);
    EXPECT_EQ(list()->itemText(44), "RS-485 trigger: 45  ");
    EXPECT_FALSE(priority()->isEnabled());
}

TEST_F(Rs485Page, OpensOnTheEventAnotherPageLeft)
{
    // Event 12 must open on row 11, and showing the page replaces the hardware kind with its own.
    state.currentEvent = 12;
    state.currentKind = kKindHardwareTrigger;
    form->show();
    EXPECT_EQ(list()->currentIndex(), 11);
    EXPECT_EQ(state.currentKind, kKindRs485Trigger);
    EXPECT_FALSE(control<QPushButton>(form.get(), "resetcleartrigger")->toolTip().isEmpty());
    EXPECT_FALSE(list()->toolTip().isEmpty());
}

}  // namespace
}  // namespace vorn
