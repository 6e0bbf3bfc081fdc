// One table of refusals, run through every front end that takes the input:
// the set-up page, the details view and vornctl. The same input gives the
// same text everywhere, because each rule lives in one project operation.
#include "details/detailsformfixture.h"
#include "details/move_triggerform.h"
#include "project/eventfields.h"
#include "project/eventkinds.h"
#include "support/runprogram.h"
#include "ui/starttimeedit.h"
#include "wizard/schedulesetupform.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace vorn::test {
namespace {

struct Refusal {
    const char* what;
    std::string description;  // typed into the timer's description (empty: not this field)
    std::string time;         // typed into the start time field, HHMM (empty: not this field)
    std::string vornctlTime;  // the same time as vornctl takes it
    std::string text;         // what every front end says
};

const Refusal kRefusals[] = {
    {"too long", std::string(255, 'x'), "", "", kDescriptionTooLongText},
    {"too long with a line break", std::string(253, 'x') + "\n", "", "", kDescriptionTooLongText},
    {"outside the code page", "caf\xC3\xA9 \xE6\x97\xA5", "", "", kDescriptionNotStorableText},
    {"hour 24", "", "2400", "24:00", invalidStartTimeText()},
    {"minute 60", "", "1260", "12:60", invalidStartTimeText()},
};

class Refusals : public DetailsFormTest {
protected:
    void SetUp() override
    {
        bindFile(1, "a.mp3");
        record().timer(1) = {1, 5, 0x01, 6, 0, 1, 0, {}};
        record().hardware(1) = {1, 0, 3, 0, 1, 0, {}};
        record().hardware(2) = {1, 0, 4, 0, 1, 0, {}};
    }
    // The texts of the boxes shown since the last call.
    std::vector<std::string> takeBoxes()
    {
        std::vector<std::string> texts;
        for (const auto& b : messages.boxes)
            texts.push_back(b.text);
        messages.boxes.clear();
        return texts;
    }
    // Types a start time as the user does and leaves the field with Enter.
    static void typeTime(StartTimeEdit* field, const std::string& hhmm)
    {
        field->setFieldText("");
        QTest::keyClicks(field, QString::fromStdString(hhmm));
        QTest::keyClick(field, Qt::Key_Return);
    }
    ProgramRun vornctl(std::vector<std::string> args)
    {
        args.insert(args.begin(), VORNCTL_PATH);
        return runProgram(args);
    }
    static std::string said(std::string s)
    {
        // vornctl prints continuation lines indented.
        for (std::size_t at = s.find('\n'); at != std::string::npos; at = s.find('\n', at + 3)) {
            const bool crlf = at > 0 && s[at - 1] == '\r';
            s.replace(crlf ? at - 1 : at, crlf ? 2 : 1, "\n  ");
            at -= crlf ? 1 : 0;
        }
        return s;
    }
};

TEST_F(Refusals, TheSetUpPageTheDetailsViewAndVornctlSayTheSame)
{
    createProjectFile(state.doc.projectPath, state.doc.record);
    const ProjectRecord before = state.doc.record;

    for (const Refusal& c : kRefusals) {
        SCOPED_TRACE(c.what);

        // The set-up page.
        state.currentEvent = 1;
        {
            Tschedulesetupform page(state, messages);
            page.show();
            if (!c.description.empty())
                page.findChild<QPlainTextEdit*>("timerDESCRIPTION")->setPlainText(QString::fromStdString(c.description));
            else
                typeTime(page.findChild<StartTimeEdit*>("starttime"), c.time);
            EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.text}) << "set-up page";
            page.hide();
        }

        // The details view.
        form = std::make_unique<Ttriggerdetailsform>(state, *link, messages);
        form->show();
        child<QTabWidget>("TriggerPageform")->setCurrentIndex(kKindTimer);
        clickRow("timergrid", 1);
        if (!c.description.empty())
            child<QPlainTextEdit>("timerdescription")->setPlainText(QString::fromStdString(c.description));
        else
            typeTime(child<StartTimeEdit>("starttime"), c.time);
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{c.text}) << "details view";
        form->hide();
        form.reset();

        // vornctl.
        std::vector<std::string> args{"set", state.doc.projectPath, "timer", "1"};
        if (!c.description.empty())
            args.insert(args.end(), {"--description", c.description});
        else
            args.insert(args.end(), {"--time", c.vornctlTime});
        const ProgramRun run = vornctl(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "vornctl: " + said(c.text) + "\n") << "vornctl";

        // Nothing changed anywhere.
        EXPECT_EQ(std::memcmp(&state.doc.record, &before, sizeof before), 0);
        EXPECT_TRUE(diskEqualsRecord());
    }
}

TEST_F(Refusals, AMoveTargetOutsideTheKindIsRefusedAlike)
{
    createProjectFile(state.doc.projectPath, state.doc.record);
    form = std::make_unique<Ttriggerdetailsform>(state, *link, messages);
    form->show();
    clickRow("Triggergrid", 1);

    for (const char* target : {"17", "0"}) {
        SCOPED_TRACE(target);
        Tmove_triggerform& dialog = form->moveTriggerForm();
        dialog.show();
        auto* available = dialog.findChild<QComboBox*>("trigavailable");
        available->setEditText(target);
        QTest::mouseClick(dialog.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        EXPECT_EQ(takeBoxes(), std::vector<std::string>{kHardwareTargetRangeText}) << "reassign dialog";
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays for another choice";
        dialog.hide();

        const ProgramRun run = vornctl({"move", state.doc.projectPath, "hardware", "1", target});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "vornctl: " + std::string(kHardwareTargetRangeText) + "\n") << "vornctl";
    }
    EXPECT_TRUE(diskEqualsRecord());
}

TEST_F(Refusals, APriorityOutsideTheListIsRefusedByTheOperation)
{
    // The windows offer only the list's 1..250; vornctl takes any number and
    // the operation refuses the rest with its text.
    createProjectFile(state.doc.projectPath, state.doc.record);
    for (const char* priority : {"0", "251", "-3"}) {
        const ProgramRun run = vornctl({"set", state.doc.projectPath, "hw", "1", "--priority", priority});
        EXPECT_EQ(run.status, 1) << priority;
        EXPECT_EQ(run.err, "vornctl: " + std::string(kPriorityRangeText) + "\n") << priority;
    }
    EXPECT_TRUE(diskEqualsRecord());
}

}  // namespace
}  // namespace vorn::test
