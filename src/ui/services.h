// Services that every window of the desktop program uses: message boxes, the
// busy cursor, opening help pages and links, the top-level error handler, and
// the clock and message pump that the link's waits see.
#pragma once

#include "base/clock.h"
#include "base/messages.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QFileDialog;
class QScrollArea;
class QWidget;

namespace vorn {

// The warning beep, then a modal box with the icon and a single OK button.
// Texts read as the dialogs' captions do: "&&" shows as one "&".
class QtMessages : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the boxes belong to when no modal dialog is up (the active
    // window when none is set).
    void setParent(QWidget* parent) { parent_ = parent; }
    void beep() override;
    void show(MessageIcon icon, const std::string& text) override;
    bool ask(MessageIcon icon, const std::string& text) override;

private:
    QWidget* parent_;
};

// Shows the busy cursor while it lives; the cursor comes back however the
// scope is left, also by an exception.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Opens documents and links with the desktop's default handler. When that
// fails (a missing file, no program for the page or link), a box names the
// file or link, so that the user can open it by hand.
class Shell {
public:
    // messages shows the failure boxes; without it failures stay silent.
    explicit Shell(Messages* messages = nullptr) : messages_(messages) {}
    virtual ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    void setMessages(Messages* messages) { messages_ = messages; }

    // Returns false when the failure is known at once (a missing file, no
    // opener); a failure the opener reports later is shown then.
    virtual bool openUrl(const QUrl& url);
    // Shows a help page in the program's help window; a page that is not
    // there is named in a box. Returns false then.
    virtual bool openHelp(const QUrl& url);

