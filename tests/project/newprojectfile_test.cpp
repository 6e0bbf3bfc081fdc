/*
 * Tries to write a new project file over whatever may already stand at the path: nothing, a file,
 * a link, a read-only file or a folder. Each table case prepares its path, writes, and then loads
 * the path to see whether a project is really there. The replace flag turns Exists into Written,
 * but does not overcome a read-only file. A folder at the path or a missing parent folder is
 * reported by an exception instead of an outcome.
 */
#include "project/newprojectfile.h"

#include "base/fileerror.h"
#include "project/project.h"
#include "project/tempfolder.h"  // tests/project/

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

TEST(NewProjectFile, NeverReplacesWhatStandsThereUnlessAskedAndNeverAReadOnlyFile)
{
    TempFolder dir;
    auto record = std::make_unique<ProjectRecord>();
    initProject(*record);
    record->memorySizeKB.set(8192);
    const std::string other = dir.file("other.txt");
    writeBytes(other, "keep", 4);

    struct Case {
        const char* name;
        void (*prepare)(const std::string& path);
        bool replace;
        NewFileOutcome outcome;
        bool projectAtPath;  // afterwards, a project file is read at the path
    };
    // The dangling link counts as taken, although a check that follows links would find nothing
    // there.
    const Case cases[] = {
        {"nothing", [](const std::string&) {}, false, NewFileOutcome::Written, true},
        {"file", [](const std::string& p) { writeBytes(p, "x", 1); }, false,
         NewFileOutcome::Exists, false},
        {"file, replaced", [](const std::string& p) { writeBytes(p, "x", 1); }, true,
         NewFileOutcome::Written, true},
        {"dangling link", [](const std::string& p) { fs::create_symlink("/nowhere/x", p); },
         false, NewFileOutcome::Exists, false},
        {"read-only file, replace",
         [](const std::string& p) {
             writeBytes(p, "x", 1);
             ::chmod(p.c_str(), 0444);
         },
         true, NewFileOutcome::ReadOnly, false},
    };
    for (const Case& c : cases) {
        // Each case gets a file name of its own, so nothing left by one can affect the next.
        const std::string path = dir.file(std::string(c.name) + ".psf");
        c.prepare(path);
        EXPECT_EQ(writeNewProjectFile(path, *record, c.replace), c.outcome) << c.name;
        auto back = std::make_unique<ProjectRecord>();
        // The one-byte "x" is no loadable project, so a failed load after a refusal shows that no
        // project was written over it.
        EXPECT_EQ(loadProjectFile(path, *back) == LoadResult::Ok, c.projectAtPath) << c.name;
    }
    // A link is replaced through: the file it leads to takes the project.
    fs::create_symlink(other, dir.file("link.psf"));
    EXPECT_EQ(writeNewProjectFile(dir.file("link.psf"), *record, false), NewFileOutcome::Exists);
    // Still the four bytes of "keep": the refusal left the link's target alone.
    EXPECT_EQ(readBytes(other).size(), 4u);
    EXPECT_EQ(writeNewProjectFile(dir.file("link.psf"), *record, true), NewFileOutcome::Written);
    // Renaming a new file over the path would have put a plain file in place of the link, so both
    // the link and its target are checked.
    EXPECT_TRUE(fs::is_symlink(dir.file("link.psf")));
    EXPECT_EQ(readBytes(other).size(), kProjectFileSize);

    fs::create_directory(dir.file("folder.psf"));
    EXPECT_THROW(writeNewProjectFile(dir.file("folder.psf"), *record, false), FileError);
    EXPECT_THROW(writeNewProjectFile(dir.file("missing/p.psf"), *record, false), FileError);
    // Sweeps the folder for leftovers: apart from other.txt, a file without the .psf extension,
    // such as a temporary one, fails the test.
    for (const auto& f : fs::directory_iterator(dir.path()))
        EXPECT_EQ(f.path().extension(), f.path().filename() == "other.txt" ? ".txt" : ".psf") << f.path();
}

}  // namespace
}  // namespace vorn
