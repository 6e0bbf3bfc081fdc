#include "ui/starttimeedit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace vorn {

namespace {
// An optional hour digit, a required hour digit, the colon and two required
// minute digits; "_" marks an unfilled place.
constexpr const char* kStartTimeMask = "09:99;_";
constexpr char kBlankMark = '_';
}  // namespace

StartTimeEdit::StartTimeEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QString::fromLatin1(kStartTimeMask));
    setMaxLength(5);
}

std::string StartTimeEdit::fieldText() const
{
    std::string text = displayText().toStdString();
    for (char& c : text) {
        if (c == kBlankMark)
            c = ' ';
    }
    // The field fills from the left, so a single typed hour digit ("7:30")
    // stands first; it is the hour's last digit, with the optional one blank.
    if (text.size() >= 2 && text[0] != ' ' && text[1] == ' ')
        std::swap(text[0], text[1]);
    return text;
}

void StartTimeEdit::setFieldText(const std::string& text)
{
    setText(QString::fromStdString(text));
    setCursorPosition(0);
}

void StartTimeEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        requestApply(true);
        event->accept();
        return;
    }
    // A blank typed in the optional first hour place leaves it blank.
    if (event->key() == Qt::Key_Space && cursorPosition() == 0 && !hasSelectedText()) {
        QString shown = displayText();
        shown[0] = QLatin1Char(kBlankMark);
        setText(shown.replace(QLatin1Char(kBlankMark), QLatin1Char(' ')));
        setCursorPosition(1);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void StartTimeEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A box or pop-up taking the focus is not the user leaving the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        requestApply(false);
}

void StartTimeEdit::requestApply(bool byEnter)
{
    if (applying_)
        return;
    applying_ = true;
    emit applyRequested(byEnter);
    applying_ = false;
}

}  // namespace vorn
