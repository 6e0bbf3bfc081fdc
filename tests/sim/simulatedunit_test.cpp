/*
 * Drives a simulated unit over a simulated parallel port, byte by byte, and checks its replies,
 * status lines, clock and flash. Unit ties a fake clock, the unit and a Wire together. Its helpers
 * build command frames, send them through the Wire and collect what comes back, and the tests
 * compare that with literal frames or with the unit's own counters and flash. A reply has to be
 * fetched in full before the next command, because the cable carries one exchange at a time.
 */
#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"
#include "sim/wire.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

using namespace vorn;
using namespace vorn::simtest;
using vorn::sim::SimConfig;
using vorn::sim::SimulatedUnit;

namespace {

// Unit wires itself to this base whatever its config says, so a config handed to it must leave the
// unit on this port. The port test builds its own units and wires instead.
constexpr std::uint16_t kLpt1 = 0x378;

struct Unit {
    explicit Unit(SimConfig c = {}) : unit(std::move(c), clock), wire(unit, kLpt1) {}

    // Sends a frame and returns the reply frame.
    std::optional<Bytes> ask(const Bytes& frame)
    {
        // send stops at the first byte that is not acknowledged, so an empty result means a broken
        // exchange. A refusal by the unit still comes back as a frame, with 'E' in byte 2.
        if (!wire.send(frame))
            return std::nullopt;
        // Only the reply frame is read here. Raw blocks or acknowledgements that follow it are
        // left for the caller to receive.
        return wire.replyFrame();
    }

    // Writes data (any length) from block start through the write command.
    std::optional<Bytes> writeFile(std::uint16_t start, const Bytes& data)
    {
        const std::uint32_t size = std::uint32_t(data.size());
        // Rounds up to whole blocks: 0 bytes give 0, 512 give 1, 513 give 2.
        const std::uint16_t blocks = std::uint16_t((size + 511) / 512);
        // Start and size go high byte first, the block count low byte first. For start 5 and 1000
        // bytes the parameters are 00 05, 00 03 E8, 02 00, 00. The size field has three bytes, so
        // data must stay below 16 MB.
        auto r = ask(command('W', 0,
                             {std::uint8_t(start >> 8), std::uint8_t(start), std::uint8_t(size >> 16),
                              std::uint8_t(size >> 8), std::uint8_t(size), std::uint8_t(blocks),
                              std::uint8_t(blocks >> 8), 0}));
        if (!r)
            return std::nullopt;
        for (std::uint16_t k = 0; k < blocks; ++k) {
            Bytes chunk(512, 0xFF);
            for (std::size_t i = 0; i < 512 && k * 512u + i < size; ++i)
                chunk[i] = data[k * 512u + i];
            // Each block's 5-byte acknowledgement must be taken before the next block is sent.
            if (!wire.send(dataBlock(chunk)) || !wire.receive(5))
                return std::nullopt;
        }
        // The last block is answered twice, by its acknowledgement and by this frame. An empty
        // file skips the loop and gets this one alone.
        return wire.receive(5);  // end-of-file reply
    }

    std::optional<Bytes> readBlock(std::uint16_t block)
    {
        // The block number goes low byte first, unlike the start block of the write command.
        auto r = ask(command('R', 0, {0, std::uint8_t(block), std::uint8_t(block >> 8)}));
        if (!r)
            return std::nullopt;
        return wire.receive(512);
    }

    bool erase(std::uint16_t address)
    {
        // True means that a reply frame arrived, whatever its status. A test that expects a
        // refusal uses ask and looks at byte 2.
        return ask(command('C', 0, {std::uint8_t(address), std::uint8_t(address >> 8)})).has_value();
    }

    // Members are built in this order: the unit needs the clock and the wire needs the unit, so
    // the order must stay.
    test::FakeClock clock;
    SimulatedUnit unit;
    Wire wire;
};

Bytes pattern(std::size_t n, std::uint8_t seed)
{
    Bytes b(n);
    // i * 7 alone repeats every 256 bytes, so the i >> 8 term is added to tell the blocks apart.
    // With seed 0x21, bytes 0, 256 and 512 are 0x21, 0x22 and 0x23.
    for (std::size_t i = 0; i < n; ++i)
        b[i] = std::uint8_t(seed + i * 7 + (i >> 8));
    return b;
}

}  // namespace

