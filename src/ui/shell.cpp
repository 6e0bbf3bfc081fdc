/*
 * Hands files and links to the desktop's opener and help pages to the program's own window, and
 * shows a box when either fails. A failure can be known at once, from a missing file or an opener
 * that does not start, or only when the opener exits. Both ways end in openFailed. The late report
 * arrives through the event loop, perhaps after the shell is gone, so it reaches the shell through
 * self_.
 */
#include "ui/shell.h"

#include "base/installlayout.h"
#include "base/readabletext.h"
#include "ui/helpwindow.h"
#include "ui/translation.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace vorn {

Shell::~Shell()
{
    *self_ = nullptr;
}

bool Shell::openUrl(const QUrl& url)
{
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        openFailed(url);
        return false;
    }
    std::weak_ptr<Shell*> self = self_;
    // The callback holds the weak pointer, not this, because the opener process may outlive the
    // shell.
    const bool started = launch(url, [self, url] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->openFailed(url);
    });
    // launch does not call failed when it returns false, so only one box appears.
    if (!started)
        openFailed(url);
    return started;
}

bool Shell::launch(const QUrl& url, std::function<void()> failed)
{
    // xdg-open finds the desktop's handler and says by its exit status when
    // there is none; without it, Qt's own way is the last resort.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The opener has no parent and frees itself here; deleteLater, because its own signal is still
    // running.
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            failed();
        opener->deleteLater();
    });
    opener->start();
    if (opener->waitForStarted())
        return true;
    delete opener;
    return QDesktopServices::openUrl(url);
}

void Shell::openFailed(const QUrl& url)
{
    if (!messages_)
        return;
    std::string text;
    if (url.isLocalFile())
        text = coreTextUtf8(QFileInfo::exists(url.toLocalFile()) ? kPageNotOpenedText : kPageNotFoundText) + "\r\n"
               + url.toLocalFile().toStdString();
    else if (url.scheme() == QLatin1String("mailto"))
        text = coreTextUtf8(kMailNotOpenedText) + "\r\n" + url.path().toStdString();
    else
        text = coreTextUtf8(kLinkNotOpenedText) + "\r\n" + url.toString().toStdString();
    messages_->beep();
    messages_->show(MessageIcon::Error, asDesignedText(text));
}

QUrl helpPageUrl(const std::string& programFolder, const std::string& page)
{
    // Joined as plain text, so the folder must end with its separator.
    return QUrl::fromLocalFile(QString::fromStdString(helpPagesFolder(programFolder) + page));
}

bool openHelpPage(Shell& shell, const std::string& programFolder, const std::string& page)
{
    return shell.openHelp(helpPageUrl(programFolder, page));
}

bool Shell::openHelp(const QUrl& url)
{
    if (!QFileInfo::exists(url.toLocalFile())) {
        openFailed(url);
        return false;
    }
    showHelpWindow(url);
    return true;
}

}  // namespace vorn
