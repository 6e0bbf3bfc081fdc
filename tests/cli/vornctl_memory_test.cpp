// vornctl under a memory limit: a document too large for the memory left is
// refused with exit 1 and a line that says the memory ran out, never an
// abort. (The limit is on the address space, which the sanitizers' shadow
// memory fills by itself: the test runs in the plain build only.)
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vorn {
namespace {

namespace fs = std::filesystem;

// vornctl with its address space limited to limitMiB.
[[maybe_unused]] test::ProgramRun runLimited(const std::vector<std::string>& args, long limitMiB)
{
    test::RunOptions options;
    options.addressSpaceMiB = limitMiB;
    return test::vornctl(args, options);
}

TEST(VornctlMemory, RunningOutOfMemoryIsSaidAndExitsWithOne)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space limits and AddressSanitizer do not mix";
#else
    const fs::path dir = fs::temp_directory_path() / ("vorn-memory-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(test::vornctl({"demo", (dir / "demo").string()}).status, 0);
    const test::ProgramRun shown = test::vornctl({"show", "--json", (dir / "demo/demo.psf").string()});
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
        const auto run = runLimited({"import", (dir / "small.json").string(), (dir / "p.psf").string(), "--force"}, mib);
        if (run.status == 0)
            limit = mib;
    }
    ASSERT_NE(limit, 0) << "no limit up to 2 GiB lets a project import";

    const auto run = runLimited({"import", (dir / "big.json").string(), (dir / "q.psf").string()}, limit);
    EXPECT_EQ(run.signal, 0) << "ended by a signal under a " << limit << " MiB limit: " << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("vornctl: import: out of memory"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "q.psf"));
    fs::remove_all(dir);
#endif
}

}  // namespace
}  // namespace vorn
