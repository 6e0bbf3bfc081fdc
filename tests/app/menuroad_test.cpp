// The road a user takes through the main window's menus to the windows that
// set up and download a school's bells: each window is opened by its menu
// command, as the user opens it, and driven by keys where the user would.
#include "app/mainform.h"
#include "details/triggerdetailsform.h"
#include "download/compileform.h"
#include "download/downloadfixture.h"
#include "download/downloadprogress.h"
#include "download/flashimage.h"
#include "download/progressrate.h"
#include "edit/incompleteline.h"
#include "link/link.h"
#include "schedule/weekviewform.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/gui/clickinmodal.h"
#include "support/gui/liketheprogram.h"
#include "support/gui/waituntil.h"
#include "support/recordingmessages.h"
#include "ui/starttimeedit.h"
#include "wizard/choosesoundform.h"
#include "wizard/schedulesetupform.h"
#include "support/gui/windowpump.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <functional>
#include <string>

namespace vorn {
namespace {

using namespace dltest;
using test::WindowPump;

class NoShell : public Shell {
public:
    bool openUrl(const QUrl&) override { return true; }
    bool openHelp(const QUrl&) override { return true; }
};

// The main window with the windows of the road, over a simulated unit, and a
// project of two bells at the same minute: timer 1 (priority 2) and timer 2
// (priority 3), Monday to Friday at 7:55.
class MenuRoad : public ::testing::Test {
protected:
    MenuRoad()
    {
        clock.advanceMs(0x1234);  // so that the stamp is not 0
        state.programFolder = dir.path();
        ProjectRecord record = newRecord(8192);
        bindAudio(record, 1, makeFile(dir / "bell.mp3", 30000, 1));
        bindAudio(record, 2, makeFile(dir / "chime.mp3", 60000, 2));
        for (std::uint8_t t : {1, 2}) {
            TimerEntry& e = record.timer(t);
            e.programmed = 1;
            e.priority = static_cast<std::uint8_t>(t + 1);
            e.days = 0x1F;
            e.hour = 7;
            e.minute = 55;
            e.audioIndex = t;
        }
        createProjectFile(dir / "bells.psf", record);

        mainform.hooks().weekView = [this] { weekviewform.showWeek(); };
        mainform.pages().registerPage(kPageDownload, compilePage);
        mainform.pages().registerPage(kPageTriggerDetails, detailsPage);
        mainform.pages().registerPage(kPageTimer, schedulesetupform);
        mainform.pages().registerPage(kPageSound, choosesoundform);
        mainform.show();
        QCoreApplication::processEvents();  // the start-up the window queues once it shows
        mainform.openProjectByPath(dir / "bells.psf");
    }