    // The failure box for url.
    void openFailed(const QUrl& url);

protected:
    // Starts the desktop's opener for url; calls failed, now or later, when
    // it cannot open it. Returns false when it could not be started at all.
    virtual bool launch(const QUrl& url, std::function<void()> failed);

private:
    Messages* messages_;
    // Lets a report that arrives after the shell has gone be dropped.
    std::shared_ptr<Shell*> self_ = std::make_shared<Shell*>(this);
};

// Texts of the failure boxes; the file or link follows on the next line.
inline constexpr const char* kPageNotFoundText = "This page was not found, so it cannot be shown:";
inline constexpr const char* kPageNotOpenedText =
    "No program could be started to show this page. Please open it by hand, for example in your web browser:";
inline constexpr const char* kMailNotOpenedText =
    "No e-mail program could be started. Please write to this address by hand:";
inline constexpr const char* kLinkNotOpenedText =
    "No program could be started to open this link. Please open it by hand:";

inline constexpr const char* kHelpStartPage = "default.htm";
inline constexpr const char* kHelpOverviewPage = "overview.htm";
inline constexpr const char* kHelpSoundFilesPage = "soundfiles.htm";
inline constexpr const char* kHelpWizardPage = "wizard.htm";
inline constexpr const char* kHelpSoundPage = "soundpage.htm";
inline constexpr const char* kHelpDetailsPage = "details.htm";
inline constexpr const char* kHelpDownloadPage = "download.htm";
inline constexpr const char* kHelpVerifyPage = "verify.htm";
inline constexpr const char* kHelpUnitPage = "unit.htm";
inline constexpr const char* kHelpReportPage = "report.htm";
inline constexpr const char* kHelpCommandLinePage = "vornctl.htm";
inline constexpr const char* kHelpConnectingPage = "connecting.htm";

// The help page `page` in the help folder: beside the program, or where the
// program is installed (helpPagesFolder).
QUrl helpPageUrl(const std::string& programFolder, const std::string& page);
// Shows a help page in the program's help window; a page that cannot be
// shown is reported by the shell.
bool openHelpPage(Shell& shell, const std::string& programFolder, const std::string& page);

// Disables the given controls while a command works (window messages keep
// running meanwhile) and enables them again, as they were, however the scope
// is left. The keyboard focus then goes back to where it was, usually the
// button that started the work: disabling a focused button pushes the focus
// on to the next control, where a following key would act.
class DisabledWhileWorking {
public:
    explicit DisabledWhileWorking(std::initializer_list<QWidget*> controls);
    ~DisabledWhileWorking();
    DisabledWhileWorking(const DisabledWhileWorking&) = delete;
    DisabledWhileWorking& operator=(const DisabledWhileWorking&) = delete;

private:
    std::vector<std::pair<QPointer<QWidget>, bool>> controls_;
    QPointer<QWidget> focus_;
};

// Hands the keyboard back when a dialog or message box closes: to the dialog
// still up, else to the window it belonged to. Without a window manager (or
// before a slow one acts) a closed dialog leaves the keyboard with no window,
// and the next keys, such as an Alt+letter for the menu, are lost. Installed
// once on the application; nothing changes where a window is already active.
void handBackKeyboardAfterDialogs();

// Gives the keyboard focus back to a button that was disabled while it
// worked, once it is enabled again; a disabled button is left alone.
void focusBack(QWidget* button);

// How much larger than the 9-point font that fixed-size windows were drawn
// for the widget's font is (never below 1): a window laid out in fixed
// pixels multiplies its sizes by it, so that a large font is not clipped.
double fontScale(const QWidget* widget);

// v pixels of a fixed layout at the widget's font scale.
int scaled(const QWidget* widget, int v);

// Enter (or Return) presses the button that has the keyboard focus in window,
// also one that is not the window's default button, as Space does; elsewhere
// Enter keeps its meaning (the default button, if any). Without it Enter on a
// focused CLOSE would press the default APPLY, or do nothing at all.
void enterPressesFocusedButton(QWidget* window);

// A frameless scroll area around content (a widget with word-wrapped texts).
// Placed in a layout, it asks for the height its content needs at its width
// (up to two thirds of the screen), so that the window grows and nothing
// scrolls; where the window cannot give that height, the content scrolls.
QScrollArea* scrollWhenShort(QWidget* content, QWidget* parent);

// Project setup files in the open and save dialogs. The desktop's file-type
// database may know ".psf" as a console font; the dialogs name our type.
inline constexpr const char* kProjectFileFilter = "VORN project setup file (*.psf)";
inline constexpr const char* kProjectFileType = "VORN project setup file";
inline constexpr const char* kProjectFileSuffix = "psf";
// Sets the filter, the default suffix, the type shown for project files and
// a size at which the file list's columns can be read.
void prepareProjectFileDialog(QFileDialog& dialog);

// The top-level error handler: runs one command; a FileError or any other
// exception ends the command and its text is shown in an error box. The
// program goes on. Returns false when the command ended by an error.
bool runCommand(Messages& messages, const std::function<void()>& command);

// Lets pending window messages run, at most once every minGapMs of the clock:
// the link asks for it on every byte, and running Qt's queue each time would
// cost more than the port access itself. The first request after a gap of at
// least minGapMs always runs the queue. minGapMs 0 runs it on every request.
class QtPump : public Pump {
public:
    static constexpr int kDefaultGapMs = 5;
    explicit QtPump(Clock& clock, int minGapMs = kDefaultGapMs) : clock_(clock), minGapMs_(minGapMs) {}
    void pump() override;

private:
    Clock& clock_;
    int minGapMs_;
    bool pumped_ = false;
    std::int64_t lastMs_ = 0;
};

// The "VORN - Tips!" panel that several dialogs carry, its word-wrapped tip
// texts and the red "IMPORTANT" label between them.
inline constexpr const char* kTipsTitle = "VORN - Tips!";
inline constexpr const char* kImportantText = "IMPORTANT";
// The panel takes its content as a layout set on it, as any group box does.
// It always shows the whole text: it asks the dialog for the height its text
// needs at its width, and where the dialog cannot give that height (a fixed
// size, a small screen) its content scrolls.
QGroupBox* tipsPanel(QWidget* parent);
// A designed caption as it reads on screen: "&&" stands for one "&".
QString captionText(std::string_view designed);
QLabel* tipLabel(const char* objectName, QWidget* parent);
QLabel* importantLabel(QWidget* parent);

}  // namespace vorn
