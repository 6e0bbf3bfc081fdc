// Services that every window of the desktop program uses: message boxes, the
// busy cursor, opening help pages and links, the top-level error handler, and
// the clock and message pump that the link's waits see.
#pragma once

#include "link/clock.h"
#include "project/messages.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace vorn {

// The warning beep, then a modal box with the icon and a single OK button.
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

// Opens documents and links with the desktop's default handler.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QUrl& url);
};

inline constexpr const char* kHelpStartPage = "default.htm";
inline constexpr const char* kHelpOverviewPage = "overview.htm";
inline constexpr const char* kHelpSoundFilesPage = "soundfiles.htm";

// The help page `page` in the help folder: beside the program, or where the
// program is installed (helpPagesFolder).
QUrl helpPageUrl(const std::string& programFolder, const std::string& page);
// Opens a help page; a missing page is left to the desktop to report.
bool openHelpPage(Shell& shell, const std::string& programFolder, const std::string& page);

// The top-level error handler: runs one command; a FileError or any other
// exception ends the command and its text is shown in an error box. The
// program goes on. Returns false when the command ended by an error.
bool runCommand(Messages& messages, const std::function<void()>& command);

// The PC's time: a steady millisecond tick and the local date and time.
class QtClock : public Clock {
public:
    QtClock();
    LocalDateTime localNow() override;
    std::int64_t nowMs() override;
    void sleepMs(int ms) override;

private:
    QElapsedTimer timer_;
};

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
QGroupBox* tipsPanel(QWidget* parent);
// A designed caption as it reads on screen: "&&" stands for one "&".
QString captionText(std::string_view designed);
QLabel* tipLabel(const char* objectName, QWidget* parent);
QLabel* importantLabel(QWidget* parent);

}  // namespace vorn
