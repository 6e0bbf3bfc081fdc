/*
 * Holds the window-free rules of the event set-up pages: list rows, event numbers, priorities,
 * access to the fields the three event kinds share, checks before leaving, description conversion
 * and page order. Validity rests on eventCount() and validEvent(), which row parsing and the
 * choice of the first event both use. The field accessors pick the record entry by kind and do not
 * check n themselves. Descriptions pass through storedDescription() on the way to the file and
 * memoDescription() on the way back.
 */
#include "wizard/wizardrules.h"

#include "project/codepage.h"

namespace vorn {

namespace {

std::string_view rowPrefix(EventKind kind)
{
    // With no default label, a compiler can warn when a new kind is missing here. The RS-485 case
    // leaves the switch for the final return, which also covers a value outside the enum; the
    // accessors below are built the same way.
    switch (kind) {
    case kKindHardwareTrigger:
        return kHardwareRowPrefix;
    case kKindTimer:
        return kTimerRowPrefix;
    case kKindRs485Trigger:
        break;
    }
    return kRs485RowPrefix;
}

}  // namespace

std::size_t eventCount(EventKind kind)
{
    return kind == kKindHardwareTrigger ? kHardwareInputs : kEventSlots;
}

bool validEvent(EventKind kind, std::size_t n)
{
    // The kind has to be checked as well, since eventCount() answers with the slot count for any
    // kind other than hardware. Numbers start at 1, so 0 is refused.
    return kind <= kKindRs485Trigger && n >= 1 && n <= eventCount(kind);
}

std::string eventRowText(EventKind kind, std::size_t n, bool programmed)
{
    std::string row(rowPrefix(kind));
    row += std::to_string(n);
    if (programmed)
        row += kProgrammedMark;
    else if (kind != kKindTimer)
        row += "  ";
    return row;
}

std::optional<std::size_t> eventNumberFromRow(EventKind kind, std::string_view row)
{
    const std::string_view prefix = rowPrefix(kind);
    if (row.substr(0, prefix.size()) != prefix)
        return std::nullopt;
    // Two characters hold the longest number. "Hardware trigger: 5 >" gives "5 " and "Hardware
    // trigger: 12 >" gives "12", so the mark is not reached in either. The prefix check above
    // guarantees that the start position lies within the row.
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
        // At most two digits arrive, so n stays below 100 and cannot overflow; validEvent() then
        // refuses 0 or, for hardware, 17.
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (!validEvent(kind, n))
        return std::nullopt;
    return n;
}

std::vector<std::string> priorityRows()
{
    std::vector<std::string> rows;
    rows.reserve(kLowestPriority + 1);
    rows.emplace_back();
    for (int p = 1; p <= kLowestPriority; ++p)
        rows.push_back(std::to_string(p));
    return rows;
}

int priorityRow(std::uint8_t priority)
{
    // Stored values 251 to 255 fit the byte but have no row, so they show as the empty row like 0.
    return priority <= kLowestPriority ? priority : 0;
}

std::uint8_t firstEventToShow(EventKind kind, std::uint8_t currentEvent)
{
    // A number left by another kind may be too high here: 20 stays 20 for a timer but becomes 1
    // for a hardware trigger.
    return validEvent(kind, currentEvent) ? currentEvent : 1;
}

bool isProgrammed(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    switch (kind) {
    case kKindHardwareTrigger:
        return record.hardware(n).programmed == 1;
    case kKindTimer:
        return record.timer(n).programmed == 1;
    case kKindRs485Trigger:
        break;
    }
    return record.rs485(n).programmed == 1;
}

std::uint8_t& programmedFlag(ProjectRecord& record, EventKind kind, std::size_t n)
{
    switch (kind) {
    case kKindHardwareTrigger:
        return record.hardware(n).programmed;
    case kKindTimer:
        return record.timer(n).programmed;
    case kKindRs485Trigger:
        break;
    }
    return record.rs485(n).programmed;
}

std::uint8_t& priorityOf(ProjectRecord& record, EventKind kind, std::size_t n)
{
    switch (kind) {
    case kKindHardwareTrigger:
        return record.hardware(n).priority;
    case kKindTimer:
        return record.timer(n).priority;
    case kKindRs485Trigger:
        break;
    }
    return record.rs485(n).priority;
}

std::uint8_t& audioIndexOf(ProjectRecord& record, EventKind kind, std::size_t n)
{
    switch (kind) {
    case kKindHardwareTrigger:
        return record.hardware(n).audioIndex;
    case kKindTimer:
        return record.timer(n).audioIndex;
    case kKindRs485Trigger:
        break;
    }
    return record.rs485(n).audioIndex;
}

std::uint8_t audioIndexOf(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    // The cast only serves to share the switch above: that overload reads nothing but the
    // reference it returns, and the value is copied out, so the record is not changed.
    return audioIndexOf(const_cast<ProjectRecord&>(record), kind, n);
}

CountedText<255>& descriptionOf(ProjectRecord& record, EventKind kind, std::size_t n)
{
    switch (kind) {
    case kKindHardwareTrigger:
        return record.hardware(n).description;
    case kKindTimer:
        return record.timer(n).description;
    case kKindRs485Trigger:
        break;
    }
    return record.rs485(n).description;
}

const char* pageLeaveProblem(EventKind kind, PageExit exit, const PageShown& shown)
{
    // The order decides which text is given: a programmed timer with neither day nor priority is
    // told about the days. An event that is not programmed passes the first two checks and is
    // stopped only by Next.
    if (kind == kKindTimer && shown.programmed && !shown.anyDay)
        return kNoActiveDaysText;
    if (shown.programmed && !shown.priorityChosen)
        return kNoPriorityText;
    if (exit == PageExit::Next && !shown.programmed)
        return kind == kKindTimer ? kTimerNotEnabledText : kTriggerNotEnabledText;
    return nullptr;
}

std::optional<std::string> storedDescription(std::string_view memoText)
{
    // Any line break (LF, CR LF or a lone CR) is kept as CR LF.
    std::string text;
    text.reserve(memoText.size() + 8);
    for (std::size_t i = 0; i < memoText.size(); ++i) {
        const char c = memoText[i];
        // The CR of a CR LF pair is dropped here and the LF that follows writes the whole pair, so
        // the break is not doubled.
        if (c == '\r' && i + 1 < memoText.size() && memoText[i + 1] == '\n')
            continue;
        if (c == '\r' || c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    auto stored = utf8ToCp1252(text);
    // The limit is measured after conversion, when an accented letter is one byte and a line break
    // two. Text that is too long is refused, not cut.
    if (!stored || stored->size() > kDescriptionLimit)
        return std::nullopt;
    return stored;
}

const char* descriptionRefusal(std::string_view memoText)
{
    if (storedDescription(memoText))
        return nullptr;
    // Line breaks become CR LF, which needs no character outside the code page.
    return utf8ToCp1252(memoText) ? kDescriptionTooLongText : kDescriptionNotStorableText;
}

std::string memoDescription(const CountedText<255>& stored)
{
    std::string text = toUtf8(stored);
    std::string memo;
    memo.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The reverse of storedDescription(): a CR LF pair becomes one "\n", and so does a lone
        // CR.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        memo += text[i] == '\r' ? '\n' : text[i];
    }
    return memo;
}

std::uint8_t nextPageAfterSound(std::uint8_t returnPage)
{
    // Undoes returnPageOf(): the RS-485 page travels as its own mark and is turned back into its
    // page number here, while the other two kinds use their page number in both directions.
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
    switch (kind) {
    case kKindHardwareTrigger:
        return kPageHardwareTrigger;
    case kKindTimer:
        return kPageTimer;
    case kKindRs485Trigger:
        break;
    }
    return kReturnToRs485Page;
}

}  // namespace vorn
