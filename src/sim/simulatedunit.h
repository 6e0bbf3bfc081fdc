// The simulated unit: the device end of the cable, seen through the port's
// three registers. It shares no code with the PC side of the link.
#pragma once

#include "link/clock.h"
#include "link/portio.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vorn::sim {

class FlashMemory;

struct SimConfig {
    int memoryMB = 32;             // 8, 16, 32 or 64
    std::uint8_t options = 0x07;   // bit 0 hardware, bit 1 RS-485, bit 2 timer
    int lpt = 1;                   // the port it hangs on (1..6)
    std::uint8_t firmwareMajor = 2, firmwareMinor = 1;
    std::uint8_t serial[8] = {0, 0, 0, 1, 2, 3, 4, 5};
    std::string productCode = "VORN-MP3";  // 8 characters

    // Faults.
    bool absent = false;            // nothing on the cable
    bool busy = false;              // idle pattern wrong
    bool ackStuck = false;          // acknowledge never released
    long silentAfterBytes = -1;     // stops answering after this many bytes (-1: never)
    bool badReplyChecksum = false;
    bool badReplyEcho = false;
    bool badAckChecksum = false;    // wrong checksum in block acknowledgements and end-of-file replies
    std::uint8_t endOfFileStatus = 'O';
    std::vector<std::uint32_t> flipBlocks;  // flash blocks read back with a bit flipped
    std::string tracePath;          // every byte each way, when not empty
};

class SimulatedUnit : public PortIo {
public:
    // clock: the PC's time, from which the unit's clock runs.
    SimulatedUnit(SimConfig config, Clock& clock);
    ~SimulatedUnit() override;

    std::uint8_t in(std::uint16_t address) override;
    void out(std::uint16_t address, std::uint8_t value) override;
    std::string describe() const override;

    // State kept in a folder: flash, clock offset, configuration.
    // Returns false (and says why in error) when the folder cannot be used.
    // Loading a folder that does not exist or holds no state yet succeeds and
    // keeps the unit as constructed. Loading replaces the unit's identity
    // (memory, options, port, firmware, serial, product code), clock, playing
    // file and flash; the faults and the trace stay as configured.
    bool loadState(const std::string& folder, std::string& error);
    bool saveState(const std::string& folder, std::string& error) const;

    const SimConfig& config() const;
    SimConfig& config();
    // The flash as it is now (memoryMB MiB, erased bytes 0xFF). Builds a full
    // copy when the flash changed since the last call: for single bytes use
    // flashByte() or flashMemory().
    const std::vector<std::uint8_t>& flash() const;
    std::uint8_t flashByte(std::uint32_t address) const;
    // The flash itself (NOR rules), e.g. to fill it before a test.
    const FlashMemory& flashMemory() const;
    FlashMemory& flashMemory();
    // Unit clock minus PC clock, in seconds (0 until a clock command).
    std::int64_t clockOffsetSeconds() const;
    // Audio file played by the last T command (0: stopped).
    int playing() const;
    // Why the trace file could not be opened; empty when tracing works or is off.
    const std::string& traceError() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace vorn::sim
