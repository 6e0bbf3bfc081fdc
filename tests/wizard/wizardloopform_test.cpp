// From a new project to a download that passes its pre-checks, through the
// windows alone: the main window's commands, the project summary, the wizard
// pages, the sound page with its copy window, and the compile dialog.
#include "app/mainform.h"
#include "download/compileform.h"
#include "link/link.h"
#include "link/linkmemorydetector.h"
#include "project/newprojectform.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "ui/starttimeedit.h"
#include "wizard/choosesoundform.h"
#include "wizard/choosetriggertypeform.h"
#include "wizard/myfilecopyform.h"
#include "wizard/rs485setupform.h"
#include "wizard/schedulesetupform.h"
#include "wizard/triggersetupform.h"
#include "wizard/wizardformfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>

namespace vorn {
namespace {

using namespace wiztest;
namespace fs = std::filesystem;

// Acts on the modal dialogs as they come up: each step names the dialog it
// expects and what the user does there.
class ModalScript {
public:
    // The dialog is compared with the window's object name; act receives that window while it is
    // still open.
    struct Step {
        const char* dialog;
        std::function<void(QWidget*)> act;
    };
    // The script must exist before the dialog opens, because the call that opens a modal dialog
    // returns only after it has closed. The timer keeps firing inside the dialog's own event loop,
    // and every 10 ms poll() looks for work.
    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }
    // True as soon as the last step has been taken, and also after a wrong dialog has cleared the
    // list; in that case a failure is already recorded.
    bool done() const { return steps_.empty(); }
    std::vector<std::string> seen;

private:
    // Takes at most one step per tick. A dialog that does not fit is closed and not left standing,
    // since the call that opened it would otherwise never return.
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A step may process events or open another dialog, and the timer then fires while act is
        // still running. busy_ makes such a nested tick return, so that steps never overlap.
        if (!modal || !modal->isVisible() || busy_)
            return;
        if (steps_.empty()) {  // a dialog the script did not expect: fail and close it
            ADD_FAILURE() << "unexpected " << modal->objectName().toStdString();
            modal->close();
            return;
        }
        if (modal->objectName() != steps_.front().dialog) {
            // The copy window has no step of its own. The expected step stays at the front of the
            // queue, and later ticks try it again.
            if (modal->objectName() == "myfilecopyform")
                return;  // closes itself once the copy is done
            ADD_FAILURE() << "expected " << steps_.front().dialog << ", got " << modal->objectName().toStdString();
            // With the steps gone, a dialog that still comes up counts as unexpected and is closed
            // as well, so the wizard can wind down.
            steps_.clear();
            modal->close();
            return;
        }
        // The step is moved out and removed before it acts, because act may close the dialog or
        // start a nested event loop. The dialog is not touched after act returns.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        seen.push_back(step.dialog);
        busy_ = true;
        step.act(modal);
        busy_ = false;
    }
    std::deque<Step> steps_;
    QTimer timer_;
    bool busy_ = false;
};

void clickButton(QWidget* form, const char* name)
{
    QTest::mouseClick(control<QPushButton>(form, name), Qt::LeftButton);
}

void pickFile(QWidget* form, const QString& name)
{
    auto* list = control<QListView>(form, "FileListBox1");
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                       Qt::MatchExactly);
    // match() is asked for one hit at most, so the size is 1 or 0, and found[0] exists only past
    // this check. A failure leaves this helper but not the step that called it.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    // A row outside the visible part has its rectangle outside the viewport, where a click would
    // not reach it.
    list->scrollTo(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found[0]).center());
}

// One event through the wizard: the chooser, the event's page, the sound page,
// back on the event's page, CLOSE.
std::deque<ModalScript::Step> setUpEvent(const char* chooserButton, const char* pageName,
                                         std::function<void(QWidget*)> fillPage, const char* file)
{
    // The event's page is listed twice, because the wizard returns to it after the sound page; the
    // second visit closes it and ends the round. The lambdas capture by value, as they run long
    // after this function has returned.
    return {
        {"choosetriggertypeform", [=](QWidget* w) { clickButton(w, chooserButton); }},
        {pageName,
         [=](QWidget* w) {
             fillPage(w);
             clickButton(w, "Button1");
         }},
        {"choosesoundform",
         [=](QWidget* w) {
             pickFile(w, file);
             clickButton(w, "butApply");
         }},
        {pageName, [](QWidget* w) { clickButton(w, "Button2"); }},
    };
}

