// The one completeness rule: every event in use needs a priority and an
// audio file, and a timer also at least one active day. The details view runs
// it before it lets the user leave, the set-up pages before NEXT >, the
// download's pre-check (audio files only, slot by slot) and vornctl complete.
#pragma once

#include "project/appstate.h"
#include "base/messages.h"
#include "project/project.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// What an event lacks before it can be downloaded.
struct EventLacks {
    bool priority = false;
    bool audioFile = false;
    bool activeDay = false;  // timers only
    bool any() const { return priority || audioFile || activeDay; }
};

// The rule on an event's settings as a page or the record shows them.
EventLacks eventLacks(EventKind kind, bool hasPriority, bool hasAudioFile, bool hasActiveDay);
// The rule on event slot of the record; a slot outside 1..62 has nothing.
EventLacks eventLacks(const ProjectRecord& record, EventKind kind, std::size_t slot);

// Which lacks count and in which order the events are looked at: kind by
// kind (every slot of the first kind, then of the next), or slot by slot
// (slot 1 of each kind, then slot 2, ...). Every slot 1..62 of each table is
// looked at, also a hardware slot above the unit's 16 inputs.
struct CompletenessCheck {
    bool slotBySlot = false;
    std::array<EventKind, 3> kinds = {kKindHardwareTrigger, kKindTimer, kKindRs485Trigger};
    bool audioFileOnly = false;
};
// The details view, the wizard's leave warning and vornctl complete.
inline constexpr CompletenessCheck kEditCheck{};
// The download's pre-check: an event in use without an audio file, per slot
// hardware trigger first, then RS-485 trigger, then timer.
inline constexpr CompletenessCheck kDownloadCheck{true, {kKindHardwareTrigger, kKindRs485Trigger, kKindTimer}, true};

struct EventProblem {
    EventKind kind = kKindHardwareTrigger;
    std::uint8_t slot = 0;  // 1..62
    EventLacks lacks;
};
// Every programmed event that lacks something the check counts, in its order.
std::vector<EventProblem> eventProblems(const ProjectRecord& record, const CompletenessCheck& check = kEditCheck);

struct IncompleteEvent {
    EventKind kind = kKindHardwareTrigger;
    std::uint8_t slot = 0;  // 1..62
    std::string message;    // the error box's text (Windows-1252)
    // A hardware slot above the unit's 16 inputs (a damaged file): no grid
    // can show it, so the user cannot complete it there.
    bool hidden = false;
};

// The first incomplete event: hardware triggers 1..62 (programmed, and no
// priority or no file), then timers 1..62 (also: no day), then RS-485
// triggers 1..62. Nothing when every event in use is complete.
std::optional<IncompleteEvent> firstIncompleteEvent(const ProjectRecord& record);

// The check as the view runs it. On a hit: the warning beep and the error box
// with its message, and the hit is returned so that the caller can show that
// event. A hidden hardware slot (above 16) is named instead in a Yes/No
// question that offers to clear it; Yes clears it (clearEvent, which
// saves when it had an audio file) and the check goes on, No returns it as
// the hit. Nothing returned: every event is complete.
// When that save fails, the failure is shown and the hidden slot returned.
std::optional<IncompleteEvent> checkEventsComplete(ProjectDocument& doc, Messages& messages);

// Points currentKind and currentEvent at the first incomplete event, so that
// the details view opens on it. Nothing changes when every event is complete
// or the first incomplete one is a hidden hardware slot; returns whether it
// changed anything.
bool pointAtFirstIncompleteEvent(AppState& state);

// A page of the page loop (the compile dialog) that, when it hands over to
// the trigger details because the project is incomplete, has the view open
// on the first incomplete event rather than where the user was last.
class OpenDetailsOnIncompleteEvent : public Page {
public:
    OpenDetailsOnIncompleteEvent(Page& inner, AppState& state) : inner_(inner), state_(state) {}
    void showPage() override
    {
        inner_.showPage();
        if (state_.nextPage == kPageTriggerDetails)
            pointAtFirstIncompleteEvent(state_);
    }

private:
    Page& inner_;
    AppState& state_;
};

}  // namespace vorn
