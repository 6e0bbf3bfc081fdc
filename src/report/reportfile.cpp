/*
 * Writes a file by way of a temporary one and can tell whether two paths lead to the same file.
 * replaceFile() first settles the real target, then creates the temporary file, sets its mode,
 * writes, flushes, closes and renames, in that order. Until the rename the old file is untouched,
 * and a failure after the creation removes the temporary file.
 */
#include "report/reportfile.h"

#include "base/fileerror.h"
#include "base/posixfile.h"
#include "project/project.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn::report {

namespace {

[[noreturn]] void fail(const std::string& path, int code)
{
    // throwFileError() gets no code of its own, so the cause is handed over in errno.
    errno = code;
    throwFileError(path);
}

// Creates a new file beside target under a name of its own; the mode is
// 0666 less the umask, as for any new file.
int createTemporary(const std::string& target, std::string& tempPath)
{
    const std::string folder = folderOf(target);
    const std::string base = (folder.empty() ? std::string("./") : folder) + "." + fileNameOf(target) + ".";
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        tempPath = base + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        // O_EXCL refuses a name that is already taken, even by a link. Only that case tries the
        // next number; any other error goes back to the caller.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

void replaceFile(const std::string& path, const void* data, std::size_t size)
{
    if (path.empty())
        fail(path, ENOENT);

    std::string target = path;
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists) {
        if (S_ISDIR(existing.st_mode))
            fail(path, EISDIR);
        if (!S_ISREG(existing.st_mode))
            throw FileError(path, "not a regular file");
        // rename() would replace the link itself, so the target becomes the file it leads to.
        struct stat link {};
        if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            char resolved[PATH_MAX];
            if (!::realpath(path.c_str(), resolved))
                throwFileError(path);
            target = resolved;
        }
    } else if (errno != ENOENT) {
        throwFileError(path);
    }

    std::string tempPath;
    Fd fd(createTemporary(target, tempPath));
    if (fd.get() < 0)
        throwFileError(path);
    // The code is passed by value, so it is read from errno before unlink() can change it.
    const auto failAndRemove = [&](int code) {
        ::unlink(tempPath.c_str());
        fail(path, code);
    };
    // The umask has cut the mode given to open(), so the old bits are set explicitly; 07777 leaves
    // out the file type.
    if (exists && ::fchmod(fd.get(), existing.st_mode & 07777) != 0)
        failAndRemove(errno);
    if (!writeAll(fd.get(), data, size) || ::fsync(fd.get()) != 0)
        failAndRemove(errno);
    if (!fd.close())
        failAndRemove(errno);
    if (::rename(tempPath.c_str(), target.c_str()) != 0)
        failAndRemove(errno);
}

bool sameFile(const std::string& a, const std::string& b)
{
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev
           && sa.st_ino == sb.st_ino;
}

}  // namespace vorn::report
