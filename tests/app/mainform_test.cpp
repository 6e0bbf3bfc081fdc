#include "app/mainform.h"
#include "base/fileerror.h"
#include "support/gui/waituntil.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QApplication>
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Keeps the addresses for the tests to compare and reports success, so no browser starts and the
// window has no failure to show.
class RecordingShell : public Shell {
public:
    bool openUrl(const QUrl& url) override
    {
        urls.push_back(url);
        return true;
    }
    // Help pages are recorded as the links are, not shown.
    bool openHelp(const QUrl& url) override { return openUrl(url); }
    std::vector<QUrl> urls;
};

// A page of the loop that closes at once, choosing nothing, and counts its shows.
class ClosingPage : public Page {
public:
    explicit ClosingPage(AppState& state) : state_(state) {}
    void showPage() override
    {
        ++shown;
        // The flag has to be noted during the show: the tests expect the window to have cleared it
        // by the time the command returns.
        openedOnFree = state_.openOnFreeEvent;
        // Choosing the end page stops the loop after one show, so the counter rises by exactly one
        // per command.
        state_.nextPage = kPageEnd;
    }
    int shown = 0;
    bool openedOnFree = false;  // shown by a command that starts a new event

private:
    AppState& state_;
};

void writeBytes(const std::string& path, const void* data, std::size_t size)
{
    // Binary mode keeps the bytes as they are, and the stream's destructor flushes and closes the
    // file before the caller opens it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A valid project file: the record with both magic texts, nothing else set.
void writeProjectFile(const std::string& path)
{
    auto record = std::make_unique<ProjectRecord>();
    // Clears the whole record, so whatever is not set below reads as zero. The file is the plain
    // memory image of this struct.
    std::memset(record.get(), 0, sizeof(ProjectRecord));
    record->magic1.assign(kMagic1);
    record->magic2.assign(kMagic2);
    record->title.assign("Station hall");
    writeBytes(path, record.get(), sizeof(ProjectRecord));
}

void makeReadOnly(const std::string& path)
{
    // The permissions are replaced, not added to, which leaves no write bit. This binds an
    // ordinary user; root may write all the same.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

class MainformTest : public ::testing::Test {
protected:
    // Builds the window but does not start it, so a test can still prepare files, settings and
    // hooks. folder_ ends in "/", which lets file names be appended directly.
    MainformTest()
        : folder_(dir_.path().toStdString() + "/"),
          settings_(folder_ + "console.ini", folder_),
          state_(settings_)
    {
        state_.programFolder = folder_;
        window_ = std::make_unique<Tmainform>(state_, messages_, shell_);
        // Stands in for the file dialog: it notes the folder the dialog would start in and answers
        // with chosen_.
        window_->hooks().chooseOpenPath = [this](const std::string& start) {
            dialogStarts_.push_back(start);
            return chosen_;
        };
    }

    // Every dialog and page present, as in the finished program.
    void plugEverything()
    {
        MainHooks& h = window_->hooks();
        // Returning false means that the dialog was left without applying anything.
        h.projectSummary = [] { return false; };
        h.printPreview = h.print = h.hardwareStatus = h.portOptions = h.advanced = h.about = [] {};
        h.welcome = [this] { ++welcomes_; };
        // Code 6 is left out because it ends the loop. Code 7 therefore sits at index 6 of pages_,
        // which PageCommandsRunTheLoop relies on.
        for (std::uint8_t code : {0, 1, 2, 3, 4, 5, 7}) {
            pages_.push_back(std::make_unique<ClosingPage>(state_));
            // The loop is given a reference to the page. Holding each page by unique_ptr keeps its
            // address fixed while the vector grows.
            window_->pages().registerPage(code, *pages_.back());
        }
    }

    std::string project(const std::string& name)
    {
        const std::string path = folder_ + name;
        writeProjectFile(path);
        return path;
    }

    QObject* control(const char* name)
    {
        QObject* o = window_->findChild<QObject*>(QString::fromLatin1(name));
        // An ASSERT cannot be used in a function that returns a value, so a missing control is
        // reported by EXPECT together with its name.
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    // Reading the property by name serves menu items and widgets alike, which share no base class
    // that has isEnabled().
    bool enabled(const char* name) { return control(name)->property("enabled").toBool(); }
    bool visible(const char* name) { return control(name)->property("visible").toBool(); }
    QString text(const char* name)
    {
        QObject* o = control(name);
        // A QMenu keeps its caption in title and has no text property, so it needs a branch of its
        // own.
        if (auto* menu = qobject_cast<QMenu*>(o))
            return menu->title();
        return o->property("text").toString();
    }
    QAction* action(const char* name) { return qobject_cast<QAction*>(control(name)); }
    std::string caption() const { return window_->windowTitle().toStdString(); }

    void clearMessages()
    {
        // Resets the counter and the boxes only; answers queued for later questions stay.
        messages_.beeps = 0;
        messages_.boxes.clear();
    }

    // The order of the members matters: each one is built from those above it, and destruction
    // runs backwards, so the window goes before the state, the settings and the folder it uses.
    QTemporaryDir dir_;
    std::string folder_;
    Settings settings_;
    AppState state_;
    test::RecordingMessages messages_;
    RecordingShell shell_;
    std::unique_ptr<Tmainform> window_;
    std::vector<std::unique_ptr<ClosingPage>> pages_;
    // The path the replaced open dialog returns; without a value the dialog counts as cancelled.
    std::optional<std::string> chosen_;
    std::vector<std::string> dialogStarts_;
    int welcomes_ = 0;
};

// Checks one table of controls in three states, moving the window from no project to a writable
// one, back to none, and on to a read-only one.
TEST_F(MainformTest, EnablingTableInItsThreeStates)
{
    plugEverything();
    window_->startUp();
    // none, open, open read-only
    struct Row {
        const char* name;
        bool none, open, readOnly;
    };
    // The columns show the rules: New and Open work only without a project, viewing and
    // downloading need one, and the wizard buttons need one that is writable. TriggerDetails1 is
    // enabled throughout, unlike its two buttons, which need a project.
    const Row rows[] = {
        {"New1", true, false, false},           {"toolbutnew", true, false, false},
        {"bignewbut", true, false, false},      {"Open1", true, false, false},
        {"toolbutopen", true, false, false},    {"bigopenbut", true, false, false},
        {"Close1", false, true, true},          {"toolbutclose", false, true, true},
        {"Properties1", false, true, true},     {"toolbutproperties", false, true, true},
        {"Print1", false, true, true},          {"toolbutpreview", false, true, true},
        {"toolbutprint", false, true, true},    {"Triggers1", false, true, true},
        {"Download1", false, true, true},       {"toolbutdownload", false, true, true},
        {"bigcompilebut", false, true, true},   {"toolbuttrigsall", false, true, true},
        {"bigtriggerdetailsbut", false, true, true}, {"TriggerDetails1", true, true, true},
        {"toolbutwizard", false, true, false},  {"bigwizardbut", false, true, false},
        {"HardwareStatus1", true, true, true},  {"Ports1", true, true, true},
        {"Advanced1", true, true, true},        {"Help2", true, true, true},
        {"About1", true, true, true},           {"Exit1", true, true, true},
    };
    // Column 0 stands for no project, 1 for a writable project and 2 for a read-only one. EXPECT
    // lets the loop go on, so one run reports all rows that differ.
    auto check = [&](int column) {
        for (const Row& r : rows) {
            const bool want = column == 0 ? r.none : column == 1 ? r.open : r.readOnly;
            EXPECT_EQ(enabled(r.name), want) << r.name << " in state " << column;
        }
    };
    check(0);

    const std::string writable = project("writable.psf");
    window_->openProjectByPath(writable);
    ASSERT_TRUE(state_.doc.projectOpen);
    check(1);
    // These four are kept out of the table because nothing is claimed about them while no project
    // is open.
    for (const char* name : {"SetupWizard1", "HardwareTriggers1", "Schedule1", "SerialRS4851"})
        EXPECT_TRUE(enabled(name)) << name;

    // Going back to the first state shows that closing undoes the enabling, and it gives the
    // read-only case a fresh start.
    window_->closeProject();
    check(0);

    const std::string locked = project("locked.psf");
    // Must come before the project is opened, which is when the window finds out whether it may
    // write.
    makeReadOnly(locked);
    window_->openProjectByPath(locked);
    ASSERT_TRUE(state_.doc.readOnly);
    check(2);
    for (const char* name : {"SetupWizard1", "HardwareTriggers1", "Schedule1", "SerialRS4851"})
        EXPECT_FALSE(enabled(name)) << name;
    // Read-only disables commands but does not hide them.
    EXPECT_TRUE(visible("Advanced1"));
}

TEST_F(MainformTest, CommandsWithoutTheirDialogAreVisibleButDisabled)
{
    // Only the open dialog's hook is set, by the fixture. Commands whose hook or page is absent
    // must stay visible, so the menus keep their shape.
    window_->startUp();  // nothing plugged in
    for (const char* name : {"New1", "HardwareStatus1", "Ports1", "Advanced1", "About1"}) {
        EXPECT_FALSE(enabled(name)) << name;
        EXPECT_TRUE(visible(name)) << name;
    }
    EXPECT_TRUE(enabled("Open1"));
    EXPECT_TRUE(enabled("Help2"));

    // An open project is not enough for these commands: their dialog or page is still absent.
    // Close1 needs neither.
    window_->openProjectByPath(project("a.psf"));
    for (const char* name : {"Download1", "bigcompilebut", "toolbutwizard", "TriggerDetails1", "Properties1",
                             "Print1", "SetupWizard1"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("Close1"));
}

TEST_F(MainformTest, HardwareStatusWorksWithoutAProject)
{
    plugEverything();
    int status = 0;
    // Replaces the empty hook of plugEverything() by one that counts, so the test sees that the
    // command reached it.
    window_->hooks().hardwareStatus = [&] { ++status; };
    window_->startUp();
    action("HardwareStatus1")->trigger();
    EXPECT_EQ(status, 1);
    // Downloading still needs a project, although asking for the hardware's status does not.
    EXPECT_FALSE(enabled("Download1"));
}

TEST_F(MainformTest, RecentItemsShowExistingFilesAndKeepTheirNumbers)
{
    window_->startUp();
    const std::string a = project("a&b.psf");
    const std::string c = project("c.psf");
    // Of the five slots, 0 and 2 name files that exist, 1 and 4 files that do not, and 3 is empty.
    settings_.record.recent[0].assign(a);
    settings_.record.recent[1].assign(folder_ + "gone.psf");
    settings_.record.recent[2].assign(c);
    settings_.record.recent[3].clear();
    settings_.record.recent[4].assign(folder_ + "also-gone.psf");
    // The record was changed behind the window's back, so the menu has to be refreshed by hand.
    window_->updateCommands();

    EXPECT_TRUE(visible("nameline"));
    EXPECT_TRUE(visible("menufile1"));
    EXPECT_EQ(text("menufile1"), "&1 a&&b.psf");  // shown as "1 a&b.psf"
    EXPECT_FALSE(visible("menufile2"));
    EXPECT_TRUE(visible("menufile3"));
    // The item keeps the number of its slot: hiding item 2 does not turn item 3 into a second "2".
    EXPECT_EQ(text("menufile3"), "&3 c.psf");
    EXPECT_FALSE(visible("menufile4"));
    EXPECT_FALSE(visible("menufile5"));

    fs::remove(a);
    fs::remove(c);
    window_->updateCommands();
    // nameline is shown while at least one recent item is, and goes with the last of them.
    EXPECT_FALSE(visible("nameline"));
    for (const char* name : {"menufile1", "menufile2", "menufile3", "menufile4", "menufile5"})
        EXPECT_FALSE(visible(name)) << name;
}

TEST_F(MainformTest, RecentItemOpensByPath)
{
    plugEverything();
    window_->startUp();
    const std::string a = project("a.psf");
    const std::string c = project("c.psf");
    // Slot 1 stays empty between the two paths, so the test can tell which slot a moved entry
    // lands in.
    settings_.record.recent[0].assign(a);
    settings_.record.recent[2].assign(c);
    window_->updateCommands();
    EXPECT_TRUE(enabled("menufile1"));
    EXPECT_TRUE(enabled("menufile3"));

    action("menufile3")->trigger();

    EXPECT_TRUE(state_.doc.projectOpen);
    EXPECT_EQ(caption(), "VORN-Console   " + c);
    // The two entries change places: the opened path goes from slot 2 to slot 0, and the one that
    // was there is found in slot 2.
    EXPECT_EQ(settings_.record.recent[0].str(), c);
    EXPECT_EQ(settings_.record.recent[2].str(), a);
    EXPECT_EQ(settings_.record.lastProjectFolder.str(), folder_);
    EXPECT_EQ(state_.doc.projectFolder, folder_);
    // The recent items follow the rule of Open: they are off while a project is open.
    EXPECT_FALSE(enabled("menufile1"));

    // The list reached the file.
    Settings reread(settings_.path(), folder_);
    // Reading the file with a second Settings object shows that the new order was saved, not just
    // kept in memory.
    ASSERT_EQ(reread.readSettings(), Settings::ReadResult::Ok);
    EXPECT_EQ(reread.record.recent[0].str(), c);
}

// Paths are UTF-8 in the program and one byte per character in the settings record. The test
// follows one name through both directions, then one that cannot be converted.
TEST_F(MainformTest, RecentPathsAreStoredInTheFilesCodePage)
{
    window_->startUp();
    const std::string cafe = project("caf\xC3\xA9.psf");  // "café.psf" in UTF-8
    window_->openProjectByPath(cafe);
    window_->closeProject();
    // The accented letter takes two bytes in the path, C3 A9, and the single byte E9 in the
    // record.
    EXPECT_EQ(settings_.record.recent[0].str(), folder_ + "caf\xE9.psf");
    EXPECT_EQ(text("menufile1"), QString::fromUtf8("&1 caf\xC3\xA9.psf"));
    action("menufile1")->trigger();
    EXPECT_TRUE(state_.doc.projectOpen);
    // The path has to return to UTF-8 before it is used: with the stored byte E9 the file would
    // not be found.
    EXPECT_EQ(state_.doc.projectPath, cafe);
    window_->closeProject();

    // A path the code page cannot hold opens, but stays out of the list.
    const std::string cyrillic = project("\xD0\xB6.psf");
    window_->openProjectByPath(cyrillic);
    EXPECT_TRUE(state_.doc.projectOpen);
    // The slot still holds the earlier path, so the Cyrillic name was neither added nor stored in
    // a damaged form.
    EXPECT_EQ(settings_.record.recent[0].str(), folder_ + "caf\xE9.psf");
    // Staying out of the list is silent, because the project itself did open.
    EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(MainformTest, RecentItemWhoseFileWentIsNotFoundAndHidden)
{
    window_->startUp();
    const std::string a = project("a.psf");
    settings_.record.recent[0].assign(a);
    window_->updateCommands();
    // The file goes after the menu was refreshed, so the item is still there to be chosen although
    // its target is gone.
    fs::remove(a);

    action("menufile1")->trigger();

    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].text, "The Project file was not found!");
    EXPECT_FALSE(state_.doc.projectOpen);
    // The failed open refreshes the menu as well, so the dead item cannot be chosen a second time.
    EXPECT_FALSE(visible("menufile1"));
}

TEST_F(MainformTest, CaptionsOfTheOpenPaths)
{
    plugEverything();
    window_->startUp();
    EXPECT_EQ(caption(), "VORN-Console  ");
    const std::string writable = project("w.psf");
    const std::string locked = project("r.psf");
    makeReadOnly(locked);

    struct Case {
        bool byDialog;
        std::string path;
        std::string caption;
    };
    // The caption tells how the project was opened: "  : " before the path after the dialog, three
    // blanks after opening by path. Read-only adds its suffix in both ways.
    const Case cases[] = {
        {true, writable, "VORN-Console  : " + writable},
        {true, locked, "VORN-Console  : " + locked + " (Read Only)"},
        {false, writable, "VORN-Console   " + writable},
        {false, locked, "VORN-Console   " + locked + " (Read Only)"},
    };
    for (const Case& c : cases) {
        // The recorder is shared by the rounds, so an earlier read-only notice would spoil the
        // counts below.
        clearMessages();
        if (c.byDialog) {
            chosen_ = c.path;
            action("Open1")->trigger();
        } else {
            window_->openProjectByPath(c.path);
        }
        EXPECT_TRUE(state_.doc.projectOpen);
        EXPECT_EQ(caption(), c.caption);
        const bool readOnly = c.path == locked;
        EXPECT_EQ(state_.doc.readOnly, readOnly);
        if (readOnly) {
            // The notice comes once for each opening, whichever way was used, and is information,
            // not an error: the project stays open.
            EXPECT_EQ(messages_.beeps, 1);
            ASSERT_EQ(messages_.boxes.size(), 1u);
            EXPECT_EQ(messages_.boxes[0].icon, MessageIcon::Information);
            EXPECT_EQ(messages_.boxes[0].text, "The Project Setup File is Read Only! The project can only be "
                                               "viewed \"as is\", and cannot be edited.");
        } else {
            EXPECT_TRUE(messages_.boxes.empty());
        }
        EXPECT_EQ(state_.doc.record.title.str(), "Station hall");

        // Closing restores the bare caption and lets the next round start without a project.
        action("Close1")->trigger();
        EXPECT_FALSE(state_.doc.projectOpen);
        EXPECT_EQ(caption(), "VORN-Console  ");
    }
}

TEST_F(MainformTest, CaptionShowsAPathAsItIs)
{
    // The window must be shown first, because the native window whose title is read below does not
    // exist earlier.
    window_->show();
    window_->startUp();
    // Qt treats "[*]" in a window title as the place of its modified mark and removes it. The test
    // reads the title of the native window to see that a path containing it arrives whole.
    const std::string p = project("hall [*] & more.psf");
    window_->openProjectByPath(p);
    ASSERT_NE(window_->windowHandle(), nullptr);
    EXPECT_EQ(window_->windowHandle()->title().toStdString(), "VORN-Console   " + p);
}

TEST_F(MainformTest, InvalidFilesAreRejectedWithTheirMessageOnly)
{
    plugEverything();
    window_->startUp();
    const std::string shortFile = folder_ + "short.psf";
    // One hundred bytes are far fewer than a project record has, so this file fails by its size.
    const std::vector<char> some(100, 'x');
    writeBytes(shortFile, some.data(), some.size());
    const std::string badMagic = folder_ + "magic.psf";
    auto record = std::make_unique<ProjectRecord>();
    std::memset(record.get(), 0, sizeof(ProjectRecord));
    // The size and the second magic text are right here, so the first text alone must cause the
    // refusal.
    record->magic1.assign("APATSD9");
    record->magic2.assign(kMagic2);
    writeBytes(badMagic, record.get(), sizeof(ProjectRecord));
    const std::string noLengthByte = folder_ + "nolength.psf";
    record->magic1.assign(kMagic1);
    // The characters of the magic text remain in place and only the length is wrong, so comparing
    // the characters without the length would let this file through.
    record->magic1.len = 0;
    writeBytes(noLengthByte, record.get(), sizeof(ProjectRecord));

    struct Case {
        bool byDialog;
        std::string path;
        const char* message;
    };
    // The missing file gets a different text by each way: the dialog calls it not valid, opening
    // by path says that it was not found.
    const Case cases[] = {
        {true, shortFile, "This is Not a valid VORN-Console project (.psf) file!"},
        {true, badMagic, "This is Not a valid VORN-Console project (.psf) file!"},
        {true, noLengthByte, "This is Not a valid VORN-Console project (.psf) file!"},
        {true, folder_ + "missing.psf", "This is Not a valid VORN-Console project (.psf) file!"},
        {false, shortFile, "This is Not a valid VORN-Console project (.psf) file!"},
        {false, badMagic, "This is Not a valid VORN-Console project (.psf) file!"},
        {false, folder_ + "missing.psf", "The Project file was not found!"},
    };
    for (const Case& c : cases) {
        clearMessages();
        if (c.byDialog) {
            chosen_ = c.path;
            action("Open1")->trigger();
        } else {
            window_->openProjectByPath(c.path);
        }
        EXPECT_EQ(messages_.beeps, 1) << c.path;
        ASSERT_EQ(messages_.boxes.size(), 1u) << c.path;
        EXPECT_EQ(messages_.boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(messages_.boxes[0].text, c.message);
        // A refused file must leave no trace: no open project, the bare caption, the commands of
        // the closed state and an empty recent list.
        EXPECT_FALSE(state_.doc.projectOpen);
        EXPECT_EQ(caption(), "VORN-Console  ");
        EXPECT_TRUE(enabled("New1"));
        EXPECT_FALSE(enabled("Close1"));
        EXPECT_TRUE(settings_.record.recent[0].empty());
    }
}

TEST_F(MainformTest, OpenDialogStartsInTheLastProjectFolderWhenItExists)
{
    window_->startUp();
    settings_.record.lastProjectFolder.assign(folder_);
    // chosen_ has no value in this test, so each command ends as a cancelled dialog and just the
    // starting folder is recorded.
    action("Open1")->trigger();
    settings_.record.lastProjectFolder.assign(folder_ + "no-such-folder/");
    action("Open1")->trigger();
    settings_.record.lastProjectFolder.clear();
    action("Open1")->trigger();
    // A stored folder that does not exist and an empty one both give an empty start, which leaves
    // the choice to the dialog.
    EXPECT_EQ(dialogStarts_, (std::vector<std::string>{folder_, "", ""}));
    EXPECT_TRUE(messages_.boxes.empty()) << "cancelling the dialog says nothing";

    // The real dialog exists as a child of the window even while the hook answers in its place, so
    // its settings can be checked here.
    auto* dialog = window_->findChild<QFileDialog*>("OpenDialog1");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"VORN project setup file (*.psf)"});
    EXPECT_EQ(dialog->defaultSuffix(), "psf");
}

TEST_F(MainformTest, OpenDialogIsWideEnoughAndNamesOurFileType)
{
    auto* dialog = window_->findChild<QFileDialog*>("OpenDialog1");
    ASSERT_NE(dialog, nullptr);
    // Name, size, type and date columns beside the places: about 150
    // characters, as far as the screen allows.
    const QSize screen = dialog->screen()->availableGeometry().size();
    // The smaller of two measures is required, so that a small screen can pass: with 8-pixel
    // characters 140 of them need 1120 pixels, but on a screen 1280 wide 1024 are enough.
    EXPECT_GE(dialog->width(), std::min(140 * dialog->fontMetrics().averageCharWidth(), screen.width() * 8 / 10));
    EXPECT_GE(dialog->height(), std::min(30 * dialog->fontMetrics().height(), screen.height() * 8 / 10));

    // A project file is named as ours; another ".psf" (a console font) keeps
    // the type the desktop gives it.
    const std::string font = folder_ + "lat9w-16.psf";
    // This file shares the suffix but is no project, so the suffix alone cannot decide the type
    // shown.
    writeBytes(font, "\x36\x04\x02\x10", 4);
    ASSERT_NE(dialog->iconProvider(), nullptr);
    EXPECT_EQ(dialog->iconProvider()->type(QFileInfo(QString::fromStdString(project("hall.psf")))),
              "VORN project setup file");
    EXPECT_NE(dialog->iconProvider()->type(QFileInfo(QString::fromStdString(font))), "VORN project setup file");
}

TEST_F(MainformTest, OpenDialogChoosesTheProject)
{
    window_->hooks().chooseOpenPath = nullptr;  // the real OpenDialog1
    window_->startUp();
    const std::string p = project("chosen.psf");
    settings_.record.lastProjectFolder.assign(folder_);
    QString startedIn;
    // The command below blocks in the dialog's own event loop, so the steps that operate the
    // dialog must be queued first. They run once that loop is turning.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), "OpenDialog1");
        startedIn = dialog->directory().absolutePath() + "/";
        dialog->selectFile(QString::fromStdString(p));
        // accept() is protected in QFileDialog but public in QDialog, which is why the call goes
        // through the base class.
        static_cast<QDialog*>(dialog)->accept();  // runs the file dialog's own accept
    });
    action("Open1")->trigger();
    EXPECT_EQ(startedIn.toStdString(), folder_);
    EXPECT_TRUE(state_.doc.projectOpen);
    // The real dialog leads to the same caption form as the replaced one.
    EXPECT_EQ(caption(), "VORN-Console  : " + p);
}

