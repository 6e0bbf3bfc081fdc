// Every text of the trigger details view, its reassign dialogs and test
// playback, in one place (the memory use and completeness texts are in
// edit/edittexts.h).
// Windows-1252 bytes; the windows convert them at their edge.
#pragma once

#include "project/eventfields.h"

#include <array>

namespace vorn::detailstext {

// --- Trigger details view ---------------------------------------------------
inline constexpr const char* kCaption = "Triggers Detail";
inline constexpr const char* kHardwarePage = "Hardware Triggers";
inline constexpr const char* kTimerPage = "Scheduled Triggers";
inline constexpr const char* kRs485Page = "RS485 Triggers";

// The tips text: four paragraphs; 0x85 is the horizontal ellipsis.
inline constexpr const char* kTip1 =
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
    "The New\x85"
    " Icon will open the New Trigger Wizard Dialog, which allows a step-by-step configuration  of new triggers.";

inline constexpr const char* kMemUsageName = "Memory used";  // the box and bar, for a screen reader
inline constexpr const char* kMemUsageHint =
    "Shows the amount & percentage of memory used by configured triggers & associated audio files.";
inline constexpr const char* kNewCaption = "New ...";
inline constexpr const char* kNewHint = "Create a new trigger by opening the Trigger Setup Wizard.";
inline constexpr const char* kWeekCaption = "&Week ...";
inline constexpr const char* kWeekHint = "Show the timers as a week: clashes, the next firings and clock changes.";
inline constexpr const char* kCloseCaption = "CLOSE";
inline constexpr const char* kCloseHint =
    "Selecting Close will return you to the VORN - Console Home screen.";

inline constexpr const char* kTriggerGridHint = "Configure any one of up to 16 Hardware triggers to program.";
inline constexpr const char* kTimerGridHint = "Configure any one of up to 62 Timers to program.";
inline constexpr const char* kPolarityCaption = "Input Polarity:";
inline constexpr const char* kPolarityItems[2] = {"NORMAL", "INVERTED"};
inline constexpr const char* kPolarityHint =
    "With Polarity = NORMAL, a 24 volt potential will activate the Hardware trigger, whereas with Polarity = "
    "INVERTED, a continuous 24 voltage is maintained with a voltage potential drop to ZERO activating the "
    "Hardware trigger;";
inline constexpr const char* kInputTypeCaption = "Input Type:";
inline constexpr const char* kInputTypeItems[2] = {"PULSE", "LOOP"};
inline constexpr const char* kInputTypeHint =
    "With Input = PULSE, an activated Hardware trigger will result in playback of associated audio file. Input = "
    "LOOP will result in playback as long as the Hardware trigger remains activated, if the signal returns to "
    "NORMAL/INVERTED playback will stop;";
inline constexpr const char* kPriorityLabel = "Event Priority";
inline constexpr const char* kDescriptionLabel = "Description";
inline constexpr const char* kTimeLabel = "Time";
inline constexpr const char* kStartTimeHint =
    "Enter the start time, in HOUR:MINUTE e.g. 03:15 will imply 3:15 AM, whereas 15:15 will mean 3:15 PM - +1 "
    "second accuracy.";
inline constexpr const char* kDaysLabel = "Day(s) Active:";
inline constexpr const char* kDayCaptions[7] = {"Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat.", "Sun."};
inline constexpr const char* kDayHint = "Enable/Disable this day for the selected timer to activate.";
inline constexpr auto kPriorityHintChars = joinedText(
    "Set the priority level, from ", kPriorityRange, ", with Priority = 1 the highest, meaning a Priority = 1 event WILL "
    "OVERRIDE any Priority set as greater than 1, and with any two or more events of say Priority = 1 will be "
    "activated first-in-first-out;");
inline constexpr const char* kPriorityHint = kPriorityHintChars.data();
inline constexpr const char* kDescriptionHint =
    "Enter information or details describing this unique event. Details entered will be used in the Printed "
    "report as well.";
inline constexpr const char* kFileHint =
    "List the audio file associated with this trigger. Click Browse to change or associate a new audio file.";
inline constexpr const char* kBrowseCaption = "Browse ...";
inline constexpr const char* kBrowseHint = "Browse to select or change the associated audio file.";

// Pop-up menu items.
inline constexpr const char* kEnableTrigger = "&Enable Trigger";
inline constexpr const char* kEnableSchedule = "&Enable Schedule";
inline constexpr const char* kDeleteTrigger = "&Delete Selected Trigger";
inline constexpr const char* kDeleteSchedule = "&Delete Selected Schedule Item";
inline constexpr const char* kTestPlayback = "&Test Playback on VORN Hardware";
inline constexpr const char* kStopPlay = "&Stop Play";
inline constexpr const char* kReassign = "&Reassign Trigger";
inline constexpr const char* kUndo = "&Undo";
inline constexpr const char* kRedo = "Re&do";
// Asked before a delete, around the event's name ("Timer 3"); No is the default.

// Grid headers.
inline constexpr std::array<const char*, 5> kHardwareHeaders = {"#", "Polarity", "Type", "Priority", "Audio File"};
inline constexpr std::array<const char*, 10> kTimerHeaders = {"#", "Time", "M", "T", "W",
                                                              "T", "F", "S", "S", "Audio File"};
inline constexpr std::array<const char*, 4> kRs485Headers = {"#", "RS485 ID", "Priority", "Audio File"};
// The description column added at the right when the view is wide enough
// (headed kDescriptionLabel) is hidden when it would be narrower than this.
inline constexpr int kDescriptionMinWidth = 120;
// Column widths in pixels, column 0 first.
inline constexpr std::array<int, 5> kHardwareWidths = {21, 53, 60, 64, 191};
inline constexpr std::array<int, 10> kTimerWidths = {21, 46, 24, 24, 23, 23, 25, 24, 25, 149};
inline constexpr std::array<int, 4> kRs485Widths = {21, 81, 87, 201};

// Grid cells.
inline constexpr const char* kInverted = "Inverted";
inline constexpr const char* kNormal = "Normal";
inline constexpr const char* kLoop = "Loop";
inline constexpr const char* kPulse = "Pulse";
inline constexpr const char* kDayActive = "Yes";

// What a screen reader hears of a grid row: %1 is the event's name ("Timer 3").
inline constexpr const char* kSpokenHardwareRow = "%1, %2, %3, priority %4, %5";  // polarity, type
inline constexpr const char* kSpokenTimerRow = "%1, %2, %3, priority %4, %5";     // time, days
inline constexpr const char* kSpokenRs485Row = "%1, priority %2, %3";
inline constexpr const char* kSpokenFreeRow = "%1, not set up";
inline constexpr const char* kSpokenNoDay = "no day";
inline constexpr const char* kSpokenDescription = "%1, %2";  // the row, then the description's first line

// --- Test playback ----------------------------------------------------------------
inline constexpr const char* kProjectDiffers =
    "The current open project, and the project stored on the VORN Hardware differs,\r\n"
    "thus the files used for playback might not be the same!\r\n"
    "Please re-download your open project, or open the project originally\r\n"
    "downloaded to the VORN Hardware. The original Project File name downloaded \r\n"
    "to the VORN Hardware can be found in the Hardware Status Dialog";
// What test playback did, or why it did not play: prefix + "timer 3" + suffix;
// the kind's name and number + kNothingToPlaySuffix.
inline constexpr const char* kPlayingPrefix = "Playing ";
inline constexpr const char* kPlayingSuffix = " on the unit";
inline constexpr const char* kNothingToPlaySuffix = " has no audio file: there is nothing to play.";
inline constexpr const char* kNotDownloaded =
    "This project has not been downloaded to the VORN Hardware yet, so the unit cannot play its files.\r\n"
    "Download the project first (Download!), then test the playback.";

// --- Reassign dialogs ---------------------------------------------------------------
inline constexpr const char* kMoveTriggerCaption = "Assign to another Trigger";
inline constexpr const char* kMoveRs485Caption = "Assign to another RS485 Trigger";
inline constexpr const char* kTriggerNumberLabel = "Trigger Number:";
inline constexpr const char* kPolarityLabel = "Polarity:";
inline constexpr const char* kPriorityValueLabel = "Priority:";
inline constexpr const char* kTriggerTypeLabel = "Trigger Type:";
inline constexpr const char* kAudioFileLabel = "Audio File:";
inline constexpr const char* kTriggersAvailable = "Triggers Available:";
inline constexpr const char* kRs485TriggersAvailable = "Triggers Available";
inline constexpr const char* kNoValue = "--";
inline constexpr const char* kAvailableHint = "Click to Open and select an alternative trigger";
inline constexpr const char* kApplyCaption = "APPLY";
inline constexpr const char* kApplyHint = "Click APPLY to close and return";
inline constexpr const char* kMoveCloseHint = "Click CLOSE to cancel and return";

}  // namespace vorn::detailstext