TEST(WizardLoop, ANewProjectWithThreeEventsPassesTheDownloadPrechecks)
{
    TempFolder dir;
    fs::create_directory(dir / "music");
    fs::create_directory(dir / "project");
    // Lengths and fill bytes all differ, so a mixed-up copy would show in the byte comparison at
    // the end.
    writeMp3(dir / "music/door.mp3", 60, 1);
    writeMp3(dir / "music/bell.mp3", 40, 2);
    writeMp3(dir / "music/chime.mp3", 30, 3);

    Settings settings(dir / "console.ini", dir.path());
    settings.writeDefaultSettings();
    ASSERT_TRUE(settings.record.lastAudioFolder.assign(dir / "music/"));
    settings.writeSettings();  // the main window reads the file when it starts
    AppState state(settings);
    state.programFolder = dir.path();
    test::RecordingMessages messages;
    RecordingShell shell;
    test::FakeClock clock;
    test::CountingPump pump;
    // The link talks to a simulated unit on a fake clock, so no device is needed.
    sim::SimulatedUnit unit(sim::SimConfig{}, clock);
    Link link(unit, clock, pump);
    TAudioInfo audioInfo;

    Tmainform mainform(state, messages, shell);
    LinkMemoryDetector detector(link);
    // The dialogs have the main window as parent but live on the stack. Declared after it, they
    // are destroyed before it and leave its list of children, so it does not delete them a second
    // time.
    Tnewprojectform newprojectform(state, messages, detector, clock, shell, &mainform);
    // Answers in place of the save dialog, which the script could not operate, and puts the
    // project into its own folder apart from the music.
    newprojectform.hooks.chooseSaveFile = [&](const std::string&, const std::string&) {
        return dir / "project/hall.psf";
    };
    mainform.hooks().projectSummary = [&] { return newprojectform.projectSummary(); };
    Tcompileform compileform(state.doc, settings, link, messages, clock, pump, &mainform);
    // The compile dialog is registered through this adapter, while the wizard dialogs are
    // registered as pages themselves.
    CompilePage compilePage(compileform, state);
    mainform.pages().registerPage(kPageDownload, compilePage);
    Ttriggersetupform triggersetupform(state, messages, &mainform);
    mainform.pages().registerPage(kPageHardwareTrigger, triggersetupform);
    Tchoosetriggertypeform choosetriggertypeform(state, messages, &mainform);
    mainform.pages().registerPage(kPageTriggerChooser, choosetriggertypeform);
    Tmyfilecopyform myfilecopyform(&mainform);
    Tchoosesoundform choosesoundform(state, messages, shell, audioInfo, myfilecopyform, &mainform);
    mainform.pages().registerPage(kPageSound, choosesoundform);
    Tschedulesetupform schedulesetupform(state, messages, &mainform);
    mainform.pages().registerPage(kPageTimer, schedulesetupform);
    Trs485setupform rs485setupform(state, messages, &mainform);
    mainform.pages().registerPage(kPageRs485Trigger, rs485setupform);
    mainform.updateCommands();
    mainform.show();

    // The new project, copying its audio files into its folder.
    {
        // The braces end this script's timer before the next script starts; two scripts alive at
        // once would both act on the same dialog.
        ModalScript script({{"newprojectform", [](QWidget* w) {
                                 control<QLineEdit>(w, "smTitle")->setText("Hall");
                                 choose(control<QComboBox>(w, "cbmemsize"), 0);
                                 control<QCheckBox>(w, "cbcopyfiles")->setChecked(true);
                                 clickButton(w, "butnext");
                             }}});
        mainform.findChild<QAction*>("New1")->trigger();
        EXPECT_TRUE(script.done());
    }
    // The wizard rounds below all need an open project, so the test stops here without one.
    ASSERT_TRUE(state.doc.projectOpen);
    ASSERT_TRUE(mainform.findChild<QAction*>("SetupWizard1")->isEnabled());
    EXPECT_TRUE(mainform.findChild<QAction*>("HardwareTriggers1")->isEnabled());
    EXPECT_TRUE(mainform.findChild<QAction*>("Schedule1")->isEnabled());
    EXPECT_TRUE(mainform.findChild<QAction*>("SerialRS4851")->isEnabled());

    // Rows count from 0: row 2 is trigger 3, and priority row 1 is priority 1. The saved record is
    // checked for just these numbers.
    const auto hardware = [](QWidget* w) {
        choose(control<QComboBox>(w, "triggertype"), 2);
        choose(control<QComboBox>(w, "triggerPRIORITY"), 1);
    };
    // Row 4 is timer 5. The time field is emptied first so that the typed digits stand alone:
    // "0815" must be saved as hour 8, minute 15. Monday alone gives the day mask 0x01.
    const auto timer = [](QWidget* w) {
        choose(control<QComboBox>(w, "timernumber"), 4);
        auto* time = control<StartTimeEdit>(w, "starttime");
        time->setFocus();
        time->setFieldText("");
        QTest::keyClicks(time, "0815");
        QTest::keyClick(time, Qt::Key_Return);
        QTest::mouseClick(control<QCheckBox>(w, "cbMonday"), Qt::LeftButton);
        choose(control<QComboBox>(w, "timerPRIORITY"), 2);
    };
    // Row 44 is trigger 45, far beyond the 16 rows of the hardware page.
    const auto rs485 = [](QWidget* w) {
        choose(control<QComboBox>(w, "triggertype"), 44);
        choose(control<QComboBox>(w, "triggerPRIORITY"), 3);
    };
    const struct {
        const char* chooserButton;
        const char* page;
        std::function<void(QWidget*)> fill;
        const char* file;
    } events[] = {{"hardwarenext", "triggersetupform", hardware, "door.mp3"},
                  {"schedulenext", "schedulesetupform", timer, "bell.mp3"},
                  {"rs485next", "rs485setupform", rs485, "chime.mp3"}};
    for (const auto& e : events) {
        // A fresh script for each round; trigger() returns once the whole chain of pages has
        // closed.
        ModalScript script(setUpEvent(e.chooserButton, e.page, e.fill, e.file));
        mainform.findChild<QAction*>("SetupWizard1")->trigger();
        EXPECT_TRUE(script.done()) << e.page;
        EXPECT_EQ(state.nextPage, kPageEnd);
    }
    // The three rounds must pass without a single message box. The text after << is evaluated only
    // on failure, so front() is not called on an empty list.
    EXPECT_TRUE(messages.boxes.empty()) << messages.boxes.front().text;

    ProjectRecord saved{};
    // Read back from the file and not from the state, which shows that the wizard saved its work.
    ASSERT_EQ(loadProjectFile(dir / "project/hall.psf", saved), LoadResult::Ok);
    EXPECT_EQ(saved.hardware(3).programmed, 1);
    EXPECT_EQ(saved.hardware(3).priority, 1);
    EXPECT_EQ(saved.timer(5).hour, 8);
    EXPECT_EQ(saved.timer(5).minute, 15);
    EXPECT_EQ(saved.timer(5).days, 0x01);
    EXPECT_EQ(saved.rs485(45).priority, 3);
    const std::string files[] = {"door.mp3", "bell.mp3", "chime.mp3"};
    // The audio slots are looked up through the events, so the test does not depend on the order
    // in which slots are handed out.
    const std::size_t indexes[] = {saved.hardware(3).audioIndex, saved.timer(5).audioIndex, saved.rs485(45).audioIndex};
    for (int i = 0; i < 3; ++i) {
        // Copying was switched on, so the stored path must lead into the project folder and not to
        // the music folder the file was picked from.
        EXPECT_EQ(saved.audio(indexes[i]).path.str(), dir / ("project/" + files[i]));
        EXPECT_EQ(readBytes(dir / ("project/" + files[i])), readBytes(dir / ("music/" + files[i])));
    }

    // The compile dialog's pre-checks pass and offer the download.
    bool offered = false;
    {
        ModalScript script({{"compileform", [&](QWidget* w) {
                                 // Taken while the dialog is up. If it never appeared, offered
                                 // would keep its false and the check below would fail.
                                 offered = !compileform.workflow().precheckFailed()
                                           && control<QPushButton>(w, "downloadbut")->isEnabled();
                                 // Closes the dialog without starting the download; only the offer
                                 // is tested.
                                 clickButton(w, "closebut");
                             }}});
        mainform.findChild<QAction*>("Download1")->trigger();
        EXPECT_TRUE(script.done());
    }
    EXPECT_TRUE(offered);
    // One file for each of the three events.
    EXPECT_EQ(compileform.workflow().audioFileCount(), 3);
}

}  // namespace
}  // namespace vorn
