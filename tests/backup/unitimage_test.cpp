// The setup blocks' consistency checks, and the read of a unit's image.
#include "backup/unitimage.h"

#include "backup/backupfixture.h"
#include "base/fileerror.h"
#include "download/flashimage.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::bktest;

namespace {

// In blocks of 512 bytes this is 16384, so the highest valid block number is 16383.
constexpr std::uint64_t k8MB = 8u << 20;

// A setup file of files 1 (block 5, 1000 bytes) and 2 (block 8, 5000 bytes),
// file 4 (block 19, 700 bytes) and timer 3 playing file 2, padded to five blocks.
std::vector<std::uint8_t> goodSetup()
{
    // Builds the setup with the download's own composeSetupFile, so the checks run against the
    // layout a real download writes. Each call returns a new vector that a test may damage freely.
    ProjectRecord r = dltest::newRecord(8192);
    r.audio(1).path.assign("a");
    r.audio(2).path.assign("b");
    r.audio(4).path.assign("d");
    r.timer(3) = {1, 2, 0x1F, 7, 55, 2, 0, {}};
    ImagePlan plan;
    // File 1 covers blocks 5 and 6, file 2 blocks 8 to 17 and file 4 blocks 19 and 20. Blocks 7
    // and 18 belong to no file, and number 3 is missing, so both kinds of gap are present.
    plan.files = {{1, "a", 1000, 5}, {2, "b", 5000, 8}, {4, "d", 700, 19}};
    auto setup = composeSetupFile(r, plan, 0x1234, "16/12/2026 10:15:30", "show.psf");
    // The padding is 0xFF, the value of erased flash, as a read of the five whole blocks would
    // give it.
    setup.resize(kSetupBytes, 0xFF);
    return setup;
}

// The index is the file number itself. Within an entry, byte 0 is the mark, bytes 1 and 2 the
// start block with the low byte first, and bytes 3 to 5 the size; byte 6 must stay 0. The pointer
// is valid only until the vector is resized.
std::uint8_t* fileEntry(std::vector<std::uint8_t>& s, std::size_t i)
{
    return &s[kFileTableOffset + i * kTableEntrySize];
}

struct DamageCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    std::string problem;
};

}  // namespace

TEST(CheckUnitSetup, ReadsAWholeSetupFile)
{
    const SetupLayout l = checkUnitSetup(goodSetup(), k8MB);
    ASSERT_TRUE(l.ok) << l.problem;
    ASSERT_EQ(l.files.size(), 3u);
    EXPECT_EQ(l.files[1].startBlock, 8u);
    EXPECT_EQ(l.files[1].size, 5000u);
    // Only entry 3 is listed, as it lies below the last used entry; the unused entries after file
    // 4 are not gaps.
    EXPECT_EQ(l.emptyEntries, std::vector<std::size_t>{3});  // the gap is named, not refused
    // The end is one past the last used block, 20. The blocks to read are fewer, 19, because
    // blocks 7 and 18 are left out.
    EXPECT_EQ(l.endBlock, 21u);
    EXPECT_EQ(l.blocksToRead(), 5u + 2 + 10 + 2);
    // The stamp 0x1234 is stored with its low byte first, hence 0x34 before 0x12.
    EXPECT_EQ(l.stamp, stampValue(0x34, 0x12));
    EXPECT_EQ(l.dateText, "16/12/2026 10:15:30");
    EXPECT_EQ(l.projectName, "show.psf");
}

