/*
 * Moves a trigger entry to another slot and empties slots, with no dialog of its own beyond the
 * Messages boxes. moveTrigger holds the common rules, and a MoveKind supplies the entry type,
 * limits, texts and clear operation for hardware or RS-485 triggers. The change is worked out on a
 * copy of the record and taken over in one assignment. The remaining functions list free slots,
 * parse a typed target and choose the clear operation for a kind.
 */
#include "details/reassign.h"

#include "details/detailstexts.h"

#include <memory>

namespace vorn {

namespace {

// What differs between the two dialogs.
template <typename Entry>
struct MoveKind {
    // The two static tables below fill these fields by position, so a change of order here must be
    // made there too.
    EventKind kind;
    std::size_t lastTarget;
    const char* rangeText;
    const char* overwriteText;
    Entry& (*entry)(ProjectRecord&, std::size_t);
    void (*clear)(ProjectDocument&, std::size_t);
};

template <typename Entry>
MoveOutcome moveTrigger(ProjectDocument& doc, Messages& messages, const MoveKind<Entry>& k, std::size_t source,
                        long target)
{
    // The sign is tested before the cast, as a negative target would turn into a huge unsigned
    // number.
    if (target < 1 || static_cast<std::size_t>(target) > k.lastTarget) {
        messages.beep();
        messages.show(MessageIcon::Error, k.rangeText);
        return MoveOutcome::OutOfRange;
    }
    const auto to = static_cast<std::size_t>(target);
    if (source < 1 || source > kEventSlots || k.entry(doc.record, source).programmed != 1) {
        messages.beep();
        messages.show(MessageIcon::Error, detailstext::kEventName[k.kind] + std::to_string(source)
                                              + detailstext::kNothingToMoveSuffix);
        return MoveOutcome::NothingToMove;
    }
    // Copying onto itself and then clearing the source would delete the event.
    if (to == source)
        return MoveOutcome::SameSlot;

    const bool overwrite = k.entry(doc.record, to).programmed == 1;
    if (overwrite) {
        messages.beep();
        if (!messages.ask(MessageIcon::Warning, k.overwriteText))
            return MoveOutcome::Declined;
    }

    // The clear operations save as they go; run them on a copy that no file
    // stands behind, so that the file is written once, with the whole move.
    auto work = std::make_unique<ProjectDocument>();
    // Until the record is assigned back, doc is untouched, so an exception in between leaves it as
    // it was.
    work->record = doc.record;
    // Both file flags are read before the clear calls, which empty the entries they look at.
    const bool targetHadFile = overwrite && k.entry(work->record, to).audioIndex != 0;
    const bool sourceHadFile = k.entry(work->record, source).audioIndex != 0;
    if (overwrite)
        k.clear(*work, to);  // releases a file that only the overwritten event used
    // The order matters. Moving 3 onto 7 clears 7, copies 3 to 7, then clears 3; if 3 were cleared
    // before the copy, there would be nothing left to copy and its file could be released.
    k.entry(work->record, to) = k.entry(work->record, source);
    k.clear(*work, source);  // the target names the source's file, so it stays
    doc.record = work->record;
    // A move in which neither entry had a file changes the record in memory only.
    if (sourceHadFile || targetHadFile)
        saveProject(doc);
    return MoveOutcome::Moved;
}

HardwareTriggerEntry& hardwareEntry(ProjectRecord& r, std::size_t n)
{
    return r.hardware(n);
}

Rs485TriggerEntry& rs485Entry(ProjectRecord& r, std::size_t n)
{
    return r.rs485(n);
}

}  // namespace

std::vector<std::uint8_t> freeHardwareSlots(const ProjectRecord& record)
{
    std::vector<std::uint8_t> slots;
    // Slots count from 1, and the numbers are returned as the user sees them.
    for (std::size_t n = 1; n <= kHardwareInputs; ++n)
        if (record.hardware(n).programmed == 0)
            slots.push_back(static_cast<std::uint8_t>(n));
    return slots;
}

std::vector<std::uint8_t> freeRs485Slots(const ProjectRecord& record)
{
    std::vector<std::uint8_t> slots;
    for (std::size_t n = 1; n <= kRs485Triggers; ++n)
        if (record.rs485(n).programmed == 0)
            slots.push_back(static_cast<std::uint8_t>(n));
    return slots;
}

std::optional<int> parseReassignTarget(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // At most two characters remain, so the value cannot overflow; it also means that "007" is
    // refused.
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // For "12", value goes from 0 to 1 and then to 1 * 10 + 2 = 12.
        value = value * 10 + (c - '0');
    }
    // 63 to 99 are refused here. 0 passes, and moveTrigger rejects it as out of range.
    if (value > static_cast<int>(kEventSlots))
        return std::nullopt;
    return value;
}

MoveOutcome moveHardwareTrigger(ProjectDocument& doc, Messages& messages, std::size_t source, long target)
{
    static const MoveKind<HardwareTriggerEntry> kind{kKindHardwareTrigger,           kHardwareInputs,
                                                     detailstext::kHardwareTargetRange, detailstext::kOverwriteTrigger,
                                                     hardwareEntry,                  clearHardwareTrigger};
    return moveTrigger(doc, messages, kind, source, target);
}

MoveOutcome moveRs485Trigger(ProjectDocument& doc, Messages& messages, std::size_t source, long target)
{
    static const MoveKind<Rs485TriggerEntry> kind{kKindRs485Trigger,             kRs485Triggers,
                                                  detailstext::kRs485TargetRange, detailstext::kOverwriteRs485,
                                                  rs485Entry,                    clearRs485Trigger};
    return moveTrigger(doc, messages, kind, source, target);
}

void clearEvent(ProjectDocument& doc, EventKind kind, std::size_t n)
{
    // A kind outside these three matches no case and changes nothing.
    switch (kind) {
    case kKindHardwareTrigger:
        clearHardwareTrigger(doc, n);
        return;
    case kKindTimer:
        clearTimer(doc, n);
        return;
    case kKindRs485Trigger:
        clearRs485Trigger(doc, n);
        return;
    }
}

}  // namespace vorn