// The frames of the command table, with the replies worked out by hand:
// E2, echo, status "O" (4F), count 0, checksum.
TEST(SimulatedUnit, AnswersTheWorkedFrames)
{
    struct Case {
        Bytes frame;
        Bytes reply;
        int playingAfter;
    };
    const Case cases[] = {
        {{0xE2, 0x4C, 0x00, 0x00, 0x2E}, {0xE2, 0x4C, 0x4F, 0x00, 0x7D}, 0},
        {{0xE2, 0x54, 0x03, 0x00, 0x39}, {0xE2, 0x54, 0x4F, 0x00, 0x85}, 3},
        {{0xE2, 0x54, 0x00, 0x00, 0x36}, {0xE2, 0x54, 0x4F, 0x00, 0x85}, 0},
        {{0xE2, 0x43, 0x00, 0x02, 0x10, 0x00, 0x37}, {0xE2, 0x43, 0x4F, 0x00, 0x74}, 0},
        {{0xE2, 0x5A, 0x00, 0x00, 0x3C}, {0xE2, 0x5A, 0x4F, 0x00, 0x8B}, 0},
    };
    // One unit serves all the cases in order: the second starts title 3, the third must bring
    // playing back to 0, and the counts below add up over the whole run.
    Unit u;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.frame));
        ASSERT_TRUE(u.wire.idle());
        EXPECT_EQ(u.ask(c.frame), c.reply);
        EXPECT_EQ(u.unit.playing(), c.playingAfter);
        EXPECT_TRUE(u.wire.idle());
    }
    EXPECT_EQ(u.unit.commandCount('T'), 2);
    EXPECT_EQ(u.unit.commandCount('L'), 1);
    // Four frames of 5 bytes and the erase frame of 7 make 27.
    EXPECT_EQ(u.unit.bytesFromPc(), 4 * 5 + 7);
    EXPECT_EQ(u.unit.bytesToPc(), 5 * 5);
}

TEST(SimulatedUnit, ReadBlockFrameGetsReplyThenTheRawBlock)
{
    Unit u;
    // Programmed directly, so that the read is tested without the write command. The first and
    // last bytes of block 4 differ, which shows up a shifted or reversed block.
    u.unit.flashMemory().program(4 * 512 + 0, 0x34);
    u.unit.flashMemory().program(4 * 512 + 511, 0x12);
    EXPECT_EQ(u.ask({0xE2, 0x52, 0x00, 0x03, 0x00, 0x04, 0x00, 0x3B}), (Bytes{0xE2, 0x52, 0x4F, 0x00, 0x83}));
    auto block = u.wire.receive(512);
    ASSERT_TRUE(block);
    Bytes expected(512, 0xFF);
    expected[0] = 0x34;
    expected[511] = 0x12;
    EXPECT_EQ(*block, expected);
    EXPECT_TRUE(u.wire.idle());
}

// The nibbles on the status lines, read raw: E2 goes out as low half 2
// (bit 4 set, bit 7 set because data bit 3 is 0) and high half E (bits 4, 5,
// bit 7 clear because data bit 3 is 1), each with the acknowledge active.
TEST(SimulatedUnit, PutsNibblesOnTheStatusLines)
{
    Unit u;
    EXPECT_EQ(u.wire.status() & 0xF8, 0x78);
    ASSERT_TRUE(u.wire.send(command('L', 0)));
    // The direction must be turned before the strobe, since from here on a strobe asks for a half
    // byte instead of offering one.
    u.wire.unitSends(true);
    u.wire.strobe(true);
    EXPECT_EQ(u.wire.status() & 0xF8, 0x90);
    u.wire.strobe(false);
    // Bit 6 is the acknowledge, active low. It must go back high before the next strobe can ask
    // for the other half.
    EXPECT_EQ(u.wire.status() & 0x40, 0x40);
    u.wire.strobe(true);
    EXPECT_EQ(u.wire.status() & 0xF8, 0x30);
    u.wire.strobe(false);
    EXPECT_EQ(u.wire.status() & 0x40, 0x40);
    // 4C: low half C (bit 5, bit 7 clear), high half 4 (bit 5, bit 7 set).
    u.wire.strobe(true);
    EXPECT_EQ(u.wire.status() & 0xF8, 0x20);
    u.wire.strobe(false);
    u.wire.strobe(true);
    EXPECT_EQ(u.wire.status() & 0xF8, 0xA0);
    u.wire.strobe(false);
}

