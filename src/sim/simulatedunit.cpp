#include "sim/simulatedunit.h"

#include "sim/flashmemory.h"
#include "sim/unitstate.h"

#include "base/civildate.h"
#include "base/regularfile.h"
#include "base/translatable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <stdexcept>

namespace vorn::sim {

namespace {

// Base addresses of LPT1..LPT6; data = base, status = base + 1, control = base + 2.
constexpr std::uint16_t kPortBase[] = {0x378, 0x278, 0x3BC, 0x238, 0x2B8, 0x338};

constexpr std::uint8_t kStartByte = 0xE2;
constexpr std::uint8_t kBlockTag = 0x46;    // "F": data blocks and their replies
constexpr std::uint8_t kOk = 0x4F;          // "O": reply status when the unit did it
constexpr std::uint8_t kRefused = 0x45;     // "E": reply status when it could not
constexpr std::size_t kBlockSize = 512;
constexpr std::size_t kStatusBlockSize = 29;
// Sixteen neighbouring erase addresses name the same sector: 16 to 31 all give sector 1, and
// 0x3FFF gives the last one, 1023.
constexpr std::uint32_t kEraseStep = 16;    // erase address / 16 = sector number
// As refreshStatus() builds it, the complete idle status byte is 0x7F, with the unwired bits read
// as ones.
constexpr std::uint8_t kIdleNibble = 0x0F;  // with the acknowledge off: 0x78 in bits 7..3
// A busy unit shows half byte 0 with the acknowledge off: not the idle pattern.
constexpr std::uint8_t kBusyStatus = 0xC7;
constexpr std::uint8_t kUnusedStatusBits = 0x07;  // bits 0..2 are not wired
constexpr std::uint8_t kNothing = 0xFF;     // what an address without a device reads
constexpr std::int64_t kFrameGapMs = 5000;  // longest time a frame may take

constexpr std::uint8_t kCmdLinkTest = 'L', kCmdStatus = 'G', kCmdClock = 'U', kCmdErase = 'C',
                       kCmdWrite = 'W', kCmdRead = 'R', kCmdPlay = 'T', kCmdInitDecoder = 'Z';
constexpr int kMaxFileNumber = 62;

bool validMemory(int mb) { return mb == 8 || mb == 16 || mb == 32 || mb == 64; }

}  // namespace

struct SimulatedUnit::Impl {
    Impl(SimConfig c, Clock& clk) : cfg(std::move(c)), clock(clk)
    {
        // The size is checked before the shift below, so the flash always gets a power of two and
        // a byte count that fits 32 bits.
        if (!validMemory(cfg.memoryMB))
            throw std::invalid_argument("simulated unit: memory must be 8, 16, 32 or 64 MByte");
        if (cfg.lpt < 1 || cfg.lpt > 6)
            throw std::invalid_argument("simulated unit: port must be LPT1 to LPT6");
        if (cfg.productCode.size() > 8)
            throw std::invalid_argument("simulated unit: product code longer than 8 characters");
        flash = std::make_unique<FlashMemory>(std::uint32_t(cfg.memoryMB) << 20);
        if (!cfg.tracePath.empty()) {
            // A log written as it goes, so in place; but never into a FIFO
            // or a device, where the open or a write could hang.
            int error = 0;
            const int fd = tryOpenRegular(cfg.tracePath, O_WRONLY | O_CREAT | O_TRUNC, error);
            if (fd >= 0)
                trace.reset(::fdopen(fd, "w"));
            // A trace that cannot be opened does not stop the unit from being built: the reason is
            // kept for traceError() and the unit runs without a trace. When fdopen fails it has
            // not taken over the descriptor, so it is closed here.
            if (!trace) {
                if (fd >= 0 && error == 0)
                    ::close(fd);
                traceError = "cannot write the trace file " + cfg.tracePath + ": "
                             + openErrorText(fd >= 0 ? ENOMEM : error);
            }
        }
        refreshStatus();
    }

    // ---- lines -------------------------------------------------------------

