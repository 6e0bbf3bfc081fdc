// The rules of the trigger set-up pages that need no window: the list rows and
// reading the event number back from a row, the priority list, which event a
// page opens on, the checks before a page is left, the description field, and
// where the sound page goes back to. The windows and vornctl share them.
#pragma once

#include "project/appstate.h"
#include "project/projectrecord.h"
#include "project/summarytext.h"  // kDescriptionLimit

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Row prefixes of the three event lists (18, 7 and 16 characters) and the
// mark of a programmed event.
inline constexpr std::string_view kHardwareRowPrefix = "Hardware trigger: ";
inline constexpr std::string_view kTimerRowPrefix = "Timer: ";
inline constexpr std::string_view kRs485RowPrefix = "RS-485 trigger: ";
inline constexpr std::string_view kProgrammedMark = " >";

// Texts of the checks made before a set-up page is left.
inline constexpr const char* kNoPriorityText = "No Priority was selected for this trigger!";
inline constexpr const char* kTriggerNotEnabledText = "The trigger Is Not enabled!";
inline constexpr const char* kTimerNotEnabledText = "The selected timer Is Not enabled!";
inline constexpr const char* kNoActiveDaysText = "One or more Active Days must be selected";

// Said when a description cannot be stored in the project file.
inline constexpr const char* kDescriptionNotStorableText =
    "This description cannot be stored in the project file: it contains a character outside the "
    "Windows-1252 character set (Western European letters, digits and signs).\r\n"
    "Please use other characters.";

// Said when a description is longer than the memos take (vornctl set).
inline constexpr const char* kDescriptionTooLongText =
    "This description is too long: at most 254 characters (a line break counts two) can be stored in the "
    "project file.";

inline constexpr int kLowestPriority = 250;         // priorities run 1 (highest) .. 250

// Events of a kind: 16 hardware triggers, 62 timers, 62 RS-485 triggers.
std::size_t eventCount(EventKind kind);
bool validEvent(EventKind kind, std::size_t n);

// The row of event n in its page's list: hardware and RS-485 rows end with
// " >" when programmed and with two blanks when not; timer rows end with " >"
// or nothing.
std::string eventRowText(EventKind kind, std::size_t n, bool programmed);

// The event number read back from a row: the two characters after the
// prefix, blanks trimmed. Nothing when they are not a number of the kind.
std::optional<std::size_t> eventNumberFromRow(EventKind kind, std::string_view row);

// The priority list: an empty row, then "1" to "250", so a row's index is the
// priority it stands for.
std::vector<std::string> priorityRows();

// The row the priority list shows for a stored priority: the priority itself,
// or the empty row 0 when none (or no valid one) was chosen.
int priorityRow(std::uint8_t priority);

// The event a page opens on after another page left currentEvent behind: 1
// when currentEvent is 0 or not an event of this kind.
std::uint8_t firstEventToShow(EventKind kind, std::uint8_t currentEvent);

// The fields the pages share, by kind; n must be a valid event of the kind.
bool isProgrammed(const ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t& programmedFlag(ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t& priorityOf(ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t& audioIndexOf(ProjectRecord& record, EventKind kind, std::size_t n);
std::uint8_t audioIndexOf(const ProjectRecord& record, EventKind kind, std::size_t n);
CountedText<255>& descriptionOf(ProjectRecord& record, EventKind kind, std::size_t n);

// What a page shows when it is about to be left by NEXT > or CLOSE.
enum class PageExit { Next, Close };
struct PageShown {
    bool programmed = false;      // the event selected in the list is programmed
    bool priorityChosen = false;  // the priority list shows a row other than the empty one
    bool anyDay = true;           // timers: at least one day box is checked
};

// The first check that fails, in the pages' order, or nullptr when the page
// may be left. Timers check the days first; NEXT > also refuses an event that
// is not programmed, CLOSE does not.
const char* pageLeaveProblem(EventKind kind, PageExit exit, const PageShown& shown);

// The description memo's text (line breaks as "\n", UTF-8) as the file keeps
// it: Windows-1252 with CR LF line breaks, at most kDescriptionLimit bytes.
// Nothing when it cannot be stored whole.
std::optional<std::string> storedDescription(std::string_view memoText);
// Why a description cannot be stored: kDescriptionNotStorableText or
// kDescriptionTooLongText; nullptr when storedDescription takes it.
const char* descriptionRefusal(std::string_view memoText);
// The stored description as the memo shows it.
std::string memoDescription(const CountedText<255>& stored);

// The page the loop shows after the sound page, from returnPage: 3 (details)
// gives 4, 0 gives 0, 1 gives 1 and 7 (the RS-485 page's mark) gives 2.
// Any other value ends the loop (6).
std::uint8_t nextPageAfterSound(std::uint8_t returnPage);

// The returnPage each set-up page gives the sound page.
std::uint8_t returnPageOf(EventKind kind);
inline constexpr std::uint8_t kReturnToDetails = 3;
inline constexpr std::uint8_t kReturnToRs485Page = 7;

}  // namespace vorn
