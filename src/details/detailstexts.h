// Every text of the trigger details view, its reassign dialogs and test
// playback, in one place (the memory use and completeness texts are in
// edit/edittexts.h). Marked for translation: the windows show them in the
// program's language (coreText), the grids' cells and spoken rows come so
// from gridtext.cpp. Plain ASCII, the same in Windows-1252 and UTF-8; only
// the tips text, which the view alone shows, is UTF-8.
#pragma once

#include "base/translatable.h"
#include "project/eventfields.h"

#include <array>

namespace vorn::detailstext {

// --- Trigger details view ---------------------------------------------------
inline constexpr const char* kCaption = VORN_TR_NOOP("vorn", "Triggers Detail");
// kTip1 quotes this page name and the next two word for word, so a page renamed here has to be
// renamed there too, and in the translations of both.
inline constexpr const char* kHardwarePage = VORN_TR_NOOP("vorn", "Hardware Triggers");
inline constexpr const char* kTimerPage = VORN_TR_NOOP("vorn", "Scheduled Triggers");
inline constexpr const char* kRs485Page = VORN_TR_NOOP("vorn", "RS485 Triggers");

// The tips text: four paragraphs.
inline constexpr const char* kTip1 = VORN_TR_NOOP(
    "vorn",
    "By using the options available in the \"Hardware Triggers\", \"Scheduled Triggers\" or \"RS485 Triggers\" "
    "Tabbed dialog you are able to quickly configure new triggers, or change existing triggers."
    "\r\n\r\n"
    "Double-click within the grid, next to the number of the targeted trigger that you would like to change or "
    "create. A mouse \"right-click\" within the grid next to the targeted trigger number will display a context "
    "menu allowing you to reset/clear a configured trigger. Additionally, this context menu provides an option "
    "for immediate playback of the associated file for audible verification."
    "\r\n\r\n"
    "The Browse Icon below allows you to select or change the associated audio file."
    "\r\n\r\n"
    "The New… Icon will open the New Trigger Wizard Dialog, which allows a step-by-step configuration  "
    "of new triggers.");

// The name of the box and the bar, for a screen reader.
inline constexpr const char* kMemUsageName = VORN_TR_NOOP("vorn", "Memory used");
// The ampersands are meant to be read. In a Qt button or menu caption a single one would vanish
// and underline the character after it, so this text cannot serve as a caption unchanged.
inline constexpr const char* kMemUsageHint = VORN_TR_NOOP(
    "vorn",
    "Shows the amount & percentage of memory used by configured triggers & associated audio files.");
inline constexpr const char* kNewCaption = VORN_TR_NOOP("vorn", "New ...");
inline constexpr const char* kNewHint =
    VORN_TR_NOOP("vorn", "Create a new trigger by opening the Trigger Setup Wizard.");
// The ampersand makes W the shortcut letter; a translation has to place its own, on a letter that
// is still free in the same window.
inline constexpr const char* kWeekCaption = VORN_TR_NOOP("vorn", "&Week ...");
inline constexpr const char* kWeekHint =
    VORN_TR_NOOP("vorn", "Show the timers as a week: clashes, the next firings and clock changes.");
inline constexpr const char* kCloseCaption = VORN_TR_NOOP("vorn", "CLOSE");
inline constexpr const char* kCloseHint = VORN_TR_NOOP(
    "vorn",
    "Selecting Close will return you to the VORN - Console Home screen.");

// The 16 is written into the text and does not follow kHardwareInputs, the limit above which
// firstIncompleteEvent calls a slot hidden. If that limit changes, this text and its translations
// change by hand.
inline constexpr const char* kTriggerGridHint =
    VORN_TR_NOOP("vorn", "Configure any one of up to 16 Hardware triggers to program.");
// The 62 is likewise plain text, to be kept equal to kEventSlots, the number of slots
// firstIncompleteEvent goes through.
inline constexpr const char* kTimerGridHint = VORN_TR_NOOP("vorn", "Configure any one of up to 62 Timers to program.");
inline constexpr const char* kPolarityCaption = VORN_TR_NOOP("vorn", "Input Polarity:");
// The order counts: RadioGroup numbers its buttons by their place in the list, so built from these
// it gives 0 for NORMAL and 1 for INVERTED. Swapping the two would swap what a stored choice
// means.
inline constexpr const char* kPolarityItems[2] = {VORN_TR_NOOP("vorn", "NORMAL"), VORN_TR_NOOP("vorn", "INVERTED")};
inline constexpr const char* kPolarityHint = VORN_TR_NOOP(
    "vorn",
    "With Polarity = NORMAL, a 24 volt potential will activate the Hardware trigger, whereas with Polarity = "
    "INVERTED, a continuous 24 voltage is maintained with a voltage potential drop to ZERO activating the "
    "Hardware trigger;");
inline constexpr const char* kInputTypeCaption = VORN_TR_NOOP("vorn", "Input Type:");
// Ordered like kPolarityItems, by button number: PULSE is 0 and LOOP is 1. kInputTypeHint explains
// both by these same words, so they have to be changed together.
inline constexpr const char* kInputTypeItems[2] = {VORN_TR_NOOP("vorn", "PULSE"), VORN_TR_NOOP("vorn", "LOOP")};
inline constexpr const char* kInputTypeHint = VORN_TR_NOOP(
    "vorn",
    "With Input = PULSE, an activated Hardware trigger will result in playback of associated audio file. Input = "
    "LOOP will result in playback as long as the Hardware trigger remains activated, if the signal returns to "
    "NORMAL/INVERTED playback will stop;");
inline constexpr const char* kPriorityLabel = VORN_TR_NOOP("vorn", "Event Priority");
inline constexpr const char* kDescriptionLabel = VORN_TR_NOOP("vorn", "Description");
inline constexpr const char* kTimeLabel = VORN_TR_NOOP("vorn", "Time");
inline constexpr const char* kStartTimeHint = VORN_TR_NOOP(
    "vorn",
    "Enter the start time, in HOUR:MINUTE e.g. 03:15 will imply 3:15 AM, whereas 15:15 will mean 3:15 PM - +1 "
    "second accuracy.");
inline constexpr const char* kDaysLabel = VORN_TR_NOOP("vorn", "Day(s) Active:");
// Monday is index 0 and Sunday index 6, the same order as the day columns of kTimerHeaders. There
// the days start at column 2, so Friday, index 4 here, is column 6.
inline constexpr const char* kDayCaptions[7] = {
    VORN_TR_NOOP("vorn", "Mon."), VORN_TR_NOOP("vorn", "Tue."), VORN_TR_NOOP("vorn", "Wed."),
    VORN_TR_NOOP("vorn", "Thu."), VORN_TR_NOOP("vorn", "Fri."), VORN_TR_NOOP("vorn", "Sat."),
    VORN_TR_NOOP("vorn", "Sun.")};
// A programmed timer needs at least one day: with none enabled, firstIncompleteEvent reports it as
// incomplete.
inline constexpr const char* kDayHint =
    VORN_TR_NOOP("vorn", "Enable/Disable this day for the selected timer to activate.");
// The priority's tip: start + the priority range + end.
inline constexpr const char* kPriorityHintStart = VORN_TR_NOOP("vorn", "Set the priority level, from ");
// Opens with the comma because it follows the range directly, just as kPriorityHintStart ends with
// the blank before it. Level 1 is the highest; 0 is no level at all, and firstIncompleteEvent
// takes it as a priority not yet set.
inline constexpr const char* kPriorityHintEnd = VORN_TR_NOOP(
    "vorn", ", with Priority = 1 the highest, meaning a Priority = 1 event WILL "
    "OVERRIDE any Priority set as greater than 1, and with any two or more events of say Priority = 1 will be "
    "activated first-in-first-out;");
inline constexpr const char* kDescriptionHint = VORN_TR_NOOP(
    "vorn",
    "Enter information or details describing this unique event. Details entered will be used in the Printed "
    "report as well.");
// An event that is programmed without an audio file counts as incomplete, whatever its kind. The
// text names the Browse button, so it goes with kBrowseCaption.
inline constexpr const char* kFileHint = VORN_TR_NOOP(
    "vorn",
    "List the audio file associated with this trigger. Click Browse to change or associate a new audio file.");
inline constexpr const char* kBrowseCaption = VORN_TR_NOOP("vorn", "Browse ...");
inline constexpr const char* kBrowseHint =
    VORN_TR_NOOP("vorn", "Browse to select or change the associated audio file.");

// Pop-up menu items.
inline constexpr const char* kEnableTrigger = VORN_TR_NOOP("vorn", "&Enable Trigger");
// Has the same shortcut letter as kEnableTrigger. In one menu together the two would share E, and
// Qt would then only move between them instead of choosing one.
inline constexpr const char* kEnableSchedule = VORN_TR_NOOP("vorn", "&Enable Schedule");
inline constexpr const char* kDeleteTrigger = VORN_TR_NOOP("vorn", "&Delete Selected Trigger");
inline constexpr const char* kDeleteSchedule = VORN_TR_NOOP("vorn", "&Delete Selected Schedule Item");
inline constexpr const char* kTestPlayback = VORN_TR_NOOP("vorn", "&Test Playback on VORN Hardware");
inline constexpr const char* kStopPlay = VORN_TR_NOOP("vorn", "&Stop Play");
inline constexpr const char* kReassign = VORN_TR_NOOP("vorn", "&Reassign Trigger");
inline constexpr const char* kUndo = VORN_TR_NOOP("vorn", "&Undo");
inline constexpr const char* kRedo = VORN_TR_NOOP("vorn", "Re&do");

// Grid headers. The timer grid's days are one letter each, Monday first;
// "T" and "S" stand for two days each, so one translation serves both.
inline constexpr std::array<const char*, 5> kHardwareHeaders = {
    VORN_TR_NOOP("vorn", "#"), VORN_TR_NOOP("vorn", "Polarity"), VORN_TR_NOOP("vorn", "Type"),
    VORN_TR_NOOP("vorn", "Priority"), VORN_TR_NOOP("vorn", "Audio File")};
// Needs as many entries as kTimerWidths, since DetailsGrid reads headings and widths through bare
// pointers with a single column count. A heading wider than its column widens it, so the day
// letters have to stay short in translation.
inline constexpr std::array<const char*, 10> kTimerHeaders = {
    VORN_TR_NOOP("vorn", "#"), VORN_TR_NOOP("vorn", "Time"), VORN_TR_NOOP("vorn", "M"),
    VORN_TR_NOOP("vorn", "T"), VORN_TR_NOOP("vorn", "W"),
    VORN_TR_NOOP("vorn", "T"), VORN_TR_NOOP("vorn", "F"), VORN_TR_NOOP("vorn", "S"), VORN_TR_NOOP("vorn", "S"),
    VORN_TR_NOOP("vorn", "Audio File")};
inline constexpr std::array<const char*, 4> kRs485Headers = {
    VORN_TR_NOOP("vorn", "#"), VORN_TR_NOOP("vorn", "RS485 ID"), VORN_TR_NOOP("vorn", "Priority"),
    VORN_TR_NOOP("vorn", "Audio File")};
// The description column added at the right when the view is wide enough
// (headed kDescriptionLabel) is hidden when it would be narrower than this.
inline constexpr int kDescriptionMinWidth = 120;
// Column widths in pixels, column 0 first.
inline constexpr std::array<int, 5> kHardwareWidths = {21, 53, 60, 64, 191};
// The designed total is 384, of which the nine columns before the file name take 235. DetailsGrid
// keeps that total: if headings or cell texts need 10 pixels more at normal font size, the file
// column drops from 149 to 139. It stops shrinking at 60, and from there on the grid grows wider.
inline constexpr std::array<int, 10> kTimerWidths = {21, 46, 24, 24, 23, 23, 25, 24, 25, 149};
// These add up to 390. With the view wider than that by at least kDescriptionMinWidth, the
// description column appears and the file column goes back to its own width.
inline constexpr std::array<int, 4> kRs485Widths = {21, 81, 87, 201};

// Grid cells.
inline constexpr const char* kInverted = VORN_TR_NOOP("vorn", "Inverted");
// Differs from the NORMAL of kPolarityItems in case alone, yet translations are looked up by the
// exact text, so each spelling needs its own entry. The same goes for Loop and Pulse.
inline constexpr const char* kNormal = VORN_TR_NOOP("vorn", "Normal");
inline constexpr const char* kLoop = VORN_TR_NOOP("vorn", "Loop");
inline constexpr const char* kPulse = VORN_TR_NOOP("vorn", "Pulse");
// Goes into day columns of 23 to 25 pixels, so a translation should be as short as this.
inline constexpr const char* kDayActive = VORN_TR_NOOP("vorn", "Yes");

// What a screen reader hears of a grid row: %1 is the event's name ("Timer 3").
// polarity, type
inline constexpr const char* kSpokenHardwareRow =
    VORN_TR_NOOP("vorn", "%1, %2, %3, priority %4, %5");
// The same source text as kSpokenHardwareRow, so both share one translation, and a changed order
// of the places applies to both. With time and days filled in it reads "Timer 3, 08:00, no day,
// priority 2, bell.mp3".
inline constexpr const char* kSpokenTimerRow = VORN_TR_NOOP("vorn", "%1, %2, %3, priority %4, %5");     // time, days
// Three places only, as an RS485 trigger has neither polarity and type nor time and days: the
// priority is %2 here, not %4.
inline constexpr const char* kSpokenRs485Row = VORN_TR_NOOP("vorn", "%1, priority %2, %3");
inline constexpr const char* kSpokenFreeRow = VORN_TR_NOOP("vorn", "%1, not set up");
inline constexpr const char* kSpokenNoDay = VORN_TR_NOOP("vorn", "no day");
// the row, then the description's first line
inline constexpr const char* kSpokenDescription =
    VORN_TR_NOOP("vorn", "%1, %2");

// --- Test playback ----------------------------------------------------------------
inline constexpr const char* kProjectDiffers = VORN_TR_NOOP(
    "vorn",
    "The current open project, and the project stored on the VORN Hardware differs,\r\n"
    "thus the files used for playback might not be the same!\r\n"
    "Please re-download your open project, or open the project originally\r\n"
    "downloaded to the VORN Hardware. The original Project File name downloaded \r\n"
    "to the VORN Hardware can be found in the Hardware Status Dialog");
// What test playback did, or why it did not play: prefix + "timer 3" + suffix;
// the kind's name and number + kNothingToPlaySuffix.
inline constexpr const char* kPlayingPrefix = VORN_TR_NOOP("vorn", "Playing ");
// Begins with a blank because it is joined straight to the event's name: "Playing timer 3 on the
// unit".
inline constexpr const char* kPlayingSuffix = VORN_TR_NOOP("vorn", " on the unit");
// Follows the event's name and number, hence the blank in front: "Timer 3 has no audio file: there
// is nothing to play."
inline constexpr const char* kNothingToPlaySuffix =
    VORN_TR_NOOP("vorn", " has no audio file: there is nothing to play.");
inline constexpr const char* kNotDownloaded = VORN_TR_NOOP(
    "vorn",
    "This project has not been downloaded to the VORN Hardware yet, so the unit cannot play its files.\r\n"
    "Download the project first (Download!), then test the playback.");

// --- Reassign dialogs ---------------------------------------------------------------
inline constexpr const char* kMoveTriggerCaption = VORN_TR_NOOP("vorn", "Assign to another Trigger");
inline constexpr const char* kMoveRs485Caption = VORN_TR_NOOP("vorn", "Assign to another RS485 Trigger");
inline constexpr const char* kTriggerNumberLabel = VORN_TR_NOOP("vorn", "Trigger Number:");
// With its colon this is another source text than the grid heading "Polarity", so it is translated
// separately. The same holds for the priority and audio file labels below.
inline constexpr const char* kPolarityLabel = VORN_TR_NOOP("vorn", "Polarity:");
inline constexpr const char* kPriorityValueLabel = VORN_TR_NOOP("vorn", "Priority:");
inline constexpr const char* kTriggerTypeLabel = VORN_TR_NOOP("vorn", "Trigger Type:");
inline constexpr const char* kAudioFileLabel = VORN_TR_NOOP("vorn", "Audio File:");
inline constexpr const char* kTriggersAvailable = VORN_TR_NOOP("vorn", "Triggers Available:");
// Has no colon, unlike kTriggersAvailable, and therefore needs a translation of its own.
inline constexpr const char* kRs485TriggersAvailable = VORN_TR_NOOP("vorn", "Triggers Available");
inline constexpr const char* kNoValue = VORN_TR_NOOP("vorn", "--");
inline constexpr const char* kAvailableHint = VORN_TR_NOOP("vorn", "Click to Open and select an alternative trigger");
// kApplyHint spells this caption out, and kMoveCloseHint does the same with CLOSE, so caption and
// hint have to be reworded together.
inline constexpr const char* kApplyCaption = VORN_TR_NOOP("vorn", "APPLY");
inline constexpr const char* kApplyHint = VORN_TR_NOOP("vorn", "Click APPLY to close and return");
inline constexpr const char* kMoveCloseHint = VORN_TR_NOOP("vorn", "Click CLOSE to cancel and return");

}  // namespace vorn::detailstext
