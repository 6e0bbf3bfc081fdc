/*
 * Checks that a file copy either replaces its target completely or leaves it byte for byte as it
 * was, with no stray file beside it. The tests build real files in a temporary folder, call
 * copyFileSafely and compare its result, the bytes and the folder listing. Failures in the middle
 * of a copy come through two hooks: a CopySystem that fails a chosen write or the flush, and a
 * progress observer that can run code between two steps.
 */
#include "edit/filecopy.h"

#include "base/regularfile.h"

#include "wizard/wizardfixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {
namespace {

using wiztest::readBytes;
using wiztest::TempFolder;
namespace fs = std::filesystem;

// Splits the progress calls in two: a call with done at 0 announces the total and is not recorded
// as a position, and the others are stored in order.
class RecordingObserver : public ProgressObserver {
public:
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t total) override
    {
        if (done == 0) {
            maximum = static_cast<std::int64_t>(total);
            return;
        }
        positions.push_back(static_cast<std::int64_t>(done));
        // Runs inside the copy, after the position is stored, which lets a test change the source
        // while it is still being read.
        if (onAdvance)
            onAdvance();
    }
    // Stays -1 if no start was announced, since 0 is a valid maximum for a small file.
    std::int64_t maximum = -1;
    std::vector<std::int64_t> positions;
    std::function<void()> onAdvance;
};

// Fails the n-th write or the flush with the given error.
class FailingSystem : public CopySystem {
public:
    ssize_t write(int fd, const void* buffer, std::size_t size) override
    {
        // The count goes up before the comparison, so failWrite is 1-based and its default of -1
        // never matches. The counter is not reset, so use a new object for each copy.
        if (++writes == failWrite) {
            // The reason in the result is expected to be the text of this errno, so it is set
            // right before the failing return.
            errno = error;
            return -1;
        }
        return CopySystem::write(fd, buffer, size);
    }
    int fsync(int fd) override
    {
        if (failFsync) {
            errno = error;
            return -1;
        }
        return CopySystem::fsync(fd);
    }
    int writes = 0;
    int failWrite = -1;
    bool failFsync = false;
    int error = ENOSPC;
};

// Directory iteration has no defined order, hence the sort. As it lists every entry, a leftover
// temporary file would show up in the comparison.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Exact halves go to the even neighbour: 20480 is 0.5 steps and gives 0, 61440 is 1.5 and gives 2,
// 102400 is 2.5 and gives 2. One byte past the half, 20481 rounds up to 1.
TEST(CopyProgressMaximum, IsTheSizeIn40960ByteStepsHalvesToEven)
{
    const struct {
        std::int64_t size, maximum;
    } cases[] = {{0, 0}, {20479, 0}, {20480, 0}, {20481, 1}, {61440, 2}, {102400, 2}, {1000000, 24}, {52428800, 1280}};
    for (const auto& c : cases)
        EXPECT_EQ(copyProgressMaximum(c.size), c.maximum) << c.size;
}

TEST(CopyFileSafely, CopiesTheBytesTimeStampAndPermissionsWithProgress)
{
    TempFolder dir;
    const std::string source = dltest::makeFile(dir / "source.mp3", 200000, 3);
    ASSERT_EQ(::chmod(source.c_str(), 0640), 0);
    // The first entry is the access time, the second the modification time; only the seconds of
    // the second are compared below.
    const struct timespec times[2] = {{1000000000, 0}, {1234567890, 500}};
    ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
    dltest::makeFile(dir / "target.mp3", 10, 9);  // an older file in the way is replaced

    RecordingObserver observer;
    const CopyResult r = copyFileSafely(source, dir / "target.mp3", &observer);
    ASSERT_TRUE(r.ok) << r.file << ": " << r.reason;
    EXPECT_TRUE(r.copied);
    EXPECT_EQ(readBytes(dir / "target.mp3"), readBytes(source));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "target.mp3").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_mtim.tv_sec, 1234567890);
    EXPECT_EQ(observer.maximum, 5);  // 200000 / 40960 = 4.88
    // 200000 bytes hold four full steps (163840) and a rest of 36160, which reports no step, so
    // the positions end at 4 although the maximum is rounded to 5.
    EXPECT_EQ(observer.positions, (std::vector<std::int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"source.mp3", "target.mp3"}));
}

