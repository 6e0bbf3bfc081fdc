// The rules of the trigger set-up pages that need no window: the list rows and
// reading the event number back from a row, the priority list, which event a
// page opens on, the checks before a page is left, the description field, and
// where the sound page goes back to. The windows and vornctl share them.
#pragma once

#include "base/translatable.h"
#include "project/appstate.h"
#include "project/eventfields.h"
#include "project/eventkinds.h"
#include "project/projectrecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The mark of a programmed event in the lists (the row prefixes are the
// kinds' own, in project/eventkinds.h).
inline constexpr std::string_view kProgrammedMark = " >";

// Texts of the checks made before a set-up page is left.
inline constexpr const char* kNoPriorityText = VORN_TR_NOOP("vorn", "No Priority was selected for this trigger!");
inline constexpr const char* kTriggerNotEnabledText = VORN_TR_NOOP("vorn", "The trigger Is Not enabled!");
inline constexpr const char* kTimerNotEnabledText = VORN_TR_NOOP("vorn", "The selected timer Is Not enabled!");
inline constexpr const char* kNoActiveDaysText = VORN_TR_NOOP("vorn", "One or more Active Days must be selected");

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

// Where a set-up page opens. Started anew (openOnFreeEvent), it opens on the
// first free event of its kind with the editors enabled, so that the user can
// edit it at once; the event is programmed by the first edit, not by opening.
// When every event is in use, or the page is shown again for the user's own
// event (back from the sound page, from the details view), it opens on
// firstEventToShow(currentEvent) as it stands.
struct PageStart {
    std::uint8_t event = 1;
    bool readyToEdit = false;  // a free event whose editors are enabled
};
PageStart pageStart(const ProjectRecord& record, EventKind kind, std::uint8_t currentEvent, bool openOnFreeEvent);

// What a page shows when it is about to be left by NEXT > or CLOSE.
enum class PageExit { Next, Close };
struct PageShown {
    bool programmed = false;      // the event selected in the list is programmed
    bool priorityChosen = false;  // the priority list shows a row other than the empty one
    bool anyDay = true;           // timers: at least one day box is checked
    bool readyToEdit = false;     // a free event the page opened on, not edited yet
};

// The first check that fails, in the pages' order, or nullptr when the page
// may be left. Timers check the days first; NEXT > also refuses an event that
// is not programmed, CLOSE does not. NEXT > on an event the page opened ready
// to edit asks for what it lacks (days, priority) as for a programmed one;
// CLOSE leaves it free.
const char* pageLeaveProblem(EventKind kind, PageExit exit, const PageShown& shown);

// The page the loop shows after the sound page, from returnPage: 3 (details)
// gives 4, 0 gives 0, 1 gives 1 and 7 (the RS-485 page's mark) gives 2.
// Any other value ends the loop (6).
std::uint8_t nextPageAfterSound(std::uint8_t returnPage);

// The returnPage each set-up page gives the sound page.
std::uint8_t returnPageOf(EventKind kind);

// The refusal of NEXT > (or of the sound page) for an event that is not set
// up: kTimerNotEnabledText for timers, kTriggerNotEnabledText otherwise.
const char* notEnabledText(EventKind kind);

}  // namespace vorn
