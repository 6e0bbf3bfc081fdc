/*
 * Drives the wizard's sound page through its real widgets, found by object name, and checks what
 * it displays, what reaches the project on disk and which page comes next. The fixture lays out a
 * folder of MP3 files; a test then opens a project, builds the form around a copier, usually marks
 * an event as programmed, and shows the page for that event. Form and test share the wizard state,
 * the settings and the recorded messages, so event, return page and last audio folder must be set
 * before the page is shown. Expected results are read back from the widgets, from that shared
 * state and from the saved files.
 */
#include "wizard/choosesoundform.h"

#include "audio/audiosummary.h"
#include "project/codepage.h"
#include "wizard/myfilecopyform.h"
#include "edit/soundfolder.h"
#include "wizard/wizardformfixture.h"
#include "support/gui/waituntil.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeView>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

// The sound server's client library keeps the connection it failed to make
// (a machine without a sound server, as CI) until the process ends; the leak
// checker is told so, and nothing else of the player is excused.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    // Each suppression has the form leak:pattern and is matched against the module, function and
    // source names in an allocation's stack, so a leak leaves the report only when its stack
    // passes through this library.
    return "leak:libpulse.so\n";
}

namespace vorn {
namespace {

using namespace wiztest;
namespace fs = std::filesystem;

class SoundPage : public WizardForm {
protected:
    // The extensions differ in case, and beside the three MP3 files lie a noise file with another
    // extension and a folder with a matching name, so the listing test shows that case is ignored
    // and that both of these are left out.
    void SetUp() override
    {
        fs::create_directory(dir / "music");
        writeMp3(dir / "music/first.mp3", 100);
        writeMp3(dir / "music/LOUD.MP3", 20, 1, testing::kMpeg1L3_128k_44k_Mono);
        writeMp3(dir / "music/Mixed.Mp3", 12, 2);
        writeNoise(dir / "music/notes.txt");
        fs::create_directory(dir / "music/sub.mp3");  // a folder is no file to pick
        // The stored folder ends in a slash, the same form in which currentFolder() reports it.
        ASSERT_TRUE(settings.record.lastAudioFolder.assign(dir / "music/"));
    }
    // Separate from SetUp because a test chooses between the direct copier and the progress
    // window, and may change the settings or the project before the form exists.
    void build(AudioCopier& copier)
    {
        form = std::make_unique<Tchoosesoundform>(state, messages, shell, info, copier);
    }
    // Sets the shared state before show(), since the page loads its event from there as it opens.
    // nextPage starts as the sound page itself, so a later check for another page proves that the
    // form changed it. It can be called again on the same form to reopen it.
    void showFor(EventKind kind, std::uint8_t event, std::uint8_t returnPage)
    {
        state.currentKind = kind;
        state.currentEvent = event;
        state.returnPage = returnPage;
        state.nextPage = kPageSound;
        form->show();
    }
    QListView* list() { return control<QListView>(form.get(), "FileListBox1"); }
    QStringList listedFiles()
    {
        QStringList names;
        for (int r = 0; r < list()->model()->rowCount(); ++r)
            names << list()->model()->index(r, 0).data().toString();
        return names;
    }
    void clickFile(const QString& name)
    {
        // indexOf gives -1 for a name that is not listed. The assertions here end only this
        // helper, not the calling test, which goes on after a failure.
        const int row = static_cast<int>(listedFiles().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        const QModelIndex index = list()->model()->index(row, 0);
        // A row scrolled out of sight has its rectangle outside the viewport, and a click at its
        // centre would miss it.
        list()->scrollTo(index);
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(index).center());
        ASSERT_EQ(list()->currentIndex(), index);
    }
    std::string box(const char* name) { return control<QLineEdit>(form.get(), name)->text().toStdString(); }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(form.get(), name), Qt::LeftButton); }
    // True only when all three buttons are enabled, so a false result means that at least one is
    // disabled, not necessarily all of them.
    bool playerEnabled()
    {
        return control<QToolButton>(form.get(), "Play")->isEnabled()
               && control<QToolButton>(form.get(), "Pause")->isEnabled()
               && control<QToolButton>(form.get(), "Stop")->isEnabled();
    }

    TAudioInfo info;
    RecordingShell shell;
    DirectCopier direct;
    // Declared last and therefore destroyed first, while the info, shell and direct copier it may
    // have been built with still exist.
    std::unique_ptr<Tchoosesoundform> form;
};

