// The completeness check that the trigger details view runs before it lets
// the user leave: every event in use needs a priority and an audio file, and
// a timer also at least one day.
#pragma once

#include "project/appstate.h"
#include "base/messages.h"
#include "project/project.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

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
