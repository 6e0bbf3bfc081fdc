// Opening files so that nothing can hang, and replacing files as a whole.
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "project/tempfolder.h"  // tests/project/

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vorn;
using vorn::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// Tests the two halves of careful file handling: opening only what is a regular file, and
// replacing a file so that readers see the old content or the new, never a mixture. Each test
// works in its own temporary folder, and many end by listing it, since a scratch file left behind
// is a failure even when the content is right. The helpers read and write whole files and return
// names sorted, because a directory lists them in no fixed order.
std::string readText(const std::string& path)
{
    auto b = vorn::test::readBytes(path);
    return std::string(b.begin(), b.end());
}

void writeText(const std::string& path, const std::string& text)
{
    vorn::test::writeBytes(path, text.data(), text.size());
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(OpenRegular, RefusesWhatIsNoRegularFileWithoutBlocking)
{
    TempFolder dir;
    const std::string file = dir.file("file"), fifo = dir.file("fifo"), folder = dir.file("folder");
    writeText(file, "content");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(folder);
    struct Case {
        std::string path;
        int flags;
        // Otherwise the exact error expected. A plain read-only open of a folder would succeed, so
        // EISDIR there needs a check of the file type.
        int error;  // 0: opens
    };
    // A FIFO without a writer blocks an ordinary open for reading, and one
    // without a reader an open for writing: neither may happen here.
    const Case cases[] = {
        {file, O_RDONLY, 0},
        {file, O_WRONLY, 0},
        {fifo, O_RDONLY, kNotRegularFile},
        {fifo, O_WRONLY, kNotRegularFile},
        {fifo, O_RDWR | O_TRUNC, kNotRegularFile},
        {folder, O_RDONLY, EISDIR},
        {"/dev/null", O_RDONLY, kNotRegularFile},
        {dir.file("missing"), O_RDONLY, ENOENT},
        {file + "/below", O_RDONLY, ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " flags " + std::to_string(c.flags));
        int error = 0;
        // The descriptor goes straight into its owner, so it is closed even when an assertion
        // leaves the test early.
        Fd fd(tryOpenRegular(c.path, c.flags, error));
        if (c.error == 0) {
            ASSERT_GE(fd.get(), 0) << openErrorText(error);
            // A non-blocking open is what keeps a FIFO from hanging, but the flag must not stay on
            // the descriptor the caller gets.
            EXPECT_EQ(::fcntl(fd.get(), F_GETFL) & O_NONBLOCK, 0) << "left non-blocking";
            // Programs started later must not inherit the open file.
            EXPECT_NE(::fcntl(fd.get(), F_GETFD) & FD_CLOEXEC, 0);
        } else {
            EXPECT_LT(fd.get(), 0);
            EXPECT_EQ(error, c.error) << openErrorText(error);
        }
    }
    EXPECT_EQ(openErrorText(kNotRegularFile), "not a regular file");
    // The throwing variant puts the path in front of the same text.
    try {
        Fd fd(openRegular(fifo, O_RDONLY));
        FAIL() << "a FIFO was opened";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), fifo + ": not a regular file");
    }
}

// Asking for truncation must still empty a regular file, here from 7 bytes to 0.
TEST(OpenRegular, TruncatesOnlyOnceTheFileIsKnownToBeRegular)
{
    TempFolder dir;
    const std::string file = dir.file("file");
    writeText(file, "content");
    Fd fd(openRegular(file, O_WRONLY | O_TRUNC));
    EXPECT_EQ(regularFileSize(fd.get(), file), 0u);
}

// Identity goes by the file itself, not by its path or content: other has the same single byte and
// still differs. A missing file has no identity, which tests as false.
TEST(FileIdentityTest, LinksAndHardLinksAreTheSameFile)
{
    TempFolder dir;
    const std::string file = dir.file("file");
    writeText(file, "x");
    fs::create_symlink(file, dir.file("soft"));
    fs::create_hard_link(file, dir.file("hard"));
    writeText(dir.file("other"), "x");
    EXPECT_EQ(fileIdentity(file), fileIdentity(dir.file("soft")));
    EXPECT_EQ(fileIdentity(file), fileIdentity(dir.file("hard")));
    EXPECT_EQ(fileIdentity(file), fileIdentity(dir.path() + "/./file"));
    EXPECT_NE(fileIdentity(file), fileIdentity(dir.file("other")));
    EXPECT_FALSE(fileIdentity(dir.file("missing")));
}

