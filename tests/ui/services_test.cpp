/*
 * Drives the program's desktop services against real Qt windows: message boxes, file dialogs,
 * links, disabled controls, focus, command errors, the busy cursor and the event pump. A modal
 * call holds up its caller, so those tests first queue a timer whose callback runs in the dialog's
 * own event loop, notes what is on show and closes it; the checks follow once the call has
 * returned. Where no real box is wanted, RecordingMessages collects boxes and beeps, and
 * FailingShell takes the place of the desktop's opener. The pump tests count queued calls against
 * a FakeClock to see when the event queue was run.
 */
#include "ui/services.h"
#include "ui/windowfit.h"
#include "base/fileerror.h"
#include "download/downloadtexts.h"
#include "support/gui/waituntil.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <QMetaObject>
#include <QTimer>

#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace vorn {
namespace {

TEST(QtMessages, ShowsAModalBoxWithTheIconTextAndOneOkButton)
{
    // What the callback reads while the box is up, kept for the checks made after show() has
    // returned.
    struct Seen {
        QMessageBox::Icon icon;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    std::vector<Seen> seen;
    QtMessages messages;
    const std::pair<MessageIcon, QMessageBox::Icon> icons[] = {{MessageIcon::Error, QMessageBox::Critical},
                                                               {MessageIcon::Warning, QMessageBox::Warning},
                                                               {MessageIcon::Information, QMessageBox::Information}};
    for (std::size_t i = 0; i < std::size(icons); ++i) {
        const auto& [icon, boxIcon] = icons[i];
        // Answers the box once it is up.
        QTimer::singleShot(0, [&] {
            // The cast gives null when the active modal window is not a message box. The assert
            // then leaves this callback only, not the test.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.push_back({box->icon(), box->text(), box->standardButtons()});
            box->accept();
        });
        messages.show(icon, "Line one\r\nLine two");
        // One entry more per round, 1 after the first icon and 3 after the last. The assert also
        // protects back(), which needs a vector that is not empty.
        ASSERT_EQ(seen.size(), i + 1);
        EXPECT_EQ(seen.back().icon, boxIcon);
        EXPECT_EQ(seen.back().text, "Line one\r\nLine two");
        EXPECT_EQ(seen.back().buttons, QMessageBox::Ok);
    }
}

TEST(QtMessages, ShowsADesignedDoubleAmpersandAsOne)
{
    QString shown;
    QtMessages messages;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    messages.show(MessageIcon::Warning, std::string(texts::kClockDiffers));
    EXPECT_EQ(shown, "The Date / Time difference between your PC & the VORN Hardware's clock exceeds 1 minute.");

    // A path in the system's error text is not a designed text: it keeps its "&&".
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    // runCommand() joins path and reason with ": " and passes them on without folding ampersands.
    // shown still holds the first box's text at this point, so the check below also proves that
    // the second callback ran.
    runCommand(messages, [] { throw FileError("/data/R&&D/a.psf", "Permission denied"); });
    EXPECT_EQ(shown, "/data/R&&D/a.psf: Permission denied");
    EXPECT_EQ(captionText("VORN Tests && Initialization"), "VORN Tests & Initialization");
    // Each "&&" becomes one "&", wherever it stands and however often, while a lone "&" is kept as
    // it is.
    EXPECT_EQ(captionText("A && B && C & D"), "A & B & C & D");
}

// A long refusal (a deep path that no blank breaks, then a sentence) wraps
// inside the screen and keeps its OK button in view; its text stays whole.
TEST(QtMessages, ALongTextWrapsWithinTheScreen)
{
    // The path is 11 + 20 + 1 + 160 + 9 = 201 characters long, and its 160 letters in a row offer
    // an ordinary word wrap no place to break.
    const std::string path = "/home/user/" + std::string(20, 'd') + "/" + std::string(160, 'x') + "/bell.wav";
    const std::string text = path + " is not MPEG audio (MP3): the VORN Hardware cannot play it. Please choose an "
                                    "MP3 file, or convert this one to MP3 first.";
    fitWindowsWhenShown();  // as the program does, so that the box is fitted as it shows
    QtMessages messages;
    // false shows a plain message and true a question, since both kinds of box have to cope with
    // the long text.
    for (const bool question : {false, true}) {
        QRect box, screen, ok;
        QString shown;
        // Starts as true so that a callback that did not get as far as looking at the box fails
        // the check below.
        bool scrolled = true;
        QTimer::singleShot(0, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(b, nullptr);
            box = b->frameGeometry();
            screen = b->screen()->availableGeometry();
            QAbstractButton* button = b->buttons().front();
            // The button's place in the box's own coordinates, to be compared with a rectangle
            // that starts at (0, 0) and has the box's size.
            ok = QRect(button->mapTo(b, QPoint(0, 0)), button->size());
            shown = b->text();
            scrolled = b->findChild<QScrollArea*>() != nullptr;  // the fitter had to scroll it
            // Closes either kind of box; the answer to the question is not used.
            b->reject();
        });
        if (question)
            messages.askYesDefault(MessageIcon::Confirmation, text);
        else
            messages.show(MessageIcon::Error, text);
        EXPECT_LE(box.width(), screen.width()) << question;
        EXPECT_FALSE(scrolled) << question;
        EXPECT_TRUE(QRect(QPoint(0, 0), box.size()).contains(ok)) << question;
        // U+200B is the zero-width space, an invisible place where a line may break. With these
        // taken out the text must match the original character by character.
        shown.remove(QChar(0x200B));
        EXPECT_EQ(shown.toStdString(), text);
    }
}

// Before a deliberate, harmless action Yes is the default button; before one
// that cannot be taken back, No.
TEST(QtMessages, TheDefaultAnswerIsYesOnlyWhenAskedSo)
{
    QtMessages messages;
    for (const bool yesDefault : {false, true}) {
        QString pressed;
        QTimer::singleShot(0, [&] {
            auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(b, nullptr);
            // A box may have no default button at all, and defaultButton() is then null, so this
            // is checked before the button is used.
            ASSERT_NE(b->defaultButton(), nullptr);
            pressed = b->defaultButton()->text();
            b->defaultButton()->click();
        });
        const bool yes = yesDefault ? messages.askYesDefault(MessageIcon::Confirmation, "Read the unit now?")
                                    : messages.ask(MessageIcon::Confirmation, "Erase the unit?");
        // The default button's answer must equal yesDefault: ask() gives false through No,
        // askYesDefault() gives true through Yes. The button's label only helps to read a failure.
        EXPECT_EQ(yes, yesDefault) << pressed.toStdString();
    }
}

// Every file dialog of the program gives the Name column the room that the
// other columns leave, so that long file names can be read.
TEST(FileDialogs, TheNameColumnHasRoom)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    // Kept as callables, so that the loop can queue the timer before it opens the dialog.
    const std::pair<const char*, std::function<void()>> dialogs[] = {
        {"open", [&] { chooseOpenFile(nullptr, "Open", folder, "All files (*)"); }},
        {"save", [&] { chooseSaveFile(nullptr, "Save", folder + "/a.csv", "CSV files (*.csv)"); }},
        {"folder", [&] { chooseFolder(nullptr, "Folder", folder); }},
    };
    for (const auto& [name, open] : dialogs) {
        // These start values fail the first check, as 0 is less than 40 * 1, so a callback that
        // stopped early does not go unnoticed.
        int nameColumn = 0, others = 0, charWidth = 1;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Qt's own file dialog gives its detail list this object name. A native desktop dialog
            // has no such child, and the assert below would stop the callback.
            auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            ASSERT_NE(list, nullptr);
            // The header gets its widths some time after the dialog is up. The result is not
            // looked at, because a column that stays narrow is caught by the checks after open().
            test::waitUntil([&] { return list->header()->sectionSize(0) > list->header()->defaultSectionSize(); });
            nameColumn = list->header()->sectionSize(0);
            // Section 0 is the name, so the sum starts at 1. A hidden section has size 0 and adds
            // nothing.
            for (int column = 1; column < list->header()->count(); ++column)
                others += list->header()->sectionSize(column);
            charWidth = QFontMetrics(dialog->font()).averageCharWidth();
            dialog->reject();
        });
        open();
        // Room for about 40 average characters: with a mean width of 7 pixels the column must have
        // at least 280.
        EXPECT_GE(nameColumn, 40 * charWidth) << name;
        EXPECT_GE(nameColumn, others) << name;
    }
}

