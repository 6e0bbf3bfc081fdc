// The dialogs show the whole of their word-wrapped texts (the tips panels
// above all): at the size they open with and at their smallest, with the test
// font and with a large one. CTest runs these once more at scale 2.
#include "app/aboutform.h"
#include "app/programoptionsform.h"
#include "app/startupform.h"
#include "download/compileform.h"
#include "details/triggerdetailsform.h"
#include "download/downloadfixture.h"
#include "download/verifyform.h"
#include "link/advancedform.h"
#include "link/link.h"
#include "link/parportform.h"
#include "link/statusform.h"
#include "project/appstate.h"
#include "project/newprojectform.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/gui/textfits.h"
#include "support/gui/waituntil.h"
#include "support/recordingmessages.h"
#include "ui/services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>

namespace vorn {
namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& l : lines)
        text += "\n  " + l;
    return text;
}

class WindowTexts : public ::testing::TestWithParam<int> {
protected:
    WindowTexts() : oldFont_(QApplication::font())
    {
        QApplication::setFont(QFont("Liberation Sans", GetParam()));
        settings.writeDefaultSettings();
        settings.readSettings();
        state.programFolder = dir.path();
        state.doc.record = dltest::newRecord(8192);
        state.doc.projectPath = dir / "p.psf";
        state.doc.projectFolder = dir.path();
        state.doc.projectOpen = true;
        createProjectFile(state.doc.projectPath, state.doc.record);
    }
    ~WindowTexts() override { QApplication::setFont(oldFont_); }

    // Shows the window, lets it lay itself out and reports what cannot be read,
    // then the same at its smallest size unless its size is fixed.
    void check(QWidget& window, const char* name)
    {
        window.show();
        test::waitUntil([] { return false; }, 50);
        EXPECT_TRUE(test::unreadableTexts(&window).empty())
            << name << " as it opens:" << joined(test::unreadableTexts(&window));
        if (window.minimumSize() == window.maximumSize())
            return;
        window.resize(1, 1);  // held at its minimum size
        test::waitUntil([] { return false; }, 50);
        EXPECT_TRUE(test::unreadableTexts(&window).empty())
            << name << " at its smallest (" << window.width() << "x" << window.height()
            << "):" << joined(test::unreadableTexts(&window));
    }

    QFont oldFont_;
    dltest::TempFolder dir;
    test::FakeClock clock;
    test::CountingPump pump;
    test::RecordingMessages messages;
    Shell shell;
    Settings settings{dir / "console.ini", dir.path()};
    AppState state{settings};
    sim::SimulatedUnit unit{sim::SimConfig{}, clock};
    Link link{unit, clock, pump};
};

TEST_P(WindowTexts, CompileDialog)
{
    Tcompileform form(state.doc, settings, link, messages, clock, pump);
    check(form, "compileform");
}

TEST_P(WindowTexts, StatusDialog)
{
    Tstatusform form(link, messages, shell);
    form.show();
    ASSERT_TRUE(test::waitUntil([&] { return form.findChild<QPushButton*>("Button3")->isEnabled(); }));
    check(form, "statusform");
}

TEST_P(WindowTexts, ProjectProperties)
{
    Tnewprojectform form(state, messages, link, clock, shell);
    form.prepare(true);
    check(form, "newprojectform");
}

TEST_P(WindowTexts, TriggerDetailsAndVerify)
{
    Ttriggerdetailsform details(state, link, messages);
    check(details, "triggerdetailsform");
    Tverifyform verify(state.doc, link, messages, pump);
    check(verify, "verifyform");
}

TEST_P(WindowTexts, AdvancedWelcomeOptionsAndAbout)
{
    Tparportform parport(link, messages, settings);
    Tadvancedform advanced(link, messages, parport);
    check(advanced, "advancedform");
    TStartupForm welcome(settings, link, messages);
    check(welcome, "StartupForm");
    Tprogramoptionsform options(settings, link, messages);
    check(options, "programoptionsform");
    Taboutform about(settings, shell);
    check(about, "aboutform");
}

INSTANTIATE_TEST_SUITE_P(Fonts, WindowTexts, ::testing::Values(9, 14),
                         [](const auto& info) { return "Points" + std::to_string(info.param); });

// Where the dialog cannot give the panel the height its text needs, the text
// scrolls; where it can, the panel takes that height.
TEST(TipsPanel, ScrollsInAFixedPlaceAndGrowsInALayout)
{
    const QString sentence = QString("A tip that takes many lines in a narrow panel. ");
    {
        QDialog fixed;
        fixed.setFixedSize(300, 200);
        QGroupBox* panel = tipsPanel(&fixed);
        panel->setGeometry(10, 10, 180, 120);
        QLabel* tip = tipLabel("tip1", &fixed);
        tip->setText(sentence.repeated(12));
        (new QVBoxLayout(panel))->addWidget(tip);
        fixed.show();
        test::waitUntil([] { return false; }, 50);
        EXPECT_EQ(fixed.findChild<QLabel*>("tip1"), tip);
        auto* scroll = panel->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        EXPECT_TRUE(test::unreadableTexts(&fixed).empty()) << joined(test::unreadableTexts(&fixed));
    }
    {
        QDialog grown;
        auto* layout = new QVBoxLayout(&grown);
        QGroupBox* panel = tipsPanel(&grown);
        panel->setFixedWidth(200);
        QLabel* tip = tipLabel("tip1", &grown);
        tip->setText(sentence.repeated(5));  // well within a small screen
        (new QVBoxLayout(panel))->addWidget(tip);
        layout->addWidget(panel);
        grown.show();
        test::waitUntil([] { return false; }, 50);
        EXPECT_FALSE(panel->findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
        EXPECT_GE(tip->height(), tip->heightForWidth(tip->width()));
        EXPECT_TRUE(test::unreadableTexts(&grown).empty()) << joined(test::unreadableTexts(&grown));
    }
}

}  // namespace
}  // namespace vorn
