/*
 * Builds the one-line texts that name an event, list what it lacks or ask before it is deleted.
 * eventLineName supplies the name for the other two, and the lacks come from eventLacks, so the
 * line follows the same rule as the completeness check.
 */
#include "edit/incompleteline.h"

#include "base/translatable.h"
#include "edit/completeness.h"
#include "project/eventkinds.h"

#include <array>

namespace vorn {

namespace {

constexpr const char* kNoPriority = VORN_TR_NOOP("vorn", "no priority");
constexpr const char* kNoActiveDay = VORN_TR_NOOP("vorn", "no active day");
// The delete question: start + the event's name + end.
constexpr const char* kDeleteQuestionStart = VORN_TR_NOOP("vorn", "Delete ");
constexpr const char* kDeleteQuestionEnd = VORN_TR_NOOP("vorn", " with all its settings?");

}  // namespace

std::string eventLineName(EventKind kind, std::size_t slot)
{
    return localText(kindRow(kind).lineName) + std::to_string(slot);
}

std::string incompleteEventLine(const ProjectRecord& record, EventKind kind, std::size_t slot)
{
    const EventLacks lacks = eventLacks(record, kind, slot);
    std::string line = eventLineName(kind, slot);
    // The first lack is set off by a colon, later ones by commas: trigger 2 without priority and
    // file gives "Trigger 2: no priority, no audio file" in English.
    const char* separator = ": ";
    auto add = [&](bool missing, const char* what) {
        if (!missing)
            return;
        line += separator;
        line += localText(what);
        separator = ", ";
    };
    add(lacks.priority, kNoPriority);
    add(lacks.audioFile, kNoAudioFileText);
    add(lacks.activeDay, kNoActiveDay);
    return line;
}

std::string deleteEventQuestion(EventKind kind, std::size_t slot)
{
    return localText(kDeleteQuestionStart) + eventLineName(kind, slot) + localText(kDeleteQuestionEnd);
}

}  // namespace vorn
