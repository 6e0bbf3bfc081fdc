// Verify of the whole unit against the simulated unit: a clean unit, bits
// flipped where the download's own check does not look, a unit never
// downloaded, and the ways a verify can end early.
#include "download/unitverify.h"

#include "download/verifyfixture.h"
#include "base/translatable.h"
#include "history/history.h"
#include "history/historyfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vorn;
using namespace vorn::dltest;

namespace {

// Keeps the latest figures a verify reports and can ask it to stop, so one observer serves both
// the tests of the progress bar and the test of the abort.
class Progress : public ProgressObserver {
public:
    void progress(ProgressPhase, std::uint64_t d, std::uint64_t t) override
    {
        // Progress may repeat a value but must not go back.
        EXPECT_GE(d, done);
        done = d;
        total = t;
        ++calls;
    }
    // The sign is tested before the cast: -1 means never stop, and no unsigned comparison takes
    // place. With abortAfter at 20, the answer turns true as soon as 20 blocks are reported done.
    bool cancelled() override { return abortAfter >= 0 && done >= static_cast<std::uint64_t>(abortAfter); }
    std::uint64_t done = 0, total = 0;
    long calls = 0;
    long abortAfter = -1;
};

// Each test gets its own folder, project and simulated unit, so flash bits changed in one test
// cannot show up in another.
class UnitVerify : public DownloadedUnit, public ::testing::Test {
protected:
    // Needs download() or plugIn() first, because the link does not exist before that.
    VerifyResult verify(ProgressObserver* observer = nullptr) { return verifyUnit(doc, *link, pump, observer); }
    // Counts from block 0 to the end of the last file. 700 bytes take two blocks, 512 + 188, and
    // with four.mp3 starting at block 146 the image has 148. The start comes from the setup file
    // on disk, so a download must have written it.
    std::uint64_t imageBlocks() const { return startBlock(4) + 2; }  // four.mp3 (700 bytes) ends the image
};

}  // namespace

TEST_F(UnitVerify, CleanUnitMatchesEveryBlockUpToTheLastWritten)
{
    download();
    // The unit counts read commands from the moment it is plugged in. Taking the count here leaves
    // out those of the download.
    const long readsBefore = unit->commandCount('R');
    Progress progress;
    VerifyResult r = verify(&progress);
    ASSERT_EQ(r.outcome, VerifyOutcome::Match) << r.errorText;
    EXPECT_EQ(r.totalBlocks, imageBlocks());
    EXPECT_EQ(r.blocksCompared, r.totalBlocks);
    EXPECT_EQ(r.differingBlocks, 0u);
    EXPECT_TRUE(r.differences.empty());
    EXPECT_FALSE(r.stampDiffers);
    // Every block once, and the bar reaches its end.
    EXPECT_EQ(unit->commandCount('R') - readsBefore, static_cast<long>(r.totalBlocks));
    EXPECT_EQ(progress.done, r.totalBlocks);
    EXPECT_EQ(progress.total, r.totalBlocks);
    EXPECT_GE(pump.count, static_cast<long>(r.totalBlocks) - 5);
    const std::string n = std::to_string(r.totalBlocks);
    // A match gives a single line without the heading for differences. For 148 blocks it names 148
    // of 148 and 75776 bytes.
    EXPECT_EQ(verifyReportLines(r),
              (std::vector<std::string>{"Verify Successful! All blocks match the project: " + n + " of " + n
                                        + " blocks (" + std::to_string(r.totalBlocks * 512) + " bytes)."}));
}

// Needs no unit: the result is filled in by hand, as only the report's wording is checked.
TEST(VerifyReport, AConnectionFailureSaysWhyThePortCannotBeReached)
{
    VerifyResult r;
    r.outcome = VerifyOutcome::NoConnection;
    const std::string why = "VORN-Console has no access to the parallel port: reason.";
    const std::vector<std::string> plain = verifyReportLines(r);
    std::vector<std::string> advised = plain;
    advised.push_back(why);
    // The reason becomes a line of its own after the usual ones, and an empty reason adds no line.
    EXPECT_EQ(verifyReportLines(r, why), advised);
    EXPECT_EQ(verifyReportLines(r, ""), plain);
}

