#include "ui/starttimeedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace vorn {

namespace {
// Digits, the separators a time is typed with, blanks, and the letters of
// "am" and "pm"; the core decides whether the text is a time. " 12:34 p.m. "
// at most.
constexpr int kMaxTypedLength = 12;
}  // namespace

StartTimeEdit::StartTimeEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:. aApPmM]*")), this));
    setMaxLength(kMaxTypedLength);
    setPlaceholderText(tr("HH:MM"));
}

std::string StartTimeEdit::fieldText() const
{
    return text().toStdString();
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
    QLineEdit::keyPressEvent(event);
}

void StartTimeEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A mouse press would place the cursor after this; select once it has.
    if (event->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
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
