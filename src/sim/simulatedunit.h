// The simulated unit: the device end of the cable, seen through the port's
// three registers. It shares no code with the PC side of the link.
//
// It answers at once: the acknowledge and the half bytes of a reply are on
// the status lines at the first status read after the PC's strobe edge.
// What the unit does where the PC's side does not say:
// - Reply status byte: 'O' when done, 'E' when refused (unknown command, too
//   few parameter bytes, impossible clock, erase address past sector 1023,
//   read past the end, play number above 62). A refused read still sends its
//   512 bytes (0xFF) so the PC stays in step.
// - A command whose checksum is wrong gets no reply. A data block whose
//   checksum is wrong is acknowledged with status 'E' and not stored, and the
//   end-of-file reply then says 'E'. Block acknowledgement and end-of-file
//   reply carry the number of blocks received so far in byte 3.
// - Bytes of a file that fall past the end of the memory are dropped (no
//   wrap-around) and the end-of-file reply says 'E'. Only the first `size`
//   bytes of the blocks are written; the padding is not.
// - Erase address / 16 is the sector (1024 sectors of memory / 1024 bytes).
// - The first parameter byte of a read is taken as bits 16..23 of the block
//   number (the PC sends 0).
// - The weekday of the clock command is not stored; the unit derives it from
//   the date. The clock keeps the difference to the PC clock and so runs.
// - The initialise-decoder command stops playback.
// - A byte from the PC drops whatever part of a reply the PC did not fetch;
//   between half bytes the lines show the idle pattern. A start byte inside
//   a frame that began more than 5 s earlier begins a new frame, and a
//   command frame in place of an expected data block ends the file write.
#pragma once

#include "base/clock.h"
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
    long silentAfterBytes = -1;     // stops answering after this many bytes either way (-1: never)
    bool badReplyChecksum = false;  // command replies' checksum one too high
    bool badReplyEcho = false;      // command replies echo the code plus one
    bool badAckChecksum = false;    // wrong checksum in block acknowledgements and end-of-file replies
    std::uint8_t endOfFileStatus = 'O';     // status of the end-of-file reply when all went well
    std::vector<std::uint32_t> flipBlocks;  // flash blocks read back with bit 0 of their first byte flipped
    std::string tracePath;          // every byte each way, when not empty
};

class SimulatedUnit : public PortIo {
public:
    // clock: the PC's time, from which the unit's clock runs.
    // Throws std::invalid_argument for a memory size other than 8, 16, 32 or
    // 64, a port outside 1..6 or a product code longer than 8 characters
    // (a shorter one is padded with spaces). Changes through config() act at
    // once; a new memoryMB gives an erased flash of that size.
    SimulatedUnit(SimConfig config, Clock& clock);
    ~SimulatedUnit() override;

    std::uint8_t in(std::uint16_t address) override;
    void out(std::uint16_t address, std::uint8_t value) override;
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override;

    // State kept in a folder: flash, clock offset, configuration.
    // Returns false (and says why in error) when the folder cannot be used.
    // Loading a folder that does not exist or holds no state yet succeeds and
    // keeps the unit as constructed. Loading replaces the unit's identity
    // (memory, options, port, firmware, serial, product code), clock, playing
    // file and flash; the faults and the trace stay as configured.
    bool loadState(const std::string& folder, std::string& error);
    bool saveState(const std::string& folder, std::string& error) const;
    // Saves the state into folder now and from then on keeps it there as
    // the unit changes (every erase, every stored block, clock and playing
    // file), so that a killed program leaves the folder as a real unit's
    // flash would be: erased where it was erased, written where it was
    // written. A failure to write makes the command fail as a flash failure
    // would; saveState then reports it.
    bool persistTo(const std::string& folder, std::string& error);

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
    // Counters for tests: bytes taken from the PC, bytes handed to it, and
    // command frames with a right checksum per command code.
    long bytesFromPc() const;
    long bytesToPc() const;
    long commandCount(char code) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace vorn::sim