TEST_F(SoundPage, ListsMp3FilesAndShowsTheClickedOnesFigures)
{
    openProject();
    build(direct);
    state.doc.record.hardware(2).programmed = 1;
    showFor(kKindHardwareTrigger, 2, 0);
    EXPECT_EQ(form->currentFolder(), dir / "music/");
    // The expected order ignores case: a plain byte comparison would put LOUD.MP3 and Mixed.Mp3
    // before first.mp3.
    EXPECT_EQ(listedFiles(), (QStringList{"first.mp3", "LOUD.MP3", "Mixed.Mp3"}));
    EXPECT_FALSE(control<QPushButton>(form.get(), "butApply")->isEnabled());
    EXPECT_FALSE(playerEnabled());
    EXPECT_EQ(box("cbstereo"), "Stereo");  // a programmed event without a file

    clickFile("LOUD.MP3");
    EXPECT_EQ(control<QPlainTextEdit>(form.get(), "Memo1")->toPlainText().toStdString(),
              "File:\n" + (dir / "music/LOUD.MP3"));
    EXPECT_EQ(box("cbsamplerate"), "44100");
    EXPECT_EQ(box("cbbitrate"), "128");
    EXPECT_EQ(box("cbstereo"), "Mono");
    // 20 frames of 1152 samples are 23040 samples, which at 44100 per second last about 0.52
    // seconds.
    EXPECT_EQ(box("cbduration"), " < 1 s");
    // A frame at 128 kbit/s and 44100 Hz takes 144 * 128000 / 44100 = 417.96 bytes, cut to 417
    // without padding, so the file has 20 * 417 = 8340 bytes.
    EXPECT_EQ(box("cbfilesize"), fileSizeText(20 * 417));
    EXPECT_TRUE(control<QPushButton>(form.get(), "butApply")->isEnabled());
    EXPECT_TRUE(playerEnabled());
    // The player's buttons act on the loaded file, and its state line says
    // what it does, or that nothing can be heard.
    auto* playerLine = control<QLabel>(form.get(), "playerState");
    EXPECT_EQ(playerLine->text(), "Stopped");
    // The test has to pass on machines with and without a sound device, so the expected state line
    // depends on what Qt finds here.
    const bool noOutput = QMediaDevices::defaultAudioOutput().isNull();
    QTest::mouseClick(control<QToolButton>(form.get(), "Play"), Qt::LeftButton);
    if (noOutput) {
        EXPECT_EQ(playerLine->text(), "No sound output was found: the preview cannot be heard on this computer.");
    } else {
        // Even with an output device the playback can fail, so an error line is accepted as well
        // as Playing.
        EXPECT_TRUE(playerLine->text() == "Playing" || playerLine->text().startsWith("The preview cannot play: "))
            << playerLine->text().toStdString();
    }
    QTest::mouseClick(control<QToolButton>(form.get(), "Pause"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>(form.get(), "Stop"), Qt::LeftButton);
    // A preview error may stay on the line after Stop, so Stopped is expected only when no such
    // message is showing.
    if (!noOutput && !playerLine->text().startsWith("The preview")) {
        EXPECT_EQ(playerLine->text(), "Stopped");
    }

    click("butApply");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.nextPage, kPageHardwareTrigger);
    EXPECT_FALSE(playerEnabled());
    // Read back from the project file, so these checks fail if APPLY changed only the record in
    // memory.
    const ProjectRecord saved = onDisk();
    // The first sound added to the project takes slot 1; an index of 0 means that the event has no
    // sound, as the cancel test expects.
    EXPECT_EQ(saved.hardware(2).audioIndex, 1);
    EXPECT_EQ(saved.audio(1).path.str(), dir / "music/LOUD.MP3");
    EXPECT_EQ(saved.audio(1).stereo, 0);
    EXPECT_EQ(saved.audio(1).sampleRate.get(), 44100);
    EXPECT_EQ(settings.record.lastAudioFolder.str(), dir / "music/");
    EXPECT_TRUE(messages.boxes.empty());

    // Opened again for the same trigger: its file and stored figures.
    showFor(kKindHardwareTrigger, 2, 3);
    EXPECT_EQ(control<QPlainTextEdit>(form.get(), "Memo1")->toPlainText().toStdString(),
              "File:\n" + (dir / "music/LOUD.MP3"));
    EXPECT_EQ(box("cbstereo"), "Mono");
    EXPECT_TRUE(playerEnabled());
    click("butClose");
    EXPECT_EQ(state.nextPage, kPageTriggerDetails);
}

