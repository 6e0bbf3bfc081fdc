// Unit functions (status, download record, clock, erase, port search) and the
// status report texts.
#include "link/detect.h"
#include "link/fakeunit.h"
#include "link/link.h"
#include "link/statustext.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace vorn {
namespace {

using test::blockReply;
using test::CountingPump;
using test::FakeClock;
using test::FakeUnit;
using test::replyFrame;
using Bytes = std::vector<std::uint8_t>;

// The fake unit hands out replies queued in advance and keeps the bytes it receives. The link is
// declared last because it is built from the three members above it, and so it is also destroyed
// before them.
struct UnitTest : ::testing::Test {
    FakeUnit unit;
    FakeClock clock{1000};
    CountingPump pump;
    Link link{unit, clock, pump};
};

// A complete status reply of 29 bytes. The memory size has its low byte first: 0x00, 0x80 is
// 0x8000, or 32768 kB.
Bytes statusBlock()
{
    return {5, 3, 7, 9, 4, 2, 2,          // 05/03/2007 09:04:02, Tuesday
            0x00, 0x80, 0,                // 32768 kB
            2, 1, 0x05,                   // v 2.1, hardware triggers and clock
            0, 12, 0, 0, 0, 0, 0, 255,    // serial
            'V', 'O', 'R', 'N', '-', 'M', 'P', '3'};
}

TEST_F(UnitTest, ReadUnitStatusDecodesTheBlock)
{
    // The reply is queued before the command, because the call sends and waits for the answer in
    // one go.
    unit.queue(replyFrame('G', 0, statusBlock()));
    ASSERT_TRUE(link.readUnitStatus());
    const UnitStatus& s = link.unitStatus();
    EXPECT_EQ(s.memoryKB, 32768);
    EXPECT_EQ(s.options, 0x05);

    // The record is made by hand, so no second read is needed; its stamp does not appear in the
    // report.
    const StatusTexts t = statusTexts(s, DownloadRecord{1, "16/12/2026 10:00:00", "Shop"});
    EXPECT_EQ(copyReport(t),
              "Product Code\t\tVORN-MP3\r\n"
              "Serial Number\t\t01200000255\r\n"
              "Firmware version\t\tv 2.1\r\n"
              "Unit date/time\t\t05/03/2007 09:04:02  Tuesday\r\n"
              "Memory Size\t\t32 MByte\r\n"
              "Hardware Triggers\t\tInstalled\r\n"
              "RS485 Triggers\t\tNot Installed\r\n"
              "Onboard Timers\t\tInstalled\r\n"
              "Last Download\t\tDownloaded on 16/12/2026 10:00:00\r\n"
              "Last Project\t\tShop\r\n");
}

TEST_F(UnitTest, ShortStatusReplyFailsAndKeepsTheLastStatus)
{
    unit.queue(replyFrame('G', 0, statusBlock()));
    ASSERT_TRUE(link.readUnitStatus());
    Bytes shortBlock = statusBlock();
    // One byte short of the full 29.
    shortBlock.resize(28);
    // A different day, so that a reply decoded in part before its length is checked would show up
    // below.
    shortBlock[0] = 9;
    unit.queue(replyFrame('G', 0, shortBlock));
    EXPECT_FALSE(link.readUnitStatus());
    EXPECT_EQ(link.unitStatus().day, 5);
}

// Builds the block that holds the download record: the stamp in bytes 0 and 1, low byte first, the
// date text from byte 2 and the project name from byte 102, each padded with spaces to 100
// characters. The rest stays 0xFF like erased flash.
Bytes recordBlock(const std::string& date, const std::string& project)
{
    Bytes b(512, 0xFF);
    b[0] = 0x34;
    b[1] = 0x12;
    std::string text = "FLASH IMAGE DATE/TIME: " + date;
    text.resize(100, ' ');
    std::memcpy(&b[2], text.data(), 100);
    // A longer name is cut to the 100 bytes of its field, so it cannot run into the bytes behind
    // it.
    std::string name = project.substr(0, 100);
    name.resize(100, ' ');
    std::memcpy(&b[102], name.data(), 100);
    return b;
}

TEST_F(UnitTest, DownloadRecordTextsAreTrimmedAndCut)
{
    unit.queue(replyFrame('R', 0, {}));
    // The data block follows the reply frame as 512 raw bytes. The name of 120 letters is cut to
    // 100 in the block and to 80 by the reader.
    unit.queue(recordBlock("16/12/2026 10:15:30", std::string(120, 'p')));
    ASSERT_TRUE(link.readDownloadRecord());
    const DownloadRecord& r = link.downloadRecord();
    // The high byte counts 255: 18 * 255 + 52 = 4642.
    EXPECT_EQ(r.unitStamp, 0x12 * 255 + 0x34);
    // The fixed words in front of the date and the padding behind it are both gone.
    EXPECT_EQ(r.lastDownloadText, "16/12/2026 10:15:30");
    EXPECT_EQ(r.lastProjectName, std::string(80, 'p'));
    // A single read command for block 4, with three parameter bytes and the sum 0x3B.
    EXPECT_EQ(unit.received, (Bytes{0xE2, 0x52, 0x00, 0x03, 0x00, 0x04, 0x00, 0x3B}));
}

TEST_F(UnitTest, ErasedDownloadRecord)
{
    unit.queue(replyFrame('R', 0, {}));
    unit.queue(Bytes(512, 0xFF));
    ASSERT_TRUE(link.readDownloadRecord());
    const DownloadRecord& r = link.downloadRecord();
    // 255 * 255 + 255 = 65280, the stamp of a unit that has had no download since its erase.
    EXPECT_EQ(r.unitStamp, 65280);
    // Without the expected words in front, the 0xFF bytes count as no text at all.
    EXPECT_EQ(r.lastDownloadText, "");
    EXPECT_EQ(r.lastProjectName, "");
    EXPECT_EQ(lastDownloadText(r), "Downloaded on ");
}

struct ClockCase {
    LocalDateTime now;
    ClockSource source;
    Bytes sent;  // the ten parameter bytes of "U"
};

class ClockTest : public UnitTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, SendsTheMomentOneSecondAhead)
{
    // The fill takes the moment from the clock, so the clock must be set before it.
    clock.local = GetParam().now;
    link.fillClockRecord(GetParam().source);
    unit.queue(replyFrame('U', 0, {}));
    ASSERT_TRUE(link.setUnitClock());
    // Start byte, the letter U, a zero and the count of ten parameter bytes.
    Bytes expected{0xE2, 0x55, 0x00, 0x0A};
    expected.insert(expected.end(), GetParam().sent.begin(), GetParam().sent.end());
    // The eight-bit sum of the bytes before it closes the frame. It is worked out here
    // independently of the link.
    std::uint8_t sum = 0;
    for (auto b : expected)
        sum = static_cast<std::uint8_t>(sum + b);
    expected.push_back(sum);
    EXPECT_EQ(unit.received, expected);
}