    QAction* command(const char* name)
    {
        auto* action = mainform.findChild<QAction*>(name);
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    TempFolder dir;
    Settings settings{dir / "console.ini", dir.path()};
    AppState state{settings};
    test::RecordingMessages messages;
    NoShell shell;
    test::FakeClock clock{50};
    WindowPump pump;
    sim::SimulatedUnit unit{[] {
                                sim::SimConfig config;
                                config.memoryMB = 8;  // as the project says
                                return config;
                            }(),
                            clock};
    Link link{unit, clock, pump};
    Tmainform mainform{state, messages, shell};
    Tcompileform compileform{state.doc, settings, link, messages, clock, pump, &mainform};
    CompilePage compilePage{compileform, state};
    Ttriggerdetailsform triggerdetailsform{state, link, messages, &mainform};
    TriggerDetailsPage detailsPage{triggerdetailsform};
    Tschedulesetupform schedulesetupform{state, messages, &mainform};
    Tweekviewform weekviewform{state.doc, messages, &mainform};
    TAudioInfo audioInfo;
    DirectCopier copier;
    Tchoosesoundform choosesoundform{state, messages, shell, audioInfo, copier, &mainform};
};

// Triggers > New Schedule: the arrow keys pass over numbers without storing
// them, a time typed as "7.55pm" is 19:55, and Reset/Clear Trigger asks first.
TEST_F(MenuRoad, NewScheduleBrowsesByKeysReadsPmAndAsksBeforeAReset)
{
    ASSERT_TRUE(state.doc.projectOpen);
    int atPage = 0;
    test::actInModal("schedulesetupform", [&](QWidget* page) {
        ++atPage;
        auto* list = page->findChild<QComboBox*>("timernumber");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(state.currentEvent, 3);  // the first free timer
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(state.currentEvent, 5);
        for (std::size_t t : {3, 4, 5})
            EXPECT_EQ(state.doc.record.timer(t).programmed, 0) << t;

        auto* time = page->findChild<StartTimeEdit*>("starttime");
        ASSERT_NE(time, nullptr);
        time->setFocus();
        time->setFieldText("");
        QTest::keyClicks(time, "7.55pm");
        QTest::keyClick(time, Qt::Key_Return);
        EXPECT_EQ(state.doc.record.timer(5).programmed, 1);  // the first edit chose it
        EXPECT_EQ(state.doc.record.timer(5).hour, 19);
        EXPECT_EQ(state.doc.record.timer(5).minute, 55);
        ProjectRecord stored{};
        ASSERT_EQ(loadProjectFile(dir / "bells.psf", stored), LoadResult::Ok);
        EXPECT_EQ(stored.timer(5).hour, 19);  // saved as it was typed

        auto* reset = page->findChild<QPushButton*>("Button3");
        ASSERT_NE(reset, nullptr);
        messages.answers = {false};
        QTest::mouseClick(reset, Qt::LeftButton);
        EXPECT_EQ(state.doc.record.timer(5).programmed, 1);  // No keeps it
        messages.answers = {true};
        QTest::mouseClick(reset, Qt::LeftButton);
        EXPECT_EQ(state.doc.record.timer(5).programmed, 0);
        QTest::mouseClick(page->findChild<QPushButton*>("Button2"), Qt::LeftButton);  // CLOSE
    });
    command("Schedule1")->trigger();
    EXPECT_EQ(atPage, 1);
    ASSERT_EQ(messages.boxes.size(), 2u);
    for (const auto& box : messages.boxes) {
        EXPECT_EQ(box.text, deleteEventQuestion(kKindTimer, 5));
        EXPECT_EQ(box.icon, MessageIcon::Confirmation);  // No is the default
    }
    ProjectRecord saved{};
    ASSERT_EQ(loadProjectFile(dir / "bells.psf", saved), LoadResult::Ok);
    for (std::size_t t : {3, 4, 5})
        EXPECT_EQ(saved.timer(t).programmed, 0) << t;
}

// Triggers > New Schedule, NEXT > to the sound page and back: the keys go on
// where the user left them, and the control shows its focus frame.
TEST_F(MenuRoad, BackFromTheSoundPageTheFocusIsWhereTheUserLeftIt)
{
    test::likeTheProgram();  // every window as the program shows it
    ASSERT_TRUE(state.doc.projectOpen);
    QWidget* returnedTo = nullptr;
    bool frameShown = false;
    test::actInModal("schedulesetupform", [&](QWidget* page) {
        auto* list = page->findChild<QComboBox*>("timernumber");
        ASSERT_NE(list, nullptr);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);  // timer 1, set up and complete
        ASSERT_EQ(state.currentEvent, 1);
        auto* friday = page->findChild<QCheckBox*>("cbFriday");
        ASSERT_NE(friday, nullptr);
        QTest::keyClick(page, Qt::Key_Tab);  // the keyboard moved the focus at least once
        friday->setFocus(Qt::TabFocusReason);
        test::actInModal("choosesoundform", [&](QWidget* sound) {
            test::actInModal("schedulesetupform", [&](QWidget* again) {
                // The page is up; the desktop makes it the active window a moment later.
                EXPECT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == again; }));
                returnedTo = again->focusWidget();
                QStyleOption option;
                if (returnedTo) {
                    option.initFrom(returnedTo);
                    frameShown = (option.state & QStyle::State_HasFocus)
                                 && (option.state & QStyle::State_KeyboardFocusChange);
                }
                QTest::mouseClick(again->findChild<QPushButton*>("Button2"), Qt::LeftButton);  // CLOSE
            });
            QTest::mouseClick(sound->findChild<QPushButton*>("butClose"), Qt::LeftButton);  // CANCEL
        });
        QTest::keyClick(page, Qt::Key_N, Qt::AltModifier);  // NEXT >
    });
    command("Schedule1")->trigger();
    ASSERT_NE(returnedTo, nullptr);
    EXPECT_EQ(returnedTo->objectName(), "cbFriday");
    EXPECT_TRUE(frameShown);
    EXPECT_TRUE(messages.boxes.empty()) << messages.boxes[0].text;
}

