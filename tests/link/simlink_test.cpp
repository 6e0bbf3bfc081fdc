// The PC end of the link against the simulated unit, written independently:
// worked frames read back from the unit's trace, the nibble examples seen on
// the status lines, every listed failure in fake time, and whole transfers.
#include "link/link.h"
#include "base/fileerror.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::CountingPump;
using test::FakeClock;
using Bytes = std::vector<std::uint8_t>;

// Records the status values the PC reads while the acknowledge is active.
class StatusRecorder : public PortIo {
public:
    // The wrapped port is kept by reference and must outlive the recorder.
    explicit StatusRecorder(PortIo& inner) : inner_(inner) {}
    // The acknowledge is active when its bit is 0. The link polls the same status many times, so a
    // value is stored only when the acknowledge has just become active or the upper five bits have
    // changed. Two equal nibbles in a row still give two entries if the acknowledge went inactive
    // between them.
    std::uint8_t in(std::uint16_t a) override
    {
        const std::uint8_t v = inner_.in(a);
        if (a == 0x379 && (v & kStatusAck) == 0 && (seen.empty() || !lastActive_ || seen.back() != (v & 0xF8)))
            seen.push_back(v & 0xF8);
        // Reads of other ports leave the remembered state alone, so they cannot make one nibble
        // look like two.
        lastActive_ = a == 0x379 ? (v & kStatusAck) == 0 : lastActive_;
        return v;
    }
    void out(std::uint16_t a, std::uint8_t v) override { inner_.out(a, v); }
    std::string describe() const override { return inner_.describe(); }
    Bytes seen;

private:
    PortIo& inner_;
    bool lastActive_ = false;
};

