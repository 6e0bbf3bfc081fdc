// The rule of every file a command writes under a name the user gives: an
// existing file is replaced only with --force, and a symbolic link at the
// name is replaced, never written through.
#include "convert/audiofixture.h"
#include "download/downloadfixture.h"
#include "project/project.h"
#include "support/clirun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace vorn;
using namespace vorn::dltest;
using vorn::test::CliRun;
using vorn::test::vornctl;

namespace {

namespace fs = std::filesystem;

// Runs vornctl commands that write an output file against a name already taken, first by a plain
// file, then by a symbolic link to a victim file. Without --force a run must exit with 1 and leave
// the text as it was; with it, the name must become a new file while the victim keeps its text. A
// table of command lines feeds one loop, and small helpers write and read the files compared.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Opening a path follows a symbolic link, so a link at this name must be removed first or its
// target is overwritten.
void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string readText(const std::string& path)
{
    const std::vector<std::uint8_t> b = readBytes(path);
    return std::string(b.begin(), b.end());
}

}  // namespace

TEST(VornctlOutputs, AnExistingFileNeedsForceAndALinkIsNeverFollowed)
{
    TempFolder dir;
    ProjectRecord r = newRecord(8192);
    bindAudio(r, 1, makeFile(dir / "song.mp3", 3000));
    r.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    r.timer(1) = {1, 2, 0x1F, 7, 55, 1, 0, {}};
    const std::string psf = dir / "p.psf";
    createProjectFile(psf, r);
    convtest::Recording tone;
    tone.seconds = 0.2;
    const std::string wav = convtest::makeRecording(dir / "in.wav", tone);
    const std::string sim = "--settings " + (dir / "console.ini") + " --port sim:" + (dir / "unit") + " --sim-memory 8 ";
    // The help text decides whether report is tested, so a vornctl that does not list it still has
    // the other commands checked.
    const bool report = contains(vornctl("--help").out, "report PROJECT.psf");

    struct Case {
        const char* name;
        std::string command;  // OUT stands for the output's name
    };
    std::vector<Case> cases = {
        {"convert", "convert " + wav + " OUT"},
        {"dump", sim + "dump 0 2 -o OUT"},
        {"compile --image", "compile " + psf + " --image OUT"},
        {"schedule --ics", "schedule " + psf + " --ics OUT"},
    };
    if (report)
        cases.push_back({"report -o", "report " + psf + " -o OUT"});
    const std::string victim = dir / "victim.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = dir / "out.file";
        // Works on a copy, so the table entry keeps its placeholder for the next run: "dump 0 2 -o
        // OUT" ends in the path of out.file. Only the first OUT is replaced, so nothing before it
        // in the line may contain those letters.
        auto line = [&](bool force) {
            std::string l = c.command;
            l.replace(l.find("OUT"), 3, out);
            return force ? l + " --force" : l;
        };
        for (const bool link : {false, true}) {
            // Removes a link itself, not its target. The name must be free here, since
            // create_symlink fails on an existing one.
            fs::remove(out);
            // Written afresh each round, so damage done by one command is not counted against the
            // next.
            writeFile(victim, "the user's own file");
            if (link)
                fs::create_symlink(victim, out);
            else
                writeFile(out, "the user's own file");
            CliRun run = vornctl(line(false));
            EXPECT_EQ(run.status, 1) << run.out;
            EXPECT_TRUE(contains(run.out, out + ": already exists (--force replaces it)")) << run.out;
            // In the link round this reads the victim through the link, so one check covers both
            // kinds.
            EXPECT_EQ(readText(out), "the user's own file");

            run = vornctl(line(true));
            EXPECT_EQ(run.status, 0) << run.out;
            // Had the command written through the link, the link would still be here and the
            // victim would hold the output; the three checks together tell replacing from
            // following.
            EXPECT_FALSE(fs::is_symlink(out));
            EXPECT_NE(readText(out), "the user's own file");
            EXPECT_EQ(readText(victim), "the user's own file") << "written through the link";
        }
    }
}