// The bytes are day, month, year from 2000, hour, minute, second, weekday and three zeros. Second
// 30 is sent as 31, but 59 stays 59, so there is never a carry into the minute. ZeroDate ignores
// the PC time given with it.
INSTANTIATE_TEST_SUITE_P(
    Moments, ClockTest,
    ::testing::Values(ClockCase{{2026, 12, 16, 10, 15, 30, 3}, ClockSource::PcClock, {16, 12, 26, 10, 15, 31, 3, 0, 0, 0}},
                      ClockCase{{2026, 12, 16, 10, 15, 59, 3}, ClockSource::PcClock, {16, 12, 26, 10, 15, 59, 3, 0, 0, 0}},
                      // Sunday; a year before 2000 counts as 2000
                      ClockCase{{2024, 3, 31, 23, 0, 0, 7}, ClockSource::PcClock, {31, 3, 24, 23, 0, 1, 7, 0, 0, 0}},
                      ClockCase{{1999, 6, 1, 0, 0, 0, 2}, ClockSource::PcClock, {1, 6, 0, 0, 0, 1, 2, 0, 0, 0}},
                      ClockCase{{2026, 12, 16, 10, 15, 30, 3}, ClockSource::ZeroDate, {31, 12, 0, 0, 0, 1, 7, 0, 0, 0}}));

