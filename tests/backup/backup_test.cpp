// Backup, recovered project, restore: round trips between simulated units.
#include "backup/backup.h"

#include "backup/backupfixture.h"
#include "download/unitverify.h"
#include "project/project.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::bktest;

namespace {

namespace fs = std::filesystem;

// The flash without the stamp and the date line, which every download renews.
std::vector<std::uint8_t> withoutStampAndDate(std::vector<std::uint8_t> flash)
{
    // Clears everything from the stamp up to the project name, so a difference anywhere in that
    // range goes unnoticed. The vector is a copy, and the unit's own flash stays as it is.
    std::fill(flash.begin() + kStampOffset, flash.begin() + kProjectNameOffset, 0);
    return flash;
}

// Each test starts with a project already downloaded to the unit `first`, which is then the source
// of the backup. The clock must stay declared before `first`, because members are initialised in
// this order and the unit is built from the clock.
struct BackupTest : ::testing::Test {
    dltest::TempFolder dir;  // the project
    dltest::TempFolder out;  // backups go below it
    FakeClock clock{50};
    ProjectDocument doc;
    SimUnit first{clock};
    void SetUp() override
    {
        makeProject(dir, doc);
        // When this fails, GoogleTest skips the test body, so no test works on an empty unit.
        ASSERT_EQ(downloadTo(doc, first, clock), DownloadOutcome::Success);
    }
    // Runs the backup steps in their order: read the unit's setup, prepare the folder, write. It
    // uses EXPECT because ASSERT works only in functions returning void; callers therefore check
    // `complete` themselves.
    BackupResult backup(const std::string& folder)
    {
        const UnitSetup setup = readUnitSetup(*first.link);
        EXPECT_TRUE(setup.ok()) << setup.message;
        EXPECT_EQ(prepareBackupFolder(folder, false), "");
        return writeBackup(*first.link, setup, folder, first.pump);
    }
};

}  // namespace

TEST_F(BackupTest, RecoveredProjectDownloadsToTheSameFlash)
{
    // The slash at the end is needed, since file names are simply appended to this text.
    const std::string folder = out / "b1/";
    const BackupResult b = backup(folder);
    ASSERT_TRUE(b.complete) << b.message;
    EXPECT_EQ(b.recovery.projectPath, folder + "show.psf");
    EXPECT_EQ(b.recovery.placementNote, "");
    // The sound numbers are the project's own, not a running count: there is no sound-03, and
    // sound-04 is the project's four.mp3.
    for (const char* name : {"image.bin", "manifest.json", "show.psf", "sound-01.mp3", "sound-02.mp3", "sound-04.mp3"})
        EXPECT_TRUE(fs::is_regular_file(folder + name)) << name;
    EXPECT_EQ(fs::file_size(folder + "image.bin"), 35u * kBlockSize);  // up to the last block of file 4

    ProjectDocument recovered;
    ASSERT_EQ(loadProjectFile(b.recovery.projectPath, recovered.record), LoadResult::Ok);
    const ProjectRecord& r = recovered.record;
    EXPECT_EQ(r.title.view(), "show.psf");
    EXPECT_EQ(r.memorySizeKB.get(), 8192);
    EXPECT_EQ(r.downloadStamp.get(), doc.record.downloadStamp.get());
    // The text is compared literally, so the fixture must go on giving this date and this unit
    // number.
    EXPECT_TRUE(r.comments.view().starts_with("Recovered on 16/12/2026 10:15:30 from the unit VORN-MP3 0000000102030405 "
                                              "(downloaded 16/12/2026 10:15:30)."))
        << r.comments.view();
    EXPECT_EQ(r.author.view(), "");
    // Events as the project had them, descriptions empty.
    EXPECT_EQ(r.hardware(1).polarity, 1);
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
    // The bytes must agree to the end, so filling left over from the last flash block would show
    // here.
    EXPECT_EQ(dltest::readBytes(folder + "sound-04.mp3"), dltest::readBytes(dir / "four.mp3"));

    // Downloaded to a second unit, it gives the first unit's flash.
    recovered.projectPath = b.recovery.projectPath;
    // loadProjectFile fills only the record; the path, the folder and the open flag of the
    // document are set by hand before the download.
    recovered.projectFolder = folder;
    recovered.projectOpen = true;
    SimUnit second(clock);
    ASSERT_EQ(downloadTo(recovered, second, clock), DownloadOutcome::Success);
    EXPECT_TRUE(withoutStampAndDate(first.unit->flash()) == withoutStampAndDate(second.unit->flash()));
}

