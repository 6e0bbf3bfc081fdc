/*
 * Finds programmed events that still lack a priority, an audio file or, for a timer, a day, and
 * has the user deal with them. firstIncompleteEvent only searches the record. checkEventsComplete
 * repeats that search, reports a visible event and offers to clear a hidden one, while
 * pointAtFirstIncompleteEvent uses the same search to move the selection.
 */
#include "details/completeness.h"

#include "details/detailstexts.h"
#include "project/incompleteline.h"

namespace vorn {

namespace {

// The message names the event; a line under it says what the event lacks.
IncompleteEvent hit(const ProjectRecord& r, EventKind kind, std::size_t slot, const char* suffix)
{
    IncompleteEvent e;
    e.kind = kind;
    e.slot = static_cast<std::uint8_t>(slot);
    e.message = detailstext::kEventName[kind] + std::to_string(slot) + suffix + "\r\n"
                + incompleteEventLine(r, kind, slot);
    return e;
}

}  // namespace

std::optional<IncompleteEvent> firstIncompleteEvent(const ProjectRecord& r)
{
    // Hardware triggers come first, then timers, then RS485 triggers: an unfinished hardware
    // trigger 20 is found before an unfinished timer 1.
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& e = r.hardware(n);
        if (e.programmed == 1 && (e.priority == 0 || e.audioIndex == 0)) {
            IncompleteEvent found = hit(r, kKindHardwareTrigger, n, detailstext::kIncompleteTriggerSuffix);
            // Only hardware slots can be hidden: with 16 inputs, slot 17 is the first.
            found.hidden = n > kHardwareInputs;
            return found;
        }
    }
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& e = r.timer(n);
        if (e.programmed == 1 && (e.priority == 0 || e.audioIndex == 0 || e.days == 0))
            return hit(r, kKindTimer, n, detailstext::kIncompleteScheduleSuffix);
    }
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto& e = r.rs485(n);
        if (e.programmed == 1 && (e.priority == 0 || e.audioIndex == 0))
            return hit(r, kKindRs485Trigger, n, detailstext::kIncompleteRs485Suffix);
    }
    return std::nullopt;
}

std::optional<IncompleteEvent> checkEventsComplete(ProjectDocument& doc, Messages& messages)
{
    // Each Yes clears one hidden slot, so this ends after at most 46 turns.
    for (;;) {
        // Searched afresh each turn, because the slot just cleared may have stood before another
        // unfinished one.
        auto found = firstIncompleteEvent(doc.record);
        if (!found)
            return std::nullopt;
        messages.beep();
        if (!found->hidden) {
            messages.show(MessageIcon::Error, found->message);
            return found;
        }
        const std::string slot = std::to_string(found->slot);
        const std::string question = detailstext::kEventName[kKindHardwareTrigger] + slot
                                     + detailstext::kHiddenTriggerMiddle + slot + detailstext::kHiddenTriggerSuffix;
        // On No the slot stays as it is, and the caller gets it back as still incomplete.
        if (!messages.ask(MessageIcon::Warning, question))
            return found;
        clearHardwareTrigger(doc, found->slot);
    }
}

bool pointAtFirstIncompleteEvent(AppState& state)
{
    const auto found = firstIncompleteEvent(state.doc.record);
    // For a hidden event the selection stays where it was, just as when nothing is incomplete.
    if (!found || found->hidden)
        return false;
    state.currentKind = found->kind;
    state.currentEvent = found->slot;
    return true;
}

}  // namespace vorn