TEST_F(MainformTest, StartsWithTheProjectFromTheCommandLineAndNoWelcome)
{
    plugEverything();
    const std::string p = project("start.psf");
    // Has to be set before the window is shown, as showing it begins the start-up that opens this
    // project.
    window_->setCommandLineProject(p);
    window_->show();
    // The project is opened from the event loop and not within show(), so the test has to wait.
    ASSERT_TRUE(test::waitUntil([&] { return state_.doc.projectOpen; }));
    EXPECT_EQ(caption(), "VORN-Console   " + p);
    // The switch is on, so it was the project on the command line that kept the welcome dialog
    // away, not the setting.
    EXPECT_EQ(settings_.record.showWelcome, 1);
    EXPECT_FALSE(window_->findChild<QTimer*>("Timer1")->isActive());
    EXPECT_EQ(welcomes_, 0);
    EXPECT_TRUE(fs::exists(folder_ + "console.ini")) << "default settings written first";
}

TEST_F(MainformTest, ShowsTheWelcomeDialogAfterTheTimerWhenAsked)
{
    plugEverything();
    // Shown instead of started by hand, so the test covers the way from the first show to the
    // timer.
    window_->show();
    auto* timer = window_->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    // The dialog comes from the timer, so events have to be processed until the hook has counted
    // it.
    ASSERT_TRUE(test::waitUntil([&] { return welcomes_ == 1; }));
    // The timer must have stopped after its first run, or the welcome would come back.
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(caption(), "VORN-Console  ");
}

