// What the trigger details view's grids and the reassign dialogs show of an
// event: the cell texts of one row, and the small reading rules of the edits.
// All texts are Windows-1252 bytes.
#pragma once

#include "project/eventkinds.h"
#include "project/projectrecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorn {

// Full path of audio slot k; empty for 0 and for an index beyond the table.
std::string audioFilePath(const ProjectRecord& record, std::size_t k);
// The same without its folder.
std::string audioFileName(const ProjectRecord& record, std::size_t k);

// "Inverted" for polarity 1, else "Normal"; "Loop" for a non-zero input type,
// else "Pulse". The fixed texts here and below are in the program's language.
std::string polarityText(const HardwareTriggerEntry& entry);
std::string inputTypeText(const HardwareTriggerEntry& entry);

// One grid row of slot n (1..62). Column 0 is the slot number; a slot that is
// not in use (programmed other than 1) has every other column empty.
// Hardware: #, polarity, type, priority, file name.
std::array<std::string, 5> hardwareRowCells(const ProjectRecord& record, std::size_t n);
// Timer: #, start time, "Yes" for each day Monday .. Sunday, file name.
std::array<std::string, 10> timerRowCells(const ProjectRecord& record, std::size_t n);
// RS-485: #, the RS-485 identifier (the slot number), priority, file name.
std::array<std::string, 4> rs485RowCells(const ProjectRecord& record, std::size_t n);

// The whole of slot n's row in one sentence, for a screen reader: "Timer 3,
// 07:55, Mo Tu We Th Fr, priority 1, bell.mp3", followed by the first line of
// the description when there is one; "Timer 4, not set up" for a free slot.
std::string spokenRow(const ProjectRecord& record, EventKind kind, std::size_t n);

// The first line of event n's description, for the column the view adds
// when it is wide enough; empty for a slot not in use.
std::string descriptionCell(const ProjectRecord& record, EventKind kind, std::size_t n);

// A priority as the lists give it: a whole decimal number 0..250. Nothing for
// anything else (an empty text included).
std::optional<std::uint8_t> parsePriority(std::string_view text);

}  // namespace vorn