    bool mine(std::uint16_t address, std::uint16_t& offset) const
    {
        // The port number is tested again although the constructor did so, because config() lets a
        // caller change it later, and it indexes kPortBase.
        if (cfg.absent || cfg.lpt < 1 || cfg.lpt > 6)
            return false;
        // The subtraction wraps in 16 bits, so one comparison covers both sides: with LPT1,
        // address 0x377 gives 0xFFFF and is rejected, while 0x37A gives 2.
        offset = std::uint16_t(address - kPortBase[cfg.lpt - 1]);
        return offset <= 2;
    }

    // Must run after each change of nibble or ackOn, since in() returns the stored status. Half
    // byte 5 with the acknowledge on gives 0x28 from bits 0..2, 0x80 because bit 3 is clear, and
    // the unwired 0x07: 0xAF.
    void refreshStatus()
    {
        const std::uint8_t n = nibble;
        std::uint8_t s = kUnusedStatusBits;
        if (!ackOn)
            s |= 0x40;
        s |= std::uint8_t((n & 0x07) << 3);  // nibble bits 0..2 on status bits 3..5
        if (!(n & 0x08))
            s |= 0x80;                        // bit 3 on the inverted busy line
        status = s;
    }

    bool silent() const
    {
        // A negative silentAfterBytes sets no limit. The count takes in both directions, so the
        // unit can fall silent in the middle of its own reply.
        return cfg.busy || (cfg.silentAfterBytes >= 0 && exchanged >= cfg.silentAfterBytes);
    }

    // Only edges of bit 0 count; writing the same strobe level again does nothing. Bit 2 is looked
    // at only on the rising edge and decides who sends.
    void controlWritten(std::uint8_t value)
    {
        const std::uint8_t before = control;
        control = value;
        if (!(before & 0x01) && (value & 0x01))
            strobeAsserted((value & 0x04) != 0);
        else if ((before & 0x01) && !(value & 0x01))
            strobeReleased();
    }

    void strobeAsserted(bool unitSends)
    {
        if (stuck)
            return;  // the acknowledge is still on from before
        // Silence is tested only before the first half, so a byte that was begun is always
        // completed. The low half goes first: 0x4F is sent as 0xF, then 4.
        if (unitSends) {
            // A request for the next half byte; without anything to send there
            // is no acknowledge and the PC runs into its time-out.
            if (outPos >= outLen || (!secondHalf && silent()))
                return;
            nibble = secondHalf ? std::uint8_t(outBuf[outPos] >> 4) : std::uint8_t(outBuf[outPos] & 0x0F);
            sendingAck = true;
        } else {
            // The byte is taken from the data port as it stands at the strobe, so the PC has to
            // write the data before it raises the strobe.
            if (silent())
                return;
            // The PC speaks: whatever of a reply it did not fetch is dropped.
            outLen = outPos = 0;
            secondHalf = false;
            nibble = kIdleNibble;
            sendingAck = false;
            ++exchanged;
            ++fromPc;
            traceByte('>', data);
            // A start byte inside a frame that began long ago begins a new
            // frame: the PC gave up on the old one. The clock is read only for
            // start bytes, not for every byte.
            if (data == kStartByte && rx != Rx::Start && rx != Rx::BlockStart
                && clock.nowMs() - frameStartMs > kFrameGapMs) {
                traceNote("unfinished frame dropped");
                rx = Rx::Start;
            }
            // The reply buffer has to be emptied before this call, because receive() may execute a
            // command and queue its reply at once.
            receive(data);
        }
        ackOn = true;
        // The acknowledge just given is the last change of the lines: from here on both strobe
        // handlers return early, so ackOn stays set.
        if (cfg.ackStuck)
            stuck = true;
        refreshStatus();
    }

    void strobeReleased()
    {
        if (!ackOn || stuck)
            return;
        ackOn = false;
        // The half byte is valid only while the acknowledge is on; in between
        // the lines show the idle pattern, so that a PC that stopped reading
        // a reply can still start its next command (which drops the rest).
        nibble = kIdleNibble;
        // The position moves on when the strobe is released, not when it is asserted, so the half
        // byte stays on the lines as long as the PC holds the strobe. A byte counts as sent only
        // after its second half.
        if (sendingAck) {
            if (!secondHalf) {
                secondHalf = true;
            } else {
                secondHalf = false;
                traceByte('<', outBuf[outPos]);
                ++exchanged;
                ++toPc;
                // Once everything is fetched both indexes return to 0, and further requests get no
                // acknowledge until a new reply is queued.
                if (++outPos == outLen)
                    outPos = outLen = 0;
            }
        }
        refreshStatus();
    }