TEST(CopyFileSafely, OneFileUnderTwoNamesIsLeftAlone)
{
    TempFolder dir;
    // The folder must exist, or the path through "sub/.." below would not resolve to the song.
    fs::create_directory(dir / "sub");
    const std::string source = dltest::makeFile(dir / "song.mp3", 5000);
    ASSERT_EQ(::symlink(source.c_str(), (dir / "link.mp3").c_str()), 0);
    ASSERT_EQ(::link(source.c_str(), (dir / "hard.mp3").c_str()), 0);
    const auto before = readBytes(source);
    for (const std::string& target : {dir / "link.mp3", dir / "sub/../song.mp3", dir / "hard.mp3"}) {
        const CopyResult r = copyFileSafely(source, target);
        EXPECT_TRUE(r.ok) << target;
        // Success with copied false tells the caller that the target already is the source and
        // nothing was written.
        EXPECT_FALSE(r.copied) << target;
        EXPECT_EQ(readBytes(source), before) << target;
    }
    EXPECT_TRUE(sameFile(source, dir / "link.mp3"));
    EXPECT_TRUE(sameFile(dir / "x.mp3", dir / "x.mp3"));  // same text, even when missing
    EXPECT_FALSE(sameFile(source, dir / "missing.mp3"));
}

// Failures that hold for root too: no permission fixtures.
TEST(CopyFileSafely, ReportsTheFileAndReasonAndLeavesTheTargetAsItWas)
{
    TempFolder dir;
    // The size must need more than one write, or the failure set for the second write would never
    // happen.
    const std::string good = dltest::makeFile(dir / "good.mp3", 3000000);  // several chunks
    const std::string regular = dltest::makeFile(dir / "plain", 10);
    fs::create_directory(dir / "folder.mp3");
    fs::create_directory(dir / "out");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so this
    // case ends only if the source is refused.
    ASSERT_EQ(::mkfifo((dir / "fifo.mp3").c_str(), 0644), 0);
    const std::string existing = dltest::makeFile(dir / "out/existing.mp3", 300, 7);
    const auto existingBytes = readBytes(existing);

    const struct {
        const char* what;
        std::string source, target, file, reason;
    } cases[] = {
        {"missing source", dir / "none.mp3", dir / "out/a.mp3", dir / "none.mp3", std::strerror(ENOENT)},
        {"source is a folder", dir / "folder.mp3", dir / "out/a.mp3", dir / "folder.mp3", kNotRegularFileReason},
        {"source is a FIFO", dir / "fifo.mp3", dir / "out/a.mp3", dir / "fifo.mp3", kNotRegularFileReason},
        {"target folder missing", good, dir / "gone/a.mp3", dir / "gone/a.mp3", std::strerror(ENOENT)},
        {"target under a file", good, regular + "/a.mp3", regular + "/a.mp3", std::strerror(ENOTDIR)},
        {"folder at the target", good, dir / "folder.mp3", dir / "folder.mp3", std::strerror(EISDIR)},
    };
    for (const auto& c : cases) {
        const CopyResult r = copyFileSafely(c.source, c.target);
        EXPECT_FALSE(r.ok) << c.what;
        // The result names the path at fault: the source when it cannot be read, the target when
        // it cannot be created or replaced.
        EXPECT_EQ(r.file, c.file) << c.what;
        EXPECT_EQ(r.reason, c.reason) << c.what;
    }
    EXPECT_EQ(namesIn(dir / "out"), std::vector<std::string>{"existing.mp3"});

    // Disk full on the second write, a failing flush, and a source that
    // shrinks under the copy: the file in the project folder stays whole.
    FailingSystem diskFull;
    diskFull.failWrite = 2;
    FailingSystem flushFails;
    flushFails.failFsync = true;
    flushFails.error = EIO;
    RecordingObserver shrinking;
    // Cuts the 3000000-byte source to 50000 at the first reported step, so the data runs out
    // before the expected size. Later steps would only repeat the same cut.
    shrinking.onAdvance = [&] { ASSERT_EQ(::truncate(good.c_str(), 50000), 0); };
    // The shrinking case has to stay last, because it leaves the shared source short for anything
    // that follows.
    const struct {
        const char* what;
        CopySystem* system;
        ProgressObserver* observer;
        std::string file, reason;
    } midway[] = {
        {"disk full", &diskFull, nullptr, existing, std::strerror(ENOSPC)},
        {"flush fails", &flushFails, nullptr, existing, std::strerror(EIO)},
        {"source shrinks", nullptr, &shrinking, good, kShortReadReason},
    };
    for (const auto& c : midway) {
        const CopyResult r = copyFileSafely(good, existing, c.observer, c.system);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(r.file, c.file) << c.what;
        EXPECT_EQ(r.reason, c.reason) << c.what;
        EXPECT_EQ(readBytes(existing), existingBytes) << c.what;
        EXPECT_EQ(namesIn(dir / "out"), std::vector<std::string>{"existing.mp3"}) << c.what;
    }
}

}  // namespace
}  // namespace vorn
