// Several real vornctl runs change one project at once. Each holds the
// project lock from reading to saving; the others wait their turn, so every
// run that exits 0 has its change in the file. The test widens the time
// between reading and saving (VORN_TEST_EDIT_DELAY_MS) so that, without the
// lock, every run would read the same old project.
#include "project/project.h"
#include "project/projectlock.h"
#include "project/tempfolder.h"  // tests/project/
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace vorn {
namespace {

// Starts vornctl with these arguments and the edit delay, output to files.
pid_t startVornctl(const std::vector<std::string>& args, const std::string& errFile, int delayMs)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("VORN_TEST_EDIT_DELAY_MS", std::to_string(delayMs).c_str(), 1);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        std::vector<std::string> all = {VORNCTL_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

int exitStatus(pid_t pid)
{
    int raw = 0;
    if (::waitpid(pid, &raw, 0) != pid || !WIFEXITED(raw))
        return -1;
    return WEXITSTATUS(raw);
}

TEST(VornctlConcurrency, EveryRunThatExitsZeroHasItsChangeInTheFile)
{
    test::TempFolder dir;
    const std::string project = dir.file("p.psf");
    auto record = std::make_unique<ProjectRecord>();
    initProject(*record);
    record->memorySizeKB.set(8192);
    createProjectFile(project, *record);

    constexpr int kRuns = 10;
    std::vector<pid_t> pids;
    for (int i = 1; i <= kRuns; ++i)
        pids.push_back(startVornctl({"set", project, "rs485", std::to_string(i), "--description", "run " +
                                     std::to_string(i)},
                                    dir.file("err" + std::to_string(i)), 150));
    std::vector<int> status;
    for (pid_t pid : pids)
        status.push_back(exitStatus(pid));

    ASSERT_EQ(loadProjectFile(project, *record), LoadResult::Ok);
    int landed = 0;
    for (int i = 1; i <= kRuns; ++i) {
        const std::string err = test::readWhole(dir.file("err" + std::to_string(i)));
        const bool inFile = record->rs485(i).description.view() == "run " + std::to_string(i);
        landed += inFile;
        if (status[i - 1] == 0)
            EXPECT_TRUE(inFile) << "run " << i << " exited 0 but its change is lost";
        else
            EXPECT_NE(err.find(kProjectBusyText), std::string::npos) << "run " << i << ": " << err;
    }
    // The runs wait for each other far longer than they take.
    EXPECT_EQ(landed, kRuns);
}

}  // namespace
}  // namespace vorn
