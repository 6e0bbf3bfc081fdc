/*
 * Works the project summary dialog with key presses and mouse clicks and checks what reaches the
 * record, the project file, the settings and the recorded message boxes. The fixture builds
 * settings, application state, a simulated unit with its link, the memory detector and the form
 * inside a temporary folder. Its tests call prepare(), with false for a new project and true for
 * an open one, then show(), and find the controls by object name. The butnext button applies the
 * dialog: a new project first needs a memory size and then a path from the save hook, while an
 * open one is written back to its own file.
 */
#include "link/linkmemorydetector.h"
#include "project/newprojectform.h"

#include "project/appstate.h"
#include "ui/altkeys.h"
#include "ui/projectfiledialog.h"
#include "ui/shell.h"
#include "link/link.h"
#include "project/project.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QUrl>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace vorn {
namespace {

// Object names for findChild(). The read-only test walks this list to see that no text edit is
// left enabled.
const char* const kSummaryEdits[] = {"smTitle",   "smSubject",  "smAuthor",   "smManager",
                                     "smCompany", "smCategory", "smKeywords", "smComments"};

// Types text as key presses; QTest::keyClicks takes ASCII only.
void typeText(QWidget* w, const QString& text)
{
    // The edit takes the text of the event, not the key code, so Key_unknown will do. One event
    // goes out per QChar: a character outside the basic plane would arrive as two halves, which is
    // why the emoji below is inserted as a paste.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

std::vector<char> fileBytes(const fs::path& p)
{
    // A file that cannot be opened gives an empty vector, not an error, so the tests take their
    // first copy after the file is known to exist.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SummaryDialog : public ::testing::Test {
protected:
    // Builds from the bottom up: the folder before the settings that live in it, the settings
    // before the state, the unit before its link, and the form last because it takes nearly all of
    // them.
    SummaryDialog()
    {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("vorn_summary_" + std::to_string(::getpid()) + "_"
                                           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder of the same name may be left from an earlier
        // run.
        fs::remove_all(dir);
        // Creates the outer folder as well. "home" plays the user's home folder, which is where
        // the default last project folder points.
        fs::create_directories(dir / "home");
        settings = std::make_unique<Settings>((dir / "console.ini").string(), (dir / "home").string());
        settings->writeDefaultSettings();
        state = std::make_unique<AppState>(*settings);
        unit = std::make_unique<sim::SimulatedUnit>(sim::SimConfig{}, clock);
        link = std::make_unique<Link>(*unit, clock, pump);
        detector = std::make_unique<LinkMemoryDetector>(*link);
        form = std::make_unique<Tnewprojectform>(*state, messages, *detector, clock, shell);
        // Takes the place of the file dialog: it notes what the form asked for and answers with
        // savePath. An empty answer counts as a cancelled dialog.
        form->hooks.chooseSaveFile = [this](const std::string& start, const std::string& proposed) {
            saveDialogCalls.push_back({start, proposed});
            return savePath;
        };
        // Day and month differ on purpose: the date test expects "05/03/2027", and a swapped order
        // would read "03/05/2027".
        clock.local = LocalDateTime{2027, 3, 5, 10, 0, 0, 5};
    }
    ~SummaryDialog() override
    {
        // The form goes first, while the state, detector and shell it was built with still exist.
        form.reset();
        // The folder needs its permissions back before the loop can walk it; the loop then does
        // the same for its contents, since a test may have taken write bits away.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        for (auto& e : fs::recursive_directory_iterator(dir))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }

    template <typename T = QWidget>
    T* control(const char* name)
    {
        // ASSERT_NE cannot be used in a function that returns a value, so a wrong name is reported
        // here and null goes back to the caller.
        auto* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The click passes through Qt's event handling, so a disabled button ignores it, as it would
    // for a user. Calling the form's slot directly does not have that guard.
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    // Opens an existing project as the open command leaves it.
    void openProject(const fs::path& p)
    {
        // ASSERT leaves only this helper, not the test that called it; after a failed load the
        // document stays closed.
        ASSERT_EQ(loadProjectFile(p.string(), state->doc.record), LoadResult::Ok);
        state->doc.projectPath = p.string();
        state->doc.projectFolder = folderOf(p.string());
        // Read from the file's mode at this moment, so a test that wants a read-only project must
        // change the permissions before it calls openProject().
        state->doc.readOnly = isReadOnlyFile(p.string());
        state->doc.projectOpen = true;
        state->editingProperties = true;
    }

    // A project file with a known summary, written the way a new project is.
    fs::path writeProject(const char* title)
    {
        // The braces matter: initProject() leaves audio slot 0 as it finds it, and without them
        // stack garbage would go into the file.
        ProjectRecord r{};
        initProject(r);
        r.title.assign(title);
        // 16384 kByte / 1024 = 16, so the dialog shows "16 MByte", the second entry of the list.
        // Tests can step up or down from it.
        r.memorySizeKB.set(16384);
        // An old date, so that a rewritten one can be told from one left alone.
        r.summaryDate.assign("01/01/1999");
        const fs::path p = dir / "existing.psf";
        createProjectFile(p.string(), r);
        return p;
    }

    // One request for a save path: the folder the dialog would open in and the file name it would
    // suggest.
    struct SaveCall {
        std::string start, proposed;
    };

    fs::path dir;
    struct RecordingShell : Shell {
        bool openUrl(const QUrl& url) override
        {
            // Kept in order of opening; returning true tells the form that the page was shown, so
            // it has no failure to handle.
            opened.push_back(url);
            return true;
        }
        // Help pages are recorded as the links are, not shown.
        bool openHelp(const QUrl& url) override { return openUrl(url); }
        std::vector<QUrl> opened;
    } shell;
    test::FakeClock clock;
    test::CountingPump pump;
    test::RecordingMessages messages;
    // Members are destroyed in reverse order of declaration. The state is built on the settings,
    // the link on the unit, the detector on the link and the form on state and detector, so keep
    // each below what it uses.
    std::unique_ptr<Settings> settings;
    std::unique_ptr<AppState> state;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<Link> link;
    std::unique_ptr<LinkMemoryDetector> detector;
    std::unique_ptr<Tnewprojectform> form;
    // Set before butnext is clicked; left empty it means that the user cancels.
    std::string savePath;
    std::vector<SaveCall> saveDialogCalls;
};

// Follows a new project from the empty dialog to the file: refused without a memory size, then
// applied, then read back from disk.
TEST_F(SummaryDialog, NewProjectAsksForTheMemorySizeThenSavesTheWholeFile)
{
    savePath = (dir / "shop.psf").string();
    form->prepare(false);
    form->show();
    EXPECT_EQ(form->windowTitle(), "Project Properties");
    EXPECT_EQ(shownCaption(control<QPushButton>("butnext")->text()), "NEXT >");
    EXPECT_TRUE(control<QCheckBox>("cbcopyfiles")->isEnabled());
    // A new project has no size yet, so the list stands on its blank entry and the user has to
    // choose.
    EXPECT_EQ(control<QComboBox>("cbmemsize")->currentText(), "");

    QTest::keyClicks(control("smTitle"), "Shop floor");
    QTest::keyClicks(control("smComments"), "line one");
    QTest::keyClick(control("smComments"), Qt::Key_Return);
    QTest::keyClicks(control("smComments"), "line two");
    click("butnext");
    // The size is checked before a path is asked for: one box and one beep, the dialog stays open
    // and the save hook has not been called.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text,
              "Please select your VORN Hardware installed Memory Size, as\r\nknowledge of the target hardware "
              "memory capacity ensures that\r\nVORN-Console cannot exceed the VORN Hardware's installed memory "
              "during setup. ");
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(saveDialogCalls.empty());

    // Choosing a size changes the record only when the dialog is applied.
    auto* memory = control<QComboBox>("cbmemsize");
    memory->setFocus();
    // The blank entry is the last one, at index 4 after the four sizes, so one step up lands on
    // index 3, "64 MByte".
    QTest::keyClick(memory, Qt::Key_Up);
    EXPECT_EQ(memory->currentText(), "64 MByte");
    EXPECT_EQ(state->doc.record.memorySizeKB.get(), 0);
    QTest::mouseClick(control<QCheckBox>("cbcopyfiles"), Qt::LeftButton);

    click("butnext");
    ASSERT_EQ(saveDialogCalls.size(), 1u);
    // The dialog opens in the last project folder of the settings, still the home folder here, and
    // the title is offered as file name without an extension.
    EXPECT_EQ(saveDialogCalls[0].start, (dir / "home").string() + "/");
    EXPECT_EQ(saveDialogCalls[0].proposed, "Shop floor");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);

    EXPECT_TRUE(state->doc.projectOpen);
    EXPECT_EQ(state->doc.projectFolder, dir.string() + "/");
    EXPECT_EQ(settings->record.lastProjectFolder.str(), dir.string() + "/");
    ASSERT_EQ(fs::file_size(savePath), kProjectFileSize);
    ProjectRecord onDisk{};
    ASSERT_EQ(loadProjectFile(savePath, onDisk), LoadResult::Ok);
    EXPECT_EQ(onDisk.title.str(), "Shop floor");
    // The Return key gave the edit a single line break; the record stores it as CR LF.
    EXPECT_EQ(onDisk.comments.str(), "line one\r\nline two");
    // 64 * 1024 = 65536, one more than 16 bits can hold, so the record's field is wider than the
    // figure the unit reports.
    EXPECT_EQ(onDisk.memorySizeKB.get(), 65536);
    EXPECT_EQ(onDisk.copyAudioFiles, 1);
    EXPECT_FALSE(onDisk.summaryDate.empty());

    // A second Settings object reads the file itself, which proves that the new folder was written
    // and not just changed in memory.
    Settings reread(settings->path(), (dir / "home").string());
    ASSERT_EQ(reread.readSettings(), Settings::ReadResult::Ok);
    EXPECT_EQ(reread.record.lastProjectFolder.str(), dir.string() + "/");
}

// Paths are UTF-8 on disk, while the settings record holds one byte per character.
TEST_F(SummaryDialog, TheNewProjectsFolderIsStoredInTheSettingsCodePage)
{
    const fs::path folder = dir / "J\xC3\xB6rg";  // UTF-8 on disk
    fs::create_directories(folder);
    savePath = (folder / "p.psf").string();
    form->prepare(false);
    form->show();
    control<QComboBox>("cbmemsize")->setFocus();
    QTest::keyClick(control("cbmemsize"), Qt::Key_Up);
    click("butnext");
    ASSERT_TRUE(state->doc.projectOpen);
    // The two bytes C3 B6 have become the single byte F6, the same letter in Windows-1252.
    EXPECT_EQ(settings->record.lastProjectFolder.str(), dir.string() + "/J\xF6rg/");
}

TEST_F(SummaryDialog, CancellingTheSaveDialogCreatesNothing)
{
    savePath.clear();  // the user cancels
    form->prepare(false);
    form->show();
    QTest::keyClicks(control("smTitle"), "Unsaved");
    control<QComboBox>("cbmemsize")->setFocus();
    QTest::keyClick(control("cbmemsize"), Qt::Key_Up);
    click("butnext");

    // The form did get as far as asking for a path, so the cancel is what stopped it and not the
    // memory check.
    EXPECT_EQ(saveDialogCalls.size(), 1u);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(state->doc.projectOpen);
    EXPECT_TRUE(messages.boxes.empty());
    // A cancelled save must not move the remembered folder either.
    EXPECT_EQ(settings->record.lastProjectFolder.str(), (dir / "home").string() + "/");
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_NE(e.path().extension(), ".psf") << e.path();
}

TEST_F(SummaryDialog, AFileThatCannotBeWrittenIsReportedAndTheDialogStays)
{
    // The parent folder does not exist, so creating the file fails for root too, where a
    // permission test would not.
    savePath = (dir / "no-such-folder" / "x.psf").string();
    form->prepare(false);
    form->show();
    QTest::keyClicks(control("smTitle"), "Kept");
    // Any size will do here; it only has to get past the memory check so that the write is
    // reached.
    control<QComboBox>("cbmemsize")->setCurrentIndex(0);
    click("butnext");

    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    // The message has to name the file that could not be written.
    EXPECT_NE(messages.boxes[0].text.find(savePath), std::string::npos) << messages.boxes[0].text;
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(state->doc.projectOpen);
    EXPECT_EQ(control<QLineEdit>("smTitle")->text(), "Kept");

    // The same dialog is used again without prepare(), so the failed try must have left it fit for
    // another one.
    savePath = (dir / "x.psf").string();  // a second try elsewhere works
    click("butnext");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(state->doc.projectOpen);
    EXPECT_EQ(fs::file_size(savePath), kProjectFileSize);
}

TEST_F(SummaryDialog, ReadOnlyProjectCanOnlyBeCancelled)
{
    const fs::path p = writeProject("Locked");
    // perms here replaces the whole mode, giving 0444. This comes before openProject(), which
    // reads the mode.
    fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    openProject(p);
    ASSERT_TRUE(state->doc.readOnly);
    const auto before = fileBytes(p);

    form->prepare(true);
    form->show();
    EXPECT_EQ(control<QLineEdit>("smTitle")->text(), "Locked");
    for (const char* name : kSummaryEdits)
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    EXPECT_FALSE(control("butnext")->isEnabled());
    // The same button reads "CLOSE" for an open project and "NEXT >" for a new one.
    EXPECT_EQ(shownCaption(control<QPushButton>("butnext")->text()), "CLOSE");
    EXPECT_FALSE(control("cbcopyfiles")->isEnabled());
    EXPECT_TRUE(control("butcancel")->isEnabled());
    EXPECT_TRUE(state->doc.readOnly);

    form->butnextClick();  // even a direct call does not write
    // The direct call gets past the disabled button, so the form itself has to refuse and stay
    // open.
    EXPECT_TRUE(form->isVisible());
    click("butcancel");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_EQ(fileBytes(p), before);
}

TEST_F(SummaryDialog, ClosingTheSummaryRewritesTheFileAndTheDate)
{
    const fs::path p = writeProject("Hall");
    // The record is now in memory, which is why the file can be ruined next without losing the
    // project.
    openProject(p);
    // Damage the file behind the program's back: CLOSE writes it whole again.
    { std::ofstream(p, std::ios::binary | std::ios::trunc) << "x"; }

    form->prepare(true);
    form->show();
    EXPECT_EQ(control<QComboBox>("cbmemsize")->currentText(), "16 MByte");
    click("butnext");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.boxes.empty());

    ProjectRecord onDisk{};
    // A successful load shows that the one-byte file is back to its full size with both of its
    // marks.
    ASSERT_EQ(loadProjectFile(p.string(), onDisk), LoadResult::Ok);
    EXPECT_EQ(onDisk.title.str(), "Hall");
    EXPECT_EQ(onDisk.memorySizeKB.get(), 16384);
    // Ten characters, whatever the locale's own short date looks like.
    EXPECT_EQ(onDisk.summaryDate.str(), "05/03/2027");
    EXPECT_NE(onDisk.summaryDate.str(), "01/01/1999");
}

TEST_F(SummaryDialog, CancelDiscardsTheMemorySizePickedBeforeIt)
{
    const fs::path p = writeProject("Hall");
    openProject(p);
    const auto before = fileBytes(p);

    form->prepare(true);
    form->show();
    auto* memory = control<QComboBox>("cbmemsize");
    EXPECT_EQ(memory->currentText(), "16 MByte");
    memory->setFocus();
    // One step down from index 1, "16 MByte", to index 2.
    QTest::keyClick(memory, Qt::Key_Down);
    EXPECT_EQ(memory->currentText(), "32 MByte");
    QTest::keyClicks(control("smTitle"), " changed");
    click("butcancel");
    EXPECT_FALSE(form->isVisible());

    // The record keeps its size, and the next save writes it unchanged.
    EXPECT_EQ(state->doc.record.memorySizeKB.get(), 16384);
    EXPECT_EQ(state->doc.record.title.str(), "Hall");
    // Saving the record after the cancel must give the old bytes again. That covers the date too:
    // a cancelled dialog must not put today's date in the record.
    saveProject(state->doc);
    EXPECT_EQ(fileBytes(p), before);
}

TEST_F(SummaryDialog, AFullLengthTitleFromTheFileIsKeptWhole)
{
    const std::string title(100, 'T');  // the record's capacity, one more than the edit takes
    const fs::path p = writeProject(title.c_str());
    openProject(p);
    form->prepare(true);
    form->show();
    // A QLineEdit cuts text set from code to its maximum length, so a plain limit of 99 would lose
    // the last character of this title.
    EXPECT_EQ(control<QLineEdit>("smTitle")->text().size(), 100);
    click("butnext");
    ProjectRecord onDisk{};
    ASSERT_EQ(loadProjectFile(p.string(), onDisk), LoadResult::Ok);
    // The title must come through a save that the user made without touching it.
    EXPECT_EQ(onDisk.title.str(), title);
}

TEST_F(SummaryDialog, TextOutsideWindows1252IsRefusedAtTheEdit)
{
    form->prepare(false);
    form->show();
    auto* title = control<QLineEdit>("smTitle");
    typeText(title, QString::fromUtf8("Caf\u00e9 "));  // é is in the code page
    EXPECT_TRUE(messages.boxes.empty());
    typeText(title, QString::fromUtf8("\u0416"));  // Cyrillic Zhe is not
    // The refused letter is gone and the text typed before it stays.
    EXPECT_EQ(title->text(), QString::fromUtf8("Caf\u00e9 "));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text, kNotStorableText);

    auto* comments = control<QPlainTextEdit>("smComments");
    QTest::keyClicks(comments, "ok");
    comments->insertPlainText(QString::fromUtf8("\xF0\x9F\x98\x80"));  // an emoji, pasted
    // A paste with a character that cannot be stored is dropped as a whole, with a second message.
    EXPECT_EQ(comments->toPlainText(), "ok");
    EXPECT_EQ(messages.boxes.size(), 2u);
}

TEST_F(SummaryDialog, EditsKeepTheirLimits)
{
    form->prepare(false);
    form->show();
    auto* title = control<QLineEdit>("smTitle");
    QTest::keyClicks(title, QString(120, QLatin1Char('t')));
    // Of 120 key presses 99 are taken and the other 21 dropped.
    EXPECT_EQ(title->text().size(), 99);
    auto* comments = control<QPlainTextEdit>("smComments");
    comments->insertPlainText(QString(300, QLatin1Char('c')));
    EXPECT_EQ(comments->toPlainText().size(), 0);  // a paste that does not fit is refused whole
    QTest::keyClicks(comments, QString(260, QLatin1Char('c')));
    // Typed one by one, 254 of the 260 characters fit; the paste above could not be taken in part.
    EXPECT_EQ(comments->toPlainText().size(), 254);
    // Reaching a limit is silent, unlike a character that cannot be stored.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(SummaryDialog, MoreInfoOpensTheOverviewHelpPage)
{
    state->programFolder = dir.string() + "/";
    form->prepare(false);
    form->show();
    auto* more = control<QLabel>("Label10");
    EXPECT_EQ(more->text().contains("More info ..."), true);
    // Sending the signal by hand saves the test from having to hit the link text with the mouse.
    emit more->linkActivated(QString());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].toLocalFile().toStdString(), dir.string() + "/HTMLHelp/overview.htm");
}