struct SimLinkTest : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("simlink_" + std::to_string(::getpid()));
    FakeClock clock{1000};
    CountingPump pump;

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // An empty trace name leaves the path empty, since joining it to the folder would name the
    // folder itself.
    sim::SimConfig config(const std::string& trace = "")
    {
        sim::SimConfig c;
        c.memoryMB = 8;
        c.tracePath = trace.empty() ? "" : (dir / trace).string();
        return c;
    }

    // The bytes the unit received ('>' lines of its trace).
    Bytes sentBytes(const std::string& trace)
    {
        // A trace line such as "> E2" gives the byte 0xE2: the hex digits stand at positions 2 and
        // 3, hence the minimum length of 4. A file that cannot be opened gives an empty list. Call
        // this after the unit is destroyed, as that closes the trace.
        std::ifstream in(dir / trace);
        Bytes bytes;
        for (std::string line; std::getline(in, line);)
            if (line.size() >= 4 && line[0] == '>')
                bytes.push_back(static_cast<std::uint8_t>(std::stoul(line.substr(2, 2), nullptr, 16)));
        return bytes;
    }

    std::string writeFile(const std::string& name, const Bytes& bytes)
    {
        auto path = (dir / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

// The inner scope ends the unit's life before the trace is read.
TEST_F(SimLinkTest, WorkedFramesAsTheUnitReceivesThem)
{
    {
        sim::SimulatedUnit unit(config("frames.txt"), clock);
        Link link(unit, clock, pump);
        Block block;
        ASSERT_TRUE(link.linkTest());
        ASSERT_TRUE(link.readUnitStatus());
        ASSERT_TRUE(link.playFile(3));
        ASSERT_TRUE(link.stopPlaying());
        ASSERT_TRUE(link.readBlock(4, block));
        // The parameters go in right before the erase, because the replies to the earlier commands
        // overwrite the start of the same buffer.
        link.linkBuffer()[0] = 0x10;
        link.linkBuffer()[1] = 0x00;
        ASSERT_TRUE(link.sendCommand(command::Erase, 0, 2));
    }  // the unit closes its trace
    EXPECT_EQ(sentBytes("frames.txt"), (Bytes{0xE2, 0x4C, 0x00, 0x00, 0x2E,                     // link test
                                              0xE2, 0x47, 0x00, 0x00, 0x29,                     // status
                                              0xE2, 0x54, 0x03, 0x00, 0x39,                     // play 3
                                              0xE2, 0x54, 0x00, 0x00, 0x36,                     // stop
                                              0xE2, 0x52, 0x00, 0x03, 0x00, 0x04, 0x00, 0x3B,   // read 4
                                              0xE2, 0x43, 0x00, 0x02, 0x10, 0x00, 0x37}));     // erase 16
}

// A byte comes as its low nibble, then its high one. The nibble's lower three bits sit in status
// bits 5 to 3 and its top bit, inverted, in bit 7. For 0xA5 the low nibble 5 is 0101: the inverted
// 0 gives 0x80 and 101 gives 0x28, together 0xA8. The high nibble 1010 gives 0x10.
TEST_F(SimLinkTest, NibbleExamplesOnTheStatusLines)
{
    sim::SimConfig c = config();
    const std::uint8_t serial[8] = {0xA5, 0x0F, 0xF0, 0, 0, 0, 0, 0};
    std::copy(std::begin(serial), std::end(serial), c.serial);
    sim::SimulatedUnit unit(c, clock);
    // The recorder stands between the link and the unit, so it sees the same reads as the link
    // without changing them.
    StatusRecorder recorder(unit);
    Link link(recorder, clock, pump);
    ASSERT_TRUE(link.readUnitStatus());
    EXPECT_EQ(link.unitStatus().serialBytes[0], 0xA5);
    EXPECT_EQ(link.unitStatus().serialBytes[1], 0x0F);
    EXPECT_EQ(link.unitStatus().serialBytes[2], 0xF0);
    // 0xA5 shows as 0xA8 then 0x10; 0x0F as 0x38 then 0x80; 0xF0 as 0x80 then 0x38.
    const Bytes expected{0xA8, 0x10, 0x38, 0x80, 0x80, 0x38};
    // The recorder holds the whole exchange, so the six values are looked for as one unbroken run
    // inside it.
    EXPECT_NE(std::search(recorder.seen.begin(), recorder.seen.end(), expected.begin(), expected.end()),
              recorder.seen.end());
}

TEST_F(SimLinkTest, WriteCommandForBlockFiveAndAThousandBytes)
{
    // Held by pointer so that the test can end the unit, and with it the trace, while the link
    // object still exists. The link must not be used after that.
    auto unit = std::make_unique<sim::SimulatedUnit>(config("write.txt"), clock);
    Link link(*unit, clock, pump);
    Bytes content(1000);
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<std::uint8_t>(i * 13);
    ASSERT_TRUE(link.sendFile(5, writeFile("a.bin", content)));

    // Read back: the file, then 0xFF to the end of the second block.
    Block b5, b6;
    ASSERT_TRUE(link.readBlock(5, b5));
    ASSERT_TRUE(link.readBlock(6, b6));
    Bytes back(b5.begin(), b5.end());
    back.insert(back.end(), b6.begin(), b6.end());
    Bytes expected = content;
    // 1000 bytes fill block 5 and 488 bytes of block 6; the last 24 must read back as 0xFF.
    expected.resize(1024, 0xFF);
    EXPECT_EQ(back, expected);

    unit.reset();  // closes the trace
    const Bytes sent = sentBytes("write.txt");
    // Stops the test before begin() + 13 could run past the end of a short trace.
    ASSERT_GE(sent.size(), 13u);
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 13),
              (Bytes{0xE2, 0x57, 0x00, 0x08, 0x00, 0x05, 0x00, 0x03, 0xE8, 0x02, 0x00, 0x00, 0x33}));
}

// One unit serves the whole sequence, so the later steps also show that an erase leaves the clock,
// status and play commands working.
TEST_F(SimLinkTest, UnitFunctionsRoundTrip)
{
    sim::SimulatedUnit unit(config(), clock);
    Link link(unit, clock, pump);
    ASSERT_TRUE(link.eraseFlash());
    ASSERT_TRUE(link.readDownloadRecord());
    // 65280 is 0xFF00. The text of the erased record must come back empty and not as filler
    // characters.
    EXPECT_EQ(link.downloadRecord().unitStamp, 65280);
    EXPECT_EQ(link.downloadRecord().lastDownloadText, "");

    // The record is filled first because setUnitClock() sends what it holds. The zero date is 31
    // December of year 0, weekday 7.
    link.fillClockRecord(ClockSource::ZeroDate);
    ASSERT_TRUE(link.setUnitClock());
    ASSERT_TRUE(link.readUnitStatus());
    const UnitStatus& s = link.unitStatus();
    EXPECT_EQ(s.day, 31);
    EXPECT_EQ(s.month, 12);
    EXPECT_EQ(s.year, 0);
    EXPECT_EQ(s.weekday, 7);
    // The status gives kilobytes: 8 MB from config() are 8192.
    EXPECT_EQ(s.memoryKB, 8192);

    ASSERT_TRUE(link.playFile(7));
    EXPECT_EQ(unit.playing(), 7);
    ASSERT_TRUE(link.stopPlaying());
    // Zero means that no file is playing.
    EXPECT_EQ(unit.playing(), 0);
}

