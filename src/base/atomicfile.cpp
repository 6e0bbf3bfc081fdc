#include "base/atomicfile.h"

#include "base/pathparts.h"

#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace {

// The reason when the file to save over went away meanwhile.
constexpr const char* kGoneWhileSavingText =
    VORN_TR_NOOP("vorn", "was deleted or moved away while it was being saved");

// The file a symbolic link at path leads to; path itself when it is no link.
std::string resolveLink(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (!resolved)
        throwFileError(path);  // a link that leads nowhere
    return resolved.get();
}

// Only a regular file (or, when links are not followed, a link) is ever
// replaced: a FIFO, a device or a folder at the path is left alone.
void checkReplaceable(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
        return;
    throw FileError(path, openErrorText(S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile));
}

// Creates ".NAME.PID-N.tmp" beside path; returns the descriptor or -1 (errno).
int createTemp(const std::string& path, std::string& temp)
{
    static std::atomic<unsigned> counter{0};
    // Short enough that the temporary name stays within the 255 bytes of a name.
    const std::string base = fileNameOf(path).substr(0, 200);
    const std::string prefix = folderOf(path) + "." + base + "." + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 1000; ++attempt) {
        temp = prefix + std::to_string(counter.fetch_add(1)) + ".tmp";
        // O_EXCL: never an existing file, never through a link; 0666 less
        // the umask, as any new file of the user's.
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const std::string& path)
{
    const std::string folder = folderOf(path);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename itself has happened
        ::close(fd);
    }
}

// Writes the bytes over the existing regular file, keeping its identity.
void writeInPlace(const std::string& path, const void* data, std::size_t size, bool durable)
{
    Fd fd(openRegular(path, O_WRONLY));
    if (!writeAll(fd.get(), data, size) || ::ftruncate(fd.get(), static_cast<off_t>(size)) != 0
        || (durable && ::fsync(fd.get()) != 0) || !fd.close())
        throwFileError(path);
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& path, ReplaceOptions options) : options_(options)
{
    path_ = options.followLink ? resolveLink(path) : path;
    checkReplaceable(path_);
    fd_ = createTemp(path_, temp_);
    if (fd_ < 0)
        throwFileError(path_);
}

ReplacementFile::~ReplacementFile()
{
    if (!done_)
        discard();
}

void ReplacementFile::write(const void* data, std::size_t size)
{
    if (fd_ < 0 || finished_) {
        errno = EBADF;
        throwFileError(path_);
    }
    if (!writeAll(fd_, data, size))
        throwFileError(path_);
}

void ReplacementFile::finish()
{
    if (finished_)
        return;
    if (options_.durable && ::fsync(fd_) != 0)
        throwFileError(path_);
    finished_ = true;
}

bool ReplacementFile::adoptModeAndOwner()
{
    struct stat old {};
    if (::lstat(path_.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return true;  // nothing to keep: a new file, or a link that is replaced
    struct stat mine {};
    bool ownerKept = true;
    if (::fstat(fd_, &mine) == 0 && (mine.st_uid != old.st_uid || mine.st_gid != old.st_gid))
        ownerKept = ::fchown(fd_, old.st_uid, old.st_gid) == 0;
    // After the owner: a change of owner clears the set-id bits.
    ::fchmod(fd_, old.st_mode & 07777);
    return ownerKept;
}

void ReplacementFile::commit()
{
    try {
        finish();
    } catch (...) {
        discard();
        throw;
    }
    try {
        checkReplaceable(path_);  // again: something may have taken its place
    } catch (...) {
        discard();
        throw;
    }
    adoptModeAndOwner();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temp_.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        discard();
        errno = error;
        throwFileError(path_);
    }
    done_ = true;
    if (options_.durable)
        syncFolder(path_);
}

bool ReplacementFile::commitIfAbsent()
{
    try {
        finish();
    } catch (...) {
        discard();
        throw;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int error = errno;
        discard();
        errno = error;
        throwFileError(path_);
    }
    // The rename refuses a taken name, whatever stands there. A file system
    // without that kind of rename takes a hard link instead, which fails the
    // same way; the temporary name then goes.
    int error = 0;
    bool linked = false;
    if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) != 0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
            error = ::link(temp_.c_str(), path_.c_str()) == 0 ? 0 : errno;
            linked = error == 0;
        }
    }
    if (error != 0) {
        discard();
        if (error == EEXIST)
            return false;
        errno = error;
        throwFileError(path_);
    }
    if (linked)
        ::unlink(temp_.c_str());
    done_ = true;
    if (options_.durable)
        syncFolder(path_);
    return true;
}

void ReplacementFile::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!done_)
        ::unlink(temp_.c_str());
    done_ = true;
}

void removeStaleTemporaries(const std::string& path)
{
    const std::string folder = folderOf(path);
    // The name as createTemp makes it, up to the PID.
    const std::string prefix = "." + fileNameOf(path).substr(0, 200) + ".";
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    const pid_t self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix) || !name.ends_with(".tmp"))
            continue;
        // PID, '-', counter, ".tmp": digits only, or it is not ours.
        const std::string_view rest = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()
            || rest.find_first_not_of("0123456789-") != std::string_view::npos
            || rest.find('-', dash + 1) != std::string_view::npos || dash > 9)
            continue;
        const long pid = std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10);
        if (pid <= 0 || pid == self || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH)
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

void writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                         const WholeFileOptions& options)
{
    const std::string target = options.followLink ? resolveLink(path) : path;
    struct stat before {};
    bool exists = false;
    if (options.mustExist) {
        // Opened as a reader would: a missing file is reported, and anything
        // but a regular file is refused without blocking.
        Fd fd(openRegular(target, O_RDONLY));
        if (::fstat(fd.get(), &before) != 0)
            throwFileError(target);
        exists = true;
    } else {
        exists = ::lstat(target.c_str(), &before) == 0 && S_ISREG(before.st_mode);
    }

    if (options.inPlaceFallback && exists) {
        const std::string folder = folderOf(target);
        if (before.st_nlink > 1
            || ::faccessat(AT_FDCWD, folder.empty() ? "." : folder.c_str(), W_OK, AT_EACCESS) != 0) {
            writeInPlace(target, data, size, options.durable);
            return;
        }
    }

    ReplaceOptions replace = options;
    replace.followLink = false;  // resolved above
    ReplacementFile file(target, replace);
    file.write(data, size);
    file.finish();
    if (options.inPlaceFallback && exists && !file.adoptModeAndOwner()) {
        file.discard();
        writeInPlace(target, data, size, options.durable);
        return;
    }
    if (options.mustExist) {
        struct stat now {};
        if (::stat(target.c_str(), &now) != 0 || now.st_dev != before.st_dev || now.st_ino != before.st_ino) {
            file.discard();
            throw FileError(target, kGoneWhileSavingText);
        }
    }
    if (options.beforeReplace)
        options.beforeReplace(file.fd());
    file.commit();
}

void checkOutputFree(const std::string& path, bool replace)
{
    // A folder, a device or a FIFO there is never replaced, --force or not:
    // the write refuses it with its own reason.
    struct stat st {};
    if (!replace && ::lstat(path.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
        throw FileError(path, kOutputExistsText);
}

void commitOutput(ReplacementFile& file, bool replace)
{
    if (replace)
        file.commit();
    else if (!file.commitIfAbsent())
        throw FileError(file.path(), kOutputExistsText);
}

void writeOutputFile(const std::string& path, const void* data, std::size_t size, bool replace)
{
    checkOutputFree(path, replace);
    ReplacementFile file(path);
    file.write(data, size);
    commitOutput(file, replace);
}

}  // namespace vorn
