// The project lock: a second holder waits and is then told the project is
// busy; a save that replaces the file keeps the lock on the new file; every
// write of a project keeps its hard links.
#include "project/projectlock.h"

#include "project/newprojectfile.h"
#include "project/project.h"
#include "project/tempfolder.h"  // tests/project/

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace vorn {
namespace {

using test::TempFolder;

std::unique_ptr<ProjectDocument> savedProject(const std::string& path)
{
    auto doc = std::make_unique<ProjectDocument>();
    initProject(doc->record);
    doc->record.memorySizeKB.set(8192);
    createProjectFile(path, doc->record);
    doc->projectOpen = true;
    doc->projectPath = path;
    doc->projectFolder = folderOf(path);
    return doc;
}

ino_t inodeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(ProjectLock, ASecondHolderIsToldTheProjectIsBusyAndNothingIsSaved)
{
    TempFolder dir;
    const std::string path = dir.file("p.psf");
    auto doc = savedProject(path);
    auto held = ProjectLock::acquire(path, 0);
    ASSERT_TRUE(held->holds(path));

    // The same file under another name (a symbolic link) is the same lock.
    ASSERT_EQ(::symlink(path.c_str(), dir.file("link.psf").c_str()), 0);
    EXPECT_THROW(ProjectLock::acquire(dir.file("link.psf"), 50), ProjectBusy);

    // A save without the lock of its own waits, then gives up; the file is
    // as it was.
    doc->record.rs485(3).programmed = 1;
    doc->lock.reset();
    try {
        ProjectLock::acquire(path, 50);
        FAIL() << "locked twice";
    } catch (const ProjectBusy& e) {
        EXPECT_NE(std::string(e.what()).find(kProjectBusyText), std::string::npos);
    }
    held.reset();
    saveProject(*doc);
    auto back = std::make_unique<ProjectRecord>();
    ASSERT_EQ(loadProjectFile(path, *back), LoadResult::Ok);
    EXPECT_EQ(back->rs485(3).programmed, 1);

    // Neither a missing file nor a folder is waited for.
    EXPECT_THROW(ProjectLock::acquire(dir.file("none.psf"), 50), FileError);
    EXPECT_THROW(ProjectLock::acquire(dir.path(), 50), FileError);
}

TEST(ProjectLock, ASaveThatReplacesTheFileTakesTheLockAlongToTheNewFile)
{
    TempFolder dir;
    const std::string path = dir.file("p.psf");
    auto doc = savedProject(path);
    doc->lock = ProjectLock::acquire(path, 0);
    const ino_t before = inodeOf(path);

    doc->record.rs485(1).programmed = 1;
    saveProject(*doc);
    ASSERT_NE(inodeOf(path), before) << "replaced by a rename";
    EXPECT_TRUE(doc->lock->holds(path));
    EXPECT_THROW(ProjectLock::acquire(path, 0), ProjectBusy) << "another program cannot lock the new file";

    // A second save under the same lock needs no new one.
    doc->record.rs485(2).programmed = 1;
    saveProject(*doc);
    doc->lock.reset();
    EXPECT_NO_THROW(ProjectLock::acquire(path, 0));
}

// A project with a second hard link: every write, the replacing ones of
// vornctl new --force and import --force included, is seen under both names.
TEST(ProjectLock, EveryWriteOfAProjectKeepsItsHardLinks)
{
    TempFolder dir;
    const std::string path = dir.file("p.psf"), twin = dir.file("twin.psf");
    auto doc = savedProject(path);
    ASSERT_EQ(::link(path.c_str(), twin.c_str()), 0);

    doc->record.hardware(2).programmed = 1;
    saveProject(*doc);
    auto record = std::make_unique<ProjectRecord>();
    ASSERT_EQ(loadProjectFile(twin, *record), LoadResult::Ok);
    EXPECT_EQ(record->hardware(2).programmed, 1) << "set";

    record->memorySizeKB.set(16384);
    ASSERT_EQ(writeNewProjectFile(path, *record, true), NewFileOutcome::Written);
    auto back = std::make_unique<ProjectRecord>();
    ASSERT_EQ(loadProjectFile(twin, *back), LoadResult::Ok);
    EXPECT_EQ(back->memorySizeKB.get(), 16384) << "new --force, import --force";
    EXPECT_EQ(inodeOf(path), inodeOf(twin));
}

}  // namespace
}  // namespace vorn
