// What a download would change: the unit's setup blocks against the setup
// file the project gives, event by event and file by file, and with content
// the blocks of each file that lies in the same place against the file.
#pragma once

#include "backup/unitimage.h"
#include "project/projectrecord.h"

#include <span>
#include <string>
#include <vector>

namespace vorn {

// "Mo–Fr", "Mo,We,Fr", "Sa–Su", "no day": weekday bits, runs of three or
// more days joined by a dash, in the program's language.
std::string daysRangeText(std::uint8_t days);

// The lines and the message come in the program's language (English in vornctl).
struct Comparison {
    bool ok = false;        // the comparison could be made
    std::string message;    // why not
    bool differs = false;   // a download would change something
    std::vector<std::string> lines;  // one per event or file that differs, and per file in the same place
    // The files in the same place and size: their line and their number.
    struct SamePlace {
        std::size_t line = 0;
        std::size_t file = 0;
    };
    std::vector<SamePlace> samePlace;
};

// Compares the two setup files (kSetupBytes or more each) table by table.
Comparison compareSetups(std::span<const std::uint8_t> unitSetup, std::span<const std::uint8_t> projectSetup);

// Builds the project's setup file (its files must be there to be sized) and
// compares it with the unit's; with content, reads the blocks of every file
// in the same place and size from the unit and compares them with the
// project's file.
Comparison compareWithUnit(const ProjectRecord& record, const std::string& projectPath, Link& link,
                           const UnitSetup& unit, bool content, Pump& pump, ProgressObserver* observer = nullptr);

}  // namespace vorn
