// Where the help pages and the translations are found: beside the program in
// a build folder or a portable copy, under share/ when installed, wherever
// the prefix is.
#include "base/installlayout.h"

#include "download/downloadfixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using vorn::dltest::TempFolder;

TEST(InstallLayout, FoldersBesideTheProgramElseInstalledElseBeside)
{
    namespace fs = std::filesystem;
    struct Folder {
        const char* name;
        std::function<std::string(const std::string&)> find;
    };
    const Folder folders[] = {{"HTMLHelp", vorn::helpPagesFolder}, {"translations", vorn::translationsFolder}};
    for (const Folder& f : folders) {
        SCOPED_TRACE(f.name);
        const std::string name = f.name;
        TempFolder root;
        const std::string build = root / "build/", prefix = root / "opt/vorn/", bare = root / "bare/";
        fs::create_directories(build + name);
        fs::create_directories(prefix + "bin");
        fs::create_directories(prefix + "share/vorn-console/" + name);
        fs::create_directories(bare);

        EXPECT_EQ(f.find(build), build + name + "/");
        EXPECT_EQ(f.find(root / "build"), build + name + "/");
        EXPECT_EQ(fs::path(f.find(prefix + "bin/")).lexically_normal(),
                  fs::path(prefix + "share/vorn-console/" + name + "/"));
        EXPECT_EQ(f.find(bare), bare + name + "/");
        // A copy that carries its own folder uses it, also inside an installed tree.
        fs::create_directories(prefix + "bin/" + name);
        EXPECT_EQ(f.find(prefix + "bin/"), prefix + "bin/" + name + "/");
    }
}