TEST_F(MainformTest, NoWelcomeWhenSwitchedOff)
{
    plugEverything();
    settings_.writeDefaultSettings();
    settings_.record.showWelcome = 0;
    // startUp() reads the settings from the file, so changing the record in memory alone would not
    // reach it.
    ASSERT_TRUE(settings_.writeSettings());
    window_->startUp();
    auto* timer = window_->findChild<QTimer*>("Timer1");
    ASSERT_TRUE(timer->isActive());
    // The timer runs even with the welcome switched off. Waiting until it has stopped makes the
    // count below meaningful: before that, zero would prove nothing.
    ASSERT_TRUE(test::waitUntil([&] { return !timer->isActive(); }));
    EXPECT_EQ(welcomes_, 0);
}

TEST_F(MainformTest, DamagedSettingsAreSaidOnce)
{
    plugEverything();
    const char junk[10] = {};
    // Ten bytes are too few for a settings record, so the file exists but cannot be used.
    writeBytes(folder_ + "console.ini", junk, sizeof junk);
    bool portRead = false;
    // The hook is told whether settings are available for the port; the reset defaults count as
    // available.
    window_->hooks().useStoredPort = [&](bool read) { portRead = read; };

    window_->startUp();
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].icon, MessageIcon::Warning);
    EXPECT_EQ(messages_.boxes[0].text, kSettingsDamagedText);
    EXPECT_EQ(messages_.beeps, 1);
    EXPECT_TRUE(portRead) << "the link gets the reset defaults";

    // The next start reads the reset file without a word.
    clearMessages();
    // A second set of settings, state and window over the same file plays the next start of the
    // program.
    Settings again(settings_.path(), folder_);
    AppState state(again);
    Tmainform next(state, messages_, shell_);
    next.startUp();
    // No box means that the first start replaced the damaged file and did not just carry on with
    // defaults in memory.
    EXPECT_TRUE(messages_.boxes.empty());
}