TEST(SimulatedUnit, HangsOnItsOwnPortOnly)
{
    const std::uint16_t bases[] = {0x378, 0x278, 0x3BC, 0x238, 0x2B8, 0x338};
    for (int lpt = 1; lpt <= 6; ++lpt) {
        SCOPED_TRACE(lpt);
        test::FakeClock clock;
        SimConfig c;
        c.lpt = lpt;
        SimulatedUnit unit(c, clock);
        for (int other = 1; other <= 6; ++other) {
            Wire wire(unit, bases[other - 1]);
            if (other == lpt) {
                EXPECT_TRUE(wire.idle());
                ASSERT_TRUE(wire.send(command('L', 0)));
                EXPECT_TRUE(wire.replyFrame());
            } else {
                // Nothing answers at this base, so the lines read all ones. Bit 6 set means no
                // acknowledge, and the send below fails on its first byte.
                EXPECT_EQ(wire.status(), 0xFF);
                EXPECT_FALSE(wire.send(command('L', 0)));
            }
        }
    }
}

TEST(SimulatedUnit, StatusBlockCarriesClockMemoryAndIdentity)
{
    struct Case {
        int mb;
        std::uint8_t kbLow, kbHigh;
    };
    // The size is in KB, low byte first: 8 MB is 8192, or 0x2000. 64 MB is 65536, one more than 16
    // bits hold, and is reported as 0xFFFF.
    for (const Case c : {Case{8, 0x00, 0x20}, Case{16, 0x00, 0x40}, Case{32, 0x00, 0x80}, Case{64, 0xFF, 0xFF}}) {
        SCOPED_TRACE(c.mb);
        SimConfig cfg;
        cfg.memoryMB = c.mb;
        cfg.options = 0x05;
        cfg.firmwareMajor = 3;
        cfg.firmwareMinor = 14;
        cfg.productCode = "PC-1234";
        Unit u(cfg);
        u.clock.local = {2026, 12, 16, 10, 15, 30, 3};
        auto r = u.ask({0xE2, 0x47, 0x00, 0x00, 0x29});
        ASSERT_TRUE(r);
        ASSERT_EQ(r->size(), 4u + 29 + 1);
        EXPECT_EQ(Bytes(r->begin(), r->begin() + 4), (Bytes{0xE2, 0x47, 0x4F, 29}));
        const Bytes block(r->begin() + 4, r->begin() + 33);
        // Day, month, two-digit year, time and weekday come first. The seven-character product
        // code is filled up to eight with a blank.
        const Bytes expected{16, 12, 26, 10, 15, 30, 3, c.kbLow, c.kbHigh, 0, 3, 14, 0x05, 0, 0, 0, 1, 2,
                             3,  4,  5,  'P', 'C', '-', '1', '2', '3', '4', ' '};
        EXPECT_EQ(block, expected);
        EXPECT_EQ(r->back(), sum8(Bytes(r->begin(), r->end() - 1)));
    }
}

// The clock command sets the unit's clock; it then runs with the PC's.
TEST(SimulatedUnit, ClockRunsFromTheTimeItWasSet)
{
    Unit u;
    // The fake clock's local time stands still until it is assigned, so the test moves it by hand.
    u.clock.local = {2026, 12, 16, 10, 15, 30, 3};
    // The zero date: 31.12.2000 00:00:01, a Sunday.
    ASSERT_EQ(u.ask(command('U', 0, {31, 12, 0, 0, 0, 1, 7, 0, 0, 0})),
              (Bytes{0xE2, 0x55, 0x4F, 0x00, 0x86}));
    u.clock.local = {2026, 12, 17, 10, 16, 31, 4};  // a day, a minute and a second later
    auto r = u.ask(command('G', 0));
    ASSERT_TRUE(r);
    EXPECT_EQ(Bytes(r->begin() + 4, r->begin() + 11), (Bytes{1, 1, 1, 0, 1, 2, 1}));  // Mon 1.1.2001 00:01:02

    // An impossible date is refused and leaves the clock alone.
    const auto before = u.unit.clockOffsetSeconds();
    // 30 February 2007: each field is in range for some date, but not together.
    auto bad = u.ask(command('U', 0, {30, 2, 7, 0, 0, 0, 5, 0, 0, 0}));
    ASSERT_TRUE(bad);
    EXPECT_EQ((*bad)[2], 'E');
    EXPECT_EQ(u.unit.clockOffsetSeconds(), before);
}