    // ---- frames --------------------------------------------------------------

    enum class Rx { Start, Code, Param, Count, Params, Checksum, BlockStart, BlockTag, BlockData, BlockChecksum };

    // Takes one byte of a frame: start, code, param, count, count parameter bytes, then the low 8
    // bits of the sum of all of them. A link test without parameters is E2 4C 00 00 followed by
    // 2E, as 0xE2 + 0x4C is 0x12E.
    void receive(std::uint8_t b)
    {
        switch (rx) {
        case Rx::Start:
            if (b == kStartByte) {
                frameStartMs = clock.nowMs();
                sum = b;
                rx = Rx::Code;
            } else {
                traceNote("stray byte ignored");
            }
            break;
        case Rx::Code:
            code = b;
            sum += b;
            rx = Rx::Param;
            break;
        case Rx::Param:
            param = b;
            sum += b;
            rx = Rx::Count;
            break;
        case Rx::Count:
            count = b;
            sum += b;
            got = 0;
            // A count of 0 has to skip Params, which stores a byte before it compares and would
            // take the checksum for a parameter. The largest count, 255, still fits the array.
            rx = count ? Rx::Params : Rx::Checksum;
            break;
        case Rx::Params:
            params[got++] = b;
            sum += b;
            if (got == count)
                rx = Rx::Checksum;
            break;
        case Rx::Checksum:
            // The state is reset before execute(), because writeCommand() moves it on to
            // BlockStart; resetting afterwards would lose the data blocks.
            rx = Rx::Start;
            if (std::uint8_t(sum) == b) {
                execute();
            } else {
                traceNote("command checksum wrong: no reply");
            }
            break;
        case Rx::BlockStart:
            if (b == kStartByte) {
                frameStartMs = clock.nowMs();
                rx = Rx::BlockTag;
            }
            else
                traceNote("stray byte ignored");
            break;
        case Rx::BlockTag:
            // The start byte is already consumed here, so both branches begin the sum with it.
            // While a file is being written, the tag value can therefore never be taken as a
            // command code.
            if (b == kBlockTag) {
                sum = kStartByte + kBlockTag;
                got = 0;
                rx = Rx::BlockData;
            } else {
                // Not a data block: the PC gave up the file and sends a command.
                traceNote("file write abandoned");
                code = b;
                sum = kStartByte + b;
                rx = Rx::Param;
            }
            break;
        case Rx::BlockData:
            block[got++] = b;
            sum += b;
            if (got == kBlockSize)
                rx = Rx::BlockChecksum;
            break;
        case Rx::BlockChecksum:
            finishBlock(std::uint8_t(sum) == b);
            break;
        }
    }

    // A byte beyond the buffer is dropped. The longest answer queued here is a block read, 5 reply
    // bytes and 512 data bytes, and the buffer is emptied with each byte the PC sends.
    void push(std::uint8_t b)
    {
        if (outLen < outBuf.size())
            outBuf[outLen++] = b;
    }

    // Queues start byte, command code, status, length, n bytes and the checksum. The answer to a
    // link test is E2 4C 4F 00 7D, since the sum is 0x17D. bytes may be null when n is 0.
    void reply(std::uint8_t replyStatus, const std::uint8_t* bytes, std::size_t n)
    {
        traceNote("reply");
        const std::uint8_t echo = cfg.badReplyEcho ? std::uint8_t(code + 1) : code;
        unsigned s = kStartByte + echo + replyStatus + unsigned(n);
        push(kStartByte);
        push(echo);
        push(replyStatus);
        push(std::uint8_t(n));
        for (std::size_t i = 0; i < n; ++i) {
            push(bytes[i]);
            s += bytes[i];
        }
        push(std::uint8_t(s + (cfg.badReplyChecksum ? 1 : 0)));
        if (trace)
            std::fflush(trace.get());  // once per command, so a trace survives an abrupt end
    }