TEST_F(UnitVerify, FlippedBitDeepInAnAudioFileIsMissedByTheDownloadButFoundHere)
{
    download();
    // two.mp3 starts at block 8, so this is block 105, well inside the file and far beyond the
    // setup file's five blocks.
    const std::uint64_t block = startBlock(2) + 97, offset = 301;
    const std::uint8_t expected = flipFlashBit(block * 512 + offset);

    // The download's own check compares the first 2092 bytes; they still agree.
    std::vector<std::uint8_t> setup = readBytes(dir / kSetupFileName);
    Block b{};
    // Five blocks are needed to cover 2092 bytes: four hold 2048, and the fifth contributes its
    // first 44, where the inner condition stops.
    for (std::uint32_t k = 0; k < 5; ++k) {
        ASSERT_TRUE(link->readBlock(k, b));
        for (std::size_t i = 0; i < 512 && k * 512 + i < kVerifiedBytes; ++i)
            ASSERT_EQ(b[i], setup[k * 512 + i]);
    }

    VerifyResult r = verify();
    ASSERT_EQ(r.outcome, VerifyOutcome::Differs) << r.errorText;
    EXPECT_EQ(r.blocksCompared, imageBlocks());
    EXPECT_EQ(r.differingBlocks, 1u);
    // Clears the lowest set bit just as flipFlashBit does; 0x58, for example, becomes 0x50.
    const std::uint8_t found = static_cast<std::uint8_t>(expected & (expected - 1));
    // The last field names the part of the image. For audio it is the number of the file's entry,
    // here 2.
    ASSERT_EQ(r.differences, (std::vector<BlockDifference>{{block, offset, expected, found, 2}}));
    std::vector<std::string> lines = verifyReportLines(r);
    // One line with the count, one heading, and one line for each listed difference; the first
    // difference is therefore lines[2].
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "Verify failed! Blocks that differ from the project: 1 of " + std::to_string(imageBlocks()) + ".");
    char text[128];
    std::snprintf(text, sizeof text, "Block %llu, offset 301 (audio file 2, two.mp3): expected 0x%02X, found 0x%02X",
                  static_cast<unsigned long long>(block), expected, found);
    EXPECT_EQ(lines[2], text);
}

// With the program's language in force (a stand-in that brackets every
// marked piece), the screen's lines are put together from translated pieces
// around the numbers, while the history's reason and vornctl's lines stay
// English.
TEST_F(UnitVerify, TheScreenGetsTheProgramsLanguageTheHistoryKeepsEnglish)
{
    download();
    HistoryLog log(dir / "history.jsonl", "1");
    // The history is attached only after the download, so the verify is the one operation it
    // records.
    link->setHistory(&log);
    const std::uint64_t block = startBlock(1);
    flipFlashBit(block * 512 + 7);
    // The translator is shared by the whole program. It is set before the verify runs, so the
    // history's reason is written while translation is in force and must still come out in
    // English.
    setTextTranslator([](std::string_view english) { return "[" + std::string(english) + "]"; });
    const VerifyResult r = verify();
    const std::vector<std::string> screen = verifyReportLines(r, "", LineFor::Screen);
    const std::vector<std::string> record = verifyReportLines(r);
    // Restored before the first ASSERT: a failing one leaves the test at once, and later tests
    // would then get bracketed texts.
    setTextTranslator(nullptr);
    ASSERT_EQ(r.outcome, VerifyOutcome::Differs);
    const std::string n = std::to_string(r.blocksCompared);
    ASSERT_EQ(screen.size(), 3u);
    // The brackets show where translation took place: the count 1 and the total stand outside
    // them, so only the words around the numbers are looked up.
    EXPECT_EQ(screen[0], "[Verify failed! Blocks that differ from the project: ]1[ of ]" + n + ".");
    EXPECT_EQ(screen[1], "[First differing byte of each block (ten at most):]");
    const std::string difference = "[Block ]" + std::to_string(block) + "[, offset ]7 ([audio file ]1, one.mp3[): expected ]";
    // Compares only the beginning, since the line goes on with the expected and found byte values.
    EXPECT_EQ(screen[2].rfind(difference, 0), 0u) << screen[2];
    EXPECT_EQ(record[0], "Verify failed! Blocks that differ from the project: 1 of " + n + ".");
    const HistoryRead read = readHistory(log.path());
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].reason, record[0]);
}

