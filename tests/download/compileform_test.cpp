// The compile and download dialog, offscreen, against the simulated unit.
#include "download/compileform.h"

#include "download/downloadfixture.h"
#include "download/downloadprogress.h"
#include "download/downloadtexts.h"
#include "download/flashimage.h"
#include "download/progressrate.h"
#include "history/unitregistry.h"
#include "ui/altkeys.h"
#include "link/link.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"
#include "support/gui/announcements.h"
#include "support/gui/windowpump.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

namespace {

// Drives the compile and download dialog as a user would, with real key and mouse events, against
// a simulated unit on a fake clock. A test first sets up the project record, then calls build() to
// write the project file and wire unit, link and dialog together, and then acts inside the
// dialog's modal loop. A click on the download button returns only when the download has ended, so
// whatever must happen in the middle of one goes into pump.hook. Results are read from the
// dialog's widgets, its last result, the recorded message boxes and the unit's flash.
class CompileFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must agree with the record's size below: 8 MB is 8192 KB.
        config.memoryMB = 8;
        clock.advanceMs(0x1234);  // so that the stamp is not 0
        doc.record = newRecord(8192);
        doc.projectPath = dir / "project.psf";
        doc.projectFolder = dir.path();
        doc.projectOpen = true;
    }

    // Call this after the record and config are set up, since the project file is written and the
    // unit constructed from them here. The order is fixed: the link needs the unit, and the dialog
    // needs the link. A second call replaces all three, so widget pointers fetched earlier no
    // longer apply.
    void build()
    {
        createProjectFile(doc.projectPath, doc.record);
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        link = std::make_unique<Link>(*unit, clock, pump);
        form = std::make_unique<Tcompileform>(doc, settings, *link, messages, clock, pump);
    }

    // Finds a widget of the dialog by its object name and type. A miss is recorded as a failure
    // that names the widget, but it does not end the test.
    template <class T>
    T* child(const char* name)
    {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Splitting keeps empty parts, so an empty report gives one empty string and front() and
    // back() stay valid.
    QStringList reportLines() { return child<QPlainTextEdit>("resultinfo")->toPlainText().split('\n'); }

    // Shows the dialog modally, runs action once it is up, and returns when it
    // has closed (or after a generous guard time, which fails the test).
    void execWith(std::function<void()> action)
    {
        bool guardFired = false;
        // Queued before exec() because exec() blocks; the zero timeout fires once the dialog's own
        // event loop runs. The action, or what it triggers, has to close the dialog, or the guard
        // does so after 60 s.
        QTimer::singleShot(0, form.get(), action);
        QTimer guard;
        guard.setSingleShot(true);
        // Closing the dialog here turns a hang into a failed expectation. The guard is local to
        // this call, so it cannot fire into a later one.
        QObject::connect(&guard, &QTimer::timeout, form.get(), [&] {
            guardFired = true;
            form->done(QDialog::Rejected);
        });
        guard.start(60000);
        form->exec();
        EXPECT_FALSE(guardFired) << "the dialog did not close";
    }

    // The order of these members matters. The folder comes first because settings takes its paths
    // from it, and members are destroyed in reverse, so the dialog goes before the link, the link
    // before the unit, and the folder is removed last.
    TempFolder dir;
    FakeClock clock{50};
    WindowPump pump;
    sim::SimConfig config;
    ProjectDocument doc;
    Settings settings{dir / "console.ini", dir.path()};
    RecordingMessages messages;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<Link> link;
    std::unique_ptr<Tcompileform> form;
};

}  // namespace