TEST_F(UnitTest, EraseSendsTenTwentyFourAddresses)
{
    // Each erase command waits for its own reply, so 1024 of them have to be ready.
    for (int k = 0; k < kEraseCount; ++k)
        unit.queue(replyFrame('C', 0, {}));
    ASSERT_TRUE(link.eraseFlash());
    // Seven bytes a command: four of header, two of address and the sum.
    ASSERT_EQ(unit.received.size(), 1024u * 7);
    // The first, second and last commands are checked. For 1023 the address is 16368, or 0x3FF0,
    // sent as 0xF0 and then 0x3F.
    for (int k : {0, 1, 1023}) {
        const int address = 16 * k;
        EXPECT_EQ(unit.received[k * 7 + 1], 'C');
        EXPECT_EQ(unit.received[k * 7 + 4], address & 0xFF);
        EXPECT_EQ(unit.received[k * 7 + 5], address >> 8);
    }
}

TEST_F(UnitTest, EraseStopsAtTheFirstFailure)
{
    for (int k = 0; k < 3; ++k)
        unit.queue(replyFrame('C', 0, {}));
    unit.busy = false;
    EXPECT_FALSE(link.eraseFlash());  // the fourth command gets no reply
    // The fourth frame went out in full, and no fifth one followed it.
    EXPECT_EQ(unit.received.size(), 4u * 7);
}

TEST(FindUnitPort, FindsLpt3AfterOneAndTwoFail)
{
    // The table starts with LPT1 at index 0, so index 2 is LPT3. The link starts on entry 5, so
    // the address checked below must come from the search.
    FakeUnit unit(kLptTable[2]);
    unit.queue(replyFrame('L', 0, {}));
    FakeClock clock(1000);
    CountingPump pump;
    Link link(unit, clock, pump, kLptTable[5]);
    EXPECT_EQ(link.findUnitPort(), 3);
    EXPECT_EQ(link.addresses(), kLptTable[2]);
    EXPECT_LT(clock.elapsedMs(), 100);  // the empty ports fail at the idle test
}

TEST(FindUnitPort, NothingAnsweringRestoresThePreviousPort)
{
    FakeUnit unit;
    unit.absent = true;
    FakeClock clock(1000);
    CountingPump pump;
    Link link(unit, clock, pump, kLptTable[1]);
    EXPECT_EQ(link.findUnitPort(), std::nullopt);
    // The search moves the link from port to port, so after a failure it has to put the old
    // addresses back.
    EXPECT_EQ(link.addresses(), kLptTable[1]);
    EXPECT_LT(clock.elapsedMs(), 100);
}

// --- status texts --------------------------------------------------------

TEST(StatusText, MemorySize)
{
    // The size is divided by 1024 and rounded: 65535 kB gives 63.999 and so 64, 12000 kB gives
    // 11.72 and so 12. The exact halves 0.5 and 2.5 go down, while 1.5 goes up.
    for (auto [kb, text] : {std::pair<std::uint16_t, const char*>{65535, "64 MByte"},
                            {8192, "8 MByte"},
                            {12000, "12 MByte"},
                            {512, "0 MByte"},  // a half goes to the even neighbour
                            {1536, "2 MByte"},
                            {2560, "2 MByte"},
                            {0, "0 MByte"}})
        EXPECT_EQ(memorySizeText(kb), text) << kb;
}

TEST(StatusText, UnitDate)
{
    struct Case {
        std::uint8_t day, month, year, hour, minute, second, weekday;
        const char* text;
    };
    // One field past its limit turns the whole text into a dash. The year byte is added to 2000,
    // so 255 gives 2255. Weekday 0 is accepted, but the name and the two spaces before it are left
    // out.
    for (const Case& c : {Case{5, 3, 7, 9, 4, 2, 2, "05/03/2007 09:04:02  Tuesday"},
                          Case{31, 12, 0, 0, 0, 1, 7, "31/12/2000 00:00:01  Sunday"},
                          Case{1, 1, 255, 24, 59, 59, 1, "01/01/2255 24:59:59  Monday"},  // hour 24 passes
                          Case{1, 1, 26, 10, 60, 0, 1, "-"},
                          Case{32, 1, 26, 10, 0, 0, 1, "-"},
                          Case{1, 13, 26, 10, 0, 0, 1, "-"},
                          Case{1, 1, 26, 25, 0, 0, 1, "-"},
                          Case{1, 1, 26, 10, 0, 60, 1, "-"},
                          Case{1, 1, 26, 10, 0, 0, 8, "-"},
                          Case{1, 1, 26, 10, 0, 0, 0, "01/01/2026 10:00:00"}}) {  // no name for weekday 0
        UnitStatus s;
        s.day = c.day;
        s.month = c.month;
        s.year = c.year;
        s.hour = c.hour;
        s.minute = c.minute;
        s.second = c.second;
        s.weekday = c.weekday;
        EXPECT_EQ(unitDateText(s), c.text);
    }
}

