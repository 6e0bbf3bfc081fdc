// The PC end of the cable: the port's registers, the byte handshake, the
// command protocol with its data blocks, and the unit functions built on it.
// One Link object lives for the whole run; whoever talks to the unit gets it
// by reference.
#pragma once

#include "base/clock.h"
#include "base/progress.h"
#include "link/portio.h"
#include "link/unitstatus.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace vorn {

class HistoryLog;

// Register addresses of one parallel port.
struct PortAddresses {
    std::uint16_t dataPort = 0x378;
    std::uint16_t controlPort = 0x37A;
    std::uint16_t statusPort = 0x379;
    bool operator==(const PortAddresses&) const = default;
};

inline constexpr int kLptCount = 6;
// LPT1 .. LPT6 (index 0 is LPT1).
inline constexpr PortAddresses kLptTable[kLptCount] = {
    {0x378, 0x37A, 0x379}, {0x278, 0x27A, 0x279}, {0x3BC, 0x3BE, 0x3BD},
    {0x238, 0x23A, 0x239}, {0x2B8, 0x2BA, 0x2B9}, {0x338, 0x33A, 0x339},
};
// The row of LPT lpt (1..6), or nothing for any other number.
std::optional<PortAddresses> lptAddresses(int lpt);
// The LPT number (1..6) whose row equals addresses, or 0.
int lptNumber(const PortAddresses& addresses);

// Control register bits (the port inverts the strobe bit on the cable).
inline constexpr std::uint8_t kControlStrobe = 0x01;
inline constexpr std::uint8_t kControlReadWrite = 0x04;
// Status register: acknowledge (active at 0), and the idle pattern of the
// upper five bits that a present, idle unit shows.
inline constexpr std::uint8_t kStatusAck = 0x40;
inline constexpr std::uint8_t kIdleMask = 0xF8;
inline constexpr std::uint8_t kIdlePattern = 0x78;

inline constexpr std::int64_t kLinkTimeoutMs = 5000;
inline constexpr std::size_t kLinkBufferSize = 8192;
inline constexpr std::size_t kBlockSize = 512;
// The write command describes a file's size in 24 bits.
inline constexpr std::uint64_t kMaxSendFileSize = (1u << 24) - 1;

inline constexpr std::uint8_t kFrameStart = 0xE2;

// Command codes.
namespace command {
inline constexpr std::uint8_t LinkTest = 0x4C;     // "L"
inline constexpr std::uint8_t Status = 0x47;       // "G"
inline constexpr std::uint8_t SetClock = 0x55;     // "U"
inline constexpr std::uint8_t Erase = 0x43;        // "C"
inline constexpr std::uint8_t WriteFile = 0x57;    // "W"
inline constexpr std::uint8_t ReadBlock = 0x52;    // "R"
inline constexpr std::uint8_t Play = 0x54;         // "T"
inline constexpr std::uint8_t InitDecoder = 0x5A;  // "Z"
inline constexpr std::uint8_t DataBlock = 0x46;    // "F": data block and its acknowledgement
inline constexpr std::uint8_t FileStored = 0x4F;   // "O": end-of-file status
}  // namespace command

// Number of erase commands and the step between erase addresses.
inline constexpr int kEraseCount = 1024;
inline constexpr int kEraseStep = 16;

using Block = std::array<std::uint8_t, kBlockSize>;


// Where fillClockRecord takes its moment from.
enum class ClockSource { PcClock, ZeroDate };

class Link {
public:
    Link(PortIo& port, Clock& clock, Pump& pump, PortAddresses addresses = kLptTable[0]);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    PortIo& port() { return port_; }
    Clock& clock() { return clock_; }

    // --- Port and lines ---------------------------------------------------
    // Copies the row of LPT lpt (1..6) into the addresses; false (and nothing
    // changed) for any other number. The settings file is not touched.
    bool selectPort(int lpt);
    void setAddresses(const PortAddresses& addresses);
    const PortAddresses& addresses() const { return addresses_; }
    std::uint8_t controlShadow() const { return controlShadow_; }

    void strobeLow();
    void strobeHigh();
    void rwLow();
    void rwHigh();
    bool ackActive();
    std::uint8_t readStatusRegister();

    // --- Byte handshake ---------------------------------------------------
    bool sendByte(std::uint8_t value);
    // value is 0xFF on entry and stays 0xFF on failure.
    bool receiveByte(std::uint8_t& value);
    // Stops at the first failure; an empty string succeeds.
    bool sendBytes(std::span<const std::uint8_t> bytes);