// Opens nothing: the opener fails at once, later, or cannot be started.
class FailingShell : public Shell {
public:
    // FailsNow reports the failure before launch() returns, FailsLater keeps the callback for the
    // test to call, and CannotStart returns false without using it.
    enum class Mode { FailsNow, FailsLater, CannotStart };
    FailingShell(Messages& messages, Mode mode) : Shell(&messages), mode_(mode) {}
    // Set by a FailsLater launch only. The test may copy it and call the copy after the shell has
    // gone.
    std::function<void()> later;

protected:
    // A return of true means only that an opener was started; its failure may still arrive through
    // failed, during this call or long after it.
    bool launch(const QUrl&, std::function<void()> failed) override
    {
        switch (mode_) {
        case Mode::FailsNow:
            failed();
            return true;
        case Mode::FailsLater:
            later = failed;
            return true;
        case Mode::CannotStart:
            return false;
        }
        // The three modes return inside the switch, so this line serves only a value outside the
        // enumeration.
        return false;
    }

private:
    Mode mode_;
};

TEST(Shell, APageOrLinkThatCannotBeOpenedIsNamedInABox)
{
    QTemporaryDir dir;
    // The slash at the end belongs to the folder, because the page's path is appended to it
    // directly.
    const std::string folder = dir.path().toStdString() + "/";
    QDir(dir.path()).mkdir("HTMLHelp");
    // An empty file is enough. The start page exists and the overview page does not, which is how
    // the cases below tell "not opened" from "not found".
    QFile page(dir.path() + "/HTMLHelp/default.htm");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    const std::string path = folder + "HTMLHelp/default.htm";

    struct Case {
        FailingShell::Mode mode;
        QUrl url;
        std::string text;
    };
    // The expected text is a sentence, CR LF and the thing's name: a local path, a mail address
    // without its "mailto:", or the whole link.
    const Case cases[] = {
        {FailingShell::Mode::FailsNow, helpPageUrl(folder, kHelpStartPage),
         std::string(kPageNotOpenedText) + "\r\n" + path},
        {FailingShell::Mode::CannotStart, helpPageUrl(folder, kHelpStartPage),
         std::string(kPageNotOpenedText) + "\r\n" + path},
        {FailingShell::Mode::FailsNow, helpPageUrl(folder, kHelpOverviewPage),  // not there at all
         std::string(kPageNotFoundText) + "\r\n" + folder + "HTMLHelp/overview.htm"},
        {FailingShell::Mode::FailsNow, QUrl("mailto:support@vorn-hardware.example"),
         std::string(kMailNotOpenedText) + "\r\nsupport@vorn-hardware.example"},
        {FailingShell::Mode::FailsNow, QUrl("https://vorn-hardware.example"),
         std::string(kLinkNotOpenedText) + "\r\nhttps://vorn-hardware.example"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so that the counts of one box and one beep belong to this
        // launch alone.
        test::RecordingMessages messages;
        FailingShell shell(messages, c.mode);
        shell.openUrl(c.url);
        ASSERT_EQ(messages.boxes.size(), 1u) << c.url.toString().toStdString();
        EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(messages.boxes[0].text, c.text);
        EXPECT_EQ(messages.beeps, 1);
    }

    // A failure the opener reports after a while is shown then; after the
    // shell has gone it is dropped.
    test::RecordingMessages messages;
    // Declared outside the block so that the copied callback outlives the shell.
    std::function<void()> report;
    {
        FailingShell shell(messages, FailingShell::Mode::FailsLater);
        // The opener did start, so openUrl() returns true and no box is up yet.
        EXPECT_TRUE(shell.openUrl(helpPageUrl(folder, kHelpStartPage)));
        EXPECT_TRUE(messages.boxes.empty());
        shell.later();
        EXPECT_EQ(messages.boxes.size(), 1u);
        report = shell.later;
    }
    // The shell has been destroyed, so the callback must do without it; the count stays at 1.
    report();
    EXPECT_EQ(messages.boxes.size(), 1u);
}

TEST(DisabledWhileWorking, RestoresEachControlAndGivesTheFocusBack)
{
    QWidget window;
    // The layout and the controls are children of window, which deletes them when it leaves scope.
    auto* layout = new QVBoxLayout(&window);
    auto* start = new QPushButton("Start", &window);
    auto* other = new QPushButton("Other", &window);
    auto* off = new QPushButton("Off", &window);
    auto* next = new QCheckBox("Next", &window);
    for (QWidget* w : std::initializer_list<QWidget*>{start, other, off, next})
        layout->addWidget(w);
    // Off beforehand, so that a guard that simply enabled its controls at the end would be caught.
    off->setEnabled(false);
    window.show();
    // The application has a focus widget only while one of its windows is active, so the window is
    // activated before setFocus().
    QApplication::setActiveWindow(&window);
    start->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), start);
    {
        // The constructor disables the three controls, and the destructor at the closing brace
        // restores them. next is left out, so the focus has somewhere to go.
        DisabledWhileWorking working{start, other, off};
        EXPECT_FALSE(start->isEnabled());
        EXPECT_FALSE(other->isEnabled());
        EXPECT_NE(QApplication::focusWidget(), start);  // pushed on by the disabling
    }
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(other->isEnabled());
    EXPECT_FALSE(off->isEnabled()) << "a control that was off stays off";
    EXPECT_EQ(QApplication::focusWidget(), start);
    // A Space now acts on the button, not on the check box behind it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(next->isChecked());
}

