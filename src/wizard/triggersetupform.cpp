/*
 * Builds the hardware trigger variant of the shared event set-up page. The fixed names and texts
 * go to EventSetupPage through kDesign, and the overrides add two radio groups, polarity and input
 * type, to its grid, tab order, enabling and display. Showing an event reads its record into the
 * buttons; a click goes the other way, as one changed field handed to setFields(). The updating_
 * flag and validEvent() keep a click from being stored while the page is being filled or no valid
 * event is current.
 */
#include "wizard/triggersetupform.h"

#include "project/eventfields.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace vorn {

namespace {

// %1: the priorities, as core names them.
constexpr const char* kTip = QT_TRANSLATE_NOOP(
    "vorn::EventSetupPage",
    "1.  Start by selecting a unique Hardware Trigger number. A \">\" at the end of a row shows a trigger that "
    "has already been programmed, e.g. \"Hardware trigger: 5 >\" means that Hardware Trigger 5 is programmed.\n"
    "2.  Select the Hardware Trigger polarity as hardwired to the VORN Hardware.\n"
    "3.  Select a PULSE or LOOP Hardware trigger: a PULSE signal starts the playback once for every pulse, "
    "whereas a continuous ON signal under LOOP plays the audio file over and over until the signal returns to "
    "OFF.\n"
    "4.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL "
    "OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated "
    "first-in-first-out.\n"
    "5.  You can optionally add a unique description, which will appear in the printed Project Report file;\n"
    "6.  Selecting NEXT > will allow you to choose a unique audio file to associate with this trigger;");

// The values are matched to Design's fields by position, so their order must follow that struct.
// QT_TRANSLATE_NOOP only marks a text for the translators; the lookup happens later, under the
// context given here.
const EventSetupPage::Design kDesign{
    kKindHardwareTrigger,
    "triggersetupform",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Hardware Trigger Event Set-up"),
    "triggertype",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Set Hardware Trigger #:"),
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Please select any one of up to 16 Hardware triggers to program."),
    "Button3",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage",
                      "Reset will clear/remove the configuration of the displayed Hardware Trigger."),
    "triggerPRIORITY",
    "triggerDESCRIPTION",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Enter Event Description:"),
    kTip,
    false,
};

// A radio group of two options side by side, named name_0 and name_1.
QGroupBox* radioGroup(const char* name, const QString& hint, const QString& first, const QString& second,
                      QRadioButton*& a, QRadioButton*& b, QWidget* parent)
{
    // The box is the parent of the layout, the buttons and the button group, so deleting it frees
    // them together. The buttons are handed back through a and b for the caller to keep, not to
    // delete.
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    box->setToolTip(hint);
    auto* row = new QHBoxLayout(box);
    a = new QRadioButton(first, box);
    a->setObjectName(QString::fromLatin1(name) + "_0");
    b = new QRadioButton(second, box);
    b->setObjectName(QString::fromLatin1(name) + "_1");
    // The group makes the two options exclusive, and its ids 0 and 1 match the suffixes of the
    // object names.
    auto* group = new QButtonGroup(box);
    group->addButton(a, 0);
    group->addButton(b, 1);
    row->addWidget(a, 1, Qt::AlignLeft);
    row->addWidget(b, 1, Qt::AlignLeft);
    return box;
}

}  // namespace

Ttriggersetupform::Ttriggersetupform(AppState& state, Messages& messages, QWidget* parent)
    : EventSetupPage(state, messages, kDesign, parent)
{
    // Called here and not left to the base constructor: while the base is under construction, a
    // virtual call would not reach the overrides of this class.
    build();
    resize(820, 520);
}

// Takes two grid rows and two step numbers from the ones given and returns the next free pair:
// called with row 4 and step 2, it returns {6, 4}.
std::pair<int, int> Ttriggersetupform::addOwnSteps(QGridLayout* grid, int row, int step)
{
    QWidget* parent = grid->parentWidget();
    QLabel* polarityLabel = addStepLabels(grid, row, step, tr("Select Input Polarity:"), parent);
    invertONOFF_ = radioGroup("invertONOFF", tr("Click an option to select a Input Polarity"), tr("NORMAL"),
                              tr("INVERTED"), normal_, inverted_, parent);
    invertONOFF_->setMaximumWidth(320);
    grid->addWidget(invertONOFF_, row, 2);
    polarityLabel->setBuddy(invertONOFF_);
    QLabel* typeLabel = addStepLabels(grid, row + 1, step + 1, tr("Select Input Type:"), parent);
    inputtype_ = radioGroup("inputtype", tr("Click an option to select Pulse or Loop Input"), tr("PULSE"), tr("LOOP"),
                            pulse_, loop_, parent);
    inputtype_->setMaximumWidth(320);
    grid->addWidget(inputtype_, row + 1, 2);
    typeLabel->setBuddy(inputtype_);
    // clicked() comes from the user's action and not from setChecked(), so filling the page in
    // showEventFields() does not run these handlers.
    for (QRadioButton* r : {normal_, inverted_})
        connect(r, &QRadioButton::clicked, this, [this] { invertONOFFClick(); });
    for (QRadioButton* r : {pulse_, loop_})
        connect(r, &QRadioButton::clicked, this, [this] { inputtypeClick(); });
    return {row + 2, step + 2};
}

std::vector<QWidget*> Ttriggersetupform::ownTabOrder()
{
    return {normal_, inverted_, pulse_, loop_};
}

void Ttriggersetupform::setEditorsEnabled(bool on)
{
    EventSetupPage::setEditorsEnabled(on);
    // Disabling a group box disables the radio buttons inside it, so the four buttons need no
    // calls of their own.
    invertONOFF_->setEnabled(on);
    inputtype_->setEnabled(on);
}

void Ttriggersetupform::showEventFields(std::size_t n)
{
    // The base shows the shared fields first; then the two groups follow the record. A stored
    // value other than 0 counts as INVERTED or LOOP.
    EventSetupPage::showEventFields(n);
    const HardwareTriggerEntry& e = record().hardware(n);
    (e.polarity != 0 ? inverted_ : normal_)->setChecked(true);
    (e.inputType != 0 ? loop_ : pulse_)->setChecked(true);
}

void Ttriggersetupform::invertONOFFClick()
{
    // Nothing is stored while the page itself is changing its controls, or when the current number
    // is not a hardware trigger.
    if (updating_ || !validEvent(kKindHardwareTrigger, current()))
        return;
    // Only the polarity is filled in; the other members of fields keep their initial state.
    EventFields fields;
    fields.inverted = inverted_->isChecked();
    setFields(fields);
}

void Ttriggersetupform::inputtypeClick()
{
    if (updating_ || !validEvent(kKindHardwareTrigger, current()))
        return;
    // As for the polarity, the request carries just the one setting that was clicked.
    EventFields fields;
    fields.loop = loop_->isChecked();
    setFields(fields);
}

}  // namespace vorn
