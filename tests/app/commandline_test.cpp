/*
 * Checks the parsing of the start arguments with tables in which each row is one command line and
 * its expected outcome. parseCommandLine is tested for the project, the simulation option and
 * refusals, informationRequest for the help and version answers. No window is opened.
 */
#include "app/commandline.h"

#include "buildconfig.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

// When refused is true, the other expected values are not compared; such rows just fill them in.
struct LineCase {
    std::vector<std::string> args;
    bool simulate;
    std::string folder;
    std::optional<std::string> project;
    bool refused;
};

TEST(CommandLine, FirstNonOptionIsTheProject)
{
    // A second project path is ignored, and an option may follow the project. "--" ends the
    // options, so the next argument is a project even if it begins with dashes, and a lone "-" is
    // a project too. The bare --simulate-unit is accepted with an empty folder, but with "=" a
    // folder must follow; the shortened "--simulate" is refused.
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
        // Added to each failure message, since the line number alone would not tell which row
        // failed.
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

namespace vorn {
namespace {

TEST(CommandLine, HelpAndVersionAnswerBeforeTheWindows)
{
    // The newline is part of the expected start, so extra text directly after the version number
    // would fail.
    const std::string version = std::string("vorn-console ") + kVersion + "\n";
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> start;  // of the answer
    };
    // The -platform row shows that --version is found behind another option and its value, and
    // before a project.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"a.psf"}, std::nullopt},
        {{"--version"}, version},
        {{"-platform", "offscreen", "--version", "a.psf"}, version},
        {{"--help"}, "usage: vorn-console"},
        {{"-h"}, "usage: vorn-console"},
        {{"--", "--help"}, std::nullopt},  // a project named "--help"
    };
    for (const Case& c : cases) {
        const auto answer = informationRequest(c.args);
        // ASSERT leaves the test on a mismatch, so *c.start below is read only when it holds a
        // value.
        ASSERT_EQ(answer.has_value(), c.start.has_value()) << ::testing::PrintToString(c.args);
        if (answer) {
            EXPECT_TRUE(answer->starts_with(*c.start)) << *answer;
        }
    }
    // Dereferenced without a check: the loop has already asserted that "--help" gets an answer.
    EXPECT_NE(informationRequest({"--help"})->find("--simulate-unit=DIR"), std::string::npos);
}

}  // namespace
}  // namespace vorn
