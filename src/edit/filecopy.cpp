#include "edit/filecopy.h"

#include "base/posixfile.h"
#include "base/rounding.h"
#include "project/project.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vorn {

namespace {

constexpr std::int64_t kStepBytes = kCopyBlockSize * kCopyBlocksPerStep;
// Bytes moved per read and write: many steps at once, as a step is small.
constexpr std::int64_t kChunkBytes = std::int64_t(1) << 20;
// The disk starts writing the copy every this many bytes, so that the flush
// at the end has little left to do.
constexpr std::int64_t kWritebackBytes = std::int64_t(8) << 20;
constexpr const char* kTempNamePart = ".vorn-copy-";

CopyResult failure(const std::string& file, const std::string& reason)
{
    CopyResult r;
    r.file = file;
    r.reason = reason;
    return r;
}

CopyResult systemFailure(const std::string& file)
{
    return failure(file, std::strerror(errno));
}

// Removes the temporary file unless the copy was renamed into place.
class TempFile {
public:
    explicit TempFile(std::string path) : path_(std::move(path)) {}
    ~TempFile()
    {
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return path_; }
    void keep() { path_.clear(); }

private:
    std::string path_;
};

void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // makes the rename itself durable; a failure here loses nothing
        ::close(fd);
    }
}

}  // namespace

ssize_t CopySystem::read(int fd, void* buffer, std::size_t size)
{
    return ::read(fd, buffer, size);
}

ssize_t CopySystem::write(int fd, const void* buffer, std::size_t size)
{
    return ::write(fd, buffer, size);
}

int CopySystem::fsync(int fd)
{
    return ::fsync(fd);
}

std::int64_t copyProgressMaximum(std::int64_t sizeBytes)
{
    return roundHalfEven(sizeBytes, kStepBytes);
}

CopyResult copyFileSafely(const std::string& source, const std::string& target, ProgressObserver* observer,
                          CopySystem* system)
{
    CopySystem plain;
    CopySystem& sys = system ? *system : plain;

    // O_NONBLOCK: a FIFO in the source's place must not hang the program; it
    // is refused below as not a regular file.
    Fd in(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.get() < 0)
        return systemFailure(source);
    struct stat st {};
    if (::fstat(in.get(), &st) != 0)
        return systemFailure(source);
    if (!S_ISREG(st.st_mode))
        return failure(source, kNotRegularFileReason);

    // One file under two names: copying would only put the same bytes back.
    struct stat tt {};
    if (::stat(target.c_str(), &tt) == 0) {
        if (tt.st_dev == st.st_dev && tt.st_ino == st.st_ino) {
            CopyResult same;
            same.ok = true;
            return same;
        }
        if (S_ISDIR(tt.st_mode)) {
            errno = EISDIR;
            return systemFailure(target);
        }
        if (!S_ISREG(tt.st_mode))
            return failure(target, kNotRegularFileReason);
    }

    std::string tempPath = folderOf(target) + kTempNamePart + "XXXXXX";
    const int outFd = ::mkostemp(tempPath.data(), O_CLOEXEC);
    if (outFd < 0)
        return systemFailure(target);
    Fd out(outFd);
    TempFile temp(tempPath);

    const std::int64_t size = st.st_size;
    const std::int64_t maximum = copyProgressMaximum(size);
    if (observer)
        observer->progress(ProgressPhase::Copy, 0, static_cast<std::uint64_t>(maximum));

    std::vector<char> buffer(static_cast<std::size_t>(kChunkBytes));
    std::int64_t copied = 0;
    std::int64_t position = 0;
    std::int64_t writtenBack = 0;
    while (copied < size) {
        const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(kChunkBytes, size - copied));
        std::size_t got = 0;
        while (got < want) {
            const ssize_t n = sys.read(in.get(), buffer.data() + got, want - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return systemFailure(source);
            if (n == 0)
                return failure(source, kShortReadReason);
            got += static_cast<std::size_t>(n);
        }
        std::size_t put = 0;
        while (put < got) {
            const ssize_t n = sys.write(out.get(), buffer.data() + put, got - put);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n == 0)
                    errno = ENOSPC;
                return systemFailure(target);
            }
            put += static_cast<std::size_t>(n);
        }
        copied += static_cast<std::int64_t>(got);
        if (copied - writtenBack >= kWritebackBytes) {
            ::sync_file_range(out.get(), writtenBack, copied - writtenBack, SYNC_FILE_RANGE_WRITE);
            writtenBack = copied;
        }
        // One step after every 20 blocks, however many a chunk held.
        const std::int64_t reached = std::min(copied / kStepBytes, maximum);
        while (observer && position < reached)
            observer->progress(ProgressPhase::Copy, static_cast<std::uint64_t>(++position),
                               static_cast<std::uint64_t>(maximum));
    }

    // The copy gets the source's permission bits and time stamps, and reaches
    // the disk before it takes the target's name.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (::fchmod(out.get(), st.st_mode & 07777) != 0 || ::futimens(out.get(), times) != 0)
        return systemFailure(target);
    if (sys.fsync(out.get()) != 0)
        return systemFailure(target);
    if (!out.close())
        return systemFailure(target);
    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        return systemFailure(target);
    temp.keep();
    syncFolder(folderOf(target));

    CopyResult done;
    done.ok = true;
    done.copied = true;
    return done;
}

}  // namespace vorn
