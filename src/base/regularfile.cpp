#include "base/regularfile.h"

#include "base/fileerror.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace {

int notRegularError(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
}

}  // namespace

std::string openErrorText(int error)
{
    if (error == kNotRegularFile)
        return VORN_TR_NOOP("vorn", "not a regular file");
    return std::strerror(error);
}

int tryOpenRegular(const std::string& path, int flags, int& error, mode_t mode)
{
    // A look before the open keeps devices from being opened at all (opening
    // some has effects of its own); the check on the descriptor below is the
    // one that counts, as the path may change in between.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = notRegularError(st);
        return -1;
    }
    const bool truncate = (flags & O_TRUNC) != 0;
    int fd = ::open(path.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        error = errno;
        // A FIFO without a reader refuses a non-blocking open for writing
        // with ENXIO; say what it is instead.
        if (error == ENXIO && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            error = notRegularError(st);
        return -1;
    }
    auto fail = [&](int e) {
        ::close(fd);
        error = e;
        return -1;
    };
    if (::fstat(fd, &st) != 0)
        return fail(errno);
    if (!S_ISREG(st.st_mode))
        return fail(notRegularError(st));
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0)
        return fail(errno);
    if (truncate && ::ftruncate(fd, 0) != 0)
        return fail(errno);
    return fd;
}

int openRegular(const std::string& path, int flags, mode_t mode)
{
    int error = 0;
    int fd = tryOpenRegular(path, flags, error, mode);
    if (fd < 0)
        throw FileError(path, openErrorText(error));
    return fd;
}

std::uint64_t regularFileSize(int fd, const std::string& path)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throwFileError(path);
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<FileIdentity> fileIdentity(const std::string& path)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

bool sameFile(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    const auto ia = fileIdentity(a);
    return ia && ia == fileIdentity(b);
}

}  // namespace vorn
