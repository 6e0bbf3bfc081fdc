#include "edit/incompleteline.h"

#include "edit/completeness.h"
#include "project/eventkinds.h"

#include <array>

namespace vorn {

namespace {

constexpr const char* kNoPriority = "no priority";
constexpr const char* kNoActiveDay = "no active day";

}  // namespace

std::string eventLineName(EventKind kind, std::size_t slot)
{
    return std::string(kindRow(kind).lineName) + std::to_string(slot);
}

std::string incompleteEventLine(const ProjectRecord& record, EventKind kind, std::size_t slot)
{
    const EventLacks lacks = eventLacks(record, kind, slot);
    std::string line = eventLineName(kind, slot);
    const char* separator = ": ";
    auto add = [&](bool missing, const char* what) {
        if (!missing)
            return;
        line += separator;
        line += what;
        separator = ", ";
    };
    add(lacks.priority, kNoPriority);
    add(lacks.audioFile, kNoAudioFileText);
    add(lacks.activeDay, kNoActiveDay);
    return line;
}

std::string deleteEventQuestion(EventKind kind, std::size_t slot)
{
    return "Delete " + eventLineName(kind, slot) + " with all its settings?";
}

}  // namespace vorn
