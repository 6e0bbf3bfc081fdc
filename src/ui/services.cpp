#include "ui/services.h"

#include "base/fileerror.h"
#include "base/installlayout.h"

#include <QApplication>
#include <QCursor>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QMessageBox>
#include <QThread>
#include <QTime>

#include <exception>

namespace vorn {

namespace {

// Titles of the message boxes, by icon.
constexpr const char* kTitleError = "Error";
constexpr const char* kTitleWarning = "Warning";
constexpr const char* kTitleInformation = "Information";
constexpr const char* kTitleConfirmation = "Confirm";
// Shown when a command ends by something that is not a standard exception.
constexpr const char* kUnknownErrorText = "The command was ended by an unexpected error.";

}  // namespace

void QtMessages::beep()
{
    QApplication::beep();
}

namespace {

// A modal box with the icon's symbol and title and the given buttons; returns
// the button pressed.
QMessageBox::StandardButton runBox(QWidget* owner, MessageIcon icon, const std::string& text,
                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    const char* title = "";
    switch (icon) {
    case MessageIcon::Error:
        boxIcon = QMessageBox::Critical;
        title = kTitleError;
        break;
    case MessageIcon::Warning:
        boxIcon = QMessageBox::Warning;
        title = kTitleWarning;
        break;
    case MessageIcon::Information:
        boxIcon = QMessageBox::Information;
        title = kTitleInformation;
        break;
    case MessageIcon::Confirmation:
        boxIcon = QMessageBox::Question;
        title = kTitleConfirmation;
        break;
    }
    // Over the dialog that is up, if any, so that the box is never hidden
    // behind it; otherwise over the main window.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = owner ? owner : QApplication::activeWindow();
    QMessageBox box(boxIcon, QString::fromLatin1(title), QString::fromStdString(text), buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtMessages::show(MessageIcon icon, const std::string& text)
{
    runBox(parent_, icon, text, QMessageBox::Ok);
}

bool QtMessages::ask(MessageIcon icon, const std::string& text)
{
    return runBox(parent_, icon, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

bool Shell::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QUrl helpPageUrl(const std::string& programFolder, const std::string& page)
{
    return QUrl::fromLocalFile(QString::fromStdString(helpPagesFolder(programFolder) + page));
}

bool openHelpPage(Shell& shell, const std::string& programFolder, const std::string& page)
{
    return shell.openUrl(helpPageUrl(programFolder, page));
}

bool runCommand(Messages& messages, const std::function<void()>& command)
{
    std::string text;
    try {
        command();
        return true;
    } catch (const FileError& e) {
        text = e.what();
    } catch (const std::exception& e) {
        text = e.what();
    } catch (...) {
        text = kUnknownErrorText;
    }
    messages.beep();
    messages.show(MessageIcon::Error, text);
    return false;
}

QtClock::QtClock()
{
    timer_.start();
}

LocalDateTime QtClock::localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return LocalDateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), d.dayOfWeek()};
}

std::int64_t QtClock::nowMs()
{
    return timer_.elapsed();
}

void QtClock::sleepMs(int ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void QtPump::pump()
{
    const std::int64_t now = clock_.nowMs();
    if (pumped_ && now - lastMs_ < minGapMs_)
        return;
    QCoreApplication::processEvents();
    pumped_ = true;
    lastMs_ = clock_.nowMs();
}

QString captionText(std::string_view designed)
{
    return QString::fromUtf8(designed.data(), qsizetype(designed.size())).replace(QLatin1String("&&"), QLatin1String("&"));
}

QGroupBox* tipsPanel(QWidget* parent)
{
    return new QGroupBox(kTipsTitle, parent);
}

QLabel* tipLabel(const char* objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return label;
}

QLabel* importantLabel(QWidget* parent)
{
    auto* label = new QLabel(kImportantText, parent);
    label->setObjectName("important");
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet("color: red;");
    return label;
}

}  // namespace vorn