    // Unlike reply(), this has no length byte; extra holds the number of blocks done. The first
    // good block is answered with E2 46 4F 01 78.
    void blockReply(std::uint8_t replyStatus, std::uint8_t extra)
    {
        const unsigned s = kStartByte + kBlockTag + replyStatus + extra;
        push(kStartByte);
        push(kBlockTag);
        push(replyStatus);
        push(extra);
        push(std::uint8_t(s + (cfg.badAckChecksum ? 1 : 0)));
    }

    void execute()
    {
        if (trace) {
            char note[64];
            std::snprintf(note, sizeof note, "command %c param %02X, %u bytes", code >= 0x20 && code < 0x7F ? code : '?',
                          param, unsigned(count));
            traceNote(note);
        }
        // Counted once the checksum is right, so refused and unknown codes are included and
        // damaged frames are not.
        ++commands[code];
        syncGeometry();
        switch (code) {
        case kCmdLinkTest:
            reply(kOk, nullptr, 0);
            break;
        case kCmdStatus:
            statusCommand();
            break;
        case kCmdClock:
            clockCommand();
            break;
        case kCmdErase:
            eraseCommand();
            break;
        case kCmdWrite:
            writeCommand();
            break;
        case kCmdRead:
            readCommand();
            break;
        case kCmdPlay:
            if (param <= kMaxFileNumber) {
                // The reply also reports whether the state folder could be written: with a kept
                // state, a failed write turns the answer into a refusal.
                playing = param;
                reply(unitChanged() ? kOk : kRefused, nullptr, 0);
            } else {
                reply(kRefused, nullptr, 0);
            }
            break;
        case kCmdInitDecoder:
            playing = 0;  // a reset decoder plays nothing
            reply(unitChanged() ? kOk : kRefused, nullptr, 0);
            break;
        default:
            reply(kRefused, nullptr, 0);
            break;
        }
    }

    // Follows a change of config().memoryMB with an erased flash of that size.
    void syncGeometry()
    {
        if (!validMemory(cfg.memoryMB) || flash->size() == std::uint32_t(cfg.memoryMB) << 20)
            return;
        // The old contents are gone after this. The epoch has to change because the generation of
        // the new object starts again at 0 and could match that of an older copy. All sectors are
        // marked dirty so that a later save of changed sectors still replaces the whole flash.
        flash = std::make_unique<FlashMemory>(std::uint32_t(cfg.memoryMB) << 20);
        flash->markAllDirty();
        ++flashEpoch;
        if (live && writeUnitState(live->folder(), cfg, clockOffset, playing, *flash, false, persistError))
            flash->markClean();
    }

    // The clock or the playing file changed: a kept state follows at once.
    bool unitChanged() { return !live || live->unitChanged(cfg, clockOffset, playing, persistError); }

    LocalDateTime unitNow()
    {
        const LocalDateTime pc = clock.localNow();
        const std::int64_t t = secondsFromCivil(pc.year, pc.month, pc.day, pc.hour, pc.minute, pc.second) + clockOffset;
        std::int64_t days = t / 86400, rest = t % 86400;
        if (rest < 0) {
            rest += 86400;
            --days;
        }
        LocalDateTime u;
        const CivilDate date = civilFromDays(days);
        u.month = date.month;
        u.day = date.day;
        u.year = int(std::clamp<std::int64_t>(date.year, 0, 9999));
        u.hour = int(rest / 3600);
        u.minute = int(rest / 60 % 60);
        u.second = int(rest % 60);
        u.weekday = weekdayFromDays(days);
        return u;
    }