// A row chosen while the message about another is open (its event loop lets
// the click in) is handled once that message is closed: the figures and
// APPLY follow the highlighted file.
TEST_F(SoundPage, ARowChosenWhileAMessageIsOpenIsHandledAfterIt)
{
    // Stands in for a message box whose event loop lets a click through: the message is recorded
    // first, then the stored click runs before show() returns to the form.
    struct ClickDuringBox : test::RecordingMessages {
        std::function<void()> during;
        void show(MessageIcon icon, const std::string& text) override
        {
            RecordingMessages::show(icon, text);
            // The click is taken out before it runs, so a second message raised by that click
            // could not start it again.
            if (auto click = std::exchange(during, nullptr))
                click();
        }
    } boxes;
    openProject();
    // Built by hand because build() always passes the fixture's own messages, and this test needs
    // the ones that click.
    form = std::make_unique<Tchoosesoundform>(state, boxes, shell, info, direct);
    state.doc.record.hardware(2).programmed = 1;
    showFor(kKindHardwareTrigger, 2, 0);
    fs::remove(dir / "music/first.mp3");  // listed, but gone when it is read
    boxes.during = [&] { clickFile("LOUD.MP3"); };
    // clickFile() would not do here: it asserts that the clicked row is current afterwards, but by
    // then the nested click has moved the selection to LOUD.MP3.
    const QModelIndex first = list()->model()->index(static_cast<int>(listedFiles().indexOf("first.mp3")), 0);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualRect(first).center());
    // One box only, for the missing first.mp3; handling LOUD.MP3 afterwards raises none.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(control<QPlainTextEdit>(form.get(), "Memo1")->toPlainText().toStdString(),
              "File:\n" + (dir / "music/LOUD.MP3"));
    EXPECT_EQ(box("cbstereo"), "Mono");
    EXPECT_TRUE(control<QPushButton>(form.get(), "butApply")->isEnabled());
}

