// An exclusive lock on a file, held while the object lives. It is a flock on
// an open descriptor, so the system gives it back however the program ends,
// a crash or kill included; nothing stale is ever left to clean up.
#pragma once

#include <memory>
#include <string>

namespace vorn {

class FileLock {
public:
    enum class Status { Locked, Busy, Failed };
    // What to lock: a plain lock file, created when missing (in a shared
    // folder too: it is opened without following a symbolic link), or a
    // device node that must already be there.
    enum class Target { LockFile, Device };

    struct Result {
        Status status = Status::Failed;
        std::unique_ptr<FileLock> lock;  // with Locked
        std::string error;               // with Failed: the system's reason
    };

    // Tries the lock without waiting: Busy when another open file holds it
    // (another program, or another lock of this program on the same file).
    static Result acquire(const std::string& path, Target target = Target::LockFile);

    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    const std::string& path() const { return path_; }

private:
    FileLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::string path_;
};

}  // namespace vorn
