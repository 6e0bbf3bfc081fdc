/*
 * Links the panel controls of the event pages to the project record in both directions. showPanel
 * loads the selected event into the controls, and the handlers turn a user's change into an
 * EventFields value holding one field. Most go through setFields, which applies it, reports the
 * outcome and redraws the grid row; remember_ must run before the record changes. shownRow names
 * the event being edited, and loading_ keeps signals caused by loading from acting as edits.
 */
#include "details/paneledits_qt.h"

#include "details/eventpanel.h"
#include "details/gridtext.h"
#include "project/eventtime.h"
#include "project/projectops.h"
#include "ui/messagebox.h"
#include "ui/starttimeedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

#include <utility>

namespace vorn {

// pages is held by reference, so the caller's array must outlive this object.
PanelEdits::PanelEdits(AppState& state, EditSaver& saver, Messages& messages, const std::array<EventPage*, 3>& pages,
                       std::function<void(const std::string&)> remember, std::function<void(EventKind, int)> showRow,
                       QObject* parent)
    : QObject(parent),
      state_(state),
      saver_(saver),
      messages_(messages),
      pages_(pages),
      remember_(std::move(remember)),
      showRow_(std::move(showRow))
{
}

void PanelEdits::connectPage(EventPage& p)
{
    // The handlers capture the kind and look the page up when they run, rather than holding on to
    // the reference p.
    const EventKind kind = p.kind;
    connect(p.priority, &QComboBox::activated, this, [this, kind] { priorityChosen(kind); });
    connect(p.description, &QPlainTextEdit::textChanged, this, [this, kind] {
        page(kind).showDescriptionCount();
        descriptionTyped(kind);
    });
    // A page with a polarity group must also have an input type group, and one with a start time
    // must have all seven day boxes.
    if (p.polarity) {
        connect(p.polarity, &RadioGroup::itemClicked, this, &PanelEdits::polarityClicked);
        connect(p.polarity, &RadioGroup::entered, this, &PanelEdits::polarityClicked);
        connect(p.inputType, &RadioGroup::itemClicked, this, &PanelEdits::inputTypeClicked);
    }
    if (p.startTime) {
        connect(p.startTime, &StartTimeEdit::applyRequested, this, &PanelEdits::startTimeApplied);
        for (int d = 0; d < 7; ++d)
            connect(p.days[static_cast<std::size_t>(d)], &QCheckBox::clicked, this, [this, d] { dayClicked(d); });
    }
}

void PanelEdits::showPanel(EventKind kind)
{
    EventPage& p = page(kind);
    // Stored even when nothing is selected, so that the handlers see a row below 1 and ignore
    // edits.
    const int row = p.shownRow = p.grid->selectedSlot();
    if (row < 1)
        return;
    const EventPanel panel = eventPanel(state_.doc.record, kind, static_cast<std::size_t>(row));
    // Filling the controls emits signals such as textChanged; without the flag, loading an event
    // would write it back and add an undo step.
    loading_ = true;
    p.showPanel(panel);
    loading_ = false;
    p.setMenuStates(!state_.doc.readOnly, panel.inUse);
}

bool PanelEdits::setFields(EventKind kind, int n, const EventFields& fields)
{
    const bool ok = saver_.show(setEventFields(state_.doc, kind, static_cast<std::size_t>(n), fields));
    // Redrawn whatever the outcome, so the grid shows what the record really holds.
    showRow_(kind, n);
    return ok;
}

void PanelEdits::polarityClicked()
{
    const int n = page(kKindHardwareTrigger).shownRow;
    if (loading_ || n < 1 || state_.doc.readOnly)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    remember_({});
    EventFields fields;
    fields.inverted = page(kKindHardwareTrigger).polarity->itemIndex() == 1;
    setFields(kKindHardwareTrigger, n, fields);
    // Reloads the panel from the record, so the controls match it even if the change was refused.
    showPanel(kKindHardwareTrigger);
}

void PanelEdits::inputTypeClicked()
{
    const int n = page(kKindHardwareTrigger).shownRow;
    const int item = page(kKindHardwareTrigger).inputType->itemIndex();
    // A negative index means that no input type is chosen, which would otherwise be stored as "not
    // loop".
    if (loading_ || n < 1 || item < 0 || state_.doc.readOnly)
        return;
    remember_({});
    EventFields fields;
    fields.loop = item == 1;
    setFields(kKindHardwareTrigger, n, fields);
}

void PanelEdits::priorityChosen(EventKind kind)
{
    EventPage& p = page(kind);
    const int n = p.shownRow;
    if (loading_ || n < 1 || state_.doc.readOnly)
        return;
    const auto value = parsePriority(p.priority->currentText().toStdString());
    // Text that is no valid priority is dropped before anything is remembered, so it leaves no
    // empty undo step.
    if (!value)
        return;
    remember_({});
    EventFields fields;
    fields.priority = *value;
    setFields(kind, n, fields);
}

void PanelEdits::descriptionTyped(EventKind kind)
{
    EventPage& p = page(kind);
    const int n = p.shownRow;
    if (loading_ || n < 1 || state_.doc.readOnly)
        return;
    const QString text = p.description->toPlainText();
    EventFields fields;
    fields.description = text.toStdString();
    // Typing stops at the limit with a beep; the counter says why, and no box
    // takes the next keys. A paste too long is said in a box.
    const bool tooLong = text.size() <= p.lastGoodDescription.size() + 1
                         && descriptionTooLong(*fields.description);
    OpOutcome outcome{};
    if (!tooLong) {
        // The keystrokes of one description are one step.
        remember_("description " + std::to_string(kind) + " " + std::to_string(n));
        outcome = setEventFields(state_.doc, kind, static_cast<std::size_t>(n), fields);
    }
    if (tooLong || outcome.status == OpStatus::Refused) {
        // The memo keeps what it had, with the cursor where the typing was.
        loading_ = true;
        // Restoring the text fires textChanged again; loading_ makes that nested call return at
        // once.
        p.keepDescription(p.lastGoodDescription);
        loading_ = false;
    } else {
        p.lastGoodDescription = text;
    }
    if (tooLong) {
        messages_.defaultBeep();
        return;
    }
    saver_.show(outcome);
    showRow_(kind, n);
}

void PanelEdits::dayClicked(int day)
{
    const int n = page(kKindTimer).shownRow;
    // No loading_ test is needed: QCheckBox::clicked does not fire when code sets the box.
    if (n < 1 || day < 0 || day > 6 || state_.doc.readOnly)
        return;
    remember_({});
    const auto d = static_cast<std::size_t>(day);
    EventFields fields;
    // Starts from the days in the record and applies the box's new state, which is already set
    // when clicked arrives.
    fields.days = toggleDay(state_.doc.record.timer(static_cast<std::size_t>(n)).days, d,
                            page(kKindTimer).days[d]->isChecked());
    setFields(kKindTimer, n, fields);
}

// Enter and leaving the field both apply to the timer the panel shows.
void PanelEdits::startTimeApplied()
{
    StartTimeEdit* field = page(kKindTimer).startTime;
    if (state_.doc.readOnly || !field->isEnabled())
        return;
    const int n = page(kKindTimer).shownRow;
    if (n < 1 || n > static_cast<int>(kEventSlots))
        return;
    const auto time = parseStartTime(field->fieldText());
    if (!time) {
        messages_.beep();
        messages_.show(MessageIcon::Error, invalidStartTimeText());
        field->setFocus();
        return;
    }
    const TimerEntry& e = state_.doc.record.timer(static_cast<std::size_t>(n));
    // Leaving the field unchanged also applies it. A programmed timer at 8:30 that gets 8:30 again
    // adds no undo step, though the fields are still set.
    if (!isProgrammed(e) || e.hour != time->hour || e.minute != time->minute)
        remember_({});
    EventFields fields;
    fields.startTime = *time;
    setFields(kKindTimer, n, fields);
    showPanel(kKindTimer);
}

}  // namespace vorn
