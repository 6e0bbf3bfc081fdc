#include "ui/messagebox.h"

#include "base/fileerror.h"
#include "base/readabletext.h"
#include "base/translatable.h"
#include "ui/translation.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>

#include <exception>

namespace vorn {

namespace {

// Titles of the message boxes, by icon.
constexpr const char* kTitleError = VORN_TR_NOOP("vorn", "Error");
constexpr const char* kTitleWarning = VORN_TR_NOOP("vorn", "Warning");
constexpr const char* kTitleInformation = VORN_TR_NOOP("vorn", "Information");
constexpr const char* kTitleConfirmation = VORN_TR_NOOP("vorn", "Confirm");
// Shown when a command ends by something that is not a standard exception.
constexpr const char* kUnknownErrorText = VORN_TR_NOOP("vorn", "The command was ended by an unexpected error.");

}  // namespace

void QtMessages::beep()
{
    QApplication::beep();
}

namespace {

// A word that no blank breaks (a deep path) would keep the box as wide as the
// screen or wider, with its buttons cut off. Such a word gets invisible break
// chances (zero-width spaces) after each "/" and at least every kBreakEvery
// characters, so that the box wraps it like any other text.
QString breakableText(const QString& text)
{
    constexpr qsizetype kLongWord = 40, kBreakEvery = 30;
    constexpr QChar kBreak(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / kBreakEvery);
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        if (end - i <= kLongWord) {
            out += text.mid(i, end - i);
        } else {
            qsizetype run = 0;
            for (qsizetype k = i; k < end; ++k) {
                out += text[k];
                if (k + 1 < end && (text[k] == u'/' || ++run >= kBreakEvery)) {
                    out += kBreak;
                    run = 0;
                }
            }
        }
        for (; end < text.size() && text[end].isSpace(); ++end)
            out += text[end];
        i = end;
    }
    return out;
}

// A modal box with the icon's symbol and title and the given buttons; returns
// the button pressed.
QMessageBox::StandardButton runBox(QWidget* owner, MessageIcon icon, const std::string& text,
                                   QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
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
    // A text that core marked as a whole is shown in the program's language;
    // one that core put together from marked pieces already is.
    QMessageBox box(boxIcon, coreText(title), breakableText(captionText(localText(text))), buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Wrapped from the start: the window fitter measures the box as it is
    // shown, before the box sizes itself, and would otherwise see one line as
    // wide as the whole text and put the box into a scroll area.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setWordWrap(true);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void QtMessages::show(MessageIcon icon, const std::string& text)
{
    runBox(parent_, icon, text, QMessageBox::Ok);
}

// A question with the Confirmation icon asks before something that cannot be
// taken back (an erase, a delete): No is its default button.
bool QtMessages::ask(MessageIcon icon, const std::string& text)
{
    const auto defaultButton = icon == MessageIcon::Confirmation ? QMessageBox::No : QMessageBox::NoButton;
    return runBox(parent_, icon, text, QMessageBox::Yes | QMessageBox::No, defaultButton) == QMessageBox::Yes;
}

bool QtMessages::askYesDefault(MessageIcon icon, const std::string& text)
{
    return runBox(parent_, icon, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

bool runCommand(Messages& messages, const std::function<void()>& command)
{
    std::string text;
    try {
        command();
        return true;
    } catch (const FileError& e) {
        text = asDesignedText(e.screenText());  // a path in it keeps every "&"
    } catch (const std::exception& e) {
        text = asDesignedText(e.what());
    } catch (...) {
        text = kUnknownErrorText;
    }
    messages.beep();
    messages.show(MessageIcon::Error, text);
    return false;
}

QString captionText(std::string_view designed)
{
    return QString::fromStdString(readableText(designed));
}

}  // namespace vorn