    void statusCommand()
    {
        const LocalDateTime now = unitNow();
        std::uint8_t b[kStatusBlockSize] = {};
        b[0] = std::uint8_t(now.day);
        b[1] = std::uint8_t(now.month);
        b[2] = std::uint8_t(std::clamp(now.year - 2000, 0, 255));
        b[3] = std::uint8_t(now.hour);
        b[4] = std::uint8_t(now.minute);
        b[5] = std::uint8_t(now.second);
        b[6] = std::uint8_t(now.weekday);
        // The size is sent in KByte as 16 bits, low byte first. 64 MByte would be 65536 and wrap
        // to 0, so it is capped at 65535; 8 MByte gives 0x2000, sent as 00 20.
        const unsigned kb = cfg.memoryMB >= 64 ? 65535u : unsigned(cfg.memoryMB) * 1024u;
        b[7] = std::uint8_t(kb);
        b[8] = std::uint8_t(kb >> 8);
        b[10] = cfg.firmwareMajor;
        b[11] = cfg.firmwareMinor;
        b[12] = cfg.options;
        std::copy(cfg.serial, cfg.serial + 8, b + 13);
        // Short product codes are filled with blanks to 8 characters. The field ends at byte 28,
        // the last of the block.
        for (std::size_t i = 0; i < 8; ++i)
            b[21 + i] = i < cfg.productCode.size() ? std::uint8_t(cfg.productCode[i]) : std::uint8_t(' ');
        reply(kOk, b, sizeof b);
    }

    void clockCommand()
    {
        if (count < 7) {
            reply(kRefused, nullptr, 0);
            return;
        }
        const int day = params[0], month = params[1], year = 2000 + params[2];
        const int hour = params[3], minute = params[4], second = params[5];
        // The weekday byte is not kept: the unit derives it from the date.
        if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59
            || second > 59) {
            reply(kRefused, nullptr, 0);
            return;
        }
        const LocalDateTime pc = clock.localNow();
        clockOffset = secondsFromCivil(year, month, day, hour, minute, second)
                      - secondsFromCivil(pc.year, pc.month, pc.day, pc.hour, pc.minute, pc.second);
        reply(unitChanged() ? kOk : kRefused, nullptr, 0);
    }

    void eraseCommand()
    {
        if (count < 2) {
            reply(kRefused, nullptr, 0);
            return;
        }
        // The erase address comes low byte first, unlike the start block of a file write.
        const std::uint32_t address = params[0] | std::uint32_t(params[1]) << 8;
        const std::uint32_t sector = address / kEraseStep;
        // Addresses past the last sector erase nothing.
        bool done = flash->eraseSector(sector);
        // The dirty mark is taken away only when the folder has followed the erase. Without a kept
        // state it stays for the next saveState().
        if (done && live) {
            done = live->sectorErased(sector, persistError);
            if (done)
                flash->markClean(sector);
        }
        reply(done ? kOk : kRefused, nullptr, 0);
    }

    void writeCommand()
    {
        if (count < 8) {
            reply(kRefused, nullptr, 0);
            return;
        }
        // Start block and file size come high byte first, the number of blocks low byte first.
        // Start bytes 01 02 mean block 258, which is byte address 132096.
        writeStart = (std::uint64_t(params[0]) << 8 | params[1]) * kBlockSize;
        writeSize = std::uint32_t(params[2]) << 16 | std::uint32_t(params[3]) << 8 | params[4];
        writeBlocks = params[5] | std::uint32_t(params[6]) << 8;
        blocksDone = 0;
        writeFailed = false;
        reply(kOk, nullptr, 0);
        // An empty file gets its end-of-file reply directly behind the command reply, since no
        // block will follow to trigger it.
        if (writeBlocks == 0)
            blockReply(cfg.endOfFileStatus, 0);
        else
            rx = Rx::BlockStart;
    }