    // --- Command protocol -------------------------------------------------
    // The n parameter bytes must be in linkBuffer()[0..n-1]. On true,
    // replyLength() is the reply's count and linkBuffer() holds its data.
    bool sendCommand(std::uint8_t code, std::uint8_t parameter, std::uint8_t n);
    // Sends linkBuffer()[0..511] as one data block.
    bool sendDataBlock();
    // Writes the whole file into flash from startBlock on; observer hears
    // (0, blocks) once the write command is accepted, then each block
    // acknowledged, and is asked after every block whether to stop (then
    // false is returned). Throws FileError
    // when the file cannot be opened or read, or is too large for the write
    // command (16 MiB or more); in that case nothing was sent.
    bool sendFile(std::uint16_t startBlock, const std::string& path, ProgressObserver* observer = nullptr);
    // Writes bytes into flash from startBlock on, as sendFile writes a file
    // (false without sending anything for 16 MiB or more).
    bool sendData(std::uint16_t startBlock, std::span<const std::uint8_t> bytes,
                  ProgressObserver* observer = nullptr);
    // Reads one flash block into out (also on failure out may be partly filled).
    // Blocks beyond 65535, which a file written near the end of the 16-bit
    // start range reaches, carry bits 16..23 in the first parameter byte,
    // which is 0 for every lower block; beyond bit 23 the read fails.
    bool readBlock(std::uint32_t block, Block& out);

    std::array<std::uint8_t, kLinkBufferSize>& linkBuffer() { return linkBuffer_; }
    std::uint32_t replyLength() const { return replyLength_; }

    // Single commands without parameter bytes.
    bool linkTest() { return sendCommand(command::LinkTest, 0, 0); }
    // file 1..62 plays that audio file; 0 stops playback.
    // A file played (not a stop) goes into the history as a test play.
    bool playFile(std::uint8_t file);
    bool stopPlaying() { return playFile(0); }
    bool initDecoder() { return sendCommand(command::InitDecoder, 0, 0); }

    // --- Unit functions ---------------------------------------------------
    // "G": on success the status block is decoded into unitStatus(). A reply
    // shorter than the status block fails and leaves unitStatus() alone.
    bool readUnitStatus();
    // Reads block 4 and decodes it into downloadRecord().
    bool readDownloadRecord();
    // Overwrites the clock fields of unitStatus() with the PC's time or the
    // zero date (31/12/2000 00:00:00), one second ahead (59 stays 59).
    void fillClockRecord(ClockSource source);
    // "U" with the clock fields of unitStatus().
    bool setUnitClock();
    // The 1024 erase commands; stops at the first failure.
    bool eraseFlash(ProgressObserver* observer = nullptr);
    // Tries LPT1..LPT6 with the link test and returns the first that answers,
    // leaving it selected. When none answers, the port that was selected
    // before is selected again. The settings are not touched: detectUnit
    // (detect.h) stores the result.
    std::optional<int> findUnitPort();
    // The same over ports in the order given: the index of the first that
    // answers, left selected; when none answers the port selected before is
    // selected again.
    std::optional<std::size_t> findUnitAmong(std::span<const PortAddresses> ports);

    // The programming history that unit operations write to; none by default.
    void setHistory(HistoryLog* history) { history_ = history; }
    HistoryLog* history() const { return history_; }
    // Successful status reads so far: a history record tells by it whether
    // its own operation read the unit.
    std::uint64_t statusReads() const { return statusReads_; }
    // The unit's clock minus the PC's, in seconds, taken at the last status
    // read; nothing when the unit has no clock or its fields are no date.
    const std::optional<std::int64_t>& clockDrift() const { return clockDrift_; }

    UnitStatus& unitStatus() { return unitStatus_; }
    const UnitStatus& unitStatus() const { return unitStatus_; }
    const DownloadRecord& downloadRecord() const { return downloadRecord_; }

private:
    bool waitAck(bool active, std::int64_t start, bool pumpEachTurn);
    bool firstByteWait(std::uint8_t& value);
    // First-byte wait and four more bytes, each 0xFF when its read failed;
    // true when the frame is E2 46 .. with a matching checksum.
    bool receiveBlockReply(std::array<std::uint8_t, 5>& reply);
    // Sets the control register to value; nothing goes out when it holds it.
    void writeControl(std::uint8_t value);
    // The write command for size bytes, then the data blocks that fillBlock
    // puts into linkBuffer() (it returns how many bytes; the rest is padded).
    bool sendBlocks(std::uint16_t startBlock, std::uint32_t size, ProgressObserver* observer,
                    const std::function<std::size_t()>& fillBlock);

    PortIo& port_;
    Clock& clock_;
    Pump& pump_;
    PortAddresses addresses_;
    std::uint8_t controlShadow_ = 0;
    bool controlKnown_ = false;  // the register holds controlShadow_
    std::array<std::uint8_t, kLinkBufferSize> linkBuffer_{};
    std::uint32_t replyLength_ = 0;
    UnitStatus unitStatus_;
    DownloadRecord downloadRecord_;
    HistoryLog* history_ = nullptr;
    std::optional<std::int64_t> clockDrift_;
    std::uint64_t statusReads_ = 0;
    ClockSource clockSource_ = ClockSource::PcClock;  // of the last fillClockRecord
};

}  // namespace vorn
