// vornctl log and vornctl download --station, run as the user runs them.
#include "download/downloadfixture.h"
#include "history/history.h"
#include "base/systemclock.h"
#include "sim/simulatedunit.h"
#include "support/runprogram.h"
#include "support/statehome.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace vorn;
using namespace vorn::dltest;
using vorn::test::runProgram;
using vorn::test::StateHome;

namespace {

// A simulated unit kept in folder, with the last byte of its serial number.
void makeUnit(const std::string& folder, std::uint8_t last)
{
    // The assertion at the end leaves only this helper, not the calling test; a test then goes on
    // without the unit's folder.
    SystemClock clock;
    sim::SimConfig c;
    c.memoryMB = 8;
    c.serial[7] = last;
    sim::SimulatedUnit unit(c, clock);
    std::string error;
    ASSERT_TRUE(unit.saveState(folder, error)) << error;
}

// Points the link at target in one step, as plugging in another unit does.
void plug(const std::string& link, const std::string& target)
{
    const std::string temp = link + ".new";
    // Clears a link left by an earlier call, as creating one over an existing name fails. Only the
    // link goes, never the folder it points to.
    std::filesystem::remove(temp);
    std::filesystem::create_directory_symlink(target, temp);
    // A rename replaces the old link atomically, so a program polling the path finds one unit or
    // the other and never a gap.
    std::filesystem::rename(temp, link);
}

}  // namespace

