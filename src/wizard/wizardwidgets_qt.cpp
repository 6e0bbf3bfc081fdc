/*
 * Supplies the parts the wizard windows share. WizardPage runs a page's formShow() when its dialog
 * is shown and reports errors through Messages. DescriptionMemo tells the page of user edits by
 * edited(), and the page answers with keepTyped() or undoTyped(); lastGood_ is the text to return
 * to and restoring_ mutes the signal while the memo changes its own text. The free functions build
 * priority lists, headings, step rows and tab order.
 */
#include "wizard/wizardwidgets_qt.h"

#include "project/eventfields.h"

#include "project/codepage.h"
#include "ui/messagebox.h"
#include "edit/wizardrules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QTextCursor>

#include <algorithm>

namespace vorn {

WizardPage::WizardPage(AppState& state, Messages& messages, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), state_(state), messages_(messages)
{
}

void WizardPage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Running formShow() then would start the page over in the middle of the user's
    // work.
    if (!event->spontaneous())
        guarded([this] { formShow(); });
}

bool WizardPage::guarded(const std::function<void()>& handler)
{
    return runCommand(messages_, handler);
}

void WizardPage::refuse(const std::string& text, bool defaultBeep)
{
    if (defaultBeep)
        messages_.defaultBeep();
    else
        messages_.beep();
    messages_.show(MessageIcon::Error, text);
}

DescriptionMemo::DescriptionMemo(QWidget* parent) : QPlainTextEdit(parent), counter_(new QLabel(parent))
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &DescriptionMemo::changed);
    // The label reads the whole text afresh at each change, also while restoring_ is set, so it
    // follows undone edits too. The call below fills it once for the empty memo, which has sent no
    // signal yet.
    auto count = [this] { counter_->setText(QString::fromStdString(descriptionCountText(typed()))); };
    connect(this, &QPlainTextEdit::textChanged, counter_, count);
    count();
}

void DescriptionMemo::showStored(const std::string& memoText)
{
    // setPlainText() emits textChanged(), which would otherwise reach the page as an edit by the
    // user.
    restoring_ = true;
    lastGood_ = QString::fromStdString(memoText);
    setPlainText(lastGood_);
    restoring_ = false;
}

std::string DescriptionMemo::typed() const
{
    return toPlainText().toStdString();
}

void DescriptionMemo::keepTyped()
{
    lastGood_ = toPlainText();
}

void DescriptionMemo::undoTyped()
{
    const QString text = toPlainText();
    // Taking the gained characters off the cursor gives its place before the edit: "abcd" typed to
    // "abxcd" has the cursor at 3 and a gain of 1, so it returns to 2. This must be read before
    // setPlainText() moves the cursor to the start.
    const int cursor = textCursor().position() - static_cast<int>(text.size() - lastGood_.size());
    restoring_ = true;
    setPlainText(lastGood_);
    QTextCursor c = textCursor();
    // A larger edit can give a position outside the old text, hence the limit at both ends.
    c.setPosition(std::clamp(cursor, 0, static_cast<int>(lastGood_.size())));
    setTextCursor(c);
    restoring_ = false;
}

void DescriptionMemo::changed()
{
    if (!restoring_)
        emit edited();
}

void fillPriorityList(QComboBox* list)
{
    list->clear();
    for (const std::string& row : priorityRows())
        list->addItem(QString::fromStdString(row));
}

QLabel* headingLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName("heading");
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    label->setFont(f);
    return label;
}

namespace {

// A step's text: on one line where there is room; on a narrow screen it wraps
// (down to about 16 characters, or its longest word) rather than make the
// page scroll sideways.
class StepText : public QLabel {
public:
    StepText(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

    QSize sizeHint() const override
    {
        const QMargins m = contentsMargins();
        // The preferred size is the whole text on one line; word wrap alone would make QLabel ask
        // for a narrower, taller shape.
        return {fontMetrics().horizontalAdvance(text()) + m.left() + m.right() + 1,
                fontMetrics().height() + m.top() + m.bottom()};
    }
    QSize minimumSizeHint() const override
    {
        int widest = 0;
        for (const QString& word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, fontMetrics().horizontalAdvance(word));
        const QMargins m = contentsMargins();
        // The width is the longest word or 16 average characters, whichever is more, but not above
        // the one-line width. With 7-pixel characters and a 90-pixel word that is 112 plus
        // margins; the height then follows from the wrapping at that width.
        const int width = std::min(sizeHint().width(), std::max(widest, fontMetrics().averageCharWidth() * 16)
                                                           + m.left() + m.right() + 1);
        return {width, heightForWidth(width)};
    }
};

}  // namespace

QLabel* addStepLabels(QGridLayout* grid, int row, int step, const QString& label, QWidget* parent)
{
    auto* number = new QLabel(QStringLiteral("%1.").arg(step), parent);
    QFont f = number->font();
    f.setBold(true);
    number->setFont(f);
    grid->addWidget(number, row, 0, Qt::AlignTop | Qt::AlignRight);
    auto* text = new StepText(label, parent);
    grid->addWidget(text, row, 1, Qt::AlignTop | Qt::AlignLeft);
    // The text label is returned, not the number, so that the caller can make an input its buddy.
    return text;
}

void chainTabOrder(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        // The first widget has no predecessor; from the second on, each is placed after the one
        // before it, so a list of one changes nothing.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace vorn
