#include "details/gridtext.h"

#include "project/eventkinds.h"
#include "details/detailstexts.h"
#include "project/eventtime.h"
#include "edit/incompleteline.h"
#include "project/project.h"
#include "base/daynames.h"

#include <initializer_list>

namespace vorn {

namespace {

bool validSlot(std::size_t n)
{
    return n >= 1 && n <= kEventSlots;
}

// format with %1, %2, ... replaced by the texts in turn.
std::string filled(std::string_view format, std::initializer_list<std::string> texts)
{
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(format[i + 1] - '1');
            if (k < texts.size())
                out += texts.begin()[k];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string spokenFile(const ProjectRecord& record, std::uint8_t audioIndex)
{
    const std::string name = audioFileName(record, audioIndex);
    return name.empty() ? std::string(kNoAudioFileText) : name;
}

}  // namespace

std::string audioFilePath(const ProjectRecord& record, std::size_t k)
{
    if (k == 0 || k > kAudioSlots)
        return {};
    return record.audio(k).path.str();
}

std::string audioFileName(const ProjectRecord& record, std::size_t k)
{
    return fileNameOf(audioFilePath(record, k));
}

const char* polarityText(const HardwareTriggerEntry& entry)
{
    return entry.polarity == 1 ? detailstext::kInverted : detailstext::kNormal;
}

const char* inputTypeText(const HardwareTriggerEntry& entry)
{
    return entry.inputType != 0 ? detailstext::kLoop : detailstext::kPulse;
}

std::array<std::string, 5> hardwareRowCells(const ProjectRecord& record, std::size_t n)
{
    std::array<std::string, 5> cells;
    if (!validSlot(n))
        return cells;
    cells[0] = std::to_string(n);
    const auto& e = record.hardware(n);
    if (!isProgrammed(e))
        return cells;
    cells[1] = polarityText(e);
    cells[2] = inputTypeText(e);
    cells[3] = std::to_string(e.priority);
    cells[4] = audioFileName(record, e.audioIndex);
    return cells;
}

std::array<std::string, 10> timerRowCells(const ProjectRecord& record, std::size_t n)
{
    std::array<std::string, 10> cells;
    if (!validSlot(n))
        return cells;
    cells[0] = std::to_string(n);
    const auto& e = record.timer(n);
    if (!isProgrammed(e))
        return cells;
    cells[1] = startTimeText(e.hour, e.minute);
    for (std::size_t d = 0; d < kDayBits.size(); ++d)
        if (e.days & kDayBits[d])
            cells[2 + d] = detailstext::kDayActive;
    cells[9] = audioFileName(record, e.audioIndex);
    return cells;
}

std::array<std::string, 4> rs485RowCells(const ProjectRecord& record, std::size_t n)
{
    std::array<std::string, 4> cells;
    if (!validSlot(n))
        return cells;
    cells[0] = std::to_string(n);
    const auto& e = record.rs485(n);
    if (!isProgrammed(e))
        return cells;
    cells[1] = std::to_string(n);
    cells[2] = std::to_string(e.priority);
    cells[3] = audioFileName(record, e.audioIndex);
    return cells;
}

std::string spokenRow(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    namespace dt = detailstext;
    const std::string name = eventLineName(kind, n);
    if (!validEvent(kind, n) || !isProgrammed(record, kind, n))
        return filled(dt::kSpokenFreeRow, {name});
    std::string row;
    switch (kind) {
    case kKindHardwareTrigger: {
        const auto& e = record.hardware(n);
        row = filled(dt::kSpokenHardwareRow, {name, polarityText(e), inputTypeText(e), std::to_string(e.priority),
                                              spokenFile(record, e.audioIndex)});
        break;
    }
    case kKindTimer: {
        const auto& e = record.timer(n);
        std::string days;
        for (std::size_t d = 0; d < kDayBits.size(); ++d)
            if (e.days & kDayBits[d])
                days += (days.empty() ? "" : " ") + std::string(kDayNames[d].letters2);
        row = filled(dt::kSpokenTimerRow, {name, startTimeText(e.hour, e.minute), days.empty() ? dt::kSpokenNoDay : days,
                                           std::to_string(e.priority), spokenFile(record, e.audioIndex)});
        break;
    }
    default: {
        const auto& e = record.rs485(n);
        row = filled(dt::kSpokenRs485Row, {name, std::to_string(e.priority), spokenFile(record, e.audioIndex)});
        break;
    }
    }
    const std::string description = descriptionCell(record, kind, n);
    return description.empty() ? row : filled(dt::kSpokenDescription, {row, description});
}

std::string descriptionCell(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    if (n < 1 || n > kindRow(kind).count || !isProgrammed(record, kind, n))
        return {};
    const std::string_view text = descriptionOf(record, kind, n).view();
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::optional<std::uint8_t> parsePriority(std::string_view text)
{
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 250)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace vorn
