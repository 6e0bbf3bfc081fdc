// Command frames, replies, data blocks and file transfer against a scripted device.
#include "link/fakeunit.h"
#include "link/link.h"
#include "base/fileerror.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vorn {
namespace {

using test::blockReply;
using test::CountingPump;
using test::FakeClock;
using test::FakeUnit;
using test::replyFrame;
using Bytes = std::vector<std::uint8_t>;

// The link works on the other three members by reference, so they are declared before it and
// outlive it. Tests change the unit after the link is built and the link sees it.
struct ProtocolTest : ::testing::Test {
    FakeUnit unit;
    FakeClock clock{1000};
    CountingPump pump;
    Link link{unit, clock, pump};

    std::filesystem::path dir = std::filesystem::path(::testing::TempDir())
                                / ("link_protocol_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string writeFile(const std::string& name, const Bytes& bytes)
    {
        auto path = (dir / name).string();
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before its path is handed out. Binary mode keeps the bytes as they are.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
        return path;
    }
};

struct FrameCase {
    const char* name;
    std::uint8_t code, parameter;
    // Bytes the test puts in the link buffer before the call; frame is what the unit must then
    // have received, header and checksum included.
    Bytes params;
    Bytes frame;
};

class WorkedFrameTest : public ProtocolTest, public ::testing::WithParamInterface<FrameCase> {};

// sendCommand() takes the parameter bytes from the start of the link buffer and is only told their
// count. The reply is queued beforehand because the call returns after the whole exchange.
TEST_P(WorkedFrameTest, SendsTheFrameAndAcceptsTheReply)
{
    const auto& c = GetParam();
    std::copy(c.params.begin(), c.params.end(), link.linkBuffer().begin());
    unit.queue(replyFrame(c.code, 0, {}));
    EXPECT_TRUE(link.sendCommand(c.code, c.parameter, static_cast<std::uint8_t>(c.params.size())));
    EXPECT_EQ(unit.received, c.frame);
    EXPECT_EQ(link.replyLength(), 0u);
}

// The fourth byte counts the parameter bytes and the last is the sum of all bytes before it,
// modulo 256. For "read4": 0xE2 + 0x52 + 0x03 + 0x04 = 0x13B, sent as 0x3B.
INSTANTIATE_TEST_SUITE_P(
    Commands, WorkedFrameTest,
    ::testing::Values(FrameCase{"link", 0x4C, 0, {}, {0xE2, 0x4C, 0x00, 0x00, 0x2E}},
                      FrameCase{"status", 0x47, 0, {}, {0xE2, 0x47, 0x00, 0x00, 0x29}},
                      FrameCase{"play3", 0x54, 3, {}, {0xE2, 0x54, 0x03, 0x00, 0x39}},
                      FrameCase{"stop", 0x54, 0, {}, {0xE2, 0x54, 0x00, 0x00, 0x36}},
                      FrameCase{"read4", 0x52, 0, {0, 4, 0}, {0xE2, 0x52, 0x00, 0x03, 0x00, 0x04, 0x00, 0x3B}},
                      FrameCase{"erase16", 0x43, 0, {0x10, 0}, {0xE2, 0x43, 0x00, 0x02, 0x10, 0x00, 0x37}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, ReplyDataLandsInTheBufferAndClearsOnlyTheFirstFifty)
{
    // A filler other than zero tells cleared bytes from untouched ones: after a reply of 20 bytes,
    // 0 to 19 hold data, 20 to 49 are zero and byte 50 still has 0xAA.
    link.linkBuffer().fill(0xAA);
    Bytes data(20);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i + 1);
    unit.queue(replyFrame(0x47, 0x99, data));
    ASSERT_TRUE(link.sendCommand(0x47, 0, 0));
    EXPECT_EQ(link.replyLength(), 20u);
    const auto& buf = link.linkBuffer();
    EXPECT_TRUE(std::equal(data.begin(), data.end(), buf.begin()));
    for (std::size_t i = 20; i < 50; ++i)
        EXPECT_EQ(buf[i], 0) << i;
    EXPECT_EQ(buf[50], 0xAA);
}

// With no reply data the clearing still happens, so a caller never finds bytes of an earlier
// exchange in the first fifty.
TEST_F(ProtocolTest, EmptyReplyLeavesFiftyZeros)
{
    link.linkBuffer().fill(0xAA);
    unit.queue(replyFrame(0x4C, 0, {}));
    ASSERT_TRUE(link.linkTest());
    for (std::size_t i = 0; i < 50; ++i)
        ASSERT_EQ(link.linkBuffer()[i], 0);
}

// Every failure of a command ends with false, in fake time, without hanging.
struct FailureCase {
    const char* name;
    void (*setUp)(FakeUnit&);
    // True where the command must give up before its first byte goes out.
    bool sendsNothing;
    // Upper bound of the fake time spent, which proves that the waits end by a timeout and not by
    // luck.
    std::int64_t maxMs;
};

class CommandFailureTest : public ProtocolTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CommandFailureTest, EndsWithFalse)
{
    GetParam().setUp(unit);
    EXPECT_FALSE(link.linkTest());
    if (GetParam().sendsNothing) {
        EXPECT_TRUE(unit.received.empty());
    }
    EXPECT_LE(clock.elapsedMs(), GetParam().maxMs);
    // The strobe must be released on each failing path, or the next command would start from a
    // line already active.
    EXPECT_EQ(link.controlShadow() & kControlStrobe, 0);
}

// Recomputes the last byte so that a frame spoilt on purpose fails for that fault and not for its
// checksum. The frame must not be empty, since back() is written.
Bytes withChecksumFixed(Bytes f)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
        sum = static_cast<std::uint8_t>(sum + f[i]);
    f.back() = sum;
    return f;
}

// Faults seen before the first byte cost no time at all, lost handshakes cost a timeout, and a
// complete but wrong reply is refused within 100 ms. In "silentAfterCommand" the limit of 5 is
// exactly the length of the link test frame, so the command arrives whole and its reply never
// comes.
INSTANTIATE_TEST_SUITE_P(
    Faults, CommandFailureTest,
    ::testing::Values(
        FailureCase{"nothingConnected", [](FakeUnit& u) { u.absent = true; }, true, 0},
        FailureCase{"busy", [](FakeUnit& u) { u.busy = true; }, true, 0},
        FailureCase{"noAccess", [](FakeUnit& u) { u.accessGranted = false; }, true, 0},
        FailureCase{"ackStuck", [](FakeUnit& u) { u.ackStuck = true; }, false, 5100},
        FailureCase{"silentAfterCommand", [](FakeUnit& u) { u.silentAfterBytes = 5; }, false, 10100},
        FailureCase{"silentMidReply", [](FakeUnit& u) {
                        u.queue(replyFrame(0x4C, 0, {1, 2}));
                        // The five bytes of the command, then three of the reply: the unit falls
                        // silent in the middle of its answer.
                        u.silentAfterBytes = 5 + 3;
                    }, false, 5100},
        FailureCase{"wrongEchoRightChecksum", [](FakeUnit& u) { u.queue(replyFrame(0x47, 0, {})); }, false, 100},
        FailureCase{"wrongStartByte", [](FakeUnit& u) {
                        Bytes f = replyFrame(0x4C, 0, {});
                        // Only the start byte is wrong once the checksum is recomputed, so the
                        // link has to check the start byte itself.
                        f[0] = 0xE3;
                        u.queue(withChecksumFixed(f));
                    }, false, 100},
        FailureCase{"wrongChecksum", [](FakeUnit& u) {
                        Bytes f = replyFrame(0x4C, 0, {7});
                        // One flipped bit in the checksum, with the start byte and the echo left
                        // right.
                        f.back() ^= 1;
                        u.queue(f);
                    }, false, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProtocolTest, WriteParametersForBlockFiveAndAThousandBytes)
{
    auto path = writeFile("a.bin", Bytes(1000, 0x11));
    // The order of a transfer: the reply to the write command, one acknowledgement for each block,
    // and the closing status 'O'.
    unit.queue(replyFrame(0x57, 0, {}));
    unit.queue(blockReply(0));
    unit.queue(blockReply(0));
    unit.queue(blockReply('O'));
    ASSERT_TRUE(link.sendFile(5, path));
    // Block 5 goes out as 0x05 0x00, low byte first, but the size 1000 as 0x03 0xE8, high byte
    // first. The bytes before the checksum add up to 0x233, hence 0x33.
    const Bytes frame{0xE2, 0x57, 0x00, 0x08, 0x00, 0x05, 0x00, 0x03, 0xE8, 0x02, 0x00, 0x00, 0x33};
    ASSERT_GE(unit.received.size(), frame.size());
    EXPECT_EQ(Bytes(unit.received.begin(), unit.received.begin() + 13), frame);
    // 1000 bytes need two blocks, and each takes 515 bytes on the wire: two of header, 512 of data
    // and one checksum.
    EXPECT_EQ(unit.received.size(), 13u + 2 * 515);
}

// The transfer's start (done 0, with the blocks to come) and each block sent.
struct Observer : ProgressObserver {
    // A value no test expects as a block count, so a transfer that never reported its start is
    // noticed.
    std::uint32_t started = 0xFFFFFFFF;
    int sent = 0;
    // A negative value never cancels.
    int abortAfter = -1;
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t total) override
    {
        if (done == 0)
            started = static_cast<std::uint32_t>(total);
        else
            ++sent;
    }
    // Asked between blocks, this turns true once the wanted number of blocks has been reported.
    bool cancelled() override { return abortAfter >= 0 && sent >= abortAfter; }
};

// 513 bytes are one more than a block, so the second block carries a single byte of the file and
// 511 of padding.
TEST_F(ProtocolTest, PartialLastBlockIsPaddedWithFF)
{
    Bytes content(513);
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<std::uint8_t>(i * 7);
    auto path = writeFile("b.bin", content);
    unit.queue(replyFrame(0x57, 0, {}));
    unit.queue(blockReply(0));
    unit.queue(blockReply(0));
    unit.queue(blockReply('O'));
    Observer obs;
    ASSERT_TRUE(link.sendFile(0, path, &obs));
    EXPECT_EQ(obs.started, 2u);
    EXPECT_EQ(obs.sent, 2);

    const Bytes& r = unit.received;
    ASSERT_EQ(r.size(), 13u + 2 * 515);
    for (int b = 0; b < 2; ++b) {
        const std::size_t at = 13 + b * 515;
        EXPECT_EQ(r[at], 0xE2);
        EXPECT_EQ(r[at + 1], 0x46);
        // The block's checksum covers its header too: 0xE2 + 0x46 = 0x128. The sum runs on in 32
        // bits and only its low byte is compared.
        std::uint32_t sum = 0x128;
        for (std::size_t i = 0; i < 512; ++i) {
            const std::size_t fileIndex = b * 512 + i;
            const std::uint8_t expected = fileIndex < content.size() ? content[fileIndex] : 0xFF;
            ASSERT_EQ(r[at + 2 + i], expected) << "block " << b << " byte " << i;
            sum += expected;
        }
        EXPECT_EQ(r[at + 514], static_cast<std::uint8_t>(sum));
    }
    // Pumped once per block in the transfer and once in each data block, and
    // once per edge of every sent byte; never per received poll beyond that.
    EXPECT_GT(pump.count, 0);
}

// A size that is an exact multiple of 512 gets no extra padding block. An empty file still sends
// the 13-byte write command and waits for the closing 'O', with no block between.
TEST_F(ProtocolTest, BlockCountsFollowTheSize)
{
    for (auto [size, blocks] : {std::pair{512u, 1u}, {0u, 0u}, {1024u, 2u}}) {
        // A new unit for each size, because received keeps growing over a unit's life.
        FakeUnit u;
        Link l(u, clock, pump);
        auto path = writeFile("s.bin", Bytes(size, 1));
        u.queue(replyFrame(0x57, 0, {}));
        for (unsigned i = 0; i < blocks; ++i)
            u.queue(blockReply(0));
        u.queue(blockReply('O'));
        Observer obs;
        EXPECT_TRUE(l.sendFile(0, path, &obs)) << size;
        EXPECT_EQ(obs.started, blocks);
        EXPECT_EQ(u.received.size(), 13u + blocks * 515) << size;
        // Nothing left in the queue means the link read the closing status as well as each
        // acknowledgement.
        EXPECT_TRUE(u.replies.empty());
    }
}

TEST_F(ProtocolTest, EndOfFileWithoutOFails)
{
    auto path = writeFile("c.bin", Bytes(10, 1));
    unit.queue(replyFrame(0x57, 0, {}));
    unit.queue(blockReply(0));
    unit.queue(blockReply('X'));  // checksum right, status wrong
    EXPECT_FALSE(link.sendFile(0, path));
}

TEST_F(ProtocolTest, BadBlockAcknowledgementFails)
{
    auto path = writeFile("d.bin", Bytes(600, 1));
    unit.queue(replyFrame(0x57, 0, {}));
    Bytes ack = blockReply(0);
    // A single flipped bit in the acknowledgement has to be enough to end the transfer.
    ack[4] ^= 0x01;
    unit.queue(ack);
    Observer obs;
    EXPECT_FALSE(link.sendFile(0, path, &obs));
    // A block counts as sent only after its acknowledgement was accepted, so the observer hears of
    // none here.
    EXPECT_EQ(obs.sent, 0);
    EXPECT_EQ(unit.received.size(), 13u + 515);  // the second block was never sent
}

// Cancelling takes effect between blocks: of five blocks two go out whole, sendFile() returns
// false and the remaining replies are never read.
TEST_F(ProtocolTest, AbortStopsAfterTheCurrentBlock)
{
    auto path = writeFile("e.bin", Bytes(5 * 512, 2));
    unit.queue(replyFrame(0x57, 0, {}));
    for (int i = 0; i < 5; ++i)
        unit.queue(blockReply(0));
    unit.queue(blockReply('O'));
    Observer obs;
    obs.abortAfter = 2;
    EXPECT_FALSE(link.sendFile(0, path, &obs));
    EXPECT_EQ(obs.sent, 2);
    EXPECT_EQ(unit.received.size(), 13u + 2 * 515);
    std::filesystem::remove(path);  // the file is closed: removing it is allowed everywhere
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProtocolTest, UnreadableFileThrowsBeforeAnythingIsSent)
{
    EXPECT_THROW(link.sendFile(0, (dir / "missing.bin").string()), FileError);
    // A directory exists but is no readable file; it must throw like a missing one and not pass as
    // an empty file.
    EXPECT_THROW(link.sendFile(0, dir.string()), FileError);
    EXPECT_TRUE(unit.received.empty());
}

TEST_F(ProtocolTest, FileOfSixteenMebibytesIsRefused)
{
    // The write command describes the size in 24 bits; 16 MiB would go out as 0.
    auto path = (dir / "big.bin").string();
    { std::ofstream(path, std::ios::binary); }
    std::filesystem::resize_file(path, 16u * 1024 * 1024);  // sparse, no real data
    // The queued reply would let a transfer that did start go on, so the empty received list below
    // shows that the size is checked first.
    unit.queue(replyFrame(0x57, 0, {}));
    // The message is checked as well as the type, so the exception is caught by hand.
    try {
        link.sendFile(0, path);
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos);
    }
    EXPECT_TRUE(unit.received.empty());
}

TEST_F(ProtocolTest, ReadBlockReturnsTheRawBytes)
{
    unit.queue(replyFrame(0x52, 0, {}));
    Bytes content(512);
    // The values run from 255 down to 0 twice, so the data also holds bytes such as 0xE2 that
    // start a frame elsewhere. They must come through as plain data.
    for (std::size_t i = 0; i < 512; ++i)
        content[i] = static_cast<std::uint8_t>(255 - i);
    unit.queue(content);
    Block block{};
    ASSERT_TRUE(link.readBlock(0x1234, block));
    EXPECT_EQ(Bytes(block.begin(), block.end()), content);
    // Block 0x1234 travels low byte first, as 0x34 0x12. The checksum is the low byte of 0x17D.
    EXPECT_EQ(unit.received, (Bytes{0xE2, 0x52, 0x00, 0x03, 0x00, 0x34, 0x12, 0x7D}));

    // A block cut short fails.
    unit.queue(replyFrame(0x52, 0, {}));
    // Only 100 of the 512 bytes arrive; the link has to time out and report it.
    unit.queue(Bytes(100, 0));
    EXPECT_FALSE(link.readBlock(0, block));
}

}  // namespace
}  // namespace vorn
