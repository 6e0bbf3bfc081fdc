/*
 * Saves a unit's flash to a folder and writes such a folder back. For a backup, BackupRun reads
 * the unit's setup and writeBackup streams the blocks into the image, recovers the project from
 * that image and then describes all the files in the manifest. For a restore, readManifest
 * supplies the block count and digest that restoreImage holds the image against before it touches
 * the flash. Failures travel as message texts in the result structs, and both directions end by
 * recording their outcome in the unit's history.
 */
#include "backup/backup.h"
#include "link/statustext.h"

#include "base/sha256.h"
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/jsonreader.h"
#include "base/jsonwriter.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "download/downloadworkflow.h"
#include "base/pathparts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace vorn {

namespace {

namespace fs = std::filesystem;

// A name a backup writes: its manifest, image, sound files, project files,
// and the temporary files they are written through.
bool isBackupFileName(const std::string& name)
{
    if (name == kManifestFileName || name == kImageFileName)
        return true;
    // The length test comes first, so positions 6 and 7 exist when the digits are looked at:
    // "sound-07.mp3" is 12 characters, 6 + 2 + 4.
    if (name.size() == 12 && name.starts_with("sound-") && name.ends_with(".mp3")
        && std::isdigit(static_cast<unsigned char>(name[6])) && std::isdigit(static_cast<unsigned char>(name[7])))
        return true;
    if (lowerExtension(name) == "psf")
        return true;
    return name.starts_with(".") && name.ends_with(".tmp");
}

std::string isoTime(const LocalDateTime& t)
{
    char s[32];
    std::snprintf(s, sizeof s, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return s;
}

// Erases the flash and sends the image's setup blocks and files as the
// download does; the observer sees every block.
class BlockCounter : public ProgressObserver {
public:
    // Turns the per-file counts of several sendData calls, and the verify that follows them, into
    // one count against a single total. The observer may be null; blocks are still counted then,
    // and nothing is ever cancelled.
    BlockCounter(ProgressObserver* observer, std::uint64_t total) : observer_(observer), total_(total) {}
    void progress(ProgressPhase phase, std::uint64_t blockOfFile, std::uint64_t) override
    {
        // The block number within the file serves only to tell a start from a block; what the
        // observer gets is the running count.
        if (blockOfFile > 0)  // 0: a file starts
            step(phase);
    }
    // One more block of the whole run.
    void step(ProgressPhase phase)
    {
        ++done;
        if (observer_)
            observer_->progress(phase, done, total_);
    }
    bool cancelled() override { return observer_ && observer_->cancelled(); }
    std::uint64_t done = 0;

private:
    ProgressObserver* observer_;
    std::uint64_t total_;
};

}  // namespace

std::string prepareBackupFolder(const std::string& folder, bool force)
{
    std::error_code ec;
    const fs::path dir(folder);
    const auto st = fs::symlink_status(dir, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        return folder + ": " + ec.message();
    if (!fs::exists(st)) {
        if (!fs::create_directory(dir, ec))
            return folder + ": cannot create the folder: " + ec.message();
        return {};
    }
    if (!fs::is_directory(st))
        return folder + ": is not a folder.";
    // All entries are collected before anything is judged or removed, so the folder is not changed
    // while it is being walked.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    // An error also ends the loop above, so it must be tested before entries.empty(): a listing
    // that broke off would otherwise pass for an empty folder.
    if (ec)
        return folder + ": " + ec.message();
    if (entries.empty())
        return {};
    if (!force)
        return folder + ": the folder is not empty; a backup is written into a new or empty folder only "
                        "(--force replaces an earlier backup there).";
    // The whole list is checked before the first removal, so one foreign file leaves everything in
    // place. The link itself is examined, not its target, so a symbolic link with a backup's file
    // name is refused too.
    for (const auto& e : entries)
        if (!isBackupFileName(e.filename().string()) || !fs::is_regular_file(fs::symlink_status(e)))
            return folder + ": holds " + e.filename().string()
                   + ", which is not part of a backup; the folder is not emptied.";
    // The manifest first: from here on the folder is plainly incomplete.
    std::sort(entries.begin(), entries.end(), [](const fs::path& a, const fs::path& b) {
        // Comparing the two tests with > sorts true before false: the manifest against another
        // file gives 1 > 0 and goes first, and all other files rank as equal.
        return (a.filename() == kManifestFileName) > (b.filename() == kManifestFileName);
    });
    for (const auto& e : entries)
        if (!fs::remove(e, ec))
            return e.string() + ": cannot remove it: " + ec.message();
    return {};
}

BackupResult writeBackup(Link& link, const UnitSetup& unit, const std::string& folder, Pump& pump,
                         ProgressObserver* observer)
{
    BackupResult result;
    // Taken once, so that the recovered project and the manifest are given the same time even when
    // the read is long.
    const LocalDateTime when = link.clock().localNow();
    const std::string imagePath = folder + kImageFileName;
    Sha256 imageSha;
    try {
        ReplacementFile image(imagePath);
        const Block erased = [] {
            Block b;
            b.fill(0xFF);
            return b;
        }();
        std::uint64_t next = 0;  // the next block of image.bin
        auto sink = [&](std::uint64_t k, const Block& b) {
            // The position in the file must equal the block number. With next at 10 and k at 13,
            // blocks 10 to 12 are written as erased and k follows as block 13. This needs k to
            // rise from call to call; a k below next would be appended in the wrong place. The
            // filler goes into the digest as well, because restore hashes the whole file.
            for (; next < k; ++next) {  // blocks between files that were not read
                image.write(erased.data(), erased.size());
                imageSha.update(erased.data(), erased.size());
            }
            image.write(b.data(), b.size());
            imageSha.update(b.data(), b.size());
            ++next;
        };
        const ImageRead read = readUnitImage(link, unit, sink, pump, observer);
        if (!read.complete()) {
            image.discard();
            result.message = read.message;
            return result;
        }
        // The commit has to come before recoverProject, which is given the image by its path.
        image.commit();
        result.blocks = next;  // the last file's last block ends it: layout.imageBlocks()
        result.imageSha256 = imageSha.hexDigest();
    } catch (const FileError& e) {
        result.message = e.what();
        return result;
    }

    // A failure here returns with the image already in the folder but no manifest, so the folder
    // does not count as a backup.
    result.recovery = recoverProject(imagePath, unit.status, folder, when);
    if (!result.recovery.ok) {
        result.message = result.recovery.message;
        return result;
    }

    try {
        std::ostringstream text;
        JsonWriter json(text);
        json.beginObject();
        json.field("format", kManifestFormat);
        json.key("unit");
        json.beginObject();
        json.field("identity", serialText(unit.status));
        json.field("memoryKB", static_cast<std::int64_t>(unitMemoryBytes(unit.status) / 1024));
        json.field("firmware",
                   std::to_string(unit.status.firmwareMajor) + "." + std::to_string(unit.status.firmwareMinor));
        json.field("options", static_cast<int>(unit.status.options));
        json.endObject();
        json.field("time", isoTime(when));
        json.field("stamp", static_cast<int>(unit.layout.stamp));
        json.field("blocks", result.blocks);
        json.field("imageSha256", result.imageSha256);
        json.field("project", fileNameOf(result.recovery.projectPath));
        json.key("files");
        json.beginArray();
        std::vector<std::string> files = {imagePath, result.recovery.projectPath};
        files.insert(files.end(), result.recovery.files.begin(), result.recovery.files.end());
        for (const std::string& path : files) {
            // Each file is opened and hashed again from disk, the image included. Its imageSha256
            // above was taken from the blocks as they were handed to the file. A file that cannot
            // be read throws, and then no manifest is written.
            Fd fd(openRegular(path, O_RDONLY));
            json.beginObject();
            json.field("name", fileNameOf(path));
            json.field("size", regularFileSize(fd.get(), path));
            json.field("sha256", sha256OfFile(path));
            json.endObject();
        }
        json.endArray();
        json.endObject();
        text << "\n";
        const std::string bytes = text.str();
        // The text is built in full first and written only after every listed file has been read
        // and hashed, so a failure on the way leaves no manifest behind.
        writeFileAtomically(folder + kManifestFileName, bytes.data(), bytes.size());
    } catch (const FileError& e) {
        result.message = e.what();
        return result;
    }
    result.complete = true;
    return result;
}

Manifest readManifest(const std::string& folder)
{
    Manifest m;
    const std::string path = folder + kManifestFileName;
    std::string text;
    try {
        Fd fd(openRegular(path, O_RDONLY));
        const std::uint64_t size = regularFileSize(fd.get(), path);
        // Tested before the text is resized, so an oversized file costs no memory.
        if (size > JsonLimits{}.maxBytes) {
            m.message = path + ": too large for a manifest.";
            return m;
        }
        text.resize(size);
        if (!readAll(fd.get(), text.data(), text.size()))
            throwFileError(path);
    } catch (const FileError& e) {
        m.message = std::string(e.what()) + " (a backup without its manifest is incomplete and is not restored)";
        return m;
    }
    const JsonParse parse = parseJson(text);
    if (!parse.ok) {
        m.message = path + ": " + parse.message();
        return m;
    }
    const JsonValue& v = parse.value;
    // Returns null for a missing key, for a value of another type and for a root that is not an
    // object, so the condition below can treat all three alike.
    auto field = [&](const char* key, JsonValue::Type type) -> const JsonValue* {
        const JsonValue* f = v.type == JsonValue::Type::Object ? v.find(key) : nullptr;
        return f && f->type == type ? f : nullptr;
    };
    const JsonValue* format = field("format", JsonValue::Type::String);
    const JsonValue* blocks = field("blocks", JsonValue::Type::Number);
    const JsonValue* sha = field("imageSha256", JsonValue::Type::String);
    const JsonValue* stamp = field("stamp", JsonValue::Type::Number);
    // The order matters: each pointer is tested before it is used. The block count is bounded to
    // 0..16777216 before restore multiplies it by kBlockSize. Of the digest only the length is
    // checked, 64 hex digits for SHA-256; a wrong digit shows up later, when it is compared with
    // the image's.
    if (!format || format->text != kManifestFormat || !blocks || !blocks->fitsInt64 || blocks->intValue < 0
        || blocks->intValue > 0x1000000 || !sha || sha->text.size() != 64 || !stamp || !stamp->fitsInt64) {
        m.message = path + ": not a manifest of this program's backups.";
        return m;
    }
    m.blocks = static_cast<std::uint64_t>(blocks->intValue);
    m.imageSha256 = sha->text;
    m.stamp = static_cast<std::uint16_t>(stamp->intValue);
    // The identity is optional: without it the manifest is still ok and unit stays empty.
    if (const JsonValue* unit = field("unit", JsonValue::Type::Object))
        if (const JsonValue* id = unit->find("identity"); id && id->type == JsonValue::Type::String)
            m.unit = id->text;
    m.ok = true;
    return m;
}

BackupRun::BackupRun(Link& link, const std::string& folder)
    : link_(link), folder_(folder), record_(link, historyop::kBackup, folder)
{
    std::error_code ec;
    // This has to be noted before prepareBackupFolder runs, since afterwards the folder exists
    // either way and write() could not tell whether it may remove it.
    folderExisted_ = fs::exists(fs::symlink_status(folder_, ec));
    unit_ = readUnitSetup(link_);
    if (!unit_.ok())
        record_.finish(false, unit_.message);
}

BackupRun::~BackupRun()
{
    // Runs on every path, also after write() or refuse() has finished the record, so the first
    // result given to UnitRecord must be the one that stands.
    record_.finish(historyresult::kAborted, "not read: the user did not go on");
}

void BackupRun::refuse(const std::string& reason)
{
    record_.finish(false, reason);
}

BackupResult BackupRun::write(Pump& pump, ProgressObserver* observer)
{
    const BackupResult b = writeBackup(link_, unit_, folder_, pump, observer);
    if (!b.complete && !folderExisted_) {
        std::error_code ec;
        // If the recovery failed after the image was committed, image.bin is in the folder, so
        // this removal fails and the folder stays. The error is dropped on purpose: the result
        // already carries the reason.
        fs::remove(folder_, ec);  // only an empty folder goes
    }
    if (b.complete) {
        record_.entry().project = historyProjectPath(b.recovery.projectPath);
        record_.setImage(b.imageSha256, b.blocks * kBlockSize, unit_.layout.stamp);
    }
    // BackupResult has no flag for a cancel; it is known only by its text. The message must
    // therefore reach this point unchanged, or a cancelled backup is recorded as failed.
    const bool cancelled = b.message == backuptext::kCancelled;
    record_.finish(b.complete ? historyresult::kOk : cancelled ? historyresult::kAborted : historyresult::kFailed,
                   b.message);
    return b;
}

namespace {

RestoreResult restoreImage(Link& link, const std::string& folder, const Manifest& manifest, Pump& pump,
                           ProgressObserver* observer)
{
    RestoreResult r;
    const std::string imagePath = folder + kImageFileName;
    std::vector<std::uint8_t> image;
    try {
        Fd fd(openRegular(imagePath, O_RDONLY));
        const std::uint64_t size = regularFileSize(fd.get(), imagePath);
        // The length must match exactly. Later steps index the buffer by block number up to
        // manifest.blocks, so a shorter image would be read past its end.
        if (size != manifest.blocks * kBlockSize) {
            r.message = imagePath + ": " + std::to_string(size) + " bytes, the manifest says "
                        + std::to_string(manifest.blocks) + " blocks; the backup is not restored.";
            return r;
        }
        image.resize(size);
        if (!readAll(fd.get(), image.data(), image.size()))
            throwFileError(imagePath);
    } catch (const FileError& e) {
        r.message = e.what();
        return r;
    }
    Sha256 sha;
    sha.update(image.data(), image.size());
    // The digest is taken of the buffer that is later sent and compared, so a change to the file
    // after this point has no effect on the restore.
    if (sha.hexDigest() != manifest.imageSha256) {
        r.message = imagePath + ": its SHA-256 is not the manifest's; the image was changed or damaged and is not "
                                "restored.";
        return r;
    }
    // The status is read afresh because the memory size below comes from it; the image is measured
    // against the unit connected now, not the one it was read from.
    if (!link.linkTest() || !link.readUnitStatus()) {
        r.message = backuptext::kNoConnection;
        return r;
    }
    const std::uint64_t memory = unitMemoryBytes(link.unitStatus());
    if (manifest.blocks > memory / kBlockSize) {  // before the setup file, whose files then lie outside it
        r.message = imagePath + ": " + restoreImageProblem(image, SetupLayout{}, memory) + "; the backup is not restored.";
        return r;
    }
    const SetupLayout layout = checkUnitSetup(image, memory);
    if (!layout.ok) {
        r.message = layout.problem;
        return r;
    }
    if (const std::string problem = restoreImageProblem(image, layout, memory); !problem.empty()) {
        r.message = imagePath + ": " + problem + "; the backup is not restored.";
        return r;
    }
    // Every return above happens before the erase. From here on the old contents are gone, and a
    // result that is not ok can leave the unit with only part of the image.
    if (!link.eraseFlash()) {
        r.message = "The unit's flash could not be erased.";
        return r;
    }
    // The total covers sending and verifying: with 40 blocks to send and 50 in the image it is 90,
    // and the verify carries on from where the sending stopped.
    BlockCounter counter(observer, layout.blocksToRead() + manifest.blocks);
    // start is a block number and bytes a length that need not fill its last block. Nothing is
    // bounds-checked here, so each range must already lie within the image. The offset is widened
    // before the multiplication to keep it from wrapping in 32 bits.
    auto send = [&](std::uint32_t start, std::size_t bytes) {
        return link.sendData(static_cast<std::uint16_t>(start),
                             std::span(image.data() + std::size_t(start) * kBlockSize, bytes), &counter);
    };
    if (!send(0, kSetupBytes)) {
        // sendData returns false for a cancel and for a failure alike, so the observer is asked
        // again to choose the message and the recorded outcome.
        r.cancelled = counter.cancelled();
        r.message = r.cancelled ? backuptext::kRestoreCancelled : "The unit did not store the setup blocks.";
        return r;
    }
    // Blocks between the files are not sent. The erase leaves them at 0xFF, which is also what
    // writeBackup puts into the image for blocks that were not read.
    for (const UnitFile& f : layout.files)
        if (!send(f.startBlock, f.size)) {
            r.cancelled = counter.cancelled();
            r.message = r.cancelled ? backuptext::kRestoreCancelled
                                    : "The unit did not store file " + std::to_string(f.index) + ".";
            return r;
        }
    Block b{};
    // Runs over the whole image, gaps included, so it also catches a block that the erase did not
    // clear.
    for (std::uint64_t k = 0; k < manifest.blocks; ++k) {
        if (!link.readBlock(static_cast<std::uint32_t>(k), b)) {
            r.message = "The unit stopped answering at block " + std::to_string(k) + " of the verify.";
            return r;
        }
        if (std::memcmp(b.data(), image.data() + k * kBlockSize, kBlockSize) != 0) {
            r.message = "Block " + std::to_string(k) + " differs from the image after the restore.";
            return r;
        }
        // Counts only blocks that matched, so a difference at block 12 returns with 12, for blocks
        // 0 to 11.
        ++r.blocksVerified;
        counter.step(ProgressPhase::Verify);
        pump.pump();
        // Asked after the pump, so a cancel that arrives during it takes effect at this block. All
        // data has been sent by then: only the check is cut short, but the restore does not count
        // as ok, even at the last block.
        if (counter.cancelled()) {
            r.cancelled = true;
            r.message = backuptext::kCancelled;
            return r;
        }
    }
    r.ok = true;
    return r;
}

}  // namespace

RestoreResult restoreBackup(Link& link, const std::string& folder, Pump& pump, ProgressObserver* observer)
{
    // The record is opened before the manifest is read, so a folder without a usable manifest also
    // appears in the history, as a failed restore.
    UnitRecord record(link, historyop::kRestore, folder);
    const Manifest manifest = readManifest(folder);
    RestoreResult r;
    if (manifest.ok) {
        // Set before the restore starts, so that a failed or cancelled one is also recorded with
        // the image it was meant to write.
        record.setImage(manifest.imageSha256, manifest.blocks * kBlockSize, manifest.stamp);
        r = restoreImage(link, folder, manifest, pump, observer);
    } else {
        r.message = manifest.message;
    }
    record.finish(r.ok ? historyresult::kOk : r.cancelled ? historyresult::kAborted : historyresult::kFailed,
                  r.ok ? "" : r.message);
    return r;
}

}  // namespace vorn