TEST_F(MainformTest, UnreadableSettingsLeaveTheProgramWithoutThem)
{
    plugEverything();
    // A folder in the place of the file is found by name but cannot be read as one, which differs
    // from both a missing and a damaged file.
    fs::create_directory(folder_ + "console.ini");  // there, but not a file to read
    // Starts as true, so that false afterwards shows that the hook was called, and with what.
    bool portRead = true;
    window_->hooks().useStoredPort = [&](bool read) { portRead = read; };
    window_->startUp();
    EXPECT_FALSE(portRead) << "the link falls back to LPT1";
    EXPECT_TRUE(messages_.boxes.empty());
    EXPECT_EQ(settings_.record.showWelcome, 0);
    // The program stays usable without its settings.
    EXPECT_TRUE(enabled("Open1"));
}

TEST_F(MainformTest, FailedDefaultSettingsAreShownAndTheStartGoesOn)
{
    plugEverything();
    const char byte = 0;
    writeBytes(folder_ + "plain", &byte, 1);
    // A path below a plain file cannot be created whatever the user's rights, so this failure does
    // not depend on who runs the test.
    Settings blocked(folder_ + "plain/console.ini", folder_);  // its folder is a file
    AppState state(blocked);
    // The fixture's window is bound to settings_, so the blocked settings need a window of their
    // own. It shares the recorder for messages.
    Tmainform window(state, messages_, shell_);
    window.hooks().welcome = [this] { ++welcomes_; };
    window.startUp();
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].icon, MessageIcon::Error);
    // The wording of the system's error is left open; the box must at least name the file
    // concerned.
    EXPECT_NE(messages_.boxes[0].text.find(folder_ + "plain/console.ini"), std::string::npos);
    // The caption and the two commands show that the start went on after the error and reached its
    // normal end.
    EXPECT_EQ(window.windowTitle(), "VORN-Console  ");
    EXPECT_TRUE(window.findChild<QAction*>("Open1")->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>("Close1")->isEnabled());
}