TEST(HandBackKeyboard, TheWindowIsActiveAgainWhenItsDialogCloses)
{
    handBackKeyboardAfterDialogs();
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
    QDialog dialog(&window);
    // The dialog is also the timer's context object, so the callback is dropped if the dialog
    // should go first.
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    dialog.exec();
    // A change of the active window may need some turns of the event loop, so it is awaited and
    // not read at once.
    EXPECT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &window; }, 2000))
        << "active: " << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                        : "none");
}

TEST(RunCommand, ShowsTheFileErrorTextAndGoesOn)
{
    test::RecordingMessages messages;
    bool ran = false;
    // The exception ends here and turns into false, so the next command still runs. That one
    // returns true and adds neither a beep nor a box.
    EXPECT_FALSE(runCommand(messages, [] { throw FileError("/data/a.psf", "Permission denied"); }));
    EXPECT_TRUE(runCommand(messages, [&] { ran = true; }));

    EXPECT_TRUE(ran);
    EXPECT_EQ(messages.beeps, 1);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text, "/data/a.psf: Permission denied");
}

TEST(RunCommand, ShowsOtherExceptionsToo)
{
    test::RecordingMessages messages;
    EXPECT_FALSE(runCommand(messages, [] { throw std::runtime_error("disk full"); }));
    // An int has no what() to show, so the test asks only that the box is not empty.
    EXPECT_FALSE(runCommand(messages, [] { throw 42; }));
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text, "disk full");
    EXPECT_FALSE(messages.boxes[1].text.empty());
}