    void finishBlock(bool checksumRight)
    {
        if (checksumRight) {
            // The position follows from the block count, so a block with a wrong checksum leaves a
            // gap and does not shift the ones after it.
            const std::uint64_t first = std::uint64_t(blocksDone) * kBlockSize;
            std::uint32_t stored = 0;
            // The last block is cut at the file size: of 1000 bytes in two blocks, the second
            // stores 488 and ignores the padding.
            for (std::size_t i = 0; i < kBlockSize && first + i < writeSize; ++i) {
                const std::uint64_t address = writeStart + first + i;
                // Bytes past the end of the memory are dropped and fail the file.
                if (address >= flash->size() || !flash->program(std::uint32_t(address), block[i]))
                    writeFailed = true;
                else
                    ++stored;
            }
            // The stored bytes reach the state folder before the block is
            // acknowledged, as a real unit has programmed them by then.
            if (stored > 0 && live) {
                // Programming fails only past the end of the memory, so the stored bytes are one
                // unbroken run from this address.
                const auto at = std::uint32_t(writeStart + first);
                if (live->programmed(*flash, at, stored, persistError)) {
                    const std::uint32_t ss = flash->sectorSize();
                    // The - 1 keeps the next sector out: with 8192-byte sectors, 512 bytes at 7680
                    // end at 8191, still in sector 0.
                    for (std::uint32_t n = at / ss; n <= (at + stored - 1) / ss; ++n)
                        flash->markClean(n);
                } else {
                    writeFailed = true;
                }
            }
        } else {
            traceNote("data block checksum wrong: block not stored");
            writeFailed = true;
        }
        ++blocksDone;
        if (trace) {
            char note[48];
            std::snprintf(note, sizeof note, "data block %u of %u", unsigned(blocksDone), unsigned(writeBlocks));
            traceNote(note);
        }
        // This answers for the checksum alone; bytes that could not be stored show up only in the
        // end-of-file reply. The counter is sent as one byte, so block 256 is reported as 0.
        blockReply(checksumRight ? kOk : kRefused, std::uint8_t(blocksDone));
        if (blocksDone == writeBlocks) {
            traceNote("end of file");
            // The PC finds two replies queued after the last block: the one for the block and this
            // one for the file.
            blockReply(writeFailed ? kRefused : cfg.endOfFileStatus, std::uint8_t(blocksDone));
            rx = Rx::Start;
        } else {
            rx = Rx::BlockStart;
        }
    }

    void readCommand()
    {
        if (count < 3) {
            reply(kRefused, nullptr, 0);
            return;
        }
        // The first parameter byte is sent as 0; taken as block bits 16..23.
        const std::uint32_t blockNo = std::uint32_t(params[0]) << 16 | std::uint32_t(params[2]) << 8 | params[1];
        const std::uint64_t address = std::uint64_t(blockNo) * kBlockSize;
        const bool inside = address + kBlockSize <= flash->size();
        reply(inside ? kOk : kRefused, nullptr, 0);
        // The 512 bytes follow in any case so that the PC stays in step;
        // outside the memory they read as erased.
        const std::size_t at = outLen;
        for (std::size_t i = 0; i < kBlockSize; ++i)
            push(inside ? flash->read(std::uint32_t(address + i)) : 0xFF);
        // The flipped bit is in the first data byte, behind the reply. The data carries no
        // checksum of its own, so the frame still looks right to the PC.
        if (std::find(cfg.flipBlocks.begin(), cfg.flipBlocks.end(), blockNo) != cfg.flipBlocks.end()
            && at < outLen)
            outBuf[at] ^= 0x01;
    }

    // ---- trace ---------------------------------------------------------------

    void traceByte(char direction, std::uint8_t b)
    {
        // Lines are not flushed here; reply() does that, so bytes of data blocks may sit in the
        // buffer until the next command is answered.
        if (!trace)
            return;
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char line[] = {direction, ' ', kHex[b >> 4], kHex[b & 0x0F], '\n'};
        std::fwrite(line, 1, sizeof line, trace.get());
    }

    void traceNote(const char* text)
    {
        if (trace)
            std::fprintf(trace.get(), "# %s\n", text);
    }

    // ---- members -------------------------------------------------------------

    SimConfig cfg;
    // Held by reference: the clock must outlive the unit.
    Clock& clock;
    std::unique_ptr<FlashMemory> flash;
    // Grows whenever the flash object itself is replaced, which its generation cannot show.
    std::uint64_t flashEpoch = 0;
    std::int64_t clockOffset = 0;
    int playing = 0;