TEST(SimulatedUnit, WritesFilesBlockByBlockAndReadsThemBack)
{
    // No block, one byte, an exactly full block, one byte over, and two longer files.
    for (std::size_t size : {0u, 1u, 512u, 513u, 1000u, 3000u}) {
        SCOPED_TRACE(size);
        Unit u;
        const Bytes data = pattern(size, 0x21);
        auto eof = u.writeFile(5, data);
        ASSERT_TRUE(eof);
        const Bytes expectEof{0xE2, 0x46, 0x4F, std::uint8_t((size + 511) / 512),
                              sum8({0xE2, 0x46, 0x4F, std::uint8_t((size + 511) / 512)})};
        EXPECT_EQ(*eof, expectEof);
        Bytes back;
        // Reads one block more than was written, to show that the write stopped there. For size 0
        // that is block 5 alone.
        for (std::uint16_t b = 5; b < 5 + (size + 511) / 512 + 1; ++b) {
            auto blk = u.readBlock(b);
            ASSERT_TRUE(blk);
            back.insert(back.end(), blk->begin(), blk->end());
        }
        Bytes expected = data;
        // The 0xFF filling stands for both the rest of the last block and the extra block.
        expected.resize(back.size(), 0xFF);
        EXPECT_EQ(back, expected);
        EXPECT_EQ(u.readBlock(4), Bytes(512, 0xFF));
    }
}

TEST(SimulatedUnit, EachDataBlockIsAcknowledged)
{
    Unit u;
    ASSERT_TRUE(u.ask(command('W', 0, {0, 7, 0, 0x04, 0x00, 2, 0, 0})));
    ASSERT_TRUE(u.wire.send(dataBlock(Bytes(512, 0x11))));
    EXPECT_EQ(u.wire.receive(5), (Bytes{0xE2, 0x46, 0x4F, 0x01, 0x78}));
    ASSERT_TRUE(u.wire.send(dataBlock(Bytes(512, 0x22))));
    // The acknowledgement of the last block and the end-of-file reply are the same five bytes,
    // both with count 2.
    EXPECT_EQ(u.wire.receive(10), (Bytes{0xE2, 0x46, 0x4F, 0x02, 0x79, 0xE2, 0x46, 0x4F, 0x02, 0x79}));
    EXPECT_EQ(u.unit.flashByte(7 * 512), 0x11);
    EXPECT_EQ(u.unit.flashByte(8 * 512 + 511), 0x22);
}

// Start block 5, a 1000-byte file in two blocks. Only the file's bytes are
// stored: what the PC puts after them in the last block is not written.
TEST(SimulatedUnit, WorkedWriteFrameStoresTheFileAtItsBlock)
{
    Unit u;
    EXPECT_EQ(u.ask({0xE2, 0x57, 0x00, 0x08, 0x00, 0x05, 0x00, 0x03, 0xE8, 0x02, 0x00, 0x00, 0x33}),
              (Bytes{0xE2, 0x57, 0x4F, 0x00, 0x88}));
    const Bytes file = pattern(1000, 0x40);
    ASSERT_TRUE(u.wire.send(dataBlock(Bytes(file.begin(), file.begin() + 512))));
    ASSERT_TRUE(u.wire.receive(5));
    Bytes last(file.begin() + 512, file.end());
    // 488 bytes of the file are left, followed by 24 zeros. Zeros would show in the flash if they
    // were stored, while 0xFF filling would leave erased bytes as they are.
    last.resize(512, 0x00);
    ASSERT_TRUE(u.wire.send(dataBlock(last)));
    auto replies = u.wire.receive(10);
    ASSERT_TRUE(replies);
    EXPECT_EQ(Bytes(replies->begin() + 5, replies->end()), (Bytes{0xE2, 0x46, 0x4F, 0x02, 0x79}));
    for (std::size_t i = 0; i < file.size(); ++i)
        ASSERT_EQ(u.unit.flashByte(std::uint32_t(5 * 512 + i)), file[i]) << i;
    EXPECT_EQ(u.unit.flashByte(5 * 512 + 1000), 0xFF);
    EXPECT_EQ(u.unit.flashByte(5 * 512 - 1), 0xFF);
}

