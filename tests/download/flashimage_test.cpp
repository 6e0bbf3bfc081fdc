/*
 * Pins down, byte by byte, how a project record and its audio files become the contents of the
 * unit's flash. The arithmetic comes first, since rounding decides where each file starts; then
 * the setup file with its tables, stamp, date and name; then the full image composed from that
 * setup file and the audio files. The last part checks the capacity rule, which uses the same
 * block counts to refuse projects before a download. Audio files are made in a temporary folder,
 * and a clock set by the tests keeps stamp and date fixed.
 */
#include "download/flashimage.h"
#include "project/memorysize.h"

#include "download/downloadtexts.h"
#include "base/rounding.h"
#include "download/downloadfixture.h"
#include "base/fileerror.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

namespace {

// The default of 8 is the size of one table entry. The range is not checked, so at + n must lie
// within v.
std::vector<std::uint8_t> bytesAt(const std::vector<std::uint8_t>& v, std::size_t at, std::size_t n = 8)
{
    return std::vector<std::uint8_t>(v.begin() + at, v.begin() + at + n);
}

using Bytes = std::vector<std::uint8_t>;

// A plain half goes to the even side: 2.5 gives 2 but 3.5 gives 4. Block starts and kByte figures
// rest on this, so rounding halves up would move files within the image.
TEST(Nearest, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        std::int64_t num, den;
        std::int64_t want;
    } cases[] = {{5, 2, 2},     {7, 2, 4},       {1959, 2, 980}, {1, 2, 0},
                 {3, 2, 2},     {49, 100, 0},    {51, 100, 1},   {4, 1, 4},
                 {1280, 512, 2}, {1792, 512, 4}};
    for (auto c : cases)
        EXPECT_EQ(roundHalfEven(c.num, c.den), c.want) << c.num << "/" << c.den;
}

TEST(FlashImage, ReserveIsNearestBlocksPlusOne)
{
    EXPECT_EQ(reservedBlocks(1280), 3u);  // 2.5 blocks
    EXPECT_EQ(reservedBlocks(1792), 5u);  // 3.5 blocks
    EXPECT_EQ(reservedBlocks(2048), 5u);
    EXPECT_EQ(reservedBlocks(1000), 3u);
    EXPECT_EQ(reservedBlocks(0), 1u);
    EXPECT_EQ(stampValue(0x34, 0x12), 4642);
    EXPECT_EQ(stampValue(0xFF, 0xFF), 65280);
}

// Every byte of the setup file is said as the event, file or field it belongs to.
TEST(FlashImage, SetupBytesAreNamedByWhatTheyHold)
{
    // Each of the four tables has 512 bytes, 64 entries of 8: entry 0 is the marker, 1 to 62 are
    // usable and 63 closes the table. The cases take bytes from the edges and the middle of
    // entries, so an offset wrong by one shows.
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "the file table's marker"},
        {3 * 8 + 4, "the place and size of audio file 3"},
        {62 * 8 + 7, "the place and size of audio file 62"},
        {63 * 8, "the end of the file table"},
        {512 + 7, "the hardware trigger table's marker"},
        {512 + 16 * 8, "hardware trigger 16's settings"},
        {1024 + 2 * 8 + 2, "timer 2's settings"},
        {1536 + 62 * 8, "RS-485 trigger 62's settings"},
        {1536 + 63 * 8 + 7, "the end of the RS-485 trigger table"},
        {2049, "the download stamp"},
        {2050, "the date line"},
        {2150, "the project's file name"},
        {2249, "the project's file name"},
        {2250, "the end of the setup file"},
    };
    for (const auto& [at, owner] : cases)
        EXPECT_EQ(setupByteOwner(at), owner) << "byte " << at;
}

// An MP3 keeps its path as it is, even with an upper-case extension; a WAV in either case leads to
// a lower-case .mp3, which matters where file names are case-sensitive.
TEST(FlashImage, AudioFileUsedForWavIsItsMp3Namesake)
{
    EXPECT_EQ(audioFileUsed("/a/song.mp3"), "/a/song.mp3");
    EXPECT_EQ(audioFileUsed("/a/song.MP3"), "/a/song.MP3");
    EXPECT_EQ(audioFileUsed("/a/song.wav"), "/a/song.mp3");
    EXPECT_EQ(audioFileUsed("/a/song.WAV"), "/a/song.mp3");
}