TEST(StatusText, SerialProductFirmwareAndOptions)
{
    UnitStatus s;
    // Each byte is written in decimal without padding, so the length of the text varies with the
    // values.
    s.serialBytes = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(serialText(s), "12345678");
    s.serialBytes = {0, 12, 0, 0, 0, 0, 0, 255};
    EXPECT_EQ(serialText(s), "01200000255");
    // The text ends at the first zero byte; what follows it in the field is ignored.
    s.productCode = {'A', 'B', 'C', '\0', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(productCodeText(s), "ABC");
    EXPECT_EQ(firmwareText(2, 1), "v 2.1");
    EXPECT_EQ(firmwareText(10, 255), "v 10.255");

    // Without a clock the unit date is not shown, whatever the fields say.
    s.options = 0x02;
    // A valid date, so the dash below can only come from the missing clock option.
    s.day = 5;
    s.month = 3;
    s.weekday = 2;
    const StatusTexts t = statusTexts(s, {});
    EXPECT_EQ(t.hardwaredt, "-");
    EXPECT_EQ(t.hardtriggers, "Not Installed");
    EXPECT_EQ(t.softtriggers, "Installed");
    EXPECT_EQ(t.onboardtimers, "Not Installed");
    const std::string report = copyReport(t);
    std::size_t lines = 0;
    // Goes on two characters after each hit, past the CR LF just counted.
    for (std::size_t at = report.find("\r\n"); at != std::string::npos; at = report.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, 10u);
    // The empty project name still gets its line.
    EXPECT_TRUE(report.ends_with("Last Project\t\t\r\n"));
}

}  // namespace
}  // namespace vorn

namespace vorn {
namespace {

// Uses a real settings file in a folder of its own for each process, because these tests check
// what is on disk.
struct DetectTest : ::testing::Test {
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir())
                                / ("link_detect_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(DetectTest, StoresTheFoundPortInTheSettingsFile)
{
    Settings settings((dir / "console.ini").string(), "/home/u/");
    settings.writeDefaultSettings();
    // This unit sits on LPT3 alone, and its one queued reply answers the link test there.
    test::FakeUnit unit(kLptTable[2]);
    unit.queue(test::replyFrame('L', 0, {}));
    test::FakeClock clock(1000);
    test::CountingPump pump;
    Link link(unit, clock, pump);
    EXPECT_EQ(detectUnit(link, settings), 3);

    // A second Settings object reads the file again, so the values checked come from disk and not
    // from the object that detectUnit changed.
    Settings reread(settings.path(), "/home/u/");
    ASSERT_EQ(reread.readSettings(), Settings::ReadResult::Ok);
    // The status port lies one above the data port and the control port two above it.
    EXPECT_EQ(reread.record.dataPort.get(), 0x3BC);
    EXPECT_EQ(reread.record.controlPort.get(), 0x3BE);
    EXPECT_EQ(reread.record.statusPort.get(), 0x3BD);
}

TEST_F(DetectTest, NothingFoundLeavesPortAndSettingsAlone)
{
    Settings settings((dir / "console.ini").string(), "/home/u/");
    settings.writeDefaultSettings();
    // The file gets the LPT2 addresses, the same port the link starts on below, so both can be
    // checked for being left alone.
    settings.record.dataPort.set(0x278);
    settings.record.controlPort.set(0x27A);
    settings.record.statusPort.set(0x279);
    settings.writeSettings();
    test::FakeUnit unit;
    unit.absent = true;
    test::FakeClock clock(1000);
    test::CountingPump pump;
    Link link(unit, clock, pump, kLptTable[1]);
    EXPECT_EQ(detectUnit(link, settings), std::nullopt);
    EXPECT_EQ(link.addresses(), kLptTable[1]);
    Settings reread(settings.path(), "/home/u/");
    ASSERT_EQ(reread.readSettings(), Settings::ReadResult::Ok);
    EXPECT_EQ(reread.record.dataPort.get(), 0x278);
}

}  // namespace
}  // namespace vorn