TEST_F(UnitVerify, ListsTheFirstTenDifferencesAndCountsThemAll)
{
    download();
    // Twelve blocks of file 2 and one unused block after file 1.
    for (std::uint64_t k = 0; k < 12; ++k)
        flipFlashBit((startBlock(2) + 3 + k) * 512 + 5);
    // one.mp3 has 1000 bytes and fills blocks 5 and 6, so block 7 lies free before two.mp3 starts
    // at block 8.
    const std::uint64_t unused = startBlock(1) + 2;
    ASSERT_LT(unused, startBlock(2));
    // An erased byte is 0xFF, so programming may clear all its bits at once. Offset 511 also shows
    // that a block is compared up to its last byte.
    unit->flashMemory().program(static_cast<std::uint32_t>(unused * 512 + 511), 0x00);

    VerifyResult r = verify();
    ASSERT_EQ(r.outcome, VerifyOutcome::Differs);
    // Twelve blocks of file 2 and the unused one: the count goes on after the list is full.
    EXPECT_EQ(r.differingBlocks, 13u);
    ASSERT_EQ(r.differences.size(), 10u);
    // Differences come in block order, so the unused block 7 leads although it was changed last.
    EXPECT_EQ(r.differences[0], (BlockDifference{unused, 511, 0xFF, 0x00, kPartUnused}));
    for (std::size_t i = 1; i < 10; ++i) {
        // Entry 1 is block 11 (8 + 2 + 1) and entry 9 is block 19. Blocks 20 to 22 differ as well
        // but are only counted.
        EXPECT_EQ(r.differences[i].block, startBlock(2) + 2 + i);
        EXPECT_EQ(r.differences[i].offset, 5u);
    }
    EXPECT_EQ(verifyReportLines(r).size(), 12u);
    EXPECT_NE(verifyReportLines(r)[2].find("(unused): expected 0xFF, found 0x00"), std::string::npos);
}

TEST_F(UnitVerify, UnitNeverDownloadedHoldsNoSetupFile)
{
    // Plugged in without a download, the unit still has its flash erased.
    plugIn();
    Progress progress;
    VerifyResult r = verify(&progress);
    ASSERT_EQ(r.outcome, VerifyOutcome::NoSetupFile);
    // Only the setup blocks are read: the rest cannot match either.
    EXPECT_EQ(unit->commandCount('R'), 5);
    EXPECT_EQ(r.blocksCompared, 5u);
    EXPECT_EQ(r.differingBlocks, 5u);
    // The setup file begins with 'F', 0x46, while erased flash reads 0xFF, so the very first byte
    // differs.
    EXPECT_EQ(r.differences.front(), (BlockDifference{0, 0, 'F', 0xFF, kPartSetupFile}));
    std::vector<std::string> lines = verifyReportLines(r);
    EXPECT_EQ(lines[0], "The VORN Hardware holds no setup file: its flash is erased or it was never downloaded.");
    EXPECT_EQ(lines[1], "Verify failed! Blocks that differ from the project: 5 of 5 (the setup file's blocks only).");
    // The cause, the count and the heading come first, so here the first difference is the fourth
    // line, one later than for a unit that merely differs.
    EXPECT_EQ(lines[3], "Block 0, offset 0 (setup file: the file table's marker): expected 0x46, found 0xFF");
}

