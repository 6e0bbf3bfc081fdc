/*
 * Turns event and record state into what the set-up pages show, and decides where they go next.
 * Differences between kinds come largely from the kindRow table. eventRowText and
 * eventNumberFromRow are a pair and have to agree on the row layout, while pageStart and
 * pageLeaveProblem cover the opening and the leaving of a page.
 */
#include "edit/wizardrules.h"

#include "base/translatable.h"
#include "edit/completeness.h"
#include "project/codepage.h"
#include "project/eventkinds.h"

namespace vorn {

std::string eventRowText(EventKind kind, std::size_t n, bool programmed)
{
    // The set-up lists' rows are read back by eventNumberFromRow, in the same language.
    std::string row = localText(kindRow(kind).rowPrefix);
    row += std::to_string(n);
    if (programmed)
        row += kProgrammedMark;
    else if (kindRow(kind).padsFreeRows)
        row += "  ";
    return row;
}

std::optional<std::size_t> eventNumberFromRow(EventKind kind, std::string_view row)
{
    const std::string prefix = localText(kindRow(kind).rowPrefix);
    if (row.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    // The prefix matched, so the row is at least that long and substr cannot throw. A programmed
    // event 7 reads "7 " here and is trimmed to "7"; event 12 reads "12".
    std::string_view digits = row.substr(prefix.size(), 2);
    while (!digits.empty() && digits.front() == ' ')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ')
        digits.remove_suffix(1);
    if (digits.empty())
        return std::nullopt;
    std::size_t n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!validEvent(kind, n))
        return std::nullopt;
    return n;
}

std::vector<std::string> priorityRows()
{
    std::vector<std::string> rows;
    // One more than the priorities, for the empty row at index 0.
    rows.reserve(kLowestPriority + 1);
    rows.emplace_back();
    for (int p = 1; p <= kLowestPriority; ++p)
        rows.push_back(std::to_string(p));
    return rows;
}

int priorityRow(std::uint8_t priority)
{
    return priority <= kLowestPriority ? priority : 0;
}

std::uint8_t firstEventToShow(EventKind kind, std::uint8_t currentEvent)
{
    return validEvent(kind, currentEvent) ? currentEvent : 1;
}

PageStart pageStart(const ProjectRecord& record, EventKind kind, std::uint8_t currentEvent, bool openOnFreeEvent)
{
    // With no free event this falls through to the return below, and the editors are not marked
    // ready.
    if (openOnFreeEvent)
        if (const auto n = firstFreeEvent(record, kind))
            return {static_cast<std::uint8_t>(*n), true};
    return {firstEventToShow(kind, currentEvent), false};
}

const char* notEnabledText(EventKind kind)
{
    return kindRow(kind).hasTimeAndDays ? kTimerNotEnabledText : kTriggerNotEnabledText;
}

const char* pageLeaveProblem(EventKind kind, PageExit exit, const PageShown& shown)
{
    // On Close a free event counts as untouched and skips the day and priority checks. On Next it
    // must pass them, and even then the last check refuses it, because it is still not programmed.
    const bool editing = shown.programmed || (exit == PageExit::Next && shown.readyToEdit);
    // The audio file is chosen on the next page, so only the rest is asked for here.
    const EventLacks lacks = eventLacks(kind, shown.priorityChosen, true, shown.anyDay);
    if (editing && lacks.activeDay)
        return kNoActiveDaysText;
    if (editing && lacks.priority)
        return kNoPriorityText;
    if (exit == PageExit::Next && !shown.programmed)
        return notEnabledText(kind);
    return nullptr;
}

std::uint8_t nextPageAfterSound(std::uint8_t returnPage)
{
    switch (returnPage) {
    case kReturnToDetails:
        return kPageTriggerDetails;
    case kPageHardwareTrigger:
        return kPageHardwareTrigger;
    case kPageTimer:
        return kPageTimer;
    case kReturnToRs485Page:
        return kPageRs485Trigger;
    default:
        return kPageEnd;
    }
}

std::uint8_t returnPageOf(EventKind kind)
{
    return kindRow(kind).returnPage;
}

}  // namespace vorn
