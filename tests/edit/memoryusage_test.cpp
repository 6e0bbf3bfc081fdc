// Memory usage: the sizes of the bound files against the project's memory.
#include "edit/memoryusage.h"

#include "edit/edittexts.h"
#include "download/downloadfixture.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vorn;
using namespace vorn::dltest;

namespace {

// A 64-bit constant, so the sizes built from it already have the type of the size lists.
constexpr std::uint64_t kMiB = 1024 * 1024;

// The cases fill this by position, so the order of the fields must match theirs.
struct UsageCase {
    // Ends up in the test's name, so GoogleTest needs it unique and made of letters, digits and
    // underscores.
    const char* name;
    std::int32_t memoryKB;
    std::vector<std::uint64_t> sizes;  // one .mp3 file each, in audio slots 1, 2, ...
    const char* text;
    // In kB like the maximum, and capped at it: 9 MB in an 8 MB project gives 8192, not 9216.
    int barPosition;
    // Follows the rounded percentage, not the bytes: 8346665 of 8388608 bytes still fit, yet they
    // show 100% and count as full.
    bool overFull;
};

class MemoryUsageTable : public ::testing::TestWithParam<UsageCase> {};

// The kB figure is rounded, not cut: 41943 / 1024 = 40.96 shows as 41, while 512 bytes, exactly
// half a kB, show as 0. A percentage that rounds to 0 although there are bytes reads <1%: of 8 MB,
// 41943 bytes are 0.4999995% and read <1%, 41944 are 0.5000114% and read 1%. Without files it is a
// plain 0%.
TEST_P(MemoryUsageTable, BoxBarAndColour)
{
    const UsageCase& c = GetParam();
    TempFolder dir;
    ProjectRecord r = newRecord(c.memoryKB);
    // Audio slots count from 1, the sizes from 0.
    for (std::size_t i = 0; i < c.sizes.size(); ++i)
        bindAudio(r, i + 1, makeFile(dir / ("f" + std::to_string(i) + ".mp3"), c.sizes[i]));

    const MemoryUsage u = memoryUsage(r);
    EXPECT_EQ(u.outcome, UsageOutcome::Shown);
    EXPECT_EQ(u.text, c.text);
    EXPECT_EQ(u.barMaximum, c.memoryKB);
    EXPECT_EQ(u.barPosition, c.barPosition);
    EXPECT_EQ(u.overFull, c.overFull);
}

// 8 MB = 8388608 bytes. 99.5% would be 8346664.96 bytes: 8346665 is 99.50000048%
// in double, exactly 99.5 in single precision, and rounds to the even 100;
// 8346664 stays under the half. 98.5% likewise rounds down to the even 98.
// In 64 MB, 66773319 bytes are 99.499999% in double, which single precision
// holds as 99.5: 100, not 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoryUsageTable,
    ::testing::Values(UsageCase{"NoFiles", 8192, {}, "0kB used, 0%", 0, false},
                      UsageCase{"OneByte", 8192, {1}, "0kB used, <1%", 0, false},
                      UsageCase{"JustUnderHalfAPercent", 8192, {41943}, "41kB used, <1%", 41, false},
                      UsageCase{"JustOverHalfAPercent", 8192, {41944}, "41kB used, 1%", 41, false},
                      UsageCase{"OneAndAHalfMB", 8192, {kMiB, kMiB / 2}, "1536kB used, 19%", 1536, false},
                      UsageCase{"Exactly100", 8192, {8 * kMiB}, "8192kB used, 100%", 8192, true},
                      UsageCase{"Exactly100InTwoFiles", 16384, {8 * kMiB, 8 * kMiB}, "16384kB used, 100%", 16384,
                                true},
                      UsageCase{"NinetyNinePointFive", 8192, {8346665}, "8151kB used, 100%", 8151, true},
                      UsageCase{"JustUnderNinetyNinePointFive", 8192, {8346664}, "8151kB used, 99%", 8151, false},
                      UsageCase{"SinglePrecisionMakesTheHalf", 65536, {66773319}, "65208kB used, 100%", 65208,
                                true},
                      UsageCase{"NinetyEightPointFive", 8192, {8262779}, "8069kB used, 98%", 8069, false},
                      UsageCase{"OverFullHalfGoesToEven", 8192, {9 * kMiB}, "9216kB used, 112%", 8192, true},
                      UsageCase{"SixtyFourMB", 65536, {512}, "0kB used, <1%", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the end of the name counts and no dot is asked for: "mp3" and "a.xmp3" pass, "a.mp2" does
// not.
TEST(MemoryUsage, ExtensionIsComparedInLowerCaseAndOthersStop)
{
    TempFolder dir;
    struct Case {
        const char* file;
        UsageOutcome outcome;
    } cases[] = {{"a.MP3", UsageOutcome::Shown},    {"a.Wav", UsageOutcome::Shown},
                 {"a.mp2", UsageOutcome::NotAudio}, {"mp3", UsageOutcome::Shown},
                 {"a.ogg", UsageOutcome::NotAudio}, {"a.xmp3", UsageOutcome::Shown}};
    for (const auto& c : cases) {
        ProjectRecord r = newRecord(8192);
        bindAudio(r, 1, makeFile(dir / "ok.mp3", 2048));
        // Slot 2 stays empty, so the sum has to step over a gap: 2048 + 1024 bytes give the 3kB
        // below.
        bindAudio(r, 3, makeFile(dir / c.file, 1024));
        const MemoryUsage u = memoryUsage(r);
        EXPECT_EQ(u.outcome, c.outcome) << c.file;
        if (c.outcome == UsageOutcome::NotAudio) {
            // The text, and the bar and colours left as they were.
            EXPECT_EQ(u.text, "One or more files are not compatible audio files!");
            // The slot number, not the position among the two bound files.
            EXPECT_EQ(u.audioSlot, 3u);
            EXPECT_FALSE(u.barPosition || u.barMaximum || u.overFull) << c.file;
        } else {
            EXPECT_EQ(u.text, "3kB used, <1%") << c.file;
        }
    }
}

// The slots are looked at in order and the first bad one decides: the missing file in slot 2 is
// reported, not the .mp2 in slot 3.
TEST(MemoryUsage, MissingFileStopsWithTheBoxAndAnEmptyBar)
{
    TempFolder dir;
    ProjectRecord r = newRecord(8192);
    bindAudio(r, 1, makeFile(dir / "here.mp3", 4096));
    bindAudio(r, 2, dir / "gone.mp3");
    bindAudio(r, 3, makeFile(dir / "late.mp2", 10));  // never reached
    test::RecordingMessages messages;

    const MemoryUsage u = updateMemoryUsage(r, messages);
    EXPECT_EQ(u.outcome, UsageOutcome::MissingFile);
    EXPECT_EQ(u.text, "");
    EXPECT_EQ(u.barPosition, 0);
    EXPECT_EQ(u.audioSlot, 2u);
    EXPECT_EQ(u.path, dir / "gone.mp3");
    EXPECT_EQ(messages.beeps, 1);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    // Only the opening of the text is compared; the literal must be as long as the 60 characters
    // cut out above.
    EXPECT_EQ(messages.boxes[0].text.substr(0, 60),
              "It seems that the original location (folder) where this Proj");

    // A folder where the file should be is no file either.
    std::filesystem::create_directory(dir / "gone.mp3");
    EXPECT_EQ(memoryUsage(r).outcome, UsageOutcome::MissingFile);
}

// 12000, 8191 and 65535 could be divided by, but count as unknown sizes just like 0 and -8192. The
// used kB are still summed and shown.
TEST(MemoryUsage, NoMemorySizeGivesAClearTextAndNoDivision)
{
    TempFolder dir;
    for (std::int32_t kb : {0, -8192, 12000, 8191, 65535}) {
        ProjectRecord r = newRecord(kb);
        bindAudio(r, 1, makeFile(dir / "a.mp3", 3 * kMiB));
        test::RecordingMessages messages;
        const MemoryUsage u = updateMemoryUsage(r, messages);
        EXPECT_EQ(u.outcome, UsageOutcome::UnknownSize) << kb;
        EXPECT_EQ(u.text, "3072kB used; memory size unknown: set it in the Properties") << kb;
        EXPECT_EQ(u.barPosition, 0);
        EXPECT_FALSE(u.barMaximum);
        EXPECT_EQ(u.overFull, false);
        // Unlike a missing file, an unknown size raises no box; the text alone says it.
        EXPECT_TRUE(messages.boxes.empty());
    }
}

// 3 TiB in 8 MiB are 39321600 percent. That is exactly 600 * 65536, so in 16 bits without a cap it
// would wrap to 0 and look empty.
TEST(MemoryUsage, HugeFilesSaturateInsteadOfWrapping)
{
    TempFolder dir;
    ProjectRecord r = newRecord(8192);
    // Sparse files of 1 TiB each: far more than 65535 percent.
    for (std::size_t k = 1; k <= 3; ++k)
        bindAudio(r, k, makeFile(dir / ("big" + std::to_string(k) + ".mp3"), 1ull << 40));
    const MemoryUsage u = memoryUsage(r);
    EXPECT_EQ(u.percent, 65535u);
    EXPECT_EQ(u.overFull, true);
    EXPECT_EQ(u.barPosition, 8192);
    // 3 * 2^40 / 1024 = 3221225472 kB, more than a signed 32-bit number holds, hence the long
    // long.
    EXPECT_EQ(u.usedKB, 3ll << 30);
}

}  // namespace
