/*
 * Extends the shared event set-up page with a start time field and seven day boxes for scheduled
 * timers. The overrides add these controls to the page, fill them from the project record and
 * include them when editors are switched on or off. User input goes the other way:
 * applyStartTime() and dayClick() each put one changed value in an EventFields and store it with
 * setFields(). While the page is being filled, updating_ is set so that a change to a control is
 * not taken for input.
 */
#include "wizard/schedulesetupform.h"

#include "base/daynames.h"
#include "project/eventfields.h"
#include "project/eventkinds.h"
#include "project/eventtime.h"
#include "ui/altkeys.h"
#include "ui/starttimeedit.h"
#include "ui/translation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace vorn {

namespace {

// %1: the priorities, as core names them.
constexpr const char* kTip = QT_TRANSLATE_NOOP(
    "vorn::EventSetupPage",
    "1.  Start by selecting a unique Schedule number, then enter the time at which it fires. A \">\" at the end "
    "of a row shows a timer that has already been programmed; it is also marked so in the Trigger Details "
    "dialog.\n"
    "2.  Select one or more days of the week on which the timer is active.\n"
    "3.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL "
    "OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated "
    "first-in-first-out.\n"
    "4.  You can optionally add a unique description, which will appear in the printed Project Report file;\n"
    "5.  Selecting NEXT > will allow you to choose a unique audio file to associate with this timer;");

constexpr const char* kTimeHint = QT_TRANSLATE_NOOP(
    "vorn::Tschedulesetupform",
    "Enter the start time, in HOUR:MINUTE e.g. 03:15 will imply 3:15 AM, whereas 15:15 will mean 3:15 PM - +1 "
    "second accuracy.");
constexpr const char* kDayHint =
    QT_TRANSLATE_NOOP("vorn::Tschedulesetupform", "Enable/Disable this day for the selected timer to activate.");
// The order must match kDayNames, kDayBits and days_, which are read with the same index, Monday
// being 0.
constexpr std::array<const char*, 7> kDayObjectNames{"cbMonday",   "cbTuesday",  "cbWednesday", "cbThursday",
                                                     "cbFriday",   "cbSaturday", "cbSunday"};

const EventSetupPage::Design kDesign{
    kKindTimer,
    "schedulesetupform",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Scheduled Event Set-up"),
    "timernumber",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Select a Schedule Number, and Set the Trigger Time:"),
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Please select any one of up to 62 Timers to program."),
    "Button3",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage",
                      "Reset will clear/remove the configuration of the displayed Scheduled Trigger."),
    "timerPRIORITY",
    "timerDESCRIPTION",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Enter Schedule Description:"),
    kTip,
    true,
};

}  // namespace

// The day boxes are created in addOwnSteps, so build() must come before giveFreeKeys, which reads
// them. Calling build() from this constructor also matters because virtual calls made in the base
// constructor would not reach the overrides of this class.
Tschedulesetupform::Tschedulesetupform(AppState& state, Messages& messages, QWidget* parent)
    : EventSetupPage(state, messages, kDesign, parent)
{
    build();
    giveFreeKeys(this, {days_[0], days_[1], days_[2], days_[3], days_[4], days_[5], days_[6]});
    resize(860, 560);
}

std::vector<QWidget*> Tschedulesetupform::stepOneExtras()
{
    auto* label = new QLabel(tr("H:M"), this);
    label->setContentsMargins(12, 0, 0, 0);
    starttime_ = new StartTimeEdit(this);
    starttime_->setObjectName("starttime");
    starttime_->setToolTip(tr(kTimeHint));
    // Room for the whole time at least, however long the captions beside it
    // run (German): the row grows instead of cutting the time off.
    const int timeWidth = starttime_->fontMetrics().horizontalAdvance("00:00");
    // If "00:00" is 40 pixels wide, the field may be from 56 to 96 pixels wide.
    starttime_->setMinimumWidth(timeWidth + 16);
    starttime_->setMaximumWidth(timeWidth * 2 + 16);
    label->setBuddy(starttime_);
    connect(starttime_, &StartTimeEdit::applyRequested, this, [this] { guarded([this] { applyStartTime(); }); });
    return {label, starttime_};
}

