#include "app/commandline.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

struct LineCase {
    std::vector<std::string> args;
    bool simulate;
    std::string folder;
    std::optional<std::string> project;
    bool refused;
};

TEST(CommandLine, FirstNonOptionIsTheProject)
{
    const LineCase cases[] = {
        {{}, false, "", std::nullopt, false},
        {{"/p/a.psf"}, false, "", "/p/a.psf", false},
        {{"/p/a.psf", "/p/b.psf"}, false, "", "/p/a.psf", false},
        {{"--simulate-unit"}, true, "", std::nullopt, false},
        {{"--simulate-unit=/tmp/unit", "a.psf"}, true, "/tmp/unit", "a.psf", false},
        {{"a.psf", "--simulate-unit"}, true, "", "a.psf", false},
        {{"--", "--simulate-unit"}, false, "", "--simulate-unit", false},
        {{"-"}, false, "", "-", false},
        {{"--simulate"}, false, "", std::nullopt, true},
        {{"--simulate-unit="}, false, "", std::nullopt, true},
        {{"-x", "a.psf"}, false, "", std::nullopt, true},
    };
    for (const LineCase& c : cases) {
        const CommandLine line = parseCommandLine(c.args);
        const std::string where = ::testing::PrintToString(c.args);
        EXPECT_EQ(!line.error.empty(), c.refused) << where;
        if (c.refused)
            continue;
        EXPECT_EQ(line.simulateUnit, c.simulate) << where;
        EXPECT_EQ(line.simulateFolder, c.folder) << where;
        EXPECT_EQ(line.projectPath, c.project) << where;
    }
}

}  // namespace
}  // namespace vorn
