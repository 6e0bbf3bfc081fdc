// vornctl under a memory limit: a document too large for the memory left is
// refused with exit 1 and a line that says the memory ran out, never an
// abort. (The limit is on the address space, which the sanitizers' shadow
// memory fills by itself: the test runs in the plain build only.)
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vorn {
namespace {

namespace fs = std::filesystem;

// vornctl with its address space limited to limitMiB.
[[maybe_unused]] test::ProgramRun runLimited(const std::vector<std::string>& args, long limitMiB, const fs::path& dir)
{
    const std::string outFile = (dir / "out").string(), errFile = (dir / "err").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlimit limit{static_cast<rlim_t>(limitMiB) << 20, static_cast<rlim_t>(limitMiB) << 20};
        ::setrlimit(RLIMIT_AS, &limit);
        if (!std::freopen(outFile.c_str(), "w", stdout) || !std::freopen(errFile.c_str(), "w", stderr))
            ::_exit(126);
        std::vector<std::string> all = {VORNCTL_PATH};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    test::ProgramRun run;
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    if (WIFEXITED(raw))
        run.status = WEXITSTATUS(raw);
    else if (WIFSIGNALED(raw))
        run.signal = WTERMSIG(raw);
    run.out = test::readWhole(outFile);
    run.err = test::readWhole(errFile);
    return run;
}

TEST(VornctlMemory, RunningOutOfMemoryIsSaidAndExitsWithOne)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space limits and AddressSanitizer do not mix";
#else
    const fs::path dir = fs::temp_directory_path() / ("vorn-memory-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string vornctl = VORNCTL_PATH;
    ASSERT_EQ(test::runProgram({vornctl, "demo", (dir / "demo").string()}).status, 0);
    const test::ProgramRun shown = test::runProgram({vornctl, "show", "--json", (dir / "demo/demo.psf").string()});
    ASSERT_EQ(shown.status, 0);
    std::ofstream(dir / "small.json") << shown.out;
    // 199,990 numbers in 400 KB: within the reader's limits.
    {
        std::ofstream big(dir / "big.json");
        big << "{\"title\": [0";
        for (int i = 1; i < 199990; ++i)
            big << ",0";
        big << "]}";
    }

    // The smallest limit (in steps of 4 MiB) under which a whole project
    // imports; the large document cannot fit in it.
    long limit = 0;
    for (long mib = 16; mib <= 2048 && limit == 0; mib += 4) {
        const auto run = runLimited({"import", (dir / "small.json").string(), (dir / "p.psf").string(), "--force"},
                                    mib, dir);
        if (run.status == 0)
            limit = mib;
    }
    ASSERT_NE(limit, 0) << "no limit up to 2 GiB lets a project import";

    const auto run = runLimited({"import", (dir / "big.json").string(), (dir / "q.psf").string()}, limit, dir);
    EXPECT_EQ(run.signal, 0) << "ended by a signal under a " << limit << " MiB limit: " << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("vornctl: import: out of memory"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "q.psf"));
    fs::remove_all(dir);
#endif
}

}  // namespace
}  // namespace vorn