// Fills one row of the page's grid and returns the row and step number that come next: row 3 and
// step 2 give 4 and 3.
std::pair<int, int> Tschedulesetupform::addOwnSteps(QGridLayout* grid, int row, int step)
{
    QWidget* parent = grid->parentWidget();
    QLabel* daysLabel = addStepLabels(grid, row, step, tr("Select Day(s) of week Active:"), parent);
    auto* boxes = new QWidget(parent);
    daysLabel->setBuddy(boxes);
    auto* dayGrid = new QGridLayout(boxes);
    dayGrid->setContentsMargins(0, 0, 0, 0);
    for (std::size_t d = 0; d < days_.size(); ++d) {
        auto* box = new QCheckBox(coreText(kDayNames[d].name), boxes);
        box->setObjectName(kDayObjectNames[d]);
        box->setToolTip(tr(kDayHint));
        dayGrid->addWidget(box, static_cast<int>(d / 4), static_cast<int>(d % 4));
        // clicked is sent for the user's clicks and not for setChecked, so filling the page does
        // not store days.
        connect(box, &QCheckBox::clicked, this, [this, d] { dayClick(d); });
        days_[d] = box;
    }
    grid->addWidget(boxes, row, 2);
    return {row + 1, step + 1};
}

std::vector<QWidget*> Tschedulesetupform::ownTabOrder()
{
    return {days_.begin(), days_.end()};
}

void Tschedulesetupform::setTimeFieldsEnabled(bool on)
{
    starttime_->setEnabled(on);
    for (QCheckBox* box : days_)
        box->setEnabled(on);
}

// The base switches its own editors first; this override makes the time field and day boxes
// follow.
void Tschedulesetupform::setEditorsEnabled(bool on)
{
    EventSetupPage::setEditorsEnabled(on);
    setTimeFieldsEnabled(on);
}

// Fills the controls from the stored timer. A timer that is not programmed shows the first
// priority row, no description and no days, whatever its entry holds. The time depends on
// editorsOn(n) instead, so it can appear before the timer counts as programmed.
void Tschedulesetupform::showEventFields(std::size_t n)
{
    updating_ = true;
    fillEventList();
    const TimerEntry& t = record().timer(n);
    const bool programmed = isProgrammed(t);
    setEditorsEnabled(editorsOn(n));
    starttime_->setFieldText(editorsOn(n) ? startTimeText(t.hour, t.minute) : std::string());
    priority_->setCurrentIndex(programmed ? priorityRow(t.priority) : 0);
    memo_->showStored(programmed ? memoDescription(t.description) : std::string());
    for (std::size_t d = 0; d < days_.size(); ++d)
        days_[d]->setChecked(programmed && (t.days & kDayBits[d]) != 0);
    updating_ = false;
}

// The answer comes from the boxes on screen, not from the record; one checked box is enough.
PageShown Tschedulesetupform::shown() const
{
    PageShown s = EventSetupPage::shown();
    s.anyDay = false;
    for (QCheckBox* box : days_)
        s.anyDay = s.anyDay || box->isChecked();
    return s;
}

// Text that does not parse is refused and leaves the record untouched, with the typed text
// selected for correction. A valid time is stored, and the page is then filled again from the
// record, so the field ends up showing the stored time in its standard form even if nothing
// changed.
void Tschedulesetupform::applyStartTime()
{
    if (!validEvent(kKindTimer, current()))
        return;
    const auto time = parseStartTime(starttime_->fieldText());
    if (!time) {
        refuse(invalidStartTimeText(), true);
        // The user corrects the time where it was typed: the focus never
        // stays on the next control (Reset, which Enter would press).
        starttime_->setFocus(Qt::OtherFocusReason);
        starttime_->selectAll();
        return;
    }
    EventFields fields;
    fields.startTime = *time;
    if (setFields(fields).changed())
        setEditorsEnabled(true);
    showTimer(current());
}

// Starts from the stored days and changes the clicked one, so the other days keep their stored
// values. The box has already changed when clicked arrives, so isChecked() gives the new state.
// The range check comes before days_ is indexed.
void Tschedulesetupform::dayClick(std::size_t day)
{
    if (updating_ || !validEvent(kKindTimer, current()) || day >= days_.size())
        return;
    const unsigned bits = record().timer(current()).days;
    EventFields fields;
    fields.days = toggleDay(bits, day, days_[day]->isChecked());
    setFields(fields);
}

}  // namespace vorn
