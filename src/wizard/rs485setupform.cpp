/*
 * Supplies the texts, object names and event kind that turn the shared event set-up page into the
 * one for RS-485 triggers. The constructor hands this fixed description to the base class and then
 * has the page built, and the behaviour comes from the base.
 */
#include "wizard/rs485setupform.h"

#include "project/eventfields.h"

namespace vorn {

namespace {

// %1: the priorities, as core names them.
constexpr const char* kTip = QT_TRANSLATE_NOOP(
    "vorn::EventSetupPage",
    "1.  Start by selecting a unique RS-485 Trigger number. Picking a number programs that trigger, and a \">\" "
    "at the end of a row shows a trigger that has already been programmed, e.g. \"RS-485 trigger: 12 >\".\n"
    "2.  Set the priority level, from %1, with Priority = 1 the highest, i.e. a Priority = 1 event WILL "
    "OVERRIDE any Priority set as greater than 1. Any two or more events of the same Priority will be activated "
    "first-in-first-out.\n"
    "3.  You can optionally add a unique description, which will appear in the printed Project Report file;\n"
    "4.  Selecting NEXT > will allow you to choose a unique audio file to associate with this trigger, which the "
    "VORN Hardware plays when a device connected to its RS-485 interface fires the trigger.");

// The values are matched to the fields of Design by position, so two swapped strings would still
// compile. The texts are only marked for translation here, under the EventSetupPage context, and a
// lookup has to use that same context to find them.
const EventSetupPage::Design kDesign{
    kKindRs485Trigger,
    "rs485setupform",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "RS-485 Trigger Event Set-up"),
    "triggertype",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Set RS-485 Trigger #:"),
    QT_TRANSLATE_NOOP("vorn::EventSetupPage",
                      "Please select any one of up to 62 RS-485 triggers to program. A \">\" marks a trigger that "
                      "is programmed."),
    "resetcleartrigger",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage",
                      "Reset will clear/remove the configuration of the displayed RS-485 Trigger."),
    "triggerPRIORITY",
    "triggerDESCRIPTION",
    QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Enter Event Description:"),
    kTip,
    false,
};

}  // namespace

// build() is called here and not left to the base constructor, the same order as on the timer
// page, where overrides take part in the building.
Trs485setupform::Trs485setupform(AppState& state, Messages& messages, QWidget* parent)
    : EventSetupPage(state, messages, kDesign, parent)
{
    build();
    resize(820, 460);
}

}  // namespace vorn
