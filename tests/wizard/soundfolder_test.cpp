/*
 * Checks which entries of a folder count as MP3 files, using a temporary folder of real files,
 * links and a pipe; a missing folder gives an empty list.
 */
#include "wizard/soundfolder.h"

#include "wizard/wizardfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace vorn {
namespace {

TEST(ListMp3Files, ListsMp3FilesInAnyLetterCaseSortedWithoutRegardToCase)
{
    wiztest::TempFolder dir;
    for (const char* name : {"b.mp3", "A.MP3", "c.Mp3", "notes.txt", "song.mp3.bak", ".mp3", "zz.mp2"})
        wiztest::writeNoise(dir / name, 10);
    std::filesystem::create_directory(dir / "folder.mp3");
    // A link counts by its target: link.mp3 leads to a file and is listed, while dirlink.mp3 and
    // dangling.mp3 are not.
    ASSERT_EQ(::symlink((dir / "b.mp3").c_str(), (dir / "link.mp3").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "folder.mp3").c_str(), (dir / "dirlink.mp3").c_str()), 0);
    ASSERT_EQ(::symlink((dir / "missing").c_str(), (dir / "dangling.mp3").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir / "pipe.mp3").c_str(), 0644), 0);

    EXPECT_EQ(listMp3Files(dir.path()), (std::vector<std::string>{"A.MP3", "b.mp3", "c.Mp3", "link.mp3"}));
    EXPECT_EQ(listMp3Files(dir / "missing"), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorn
