// The lock a program holds on a project file while it reads, changes and
// saves it, so that two programs (two vornctl runs, the windows and vornctl)
// never save over each other's changes.
//
// It is a flock on the project file itself, not on a lock file beside it:
// every hard link and symbolic link to the project reaches the same file and
// so the same lock, nothing is left behind when a program dies, and a folder
// the user may not write to needs nothing new. A save that replaces the file
// by a rename moves the lock onto the new file before the rename; a program
// that was waiting on the old file sees that its name now leads elsewhere
// and waits on the new file instead.
#pragma once

#include "base/fileerror.h"

#include <memory>
#include <string>
#include <vector>

namespace vorn {

// The project is locked by another program for longer than the wait.
inline constexpr const char* kProjectBusyText =
    VORN_TR_NOOP("vorn", "the project is busy: another program is changing it; try again");

// How long a program waits for another one to finish its change.
inline constexpr int kProjectLockWaitMs = 10000;

class ProjectBusy : public FileError {
public:
    explicit ProjectBusy(const std::string& path) : FileError(path, kProjectBusyText) {}
};

class ProjectLock {
public:
    // Locks the regular file at path (a symbolic link followed), waiting up
    // to waitMs while another program holds it. Throws ProjectBusy after the
    // wait, FileError when the file cannot be opened (missing, a folder, a
    // FIFO: never blocks).
    static std::unique_ptr<ProjectLock> acquire(const std::string& path, int waitMs = kProjectLockWaitMs);

    ~ProjectLock();
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    // True when path leads to the locked file now.
    bool holds(const std::string& path) const;

    // Locks the file open on fd as well: a new file about to be renamed
    // over the locked one, so that the lock is on it from the moment it is
    // the project. Throws FileError for path when it cannot be locked.
    void add(int fd, const std::string& path);
    // Lets go of every locked file that path no longer leads to (the old
    // file after the rename, or the new one when the rename failed).
    void keepOnly(const std::string& path);

private:
    explicit ProjectLock(int fd) : fds_{fd} {}
    std::vector<int> fds_;
};

}  // namespace vorn