    // Lines.
    std::uint8_t data = 0;
    std::uint8_t control = 0;
    std::uint8_t status = 0;
    std::uint8_t nibble = kIdleNibble;
    bool ackOn = false;
    bool sendingAck = false;  // the acknowledge answers a request, not a byte from the PC
    bool secondHalf = false;  // the low half of outBuf[outPos] was fetched
    bool stuck = false;
    // Whole bytes in both directions, compared with silentAfterBytes; a reply byte counts once
    // both halves were fetched.
    long exchanged = 0;
    long fromPc = 0, toPc = 0;
    std::array<long, 256> commands{};
    std::int64_t frameStartMs = 0;

    // Bytes to the PC.
    std::array<std::uint8_t, 1024> outBuf{};
    std::size_t outLen = 0, outPos = 0;

    // Frames from the PC.
    Rx rx = Rx::Start;
    std::uint8_t code = 0, param = 0, count = 0;
    // Wider than a byte on purpose; only the low 8 bits are compared with the checksum.
    unsigned sum = 0;
    std::size_t got = 0;
    std::array<std::uint8_t, 256> params{};
    std::array<std::uint8_t, kBlockSize> block{};

    // The file being written.
    std::uint64_t writeStart = 0;
    std::uint32_t writeSize = 0, writeBlocks = 0, blocksDone = 0;
    // Stays set until the next write command, so a single bad block makes the end-of-file reply a
    // refusal.
    bool writeFailed = false;

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> trace;
    std::string traceError;

    // Copy of the flash for flash().
    std::vector<std::uint8_t> copy;
    // These starting values match no real count, so the first flash() call builds the copy.
    std::uint64_t copyGeneration = ~std::uint64_t{0}, copyEpoch = ~std::uint64_t{0};

    // Folder whose flash files match the flash as far as its dirty marks say.
    std::string syncedFolder;
    // The folder kept in step as the unit changes (persistTo), and the first
    // failure to write it.
    std::unique_ptr<LiveState> live;
    std::string persistError;
};

SimulatedUnit::SimulatedUnit(SimConfig config, Clock& clock) : impl_(std::make_unique<Impl>(std::move(config), clock)) {}

SimulatedUnit::~SimulatedUnit() = default;

// Reading changes nothing in the unit. A busy unit only hides the real status, which shows again
// when busy is switched off.
std::uint8_t SimulatedUnit::in(std::uint16_t address)
{
    std::uint16_t offset = 0;
    if (!impl_->mine(address, offset))
        return kNothing;
    switch (offset) {
    case 0:
        return impl_->data;
    case 1:
        return impl_->cfg.busy ? kBusyStatus : impl_->status;
    default:
        return impl_->control;
    }
}

void SimulatedUnit::out(std::uint16_t address, std::uint8_t value)
{
    std::uint16_t offset = 0;
    if (!impl_->mine(address, offset))
        return;
    // The data port is only remembered; a byte counts when the control port raises the strobe.
    // Writes to the status port are ignored.
    if (offset == 0)
        impl_->data = value;
    else if (offset == 2)
        impl_->controlWritten(value);
}

std::string SimulatedUnit::describe() const
{
    const SimConfig& c = impl_->cfg;
    char text[96];
    const int lpt = c.lpt >= 1 && c.lpt <= 6 ? c.lpt : 1;
    std::snprintf(text, sizeof text, "simulated unit on LPT%d (0x%03X), %d MByte", lpt, unsigned(kPortBase[lpt - 1]),
                  c.memoryMB);
    std::string s = text;
    if (!impl_->syncedFolder.empty())
        s += ", state in " + impl_->syncedFolder;
    return s;
}

namespace {

// What the status line says of the port in use, in the program's language.
constexpr const char* kSimulatedReach = VORN_TR_NOOP("vorn", ": the simulated unit, not real hardware");
constexpr const char* kNothingThereStart = VORN_TR_NOOP("vorn", ": nothing there (the simulated unit hangs on LPT");

}  // namespace

std::string SimulatedUnit::reachText(std::uint16_t dataPort) const
{
    const int lpt = impl_->cfg.lpt >= 1 && impl_->cfg.lpt <= 6 ? impl_->cfg.lpt : 1;
    if (dataPort == kPortBase[lpt - 1])
        return localText(kSimulatedReach);
    return localText(kNothingThereStart) + std::to_string(lpt) + ")";
}

