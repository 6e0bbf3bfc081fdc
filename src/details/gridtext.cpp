/*
 * Produces the texts of a grid row, the sentence spoken for it and the first line of its
 * description, all read from the project record. The three row functions share one pattern: an
 * invalid slot gives only empty cells, a free slot just its number, and a slot in use everything.
 * Audio indexes become names through audioFileName, which relies on audioFilePath for the range
 * check, and spokenRow reuses the same helpers so that speech and grid agree.
 */
#include "details/gridtext.h"

#include "project/eventkinds.h"
#include "details/detailstexts.h"
#include "project/eventtime.h"
#include "edit/incompleteline.h"
#include "project/project.h"
#include "base/daynames.h"
#include "project/codepage.h"

namespace vorn {

namespace {

// Slots count from 1, so 0 is invalid.
bool validSlot(std::size_t n)
{
    return n >= 1 && n <= kEventSlots;
}

// The grid leaves a missing file name blank; speech needs words for it.
std::string spokenFile(const ProjectRecord& record, std::uint8_t audioIndex)
{
    const std::string name = audioFileName(record, audioIndex);
    return name.empty() ? localCp1252(kNoAudioFileText) : name;
}

}  // namespace

std::string audioFilePath(const ProjectRecord& record, std::size_t k)
{
    // Audio slots count from 1; index 0 stands for no file.
    if (k == 0 || k > kAudioSlots)
        return {};
    return record.audio(k).path.str();
}

std::string audioFileName(const ProjectRecord& record, std::size_t k)
{
    return fileNameOf(audioFilePath(record, k));
}

std::string polarityText(const HardwareTriggerEntry& entry)
{
    return localCp1252(entry.polarity == 1 ? detailstext::kInverted : detailstext::kNormal);
}

std::string inputTypeText(const HardwareTriggerEntry& entry)
{
    return localCp1252(entry.inputType != 0 ? detailstext::kLoop : detailstext::kPulse);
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
    const std::string active = localCp1252(detailstext::kDayActive);
    for (std::size_t d = 0; d < kDayBits.size(); ++d)
        if (e.days & kDayBits[d])
            cells[2 + d] = active;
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
    // The row is Windows-1252 like the file names and the description in it.
    const std::string lineName = eventLineName(kind, n);
    // If the name cannot be converted, it is used as it is.
    const std::string name = utf8ToCp1252(lineName).value_or(lineName);
    // validEvent comes first, so isProgrammed is not asked about a number outside the kind's
    // range.
    if (!validEvent(kind, n) || !isProgrammed(record, kind, n))
        return fillNumbered(localCp1252(dt::kSpokenFreeRow), {name});
    std::string row;
    switch (kind) {
    case kKindHardwareTrigger: {
        const auto& e = record.hardware(n);
        row = fillNumbered(localCp1252(dt::kSpokenHardwareRow),
                           {name, polarityText(e), inputTypeText(e), std::to_string(e.priority),
                            spokenFile(record, e.audioIndex)});
        break;
    }
    case kKindTimer: {
        const auto& e = record.timer(n);
        std::string days;
        // Joins the ticked days with single spaces: Monday and Wednesday give two short names with
        // one space between them.
        for (std::size_t d = 0; d < kDayBits.size(); ++d)
            if (e.days & kDayBits[d])
                days += (days.empty() ? "" : " ") + localCp1252(kDayNames[d].letters2);
        row = fillNumbered(localCp1252(dt::kSpokenTimerRow),
                           {name, startTimeText(e.hour, e.minute), days.empty() ? localCp1252(dt::kSpokenNoDay) : days,
                            std::to_string(e.priority), spokenFile(record, e.audioIndex)});
        break;
    }
    default: {
        const auto& e = record.rs485(n);
        row = fillNumbered(localCp1252(dt::kSpokenRs485Row),
                           {name, std::to_string(e.priority), spokenFile(record, e.audioIndex)});
        break;
    }
    }
    const std::string description = descriptionCell(record, kind, n);
    // The finished sentence becomes the first value of another template, so a translation can
    // decide how the description is attached.
    return description.empty() ? row : fillNumbered(localCp1252(dt::kSpokenDescription), {row, description});
}

std::string descriptionCell(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    if (n < 1 || n > kindRow(kind).count || !isProgrammed(record, kind, n))
        return {};
    const std::string_view text = descriptionOf(record, kind, n).view();
    // "Bell\r\nHall" gives "Bell". Without a line break find_first_of returns npos and the whole
    // text is taken; a text that starts with a break gives an empty cell.
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::optional<std::uint8_t> parsePriority(std::string_view text)
{
    // Three digits at most keep value at 999 or below, so the sum cannot overflow. Leading zeros
    // count as digits: "007" gives 7, but "0250" is refused.
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    // Refuses 251 to 999; what remains fits into the uint8_t.
    if (value > 250)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

}  // namespace vorn