TEST_F(CompileFormTest, ErrorModeLeadsToTheTriggerDetails)
{
    doc.record.hardware(2).programmed = 1;  // no audio file
    build();
    EXPECT_EQ(form->windowTitle(), "Compile and Download Data");
    for (const char* name : {"resultinfo", "Totalprogress", "Fileprogress", "downloadbut", "closebut", "updatebut",
                             "tip1", "tip3"})
        EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(child<QPushButton>("downloadbut")->toolTip(),
              "Download the current Project settings, configuration & audio files to the VORN Hardware");

    QPushButton* download = child<QPushButton>("downloadbut");
    AppState state(settings);
    CompilePage page(*form, state);
    // showPage() blocks while the dialog is up, so the checks are queued ahead of it. The click
    // comes last because it is what ends the dialog.
    QTimer::singleShot(0, form.get(), [&] {
        EXPECT_EQ(shownCaption(download->text()), "Trigger Details");
        // The wide caption grows to the left: 280 + 136 = 416, the same right edge as the
        // "Download!" button of the next test with 320 + 96.
        EXPECT_EQ(download->geometry().left(), 280);
        EXPECT_EQ(download->width(), 136);
        EXPECT_TRUE(download->isEnabled());
        EXPECT_FALSE(child<QPushButton>("updatebut")->isEnabled());
        EXPECT_TRUE(child<QLabel>("tip3")->text().startsWith("Do not assume your PC's clock"));
        EXPECT_TRUE(child<QLabel>("tip1")->text().startsWith(
            "The current Project settings, configuration & audio files will be downloaded"));
        EXPECT_EQ(reportLines().front(),
                  "One or more trigger(s) do not have an associated audio file selected, please delete the trigger "
                  "or choose an audio file to associate with this trigger!");
        QTest::mouseClick(download, Qt::LeftButton);
    });
    page.showPage();
    EXPECT_EQ(state.nextPage, kPageTriggerDetails);
    EXPECT_EQ(unit->flashByte(0), 0xFF);  // nothing was sent
}

TEST_F(CompileFormTest, DownloadThenCloseWithTheClockButtonOffered)
{
    bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000));
    bindAudio(doc.record, 2, makeFile(dir / "two.mp3", 3000));
    doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    // Scratch files go to the settings' project folder.
    TempFolder scratch;
    ASSERT_TRUE(settings.record.lastProjectFolder.assign(scratch.path()));
    build();
    QPushButton* download = child<QPushButton>("downloadbut");
    QPushButton* close = child<QPushButton>("closebut");
    execWith([&] {
        EXPECT_EQ(shownCaption(download->text()), "Download!");
        EXPECT_EQ(download->geometry().left(), 320);
        EXPECT_EQ(download->width(), 96);
        QTest::mouseClick(download, Qt::LeftButton);  // returns when the download is done
        // Looked for anywhere in the report, not as its last line, because lines about the clock
        // can follow it.
        EXPECT_TRUE(reportLines().contains("Download Successful!"));
        EXPECT_EQ(shownCaption(close->text()), "CLOSE");
        EXPECT_TRUE(download->isEnabled());
        EXPECT_TRUE(child<QPushButton>("updatebut")->isEnabled());
        // Three steps: the two audio files and the setup.
        EXPECT_EQ(child<QProgressBar>("Totalprogress")->value(), 3);
        EXPECT_EQ(child<QProgressBar>("Totalprogress")->maximum(), 3);
        // The bar still shows the 3000-byte file: in blocks of 512 bytes that is 6, since five
        // blocks hold only 2560.
        EXPECT_EQ(child<QProgressBar>("Fileprogress")->maximum(), 6);
        QTest::mouseClick(child<QPushButton>("updatebut"), Qt::LeftButton);
        EXPECT_EQ(reportLines().back(), "Update Successful!");
        // A successful download leaves the dialog open, so it takes this click to end execWith().
        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_EQ(form->nextPage(), kPageEnd);
    EXPECT_EQ(form->lastResult().outcome, DownloadOutcome::Success);
    // readBytes() gives an empty vector for a file that is not there, so the sizes also prove that
    // both files were written to the scratch folder. 2560 is the first multiple of 512 that holds
    // 2250 bytes.
    EXPECT_EQ(readBytes(scratch / "temp1.dat").size(), 2250u);
    EXPECT_EQ(readBytes(scratch / "readfile.dat").size(), 2560u);
}

TEST_F(CompileFormTest, TheRateAndTimeLeftBesideTheTotalBarCountTheWholeDownload)
{
    bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 30000));
    bindAudio(doc.record, 2, makeFile(dir / "two.mp3", 60000));
    build();
    const auto blocks = downloadBlocks(doc.record);
    ASSERT_TRUE(blocks);
    // Only the total is compared, as the amount already done depends on the moment at which the
    // hook looks.
    const QString whole = QString::fromStdString(" of " + byteText(static_cast<double>(*blocks * kBlockSize)));
    QLabel* info = child<QLabel>("progressinfo");
    QString seen;
    // Takes the text once, when the second file has moved at least two steps; from then on seen is
    // no longer empty and the hook does nothing. Were that moment never reached, seen would stay
    // empty and the check below would fail.
    pump.hook = [&] {
        if (seen.isEmpty() && form->isVisible() && reportLines().back() == "Downloading File: two.mp3"
            && child<QProgressBar>("Fileprogress")->value() >= 2)
            seen = info->text();
    };
    execWith([&] {
        QTest::mouseClick(child<QPushButton>("downloadbut"), Qt::LeftButton);
        form->done(QDialog::Accepted);
    });
    // While the second file goes, the line counts the bytes of both files and the setup.
    EXPECT_TRUE(seen.contains(whole)) << seen.toStdString() << " lacks" << whole.toStdString();
    // It stands on the total bar's line, not the file bar's.
    const QProgressBar* total = child<QProgressBar>("Totalprogress");
    // Together these keep the label just above the total bar. With a label 16 high and a bar whose
    // top is at 400, the label's bottom may be 400 at most and its top must be below 368 on the
    // screen, that is, greater than 368.
    EXPECT_LT(info->geometry().bottom(), total->geometry().top() + 1);
    EXPECT_GT(info->geometry().top(), total->geometry().top() - 2 * info->height());
}

