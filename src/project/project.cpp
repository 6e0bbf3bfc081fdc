#include "project/project.h"

#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "project/projectlock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace {

template <std::size_t N>
void zeroText(CountedText<N>& t)
{
    t.len = 0;
    std::memset(t.chars, 0, N);
}

template <typename Entry>
void zeroEntry(Entry& e)
{
    std::memset(&e, 0, sizeof e);
}

void resetAudioSlot(AudioFileEntry& a, std::uint8_t stereo)
{
    std::memset(&a, 0, sizeof a);
    a.stereo = stereo;
}

}  // namespace

bool audioSlotInUse(const ProjectRecord& r, std::size_t k)
{
    for (std::size_t n = 1; n <= kEventSlots; ++n)
        if (r.hardware(n).audioIndex == k || r.timer(n).audioIndex == k || r.rs485(n).audioIndex == k)
            return true;
    return false;
}

void initProject(ProjectRecord& record)
{
    zeroText(record.magic1);
    record.magic1.assign(kMagic1);
    zeroText(record.magic2);
    record.magic2.assign(kMagic2);
    record.copyAudioFiles = 0;
    record.memorySizeKB.set(0);
    record.reserved1[0] = record.reserved1[1] = 0;
    zeroText(record.title);
    zeroText(record.subject);
    zeroText(record.author);
    zeroText(record.manager);
    zeroText(record.company);
    zeroText(record.category);
    zeroText(record.keywords);
    zeroText(record.comments);
    zeroText(record.summaryDate);
    record.downloadStamp.set(0);
    for (std::size_t k = 1; k <= kAudioSlots; ++k)
        resetAudioSlot(record.audio(k), 1);
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        zeroEntry(record.hardware(n));
        zeroEntry(record.timer(n));
        zeroEntry(record.rs485(n));
    }
}

namespace {

// Every write over an existing project file: through a temporary file and a
// rename, so that a reader (or a crash) sees the old project or the new one,
// never a mixture. A link is followed, and a file whose owner or hard links a
// rename would change is written in place instead: the user linked it so
// that each name sees the project. The lock goes onto the new file before
// the rename, so that no other program can lock the new file in between.
void writeProjectFile(const std::string& path, const ProjectRecord& record, ProjectLock& lock, bool mustExist)
{
    WholeFileOptions options;
    options.followLink = true;
    options.mustExist = mustExist;
    options.inPlaceFallback = true;
    options.beforeReplace = [&lock, &path](int fd) { lock.add(fd, path); };
    try {
        writeFileAtomically(path, &record, sizeof record, options);
    } catch (...) {
        lock.keepOnly(path);
        throw;
    }
    lock.keepOnly(path);
}

}  // namespace

void saveProject(const ProjectDocument& doc)
{
    if (!doc.projectOpen || doc.readOnly)
        return;
    // The file must still be there: one that was deleted or moved away is
    // reported rather than silently re-created.
    if (doc.lock && doc.lock->holds(doc.projectPath)) {
        writeProjectFile(doc.projectPath, doc.record, *doc.lock, true);
        return;
    }
    const auto lock = ProjectLock::acquire(doc.projectPath);
    writeProjectFile(doc.projectPath, doc.record, *lock, true);
}

void createProjectFile(const std::string& path, const ProjectRecord& record)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        std::unique_ptr<ProjectLock> lock;
        try {
            lock = ProjectLock::acquire(path);
        } catch (const ProjectBusy&) {
            throw;
        } catch (const FileError&) {
            // A file this user cannot open to lock (unreadable) is replaced
            // as any file is: the lock guards projects, which can be read.
        }
        if (lock) {
            writeProjectFile(path, record, *lock, false);
            return;
        }
    }
    WholeFileOptions options;
    options.followLink = true;
    options.inPlaceFallback = true;  // the rule of every project write
    writeFileAtomically(path, &record, sizeof record, options);
}

void releaseAudioFile(ProjectRecord& record, std::size_t k)
{
    if (k <= kAudioSlots)
        resetAudioSlot(record.audio(k), 1);
}

int audioFileCount(const ProjectRecord& record)
{
    int count = 0;
    for (std::size_t k = 1; k <= kAudioSlots; ++k)
        count += record.audio(k).path.empty() ? 0 : 1;
    return count;
}

LoadResult loadProjectFile(const std::string& path, ProjectRecord& record)
{
    int error = 0;
    Fd fd(tryOpenRegular(path, O_RDONLY, error));
    if (fd.get() < 0) {
        if (error == ENOENT || error == ENOTDIR)
            return LoadResult::NotFound;
        if (error == kNotRegularFile || error == EISDIR)
            return LoadResult::WrongSize;
        throw FileError(path, openErrorText(error));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throwFileError(path);
    if (st.st_size != static_cast<off_t>(kProjectFileSize))
        return LoadResult::WrongSize;

    // Read into a scratch record so that a rejected file leaves record alone.
    auto scratch = std::make_unique<ProjectRecord>();
    if (!readAll(fd.get(), scratch.get(), sizeof *scratch))
        throwFileError(path);
    // The length byte is compared as it stands (not clamped): 7 and the text.
    if (scratch->magic1.len != kMagic1.size() || scratch->magic1.view() != kMagic1
        || scratch->magic2.len != kMagic2.size() || scratch->magic2.view() != kMagic2)
        return LoadResult::BadMagic;
    record = *scratch;
    return LoadResult::Ok;
}

bool isReadOnlyFile(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

std::string summaryDateText(int year, int month, int day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", std::clamp(day, 1, 31), std::clamp(month, 1, 12),
                  std::clamp(year, 0, 9999));
    return text;
}

}  // namespace vorn