TEST_F(MainformTest, StartUpRunsTheLinkHooksInOrder)
{
    std::vector<std::string> calls;
    // The text noted also carries the argument, so one comparison checks both the order and the
    // flag.
    window_->hooks().useStoredPort = [&](bool read) { calls.push_back(read ? "port" : "port-unread"); };
    window_->hooks().idleHandshake = [&] { calls.push_back("idle"); };
    window_->hooks().selectFirstTrigger = [&] { calls.push_back("select"); };
    window_->startUp();
    // The port has to be known before the other two hooks can use the link, so it comes first.
    EXPECT_EQ(calls, (std::vector<std::string>{"port", "select", "idle"}));
}

TEST_F(MainformTest, PageCommandsRunTheLoop)
{
    plugEverything();
    window_->startUp();
    window_->openProjectByPath(project("a.psf"));
    struct Case {
        const char* control;
        std::size_t page;  // index in pages_: 0,1,2,3,4,5,7 registered in that order
    };
    // The second number is an index, not a page code: 6 is the page registered under code 7, and
    // 0, 1, 2, 4 and 5 equal their codes. Index 3 is not opened by any of these commands.
    const Case cases[] = {{"SetupWizard1", 6}, {"HardwareTriggers1", 0}, {"Schedule1", 1}, {"SerialRS4851", 2},
                          {"TriggerDetails1", 4}, {"Download1", 5}};
    for (const Case& c : cases) {
        const int before = pages_[c.page]->shown;
        action(c.control)->trigger();
        EXPECT_EQ(pages_[c.page]->shown, before + 1) << c.control;
        // The fixture's page chose the end, and the command must leave the loop with that value
        // standing.
        EXPECT_EQ(state_.nextPage, kPageEnd);
        // The "New" commands open their page on the first free event.
        EXPECT_EQ(pages_[c.page]->openedOnFree, c.page <= 2) << c.control;
        // A flag left set would make the next page open on a free event although its command did
        // not ask for one.
        EXPECT_FALSE(state_.openOnFreeEvent) << c.control;
    }
    for (const char* name : {"bigwizardbut", "bigtriggerdetailsbut", "bigcompilebut"})
        qobject_cast<QPushButton*>(control(name))->click();
    for (const char* name : {"toolbutwizard", "toolbuttrigsall", "toolbutdownload"})
        qobject_cast<QToolButton*>(control(name))->click();
    // Three shows each: one from the menu item above, one from the large button and one from the
    // tool button.
    EXPECT_EQ(pages_[6]->shown, 3);
    EXPECT_EQ(pages_[4]->shown, 3);
    EXPECT_EQ(pages_[5]->shown, 3);
}

