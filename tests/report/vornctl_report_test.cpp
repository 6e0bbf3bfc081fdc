// Runs the built vornctl's report command: exit status for each kind of
// failure, and a PDF written without any display.
#include "project/project.h"
#include "project/projectmessages.h"
#include "project/tempfolder.h"  // tests/project/
#include "report/reportfixture.h"
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace vorn;
using vorn::test::TempFolder;

namespace {

// Runs the vornctl program as a separate process and judges it by exit status, by its two output
// streams and by the bytes it leaves on disk. The fixture first lays out a good project, a file
// that is no project and a one-byte plain file, then the tests pass their arguments through run().
// slurp() reads files whole, so that contents before and after a refused command can be compared;
// a file that cannot be opened reads as empty.
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class VornctlReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The program's own help tells whether the command was built in. Asking before the files
        // are made means a skipped test does no further work.
        if (run({"--help"}).out.find("report PROJECT.psf") == std::string::npos)
            GTEST_SKIP() << "vornctl was built without the report command";
        auto record = std::make_unique<ProjectRecord>();
        test::fillFullProject(*record, 120);
        createProjectFile(project, *record);
        // 13 is the length of the text without its closing null byte.
        test::writeBytes(notProject, "not a project", 13);
        test::writeBytes(plain, "x", 1);
    }

    // env: changes to the environment, e.g. a display that is not there.
    test::ProgramRun run(const std::vector<std::string>& args, std::vector<std::string> env = {})
    {
        test::RunOptions options;
        options.env = std::move(env);
        return test::vornctl(args, options);
    }

    // Comes first because the paths below are initialized from it.
    TempFolder dir;
    std::string project = dir.file("north.psf");
    std::string notProject = dir.file("other.psf");
    std::string plain = dir.file("plain");
    std::string pdf = dir.file("north.pdf");
};

TEST_F(VornctlReport, WritesThePdfWithoutADisplay)
{
    // Whatever platform the environment asks for, the command uses none.
    const test::ProgramRun o = run({"report", project, "-o", pdf}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_NE(o.out.find(pdf), std::string::npos) << o.out;
    EXPECT_EQ(slurp(pdf).rfind("%PDF-", 0), 0u);

    // Global port options may stand anywhere; the project's own folder is fine.
    const test::ProgramRun again = run({"--port", "sim", "report", "--output=" + pdf, project, "--force"});
    EXPECT_EQ(again.status, 0) << again.err;
}

TEST_F(VornctlReport, ExitStatusSaysWhatWentWrong)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string said;  // part of standard error
    };
    // Status 2 goes with a command line that is refused, 1 with a project that cannot be read or a
    // PDF that cannot be written. The path below plain runs through a regular file and dir.path()
    // is a folder, which is where those two system messages come from.
    const Case cases[] = {
        {{"report"}, 2, "Usage: vornctl report"},
        {{"report", project}, 2, "Usage: vornctl report"},
        {{"report", project, "-o"}, 2, "-o wants a file name"},
        {{"report", project, notProject, "-o", pdf}, 2, "Usage: vornctl report"},
        {{"report", project, "--landscape", "-o", pdf}, 2, "no option '--landscape'"},
        {{"report", project, "-o", project}, 2, "cannot be written over the project file"},
        {{"report", dir.file("missing.psf"), "-o", pdf}, 1, kProjectNotFoundText},
        {{"report", notProject, "-o", pdf}, 1, kInvalidProjectFileText},
        {{"report", project, "-o", plain + "/north.pdf"}, 1, plain + "/north.pdf: Not a directory"},
        {{"report", project, "-o", dir.path()}, 1, "Is a directory"},
        {{"report", project, "-o", "/dev/full"}, 1, "not a regular file"},
        // A dash means standard output to a script: refused, no file "-".
        {{"report", project, "-o", "-"}, 2, "not standard output: -o wants a file name"},
    };
    // Taken before the loop because one case names the project itself as the output file; the
    // comparison after the loop shows that it was not touched.
    const std::string projectBytes = slurp(project);
    for (const Case& c : cases) {
        const test::ProgramRun o = run(c.args);
        std::string line;
        for (const auto& a : c.args)
            line += a + " ";
        EXPECT_EQ(o.status, c.status) << line << "\n" << o.err;
        EXPECT_NE(o.err.find(c.said), std::string::npos) << line << "\n" << o.err;
        // Every refusal must leave standard output empty, so a script that reads it gets no half
        // result.
        EXPECT_EQ(o.out, "") << line;
    }
    EXPECT_EQ(slurp(project), projectBytes);
    EXPECT_EQ(slurp(plain), "x");
    // A relative name, looked up in the test's own working folder.
    EXPECT_FALSE(std::filesystem::exists("-"));
}

// Only the report starts Qt: vornctl itself loads no Qt library, and its
// report draws through the program beside it. A vornctl without that program
// says so instead of writing nothing quietly.
TEST_F(VornctlReport, OnlyTheDrawingProgramLoadsQt)
{
    // The dynamic loader lists what a program would load and runs nothing.
    test::RunOptions trace;
    trace.env = {"LD_TRACE_LOADED_OBJECTS=1"};
    const test::ProgramRun libs = test::runProgram({VORNCTL_PATH}, trace);
    ASSERT_NE(libs.out.find("libc.so"), std::string::npos) << libs.out;
    EXPECT_EQ(libs.out.find("libQt"), std::string::npos) << libs.out;

    const std::string alone = dir.file("vornctl");
    std::filesystem::copy_file(VORNCTL_PATH, alone);
    std::filesystem::permissions(alone, std::filesystem::perms::owner_all);
    const test::ProgramRun o = test::runProgram({alone, "report", project, "-o", pdf});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("the report cannot be drawn: its program"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("vornctl-report"), std::string::npos) << o.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