TEST(BusyCursor, IsRestoredWhenTheScopeEndsByAnException)
{
    // Qt keeps override cursors on a stack, and null means that it is empty. A cursor left over
    // from before would spoil the last check.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    test::RecordingMessages messages;
    runCommand(messages, [] {
        // The throw below unwinds this function and so destroys busy before a handler in
        // runCommand() gets to run.
        BusyCursor busy;
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw FileError("/x", "Input/output error");
    });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(messages.boxes.size(), 1u);
}

TEST(HelpPage, IsTheFileInTheHelpFolderBesideTheProgram)
{
    EXPECT_EQ(helpPageUrl("/opt/vorn/", kHelpStartPage),
              QUrl::fromLocalFile("/opt/vorn/HTMLHelp/default.htm"));
    EXPECT_EQ(helpPageUrl("/opt/vorn/", kHelpOverviewPage),
              QUrl::fromLocalFile("/opt/vorn/HTMLHelp/overview.htm"));
}

TEST(QtPump, RunsTheQueueAtMostOncePerGap)
{
    test::FakeClock clock;  // moves 1 µs per reading
    QtPump pump(clock, 5);
    int ran = 0;
    // A queued call runs only when the event queue is worked off, so ran shows how often the pump
    // let that happen.
    auto post = [&] { QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection); };

    post();
    pump.pump();
    EXPECT_EQ(ran, 1) << "the first request runs the queue";

    post();
    // One call is waiting all the time. At one reading per request, 100 requests move the clock by
    // 100 µs, far less than the gap of 5 ms.
    for (int i = 0; i < 100; ++i)
        pump.pump();
    EXPECT_EQ(ran, 1) << "requests within the gap do not";

    // The call posted before the loop is still in the queue, so no new one is needed for ran to
    // become 2.
    clock.advanceMs(5);
    pump.pump();
    EXPECT_EQ(ran, 2) << "the first request after the gap does";
}

TEST(QtPump, GapZeroRunsTheQueueEveryTime)
{
    test::FakeClock clock(0);
    QtPump pump(clock, 0);
    int ran = 0;
    // The test does not advance the clock between the rounds; with a gap of 0 each of the three
    // calls must run all the same.
    for (int i = 0; i < 3; ++i) {
        QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);
        pump.pump();
    }
    EXPECT_EQ(ran, 3);
}

}  // namespace
}  // namespace vorn