TEST_F(CompileFormTest, OnAShortScreenTheReportGivesUpTheHeightAndTheButtonsStayInside)
{
    build();
    // Shown without a modal loop, since only the layout is examined; hence the hide() at the end.
    form->show();
    EXPECT_EQ(form->size(), QSize(699, 498));  // as designed where there is room
    const int designedReport = child<QPlainTextEdit>("resultinfo")->height();
    for (const int height : {440, 400, 338}) {
        form->resize(699, height);
        EXPECT_EQ(form->height(), height);
        // The report alone absorbs the loss: at a height of 400 the form is 98 lower than
        // designed, and so is the report.
        EXPECT_EQ(child<QPlainTextEdit>("resultinfo")->height(), designedReport - (498 - height)) << height;
        for (const char* name : {"updatebut", "downloadbut", "closebut", "Totalprogress", "Fileprogress"}) {
            const QRect r = child<QWidget>(name)->geometry();
            EXPECT_TRUE(form->rect().contains(r)) << name << " at " << height;
        }
        EXPECT_LT(child<QPlainTextEdit>("resultinfo")->geometry().bottom(),
                  child<QProgressBar>("Totalprogress")->geometry().top());
    }
    form->resize(699, 200);  // no lower than the report's least height
    EXPECT_EQ(form->height(), 338);
    form->hide();
}

// Escape and the window's close button ask first while a download runs, No
// by default: No lets it go on to the end; Yes stops it, and the box about
// the unit follows before the dialog goes.
TEST_F(CompileFormTest, EscapeDuringADownloadAsksFirstAndSaysWhatAnAbortLeft)
{
    bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 20000));
    bindAudio(doc.record, 2, makeFile(dir / "two.mp3", 20000));
    build();
    int pressed = 0;
    // Each way of leaving is tried once, in separate runs of the hook, while the first file is
    // under way. The counter goes up before the event is sent, so a pump that runs while the
    // question is handled cannot send the same event again.
    pump.hook = [&] {
        if (!form->isVisible() || reportLines().back() != "Downloading File: one.mp3"
            || child<QProgressBar>("Fileprogress")->value() < 2)
            return;
        if (pressed == 0) {
            ++pressed;
            QTest::keyClick(form.get(), Qt::Key_Escape);  // answered No
        } else if (pressed == 1 && reportLines().back() == "Downloading File: one.mp3") {
            ++pressed;
            form->close();  // the window's close button, answered No
        }
    };
    execWith([&] {
        QTest::mouseClick(child<QPushButton>("downloadbut"), Qt::LeftButton);
        // Needed because No lets the download finish, which leaves the dialog open.
        form->done(QDialog::Accepted);
    });
    EXPECT_EQ(pressed, 2);
    EXPECT_TRUE(form->lastResult().successful());
    ASSERT_EQ(messages.boxes.size(), 2u);
    for (const auto& box : messages.boxes) {
        EXPECT_TRUE(box.question);
        EXPECT_EQ(box.icon, MessageIcon::Confirmation);  // No is the default
        EXPECT_EQ(box.text, "Stop the download now? The VORN Hardware will then hold no complete project until a new "
                            "download.");
    }

    // Yes stops it.
    messages.boxes.clear();
    // One answer is enough: of the two boxes that follow, only the first is a question. Without a
    // prepared answer, as above, the question counts as answered No.
    messages.answers = {true};
    pressed = 0;
    pump.hook = [&] {
        if (pressed || !form->isVisible() || reportLines().back() != "Downloading File: two.mp3")
            return;
        ++pressed;
        QTest::keyClick(form.get(), Qt::Key_Escape);
    };
    // No done() here, on purpose: the Yes itself has to close the dialog, otherwise the guard
    // fails the test.
    execWith([&] { QTest::mouseClick(child<QPushButton>("downloadbut"), Qt::LeftButton); });
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->lastResult().outcome, DownloadOutcome::Aborted);
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_TRUE(messages.boxes[0].question);
    EXPECT_EQ(messages.boxes[1].text, "The VORN Hardware no longer holds a complete project: a new download is needed.");
    EXPECT_EQ(messages.boxes[1].icon, MessageIcon::Warning);
}

TEST_F(CompileFormTest, AbortClickedDuringTheSecondFileEndsTheDownloadAndCloses)
{
    bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000));
    bindAudio(doc.record, 2, makeFile(dir / "two.mp3", 20000));
    bindAudio(doc.record, 3, makeFile(dir / "three.mp3", 1000));
    build();
    QPushButton* close = child<QPushButton>("closebut");
    bool clicked = false;
    // This runs inside the download that the click below started, so the abort arrives in
    // mid-transfer. The flag is set before the click to keep a nested run from clicking twice.
    pump.hook = [&] {
        if (clicked || !form->isVisible() || reportLines().back() != "Downloading File: two.mp3"
            || child<QProgressBar>("Fileprogress")->value() < 2)
            return;
        EXPECT_EQ(shownCaption(close->text()), "Abort");
        EXPECT_FALSE(child<QPushButton>("downloadbut")->isEnabled());
        clicked = true;
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_TRUE(form->isVisible());  // it goes once the download returned
    };
    execWith([&] { QTest::mouseClick(child<QPushButton>("downloadbut"), Qt::LeftButton); });
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->lastResult().outcome, DownloadOutcome::Aborted);
    const auto lines = reportLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[lines.size() - 2], "Downloading was unsuccessful!");
    EXPECT_EQ(lines.back(), "The VORN Hardware no longer holds a complete project: a new download is needed.");
    // 20000 bytes take 40 blocks of 512, as 39 hold only 19968, so a value below 40 shows that the
    // file was cut short.
    EXPECT_LT(child<QProgressBar>("Fileprogress")->value(), 40);
    // Before the dialog went, a box said what the abort left on the unit.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "The VORN Hardware no longer holds a complete project: a new download is needed.");
    EXPECT_FALSE(messages.boxes[0].question);
    EXPECT_EQ(shownCaption(close->text()), "CLOSE");
    EXPECT_EQ(form->nextPage(), kPageEnd);
    // The project file already carries the new stamp.
    std::vector<std::uint8_t> psf = readBytes(doc.projectPath);
    // The stamp is stored low byte first, and the shift binds tighter than the or: bytes 0x34 and
    // 0x12 give 0x1234. The check for a value other than 0 keeps two unset stamps from passing as
    // a match.
    EXPECT_EQ(psf[989] | psf[990] << 8, doc.record.downloadStamp.get());
    EXPECT_NE(doc.record.downloadStamp.get(), 0);
}

