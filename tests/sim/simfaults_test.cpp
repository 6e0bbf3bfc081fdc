/*
 * Drives a SimulatedUnit from the PC's end of a parallel cable and checks what comes back when the
 * unit has faults, the PC makes mistakes or the traffic is random. Frames pass byte by byte
 * through a Wire into the unit, and replies return the same way, while a FakeClock decides when an
 * unfinished frame is given up. A command frame is 0xE2, a code, an argument, a parameter count,
 * the parameters and a sum; a reply carries its status, 'O' or 'E', in the third byte. Data blocks
 * follow a write command, each with its own acknowledgement, and an end-of-file reply closes the
 * file.
 */
#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"
#include "sim/wire.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

using namespace vorn;
using namespace vorn::simtest;
using vorn::sim::SimConfig;
using vorn::sim::SimulatedUnit;

namespace {

// Base address of the port; its status register is at 0x379 and its control register at 0x37A.
constexpr std::uint16_t kLpt1 = 0x378;
// The last byte is the low byte of the sum of the others: 0xE2 + 0x4C = 0x12E gives 0x2E. In the
// reply below, the added 0x4F makes 0x17D and so 0x7D.
const Bytes kLinkTest{0xE2, 0x4C, 0x00, 0x00, 0x2E};
const Bytes kLinkReply{0xE2, 0x4C, 0x4F, 0x00, 0x7D};

struct Unit {
    explicit Unit(SimConfig c = {}) : unit(std::move(c), clock), wire(unit, kLpt1) {}
    // Returns nullopt when the unit does not take the whole frame, without waiting for a reply
    // that cannot come.
    std::optional<Bytes> ask(const Bytes& frame)
    {
        if (!wire.send(frame))
            return std::nullopt;
        return wire.replyFrame();
    }
    // Declared first, because members are built in this order: the unit is given the clock and the
    // wire is given the unit.
    test::FakeClock clock;
    SimulatedUnit unit;
    Wire wire;
};

// Start and size go high byte first, but the block count low byte first. writeCommand(16383, 1024,
// 2) gives 3F FF, 00 04 00, 02 00 and a closing 0.
Bytes writeCommand(std::uint16_t start, std::uint32_t size, std::uint16_t blocks)
{
    return command('W', 0,
                   {std::uint8_t(start >> 8), std::uint8_t(start), std::uint8_t(size >> 16), std::uint8_t(size >> 8),
                    std::uint8_t(size), std::uint8_t(blocks), std::uint8_t(blocks >> 8), 0});
}

// Block acknowledgements and end-of-file replies have the same form, so this builds both.
// eofReply('O', 1) is E2 46 4F 01 78.
Bytes eofReply(std::uint8_t status, std::uint8_t blocks)
{
    Bytes r{0xE2, 0x46, status, blocks};
    r.push_back(sum8(r));
    return r;
}

}  // namespace