// Gives each test a stored project and a clock at a fixed tick; build() then makes the setup file
// the tests read back as temp1.dat.
class SetupFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.record = newRecord();
        doc.projectPath = dir / "show.psf";
        doc.projectFolder = dir.path();
        doc.projectOpen = true;
        createProjectFile(doc.projectPath, doc.record);
        clock.advanceMs(0x1234);  // the tick the stamp is taken from
    }
    // With store false this is the dry run, which leaves the project and its file alone. commit()
    // comes before the tests look at temp1.dat.
    SetupFileBuild build(bool store = true)
    {
        SetupFileBuild b = buildSetupFile(doc, dir.path(), clock, report, store);
        b.commit();
        return b;
    }

    TempFolder dir;
    ProjectDocument doc;
    FakeClock clock{0};
    RecordingReport report;
};

TEST_F(SetupFileTest, LaysOutTablesStampDateAndName)
{
    bindAudio(doc.record, 3, makeFile(dir / "three.mp3", 1000));
    auto& h = doc.record.hardware(1);
    h = {1, 1, 12, 1, 7, 0, {}};
    auto& t = doc.record.timer(2);
    t = {1, 1, 0x11, 7, 30, 2, 0, {}};
    auto& r = doc.record.rs485(62);
    r = {1, 250, 0, 4, 0, {}};
    doc.record.hardware(4).programmed = 2;  // only exactly 1 counts
    doc.record.hardware(4).audioIndex = 3;

    SetupFileBuild b = build();
    Bytes f = readBytes(dir / "temp1.dat");
    ASSERT_EQ(f.size(), 2250u);
    EXPECT_EQ(b.path, dir / "temp1.dat");
    EXPECT_EQ(std::string(f.begin(), f.begin() + 8), "FATTABLE");
    // A used entry starts with 0x46, then come the start block 5 and the size 1000 = 0x03E8, low
    // bytes first. Block 5 is the first after the setup file, although the file has number 3.
    EXPECT_EQ(bytesAt(f, 8 * 3), (Bytes{0x46, 0x05, 0x00, 0xE8, 0x03, 0, 0, 0}));
    for (std::size_t i = 1; i <= 62; ++i) {
        if (i == 3)
            continue;
        EXPECT_EQ(bytesAt(f, 8 * i), Bytes(8, 0)) << "file entry " << i;
    }
    EXPECT_EQ(std::string(f.begin() + 512, f.begin() + 520), "TRIGGERS");
    // The bytes do not follow the order of the record's fields: its 7 comes before its 12 (0x0C).
    EXPECT_EQ(bytesAt(f, 512 + 8), (Bytes{0x03, 0x07, 0x0C, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(f, 512 + 8 * 4), Bytes(8, 0));
    EXPECT_EQ(std::string(f.begin() + 1024, f.begin() + 1032), "TIMERS  ");
    // The record's 30 appears as 0x1E, and its second field, 1, moves behind the others to the
    // fifth byte.
    EXPECT_EQ(bytesAt(f, 1024 + 8 * 2), (Bytes{0x11, 0x07, 0x1E, 0x02, 0x01, 0, 0, 0}));
    EXPECT_EQ(std::string(f.begin() + 1536, f.begin() + 1544), "RS485   ");
    EXPECT_EQ(bytesAt(f, 1536 + 8 * 62), (Bytes{0x00, 0x04, 0xFA, 0, 0, 0, 0, 0}));
    // Entry 63 of each table, for example 512 + 63 * 8 = 1016, stays zero.
    for (std::size_t z : {504u, 1016u, 1528u, 2040u})
        EXPECT_EQ(bytesAt(f, z), Bytes(8, 0)) << z;

    // The setup file holds the two bytes of the clock's tick as they are, while the record and the
    // project file hold the value 4642 made from them.
    EXPECT_EQ(bytesAt(f, 2048, 2), (Bytes{0x34, 0x12}));
    EXPECT_EQ(b.stamp, 4642);
    EXPECT_EQ(doc.record.downloadStamp.get(), 4642);
    std::string date(f.begin() + 2050, f.begin() + 2150);
    // Date line and name are filled with spaces to 100 characters each: 42 + 58 here, 8 + 92
    // below.
    EXPECT_EQ(date, "FLASH IMAGE DATE/TIME: 16/12/2026 10:15:30" + std::string(58, ' '));
    std::string name(f.begin() + 2150, f.end());
    EXPECT_EQ(name, "show.psf" + std::string(92, ' '));

    // The project file now carries the stamp.
    Bytes psf = readBytes(doc.projectPath);
    EXPECT_EQ(bytesAt(psf, 989, 2), (Bytes{0x22, 0x12}));  // 4642 = 0x1222
}

TEST_F(SetupFileTest, FilesFollowEachOtherByTheirReserve)
{
    bindAudio(doc.record, 1, makeFile(dir / "a.mp3", 2048));
    bindAudio(doc.record, 2, makeFile(dir / "b.mp3", 1280));
    bindAudio(doc.record, 5, makeFile(dir / "c.mp3", 10));
    build();
    EXPECT_EQ(fileStartBlock(dir / "temp1.dat", 1), 5);
    // 2048 bytes reserve 4 + 1 = 5 blocks after the first start at 5, so the second file begins at
    // 10; its 1280 bytes reserve 3, which puts file 5 at 13. Unused numbers take no space and
    // report block 0.
    EXPECT_EQ(fileStartBlock(dir / "temp1.dat", 2), 10);
    EXPECT_EQ(fileStartBlock(dir / "temp1.dat", 5), 13);
    EXPECT_EQ(fileStartBlock(dir / "temp1.dat", 3), 0);
}

TEST_F(SetupFileTest, ReadOnlyProjectKeepsItsFileAndSaysSo)
{
    bindAudio(doc.record, 1, makeFile(dir / "a.mp3", 100));
    // Saves the audio entry first, so the bytes compared later are those of the present record.
    saveProject(doc);
    Bytes before = readBytes(doc.projectPath);
    doc.readOnly = true;
    build();
    EXPECT_EQ(readBytes(doc.projectPath), before);
    EXPECT_EQ(doc.record.downloadStamp.get(), 4642);  // in memory only
    ASSERT_EQ(report.lines.size(), 1u);
    EXPECT_EQ(report.lines[0],
              "The file attributes for the project setup file (.psf) is Read Only, thus the time stamp cannot "
              "be written back to the project file!");
}

TEST_F(SetupFileTest, DryRunChangesNothingOfTheProject)
{
    bindAudio(doc.record, 1, makeFile(dir / "a.mp3", 100));
    saveProject(doc);
    Bytes before = readBytes(doc.projectPath);
    build(false);
    EXPECT_EQ(readBytes(doc.projectPath), before);
    // The stamp is not even set in memory, yet the setup file is written in full.
    EXPECT_EQ(doc.record.downloadStamp.get(), 0);
    EXPECT_TRUE(report.lines.empty());
    EXPECT_EQ(readBytes(dir / "temp1.dat").size(), 2250u);
}

TEST_F(SetupFileTest, LongProjectNameIsWrittenWhole)
{
    bindAudio(doc.record, 1, makeFile(dir / "a.mp3", 100));
    std::string longName(120, 'n');
    doc.projectPath = dir / (longName + ".psf");
    createProjectFile(doc.projectPath, doc.record);
    build();
    Bytes f = readBytes(dir / "temp1.dat");
    // A name over 100 characters is not cut, and the file grows to 2274 bytes. That still fits its
    // five blocks of 2560, so the first audio file at block 5 is not touched.
    ASSERT_EQ(f.size(), 2150u + 124u);
    EXPECT_EQ(std::string(f.begin() + 2150, f.end()), longName + ".psf");
}

TEST_F(SetupFileTest, WavEntryIsSizedByItsMp3AndMissingFileIsAFileError)
{
    makeFile(dir / "v.mp3", 3000);
    // v.wav itself is never created: only the MP3 beside it is needed. Its 3000 bytes are 0x0BB8
    // in the entry. gone.wav has no such MP3, so the build throws.
    bindAudio(doc.record, 1, dir / "v.wav");
    build();
    Bytes f = readBytes(dir / "temp1.dat");
    EXPECT_EQ(bytesAt(f, 8), (Bytes{0x46, 5, 0, 0xB8, 0x0B, 0, 0, 0}));

    bindAudio(doc.record, 2, dir / "gone.wav");
    EXPECT_THROW(build(), FileError);
}

TEST_F(SetupFileTest, FlashImagePlacesEveryFileAtItsStartBlock)
{
    bindAudio(doc.record, 2, makeFile(dir / "a.mp3", 1000, 3));
    bindAudio(doc.record, 4, makeFile(dir / "b.mp3", 513, 9));
    build();
    Bytes image = composeFlashImage(doc.record, dir / "temp1.dat", 64 * 1024);
    ASSERT_EQ(image.size(), 64u * 1024);
    Bytes setup = readBytes(dir / "temp1.dat");
    Bytes a = readBytes(dir / "a.mp3"), b = readBytes(dir / "b.mp3");
    // Bytes that belong to no file read as erased flash, 0xFF, including the gaps between one
    // file's end and the next start.
    Bytes want(64 * 1024, 0xFF);
    std::copy(setup.begin(), setup.end(), want.begin());
    std::copy(a.begin(), a.end(), want.begin() + 5 * 512);
    std::copy(b.begin(), b.end(), want.begin() + 8 * 512);  // 5 + nearest(1.95) + 1
    EXPECT_EQ(image, want);
    // With eight blocks of memory b.mp3 would start exactly at the end, so nothing of it fits.
    EXPECT_THROW(composeFlashImage(doc.record, dir / "temp1.dat", 8 * 512), FileError);
}

// compile --image writes the same image block by block, never over a file
// it is built from.
TEST_F(SetupFileTest, ImageFileMatchesTheImageAndIsNeverAnInput)
{
    bindAudio(doc.record, 2, makeFile(dir / "a.mp3", 1000, 3));
    bindAudio(doc.record, 4, makeFile(dir / "b.mp3", 70000, 9));
    SetupFileBuild setup = build(false);
    const std::string image = dir / "image.bin";
    EXPECT_EQ(writeFlashImage(doc.record, setup, 8192, image), 8192u * 1024);
    EXPECT_EQ(readBytes(image), composeFlashImage(doc.record, dir / "temp1.dat", 8192 * 1024));

    // Sizes the unit does not come in are refused before the output is created, so no empty or
    // partial file is left. The largest of them times 1024 would also overflow 32 bits.
    for (std::int32_t kb : {0, 1, 8191, 0x7FFFFFFF, -8192}) {
        EXPECT_THROW(writeFlashImage(doc.record, setup, kb, dir / "other.bin"), FileError) << kb;
        EXPECT_FALSE(std::filesystem::exists(dir / "other.bin")) << kb;
    }

    // The conflict check has to recognise a file whatever name leads to it: through a symbolic
    // link, a hard link or a path with "./" in it. Comparing the paths as text would miss all
    // three.
    std::filesystem::create_symlink(doc.projectPath, dir / "link.psf");
    std::filesystem::create_hard_link(dir / "b.mp3", dir / "hard.mp3");
    struct Case {
        std::string output;
        std::string conflict;  // "" when allowed
    };
    const Case cases[] = {
        {doc.projectPath, "is the project file"},
        {dir / "link.psf", "is the project file"},
        {dir.path() + "./show.psf", "is the project file"},
        {dir / "temp1.dat", "is the setup file"},
        {dir / "hard.mp3", "is the audio file " + (dir / "b.mp3")},
        {dir / "a.mp3", "is the audio file"},
        {image, ""},
        {dir / "new.bin", ""},
    };
    for (const auto& c : cases) {
        const std::string why = imageOutputConflict(doc, setup, c.output);
        if (c.conflict.empty())
            EXPECT_EQ(why, "") << c.output;
        else
            EXPECT_NE(why.find(c.conflict), std::string::npos) << c.output << ": " << why;
    }
}

// The capacity rule on whole projects.
class CapacityTest : public ::testing::Test {
protected:
    // Each call sets the memory size anew, so one test can try the same files against several
    // sizes.
    CapacityCheck check(int memoryKB)
    {
        record.memorySizeKB.set(memoryKB);
        return checkMemoryCapacity(record, report, messages);
    }
    TempFolder dir;
    ProjectRecord record = newRecord();
    RecordingReport report;
    RecordingMessages messages;
};

TEST_F(CapacityTest, OneMegabyteFileFitsEightMegabytes)
{
    bindAudio(record, 1, makeFile(dir / "a.mp3", 1000000));
    CapacityCheck c = check(8192);
    EXPECT_TRUE(c.passed);
    // 1000000 bytes are 1953.1 blocks, so 1953 + 1 are reserved; with the 5 of the setup file that
    // makes 1959 blocks, or 979.5 kByte.
    EXPECT_EQ(c.requiredKB, 980);  // nearest(1959 / 2)
    EXPECT_TRUE(report.lines.empty());
}

TEST_F(CapacityTest, ExceededAndWithinTheReserveBothFail)
{
    // 5 + 16375 = 16380 blocks: 8190 kByte, which leaves less than 10 kByte.
    bindAudio(record, 1, makeFile(dir / "a.mp3", 16374 * 512));
    CapacityCheck c = check(8192);
    EXPECT_FALSE(c.passed);
    EXPECT_EQ(c.requiredKB, 8190);
    ASSERT_EQ(report.lines.size(), 1u);
    EXPECT_EQ(report.lines[0], "There are not enough memory available on the VORN Hardware, the project leaves less "
                               "than the required 10 kByte free (approx. 2 kByte free)");
    EXPECT_EQ(messages.beeps, 0);

    bindAudio(record, 2, makeFile(dir / "b.mp3", 1000000));
    c = check(8192);
    EXPECT_FALSE(c.passed);
    // The first line is already the new message, so a check does not add to the report of the one
    // before. The files need 16380 + 1954 = 18334 blocks, or 9167 kByte, which is 975 more than
    // 8192.
    EXPECT_EQ(report.lines[0], "There are not enough memory available on the VORN Hardware, the capacity are "
                               "exceeded by approx. 975 kByte");
    EXPECT_TRUE(check(16384).passed);
}

// Only the unit's four sizes are memory sizes; anything else is said plainly
// instead of being compared.
TEST_F(CapacityTest, OnlyTheFourMemorySizesAreAccepted)
{
    bindAudio(record, 1, makeFile(dir / "a.mp3", 1000));
    for (int kb : {8192, 16384, 32768, 65536})
        EXPECT_TRUE(check(kb).passed) << kb;
    // The neighbours of valid sizes and both ends of the int range. The smallest int is written as
    // a subtraction because its positive counterpart does not fit an int.
    for (int kb : {0, -1, 1, 8191, 8193, 65535, 65537, 0x7FFFFFFF, -0x7FFFFFFF - 1}) {
        report = {};
        // The beep count is cleared for each size, as exactly one beep is expected per refusal; a
        // project that is merely too large, above, gives none.
        messages.beeps = 0;
        EXPECT_FALSE(check(kb).passed) << kb;
        EXPECT_EQ(report.lines, std::vector<std::string>{invalidMemorySizeText(kb)}) << kb;
        EXPECT_EQ(messages.beeps, 1);
        EXPECT_FALSE(isValidMemorySize(kb));
    }
    EXPECT_EQ(invalidMemorySizeText(0), "The memory size of this project (0 kByte) is not one the VORN Hardware has; "
                                        "please choose 8, 16, 32 or 64 MByte in the project's properties.");
}

// A WAV entry counts as the MP3 that is sent for it; here an up-to-date one
// (the MP3 a download would make is counted in compresswav_test).
TEST_F(CapacityTest, WavCountsItsMp3AndOtherExtensionsAreRefused)
{
    makeFile(dir / "speech.WAV", 10);
    makeFile(dir / "speech.mp3", 1000);
    bindAudio(record, 1, dir / "speech.WAV");
    CapacityCheck c = check(8192);
    EXPECT_TRUE(c.passed);
    EXPECT_EQ(c.requiredKB, 4);  // nearest((5 + 3) / 2)

    bindAudio(record, 2, makeFile(dir / "x.ogg", 10));
    EXPECT_FALSE(check(8192).passed);
    EXPECT_EQ(report.lines, std::vector<std::string>{"One or more files are not MP3 compatible audio files!"});
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(CapacityTest, FilesTheSetupFileCannotDescribeAreRefused)
{
    // 16 MByte does not fit the 24-bit size; one byte less does.
    bindAudio(record, 1, makeFile(dir / "big.mp3", 16777215));
    EXPECT_TRUE(check(65536).passed);
    bindAudio(record, 2, makeFile(dir / "huge.mp3", 16777216));
    EXPECT_FALSE(check(65536).passed);
    ASSERT_EQ(report.lines.size(), 1u);
    EXPECT_EQ(report.lines[0], "The audio file " + (dir / "huge.mp3")
                                   + " is too large: the VORN Hardware takes audio files below 16 MByte (16777216 "
                                     "bytes) only!");

    // Three files just below 16 MByte: the third would start past block 65535.
    makeFile(dir / "huge.mp3", 16777215);
    // Each file reserves 32768 + 1 blocks, so the starts are 5, 32774 and 65543. The last is past
    // 65535, the most the entry's two bytes can hold, though the start itself would lie within 64
    // MByte.
    bindAudio(record, 3, makeFile(dir / "third.mp3", 16777215));
    EXPECT_FALSE(check(65536).passed);
    EXPECT_NE(report.lines[0].find(dir / "third.mp3"), std::string::npos);
    EXPECT_NE(report.lines[0].find("would start beyond the first 32 MByte"), std::string::npos);
}

}  // namespace
