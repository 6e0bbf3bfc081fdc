// Backup, recovered project, restore: round trips between simulated units.
#include "backup/backup.h"

#include "backup/backupfixture.h"
#include "download/unitverify.h"
#include "project/project.h"

#include <gtest/gtest.h>

#include "base/sha256.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::bktest;

namespace {

namespace fs = std::filesystem;

// The flash without the stamp and the date line, which every download renews.
std::vector<std::uint8_t> withoutStampAndDate(std::vector<std::uint8_t> flash)
{
    std::fill(flash.begin() + kStampOffset, flash.begin() + kProjectNameOffset, 0);
    return flash;
}

// Members are built in this order and destroyed in reverse: first keeps working with clock, so
// clock must stand above it. Each test starts with a project already downloaded to first, which
// makes that unit's flash the reference for what a backup or a restore must reproduce.
struct BackupTest : ::testing::Test {
    dltest::TempFolder dir;  // the project
    dltest::TempFolder out;  // backups go below it
    FakeClock clock{50};
    ProjectDocument doc;
    SimUnit first{clock};
    // A fatal failure here keeps the test body from running, so no test works on a unit whose
    // download failed.
    void SetUp() override
    {
        makeProject(dir, doc);
        ASSERT_EQ(downloadTo(doc, first, clock), DownloadOutcome::Success);
    }
    // Follows the order a backup needs: read the setup blocks, prepare the folder, then write with
    // that setup. The checks inside are EXPECT because ASSERT does not compile in a function that
    // returns a value; callers therefore assert on complete. The folder must end with a slash,
    // since file names are simply appended to it.
    BackupResult backup(const std::string& folder)
    {
        const UnitSetup setup = readUnitSetup(*first.link);
        EXPECT_TRUE(setup.ok()) << setup.message;
        // An empty string means the folder was accepted; false means that existing contents are
        // not replaced.
        EXPECT_EQ(prepareBackupFolder(folder, false), "");
        return writeBackup(*first.link, setup, folder, first.pump);
    }
};

}  // namespace

// Goes full circle: flash to backup, backup to project, project to a second unit's flash. The
// fields checked in between show where a loss happened if the final comparison fails.
TEST_F(BackupTest, RecoveredProjectDownloadsToTheSameFlash)
{
    const std::string folder = out / "b1/";
    const BackupResult b = backup(folder);
    ASSERT_TRUE(b.complete) << b.message;
    EXPECT_EQ(b.recovery.projectPath, folder + "show.psf");
    EXPECT_EQ(b.recovery.placementNote, "");
    // The sound files carry their number in the file table, not a running count, so the project's
    // files 1, 2 and 4 leave no sound-03.mp3.
    for (const char* name : {"image.bin", "manifest.json", "show.psf", "sound-01.mp3", "sound-02.mp3", "sound-04.mp3"})
        EXPECT_TRUE(fs::is_regular_file(folder + name)) << name;
    EXPECT_EQ(fs::file_size(folder + "image.bin"), 35u * kBlockSize);  // up to the last block of file 4

    ProjectDocument recovered;
    ASSERT_EQ(loadProjectFile(b.recovery.projectPath, recovered.record), LoadResult::Ok);
    const ProjectRecord& r = recovered.record;
    EXPECT_EQ(r.title.view(), "show.psf");
    EXPECT_EQ(r.memorySizeKB.get(), 8192);
    EXPECT_EQ(r.downloadStamp.get(), doc.record.downloadStamp.get());
    EXPECT_TRUE(r.comments.view().starts_with("Recovered on 16/12/2026 10:15:30 from the unit 00012345 "
                                              "(downloaded 16/12/2026 10:15:30)."))
        << r.comments.view();
    EXPECT_EQ(r.author.view(), "");
    // Events as the project had them, descriptions empty.
    EXPECT_EQ(r.hardware(1).polarity, 1);
    // These values are the ones makeProject stored. Timer 3's days are 0x1F, the five low bits for
    // Monday to Friday, and timer 4 was never set, so its 0 shows that no neighbouring entry was
    // taken for it.
    EXPECT_EQ(r.hardware(1).inputType, 1);
    EXPECT_EQ(r.hardware(1).priority, 7);
    EXPECT_EQ(r.timer(3).days, 0x1F);
    EXPECT_EQ(r.timer(3).hour, 7);
    EXPECT_EQ(r.timer(3).minute, 55);
    EXPECT_EQ(r.rs485(5).audioIndex, 4);
    EXPECT_EQ(r.timer(4).programmed, 0);
    // The MP3 file analysed as the sound page does.
    EXPECT_EQ(r.audio(1).path.view(), folder + "sound-01.mp3");
    EXPECT_EQ(r.audio(1).sampleRate.get(), 44100);
    EXPECT_EQ(r.audio(1).bitRate.get(), 128);
    EXPECT_EQ(r.audio(1).stereo, 0);
    // File 4 has 700 bytes but takes up two blocks, 1024 bytes in flash. Equality shows that the
    // extracted file is cut to the size in the file table and does not carry the padding.
    EXPECT_EQ(dltest::readBytes(folder + "sound-04.mp3"), dltest::readBytes(dir / "four.mp3"));

    // Downloaded to a second unit, it gives the first unit's flash.
    recovered.projectPath = b.recovery.projectPath;
    // loadProjectFile fills only the record, so the path, the folder and the open flag are set by
    // hand. downloadTo passes projectFolder on to the workflow's prepare step.
    recovered.projectFolder = folder;
    recovered.projectOpen = true;
    SimUnit second(clock);
    ASSERT_EQ(downloadTo(recovered, second, clock), DownloadOutcome::Success);
    // The second download writes its own stamp and date, so that range is zeroed in both copies.
    // Everything else in the two memories must be equal, including the parts that stay erased.
    EXPECT_TRUE(withoutStampAndDate(first.unit->flash()) == withoutStampAndDate(second.unit->flash()));
}