// Configured faults, each seen from the PC's end of the cable.
TEST(SimulatedUnitFaults, ShowOnTheCable)
{
    // set changes the configuration before the unit is built from it; check then works the cable.
    struct Case {
        const char* name;
        std::function<void(SimConfig&)> set;
        std::function<void(Unit&)> check;
    };
    const Case cases[] = {
        {"absent", [](SimConfig& c) { c.absent = true; },
         [](Unit& u) {
             EXPECT_EQ(u.wire.status(), 0xFF);
             EXPECT_FALSE(u.wire.send(kLinkTest));
         }},
        {"busy", [](SimConfig& c) { c.busy = true; },
         [](Unit& u) {
             // The mask keeps the five status lines of the register; 0x78 is their idle pattern.
             EXPECT_NE(u.wire.status() & 0xF8, 0x78);
             EXPECT_FALSE(u.wire.send(0xE2));
             EXPECT_EQ(u.unit.bytesFromPc(), 0);
         }},
        {"acknowledge never released", [](SimConfig& c) { c.ackStuck = true; },
         [](Unit& u) {
             // The line looks idle until the first acknowledge is raised, so this fault shows only
             // after a strobe.
             EXPECT_TRUE(u.wire.idle());
             u.wire.unitSends(false);
             u.wire.strobe(true);
             EXPECT_TRUE(u.wire.ack());
             u.wire.strobe(false);
             EXPECT_TRUE(u.wire.ack());
             EXPECT_FALSE(u.wire.idle());
             EXPECT_FALSE(u.wire.send(0x4C));
         }},
        {"silent after 7 bytes", [](SimConfig& c) { c.silentAfterBytes = 7; },
         [](Unit& u) {
             // The five bytes of the command count as well, which leaves two bytes of reply before
             // the unit falls silent.
             ASSERT_TRUE(u.wire.send(kLinkTest));
             EXPECT_EQ(u.wire.receive(2), (Bytes{0xE2, 0x4C}));
             std::uint8_t b = 0;
             EXPECT_FALSE(u.wire.receive(b));
             EXPECT_FALSE(u.wire.send(kLinkTest));
         }},
        {"wrong reply checksum", [](SimConfig& c) { c.badReplyChecksum = true; },
         [](Unit& u) { EXPECT_EQ(u.ask(kLinkTest), (Bytes{0xE2, 0x4C, 0x4F, 0x00, 0x7E})); }},
        {"wrong echo", [](SimConfig& c) { c.badReplyEcho = true; },
         [](Unit& u) { EXPECT_EQ(u.ask(kLinkTest), (Bytes{0xE2, 0x4D, 0x4F, 0x00, 0x7E})); }},
        {"wrong block acknowledgement checksum", [](SimConfig& c) { c.badAckChecksum = true; },
         [](Unit& u) {
             // Ordinary replies keep their right checksum with this fault set.
             EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
             ASSERT_TRUE(u.ask(writeCommand(5, 512, 1)));
             ASSERT_TRUE(u.wire.send(dataBlock(Bytes(512, 0))));
             Bytes ack = eofReply(0x4F, 1);
             ack[4] += 1;
             // For a file of one block the acknowledgement and the end-of-file reply are the same
             // five bytes, and the fault spoils the sum of both.
             EXPECT_EQ(u.wire.receive(10), [&] { Bytes two = ack; two.insert(two.end(), ack.begin(), ack.end()); return two; }());
         }},
        {"end-of-file status", [](SimConfig& c) { c.endOfFileStatus = 'X'; },
         [](Unit& u) {
             // A file of no blocks is finished at once, so its end-of-file reply follows without
             // any data.
             ASSERT_TRUE(u.ask(writeCommand(5, 0, 0)));
             EXPECT_EQ(u.wire.receive(5), eofReply('X', 0));
         }},
        {"bit flipped on read-back", [](SimConfig& c) { c.flipBlocks = {4}; },
         [](Unit& u) {
             for (std::uint16_t block : {4, 5}) {
                 ASSERT_TRUE(u.ask(command('R', 0, {0, std::uint8_t(block), 0})));
                 Bytes expected(512, 0xFF);
                 if (block == 4)
                     expected[0] = 0xFE;
                 EXPECT_EQ(u.wire.receive(512), expected);
             }
             // The stored byte is still 0xFF: the fault flips the bit on its way out and leaves
             // the memory alone.
             EXPECT_EQ(u.unit.flashByte(4 * 512), 0xFF);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimConfig cfg;
        c.set(cfg);
        Unit u(cfg);
        c.check(u);
    }
}

// Faults may be switched on and off while the unit runs.
TEST(SimulatedUnitFaults, CanBeSwitchedAtRunTime)
{
    Unit u;
    // config() gives access to the unit's live settings, so the change works from the next look at
    // the status lines.
    u.unit.config().busy = true;
    EXPECT_FALSE(u.wire.idle());
    u.unit.config().busy = false;
    EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
}

// Mistakes of the PC side, and what the unit makes of them.
TEST(SimulatedUnitProtocol, CommandWithWrongChecksumGetsNoReply)
{
    Unit u;
    // The right sum would be 0x2E. Sending still succeeds, because each byte is acknowledged on
    // the cable before the frame is judged as a whole.
    ASSERT_TRUE(u.wire.send(Bytes{0xE2, 0x4C, 0x00, 0x00, 0x2F}));
    std::uint8_t b = 0;
    EXPECT_FALSE(u.wire.receive(b));
    EXPECT_TRUE(u.wire.idle());
    EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
}

TEST(SimulatedUnitProtocol, DataBlockWithWrongChecksumIsNotStoredAndFailsTheFile)
{
    Unit u;
    ASSERT_TRUE(u.ask(writeCommand(0, 1024, 2)));
    Bytes bad = dataBlock(Bytes(512, 0x00));
    // The checksum is the last byte of a block, so the data itself stays intact.
    bad.back() ^= 0x01;
    ASSERT_TRUE(u.wire.send(bad));
    // The refused block still counts: the next acknowledgement carries 2.
    EXPECT_EQ(u.wire.receive(5), eofReply('E', 1));
    ASSERT_TRUE(u.wire.send(dataBlock(Bytes(512, 0x00))));
    Bytes expected = eofReply('O', 2);
    // One failed block makes the whole file fail, even though the second one was stored.
    const Bytes eof = eofReply('E', 2);
    expected.insert(expected.end(), eof.begin(), eof.end());
    EXPECT_EQ(u.wire.receive(10), expected);
    EXPECT_EQ(u.unit.flashByte(0), 0xFF);
    EXPECT_EQ(u.unit.flashByte(512), 0x00);
}

// Bytes past the end of the memory are dropped (no wrap to the start) and
// the end-of-file reply says the file was not stored.
TEST(SimulatedUnitProtocol, WritePastTheEndIsDroppedAndReported)
{
    SimConfig cfg;
    cfg.memoryMB = 8;  // 16384 blocks
    Unit u(cfg);
    // Starts in the last block, so the first data block fits and the second lies wholly past the
    // end.
    ASSERT_TRUE(u.ask(writeCommand(16383, 1024, 2)));
    ASSERT_TRUE(u.wire.send(dataBlock(Bytes(512, 0x11))));
    ASSERT_TRUE(u.wire.receive(5));
    ASSERT_TRUE(u.wire.send(dataBlock(Bytes(512, 0x22))));
    auto replies = u.wire.receive(10);
    ASSERT_TRUE(replies);
    // Skips the five bytes of the second block's acknowledgement and looks at the end-of-file
    // reply.
    EXPECT_EQ(Bytes(replies->begin() + 5, replies->end()), eofReply('E', 2));
    EXPECT_EQ(u.unit.flashByte((8u << 20) - 1), 0x11);
    EXPECT_EQ(u.unit.flashByte(0), 0xFF);

    // Reading past the end: refused, and 512 erased bytes keep the PC in step.
    auto r = u.ask(command('R', 0, {0, 0x00, 0x40}));
    // The parameters name block 0x4000 = 16384, the first one past the end. The read command takes
    // the low byte first, unlike the start of a write command.
    ASSERT_TRUE(r);
    EXPECT_EQ((*r)[2], 'E');
    EXPECT_EQ(u.wire.receive(512), Bytes(512, 0xFF));
}

TEST(SimulatedUnitProtocol, CommandAfterAnAbandonedFileIsAnswered)
{
    Unit u;
    // Announces three blocks but sends one, so the unit is still waiting for data when the link
    // test arrives.
    ASSERT_TRUE(u.ask(writeCommand(0, 3 * 512, 3)));
    ASSERT_TRUE(u.wire.send(dataBlock(Bytes(512, 0x00))));
    ASSERT_TRUE(u.wire.receive(5));
    EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
    // The unit no longer takes data blocks.
    ASSERT_TRUE(u.wire.send(dataBlock(Bytes(512, 0x00))));
    std::uint8_t b = 0;
    EXPECT_FALSE(u.wire.receive(b));
    EXPECT_EQ(u.unit.flashByte(512), 0xFF);
}

TEST(SimulatedUnitProtocol, UnfinishedFrameIsDroppedAfterAPause)
{
    Unit u;
    // Soon after, a start byte is just a parameter byte of the open frame.
    ASSERT_TRUE(u.wire.send(Bytes{0xE2, 0x55, 0x00, 0x0A}));
    // The open frame announced ten parameters and needs a checksum too, so the five bytes of the
    // link test leave it unfinished and bring no reply.
    u.clock.advanceMs(1000);
    ASSERT_TRUE(u.wire.send(Bytes{0xE2, 0x4C, 0x00, 0x00, 0x2E}));
    std::uint8_t b = 0;
    EXPECT_FALSE(u.wire.receive(b));
    // Later, it begins a new frame.
    ASSERT_TRUE(u.wire.send(Bytes{0xE2, 0x47, 0x00}));
    // The limit for giving up a frame lies between the 1000 ms tried above and these 5500 ms.
    u.clock.advanceMs(5500);
    EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
    // Also in the middle of a data block.
    ASSERT_TRUE(u.ask(writeCommand(0, 512, 1)));
    ASSERT_TRUE(u.wire.send(Bytes{0xE2, 0x46, 0x00, 0x00}));
    u.clock.advanceMs(5500);
    EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
    EXPECT_EQ(u.unit.flashByte(0), 0xFF);
}

TEST(SimulatedUnitProtocol, ReplyLeftHalfReadIsDroppedByTheNextCommand)
{
    Unit u;
    ASSERT_TRUE(u.wire.send(command('G', 0)));
    ASSERT_TRUE(u.wire.receive(3));
    std::uint8_t s = 0;
    u.wire.unitSends(true);
    // Each reply byte crosses the cable in two halves; this takes one half of the fourth byte and
    // leaves the other waiting.
    ASSERT_TRUE(u.wire.half(s));  // even between two halves of a byte
    EXPECT_TRUE(u.wire.idle());
    EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
    std::uint8_t b = 0;
    // Nothing of the old reply may follow the new one, or the PC would read it as the answer to
    // its next command.
    EXPECT_FALSE(u.wire.receive(b));
}

TEST(SimulatedUnitProtocol, UnknownCommandsAndShortParametersAreRefused)
{
    Unit u;
    // In turn: an unknown code, an erase with one of its two parameters, a clock command with
    // three of ten, audio file 63 where 62 is the last, and a write with two of eight.
    for (const Bytes& frame : {command('Q', 0), command('C', 0, {0x10}), command('U', 0, {1, 1, 1}),
                               command('T', 63), command('W', 0, {0, 5})}) {
        SCOPED_TRACE(testing::PrintToString(frame));
        auto r = u.ask(frame);
        ASSERT_TRUE(r);
        // The refusal echoes the command's code, so the PC can tell what was refused.
        EXPECT_EQ((*r)[1], frame[1]);
        EXPECT_EQ((*r)[2], 'E');
    }
    EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
}

TEST(SimulatedUnitTrace, ListsEveryByteEachWay)
{
    const auto path = std::filesystem::temp_directory_path()
                      / ("vorn-sim-trace-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
    {
        // The inner block ends the unit's life before the trace is read, so that the file is
        // complete and closed.
        test::FakeClock clock;
        SimConfig cfg;
        cfg.tracePath = path.string();
        SimulatedUnit unit(cfg, clock);
        EXPECT_EQ(unit.traceError(), "");
        Wire wire(unit, kLpt1);
        ASSERT_TRUE(wire.send(kLinkTest));
        ASSERT_TRUE(wire.replyFrame());
    }
    std::ifstream in(path);
    std::string line, bytes;
    int notes = 0;
    while (std::getline(in, line)) {
        // Lines that start with "# " are notes and are merely counted; the rest must match the
        // traffic exactly. There, > marks a byte from the PC and < a byte from the unit.
        if (line.rfind("# ", 0) == 0)
            ++notes;
        else
            bytes += line + "\n";
    }
    // Removed ahead of the checks, so the file is gone even when they fail.
    std::filesystem::remove(path);
    EXPECT_EQ(bytes, "> E2\n> 4C\n> 00\n> 00\n> 2E\n< E2\n< 4C\n< 4F\n< 00\n< 7D\n");
    EXPECT_GE(notes, 1);
}

TEST(SimulatedUnitTrace, UnwritableTraceIsReported)
{
    test::FakeClock clock;
    SimConfig cfg;
    cfg.tracePath = "/nonexistent-folder/trace.txt";
    SimulatedUnit unit(cfg, clock);
    // The fault is kept for the caller to read, while the unit goes on working without its trace.
    EXPECT_NE(unit.traceError(), "");
    Wire wire(unit, kLpt1);
    ASSERT_TRUE(wire.send(kLinkTest));
    EXPECT_EQ(wire.replyFrame(), kLinkReply);
}

// Whatever arrives on the registers, the unit neither crashes nor stays out
// of step: after a pause it answers a link test again.
TEST(SimulatedUnitProtocol, SurvivesRandomTrafficAndRecovers)
{
    SimConfig cfg;
    cfg.memoryMB = 8;
    Unit u(cfg);
    // The fixed seed makes a failing run repeatable.
    std::mt19937 rng(20261216);
    auto byte = [&] { return std::uint8_t(rng()); };
    // Registers of two ports and two addresses that belong to neither, so the unit must also cope
    // with accesses that are not meant for it.
    const std::uint16_t addresses[] = {0x378, 0x379, 0x37A, 0x278, 0x27A, 0x000, 0xFFFF};
    for (int round = 0; round < 200; ++round) {
        // Raw register noise.
        for (int i = 0; i < 200; ++i) {
            const std::uint16_t a = addresses[rng() % std::size(addresses)];
            if (rng() % 2)
                u.unit.out(a, byte());
            else
                u.unit.in(a);
        }
        // Clears the control register, so lines left set by the noise do not disturb the frame
        // that follows.
        u.unit.out(0x37A, 0);
        // Frames with right checksums and random content, replies read as far as they go.
        const char codes[] = "LGUCWRTZ?";
        Bytes params(rng() % 12);
        for (auto& p : params)
            p = byte();
        // The 9 leaves out the string's closing zero. The result of send is ignored, because after
        // the noise the unit may be in any state.
        u.wire.send(command(std::uint8_t(codes[rng() % 9]), byte(), params));
        // The limit of 600 bytes leaves room for a reply and a 512 byte block, and keeps the round
        // finite.
        std::uint8_t b = 0;
        for (int i = 0; i < 600 && u.wire.receive(b); ++i) {
        }
        u.clock.advanceMs(rng() % 7000);
    }
    // Longer than the 5500 ms after which an unfinished frame is known to be dropped, so the link
    // test starts a new frame.
    u.clock.advanceMs(6000);
    u.unit.out(0x37A, 0);
    EXPECT_EQ(u.ask(kLinkTest), kLinkReply);
}
