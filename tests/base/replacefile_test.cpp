// Replacing a file the user named (a report, an image): whole or not at
// all, keeping what the file was, refusing what is not a file; and telling
// two names of one file apart from two files.
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/regularfile.h"
#include "project/tempfolder.h"  // tests/project/

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorn;
using vorn::test::TempFolder;

namespace {

namespace fs = std::filesystem;

std::string content(const std::string& path)
{
    const auto bytes = test::readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// As the report and other outputs write: a link the user named is followed.
void replaceFile(const std::string& path, const void* data, std::size_t size)
{
    WholeFileOptions options;
    options.followLink = true;
    writeFileAtomically(path, data, size, options);
}

std::size_t entries(const std::string& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

TEST(ReplaceUserFile, ReplacesNewOldAndLinkedFilesWhole)
{
    TempFolder dir;
    const std::string fresh = dir.file("new.pdf");
    replaceFile(fresh, "one", 3);
    EXPECT_EQ(content(fresh), "one");
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(modeOf(fresh), 0666 & ~mask);

    const std::string old = dir.file("old.pdf");
    test::writeBytes(old, "a much longer old content", 25);
    ::chmod(old.c_str(), 0640);
    replaceFile(old, "two", 3);
    EXPECT_EQ(content(old), "two");
    EXPECT_EQ(modeOf(old), 0640u);

    // Through a link: the file it points at is replaced, the link stays.
    const std::string link = dir.file("link.pdf");
    fs::create_symlink(old, link);
    replaceFile(link, "three", 5);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(content(old), "three");

    EXPECT_EQ(entries(dir.path()), 3u);  // no temporary file left
}

TEST(ReplaceUserFile, RefusesWhatIsNoFileAndLeavesNothingBehind)
{
    TempFolder dir;
    const std::string plain = dir.file("plain");
    test::writeBytes(plain, "x", 1);
    fs::create_directory(dir.file("folder"));
    for (const std::string& path :
         {std::string(), plain + "/report.pdf", dir.file("folder"), dir.file("missing/report.pdf"),
          std::string("/dev/full"), std::string("/dev/null")}) {
        EXPECT_THROW(replaceFile(path, "pdf", 3), FileError) << path;
    }
    EXPECT_EQ(content(plain), "x");
    EXPECT_EQ(entries(dir.path()), 2u);
}

TEST(ReplaceUserFile, SameFileSeesThroughLinksAndNames)
{
    TempFolder dir;
    const std::string a = dir.file("a.psf");
    const std::string b = dir.file("b.psf");
    test::writeBytes(a, "a", 1);
    test::writeBytes(b, "b", 1);
    fs::create_symlink(a, dir.file("link.psf"));
    EXPECT_TRUE(sameFile(a, dir.file("link.psf")));
    EXPECT_TRUE(sameFile(a, dir.path() + "/./a.psf"));
    EXPECT_FALSE(sameFile(a, b));
    EXPECT_FALSE(sameFile(a, dir.file("missing.psf")));
    EXPECT_TRUE(sameFile(dir.file("missing.psf"), dir.file("missing.psf")));  // the same text
}

// A run killed before it could clean up leaves its temporary files; the next
// run removes those of runs no longer alive, and only those.
TEST(ReplaceFile, TemporariesOfRunsNoLongerAliveAreRemoved)
{
    TempFolder dir;
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    const std::string deadRun = "." + std::to_string(dead);
    const std::string liveRun = "." + std::to_string(::getpid());
    const std::vector<std::string> removed = {".temp1.dat" + deadRun + "-1.tmp", ".temp1.dat" + deadRun + "-7.tmp"};
    const std::vector<std::string> kept = {
        ".temp1.dat" + liveRun + "-1.tmp",   // this run's own
        ".temp1.dat.1-1.tmp",                // a live process (init)
        ".readfile.dat" + deadRun + "-3.tmp",  // another file's (removed with that file)
        ".temp1.dat" + deadRun + "-x.tmp",   // not a name this program makes
        ".temp1.dat" + deadRun + ".tmp",
        "temp1.dat",
    };
    for (const auto& name : removed)
        test::writeBytes(dir.file(name), "x", 1);
    for (const auto& name : kept)
        test::writeBytes(dir.file(name), "x", 1);
    ASSERT_EQ(::mkdir(dir.file(".temp1.dat" + deadRun + "-2.tmp").c_str(), 0700), 0);  // not a file

    removeStaleTemporaries(dir.file("temp1.dat"));
    for (const auto& name : removed)
        EXPECT_FALSE(fs::exists(dir.file(name))) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(dir.file(name))) << name;
    EXPECT_TRUE(fs::is_directory(dir.file(".temp1.dat" + deadRun + "-2.tmp")));
    removeStaleTemporaries(dir.file("nowhere/temp1.dat"));  // a folder that is not there: nothing happens
}

}  // namespace
