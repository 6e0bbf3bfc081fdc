// Opening documents, links and help pages with the desktop's handlers, and
// the names of the help pages.
#pragma once

#include "base/messages.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <string>

namespace vorn {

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
inline constexpr const char* kPageNotFoundText =
    QT_TRANSLATE_NOOP("vorn", "This page was not found, so it cannot be shown:");
inline constexpr const char* kPageNotOpenedText = QT_TRANSLATE_NOOP(
    "vorn", "No program could be started to show this page. Please open it by hand, for example in your web browser:");
inline constexpr const char* kMailNotOpenedText =
    QT_TRANSLATE_NOOP("vorn", "No e-mail program could be started. Please write to this address by hand:");
inline constexpr const char* kLinkNotOpenedText =
    QT_TRANSLATE_NOOP("vorn", "No program could be started to open this link. Please open it by hand:");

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

}  // namespace vorn