TEST(ReplacementFileTest, OldFileStaysUntilCommitAndTheNewOneHasItsOwnName)
{
    TempFolder dir;
    const std::string path = dir.file("temp1.dat");
    writeText(path, "old");
    {
        ReplacementFile a(path), b(path);
        EXPECT_NE(a.tempPath(), b.tempPath()) << "two writers must never share a scratch name";
        a.write("new", 3);
        // After finish the bytes can be read under the scratch name, while the path still shows
        // the old content. The swap happens in commit alone.
        a.finish();
        EXPECT_EQ(readText(path), "old");
        EXPECT_EQ(readText(a.tempPath()), "new");
        a.commit();
        EXPECT_EQ(readText(path), "new");
        // b is dropped without a commit: its file goes, the result stays.
    }
    EXPECT_EQ(readText(path), "new");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"temp1.dat"});
}

// Commit puts a new file in the link's place. If the link were followed, whoever can plant one at
// a known scratch path could have another file overwritten.
TEST(ReplacementFileTest, LinkAtThePathIsReplacedNeverWrittenThrough)
{
    TempFolder dir;
    const std::string victim = dir.file("victim"), path = dir.file("temp1.dat");
    writeText(victim, "keep");
    fs::create_symlink(victim, path);
    ReplacementFile f(path);
    f.write("scratch", 7);
    // Called without finish, and the content still has to arrive complete.
    f.commit();
    EXPECT_EQ(readText(victim), "keep");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(readText(path), "scratch");
}

TEST(ReplacementFileTest, WhatIsNoRegularFileIsNeverReplaced)
{
    TempFolder dir;
    const std::string fifo = dir.file("fifo"), folder = dir.file("folder");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(folder);
    // Refused in the constructor already, before anything is written, so the folder must hold no
    // scratch file afterwards.
    for (const std::string& path : {fifo, folder}) {
        EXPECT_THROW(ReplacementFile{path}, FileError) << path;
        EXPECT_THROW(writeFileAtomically(path, "x", 1), FileError) << path;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"fifo", "folder"}));
}

TEST(WriteFileAtomically, KeepsModeOwnerAndTheLinkLeadingToTheFile)
{
    TempFolder dir;
    const std::string file = dir.file("project.psf"), link = dir.file("link.psf");
    // Longer than the new text, so a tail left over from the old content would show up in the
    // comparison.
    writeText(file, "old content, longer than the new");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    // Only root may give a file to another owner, so the ownership part runs for root alone; the
    // mode is checked for everyone.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    }
    fs::create_symlink(file, link);

    WholeFileOptions options;
    // Replaces the file behind the link and keeps the link, unlike a ReplacementFile made on the
    // link's path.
    options.followLink = true;
    options.mustExist = true;
    writeFileAtomically(link, "new", 3, options);

    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readText(file), "new");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type and leaves the permission bits. A newly created file would
    // otherwise get its mode from the umask.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"link.psf", "project.psf"}));
}

TEST(WriteFileAtomically, HardLinkedFileIsWrittenInPlaceSoEveryNameSeesIt)
{
    TempFolder dir;
    const std::string file = dir.file("a.psf"), other = dir.file("b.psf");
    writeText(file, "old");
    fs::create_hard_link(file, other);
    const auto before = fileIdentity(file);
    WholeFileOptions options;
    // Swapping in a new file would detach a.psf from b.psf, which would keep the old content.
    // Writing in place keeps one file under both names, as the unchanged identity shows.
    options.inPlaceFallback = true;
    writeFileAtomically(file, "new", 3, options);
    EXPECT_EQ(readText(other), "new");
    EXPECT_EQ(fileIdentity(file), before);
}

TEST(WriteFileAtomically, MissingFileThatMustExistIsReportedNotCreated)
{
    TempFolder dir;
    const std::string path = dir.file("gone.psf");
    WholeFileOptions options;
    // Without this a project that was moved away would silently come back as a new file.
    options.mustExist = true;
    try {
        writeFileAtomically(path, "x", 1, options);
        FAIL() << "no FileError";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

// A write that fails half-way (here: the file size limit, which holds for
// root too) leaves the old file whole and no scratch file behind.
TEST(WriteFileAtomically, FailedWriteLeavesTheOldFile)
{
    TempFolder dir;
    const std::string path = dir.file("settings");
    writeText(path, "old");
    // 64 KiB against a limit of 4096 bytes, so the write is sure to fail after it has begun.
    const std::string big(64 * 1024, 'n');

    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that can
    // become a FileError.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Lowers the soft limit only; had the hard limit been lowered too, an ordinary user could not
    // raise it again.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only noted here and checked after the limit is restored, because the limit
    // holds for the whole process, including a test log written to a file.
    bool threw = false;
    try {
        writeFileAtomically(path, big.data(), big.size());
    } catch (const FileError&) {
        threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(readText(path), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"settings"});
}
