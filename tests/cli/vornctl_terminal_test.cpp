// Names and texts from outside reach the terminal only as safe text: a project
// named with escape sequences goes through every command that prints it, and
// nothing of it drives the terminal.
#include "project/project.h"
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace vorn {
namespace {

namespace fs = std::filesystem;

// A byte that a terminal may act on: C0 controls but line feed and tab, DEL,
// C1 controls as UTF-8, and lone bytes 0x80..0x9F.
std::string firstUnsafeByte(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool c0 = (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F;
        const bool c1Utf8 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        const bool lone = c >= 0x80 && c <= 0x9F && (i == 0 || static_cast<unsigned char>(text[i - 1]) < 0xC0);
        if (c0 || c1Utf8 || lone)
            return "byte " + std::to_string(c) + " at " + std::to_string(i);
    }
    return "";
}

TEST(VornctlTerminal, EscapesFromNamesTagsAndTheUnitAreShownNotObeyed)
{
    const fs::path dir = fs::temp_directory_path() / ("vorn-terminal-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string vornctl = VORNCTL_PATH;
    ASSERT_EQ(test::runProgram({vornctl, "demo", dir.string()}).status, 0);

    // Title, project file name and first audio file name carry a title-setting
    // escape sequence and a bell; the project itself stays valid.
    const std::string evil = "evil\x1B]2;owned\x07";
    auto record = std::make_unique<ProjectRecord>();
    ASSERT_EQ(loadProjectFile((dir / "demo.psf").string(), *record), LoadResult::Ok);
    const std::string audio = (dir / (evil + ".mp3")).string();
    fs::copy_file(record->audio(1).path.str(), audio);
    ASSERT_TRUE(record->audio(1).path.assign(audio));
    ASSERT_TRUE(record->title.assign("title \x1B[2J\x9D" "31m"));  // 0x9D: no character, read as C1
    const std::string project = (dir / (evil + ".psf")).string();
    createProjectFile(project, *record);

    // A document whose unknown key carries the sequence: the import names the key.
    const std::string json = (dir / (evil + ".json")).string();
    std::ofstream(json) << "{\"" << "\\u001B]2;owned\\u0007" << "\": 1}\n";

    // A regular file named with the sequence: paths under it cannot be
    // created, so the commands that write refuse them by name.
    const std::string blocker = (dir / (evil + ".file")).string();
    std::ofstream(blocker) << "x";
    const std::string sim = "--port=sim:" + (dir / "unit").string();
    const std::string settings = "--settings=" + (dir / "console.ini").string();
    const std::vector<std::vector<std::string>> commands = {
        {vornctl, "show", project},
        {vornctl, "show", "--json", project},
        {vornctl, "show", (dir / (evil + "missing.psf")).string()},
        {vornctl, "mp3info", audio, (dir / (evil + "missing.mp3")).string()},
        {vornctl, "mp3info", "--json", audio},
        {vornctl, "check", project},
        {vornctl, "compile", project},
        {vornctl, settings, sim, "--sim-memory=8", "download", project},
        {vornctl, settings, sim, "status"},
        {vornctl, settings, sim, "dump", "0", "1", "-o", (dir / (evil + ".bin")).string()},
        {vornctl, settings, "--port=sim:" + (dir / evil).string(), "dump", "0", "1", "-o", "/"},
        {vornctl, "set", project, "hw", "1", "--description", evil},
        {vornctl, "assign", project, "hw", "1", audio},
        {vornctl, "usage", project},
        {vornctl, "import", json, (dir / (evil + "-imported.psf")).string()},
        {vornctl, "new", (dir / (evil + "-new.psf")).string(), "--memory", "8", "--title", evil},
        {vornctl, "move", project, "hw", "1", evil},
        {vornctl, "show", "--port", evil},
        {vornctl, evil},
        // Every other command, with such a path where it takes one.
        {vornctl, "compile", project, "--image", project},
        {vornctl, "compile", project, "--image", blocker + "/image.bin"},
        {vornctl, "--settings=" + blocker + "/console.ini", sim, "detect"},
        {vornctl, settings, sim, "verify", project},
        {vornctl, settings, "--port=sim:" + blocker + "/unit", "erase"},
        {vornctl, settings, "--port=sim:" + blocker + "/unit", "clock", "sync"},
        {vornctl, settings, "--port=sim:" + blocker + "/unit", "play", "1"},
        {vornctl, settings, "--port=sim:" + blocker + "/unit", "stop"},
        {vornctl, settings, "--port=sim:" + blocker + "/unit", "init-decoder"},
        {vornctl, "clear", project, "hw", "2"},
        {vornctl, "complete", project},
        {vornctl, "demo", blocker + "/demo"},
        {vornctl, "report", project, "-o", blocker + "/report.pdf"},
    };
    std::string all;
    for (const auto& argv : commands) {
        const test::ProgramRun run = test::runProgram(argv);
        EXPECT_EQ(firstUnsafeByte(run.out), "") << argv[1] << " " << argv.back() << "\n" << run.out;
        EXPECT_EQ(firstUnsafeByte(run.err), "") << argv[1] << " " << argv.back() << "\n" << run.err;
        all += run.out + run.err;
    }
    // The texts are there, shown rather than obeyed; the unit's record of the
    // last project (flash block 4) among them.
    EXPECT_NE(all.find("Last Project\t\tevil\\x1B]2;owned\\x07"), std::string::npos) << all;
    EXPECT_NE(all.find("Downloading File: evil\\x1B]2;owned\\x07.mp3"), std::string::npos) << all;
    EXPECT_NE(all.find("title \\x1B[2J\\x9D31m"), std::string::npos) << all;
    EXPECT_NE(all.find("\\u009D31m"), std::string::npos) << "C1 in JSON is escaped too";
    EXPECT_NE(all.find("audio file 1  evil\\x1B]2;owned\\x07"), std::string::npos) << "set shows the description";
    EXPECT_NE(all.find("\\x1B]2;owned\\x07: unknown key"), std::string::npos) << "import names the key";
    EXPECT_NE(all.find("evil\\x1B]2;owned\\x07.file/console.ini"), std::string::npos) << "detect names the settings file";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vorn