TEST_F(MainformTest, ErrorInACommandIsShownAndTheProgramGoesOn)
{
    plugEverything();
    // The hook throws as a file that cannot be written would. The exception must end inside the
    // command, as it may not pass through Qt's event handling.
    window_->hooks().about = [] { throw FileError("/opt/vorn/console.ini", "Permission denied"); };
    window_->startUp();
    action("About1")->trigger();
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_EQ(messages_.boxes[0].icon, MessageIcon::Error);
    // The box text is the path, a colon and the reason, the two parts given to FileError.
    EXPECT_EQ(messages_.boxes[0].text, "/opt/vorn/console.ini: Permission denied");

    // A second command after the failure shows that the window still works.
    action("Help2")->trigger();
    ASSERT_EQ(shell_.urls.size(), 1u);
    // The help page is looked for below the program folder, which the fixture sets to the
    // temporary folder, and is opened as a local file.
    EXPECT_EQ(shell_.urls[0], QUrl::fromLocalFile(QString::fromStdString(folder_ + "HTMLHelp/default.htm")));
}

TEST_F(MainformTest, NewProjectAppliedOpensItWithTheDialogCaption)
{
    plugEverything();
    window_->startUp();
    const std::string p = project("new.psf");
    // Acts as the dialog does when a new project is applied: it sets the path and the open state
    // itself, and true tells the window to take them over.
    window_->hooks().projectSummary = [&] {
        EXPECT_FALSE(state_.editingProperties);
        state_.doc.projectPath = p;
        state_.doc.projectOpen = true;
        return true;
    };
    qobject_cast<QPushButton*>(control("bignewbut"))->click();
    // A new project gets the caption form of the open dialog, with the colon, and enters the
    // recent list.
    EXPECT_EQ(caption(), "VORN-Console  : " + p);
    EXPECT_EQ(settings_.record.recent[0].str(), p);
    EXPECT_TRUE(enabled("Close1"));

    window_->hooks().projectSummary = [&] {
        // The same dialog serves both commands; this flag is how it learns that an existing
        // project is being edited.
        EXPECT_TRUE(state_.editingProperties);
        return false;
    };
    action("Properties1")->trigger();
    // Leaving the properties without applying must not change the caption.
    EXPECT_EQ(caption(), "VORN-Console  : " + p);
}