struct Observer : ProgressObserver {
    int sent = 0;
    int abortAfter = -1;
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t) override
    {
        // The call with done at 0 announces the transfer and is no block.
        if (done > 0)
            ++sent;
    }
    bool cancelled() override { return abortAfter >= 0 && sent >= abortAfter; }
};

// Every failure the link knows ends with false, in fake time, without hanging.
struct FaultCase {
    const char* name;
    void (*apply)(sim::SimConfig&);
    // The number of blocks after which the observer cancels, or -1 for never.
    int abortAfter;
};

class SimFaultTest : public SimLinkTest, public ::testing::WithParamInterface<FaultCase> {};

// The file is three blocks long, so a fault can strike in the command, in the data or at the end.
// The time bound is fake time: the test itself does not wait for the timeouts.
TEST_P(SimFaultTest, TransferEndsWithFalse)
{
    sim::SimConfig c = config();
    GetParam().apply(c);
    sim::SimulatedUnit unit(c, clock);
    Link link(unit, clock, pump);
    const std::string path = writeFile("f.bin", Bytes(3 * 512, 0x42));
    Observer obs;
    obs.abortAfter = GetParam().abortAfter;
    EXPECT_FALSE(link.sendFile(10, path, &obs));
    EXPECT_LT(clock.elapsedMs(), 25'000);
    EXPECT_EQ(link.controlShadow() & kControlStrobe, 0);
    if (GetParam().abortAfter >= 0) {
        // The block under way is finished and counted before the cancel takes effect, so the count
        // must match exactly.
        EXPECT_EQ(obs.sent, GetParam().abortAfter);
    }
}

// The silent cases are placed by the sizes on the wire: 6 lies inside the 13-byte write command,
// and 800 inside the second block, which runs from 528 to 1043. The last case has no fault, so
// only the cancel can make it fail.
INSTANTIATE_TEST_SUITE_P(
    Faults, SimFaultTest,
    ::testing::Values(FaultCase{"nothingConnected", [](sim::SimConfig& c) { c.absent = true; }, -1},
                      FaultCase{"busy", [](sim::SimConfig& c) { c.busy = true; }, -1},
                      FaultCase{"ackStuck", [](sim::SimConfig& c) { c.ackStuck = true; }, -1},
                      FaultCase{"silentInTheCommand", [](sim::SimConfig& c) { c.silentAfterBytes = 6; }, -1},
                      FaultCase{"silentInTheData", [](sim::SimConfig& c) { c.silentAfterBytes = 800; }, -1},
                      FaultCase{"wrongChecksum", [](sim::SimConfig& c) { c.badReplyChecksum = true; }, -1},
                      FaultCase{"wrongEchoRightChecksum", [](sim::SimConfig& c) { c.badReplyEcho = true; }, -1},
                      FaultCase{"badBlockAcknowledgement", [](sim::SimConfig& c) { c.badAckChecksum = true; }, -1},
                      FaultCase{"missingO", [](sim::SimConfig& c) { c.endOfFileStatus = 'X'; }, -1},
                      FaultCase{"abortAfterTheCurrentBlock", [](sim::SimConfig&) {}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SimLinkTest, FaultsThatStopACommandAtOnce)
{
    // The unary plus turns both lambdas into the same function pointer type; without it the list
    // would have two different closure types and would not compile.
    for (auto apply : {+[](sim::SimConfig& c) { c.absent = true; }, +[](sim::SimConfig& c) { c.busy = true; }}) {
        sim::SimConfig c = config("none.txt");
        apply(c);
        // Each case has its own clock, so the elapsed time belongs to that case alone.
        FakeClock fake(1000);
        {
            sim::SimulatedUnit unit(c, fake);
            Link link(unit, fake, pump);
            EXPECT_FALSE(link.linkTest());
            EXPECT_FALSE(link.readUnitStatus());
        }
        // No time at all may pass: the status lines are enough to refuse, without waiting for a
        // timeout.
        EXPECT_EQ(fake.elapsedMs(), 0);
        EXPECT_TRUE(sentBytes("none.txt").empty());
    }
}

}  // namespace
}  // namespace vorn
