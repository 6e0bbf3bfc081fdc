#include "base/filelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorn {

namespace {

// Opens without blocking (a FIFO put in the lock file's place cannot hang
// the program) and for writing where allowed: some network file systems lock
// only files open for writing, while a lock file made by another user may be
// readable only, which is enough for a local lock.
int openForLock(const std::string& path, int extra)
{
    const int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extra;
    int fd = ::open(path.c_str(), O_RDWR | flags, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS) && !(extra & O_CREAT))
        fd = ::open(path.c_str(), O_RDONLY | flags);
    return fd;
}

}  // namespace

FileLock::Result FileLock::acquire(const std::string& path, Target target)
{
    Result result;
    int fd = -1;
    if (target == Target::Device) {
        fd = openForLock(path, 0);
    } else {
        // An existing file is opened as it is, so that a lock file another
        // user made in a shared folder is used, not refused as a stranger's.
        fd = openForLock(path, O_NOFOLLOW);
        if (fd < 0 && errno == ENOENT) {
            fd = openForLock(path, O_NOFOLLOW | O_CREAT | O_EXCL);
            if (fd < 0 && errno == EEXIST)
                fd = openForLock(path, O_NOFOLLOW);
        }
    }
    if (fd < 0) {
        result.error = path + ": " + (errno == ELOOP ? "is a symbolic link" : std::strerror(errno));
        return result;
    }
    struct stat st {};
    const bool rightKind = ::fstat(fd, &st) == 0
                           && (target == Target::Device ? S_ISCHR(st.st_mode) : S_ISREG(st.st_mode));
    if (!rightKind) {
        ::close(fd);
        result.error = path + (target == Target::Device ? ": not a device" : ": not a plain file");
        return result;
    }
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int saved = errno;
        ::close(fd);
        if (saved == EWOULDBLOCK) {
            result.status = Status::Busy;
        } else {
            result.error = path + ": " + std::strerror(saved);
        }
        return result;
    }
    result.status = Status::Locked;
    result.lock.reset(new FileLock(fd, path));
    return result;
}

FileLock::~FileLock()
{
    ::close(fd_);
}

}  // namespace vorn
