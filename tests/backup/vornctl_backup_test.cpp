// vornctl backup, restore and diff, run as the user runs them.
#include "download/downloadfixture.h"
#include "support/clirun.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace vorn;
using namespace vorn::dltest;
using vorn::test::CliRun;
using vorn::test::vornctl;

namespace fs = std::filesystem;

// Takes one demo project through the command line tool: download, backup, restore to a second
// unit, verify and diff. Each step is a separate run, and the simulated units keep their flash
// between runs in the folders named by their ports, so the order of the steps matters. The exit
// status is checked along with the text: 0 for success or equality, 1 for a failure or a
// difference, 2 for a wrong command line.
TEST(VornctlBackup, BackupRestoreVerifyAndDiff)
{
    TempFolder dir;
    const std::string demo = dir / "demo", psf = demo + "/demo.psf", backup = dir / "backup";
    // Settings live in the temporary folder, so the test neither depends on the user's own nor
    // changes them.
    const std::string settings = "--settings " + (dir / "console.ini");
    const std::string unitA = settings + " --port sim:" + (dir / "unitA");
    const std::string unitB = settings + " --port sim:" + (dir / "unitB");
    ASSERT_EQ(vornctl("demo " + demo).status, 0);

    // Nothing has been downloaded yet, so this must fail, and without leaving an empty backup
    // folder.
    CliRun r = vornctl(unitA + " backup " + backup);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("The unit's flash is erased: it holds no project."), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(backup));

    ASSERT_EQ(vornctl(unitA + " --sim-memory 8 download " + psf).status, 0);
    r = vornctl(unitA + " backup " + backup);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Reading "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Backup complete: " + backup + "/"), std::string::npos) << r.out;
    EXPECT_TRUE(fs::exists(backup + "/manifest.json"));
    EXPECT_TRUE(fs::exists(backup + "/demo.psf"));

    // The folder now holds the first backup, which must not be overwritten unless --force is
    // given.
    r = vornctl(unitA + " backup " + backup);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("the folder is not empty"), std::string::npos) << r.out;
    EXPECT_EQ(vornctl(unitA + " backup --force " + backup).status, 0);

    // Onto a fresh unit, then the recovered project verifies there.
    r = vornctl(unitB + " --sim-memory 8 restore " + backup);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Restored and verified: "), std::string::npos) << r.out;
    r = vornctl(unitB + " verify " + backup + "/demo.psf");
    EXPECT_EQ(r.status, 0) << r.out;

    // The project as downloaded is what the unit holds; a changed one is not.
    r = vornctl(unitA + " diff --content " + psf);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Unit and project are equal."), std::string::npos) << r.out;
    // Changes the project file only; unit A still has the old time, which the diff has to show
    // beside 23:59.
    ASSERT_EQ(vornctl("set " + psf + " timer 1 --time 23:59").status, 0);
    r = vornctl(unitA + " diff " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("timer 1: unit "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(", project 23:59 "), std::string::npos) << r.out;

    // Without a project the command line is incomplete, whereas a missing backup folder is an
    // ordinary failure.
    EXPECT_EQ(vornctl(unitA + " diff").status, 2);
    EXPECT_EQ(vornctl(unitA + " restore " + (dir / "nowhere")).status, 1);
}
