/*
 * Repeats read and write until the whole buffer has moved, as one call may transfer less than
 * asked, and retries calls that a signal interrupted.
 */
#include "base/posixfile.h"

#include <cerrno>
#include <sys/types.h>
#include <unistd.h>

namespace vorn {

Fd::~Fd()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool Fd::close()
{
    int fd = fd_;
    // Cleared before the system call, so that the destructor does not close the same number again,
    // even when this close fails.
    fd_ = -1;
    return ::close(fd) == 0;
}

bool writeAll(int fd, const void* data, std::size_t size)
{
    auto p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            // A write that takes nothing sets no errno, so one is supplied; trying again could
            // loop forever.
            errno = ENOSPC;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, void* data, std::size_t size)
{
    const auto got = readUpTo(fd, data, size);
    if (!got)
        return false;
    if (*got < size) {
        errno = EIO;
        return false;
    }
    return true;
}

std::optional<std::size_t> readUpTo(int fd, void* data, std::size_t size)
{
    auto p = static_cast<unsigned char*>(data);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, p + got, size - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

}  // namespace vorn
