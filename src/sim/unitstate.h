// The simulated unit's state folder, so that separate program runs see the
// same unit:
//   unit.txt                 text, one "key value" line each (see unitstate.cpp)
//   flash/sector-NNNN.bin    one file per erase sector that is not erased,
//                            NNNN = sector number 0000..1023, exactly
//                            memory / 1024 bytes
// Sectors without a file are erased (all 0xFF).
#pragma once

#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vorn::sim {

struct UnitState {
    SimConfig config;  // identity fields are read; faults and trace are kept
    std::int64_t clockOffsetSeconds = 0;
    int playing = 0;
    std::unique_ptr<FlashMemory> flash;
};

// Reads the folder into state. found is false (and the result true) when the
// folder does not exist or holds no state. Every field and file is checked;
// a damaged folder returns false with the reason in error and leaves state
// unchanged.
bool readUnitState(const std::string& folder, UnitState& state, bool& found, std::string& error);

// Writes the folder, creating it when needed. onlyChanged: the folder already
// matches the flash except for the sectors marked dirty.
bool writeUnitState(const std::string& folder, const SimConfig& config, std::int64_t clockOffsetSeconds, int playing,
                    const FlashMemory& flash, bool onlyChanged, std::string& error);

}  // namespace vorn::sim