TEST_F(MainformTest, CaptionsHintsAndKeyboardOrder)
{
    struct Text {
        const char* name;
        const char* text;
    };
    // These texts exist as soon as the window is built, so the test needs no startUp().
    const Text captions[] = {
        {"New1", "&New"}, {"Open1", "&Open"}, {"Close1", "&Close"}, {"Properties1", "&Properties"},
        {"Print1", "&Print"}, {"Printpre1", "&Print Preview"}, {"Printt1", "Prin&t"}, {"Exit1", "&Exit"},
        {"Triggers1", "&Triggers"}, {"SetupWizard1", "&Setup Wizard"}, {"HardwareTriggers1", "... New Hardware"},
        {"Schedule1", "... New Schedule"}, {"SerialRS4851", "... New Serial RS-485"},
        {"TriggerDetails1", "&Trigger Details"}, {"HardwareStatus1", "&Status"}, {"Download1", "&Download"},
        {"Ports1", "&Ports"}, {"Advanced1", "&Advanced"}, {"Help2", "&Help"}, {"About1", "&About VORN - Console"},
    };
    for (const Text& t : captions)
        EXPECT_EQ(text(t.name), t.text) << t.name;
    const Text hints[] = {
        {"toolbutnew", "Create a New Project"}, {"toolbutopen", "Open Existing Project"},
        {"toolbutclose", "Close Current Project"}, {"toolbutproperties", "Display Current Project Properties"},
        {"toolbutpreview", "Preview Print Project Details"}, {"toolbutprint", "Print Project Details"},
        {"toolbutwizard", "Trigger Setup Wizard"}, {"toolbuttrigsall", "Show Trigger(s) Details"},
        {"toolbutdownload", "Compile and Download"}, {"bignewbut", "Create a New Project ..."},
        {"bigopenbut", "Open an Existing Project ..."}, {"bigwizardbut", "Open the New Trigger Wizard ..."},
        {"bigtriggerdetailsbut", "Open and shows Trigger Details..."}, {"bigcompilebut", "Compile and Download ..."},
    };
    for (const Text& t : hints) {
        // Each hint is expected twice, as the tip at the pointer and as the text in the status
        // bar.
        EXPECT_EQ(control(t.name)->property("toolTip").toString(), t.text) << t.name;
        EXPECT_EQ(control(t.name)->property("statusTip").toString(), t.text) << t.name;
    }
    const char* order[] = {"bignewbut", "bigopenbut", "bigwizardbut", "bigtriggerdetailsbut", "bigcompilebut"};
    // Five buttons give four neighbouring pairs. Each must follow its predecessor directly, so a
    // widget slipped in between fails the test as well.
    for (int i = 0; i + 1 < 5; ++i)
        EXPECT_EQ(qobject_cast<QWidget*>(control(order[i]))->nextInFocusChain(), control(order[i + 1])) << order[i];
    EXPECT_NE(control("ToolBar1"), nullptr);
    EXPECT_NE(control("nameline"), nullptr);
}

TEST_F(MainformTest, EnterOnAFocusedBigButtonRunsItsCommandAsSpaceDoes)
{
    plugEverything();
    int summaries = 0;
    window_->hooks().projectSummary = [&] {
        ++summaries;
        return false;
    };
    window_->show();
    // Keyboard focus needs a window that is really on the screen, so the test waits for it before
    // sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    auto* big = qobject_cast<QWidget*>(control("bignewbut"));
    // Key_Return is the main key and Key_Enter the one on the keypad. A push button reacts to
    // Space by itself, but outside a dialog not to the other two.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        // The focus is set again for each key, so that a round does not depend on where the last
        // command left it.
        big->setFocus();
        const int before = summaries;
        QTest::keyClick(big, key);
        // Counting from the value before the key shows that one press runs the command once.
        EXPECT_TRUE(test::waitUntil([&] { return summaries == before + 1; })) << key;
    }
}

TEST_F(MainformTest, ExitClosesTheWindow)
{
    window_->show();
    ASSERT_TRUE(window_->isVisible());
    action("Exit1")->trigger();
    // With no project open there is nothing to confirm, so the window closes at once.
    EXPECT_FALSE(window_->isVisible());
}

// Closing a project or quitting with an incomplete event warns and names it;
// No stays, Yes goes all the same.
TEST_F(MainformTest, LeavingAnIncompleteProjectWarnsAndNamesTheFirstEvent)
{
    window_->startUp();
    window_->show();
    window_->openProjectByPath(project("open.psf"));
    ASSERT_TRUE(state_.doc.projectOpen);
    // Timer 3 is programmed and has a priority, but lacks what the warning below lists: an audio
    // file and an active day.
    state_.doc.record.timer(3) = {1, 5, 0, 0, 0, 0, 0, {}};
    const std::string warning = "This project holds an event that is not complete, so it cannot be downloaded yet:"
                                "\r\nTimer 3: no audio file, no active day\r\n\r\n";
    clearMessages();
    action("Close1")->trigger();
    // No answer was queued, and the recorder's reply then counts as No: the project stays open.
    ASSERT_EQ(messages_.boxes.size(), 1u);
    EXPECT_TRUE(messages_.boxes[0].question);
    EXPECT_EQ(messages_.boxes[0].icon, MessageIcon::Confirmation);
    EXPECT_EQ(messages_.boxes[0].text, warning + "Close the project all the same?");
    EXPECT_TRUE(state_.doc.projectOpen);

    clearMessages();
    action("Exit1")->trigger();
    ASSERT_EQ(messages_.boxes.size(), 1u);
    // Quitting asks with the same warning and a different last line, and here too No keeps the
    // window.
    EXPECT_EQ(messages_.boxes[0].text, warning + "Quit all the same?");
    EXPECT_TRUE(window_->isVisible());

    // The queued answer is Yes, so this time the project closes although the event is still
    // incomplete.
    messages_.answers.push_back(true);
    action("Close1")->trigger();
    EXPECT_FALSE(state_.doc.projectOpen);
    clearMessages();
    action("Exit1")->trigger();  // no project: no question
    EXPECT_TRUE(messages_.boxes.empty());
    EXPECT_FALSE(window_->isVisible());
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// The window shown and active, as the user meets it.
class MainformKeys : public MainformTest {
protected:
    // Runs after the fixture's constructor and before each test. The two hooks are set after
    // plugEverything(), which would otherwise replace the counting versions with empty ones.
    void SetUp() override
    {
        plugEverything();
        window_->hooks().print = [this] { ++prints_; };
        window_->hooks().projectSummary = [this] {
            ++summaries_;
            return false;
        };
        window_->show();
        window_->startUp();
        QApplication::setActiveWindow(window_.get());
        // Shortcuts and menu keys work only in the active window, and activation may arrive later
        // through the event loop.
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window_.get(); }));
    }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sends the key where a real one would go: to an open menu first, then to the widget with
        // the focus, then to the window itself.
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // Null when no popup is open, which the tests use to tell whether a key opened a menu.
    QMenu* openMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    int prints_ = 0;
    int summaries_ = 0;
};

