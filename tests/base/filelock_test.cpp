// Exclusive locks on files: one holder at a time, given back however the
// holder ends, and never a hang or a followed link on a planted file.
#include "base/filelock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vorn {
namespace {

namespace fs = std::filesystem;

// Exercises the file lock on real files in a folder of its own, named after the process so that
// parallel test runs do not meet. One test passes a lock around, first within this process and
// then to a forked child; the other offers paths that must be refused. A lock lasts as long as the
// result's lock object, so resets and temporaries decide who holds it.
struct FileLockTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("vorn-lock-" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
};

TEST_F(FileLockTest, OneHolderAtATimeInThisProgramAndAcrossPrograms)
{
    const std::string file = path("unit.lock");
    FileLock::Result first = FileLock::acquire(file);
    ASSERT_EQ(first.status, FileLock::Status::Locked) << first.error;
    EXPECT_TRUE(fs::is_regular_file(file));
    // A second try from the same process has to fail as well. Classic POSIX record locks belong to
    // the process and would be granted again here.
    EXPECT_EQ(FileLock::acquire(file).status, FileLock::Status::Busy);
    EXPECT_EQ(FileLock::acquire(path("other.lock")).status, FileLock::Status::Locked);
    first.lock.reset();
    FileLock::Result again = FileLock::acquire(file);
    ASSERT_EQ(again.status, FileLock::Status::Locked);
    // Given back before the fork, otherwise the child would find the file busy.
    again.lock.reset();

    // Another program holds it until it is killed; nothing is left behind.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    // The child reports through the pipe whether it got the lock, then sleeps while holding it. It
    // never returns into the test framework.
    if (child == 0) {
        FileLock::Result held = FileLock::acquire(file);
        const char ok = held.status == FileLock::Status::Locked ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    // Waits for the child's report, so the next attempt cannot come before the child has its lock.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    EXPECT_EQ(FileLock::acquire(file).status, FileLock::Status::Busy);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child was killed without any cleanup and has been waited for, so its lock must have gone
    // with the process.
    EXPECT_EQ(FileLock::acquire(file).status, FileLock::Status::Locked);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(FileLockTest, PlantedFilesAreRefusedAtOnce)
{
    std::ofstream(path("target")) << "keep";
    fs::create_symlink(path("target"), path("link.lock"));
    ASSERT_EQ(::mkfifo(path("fifo.lock").c_str(), 0600), 0);
    fs::create_directory(path("folder.lock"));
    std::ofstream(path("plain")) << "x";

    struct Case {
        std::string path;
        FileLock::Target target;
        const char* why;
    };
    // An empty reason matches any error text; for those cases only the refusal itself counts.
    const Case cases[] = {
        {path("link.lock"), FileLock::Target::LockFile, "symbolic link"},
        {path("fifo.lock"), FileLock::Target::LockFile, "not a plain file"},  // opening must not wait for a writer
        {path("folder.lock"), FileLock::Target::LockFile, ""},
        {path("plain") + "/under.lock", FileLock::Target::LockFile, ""},
        {path("plain"), FileLock::Target::Device, "not a device"},
        {path("missing"), FileLock::Target::Device, ""},
    };
    for (const auto& c : cases) {
        FileLock::Result r = FileLock::acquire(c.path, c.target);
        EXPECT_EQ(r.status, FileLock::Status::Failed) << c.path;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << c.path << ": " << r.error;
        EXPECT_FALSE(r.lock);
    }
    // The link case must not have written through to the file it points to.
    std::ifstream in(path("target"));
    std::string content;
    in >> content;
    EXPECT_EQ(content, "keep");
}

}  // namespace
}  // namespace vorn
