/*
 * Checks the rules for choosing a folder of sounds and listing what is in it. The tests that touch
 * the disk build their entries in a temporary folder, so links, pipes and directories are told
 * apart by what they are, not by their names. Folder paths are compared with their trailing slash,
 * and a folder that cannot be used is expected as nullopt. A missing folder, when listed, gives an
 * empty list instead.
 */
#include "edit/soundfolder.h"

#include "wizard/wizardfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace vorn {
namespace {

TEST(ListMp3Files, ListsMp3FilesInAnyLetterCaseSortedWithoutRegardToCase)
{
    wiztest::TempFolder dir;
    // The last four names must stay out: two end in another extension, and ".mp3" has nothing
    // before its extension.
    for (const char* name : {"b.mp3", "A.MP3", "c.Mp3", "notes.txt", "song.mp3.bak", ".mp3", "zz.mp2"})
        wiztest::writeNoise(dir / name, 10);
    std::filesystem::create_directory(dir / "folder.mp3");
    // A link to a regular file is listed under the link's own name; links to a folder or to
    // nothing are not.
    ASSERT_EQ(::symlink((dir / "b.mp3").c_str(), (dir / "link.mp3").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "folder.mp3").c_str(), (dir / "dirlink.mp3").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "missing").c_str(), (dir / "dangling.mp3").c_str()), 0);
    // A pipe with no writer would block whoever opens it for reading, so its name alone must not
    // get it listed.
    ASSERT_EQ(::mkfifo((dir / "pipe.mp3").c_str(), 0644), 0);

    EXPECT_EQ(listMp3Files(dir.path()), (std::vector<std::string>{"A.MP3", "b.mp3", "c.Mp3", "link.mp3"}));
    EXPECT_EQ(listMp3Files(dir / "missing"), std::vector<std::string>{});
}

TEST(TypedFolder, TakesAFolderAsItIsTypedOrPasted)
{
    wiztest::TempFolder dir;
    std::filesystem::create_directory(dir / "My Music");
    wiztest::writeNoise(dir / "song.mp3", 10);
    const std::string music = dir / "My Music/";
    const std::string home = dir.path();
    const struct {
        std::string typed;
        std::optional<std::string> folder;
    } cases[] = {
        {dir / "My Music", music},
        {"  " + (dir / "My Music/") + "\n", music},
        {"\"" + (dir / "My Music") + "\"", music},
        {"'" + (dir / "My Music") + "'", music},
        {"file://" + (dir / "My%20Music"), music},
        {"~/My Music", music},
        {dir / "song.mp3", std::nullopt},   // a file is no folder
        {dir / "missing", std::nullopt},
        {"My Music", std::nullopt},         // relative: no folder of ours
        {"", std::nullopt},
        {"file://" + (dir / "My%2"), std::nullopt},
    };
    // The home folder is passed without a trailing slash, whichever way the fixture spells it, so
    // "~/My Music" resolves against a plain path.
    for (const auto& c : cases)
        EXPECT_EQ(typedFolder(c.typed, home.back() == '/' ? home.substr(0, home.size() - 1) : home), c.folder)
            << c.typed;
    EXPECT_EQ(noSuchFolderText(" /nowhere "),
              "The folder \"/nowhere\" does not exist.\r\nType or paste the path of an existing folder.");
}

TEST(SoundPageFolder, OpensOnTheLastFolderUnlessItIsAnotherProjectsFolder)
{
    wiztest::TempFolder dir;
    const std::string old = dir / "old project/";
    const std::string own = dir / "new project/";
    const std::string library = dir / "library/";
    for (const std::string& f : {old, own, library})
        std::filesystem::create_directory(f);
    // A project file is what makes a folder count as a project's; the upper-case extension must
    // count too.
    std::ofstream(old + "bells.PSF") << "x";
    std::ofstream(own + "new.psf") << "x";
    // A project that already took a sound from the old folder: the folder
    // serves this project too.
    ProjectRecord usesOld{};
    ASSERT_TRUE(usesOld.audio(5).path.assign(old + "bell.mp3"));
    const ProjectRecord none{};
    const struct {
        std::string last;
        std::string projectPath;
        std::optional<std::string> opens;
        const ProjectRecord* record = nullptr;
    } cases[] = {
        {library, own + "new.psf", library},                 // a folder of sounds
        {old, own + "new.psf", own},                         // the previous project's folder
        {old.substr(0, old.size() - 1), own + "new.psf", own},
        {own, own + "new.psf", own},                         // this project's own folder
        {old, old + "bells.PSF", old},                       // this project, opened again
        {old, own + "new.psf", old, &usesOld},                // a folder this project takes sounds from
        {dir / "gone/", own + "new.psf", std::nullopt},      // a folder no longer there
        {"", own + "new.psf", std::nullopt},
    };
    // Rows that name no record leave the pointer null and are run with the empty record, which
    // takes no sounds from anywhere.
    for (const auto& c : cases)
        EXPECT_EQ(soundPageFolder(c.last, own, c.projectPath, c.record ? *c.record : none), c.opens) << c.last << " " << c.projectPath;
}

TEST(ParentFolder, GoesUpOneLevelAndStopsAtTheRoot)
{
    // A trailing slash does not count as a level, so both spellings give "/a/".
    EXPECT_EQ(parentFolder("/a/b/"), "/a/");
    EXPECT_EQ(parentFolder("/a/b"), "/a/");
    EXPECT_EQ(parentFolder("/a/"), "/");
    EXPECT_EQ(parentFolder("/"), "/");
}

}  // namespace
}  // namespace vorn