TEST(CheckUnitSetup, RefusesDamagedSetupFiles)
{
    const std::string d = backuptext::kDamagedStart;
    // Each case breaks one rule and expects the message for that rule. For the overlap, file 2
    // moves to block 6: its 5000 bytes need ten blocks, 6 to 15, and block 6 is also the second
    // block of file 1. For the memory limit, bytes 0xFF and 0x3F make start block 16383, and the
    // second block of file 4 would be 16384, one too many. A wholly erased setup has its own
    // message and is not called damaged.
    const DamageCase cases[] = {
        {"erased flash", [](auto& s) { std::fill(s.begin(), s.end(), 0xFF); }, backuptext::kErased},
        {"short", [](auto& s) { s.resize(2250); }, d + "it is shorter than its 5 blocks."},
        {"marker", [](auto& s) { s[kTimerTableOffset] = 'X'; }, d + "the marker \"TIMERS  \" is not at byte 1024."},
        {"rs485 marker", [](auto& s) { s[kRs485TableOffset + 7] = 0; },
         d + "the marker \"RS485   \" is not at byte 1536."},
        {"entry mark", [](auto& s) { fileEntry(s, 2)[0] = 0x47; }, d + "file table entry 2 is neither used nor empty."},
        {"empty entry with a place", [](auto& s) { fileEntry(s, 3)[1] = 9; },
         d + "file table entry 3 is marked empty but holds a place."},
        {"size 0", [](auto& s) { std::fill_n(fileEntry(s, 4) + 3, 3, 0); }, d + "file 4 has the size 0."},
        {"size beyond 24 bits", [](auto& s) { fileEntry(s, 4)[6] = 1; }, d + "file 4 has a size beyond the 24-bit field."},
        {"inside the setup file", [](auto& s) { fileEntry(s, 1)[1] = 4; },
         d + "file 1 starts at block 4, inside the setup file."},
        {"outside the memory", [](auto& s) { fileEntry(s, 4)[1] = 0xFF, fileEntry(s, 4)[2] = 0x3F; },
         d + "file 4 (blocks 16383 to 16384) lies outside the unit's memory of 16384 blocks."},
        {"overlap", [](auto& s) { fileEntry(s, 2)[1] = 6; },
         d + "files 1 (blocks 5 to 6) and 2 (blocks 6 to 15) overlap."},
        {"event without its file", [](auto& s) { s[kTimerTableOffset + 3 * kTableEntrySize + 3] = 3; },
         d + "timer 3 plays audio file 3, which the file table does not hold."},
        {"event beyond 62", [](auto& s) { s[kTriggerTableOffset + 8 * kTableEntrySize + 1] = 70; },
         d + "hardware trigger 8 plays audio file 70, which the file table does not hold."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an undamaged setup, so changes do not add up.
        auto setup = goodSetup();
        c.damage(setup);
        const SetupLayout l = checkUnitSetup(setup, k8MB);
        EXPECT_FALSE(l.ok);
        EXPECT_EQ(l.problem, c.problem);
        // A refused setup hands out no files, not even those that passed before the fault was
        // found, so a caller cannot act on part of a table.
        EXPECT_TRUE(l.files.empty());
    }
}

TEST(ReadTime, EstimateBeforeTheRead)
{
    // The second argument is milliseconds per block: 93750 * 5.3 / 1000 = 496.875 seconds. Divided
    // by 60 that is 8.28, shown as about 8 min.
    EXPECT_DOUBLE_EQ(readSeconds(93750, 5.3), 496.875);
    EXPECT_EQ(readTimeText(496.875), "about 8 min");
    EXPECT_EQ(readTimeText(40.4), "about 40 s");
    EXPECT_EQ(readTimeText(0.2), "less than a second");
    EXPECT_EQ(readTimeText(2 * 3600 + 5 * 60), "about 2 h 5 min");
}

struct ReadUnitImage : ::testing::Test {
    dltest::TempFolder dir;
    FakeClock clock{50};
    ProjectDocument doc;
    SimUnit unit{clock};
    void SetUp() override
    {
        makeProject(dir, doc);
        ASSERT_EQ(downloadTo(doc, unit, clock), DownloadOutcome::Success);
    }
};

// A stopAt of 0 means that the read is not cancelled, so the same observer also serves to record
// the progress of a full read.
struct StopAfter : ProgressObserver {
    std::uint64_t stopAt = 0, last = 0, total = 0;
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t t) override
    {
        last = done;
        total = t;
    }
    bool cancelled() override { return stopAt != 0 && last >= stopAt; }
};

