// The real system calls behind the port backends.
#include "link/portsystem.h"

#include "base/regularfile.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define VORN_HAVE_PORT_IO 1
#else
#define VORN_HAVE_PORT_IO 0
#endif

namespace vorn {

int HostPortSystem::ioperm(unsigned long from, unsigned long count, int turnOn)
{
#if VORN_HAVE_PORT_IO
    return ::ioperm(from, count, turnOn);
#else
    (void)from;
    (void)count;
    (void)turnOn;
    // Fails the way the system call would, with -1 and errno, so callers need no separate case.
    errno = ENOSYS;
    return -1;
#endif
}

std::uint8_t HostPortSystem::inb(std::uint16_t address)
{
#if VORN_HAVE_PORT_IO
    return ::inb(address);
#else
    (void)address;
    // All bits set, as a PC commonly reads from an address where no device answers.
    return 0xFF;
#endif
}

void HostPortSystem::outb(std::uint8_t value, std::uint16_t address)
{
#if VORN_HAVE_PORT_IO
    ::outb(value, address);
#else
    (void)value;
    (void)address;
#endif
}

int HostPortSystem::open(const std::string& path, int flags)
{
    // Close-on-exec keeps the descriptor from passing to programs started later.
    return ::open(path.c_str(), flags | O_CLOEXEC);
}

int HostPortSystem::ioctl(int fd, unsigned long request, void* argument)
{
    return ::ioctl(fd, request, argument);
}

void HostPortSystem::close(int fd)
{
    ::close(fd);
}

int HostPortSystem::lock(int fd, bool on)
{
    int rc;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. Only a call interrupted
    // by a signal is repeated.
    do
        rc = ::flock(fd, on ? LOCK_EX | LOCK_NB : LOCK_UN);
    while (rc != 0 && errno == EINTR);
    return rc;
}

std::vector<std::string> HostPortSystem::listFolder(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code ec;
    // The error code stands in for exceptions: a folder that cannot be opened gives an empty list,
    // and an error on the way keeps the names found so far.
    for (std::filesystem::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

std::optional<std::string> HostPortSystem::readTextFile(const std::string& path)
{
    int error = 0;
    const int fd = tryOpenRegular(path, O_RDONLY, error);
    if (fd < 0)
        return std::nullopt;
    // /proc and /sys files report size 0: read until their end, at most a
    // bounded amount (a PCI device's resource file is under a kilobyte).
    char buffer[4096];
    std::size_t got = 0;
    // A short read just continues the loop. From a longer file only the first 4096 bytes are
    // returned, without an error.
    while (got < sizeof buffer) {
        const ssize_t n = ::read(fd, buffer + got, sizeof buffer - got);
        if (n < 0 && errno == EINTR)
            continue;
        // A failed read discards what had already arrived, so a caller never takes part of a file
        // for the whole.
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return std::string(buffer, got);
}

std::optional<std::string> HostPortSystem::linkTarget(const std::string& path)
{
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    // readlink() does not report a cut-off target, so a completely filled buffer counts as
    // failure; the longest target accepted is 4095 bytes.
    if (n < 0 || static_cast<std::size_t>(n) >= sizeof target)
        return std::nullopt;
    return std::string(target, static_cast<std::size_t>(n));
}

std::string HostPortSystem::fileGroup(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    std::vector<char> buffer(4096);
    struct group entry {};
    struct group* found = nullptr;
    // An unknown group id returns 0 but leaves found null, hence both checks. An entry too large
    // for the buffer also ends in an empty name.
    if (::getgrgid_r(st.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->gr_name)
        return {};
    // The name lies inside buffer; the returned string copies it before the buffer goes.
    return found->gr_name;
}

}  // namespace vorn