// Unlike a new download, a restore writes the stored blocks back as they are. The flash is
// therefore compared whole, with no range blanked out, and the stamp must match too.
TEST_F(BackupTest, RestoreOntoAnErasedUnitVerifies)
{
    const std::string folder = out / "b2/";
    const BackupResult b = backup(folder);
    ASSERT_TRUE(b.complete) << b.message;

    SimUnit erased(clock);
    const RestoreResult r = restoreBackup(*erased.link, folder, erased.pump);
    ASSERT_TRUE(r.ok) << r.message;
    // The image runs to block 34, so 35 blocks are verified. That is one more than a backup reads
    // from the unit, because the gap between the files counts here as well.
    EXPECT_EQ(r.blocksVerified, 35u);
    EXPECT_TRUE(erased.unit->flash() == first.unit->flash());

    // The recovered project verifies against the restored unit, stamp included.
    ProjectDocument recovered;
    ASSERT_EQ(loadProjectFile(b.recovery.projectPath, recovered.record), LoadResult::Ok);
    recovered.projectPath = b.recovery.projectPath;
    recovered.projectFolder = folder;
    recovered.projectOpen = true;
    const VerifyResult v = verifyUnit(recovered, *erased.link, erased.pump);
    EXPECT_TRUE(v.matches()) << verifyReportLines(v)[0];
    EXPECT_FALSE(v.stampDiffers);
}

// Takes two faults in turn on one folder and one target. The erase count is read at the end and so
// covers both attempts.
TEST_F(BackupTest, RestoreRefusesAnIncompleteOrChangedBackup)
{
    const std::string folder = out / "b3/";
    ASSERT_TRUE(backup(folder).complete);
    SimUnit target(clock);

    {  // a changed image
        // Both in and out are needed: out alone would truncate the image. Byte 6000 lies in block
        // 11, behind the five setup blocks, so the setup stays intact and only the hash can reveal
        // the change. The inner scope closes the file before the restore reads it.
        std::fstream f(folder + "image.bin", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(6000);
        f.put('\x01');
    }
    RestoreResult r = restoreBackup(*target.link, folder, target.pump);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, folder + "image.bin: its SHA-256 is not the manifest's; the image was changed or damaged and "
                                  "is not restored.");

    // The image is still damaged from the first step, yet the message now speaks of the manifest.
    // A missing manifest is thus reported ahead of a wrong hash.
    fs::remove(folder + "manifest.json");
    r = restoreBackup(*target.link, folder, target.pump);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.ends_with("(a backup without its manifest is incomplete and is not restored)")) << r.message;
    EXPECT_EQ(target.unit->commandCount('C'), 0) << "nothing was erased";
}

