// Where the help pages are found: beside the program in a build folder or a
// portable copy, under share/ when installed, wherever the prefix is.
#include "base/installlayout.h"

#include "download/downloadfixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using vorn::dltest::TempFolder;

TEST(InstallLayout, HelpPagesBesideTheProgramElseInstalledElseBeside)
{
    namespace fs = std::filesystem;
    TempFolder root;
    const std::string build = root / "build/", prefix = root / "opt/vorn/", bare = root / "bare/";
    fs::create_directories(build + "HTMLHelp");
    fs::create_directories(prefix + "bin");
    fs::create_directories(prefix + "share/vorn-console/HTMLHelp");
    fs::create_directories(bare);

    EXPECT_EQ(vorn::helpPagesFolder(build), build + "HTMLHelp/");
    EXPECT_EQ(vorn::helpPagesFolder(root / "build"), build + "HTMLHelp/");
    EXPECT_EQ(fs::path(vorn::helpPagesFolder(prefix + "bin/")).lexically_normal(),
              fs::path(prefix + "share/vorn-console/HTMLHelp/"));
    EXPECT_EQ(vorn::helpPagesFolder(bare), bare + "HTMLHelp/");
    // A copy that carries its own pages uses them, also inside an installed tree.
    fs::create_directories(prefix + "bin/HTMLHelp");
    EXPECT_EQ(vorn::helpPagesFolder(prefix + "bin/"), prefix + "bin/HTMLHelp/");
}