TEST(MemoryItemForUnit, MapsTheFourSizesAndNothingElse)
{
    // The unit reports kByte in 16 bits: 0x2000 is 8192, or 8 MByte, and each further size doubles
    // it. 64 MByte would be 65536, which does not fit, so 0xFFFF takes its place. Only exact
    // values count: 65534 gives no item.
    const struct {
        std::uint16_t kb;
        std::optional<int> item;
    } cases[] = {{0x2000, 0}, {0x4000, 1}, {0x8000, 2}, {0xFFFF, 3}, {12000, std::nullopt},
                 {0x0000, std::nullopt}, {0x10000 - 2, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(memoryItemForUnitKB(c.kb), c.item) << c.kb;
}

TEST_F(SummaryDialog, AutoDetectSelectsTheUnitsMemoryWithoutChangingTheRecord)
{
    // The configuration is changed after link and detector were built, so the size has to be asked
    // for at the click.
    unit->config().memoryMB = 64;
    form->prepare(false);
    form->show();
    state->doc.record.memorySizeKB.set(0);
    click("Button1");
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(control<QComboBox>("cbmemsize")->currentText(), "64 MByte");
    EXPECT_EQ(state->doc.record.memorySizeKB.get(), 0);  // only applying the dialog writes it
}

TEST_F(SummaryDialog, AutoDetectGivesTheFocusBackToItsButton)
{
    // While it works the button is off and the focus moves on to the copy
    // check box; a Space after it must not tick that box.
    for (bool present : {true, false}) {
        unit->config().absent = !present;
        form->prepare(false);
        form->show();
        // Focus belongs to the active window; without this call focusWidget() may not give a
        // widget of the form.
        QApplication::setActiveWindow(form.get());
        auto* button = control<QPushButton>("Button1");
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget(), button) << (present ? "unit" : "no unit");
        // Sent to whatever holds the focus now. Had it stayed on the check box, this key would
        // tick it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(control<QCheckBox>("cbcopyfiles")->isChecked());
    }
}

TEST_F(SummaryDialog, TabsInReadingOrder)
{
    form->prepare(false);
    form->show();
    QApplication::setActiveWindow(form.get());
    control("smTitle")->setFocus();
    std::vector<std::string> seen{QApplication::focusWidget()->objectName().toStdString()};
    // Twenty presses are the limit, so a focus that gets stuck ends in a failed comparison and not
    // in an endless loop.
    for (int i = 0; i < 20 && seen.size() < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const std::string name = QApplication::focusWidget()->objectName().toStdString();
        if (name != seen.back())  // the link label takes a second Tab to move on
            seen.push_back(name);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"smTitle", "smSubject", "smAuthor", "smManager", "smCompany",
                                              "smCategory", "smKeywords", "smComments", "cbmemsize", "Button1",
                                              "cbcopyfiles", "Label10", "butnext", "butcancel"}));
}

TEST_F(SummaryDialog, AutoDetectLeavesTheListForAnOddSize)
{
    unit->config().memoryMB = 12;  // reports 12288 kByte, no size of the list
    form->prepare(false);
    form->show();
    auto* memory = control<QComboBox>("cbmemsize");
    // A size is chosen beforehand so that a change by the detection would show.
    memory->setCurrentIndex(1);
    click("Button1");
    // The unit did answer, so an odd size is not an error and brings no message.
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(memory->currentIndex(), 1);
}

TEST_F(SummaryDialog, AutoDetectWithoutAUnitSaysSo)
{
    unit->config().absent = true;
    form->prepare(false);
    form->show();
    click("Button1");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text, "VORN-Console was unable to establish a connection with your VORN Hardware!");
    EXPECT_EQ(messages.beeps, 1);
    // The list is still on its blank entry after the four sizes.
    EXPECT_EQ(control<QComboBox>("cbmemsize")->currentIndex(), 4);
}

}  // namespace
}  // namespace vorn