// A unit that last received another project: the dialog asks before it
// erases, naming the unit, the project it holds and when it was written.
TEST_F(CompileFormTest, AsksBeforeErasingAUnitThatHoldsAnotherProject)
{
    bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000));
    doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    build();
    HistoryLog log(dir / "state/history.jsonl", "test");
    // The history has to be attached before the first download, so that the second one can tell
    // which project the unit holds.
    link->setHistory(&log);
    ASSERT_EQ(writeUnitChange(unitRegistryPath(log.path()), "00012345", {"Hall A", {}, {}}), "");
    QPushButton* download = child<QPushButton>("downloadbut");
    execWith([&] {
        QTest::mouseClick(download, Qt::LeftButton);
        // A failing ASSERT leaves only this lambda, not the test; the dialog is then closed by the
        // guard.
        ASSERT_EQ(form->lastResult().outcome, DownloadOutcome::Success);
        EXPECT_TRUE(messages.boxes.empty());
        form->done(QDialog::Rejected);
    });
    const std::string first = doc.projectPath;
    // A copy of the flash, to compare with after the refusal and after the consent.
    const std::vector<std::uint8_t> held = unit->flash();

    // There is no second build(), because the unit has to keep what the first download wrote. Only
    // the project's path changes, and that is enough to make it another project.
    doc.projectPath = dir / "other.psf";
    createProjectFile(doc.projectPath, doc.record);
    // Used in order, one for each of the two attempts below.
    messages.answers = {false, true};
    execWith([&] {
        QTest::mouseClick(download, Qt::LeftButton);  // answered No
        EXPECT_EQ(form->lastResult().outcome, DownloadOutcome::Declined);
        ASSERT_EQ(messages.boxes.size(), 1u);
        const RecordingMessages::Box& box = messages.boxes[0];
        EXPECT_TRUE(box.question);
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // The time of writing lies between the two checked ends and is left open.
        EXPECT_EQ(box.text.rfind("Unit 00012345 (Hall A) holds " + first + ", written ", 0), 0u) << box.text;
        EXPECT_TRUE(box.text.ends_with(" UTC.\n\nErase it and download this project instead?")) << box.text;
        EXPECT_TRUE(reportLines().contains(QString::fromStdString(std::string(texts::kOtherProjectKept))));
        EXPECT_TRUE(unit->flash() == held);
        EXPECT_TRUE(download->isEnabled());
        QTest::mouseClick(download, Qt::LeftButton);  // answered Yes
        EXPECT_EQ(form->lastResult().outcome, DownloadOutcome::Success);
        EXPECT_EQ(messages.boxes.size(), 2u);
        form->done(QDialog::Rejected);
    });
    EXPECT_FALSE(unit->flash() == held);
}

// How a download ended reaches a screen reader without a search through the
// report: its success (not the clock lines after it), or the report's last
// line, which says why it failed.
TEST_F(CompileFormTest, TheEndOfADownloadIsSaid)
{
    const struct {
        bool absent;
        DownloadOutcome outcome;
        const char* said;  // nullptr: the report's last line
    } cases[] = {{false, DownloadOutcome::Success, "Download Successful!"},
                 {true, DownloadOutcome::NoConnection, nullptr}};
    for (const auto& c : cases) {
        bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000));
        doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
        TempFolder scratch;
        ASSERT_TRUE(settings.record.lastProjectFolder.assign(scratch.path()));
        // Set before build(), which constructs a fresh unit from config in each round.
        config.absent = c.absent;
        build();
        // Has to exist before the click to catch what is said; the first check in the lambda shows
        // that opening the dialog announces nothing.
        test::HeardAnnouncements heard;
        execWith([&] {
            EXPECT_TRUE(heard.texts().isEmpty());
            QTest::mouseClick(child<QPushButton>("downloadbut"), Qt::LeftButton);
            // Compares the whole list, so a second announcement would fail as surely as a wrong
            // one.
            EXPECT_EQ(heard.texts(), QStringList{c.said ? QString(c.said) : reportLines().back()});
            form->done(QDialog::Rejected);
        });
        EXPECT_EQ(form->lastResult().outcome, c.outcome);
    }
}
