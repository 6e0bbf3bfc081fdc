/*
 * Builds and runs the dialog that moves one trigger to another number. The constructor lays out
 * the controls for the given kind; each time the dialog is shown, FormShow loads the selected
 * event and the free numbers from the record. Edits of the number pass through
 * trigavailableChange, which enables APPLY, and Button1Click hands the move to moveEvent, asking
 * first if the target is in use. The view's callbacks supply the source slot and are told before
 * and after the move.
 */
#include "details/move_triggerform.h"
#include "details/cp1252text_qt.h"

#include "details/detailstexts.h"
#include "details/gridtext.h"
#include "edit/reassign.h"
#include "base/messages.h"
#include "project/projectops.h"
#include "project/codepage.h"
#include "ui/fontscale.h"
#include "ui/translation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace vorn {

namespace {

namespace dt = detailstext;


// A path that may wrap after each folder.
QString wrappablePath(const QString& path)
{
    // Puts a zero-width space after each slash, so "a/b.wav" can break before "b.wav" while
    // looking the same. The result is for display and no longer works as a path.
    QString shown = path;
    return shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
}

QLabel* valueLabel(const char* name, QWidget* parent)
{
    auto* l = new QLabel(coreText(dt::kNoValue), parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

ReassignForm::ReassignForm(EventKind kind, ProjectDocument& doc, Messages& messages, ReassignView view,
                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      kind_(kind),
      doc_(doc),
      messages_(messages),
      view_(std::move(view))
{
    // Decides the captions, the height and whether the polarity and type rows exist. For RS-485
    // those two label pointers stay null, so code that uses them must test the kind first, as
    // FormShow does.
    const bool hardware = kind == kKindHardwareTrigger;
    setObjectName(hardware ? "move_triggerform" : "move_rs485form");
    setWindowTitle(coreText(hardware ? dt::kMoveTriggerCaption : dt::kMoveRs485Caption));
    // Fixed sizes for a 9-point font, larger with a larger one; the height
    // grows further where a long file name wraps.
    setFixedWidth(scaled(this, 352));
    // Kept as the lower limit for FormShow, which recomputes the height at each showing; a long
    // path in one showing therefore does not leave the dialog tall for the next.
    designHeight_ = scaled(this, hardware ? 263 : 215);
    setFixedHeight(designHeight_);

    trignumber_ = valueLabel("trignumber", this);
    trigpriority_ = valueLabel("trigpriority", this);
    trigfile_ = valueLabel("trigfile", this);
    trigfile_->setWordWrap(true);
    trigfile_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines are reserved even for a short path.
    trigfile_->setMinimumHeight(2 * fontMetrics().lineSpacing());
    trigavailable_ = new QComboBox(this);
    trigavailable_->setObjectName("trigavailable");
    // Editable, so that a number in use can be typed too; the list offers free ones only, and
    // Button1Click deals with the overwriting.
    trigavailable_->setEditable(true);
    trigavailable_->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: with the offered number selected, as the window's
    // focus leaves it, the first Enter would only accept that "completion"
    // instead of reaching APPLY.
    trigavailable_->setCompleter(nullptr);
    trigavailable_->setToolTip(coreText(dt::kAvailableHint));
    trigavailable_->setMinimumContentsLength(4);
    connect(trigavailable_, &QComboBox::editTextChanged, this, &ReassignForm::trigavailableChange);

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    rows->setVerticalSpacing(6);
    int row = 0;
    // Adds a caption and its value as the next grid row. It captures row by reference, so the
    // order of the calls is the order on screen, and skipped hardware rows leave no gap.
    auto addRow = [&](const char* caption, QWidget* value) {
        auto* l = new QLabel(coreText(caption), this);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        rows->addWidget(l, row, 0);
        rows->addWidget(value, row, 1);
        ++row;
    };
    addRow(dt::kTriggerNumberLabel, trignumber_);
    if (hardware) {
        trigpolarity_ = valueLabel("trigpolarity", this);
        addRow(dt::kPolarityLabel, trigpolarity_);
    }
    addRow(dt::kPriorityValueLabel, trigpriority_);
    if (hardware) {
        trigtype_ = valueLabel("trigtype", this);
        addRow(dt::kTriggerTypeLabel, trigtype_);
    }
    addRow(dt::kAudioFileLabel, trigfile_);
    rows->setColumnStretch(1, 1);

    auto* available = new QHBoxLayout;
    auto* availableLabel = new QLabel(coreText(hardware ? dt::kTriggersAvailable : dt::kRs485TriggersAvailable), this);
    availableLabel->setBuddy(trigavailable_);
    trigavailable_->lineEdit()->setAccessibleName(availableLabel->text());  // the edit takes the focus
    available->addWidget(availableLabel);
    available->addWidget(trigavailable_);
    trigavailablehint_ = new QLabel(this);
    trigavailablehint_->setObjectName("trigavailablehint");
    // Room for the hint from the start, so that it shows whole when it comes.
    trigavailablehint_->setText(coreText(kReassignTargetHint));
    // The width is measured while the label still holds the hint, so this must come between
    // setText and clear.
    trigavailablehint_->setMinimumWidth(trigavailablehint_->minimumSizeHint().width());
    trigavailablehint_->clear();
    available->addWidget(trigavailablehint_);
    available->addStretch();

    Button1_ = new QPushButton(coreText(dt::kApplyCaption), this);
    Button1_->setObjectName("Button1");
    Button1_->setToolTip(coreText(dt::kApplyHint));
    // Enter in the number field triggers APPLY. CLOSE gives up autoDefault below, as it would
    // otherwise take over as the default button while it has the focus.
    Button1_->setDefault(true);
    Button2_ = new QPushButton(coreText(dt::kCloseCaption), this);
    Button2_->setObjectName("Button2");
    Button2_->setToolTip(coreText(dt::kMoveCloseHint));
    Button2_->setAutoDefault(false);
    connect(Button1_, &QPushButton::clicked, this, &ReassignForm::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &ReassignForm::Button2Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1_);
    buttons->addWidget(Button2_);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 14, 16, 14);
    v->addLayout(rows);
    v->addStretch();
    v->addLayout(available);
    v->addSpacing(8);
    v->addLayout(buttons);
    // Wider than designed where the texts need it (a larger font, a longer language).
    setFixedWidth(std::max(width(), v->totalMinimumSize().width()));
}

void ReassignForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Reloading on those would discard the number the user has typed.
    if (!event->spontaneous())
        FormShow();
}

void ReassignForm::FormShow()
{
    const ProjectRecord& r = doc_.record;
    const bool hardware = kind_ == kKindHardwareTrigger;
    // Without a callback the source is 0, which means no event. The value labels then keep their
    // present text.
    reassignSource_ = view_.selectedSlot ? view_.selectedSlot() : 0;
    const auto n = static_cast<std::size_t>(reassignSource_);
    // A negative slot has become a huge unsigned number by now, so the upper bound rejects it as
    // well.
    if (n >= 1 && n <= kEventSlots) {
        trignumber_->setText(QString::number(n));
        if (hardware) {
            const auto& e = r.hardware(n);
            trigpolarity_->setText(qt(polarityText(e)));
            trigtype_->setText(qt(inputTypeText(e)));
            trigpriority_->setText(QString::number(e.priority));
            trigfile_->setText(wrappablePath(qt(audioFilePath(r, e.audioIndex))));
        } else {
            const auto& e = r.rs485(n);
            trigpriority_->setText(QString::number(e.priority));
            trigfile_->setText(wrappablePath(qt(audioFilePath(r, e.audioIndex))));
        }
    }
    // The list is rebuilt at each showing because earlier moves may have filled or freed slots.
    trigavailable_->clear();
    for (std::uint8_t slot : freeSlots(r, kind_))
        trigavailable_->addItem(QString::number(slot));
    trigavailable_->setCurrentIndex(trigavailable_->count() > 0 ? 0 : -1);
    // With no free slot the field starts empty, which leaves APPLY disabled until a number is
    // typed.
    if (trigavailable_->count() == 0)
        trigavailable_->setEditText(QString());
    // Called directly because editTextChanged does not fire when the new text equals the old one,
    // and the button and hint must be right in that case too.
    trigavailableChange();
    trigavailable_->setFocus();
    // Done last, as the height for this width depends on how the path just set wraps.
    setFixedHeight(std::max(designHeight_, layout()->totalHeightForWidth(width())));
}

void ReassignForm::trigavailableChange()
{
    // Checks the form of the number only: "12" enables APPLY whether or not slot 12 is in use,
    // while "abc" or "63" disables it and shows the hint.
    const bool valid = parseReassignTarget(trigavailable_->currentText().toStdString()).has_value();
    Button1_->setEnabled(valid);
    trigavailablehint_->setText(valid ? QString() : coreText(kReassignTargetHint));
}

void ReassignForm::Button1Click()
{
    const auto target = parseReassignTarget(trigavailable_->currentText().toStdString());
    if (!target)
        return;
    // Taken before the move, since the count is compared afterwards to tell the view whether the
    // file list changed: 5 before and 4 after passes true to moved.
    const int filesBefore = audioFileCount(doc_.record);

    const auto source = static_cast<std::size_t>(std::max(reassignSource_, 0));
    // Must run before the first moveEvent call, because that call may already change the record
    // when the target is free.
    if (view_.beforeMove)
        view_.beforeMove();
    // The first attempt passes false for overwriting. If the target is in use, the answer is
    // AskOverwrite, and only a Yes leads to the second call with true.
    OpOutcome outcome = vorn::moveEvent(doc_, kind_, source, *target, false);
    if (outcome.status == OpStatus::AskOverwrite) {
        messages_.beep();
        if (!messages_.ask(MessageIcon::Warning, outcome.message))
            return;  // the dialog stays for another choice
        outcome = vorn::moveEvent(doc_, kind_, source, *target, true);
    }
    if (outcome.status == OpStatus::Refused || outcome.status == OpStatus::SaveFailed) {
        messages_.beep();
        messages_.show(MessageIcon::Error, outcome.message);
    }
    // A refusal keeps the dialog for another choice; a failing save was
    // reported, and the record holds the move all the same.
    if (outcome.status == OpStatus::Refused)
        return;
    // Also reached after a failed save, so that the view redraws the record that now holds the
    // move.
    if (view_.moved)
        view_.moved(audioFileCount(doc_.record) != filesBefore);  // the overwritten event's file may have been released
    accept();
}

void ReassignForm::Button2Click()
{
    reject();
}

}  // namespace vorn