TEST_F(BackupTest, RestoreOntoAnErasedUnitVerifies)
{
    const std::string folder = out / "b2/";
    const BackupResult b = backup(folder);
    ASSERT_TRUE(b.complete) << b.message;

    SimUnit erased(clock);
    const RestoreResult r = restoreBackup(*erased.link, folder, erased.pump);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.blocksVerified, 35u);
    // The flash is compared whole, with stamp and date, because a restore copies them where a
    // download would renew them. Blocks beyond the 35 of the image must agree as well.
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

TEST_F(BackupTest, RestoreRefusesAnIncompleteOrChangedBackup)
{
    const std::string folder = out / "b3/";
    ASSERT_TRUE(backup(folder).complete);
    SimUnit target(clock);

    {  // a changed image
        // Opening for both reading and writing keeps the content; an output stream alone would
        // empty the file. The inner block closes the stream, so the change is on disk before the
        // restore reads it. The test needs a byte other than 1 at offset 6000, or nothing would
        // change.
        std::fstream f(folder + "image.bin", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(6000);
        f.put('\x01');
    }
    RestoreResult r = restoreBackup(*target.link, folder, target.pump);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, folder + "image.bin: its SHA-256 is not the manifest's; the image was changed or damaged and "
                                  "is not restored.");

    // The image is still the changed one, so this message shows that the missing manifest is
    // reported first.
    fs::remove(folder + "manifest.json");
    r = restoreBackup(*target.link, folder, target.pump);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.ends_with("(a backup without its manifest is incomplete and is not restored)")) << r.message;
    // The count covers both refused restores, as they use the same unit.
    EXPECT_EQ(target.unit->commandCount('C'), 0) << "nothing was erased";
}

TEST_F(BackupTest, PartialBackupLeavesNoManifestAndNoImage)
{
    const std::string folder = out / "b4/";
    const UnitSetup setup = readUnitSetup(*first.link);
    ASSERT_TRUE(setup.ok());
    ASSERT_EQ(prepareBackupFolder(folder, false), "");
    // The limit counts bytes in both directions since the start. Adding the traffic so far lets
    // the setup above go through and silences the unit 4000 bytes into the backup. That is why the
    // steps are written out here instead of calling backup().
    first.unit->config().silentAfterBytes = first.unit->bytesFromPc() + first.unit->bytesToPc() + 4000;
    const BackupResult b = writeBackup(*first.link, setup, folder, first.pump);
    EXPECT_FALSE(b.complete);
    EXPECT_TRUE(b.message.starts_with("The unit stopped answering at block ")) << b.message;
    // The folder itself stays, but sound files must be gone too, not just the image and the
    // manifest.
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST(BackupFolder, ExistingFoldersAreRefusedUnlessForcedAndOnlyBackupsAreEmptied)
{
    dltest::TempFolder top;
    const std::string fresh = top / "new/";
    EXPECT_EQ(prepareBackupFolder(fresh, false), "");
    EXPECT_TRUE(fs::is_directory(fresh));
    EXPECT_EQ(prepareBackupFolder(fresh, false), "") << "an empty folder is taken";

    // These files hold no valid backup data; their names alone make them count as parts of a
    // backup.
    for (const char* name : {"manifest.json", "image.bin", "sound-07.mp3", "show.psf"})
        dltest::makeFile(fresh + name, 10);
    EXPECT_EQ(prepareBackupFolder(fresh, false),
              fresh + ": the folder is not empty; a backup is written into a new or empty folder only (--force "
                      "replaces an earlier backup there).");
    EXPECT_TRUE(fs::exists(fresh + "manifest.json"));

    dltest::makeFile(fresh + "letter.txt", 10);
    // One foreign file blocks the emptying even when forced. The manifest is still there
    // afterwards, so the names are checked before anything is deleted.
    EXPECT_EQ(prepareBackupFolder(fresh, true),
              fresh + ": holds letter.txt, which is not part of a backup; the folder is not emptied.");
    EXPECT_TRUE(fs::exists(fresh + "manifest.json"));

    fs::remove(fresh + "letter.txt");
    EXPECT_EQ(prepareBackupFolder(fresh, true), "");
    EXPECT_TRUE(fs::is_empty(fresh));

    dltest::makeFile(top / "file", 10);
    // Force does not help here: a plain file in the folder's place is refused and not replaced.
    EXPECT_EQ(prepareBackupFolder(top / "file", true), top / "file" + ": is not a folder.");
}