// Triggers > Week: two bells at the same minute play by their priorities.
// Triggers > Trigger Details: Delete on the selected timer asks, then deletes.
TEST_F(MenuRoad, TheWeekSaysWhichBellPlaysAndTheDetailsViewDeletesByKey)
{
    QStringList findings;
    test::actInModal("weekviewform", [&](QWidget* week) {
        auto* list = week->findChild<QListWidget*>("findinglist");
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i)
            findings << list->item(i)->text();
        QTest::keyClick(week, Qt::Key_Escape);
    });
    ASSERT_TRUE(state.doc.projectOpen);
    command("Week1")->trigger();
    EXPECT_TRUE(findings.filter("timer 1 plays, as priority 2 overrides a greater number.").size() == 1)
        << findings.join('\n').toStdString();
    EXPECT_TRUE(findings.filter("not known").isEmpty()) << findings.join('\n').toStdString();

    test::actInModal("triggerdetailsform", [&](QWidget* details) {
        auto* tabs = details->findChild<QTabWidget*>("TriggerPageform");
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentWidget(details->findChild<QWidget*>("ScheduleTabSheet"));
        auto* grid = details->findChild<QTableWidget*>("timergrid");
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        grid->setCurrentCell(1, 1);
        messages.answers = {true};
        QTest::keyClick(grid, Qt::Key_Delete);
        EXPECT_EQ(state.doc.record.timer(2).programmed, 0);
        QTest::keyClick(details, Qt::Key_Escape);
    });
    command("TriggerDetails1")->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, deleteEventQuestion(kKindTimer, 2));
    EXPECT_EQ(triggerdetailsform.isVisible(), false);
    ProjectRecord saved{};
    ASSERT_EQ(loadProjectFile(dir / "bells.psf", saved), LoadResult::Ok);
    EXPECT_EQ(saved.timer(2).programmed, 0);
    EXPECT_EQ(saved.timer(1).programmed, 1);
}

// Hardware > Download: while the files go, the line beside the total bar
// counts the whole download, and Escape asks first; No lets it finish.
TEST_F(MenuRoad, DownloadCountsTheWholeDownloadAndEscapeAsksFirst)
{
    const auto blocks = downloadBlocks(state.doc.record);
    ASSERT_TRUE(blocks);
    const QString whole = QString::fromStdString(" of " + byteText(static_cast<double>(*blocks * kBlockSize)));
    QString line;
    bool escaped = false;
    test::actInModal("compileform", [&](QWidget* dialog) {
        auto* report = dialog->findChild<QPlainTextEdit*>("resultinfo");
        auto* file = dialog->findChild<QProgressBar*>("Fileprogress");
        pump.hook = [&, dialog, report, file] {
            if (escaped || !dialog->isVisible() || !report->toPlainText().endsWith("Downloading File: chime.mp3")
                || file->value() < 2)
                return;
            escaped = true;
            line = dialog->findChild<QLabel*>("progressinfo")->text();
            messages.answers = {false};
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        QTest::mouseClick(dialog->findChild<QPushButton*>("downloadbut"), Qt::LeftButton);
        pump.hook = nullptr;
        EXPECT_TRUE(dialog->isVisible());  // No: the download went on to its end
        QTest::mouseClick(dialog->findChild<QPushButton*>("closebut"), Qt::LeftButton);
    });
    command("Download1")->trigger();
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(line.contains(whole)) << line.toStdString() << " lacks" << whole.toStdString();
    EXPECT_TRUE(compileform.lastResult().successful());
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_TRUE(messages.boxes[0].question);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Confirmation);  // No is the default
}

}  // namespace
}  // namespace vorn
