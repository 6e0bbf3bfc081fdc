#include "edit/incompleteline.h"

#include <array>

namespace vorn {

namespace {

constexpr std::array<const char*, 3> kLineNames = {"Trigger ", "Timer ", "RS485 trigger "};
constexpr const char* kNoPriority = "no priority";
constexpr const char* kNoAudioFile = "no audio file";
constexpr const char* kNoActiveDay = "no active day";

}  // namespace

std::string eventLineName(EventKind kind, std::size_t slot)
{
    return std::string(kLineNames[kind <= kKindRs485Trigger ? kind : 0]) + std::to_string(slot);
}

std::string incompleteEventLine(const ProjectRecord& record, EventKind kind, std::size_t slot)
{
    std::uint8_t priority = 0, audioIndex = 0, days = 1;
    if (slot >= 1 && slot <= kEventSlots) {
        switch (kind) {
        case kKindTimer:
            priority = record.timer(slot).priority;
            audioIndex = record.timer(slot).audioIndex;
            days = record.timer(slot).days;
            break;
        case kKindRs485Trigger:
            priority = record.rs485(slot).priority;
            audioIndex = record.rs485(slot).audioIndex;
            break;
        default:
            priority = record.hardware(slot).priority;
            audioIndex = record.hardware(slot).audioIndex;
            break;
        }
    }
    std::string line = eventLineName(kind, slot);
    const char* separator = ": ";
    auto lacks = [&](bool missing, const char* what) {
        if (!missing)
            return;
        line += separator;
        line += what;
        separator = ", ";
    };
    lacks(priority == 0, kNoPriority);
    lacks(audioIndex == 0, kNoAudioFile);
    lacks(days == 0, kNoActiveDay);
    return line;
}

std::string deleteEventQuestion(EventKind kind, std::size_t slot)
{
    return "Delete " + eventLineName(kind, slot) + " with all its settings?";
}

}  // namespace vorn