TEST_F(MainformKeys, TheUsualShortcutsAreShownAndWork)
{
    const std::pair<const char*, QKeySequence> keys[] = {
        {"New1", QKeySequence("Ctrl+N")},   {"Open1", QKeySequence("Ctrl+O")}, {"Close1", QKeySequence("Ctrl+W")},
        {"Printt1", QKeySequence("Ctrl+P")}, {"Exit1", QKeySequence("Ctrl+Q")}, {"Help2", QKeySequence("F1")},
    };
    // The shortcuts are compared on the items first; the presses below then show that the keys
    // really run them.
    for (const auto& [name, key] : keys)
        EXPECT_EQ(action(name)->shortcut(), key) << name;  // a menu shows its item's shortcut
    EXPECT_EQ(text("New1"), "&New") << "the designed mnemonics stay";

    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(summaries_, 1);
    press(Qt::Key_P, Qt::ControlModifier);
    // The key must respect the disabled item: the hook is plugged in, but no project is open.
    EXPECT_EQ(prints_, 0) << "nothing to print without a project";
    press(Qt::Key_F1);
    ASSERT_EQ(shell_.urls.size(), 1u);
    EXPECT_EQ(shell_.urls[0], QUrl::fromLocalFile(QString::fromStdString(folder_ + "HTMLHelp/default.htm")));

    // The path has to be in place before Ctrl+O, because the replaced dialog answers at once.
    chosen_ = project("a.psf");
    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(state_.doc.projectOpen);
    press(Qt::Key_P, Qt::ControlModifier);
    // The same key that did nothing before prints now that a project is open.
    EXPECT_EQ(prints_, 1);
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(state_.doc.projectOpen);
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window_->isVisible());
}

// Two menus share the letter H. Each press of Alt+H moves on to the other one, and the third press
// comes round to the first again.
TEST_F(MainformKeys, ASharedMnemonicCyclesBetweenItsMenus)
{
    press(Qt::Key_H, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName(), "Hardware1");
    // Sent while the first menu is open, so the key arrives at the popup and not at the window.
    press(Qt::Key_H, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName(), "Help1");
    press(Qt::Key_H, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->objectName(), "Hardware1");
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
}

TEST_F(MainformKeys, KeysReachTheWindowAgainAfterADialogCloses)
{
    // The open dialog stands for every dialog the window opens.
    window_->hooks().chooseOpenPath = [this](const std::string&) -> std::optional<std::string> {
        QDialog dialog(window_.get());
        // exec() blocks, so the closing is queued beforehand and runs inside the dialog's own
        // loop. Using the dialog as context ties the timer to its lifetime.
        QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
        dialog.exec();
        return std::nullopt;
    };
    action("Open1")->trigger();
    // The window becomes active again through the event loop, some time after the dialog is gone.
    EXPECT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == window_.get(); }, 2000));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // The focus must lie on an enabled widget of this window; on a disabled one or elsewhere the
    // next key would be lost.
    EXPECT_EQ(focus->window(), window_.get());
    EXPECT_TRUE(focus->isEnabled());
    press(Qt::Key_P, Qt::AltModifier);
    ASSERT_NE(openMenu(), nullptr) << "the first Alt+letter opens its menu";
    EXPECT_EQ(openMenu()->objectName(), "Project1");
    press(Qt::Key_Escape);
}

TEST_F(MainformTest, ToolButtonsShowWhatTheyDoAndLookDisabledWhenOff)
{
    plugEverything();
    window_->startUp();
    // The project is needed because several of these buttons are disabled without one.
    window_->openProjectByPath(project("a.psf"));
    // Icons named as the desktop's theme names them; our own where it has none.
    const std::pair<const char*, const char*> icons[] = {
        {"toolbutnew", "document-new"},
        {"toolbutopen", "document-open"},
        {"toolbutclose", "document-close"},
        {"toolbutproperties", "document-properties"},
        {"toolbutpreview", "document-print-preview"},
        {"toolbutprint", "document-print"},
        {"toolbutwizard", "tools-wizard"},
        {"toolbuttrigsall", "view-list-details"},
        {"toolbutdownload", "vorn-download"},
    };
    // Mean difference per channel between two pictures of an icon.
    auto difference = [](const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                // Red, green and blue are summed and transparency is left out. At 24 by 24 pixels
                // there are 1728 channel values, so a mean above 8 needs a sum above 13824.
                sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            }
        return sum / (3.0 * a.width() * a.height());
    };
    std::vector<QImage> normals;
    for (const auto& [name, icon] : icons) {
        auto* button = qobject_cast<QToolButton*>(control(name));
        const QIcon i = button->icon();
        EXPECT_EQ(i.name(), icon) << name;
        // Both pictures are brought to one size and pixel format, so that they can be compared
        // point by point.
        const QImage on = i.pixmap(QSize(24, 24), QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage off = i.pixmap(QSize(24, 24), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_GT(difference(on, off), 8.0) << name << " looks the same when disabled";
        // Each icon is compared with those before it, which covers each pair once: 36 comparisons
        // for the nine buttons.
        for (const QImage& other : normals)
            EXPECT_GT(difference(on, other), 4.0) << name << " looks like another command";
        normals.push_back(on);
    }
}

TEST_F(MainformTest, StatusBarNamesThePortInUse)
{
    plugEverything();
    std::string port = "LPT1 (0x378) through /dev/parport0";
    // The hook returns the variable as it is at the time of the call, so a later change is seen
    // when the window asks again.
    window_->hooks().portInUse = [&] { return port; };
    // Changes the port as a choice in the options dialog would, without telling the window.
    window_->hooks().portOptions = [&] { port = "LPT2 (0x278): no /dev/parport device for this port"; };
    window_->startUp();
    auto* label = window_->findChild<QLabel*>("portlabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Port: LPT1 (0x378) through /dev/parport0");
    action("Ports1")->trigger();  // the choice changed in the options dialog
    // The new text shows that the window asks for the port again after the command and does not
    // keep the one from the start.
    EXPECT_EQ(label->text(), "Port: LPT2 (0x278): no /dev/parport device for this port");
}

}  // namespace
}  // namespace vorn
