// A unit's backup folder: "image.bin" (the blocks read, block 0 on), the
// recovered project with its sound files, and "manifest.json" (the unit's
// identity, the time, the stamp, the block count and the SHA-256 of the image
// and of every file). The manifest is written last, through a rename: a
// folder without one is an incomplete backup and is never restored.
// Restore writes the image back as it was read and verifies every block.
#pragma once

#include "backup/recover.h"
#include "backup/unitimage.h"
#include "base/clock.h"
#include "link/link.h"
#include "link/linkhistory.h"

#include <string>
#include <vector>

namespace vorn {

inline constexpr const char* kImageFileName = "image.bin";
inline constexpr const char* kManifestFileName = "manifest.json";
inline constexpr const char* kManifestFormat = "vorn-backup 1";

// Makes folder ready for a new backup: creates it, or takes it when empty.
// A folder that holds anything is refused unless force; with force it is
// emptied first (manifest first, so that it is never taken for a complete
// backup meanwhile), but only when everything in it is a backup's own file
// (manifest, image, sound files, project files): any other file is never
// removed. Returns why not, or "" when the folder is ready.
std::string prepareBackupFolder(const std::string& folder, bool force);

struct BackupResult {
    bool complete = false;
    std::string message;          // why it is incomplete
    std::uint64_t blocks = 0;     // in image.bin
    std::string imageSha256;      // of image.bin, when complete
    Recovery recovery;
};

// Reads the unit whose setup was read into folder (prepared, with a
// trailing '/'): image.bin through a file of its own renamed into place, the
// recovered project, then the manifest. Anything that fails leaves no
// manifest; a partial image is removed.
BackupResult writeBackup(Link& link, const UnitSetup& unit, const std::string& folder, Pump& pump,
                         ProgressObserver* observer = nullptr);

// A backup as one operation of the history. Made before anything is read
// (the "started" line), it reads and checks the unit's setup; write() writes
// the backup and the "finished" line. A run that ends before write() is
// finished by refuse() (a folder that cannot take the backup) or, without
// it, as aborted (the user did not go on). A backup that does not complete
// removes the folder again when the run's preparation made it and it is
// left empty.
class BackupRun {
public:
    BackupRun(Link& link, const std::string& folder);
    ~BackupRun();
    BackupRun(const BackupRun&) = delete;
    BackupRun& operator=(const BackupRun&) = delete;

    // The unit's setup; when it is not ok the finished line is written.
    const UnitSetup& unit() const { return unit_; }
    void refuse(const std::string& reason);
    BackupResult write(Pump& pump, ProgressObserver* observer = nullptr);

private:
    Link& link_;
    std::string folder_;
    bool folderExisted_ = false;  // before the run: a folder the run made goes again when it stays empty
    UnitRecord record_;
    UnitSetup unit_;
};

// The manifest of a backup, as far as restore needs it.
struct Manifest {
    bool ok = false;
    std::string message;
    std::uint64_t blocks = 0;
    std::string imageSha256;
    std::uint16_t stamp = 0;
    std::string unit;  // identity
};
Manifest readManifest(const std::string& folder);

struct RestoreResult {
    bool ok = false;
    bool cancelled = false;
    std::string message;
    std::uint64_t blocksVerified = 0;
};

// Writes folder's image back: checks the manifest and the image's SHA-256,
// checks the image's length and setup file against the unit's memory and
// that every block the read-back compares is one the restore writes or an
// erased one (restoreImageProblem), and only then erases the flash,
// sends the setup blocks and every file as the download does, then reads back
// and compares every block of the image. The restore is one operation of
// the history.
RestoreResult restoreBackup(Link& link, const std::string& folder, Pump& pump, ProgressObserver* observer = nullptr);

}  // namespace vorn