const SimConfig& SimulatedUnit::config() const { return impl_->cfg; }
SimConfig& SimulatedUnit::config() { return impl_->cfg; }

// Builds the flat copy only when the flash has changed, as it is as large as the whole memory. The
// returned reference shows later changes only after another call, and that call may move the
// bytes.
const std::vector<std::uint8_t>& SimulatedUnit::flash() const
{
    Impl& m = *impl_;
    m.syncGeometry();
    if (m.copyGeneration != m.flash->generation() || m.copyEpoch != m.flashEpoch
        || m.copy.size() != m.flash->size()) {
        m.copy.assign(m.flash->size(), 0xFF);
        const std::uint32_t ss = m.flash->sectorSize();
        for (std::uint32_t n = 0; n < FlashMemory::kSectors; ++n)
            if (const std::uint8_t* s = m.flash->sectorData(n))
                std::copy(s, s + ss, m.copy.begin() + std::ptrdiff_t(n) * ss);
        m.copyGeneration = m.flash->generation();
        m.copyEpoch = m.flashEpoch;
    }
    return m.copy;
}

std::uint8_t SimulatedUnit::flashByte(std::uint32_t address) const { return impl_->flash->read(address); }
const FlashMemory& SimulatedUnit::flashMemory() const { return *impl_->flash; }
// The reference must not be kept across a change of memoryMB or loadState(), as both replace the
// flash object.
FlashMemory& SimulatedUnit::flashMemory()
{
    impl_->syncGeometry();
    return *impl_->flash;
}
std::int64_t SimulatedUnit::clockOffsetSeconds() const { return impl_->clockOffset; }
int SimulatedUnit::playing() const { return impl_->playing; }
long SimulatedUnit::bytesFromPc() const { return impl_->fromPc; }
long SimulatedUnit::bytesToPc() const { return impl_->toPc; }
// The cast keeps a negative char from indexing before the array.
long SimulatedUnit::commandCount(char code) const { return impl_->commands[std::uint8_t(code)]; }
const std::string& SimulatedUnit::traceError() const { return impl_->traceError; }

bool SimulatedUnit::loadState(const std::string& folder, std::string& error)
{
    // Everything is read into a separate object first, so a failed read leaves the unit as it was.
    UnitState s{impl_->cfg, impl_->clockOffset, impl_->playing, nullptr};
    bool found = false;
    if (!readUnitState(folder, s, found, error))
        return false;
    if (!found)
        return true;  // a new unit: nothing saved yet
    impl_->cfg = s.config;
    impl_->clockOffset = s.clockOffsetSeconds;
    impl_->playing = s.playing;
    impl_->flash = std::move(s.flash);
    impl_->flash->markClean();
    // A loaded unit no longer writes its changes through; persistTo() has to be called again for
    // that.
    impl_->live.reset();
    ++impl_->flashEpoch;
    impl_->syncedFolder = folder;
    return true;
}

bool SimulatedUnit::saveState(const std::string& folder, std::string& error) const
{
    Impl& m = *impl_;
    m.syncGeometry();
    // An earlier failure to keep this folder in step is reported here, since the commands
    // themselves could only answer with a refusal.
    if (m.live && m.live->folder() == folder && !m.persistError.empty()) {
        error = "the simulated unit's state could not be kept in " + folder + ": " + m.persistError;
        return false;
    }
    // The dirty marks describe differences from syncedFolder only, so a different folder needs
    // every sector written.
    const bool onlyChanged = m.syncedFolder == folder;
    if (!writeUnitState(folder, m.cfg, m.clockOffset, m.playing, *m.flash, onlyChanged, error))
        return false;
    // Marks are cleared only after a successful write, so a failed save can be repeated without
    // losing changed sectors.
    m.flash->markClean();
    m.syncedFolder = folder;
    return true;
}

// Saves first, so that writing through starts from a folder that already matches the unit. When
// the save fails, the previous arrangement stays in force.
bool SimulatedUnit::persistTo(const std::string& folder, std::string& error)
{
    if (!saveState(folder, error))
        return false;
    impl_->live = std::make_unique<LiveState>(folder);
    impl_->persistError.clear();
    return true;
}

}  // namespace vorn::sim
