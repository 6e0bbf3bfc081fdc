/*
 * Finds programmed events with settings missing and turns them into messages, questions or a new
 * selection. eventLacks holds the rule for one event, eventProblems applies it to the record in
 * the order the check asks for, and firstIncompleteEvent words the message for the head of that
 * list. checkEventsComplete and pointAtFirstIncompleteEvent both start from that first hit: one
 * talks to the user and may clear slots, the other only moves the selection.
 */
#include "edit/completeness.h"

#include "base/translatable.h"
#include "edit/edittexts.h"
#include "project/eventkinds.h"
#include "project/projectops.h"
#include "edit/incompleteline.h"

namespace vorn {

namespace {

// The message's end, by kind.
constexpr const char* kIncompleteSuffix[3] = {edittext::kIncompleteTriggerSuffix,
                                              edittext::kIncompleteScheduleSuffix,
                                              edittext::kIncompleteRs485Suffix};

}  // namespace

EventLacks eventLacks(EventKind kind, bool hasPriority, bool hasAudioFile, bool hasActiveDay)
{
    EventLacks lacks;
    lacks.priority = !hasPriority;
    lacks.audioFile = !hasAudioFile;
    lacks.activeDay = kindRow(kind).hasTimeAndDays && !hasActiveDay;
    return lacks;
}

EventLacks eventLacks(const ProjectRecord& r, EventKind kind, std::size_t slot)
{
    // Slots count from 1, and this test comes before the record is read with the number. The
    // result names priority and audio file as missing, but no active day, even for a timer.
    if (slot < 1 || slot > kEventSlots)
        return eventLacks(kind, false, false, true);
    // The || stops early for kinds without days, so the timer table is read only for a kind that
    // has them.
    const bool anyDay = !kindRow(kind).hasTimeAndDays || r.timer(slot).days != 0;
    return eventLacks(kind, priorityOf(r, kind, slot) != 0, audioIndexOf(r, kind, slot) != 0, anyDay);
}

std::vector<EventProblem> eventProblems(const ProjectRecord& r, const CompletenessCheck& check)
{
    std::vector<EventProblem> problems;
    auto look = [&](EventKind kind, std::size_t n) {
        if (!isProgrammed(r, kind, n))
            return;
        const EventLacks lacks = eventLacks(r, kind, n);
        // With audioFileOnly an event that lacks just its priority is passed over, yet a reported
        // event still carries its full set of lacks.
        if (check.audioFileOnly ? lacks.audioFile : lacks.any())
            problems.push_back({kind, static_cast<std::uint8_t>(n), lacks});
    };
    // The order decides which problem comes first: with timer 1 and hardware trigger 2 incomplete,
    // slot by slot reports the timer first, kind by kind with kEditCheck the trigger.
    if (check.slotBySlot) {
        for (std::size_t n = 1; n <= kEventSlots; ++n)
            for (EventKind kind : check.kinds)
                look(kind, n);
    } else {
        for (EventKind kind : check.kinds)
            for (std::size_t n = 1; n <= kEventSlots; ++n)
                look(kind, n);
    }
    return problems;
}

std::optional<IncompleteEvent> firstIncompleteEvent(const ProjectRecord& r)
{
    const auto problems = eventProblems(r);
    if (problems.empty())
        return std::nullopt;
    const EventProblem& p = problems.front();
    const EventKindRow& row = kindRow(p.kind);
    IncompleteEvent e;
    e.kind = p.kind;
    e.slot = p.slot;
    // The kind's number is the index into kIncompleteSuffix, so the order of that table has to
    // follow the EventKind values.
    e.message = localText(row.messageName) + std::to_string(p.slot) + localText(kIncompleteSuffix[row.kind])
                + "\r\n"
                + incompleteEventLine(r, p.kind, p.slot);
    // A hardware slot above 16 (a damaged file) has no grid row.
    e.hidden = p.slot > row.count;
    return e;
}

std::optional<IncompleteEvent> checkEventsComplete(ProjectDocument& doc, Messages& messages)
{
    // Each Yes clears one hidden slot, so this ends after at most 46 turns.
    for (;;) {
        // The search starts afresh on each turn, because clearing a slot has changed the record.
        auto found = firstIncompleteEvent(doc.record);
        if (!found)
            return std::nullopt;
        messages.beep();
        if (!found->hidden) {
            messages.show(MessageIcon::Error, found->message);
            return found;
        }
        const std::string slot = std::to_string(found->slot);
        const std::string question = localText(kindRow(found->kind).messageName) + slot
                                     + localText(edittext::kHiddenTriggerMiddle) + slot
                                     + localText(edittext::kHiddenTriggerSuffix);
        if (!messages.ask(MessageIcon::Warning, question))
            return found;
        const OpOutcome cleared = clearEvent(doc, found->kind, found->slot);
        if (cleared.status == OpStatus::SaveFailed) {
            messages.beep();
            messages.show(MessageIcon::Error, cleared.message);
            return found;
        }
    }
}

bool pointAtFirstIncompleteEvent(AppState& state)
{
    const auto found = firstIncompleteEvent(state.doc.record);
    if (!found || found->hidden)
        return false;
    state.currentKind = found->kind;
    state.currentEvent = found->slot;
    return true;
}

}  // namespace vorn
