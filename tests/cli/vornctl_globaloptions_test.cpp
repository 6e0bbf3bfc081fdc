// Every command takes every global option, before or after its own
// arguments, and ignores those it has no use for: none is a usage error.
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

// Makes a demo project in a temporary folder, saves its JSON form, then runs vornctl with one
// fixed set of global options, placed after and then before the arguments of each listed command.
// The only thing checked in those runs is that the status is not 2, the status of a usage error,
// so a command may fail for another reason and still pass. The runs share the folder, so later
// commands work on files that earlier ones may have changed.
TEST(VornctlGlobalOptions, EveryCommandTakesEveryGlobalOption)
{
    // The process id keeps test programs running at the same time apart; clearing the folder first
    // drops what an earlier process with the same id left.
    const fs::path dir = fs::temp_directory_path() / ("vorn-global-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string vornctl = VORNCTL_PATH;
    const std::string p = (dir / "demo/demo.psf").string(), mp3 = (dir / "demo/vorn-demo-bell.mp3").string();
    ASSERT_EQ(test::runProgram({vornctl, "demo", (dir / "demo").string()}).status, 0);
    const test::ProgramRun shown = test::runProgram({vornctl, "show", "--json", p});
    ASSERT_EQ(shown.status, 0);
    // The temporary stream is closed at the end of this statement, so the JSON is complete before
    // the import command reads it.
    std::ofstream(dir / "p.json") << shown.out;
    // Both spellings are mixed on purpose of coverage: "--sim-options=7" is one argument,
    // "--sim-memory", "8" is two, so a parser that did not pair them would take the 8 for an
    // argument of the command.
    const std::vector<std::string> global = {
        "--settings=" + (dir / "console.ini").string(), "--port", "sim:" + (dir / "unit").string(),
        "--sim-memory", "8", "--sim-options=7", "--sim-lpt", "1", "--sim-trace=" + (dir / "trace").string()};
    const std::vector<std::vector<std::string>> commands = {
        {"show", p},
        {"mp3info", mp3},
        {"status"},
        {"detect"},
        {"ports"},
        {"clock", "sync"},
        {"play", "1"},
        {"stop"},
        {"init-decoder"},
        {"check", p},
        {"compile", p},
        {"download", p},
        {"verify", p},
        {"dump", "0", "1", "-o", (dir / "dump.bin").string()},
        {"erase"},
        {"demo", (dir / "demo2").string()},
        {"new", (dir / "new.psf").string(), "--memory", "8"},
        {"set", p, "hw", "1", "--priority", "3"},
        {"assign", p, "hw", "1", mp3},
        {"clear", p, "hw", "2"},
        {"move", p, "hw", "1", "3"},
        {"usage", p},
        {"complete", p},
        {"import", (dir / "p.json").string(), (dir / "imported.psf").string(), "--force"},
        {"report", p, "-o", (dir / "report.pdf").string()},
    };
    for (const auto& command : commands) {
        // The second round meets the outputs of the first, such as new.psf; a refusal for that
        // reason still passes unless its status is 2.
        for (bool before : {false, true}) {
            std::vector<std::string> argv = {vornctl};
            if (before)
                argv.insert(argv.end(), global.begin(), global.end());
            argv.insert(argv.end(), command.begin(), command.end());
            if (!before)
                argv.insert(argv.end(), global.begin(), global.end());
            const test::ProgramRun run = test::runProgram(argv);
            EXPECT_NE(run.status, 2) << command[0] << (before ? " (options before)" : " (options after)") << "\n"
                                     << run.err;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vorn
