#include "project/projectlock.h"

#include "base/posixfile.h"
#include "base/regularfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace vorn {

namespace {

bool sameInode(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when path leads to the file open on fd.
bool names(int fd, const std::string& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && sameInode(open, named);
}

}  // namespace

std::unique_ptr<ProjectLock> ProjectLock::acquire(const std::string& path, int waitMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        int error = 0;
        Fd fd(tryOpenRegular(path, O_RDONLY, error));
        if (fd.get() < 0)
            throw FileError(path, openErrorText(error));
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            // While this program waited, the holder may have replaced the
            // file by a rename: the lock counts only on the file the name
            // leads to now.
            if (names(fd.get(), path)) {
                const int kept = ::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0);
                if (kept < 0)
                    throwFileError(path);
                return std::unique_ptr<ProjectLock>(new ProjectLock(kept));
            }
            continue;  // a new file is there: lock that one
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            throwFileError(path);
        if (Clock::now() >= deadline)
            throw ProjectBusy(path);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ProjectLock::~ProjectLock()
{
    for (int fd : fds_)
        ::close(fd);
}

bool ProjectLock::holds(const std::string& path) const
{
    for (int fd : fds_)
        if (names(fd, path))
            return true;
    return false;
}

void ProjectLock::add(int fd, const std::string& path)
{
    const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kept < 0)
        throwFileError(path);
    // Nobody else knows the new file yet, so this cannot have to wait.
    if (::flock(kept, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(kept);
        errno = error;
        throwFileError(path);
    }
    fds_.push_back(kept);
}

void ProjectLock::keepOnly(const std::string& path)
{
    // With the file gone altogether, the lock stays as it was.
    if (!holds(path))
        return;
    std::vector<int> kept;
    for (int fd : fds_) {
        if (names(fd, path))
            kept.push_back(fd);
        else
            ::close(fd);
    }
    fds_ = std::move(kept);
}

}  // namespace vorn