// What happens to a downloaded unit or its project before the verify, and
// what the verify then says.
struct ChangeCase {
    const char* name;
    // Runs after the download and before the verify. It gets the whole fixture, so a case can
    // alter the open project, the files on disk or the unit itself.
    std::function<void(DownloadedUnit&)> change;
    VerifyOutcome outcome;
    std::uint64_t firstBlock;  // of the first difference (Differs only)
    std::uint32_t firstOffset;
    // An audio entry's number or one of the kPart constants; like the other expectations about the
    // first difference, it is left at 0 where the outcome is not Differs.
    int part;
    const char* owner;  // what the report says the first difference belongs to
};

class UnitVerifyChange : public UnitVerify, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(UnitVerifyChange, Reports)
{
    download();
    const ChangeCase& c = GetParam();
    // Must follow download(): a change made earlier would be downloaded with the project, and both
    // sides would agree again.
    c.change(*this);
    VerifyResult r = verify();
    ASSERT_EQ(r.outcome, c.outcome) << r.errorText;
    if (c.outcome != VerifyOutcome::Differs)
        return;
    ASSERT_FALSE(r.differences.empty());
    EXPECT_EQ(r.differences[0].block, c.firstBlock);
    EXPECT_EQ(r.differences[0].offset, c.firstOffset);
    EXPECT_EQ(r.differences[0].part, c.part);
    const std::vector<std::string> lines = verifyReportLines(r);
    ASSERT_GE(lines.size(), 3u);
    // The differences are the last lines of the report, so counting back by their number finds the
    // first one however many lines stand before it. With three lines and one difference that is
    // index 2.
    EXPECT_NE(lines[lines.size() - r.differences.size()].find(std::string("(") + c.owner + "): expected"),
              std::string::npos)
        << lines[lines.size() - r.differences.size()];
}