namespace {

// Replaces a backup's image and seals it again: the manifest's block count
// and SHA-256 then match, as a user who edits both would leave them.
void reseal(const std::string& folder, const std::vector<std::uint8_t>& image)
{
    {
        // The scope closes the stream, so the whole image is on disk before anything reads it
        // again.
        std::ofstream out(folder + "image.bin", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    }
    Sha256 sha;
    sha.update(image.data(), image.size());
    std::ifstream in(folder + "manifest.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The block count is a whole-number division, so the image length must be a multiple of the
    // block size. Both patterns allow zero or more spaces after the colon and therefore also match
    // the text written here, which lets one folder be resealed several times.
    text = std::regex_replace(text, std::regex(R"("blocks": *[0-9]+)"),
                              "\"blocks\":" + std::to_string(image.size() / kBlockSize));
    text = std::regex_replace(text, std::regex(R"("imageSha256": *"[0-9a-f]+")"),
                              "\"imageSha256\":\"" + sha.hexDigest() + "\"");
    std::ofstream(folder + "manifest.json", std::ios::trunc) << text;
}

// Stream buffer iterators pass each byte through unchanged, whitespace included. A file that
// cannot be opened gives an empty vector, which the caller's size check catches.
std::vector<std::uint8_t> readImage(const std::string& folder)
{
    std::ifstream in(folder + "image.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// An image that would not read back as written, or that does not fit the
// unit, is refused before the unit's project is erased.
TEST_F(BackupTest, RestoreRefusesBeforeErasingAnImageItCannotWriteBack)
{
    const std::string folder = out / "b5/";
    ASSERT_TRUE(backup(folder).complete);
    const std::vector<std::uint8_t> original = readImage(folder);
    ASSERT_EQ(original.size(), 35 * kBlockSize);
    // File 4 (700 bytes) ends the image; the bytes after it in its last block are 0xFF.
    const std::size_t afterLastFile = original.size() - (2 * kBlockSize - 700);
    // Each case changes a fresh copy of the good image in one way. The message holds only the
    // middle of the expected text; the loop adds the path in front and the refusal behind.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> image;
        std::string message;
    };
    std::vector<Case> cases;
    {
        auto image = original;
        // The good image has blocks 0 to 34, so the added one is block 35. It belongs to neither
        // the setup nor a file, and its zeros differ from erased flash.
        image.insert(image.end(), kBlockSize, 0x00);
        cases.push_back({"a zero block after the last file", image,
                         "block 35 holds bytes that a restore does not write (it writes the setup blocks and the "
                         "files; the rest of the flash stays erased)"});
    }
    {
        auto image = original;
        // The last file fills 188 bytes of its second block (700 - 512). The first byte after it
        // is 35 * 512 - 324 = 17596, which falls in block 34.
        image[afterLastFile] = 0x00;
        cases.push_back({"a byte after the last file's end", image,
                         "block " + std::to_string(afterLastFile / kBlockSize) + " holds bytes that a restore does "
                         "not write (it writes the setup blocks and the files; the rest of the flash stays erased)"});
    }
    {
        auto image = original;
        // The new length is 100 blocks more than the 16384 of an 8 MB unit. The filling is 0xFF,
        // like erased flash, so the length is the only thing wrong with this image.
        image.resize(16484 * kBlockSize, 0xFF);
        cases.push_back({"an image longer than the unit's 8 MB", image,
                         "it holds 16484 blocks, more than the unit's memory of 16384 blocks"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without new values in the manifest the hash check would refuse every case first, and the
        // checks on the image's contents would not be reached.
        reseal(folder, c.image);
        // A new unit for each case starts the erase count at 0, so a count cannot come from an
        // earlier case.
        SimUnit target(clock, 8);
        const RestoreResult r = restoreBackup(*target.link, folder, target.pump);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, folder + "image.bin: " + c.message + "; the backup is not restored.");
        EXPECT_EQ(target.unit->commandCount('C'), 0) << "nothing was erased";
    }
}

TEST_F(BackupTest, RestoreCancelledWhileWritingSaysTheUnitIsIncomplete)
{
    const std::string folder = out / "b6/";
    ASSERT_TRUE(backup(folder).complete);
    // Asks to stop once three steps of a phase are reported, whichever phase that is. The expected
    // message shows that this point comes after the erase, when the old project is already gone
    // and the user must be told so.
    struct CancelAfter : ProgressObserver {
        void progress(ProgressPhase, std::uint64_t done, std::uint64_t) override { last = done; }
        bool cancelled() override { return last >= 3; }
        std::uint64_t last = 0;
    } observer;
    SimUnit target(clock);
    const RestoreResult r = restoreBackup(*target.link, folder, target.pump, &observer);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.message, "The restore was cancelled after the flash was erased: the unit now holds an incomplete "
                         "project. Restore the backup again or download a project.");
}

// A backup cancelled into a folder it made leaves no empty folder behind;
// a folder that was there before stays.
TEST_F(BackupTest, ACancelledBackupRemovesTheFolderItMade)
{
    struct CancelAtOnce : ProgressObserver {
        void progress(ProgressPhase, std::uint64_t, std::uint64_t) override {}
        bool cancelled() override { return true; }
    } cancel;
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed);
        const std::string folder = out / (existed ? "b8/" : "b7/");
        if (existed)
            fs::create_directory(folder);
        // The run is made before the folder is prepared. Afterwards an empty folder exists in both
        // cases, and one that was there before could no longer be told from one made for this
        // backup.
        BackupRun run(*first.link, folder);
        ASSERT_TRUE(run.unit().ok());
        ASSERT_EQ(prepareBackupFolder(folder, false), "");
        const BackupResult b = run.write(first.pump, &cancel);
        EXPECT_EQ(b.message, backuptext::kCancelled);
        EXPECT_EQ(fs::exists(folder), existed);
    }
}

// The folder is prepared before writeBackup is called and remains after the failure. Only its
// contents must be gone, so that no half-written image can pass for a backup.
TEST_F(BackupTest, PartialBackupLeavesNoManifestAndNoImage)
{
    const std::string folder = out / "b4/";
    const UnitSetup setup = readUnitSetup(*first.link);
    ASSERT_TRUE(setup.ok());
    ASSERT_EQ(prepareBackupFolder(folder, false), "");
    // The limit counts bytes in both directions since the unit was created, so the traffic so far
    // is added. The unit then falls silent 4000 bytes later, a few blocks into the files.
    first.unit->config().silentAfterBytes = first.unit->bytesFromPc() + first.unit->bytesToPc() + 4000;
    const BackupResult b = writeBackup(*first.link, setup, folder, first.pump);
    EXPECT_FALSE(b.complete);
    EXPECT_TRUE(b.message.starts_with("The unit stopped answering at block ")) << b.message;
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(BackupFolder, ExistingFoldersAreRefusedUnlessForcedAndOnlyBackupsAreEmptied)
{
    dltest::TempFolder top;
    const std::string fresh = top / "new/";
    EXPECT_EQ(prepareBackupFolder(fresh, false), "");
    EXPECT_TRUE(fs::is_directory(fresh));
    EXPECT_EQ(prepareBackupFolder(fresh, false), "") << "an empty folder is taken";

    // Ten arbitrary bytes are enough for each file, because the folder check goes by names and not
    // by contents.
    for (const char* name : {"manifest.json", "image.bin", "sound-07.mp3", "show.psf"})
        dltest::makeFile(fresh + name, 10);
    EXPECT_EQ(prepareBackupFolder(fresh, false),
              fresh + ": the folder is not empty; a backup is written into a new or empty folder only (--force "
                      "replaces an earlier backup there).");
    EXPECT_TRUE(fs::exists(fresh + "manifest.json"));

    dltest::makeFile(fresh + "letter.txt", 10);
    // Even with force, one foreign file stops the emptying before anything is deleted: the
    // manifest beside it must still be there.
    EXPECT_EQ(prepareBackupFolder(fresh, true),
              fresh + ": holds letter.txt, which is not part of a backup; the folder is not emptied.");
    EXPECT_TRUE(fs::exists(fresh + "manifest.json"));

    fs::remove(fresh + "letter.txt");
    // With only backup files left, force deletes them and keeps the folder itself, ready for the
    // new backup.
    EXPECT_EQ(prepareBackupFolder(fresh, true), "");
    EXPECT_TRUE(fs::is_empty(fresh));

    dltest::makeFile(top / "file", 10);
    EXPECT_EQ(prepareBackupFolder(top / "file", true), top / "file" + ": is not a folder.");
}