// NOR flash: writing over unerased bytes can only clear bits.
TEST(SimulatedUnit, WritingOverUnerasedFlashAndsTheBytes)
{
    Unit u;
    ASSERT_TRUE(u.writeFile(0, Bytes(512, 0xF0)));
    ASSERT_TRUE(u.writeFile(0, Bytes(512, 0x3C)));
    // 0xF0 & 0x3C is 0x30.
    EXPECT_EQ(u.readBlock(0), Bytes(512, 0x30));
    ASSERT_TRUE(u.erase(0));
    EXPECT_EQ(u.readBlock(0), Bytes(512, 0xFF));
    ASSERT_TRUE(u.writeFile(0, Bytes(512, 0x3C)));
    EXPECT_EQ(u.readBlock(0), Bytes(512, 0x3C));
}

// Erase address / 16 is one of 1024 equal sectors; their size follows the memory.
TEST(SimulatedUnit, EraseAddressNamesOneOfTheSectors)
{
    struct Case {
        int mb;
        std::uint32_t sectorBytes;
    };
    for (const Case c : {Case{8, 8192}, Case{16, 16384}, Case{32, 32768}, Case{64, 65536}}) {
        SCOPED_TRACE(c.mb);
        SimConfig cfg;
        cfg.memoryMB = c.mb;
        Unit u(cfg);
        auto& flash = u.unit.flashMemory();
        ASSERT_EQ(flash.sectorSize(), c.sectorBytes);
        // Both ends of sectors 0, 1 and 1023 and the first byte of sector 2, so an erase that is
        // too long, too short or misplaced shows.
        const std::uint32_t probes[] = {0, c.sectorBytes - 1, c.sectorBytes, 2 * c.sectorBytes - 1, 2 * c.sectorBytes,
                                        1023 * c.sectorBytes, 1024 * c.sectorBytes - 1};
        for (std::uint32_t a : probes)
            flash.program(a, 0x00);
        ASSERT_TRUE(u.erase(16));
        EXPECT_EQ(u.unit.flashByte(c.sectorBytes - 1), 0x00);
        EXPECT_EQ(u.unit.flashByte(c.sectorBytes), 0xFF);
        EXPECT_EQ(u.unit.flashByte(2 * c.sectorBytes - 1), 0xFF);
        EXPECT_EQ(u.unit.flashByte(2 * c.sectorBytes), 0x00);
        ASSERT_TRUE(u.erase(16368));  // the last erase address
        EXPECT_EQ(u.unit.flashByte(1023 * c.sectorBytes), 0xFF);
        EXPECT_EQ(u.unit.flashByte(1024 * c.sectorBytes - 1), 0xFF);
        EXPECT_EQ(u.unit.flashByte(0), 0x00);
        // Past the last sector: refused, nothing erased.
        auto r = u.ask(command('C', 0, {0x00, 0x40}));
        ASSERT_TRUE(r);
        EXPECT_EQ((*r)[2], 'E');
        // Address 0x4000 / 16 is 1024, one past the last sector. Wrapped round, it would have
        // erased sector 0, so byte 0 is the one to check.
        EXPECT_EQ(u.unit.flashByte(0), 0x00);
    }
}

TEST(SimulatedUnit, FlashCopyFollowsChanges)
{
    SimConfig cfg;
    cfg.memoryMB = 8;
    Unit u(cfg);
    EXPECT_EQ(u.unit.flash().size(), 8u << 20);
    ASSERT_TRUE(u.writeFile(3, Bytes{1, 2, 3}));
    // Fetched again after the write: the call above already took a copy of the empty flash, and
    // this one must show the new bytes.
    const auto& f = u.unit.flash();
    EXPECT_EQ(f[3 * 512 + 2], 3);
    EXPECT_EQ(f[3 * 512 + 3], 0xFF);
}
