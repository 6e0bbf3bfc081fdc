/*
 * Finds and reads the events of a project record by kind and number. Access to the shared fields
 * starts at kindRow, whose row gives the byte offsets; entryBytes turns kind and number into the
 * address of an entry, and fieldAt adds the offset of one field. The accessors, isProgrammed and
 * firstFreeEvent are built on that path, so a change to the table or to entryBytes reaches all of
 * them. Event numbers start at 1.
 */
#include "project/eventkinds.h"

#include <algorithm>

namespace vorn {

namespace {

std::uint8_t* fieldAt(ProjectRecord& record, EventKind kind, std::size_t n, std::size_t at)
{
    return entryBytes(record, kind, n) + at;
}

// The const_cast lets both versions share one address calculation; the result is const again, so
// callers can only read through it.
const std::uint8_t* fieldAt(const ProjectRecord& record, EventKind kind, std::size_t n, std::size_t at)
{
    return fieldAt(const_cast<ProjectRecord&>(record), kind, n, at);
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameWord(std::string_view typed, std::string_view word)
{
    // The table fills unused word places with "", so an empty word must match nothing. Only the
    // typed text is lowered, which means the table's words have to be lower case.
    if (word.empty() || typed.size() != word.size())
        return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (lower(typed[i]) != word[i])
            return false;
    return true;
}

}  // namespace

const EventKindRow& kindRow(EventKind kind)
{
    return kEventKinds[std::min<std::size_t>(kind, kEventKinds.size() - 1)];
}

std::string kindNameInSentence(EventKind kind)
{
    return std::string(kindRow(kind).sentenceName);
}

std::optional<EventKind> kindFromWord(std::string_view word)
{
    // The first pass tries the word as typed, the second without one final "s": "Timers" fails,
    // becomes "Timer" and matches. Only one "s" is dropped, so "timerss" names nothing.
    for (int plural = 0; plural < 2; ++plural) {
        for (const EventKindRow& row : kEventKinds)
            for (std::string_view w : row.words)
                if (sameWord(word, w))
                    return row.kind;
        if (word.size() < 2 || lower(word.back()) != 's')
            break;
        word.remove_suffix(1);
    }
    return std::nullopt;
}

bool validEvent(EventKind kind, std::size_t n)
{
    return kind < kEventKinds.size() && n >= 1 && n <= kEventKinds[kind].count;
}

std::uint8_t* entryBytes(ProjectRecord& record, EventKind kind, std::size_t n)
{
    // Every table holds kEventSlots entries, whatever the kind's count, so
    // any slot 1..62 lies inside the record.
    const EventKindRow& row = kindRow(kind);
    // A number outside the slots falls back to slot 1 instead of pointing outside the table. Slot
    // 3 starts two entry sizes after tableOffset.
    const std::size_t slot = n >= 1 && n <= kEventSlots ? n : 1;
    return reinterpret_cast<std::uint8_t*>(&record) + row.tableOffset + (slot - 1) * row.entrySize;
}

std::uint8_t& programmedFlag(ProjectRecord& record, EventKind kind, std::size_t n)
{
    return *fieldAt(record, kind, n, kindRow(kind).programmedAt);
}

std::uint8_t& priorityOf(ProjectRecord& record, EventKind kind, std::size_t n)
{
    return *fieldAt(record, kind, n, kindRow(kind).priorityAt);
}

std::uint8_t& audioIndexOf(ProjectRecord& record, EventKind kind, std::size_t n)
{
    return *fieldAt(record, kind, n, kindRow(kind).audioIndexAt);
}

CountedText<255>& descriptionOf(ProjectRecord& record, EventKind kind, std::size_t n)
{
    // The cast holds only while each entry type declares its description as a CountedText<255>;
    // the compiler does not check this against descriptionAt.
    return *reinterpret_cast<CountedText<255>*>(fieldAt(record, kind, n, kindRow(kind).descriptionAt));
}

std::uint8_t programmedFlag(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    return *fieldAt(record, kind, n, kindRow(kind).programmedAt);
}

std::uint8_t priorityOf(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    return *fieldAt(record, kind, n, kindRow(kind).priorityAt);
}

std::uint8_t audioIndexOf(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    return *fieldAt(record, kind, n, kindRow(kind).audioIndexAt);
}

const CountedText<255>& descriptionOf(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    return *reinterpret_cast<const CountedText<255>*>(fieldAt(record, kind, n, kindRow(kind).descriptionAt));
}

namespace {

bool programmedValue(std::uint8_t flag)
{
    // Other nonzero values, such as 2 or 255, count as not programmed.
    return flag == 1;
}

}  // namespace

bool isProgrammed(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    return programmedValue(programmedFlag(record, kind, n));
}

bool isProgrammed(const HardwareTriggerEntry& entry)
{
    return programmedValue(entry.programmed);
}

bool isProgrammed(const TimerEntry& entry)
{
    return programmedValue(entry.programmed);
}

bool isProgrammed(const Rs485TriggerEntry& entry)
{
    return programmedValue(entry.programmed);
}

std::optional<std::size_t> firstFreeEvent(const ProjectRecord& record, EventKind kind)
{
    // The search ends at the kind's count, not at the table's slots, so a hardware trigger above
    // 16 is never offered.
    for (std::size_t n = 1; n <= eventCount(kind); ++n)
        if (!isProgrammed(record, kind, n))
            return n;
    return std::nullopt;
}

}  // namespace vorn