TEST_F(ReadUnitImage, ReadsExactlyTheBlocksTheFileTableCovers)
{
    const UnitSetup setup = readUnitSetup(*unit.link);
    ASSERT_TRUE(setup.ok()) << setup.message;
    // The download and the setup read have already used the link, so only the difference from this
    // count belongs to the image read.
    const long readsBefore = unit.unit->commandCount('R');
    std::vector<std::uint64_t> blocks;
    std::vector<std::uint8_t> image;
    StopAfter observer;
    const ImageRead r = readUnitImage(
        *unit.link, setup,
        [&](std::uint64_t k, const Block& b) {
            blocks.push_back(k);
            // The buffer grows to the end of the block just received, and skipped blocks keep
            // 0xFF. This relies on rising block numbers, since a lower one would cut the buffer
            // short; the sort check below guards that.
            image.resize((k + 1) * kBlockSize, 0xFF);
            std::copy(b.begin(), b.end(), image.begin() + std::ptrdiff_t(k * kBlockSize));
        },
        unit.pump, &observer);
    ASSERT_TRUE(r.complete()) << r.message;
    EXPECT_EQ(r.blocksRead, setup.layout.blocksToRead());
    // The setup blocks count as read but are not fetched again: the total includes them, while the
    // unit sees one read command per file block.
    EXPECT_EQ(unit.unit->commandCount('R') - readsBefore, long(setup.layout.fileBlocks));
    EXPECT_EQ(observer.last, observer.total);
    EXPECT_TRUE(std::is_sorted(blocks.begin(), blocks.end()));
    const auto& flash = unit.unit->flash();
    for (std::uint64_t k : blocks)
        EXPECT_TRUE(std::equal(flash.begin() + std::ptrdiff_t(k * kBlockSize),
                               flash.begin() + std::ptrdiff_t((k + 1) * kBlockSize),
                               image.begin() + std::ptrdiff_t(k * kBlockSize)))
            << "block " << k;
}

// One setup serves three reads in a row, which also shows that the link still works after a cancel
// and after a failed sink. The silent unit must come last, as it does not answer again.
TEST_F(ReadUnitImage, StopsAtAFailedReadAtCancelAndAtAFailedWrite)
{
    const UnitSetup setup = readUnitSetup(*unit.link);
    ASSERT_TRUE(setup.ok());
    auto ignore = [](std::uint64_t, const Block&) {};

    StopAfter cancel;
    // The five setup blocks count towards the progress, so the read stops after three blocks of
    // file 1.
    cancel.stopAt = 8;
    ImageRead r = readUnitImage(*unit.link, setup, ignore, unit.pump, &cancel);
    EXPECT_EQ(r.outcome, ReadOutcome::Aborted);
    EXPECT_EQ(r.blocksRead, 8u);
    EXPECT_EQ(r.message, backuptext::kCancelled);

    // An exception from the sink does not leave readUnitImage. It ends the read and comes back as
    // an outcome, with the file error's own text as the message.
    r = readUnitImage(*unit.link, setup, [](std::uint64_t k, const Block&) {
        if (k == 9)
            throw vorn::FileError("/backup/image.bin", "No space left on device");
    }, unit.pump);
    EXPECT_EQ(r.outcome, ReadOutcome::SinkFailed);
    EXPECT_EQ(r.message, "/backup/image.bin: No space left on device");

    unit.unit->config().silentAfterBytes = unit.unit->bytesFromPc() + unit.unit->bytesToPc() + 3000;
    r = readUnitImage(*unit.link, setup, ignore, unit.pump);
    EXPECT_EQ(r.outcome, ReadOutcome::ReadFailed);
    // Block 5 is the first one after the setup, so a higher number means that at least one file
    // block arrived. The failed block's number also serves as the count of blocks read, because
    // the failure comes within file 1, before any gap.
    EXPECT_GT(r.failedBlock, 5u);
    EXPECT_EQ(r.message, "The unit stopped answering at block " + std::to_string(r.failedBlock) + " ("
                             + std::to_string(r.failedBlock) + " of 34 blocks read).");
}

// A new simulated unit has erased flash and still answers; once absent, it does not. The two
// outcomes must stay apart, because an erased unit is connected and merely holds no project.
TEST(ReadUnitSetup, SaysWhenTheFlashIsErasedOrNothingAnswers)
{
    FakeClock clock{50};
    SimUnit erased(clock);
    UnitSetup s = readUnitSetup(*erased.link);
    EXPECT_EQ(s.outcome, ReadOutcome::Erased);
    EXPECT_EQ(s.message, backuptext::kErased);

    erased.unit->config().absent = true;
    s = readUnitSetup(*erased.link);
    EXPECT_EQ(s.outcome, ReadOutcome::NoConnection);
    EXPECT_EQ(s.message, backuptext::kNoConnection);
}