TEST_F(SoundPage, TheChosenFileFollowsTheKeyboardFocus)
{
    openProject();
    build(direct);
    state.doc.record.hardware(2).programmed = 1;
    showFor(kKindHardwareTrigger, 2, 0);
    QApplication::setActiveWindow(form.get());
    // Keyboard focus belongs to the active window, so the focus and key checks mean nothing until
    // the form is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* memo = control<QPlainTextEdit>(form.get(), "Memo1");
    // The keys that move the list's cursor choose the file it lands on.
    list()->setFocus(Qt::TabFocusReason);
    // Lets queued events run, so the check below sees their effect; the same is done after each
    // key.
    QCoreApplication::processEvents();
    EXPECT_EQ(memo->toPlainText().toStdString(), "File:");  // the focus alone chooses nothing
    QTest::keyClick(list(), Qt::Key_Home);
    QCoreApplication::processEvents();
    EXPECT_EQ(memo->toPlainText().toStdString(), "File:\n" + (dir / "music/first.mp3"));
    QTest::keyClick(list(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(memo->toPlainText().toStdString(), "File:\n" + (dir / "music/LOUD.MP3"));
    EXPECT_EQ(box("cbstereo"), "Mono");
    // Ctrl with an arrow moves only the cursor in other lists; here the file follows.
    QTest::keyClick(list(), Qt::Key_Down, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(memo->toPlainText().toStdString(), "File:\n" + (dir / "music/Mixed.Mp3"));
    EXPECT_TRUE(control<QPushButton>(form.get(), "butApply")->isEnabled());
    // Enter applies the highlighted file: APPLY is the default button.
    EXPECT_TRUE(control<QPushButton>(form.get(), "butApply")->isDefault());
    // The key goes to the list, not to the button, so this also proves that the list lets Enter
    // through to the form's default button.
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(onDisk().audio(1).path.str(), dir / "music/Mixed.Mp3");
}

TEST_F(SoundPage, ThePathFieldAndTheShortcutsMoveTheBrowser)
{
    openProject();
    build(direct);
    state.doc.record.hardware(2).programmed = 1;
    fs::create_directory(dir / "music/deeper");
    showFor(kKindHardwareTrigger, 2, 0);
    auto* path = control<QLineEdit>(form.get(), "folderPath");
    EXPECT_EQ(path->text().toStdString(), dir / "music/");

    // A folder that does not exist: a box, and nothing else changes.
    path->setText(QString::fromStdString(dir / "nowhere"));
    QTest::keyClick(path, Qt::Key_Return);
    // The message names the folder as it was typed.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{noSuchFolderText(dir / "nowhere")});
    EXPECT_TRUE(form->isVisible());  // Enter went no further than the field
    EXPECT_EQ(form->currentFolder(), dir / "music/");
    EXPECT_EQ(listedFiles().size(), 3);

    path->setText(QString::fromStdString(dir / "music/deeper"));
    QTest::keyClick(path, Qt::Key_Return);
    // Typed without a closing slash, but reported with one.
    EXPECT_EQ(form->currentFolder(), dir / "music/deeper/");
    EXPECT_TRUE(listedFiles().isEmpty());
    QTest::mouseClick(control<QToolButton>(form.get(), "parentFolder"), Qt::LeftButton);
    EXPECT_EQ(form->currentFolder(), dir / "music/");
    QTest::mouseClick(control<QToolButton>(form.get(), "projectFolder"), Qt::LeftButton);
    EXPECT_EQ(form->currentFolder(), state.doc.projectFolder);
    QTest::mouseClick(control<QToolButton>(form.get(), "lastAudioFolder"), Qt::LeftButton);
    EXPECT_EQ(form->currentFolder(), dir / "music/");
    // Still only the box for the missing folder: none of the later moves raised another.
    EXPECT_EQ(messages.boxes.size(), 1u);
}

TEST_F(SoundPage, ANewProjectDoesNotOpenOnThePreviousProjectsFolder)
{
    fs::create_directory(dir / "last year");
    writeMp3(dir / "last year/bell.mp3", 10);
    // This project file is what sets the folder apart from the music folder of the other tests, on
    // which the page does open. Its content is no real project.
    std::ofstream(dir / "last year/bells.psf") << "a project";
    ASSERT_TRUE(settings.record.lastAudioFolder.assign(dir / "last year/"));
    openProject();
    build(direct);
    state.doc.record.hardware(2).programmed = 1;
    showFor(kKindHardwareTrigger, 2, 0);
    EXPECT_EQ(form->currentFolder(), state.doc.projectFolder);
    // The last folder is one press away.
    QTest::mouseClick(control<QToolButton>(form.get(), "lastAudioFolder"), Qt::LeftButton);
    EXPECT_EQ(form->currentFolder(), dir / "last year/");
}

// The folder tree shows the folder the page opens on, also among hundreds of
// others that the tree reads and sorts after it has been asked to show it;
// once the user scrolls the tree, it stays where the user put it.
TEST_F(SoundPage, TheFolderTreeShowsTheOpenedFolderAmongManyAndThenLeavesItToTheUser)
{
    const std::string many = dir / "many/";
    // Creates folders numbered 1000 down to 601 with alternating case, folder 1000, Folder 999 and
    // so on, so the order of creation differs from the sorted order and sorting has rows to move.
    for (int i = 0; i < 400; ++i)
        fs::create_directories(many + (i % 2 ? "Folder " : "folder ") + std::to_string(1000 - i));
    // Sorts after every name beginning with folder, so it ends up last of 401 and is visible only
    // if the tree scrolls to it.
    fs::create_directory(many + "m target");
    writeMp3(many + "m target/bell.mp3", 10);
    ASSERT_TRUE(settings.record.lastAudioFolder.assign(many + "m target/"));
    openProject();
    build(direct);
    showFor(kKindHardwareTrigger, 2, 0);
    auto* tree = control<QTreeView>(form.get(), "DirectoryListBox1");
    // Requires the whole row to lie inside the viewport; a row that is current but cut off or out
    // of sight does not count.
    const auto shown = [&] {
        const QModelIndex current = tree->currentIndex();
        return current.data().toString() == "m target"
               && tree->viewport()->rect().contains(tree->visualRect(current));
    };
    EXPECT_TRUE(test::waitUntil(shown, 5000)) << tree->currentIndex().data().toString().toStdString();
    // The condition never holds, so this waits out the full time and gives late changes a chance
    // to show.
    test::waitUntil([] { return false; }, 300);  // late sorting moves nothing out of sight
    EXPECT_TRUE(shown());

    // The user scrolls to the top and opens a folder there: the tree stays put.
    tree->scrollToTop();
    // The point near the corner finds the row now at the top, and the click makes it current so
    // that it can be expanded below.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(tree->indexAt(QPoint(5, 5))).center());
    // Read after the click, so any scrolling caused by the click itself is not counted as
    // movement.
    const int top = tree->verticalScrollBar()->value();
    tree->expand(tree->currentIndex());
    test::waitUntil([] { return false; }, 300);
    EXPECT_EQ(tree->verticalScrollBar()->value(), top);
}

TEST_F(SoundPage, CancelChangesNothingAndReturnsWhereItCameFrom)
{
    openProject();
    build(direct);
    state.doc.record.rs485(3).programmed = 1;
    // Both files are read before the page is shown, so a write on opening, on choosing a file or
    // on closing would be noticed.
    const auto before = readBytes(state.doc.projectPath);
    const auto settingsBefore = readBytes(settings.path());
    showFor(kKindRs485Trigger, 3, 7);
    clickFile("first.mp3");
    click("butClose");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.nextPage, kPageRs485Trigger);
    EXPECT_EQ(state.doc.record.rs485(3).audioIndex, 0);
    EXPECT_EQ(readBytes(state.doc.projectPath), before);
    EXPECT_EQ(readBytes(settings.path()), settingsBefore);
}

TEST_F(SoundPage, SaysWhenATriggersFileHasGoneButNotForATimer)
{
    openProject();
    build(direct);
    ProjectRecord& r = state.doc.record;
    // No file is created at this path, so the slot keeps stored figures for a sound that cannot be
    // read.
    ASSERT_TRUE(r.audio(1).path.assign(dir / "moved.mp3"));
    r.audio(1).sampleRate.set(22050);
    r.audio(1).bitRate.set(64);
    r.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    r.timer(1) = {1, 1, 1, 0, 0, 1, 0, {}};
    showFor(kKindHardwareTrigger, 1, 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kMovedFilesText});
    EXPECT_EQ(messages.beeps, 1);
    // For the trigger the missing file leaves the field blank, although slot 1 still holds 22050.
    EXPECT_EQ(box("cbsamplerate"), "");
    click("butClose");

    // Messages add up over the whole test, so the box from the trigger is removed before the timer
    // is checked.
    messages.boxes.clear();
    showFor(kKindTimer, 1, 1);
    EXPECT_TRUE(messages.boxes.empty());
    // For the timer the stored rate and bit rate are shown without a message, while size and
    // duration stay blank and the player stays disabled.
    EXPECT_EQ(box("cbsamplerate"), "22050");
    EXPECT_EQ(box("cbbitrate"), "64");
    EXPECT_EQ(box("cbfilesize"), "");
    EXPECT_EQ(box("cbduration"), "");
    EXPECT_FALSE(playerEnabled());

    // Emitting the signal directly avoids having to find the link's position inside each label.
    for (const char* name : {"tip2", "tip4", "tip5"})
        emit control<QLabel>(form.get(), name)->linkActivated("#");
    ASSERT_EQ(shell.urls.size(), 3u);
    EXPECT_EQ(shell.urls[0], QUrl::fromLocalFile(QString::fromStdString(dir / "HTMLHelp/soundfiles.htm")));
}

// Fails every write with an input/output error.
class BrokenDisk : public CopySystem {
public:
    ssize_t write(int, const void*, std::size_t) override
    {
        // The error number is part of the result: the page's message ends with its text.
        errno = EIO;
        return -1;
    }
};

TEST_F(SoundPage, CopiesThroughTheProgressWindowAndReportsAFailedCopy)
{
    // With this argument applying copies the sound next to the project file and records the copy's
    // path; the tests without it expect the original path in the record.
    openProject(true);
    // The progress window is itself the copier handed to the page, so this test runs the real copy
    // instead of the direct one.
    Tmyfilecopyform copyWindow;
    build(copyWindow);
    state.doc.record.timer(6).programmed = 1;
    showFor(kKindTimer, 6, 1);
    clickFile("first.mp3");
    click("butApply");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(readBytes(dir / "project.psf").empty(), false);
    EXPECT_EQ(readBytes(dir / "first.mp3"), readBytes(dir / "music/first.mp3"));
    EXPECT_EQ(onDisk().audio(1).path.str(), dir / "first.mp3");
    // The bar is back at zero once the copy is done, ready for the next one.
    EXPECT_EQ(control<QProgressBar>(&copyWindow, "ProgressBar1")->value(), 0);

    BrokenDisk broken;
    // Swapped in only after the good copy, so the same window and form go from a success to a
    // failure.
    copyWindow.setCopySystem(&broken);
    state.doc.record.timer(7).programmed = 1;
    showFor(kKindTimer, 7, 1);
    clickFile("Mixed.Mp3");
    click("butApply");
    EXPECT_TRUE(form->isVisible());  // the user can pick another file
    // The path in the message is the copy's destination in the project folder, not the file that
    // was picked.
    EXPECT_EQ(boxTexts(), std::vector<std::string>{std::string(kCopyFailedText) + "\r\n" + (dir / "Mixed.Mp3") + ": "
                                                   + std::strerror(EIO)});
    // A failed copy must leave neither a sound on the timer nor a partial file in the project
    // folder.
    EXPECT_EQ(state.doc.record.timer(7).audioIndex, 0);
    EXPECT_FALSE(fs::exists(dir / "Mixed.Mp3"));
    click("butClose");
}

}  // namespace
}  // namespace vorn
