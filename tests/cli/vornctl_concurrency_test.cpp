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

#include <memory>
#include <string>
#include <vector>

namespace vorn {
namespace {

TEST(VornctlConcurrency, EveryRunThatExitsZeroHasItsChangeInTheFile)
{
    test::TempFolder dir;
    const std::string project = dir.file("p.psf");
    auto record = std::make_unique<ProjectRecord>();
    initProject(*record);
    record->memorySizeKB.set(8192);
    createProjectFile(project, *record);

    constexpr int kRuns = 10;
    test::RunOptions options;
    options.env = {"VORN_TEST_EDIT_DELAY_MS=150"};
    std::vector<test::StartedProgram> started;
    for (int i = 1; i <= kRuns; ++i)
        started.push_back(test::startProgram(
            {VORNCTL_PATH, "set", project, "rs485", std::to_string(i), "--description", "run " + std::to_string(i)},
            options));
    std::vector<test::ProgramRun> runs;
    for (const auto& s : started)
        runs.push_back(test::finishProgram(s));

    ASSERT_EQ(loadProjectFile(project, *record), LoadResult::Ok);
    int landed = 0;
    for (int i = 1; i <= kRuns; ++i) {
        const std::string& err = runs[i - 1].err;
        const bool inFile = record->rs485(i).description.view() == "run " + std::to_string(i);
        landed += inFile;
        if (runs[i - 1].status == 0)
            EXPECT_TRUE(inFile) << "run " << i << " exited 0 but its change is lost";
        else
            EXPECT_NE(err.find(kProjectBusyText), std::string::npos) << "run " << i << ": " << err;
    }
    // The runs wait for each other far longer than they take.
    EXPECT_EQ(landed, kRuns);
}

}  // namespace
}  // namespace vorn
