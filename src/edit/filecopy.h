// Copying an audio file into the project folder. The copy goes into a
// temporary file beside the target, is flushed to the disk and only then
// renamed over the target, so the target is either the old file or the whole
// new one, never half of it. The copy keeps the source's time stamp and
// permission bits. Progress is reported in the copy window's steps: one step
// after every 20 blocks of 2048 bytes.
#pragma once

#include "base/progress.h"
#include "base/translatable.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorn {

inline constexpr std::int64_t kCopyBlockSize = 2048;
inline constexpr std::int64_t kCopyBlocksPerStep = 20;

// Reasons that the system gives no text for.
inline constexpr const char* kNotRegularFileReason = VORN_TR_NOOP("vorn", "it is not a regular file");
inline constexpr const char* kShortReadReason =
    VORN_TR_NOOP("vorn", "the file became shorter while it was being copied");

// The last step of the copy window's bar for a source of sizeBytes: the size
// / 2048 / 20, to the nearest whole number (halves to even).
std::int64_t copyProgressMaximum(std::int64_t sizeBytes);

struct CopyResult {
    bool ok = false;
    bool copied = false;   // bytes were copied (false when source and target are one file)
    std::string file;      // on failure: the file the failure is about
    std::string reason;    // on failure: why, in the system's words
};

// The copy tells its observer (0, maximum) before the first byte, then the
// new position (at most maximum) after every 20 blocks; the copy window moves
// its bar and lets window messages run from there.

// The system calls of the copy's data path, so that tests can make them fail
// (a full disk, an input/output error) also when they run as root.
class CopySystem {
public:
    virtual ~CopySystem() = default;
    virtual ssize_t read(int fd, void* buffer, std::size_t size);
    virtual ssize_t write(int fd, const void* buffer, std::size_t size);
    virtual int fsync(int fd);
};

// Copies source over target (created or replaced) as described above.
// Source and target being one file copies nothing and succeeds. A source that
// cannot be opened or read, is not a regular file or shrinks while it is
// read, and a target that cannot be created, written, flushed or renamed into
// place, fail with the file and the reason; the target is then left as it was
// and no temporary file remains.
CopyResult copyFileSafely(const std::string& source, const std::string& target, ProgressObserver* observer = nullptr,
                          CopySystem* system = nullptr);

}  // namespace vorn
