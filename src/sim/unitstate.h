// The simulated unit's state folder, so that separate program runs see the
// same unit:
//   unit.txt                 text, one "key value" line each (see unitstate.cpp)
//   flash/sector-NNNN.bin    one file per erase sector that is not erased,
//                            NNNN = sector number 0000..1023, exactly
//                            memory / 1024 bytes
// Sectors without a file are erased (all 0xFF). Every file is replaced
// through a temporary name (ending ".tmp", ignored when reading), except that
// the blocks of a sector already on disk are written into its file in place,
// as the flash itself is programmed.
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

// Keeps a state folder in step with the unit while it runs, so that a
// program killed at any moment leaves what a real unit keeps: an erased
// sector's file goes at once, each stored block is written into its sector's
// file, and unit.txt is replaced when the clock or the playing file change.
// The folder must match the unit when it is attached (writeUnitState).
class LiveState {
public:
    explicit LiveState(std::string folder);
    ~LiveState();
    LiveState(const LiveState&) = delete;
    LiveState& operator=(const LiveState&) = delete;

    const std::string& folder() const { return folder_; }
    bool sectorErased(std::uint32_t n, std::string& error);
    // Bytes address .. address + count - 1 of the flash were programmed.
    bool programmed(const FlashMemory& flash, std::uint32_t address, std::uint32_t count, std::string& error);
    bool unitChanged(const SimConfig& config, std::int64_t clockOffsetSeconds, int playing, std::string& error);

private:
    bool writeInto(const FlashMemory& flash, std::uint32_t n, std::uint32_t offset, std::uint32_t count,
                   std::string& error);
    void closeSector();

    std::string folder_;
    int fd_ = -1;                    // the sector file written last, kept open
    std::uint32_t fdSector_ = 0;
};

}  // namespace vorn::sim