TEST(VornctlLog, ListsFiltersAndExportsTheOperations)
{
    TempFolder dir;
    // Sends the programs' state to a folder of this test, so the log starts empty and the history
    // file can be damaged further down.
    StateHome home(dir / "state");
    const std::string vornctl = VORNCTL_PATH, demo = dir / "demo", psf = demo + "/demo.psf";
    const std::string settings = "--settings=" + (dir / "console.ini"), port = "--port=sim:" + (dir / "unit");
    ASSERT_EQ(runProgram({vornctl, "demo", demo}).status, 0);

    auto r = runProgram({vornctl, "log"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "No operations in the history.\n");

    r = runProgram({vornctl, settings, port, "--sim-memory=8", "download", psf});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // Without a terminal: one plain line per file, then the whole time.
    EXPECT_NE(r.err.find("  1/4 files, "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Sent "), std::string::npos) << r.err;
    // With the unit absent the erase fails with status 1, yet it must still leave an entry in the
    // history.
    ASSERT_EQ(runProgram({vornctl, settings, port, "--sim-fault=absent", "erase"}).status, 1);
    // A single erase reads the unit's status first to name it.
    ASSERT_EQ(runProgram({vornctl, settings, port, "erase"}).status, 0);

    r = runProgram({vornctl, "log"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("download   ok         00012345          " + psf + "\n"), std::string::npos) << r.out;
    // No serial number was read, so the column holds a dash and the detail gives both reasons.
    EXPECT_NE(r.out.find("erase      failed     -                 (the unit did not answer erase command 1 of 1024; "
                         "the unit's status could not be read, so the unit is not named)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("erase      ok         00012345"), std::string::npos) << r.out;

    // The failed erase has no serial number and so drops out, leaving the download and the good
    // erase.
    r = runProgram({vornctl, "log", "--unit", "00012345", "--csv"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Time (UTC),Operation,Result,Serial Number,"), 0u) << r.out;
    // Three line ends: the heading and two operations.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r.out;
    EXPECT_NE(r.out.find(",download,ok,00012345,VORN-MP3,2.1,8192," + psf + ","), std::string::npos) << r.out;

    // A date ahead of every entry leaves nothing. The message differs from the one for an empty
    // history.
    r = runProgram({vornctl, "log", "--since=2999-01-01"});
    EXPECT_EQ(r.out, "No operations in the history match.\n");
    // A value that is no date and an option without its value both end with status 2, apart from
    // the 1 of a failed operation.
    EXPECT_EQ(runProgram({vornctl, "log", "--since", "yesterday"}).status, 2);
    EXPECT_EQ(runProgram({vornctl, "log", "--unit"}).status, 2);

    // A damaged line is skipped with a note; the rest still shows.
    {
        // The inner block closes the stream, so the line is on disk before the next program reads
        // it.
        std::ofstream f(dir / "state/vorn-console/history.jsonl", std::ios::app);
        f << "{\"event\":\"fini\n";
    }
    r = runProgram({vornctl, "log"});
    // The damage costs only a note on the error output, not the exit status.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("line 7 skipped: not JSON"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("download   ok"), std::string::npos) << r.out;
}

TEST(VornctlStation, ProgramsEachNewUnitSkipsARepeatAndSumsUpOnCtrlC)
{
    TempFolder dir;
    StateHome home(dir / "state");
    const std::string vornctl = VORNCTL_PATH, demo = dir / "demo", psf = demo + "/demo.psf";
    ASSERT_EQ(runProgram({vornctl, "demo", demo}).status, 0);
    // The last byte shows as the last digit: these units are 00012341 and 00012342.
    makeUnit(dir / "u1", 1);
    makeUnit(dir / "u2", 2);
    // The second unit, named, last received another project.
    const std::string other = demo + "/other.psf";
    // The copy has the same bytes under another path, so the note expected below cannot come from
    // a difference in content.
    std::filesystem::copy_file(psf, other);
    // Writes to the folder u2 directly, not through the link, which does not exist yet.
    ASSERT_EQ(runProgram({vornctl, "--settings=" + (dir / "console.ini"), "--port=sim:" + (dir / "u2"), "download",
                          other})
                  .status,
              0);
    ASSERT_EQ(runProgram({vornctl, "units", "set", "00012342", "--name", "Gym"}).status, 0);
    // The link must point at a unit before the station starts, since the station is given only the
    // link's path.
    plug(dir / "unit", dir / "u1");

    const std::string outPath = dir / "out.txt";
    // The station runs until it is interrupted, so it needs a process of its own while the test
    // swaps units and reads its output.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Both output streams share one file, so notes and results stay in the order they were
        // written.
        const int fd = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        // The child builds its arguments and then becomes vornctl. Should that fail, _exit ends it
        // with 127 without running the test program's own exit handlers.
        const std::string settings = "--settings=" + (dir / "console.ini"), port = "--port=sim:" + (dir / "unit");
        ::execl(vornctl.c_str(), vornctl.c_str(), settings.c_str(), port.c_str(), "download", "--station",
                psf.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Reads the whole output every 50 ms for up to 60 s. It searches from the start each time, so
    // an awaited text must not have appeared in an earlier step; the running totals see to that.
    auto waitFor = [&](const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            if (test::readWhole(outPath).find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    // EXPECT and not ASSERT: after a failure the test must still reach the kill and the waitpid
    // below, or the station would be left running.
    EXPECT_TRUE(waitFor("PASS: unit 00012341 programmed and verified.\nProgrammed 1, failed 0, skipped 0\n"))
        << test::readWhole(outPath);
    plug(dir / "unit", dir / "u2");
    EXPECT_TRUE(waitFor("PASS: unit 00012342 (Gym) programmed and verified.\nProgrammed 2, failed 0, skipped 0\n"))
        << test::readWhole(outPath);
    // Needs no wait of its own: the note about the old project must be out by the time the unit
    // has passed.
    EXPECT_NE(test::readWhole(outPath).find("  note: Unit 00012342 (Gym) holds " + other + ", written "),
              std::string::npos)
        << test::readWhole(outPath);
    // The first unit comes back after another was in between, so the station must remember every
    // unit of the run, not just the last.
    plug(dir / "unit", dir / "u1");
    EXPECT_TRUE(waitFor("Unit 00012341 was already programmed in this run: skipped.\n"
                        "Programmed 2, failed 0, skipped 1\n"))
        << test::readWhole(outPath);
    ::kill(pid, SIGINT);
    int status = 0;
    // Once the child has ended, its output is complete and can be read without polling.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    const std::string out = test::readWhole(outPath);
    // Ctrl+C must end the station by a normal exit with 0; a process killed by the signal would
    // fail WIFEXITED.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("Station ended. Programmed 2, failed 0, skipped 1.\n"), std::string::npos) << out;
}
