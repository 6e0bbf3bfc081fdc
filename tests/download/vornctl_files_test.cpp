// vornctl and the user's files: nothing it reads is ever its output, nothing
// at a file's name can hang it, and a killed download leaves the simulated
// unit as a real one would be.
#include "download/downloadfixture.h"
#include "project/project.h"
#include "sim/simulatedunit.h"
#include "support/clirun.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

using namespace vorn;
using namespace vorn::dltest;
using vorn::test::CliRun;
using vorn::test::vornctl;

namespace {

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// A project of one hardware trigger playing path, in dir/name.
std::string writeProject(const TempFolder& dir, const std::string& name, const std::string& audio,
                         int memoryKB = 8192)
{
    ProjectRecord r = newRecord(memoryKB);
    bindAudio(r, 1, audio);
    r.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    createProjectFile(dir / name, r);
    return dir / name;
}

}  // namespace

TEST(VornctlFiles, CompileNeverWritesTheImageOverAFileItReads)
{
    TempFolder dir;
    const std::string psf = writeProject(dir, "p.psf", makeFile(dir / "song.mp3", 3000));
    ASSERT_EQ(vornctl("compile " + psf).status, 0);  // leaves temp1.dat
    std::filesystem::create_symlink(psf, dir / "link.psf");
    std::filesystem::create_hard_link(dir / "song.mp3", dir / "same.mp3");
    const auto project = readBytes(psf), song = readBytes(dir / "song.mp3");
    struct Case {
        std::string output, said;
    };
    const Case cases[] = {
        {psf, "is the project file"},
        {dir / "link.psf", "is the project file"},
        {dir.path() + "./p.psf", "is the project file"},
        {dir / "same.mp3", "is the audio file"},
        {dir / "temp1.dat", "is the setup file"},
    };
    for (const auto& c : cases) {
        CliRun r = vornctl("compile " + psf + " --image " + c.output);
        EXPECT_EQ(r.status, 1) << c.output << "\n" << r.out;
        EXPECT_TRUE(contains(r.out, c.said)) << r.out;
        EXPECT_FALSE(contains(r.out, "Wrote the flash image")) << r.out;
    }
    EXPECT_EQ(readBytes(psf), project);
    EXPECT_EQ(readBytes(dir / "song.mp3"), song);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.psf"));
    EXPECT_EQ(readBytes(dir / "temp1.dat").size(), 2250u);

    CliRun r = vornctl("compile " + psf + " --image " + (dir / "image.bin"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(readBytes(dir / "image.bin").size(), 8u << 20);
}

// Only the unit's four memory sizes are sizes: anything else is said, and
// no image of an absurd size is attempted.
TEST(VornctlFiles, MemorySizeThatIsNoneOfTheUnitsIsRefused)
{
    TempFolder dir;
    const std::string song = makeFile(dir / "song.mp3", 3000);
    for (int kb : {0, 8191, 0x7FFFFFFF}) {
        SCOPED_TRACE(kb);
        const std::string psf = writeProject(dir, "p.psf", song, kb);
        CliRun r = vornctl("check " + psf);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_TRUE(contains(r.out, "The memory size of this project (" + std::to_string(kb) + " kByte)")) << r.out;
        r = vornctl("compile " + psf + " --image " + (dir / "image.bin"));
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_FALSE(std::filesystem::exists(dir / "image.bin"));
    }
}

// A FIFO where a file is read or written must not hang any command: each
// ends with the file named and exit 1, and the FIFO stays as it was.
TEST(VornctlFiles, FifosEndTheCommandInsteadOfHangingIt)
{
    TempFolder dir;
    const std::string unitDir = dir / "unit", settings = dir / "console.ini";
    const std::string sim = "--settings " + settings + " --port sim:" + unitDir + " --sim-memory 8 ";
    auto fifo = [&](const std::string& path) { EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; };

    // A WAV entry is sent as its MP3 namesake, a FIFO here.
    makeFile(dir / "song.wav", 100);
    fifo(dir / "song.mp3");
    const std::string wav = writeProject(dir, "wav.psf", dir / "song.wav");
    for (const std::string command : {"check ", "compile "}) {
        CliRun r = vornctl(command + wav);
        EXPECT_EQ(r.status, 1) << command << r.out;
        EXPECT_TRUE(contains(r.out, dir / "song.mp3" + ": not a regular file")) << r.out;
    }
    CliRun r = vornctl(sim + "download " + wav);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(contains(r.out, "not a regular file")) << r.out;

    // The scratch files of the download in the project folder.
    TempFolder other;
    const std::string psf = writeProject(other, "p.psf", makeFile(other / "a.mp3", 3000));
    fifo(other / "temp1.dat");
    EXPECT_EQ(vornctl("compile " + psf).status, 1);
    r = vornctl(sim + "download " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(contains(r.out, "temp1.dat: not a regular file")) << r.out;
    std::filesystem::remove(other / "temp1.dat");
    fifo(other / "readfile.dat");
    r = vornctl(sim + "download " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(contains(r.out, "readfile.dat: not a regular file")) << r.out;
    EXPECT_FALSE(contains(r.out, "Erasing Flash Memory")) << "the unit was touched\n" << r.out;
    EXPECT_TRUE(std::filesystem::is_fifo(other / "readfile.dat"));

    // The settings named on the command line, and the output of dump.
    fifo(dir / "fifo.ini");
    r = vornctl("--settings " + (dir / "fifo.ini") + " --port sim detect");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(contains(r.out, "fifo.ini: not a settings file")) << r.out;
    fifo(dir / "dump.bin");
    r = vornctl(sim + "dump 0 1 -o " + (dir / "dump.bin"));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "dump.bin"));
}

// --settings names the file to use; one that is not a settings file (here a
// project, named by mistake) is refused and left as it was, even by a
// command that only reads.
TEST(VornctlFiles, SettingsFileNamedByMistakeIsRefusedAndKept)
{
    TempFolder dir;
    const std::string psf = writeProject(dir, "demo.psf", makeFile(dir / "a.mp3", 100));
    const auto before = readBytes(psf);
    for (const std::string command : {"status", "detect"}) {
        CliRun r = vornctl("--settings " + psf + " --port sim " + command);
        EXPECT_EQ(r.status, 1) << command << "\n" << r.out;
        EXPECT_TRUE(contains(r.out, psf + ": not a settings file of this program (66426 bytes")) << r.out;
        EXPECT_EQ(readBytes(psf), before);
    }
    EXPECT_FALSE(std::filesystem::exists(psf + ".damaged"));

    // A settings file that cannot be written fails detect, whose job it is
    // to store the port.
    CliRun r = vornctl("--settings " + (dir / "a.mp3") + "/console.ini --port sim detect");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(contains(r.out, "console.ini")) << r.out;
    r = vornctl("--settings " + (dir / "console.ini") + " --port sim detect");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(readBytes(dir / "console.ini").size(), 1804u);
}

// Killed in the middle of a download, vornctl leaves the simulated unit as
// a real one would be: the old project erased, the new one partly written.
// The next run sees exactly that.
TEST(VornctlFiles, KilledDownloadLeavesTheUnitHalfWritten)
{
    TempFolder dir;
    const std::string unitDir = dir / "unit";
    const std::string sim = "--settings " + (dir / "console.ini") + " --port sim:" + unitDir + " --sim-memory 8 ";
    const std::string small = writeProject(dir, "small.psf", makeFile(dir / "small.mp3", 3000, 5));
    ASSERT_EQ(vornctl(sim + "download " + small).status, 0);

    // A large file, so that the kill comes while it is being sent.
    const std::string large = writeProject(dir, "large.psf", makeFile(dir / "large.mp3", 6u << 20, 9));
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string args = sim + "download " + large;
        ::execl("/bin/sh", "sh", "-c", ("exec " + std::string(VORNCTL_PATH) + " " + args).c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char c;
    while (!contains(text, "Downloading File: large.mp3") && ::read(out[0], &c, 1) == 1)
        text += c;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(out[0]);
    ASSERT_TRUE(contains(text, "Downloading File: large.mp3")) << text;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the download ended before the kill";

    test::FakeClock clock;
    sim::SimulatedUnit unit(sim::SimConfig{}, clock);
    std::string error;
    ASSERT_TRUE(unit.loadState(unitDir, error)) << error;
    // Block 4 names the new project; the end of its audio file never came.
    std::string name;
    for (std::uint32_t a = 2048 + 102; a < 2048 + 112; ++a)
        name += char(unit.flashByte(a));
    EXPECT_EQ(name, "large.psf ");
    const std::uint32_t lastByte = 5 * 512 + (6u << 20) - 1;
    EXPECT_EQ(unit.flashByte(lastByte), 0xFF);
}

// A download that fails after the erase says plainly that the unit must be
// downloaded again.
TEST(VornctlFiles, FailedDownloadAfterTheEraseSaysANewOneIsNeeded)
{
    TempFolder dir;
    const std::string psf = writeProject(dir, "p.psf", makeFile(dir / "a.mp3", 30000));
    CliRun r = vornctl("--settings " + (dir / "console.ini") + " --port sim --sim-fault eof=X download " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(contains(r.out, "Downloading was unsuccessful!\nThe VORN Hardware no longer holds a complete "
                                "project: a new download is needed.")) << r.out;
}