// The expected places follow from the fixture's files, and other file sizes would move them.
// two.mp3 ends at block 144 and one block stays free, so four.mp3 starts at 146. The project's
// file name sits at byte 2150, which is block 4, offset 102.
INSTANTIATE_TEST_SUITE_P(
    Changes, UnitVerifyChange,
    ::testing::Values(
        ChangeCase{"Nothing", [](DownloadedUnit&) {}, VerifyOutcome::Match, 0, 0, 0, ""},
        // Trigger 2's priority is byte 2 of its entry at 512 + 8 x 2.
        ChangeCase{"TriggerEditedAfterTheDownload", [](DownloadedUnit& u) { u.doc.record.hardware(2).priority = 9; },
                   VerifyOutcome::Differs, 1, 8 * 2 + 2, kPartSetupFile,
                   "setup file: hardware trigger 2's settings"},
        ChangeCase{"ProjectHoldsAnotherStamp",
                   [](DownloadedUnit& u) { u.doc.record.downloadStamp.set(u.doc.record.downloadStamp.get() ^ 1); },
                   VerifyOutcome::Differs, 4, 0, kPartSetupFile, "setup file: the download stamp"},
        ChangeCase{"ProjectFileRenamed", [](DownloadedUnit& u) { u.doc.projectPath = u.dir / "foyer.psf"; },
                   VerifyOutcome::Differs, 4, 102, kPartSetupFile,
                   "setup file: the project's file name"},
        // Both files start with the same frame header: they differ from byte 4.
        ChangeCase{"AudioFileReplacedBySameSize",
                   [](DownloadedUnit& u) { makeFile(u.dir / "four.mp3", 700, 9); }, VerifyOutcome::Differs, 146, 4, 4,
                   "audio file 4, four.mp3"},
        ChangeCase{"AudioFileMissing", [](DownloadedUnit& u) { std::remove((u.dir / "two.mp3").c_str()); },
                   VerifyOutcome::FileError, 0, 0, 0, ""},
        ChangeCase{"UnitUnplugged", [](DownloadedUnit& u) { u.unit->config().absent = true; },
                   VerifyOutcome::NoConnection, 0, 0, 0, ""},
        ChangeCase{"UnitStopsAnsweringDuringTheReadBack",
                   [](DownloadedUnit& u) {
                       // The limit counts bytes in both directions since the unit was plugged in,
                       // so the traffic so far is added first. The 21200 bytes more carry at most
                       // 41 blocks of 512, which ends the answers well before block 148.
                       u.unit->config().silentAfterBytes = u.unit->bytesToPc() + u.unit->bytesFromPc() + 40 * 530;
                   },
                   VerifyOutcome::ReadFailed, 0, 0, 0, ""},
        ChangeCase{"ProjectLargerThanTheUnit", [](DownloadedUnit& u) { makeFile(u.dir / "two.mp3", 9u << 20, 2); },
                   VerifyOutcome::ImageRefused, 0, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitVerify, AbortStopsAfterTheCurrentBlock)
{
    download();
    Progress progress;
    progress.abortAfter = 20;
    VerifyResult r = verify(&progress);
    ASSERT_EQ(r.outcome, VerifyOutcome::Aborted);
    // Blocks 0 to 19 are compared before the request to stop is seen. The report names the last
    // block by its number, 19, but gives the count as 20.
    EXPECT_EQ(r.blocksCompared, 20u);
    EXPECT_EQ(verifyReportLines(r)[0], "Verify aborted after block 19 of " + std::to_string(imageBlocks())
                                           + "; blocks that differ so far: 0 of 20.");
}

// The expected image, block by block, is the image compile --image writes.
TEST_F(UnitVerify, ExpectedImageBlockByBlockIsTheWholeCompiledImage)
{
    download();
    // Composed at the full 8 MB of the unit's flash, so the part after the last file can be
    // checked as well.
    const std::vector<std::uint8_t> whole = composeFlashImage(doc.record, dir / kSetupFileName, 8u << 20);
    ExpectedImage expected(readBytes(dir / kSetupFileName), planImage(doc.record));
    ASSERT_EQ(expected.blockCount(), imageBlocks());
    Block b{};
    for (std::uint64_t k = 0; k < expected.blockCount(); ++k) {
        expected.block(k, b);
        ASSERT_TRUE(std::equal(b.begin(), b.end(), whole.begin() + static_cast<std::ptrdiff_t>(k * 512)))
            << "block " << k;
    }
    // Everything after the last planned block is 0xFF, the value of erased flash, so blockCount()
    // leaves out no project data.
    EXPECT_TRUE(std::all_of(whole.begin() + static_cast<std::ptrdiff_t>(expected.blockCount() * 512), whole.end(),
                            [](std::uint8_t v) { return v == 0xFF; }));
    EXPECT_EQ(expected.partOf(0), kPartSetupFile);
    // 70000 bytes need 137 blocks, numbered 0 to 136 within the file. The last holds 368 bytes of
    // audio and still belongs to file 2; the next one is the gap before four.mp3.
    EXPECT_EQ(expected.partOf(startBlock(2) + 136), 2);
    EXPECT_EQ(expected.partOf(startBlock(2) + 137), kPartUnused);
}

// A file placed near the end of the 16-bit start range runs past block
// 65535; those blocks are read with bits 16..23 in the read's first byte.
TEST_F(UnitVerify, ReadsBlocksBeyondSixteenBits)
{
    // Has to be set before plugIn(), which builds the unit from this configuration. 64 MB are
    // 131072 blocks; the usual 8 MB have only 16384, too few for block 70000.
    config.memoryMB = 64;
    plugIn();
    const std::uint32_t block = 70000;
    unit->flashMemory().program(block * 512 + 3, 0x5A);
    Block b{};
    ASSERT_TRUE(link->readBlock(block, b));
    EXPECT_EQ(b[3], 0x5A);
    // Cut to 16 bits, 70000 becomes 4464. That block must still be erased; if the upper bits were
    // lost, both reads would return the same byte.
    ASSERT_TRUE(link->readBlock(block & 0xFFFF, b));
    EXPECT_EQ(b[3], 0xFF);
    // Block numbers have 24 bits, so 16777216 is the first that does not fit, and the read is
    // refused.
    EXPECT_FALSE(link->readBlock(1u << 24, b));
}
