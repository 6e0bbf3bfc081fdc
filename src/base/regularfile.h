// Opening the program's files so that an open can never hang: everything the
// program reads or writes in place must be a regular file. A FIFO, a device
// or a folder put where a file is expected is refused with a clear error
// instead of blocking the program (a FIFO blocks an ordinary open until its
// other end appears, and a read until someone writes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vorn {

// The error value of the open helpers for a file that exists but is not a
// regular file (errno values are positive, so it cannot clash).
inline constexpr int kNotRegularFile = -1;

// Text for an error value of the helpers: the system's text for an errno
// value, "not a regular file" for kNotRegularFile.
std::string openErrorText(int error);

// Opens path with flags (O_RDONLY, O_WRONLY, O_RDWR, optionally O_CREAT,
// O_TRUNC, O_NOFOLLOW). The open itself uses O_NONBLOCK, O_NOCTTY and
// O_CLOEXEC; the file type is checked on the open descriptor, and only then is
// O_NONBLOCK cleared and O_TRUNC applied, so nothing but a regular file is
// ever changed. Returns the descriptor, or -1 with error set (an errno value
// or kNotRegularFile).
int tryOpenRegular(const std::string& path, int flags, int& error, mode_t mode = 0666);

// The same, throwing FileError for path on failure.
int openRegular(const std::string& path, int flags, mode_t mode = 0666);

// Size of the regular file open on fd; throws FileError for path on failure.
std::uint64_t regularFileSize(int fd, const std::string& path);

// A file's identity: two paths name the same file when these agree, whatever
// links, hard links or spellings lead to it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file path names (links followed), or nothing when it
// does not exist or cannot be examined.
std::optional<FileIdentity> fileIdentity(const std::string& path);

// True when both paths name one file: the same text, or two existing files
// with one identity (a symbolic link, "..", a hard link between them).
bool sameFile(const std::string& a, const std::string& b);

}  // namespace vorn
