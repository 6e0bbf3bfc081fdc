#include "edit/completeness.h"

#include "details/detailstexts.h"
#include "project/eventkinds.h"
#include "project/projectops.h"
#include "edit/incompleteline.h"

namespace vorn {

namespace {

// The message's end, by kind.
constexpr const char* kIncompleteSuffix[3] = {detailstext::kIncompleteTriggerSuffix,
                                              detailstext::kIncompleteScheduleSuffix,
                                              detailstext::kIncompleteRs485Suffix};

}  // namespace

std::optional<IncompleteEvent> firstIncompleteEvent(const ProjectRecord& r)
{
    // Every slot of each table is looked at: a hardware slot above 16 (a
    // damaged file) is reported as hidden.
    for (const EventKindRow& row : kEventKinds) {
        for (std::size_t n = 1; n <= kEventSlots; ++n) {
            if (!isProgrammed(r, row.kind, n))
                continue;
            const bool noDays = row.hasTimeAndDays && r.timer(n).days == 0;
            if (priorityOf(r, row.kind, n) != 0 && audioIndexOf(r, row.kind, n) != 0 && !noDays)
                continue;
            IncompleteEvent e;
            e.kind = row.kind;
            e.slot = static_cast<std::uint8_t>(n);
            e.message = std::string(row.messageName) + std::to_string(n) + kIncompleteSuffix[row.kind] + "\r\n"
                        + incompleteEventLine(r, row.kind, n);
            e.hidden = n > row.count;
            return e;
        }
    }
    return std::nullopt;
}

std::optional<IncompleteEvent> checkEventsComplete(ProjectDocument& doc, Messages& messages)
{
    // Each Yes clears one hidden slot, so this ends after at most 46 turns.
    for (;;) {
        auto found = firstIncompleteEvent(doc.record);
        if (!found)
            return std::nullopt;
        messages.beep();
        if (!found->hidden) {
            messages.show(MessageIcon::Error, found->message);
            return found;
        }
        const std::string slot = std::to_string(found->slot);
        const std::string question = std::string(kindRow(found->kind).messageName) + slot
                                     + detailstext::kHiddenTriggerMiddle + slot + detailstext::kHiddenTriggerSuffix;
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
