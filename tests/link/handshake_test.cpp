// Port table, control lines and the byte handshake, against a scripted device.
#include "link/fakeunit.h"
#include "link/link.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

using test::CountingPump;
using test::FakeClock;
using test::FakeUnit;

struct HandshakeTest : ::testing::Test {
    FakeUnit unit;
    FakeClock clock{1000};  // 1 ms per reading: a 5000 ms wait is a few thousand polls
    CountingPump pump;
    Link link{unit, clock, pump};
};

TEST(PortTable, SelectPortCopiesOneRow)
{
    FakeUnit unit;
    FakeClock clock;
    CountingPump pump;
    Link link(unit, clock, pump);
    EXPECT_TRUE(link.selectPort(3));
    EXPECT_EQ(link.addresses(), (PortAddresses{0x3BC, 0x3BE, 0x3BD}));
    EXPECT_EQ(lptNumber(link.addresses()), 3);
    for (int bad : {0, 7, -1}) {
        EXPECT_FALSE(link.selectPort(bad));
        EXPECT_EQ(lptNumber(link.addresses()), 3);
    }
    EXPECT_EQ(lptNumber({0x378, 0x379, 0x37A}), 0);  // order matters
}

TEST_F(HandshakeTest, ControlLinesChangeOneBitOfTheShadow)
{
    link.strobeLow();
    link.rwHigh();
    EXPECT_EQ(link.controlShadow(), 0x05);
    link.strobeHigh();
    EXPECT_EQ(link.controlShadow(), 0x04);
    link.rwLow();
    EXPECT_EQ(link.controlShadow(), 0x00);
}

TEST_F(HandshakeTest, SendByteDeliversTheByteAndPumpsOncePerEdge)
{
    ASSERT_TRUE(link.sendByte(0xA5));
    EXPECT_EQ(unit.received, std::vector<std::uint8_t>{0xA5});
    EXPECT_EQ(pump.count, 2);
    EXPECT_EQ(link.controlShadow(), 0x00);  // strobe high, read/write low
    EXPECT_TRUE(link.sendBytes({}));
}

struct NibbleCase {
    std::uint8_t first, second, expected;
};

class NibbleTest : public HandshakeTest, public ::testing::WithParamInterface<NibbleCase> {};

TEST_P(NibbleTest, AssemblesLowNibbleFirstWithBitSevenInverted)
{
    unit.rawStatus = {GetParam().first, GetParam().second};
    std::uint8_t value = 0;
    ASSERT_TRUE(link.receiveByte(value));
    EXPECT_EQ(value, GetParam().expected);
    EXPECT_EQ(link.controlShadow(), 0x04);  // strobe high, read/write high
}

INSTANTIATE_TEST_SUITE_P(StatusReads, NibbleTest,
                         ::testing::Values(NibbleCase{0xA8, 0x10, 0xA5}, NibbleCase{0x38, 0x80, 0x0F},
                                           NibbleCase{0x80, 0x38, 0xF0}));

TEST_F(HandshakeTest, ReceiveBytePumpsOnEveryTurn)
{
    unit.queue({0x5A});
    std::uint8_t value = 0;
    ASSERT_TRUE(link.receiveByte(value));
    EXPECT_EQ(value, 0x5A);
    EXPECT_EQ(pump.count, 4);  // four waits, each satisfied at its first turn
}

TEST_F(HandshakeTest, NothingConnectedTimesOutAfterFiveSeconds)
{
    unit.absent = true;
    EXPECT_FALSE(link.sendByte(0x12));
    EXPECT_GT(clock.elapsedMs(), 5000);
    EXPECT_LT(clock.elapsedMs(), 5010);
    EXPECT_EQ(link.controlShadow() & kControlStrobe, 0);
    EXPECT_EQ(pump.count, 1);  // sendByte's waits do not pump

    std::uint8_t value = 0;
    EXPECT_FALSE(link.receiveByte(value));
    EXPECT_EQ(value, 0xFF);
    EXPECT_GT(clock.elapsedMs(), 10000);
    EXPECT_LT(clock.elapsedMs(), 10020);
    EXPECT_EQ(link.controlShadow() & kControlStrobe, 0);
    EXPECT_GT(pump.count, 5000);  // receiveByte pumps on every turn of its wait
}

TEST_F(HandshakeTest, StuckAcknowledgeFailsTheSecondWaitWithStrobeHigh)
{
    unit.ackStuck = true;
    EXPECT_FALSE(link.sendByte(0x12));
    EXPECT_EQ(unit.received.size(), 1u);  // the byte was taken, the release never came
    EXPECT_GT(clock.elapsedMs(), 5000);
    EXPECT_TRUE(unit.strobeIsHigh());
    EXPECT_EQ(link.controlShadow(), 0x00);
}

TEST(Handshake, EachWaitHasItsOwnStart)
{
    // A unit that needs 4 s for each edge: 8 s per byte, but no single wait
    // runs over 5 s, so the byte goes through.
    struct SlowUnit : PortIo {
        FakeClock& clock;
        explicit SlowUnit(FakeClock& c) : clock(c) {}
        std::int64_t edgeAt = 0;
        bool strobe = false;
        std::uint8_t in(std::uint16_t) override
        {
            const bool settled = clock.elapsedMs() - edgeAt >= 4000;
            const bool ack = settled ? strobe : !strobe;
            return ack ? 0x38 : 0x78;
        }
        void out(std::uint16_t a, std::uint8_t v) override
        {
            if (a == 0x37A && bool(v & 1) != strobe) {
                strobe = v & 1;
                edgeAt = clock.elapsedMs();
            }
        }
        std::string describe() const override { return "slow"; }
    };
    FakeClock clock(1000);
    SlowUnit slow(clock);
    CountingPump pump;
    Link link(slow, clock, pump);
    EXPECT_TRUE(link.sendByte(1));
    EXPECT_GE(clock.elapsedMs(), 8000);
}

}  // namespace
}  // namespace vorn
