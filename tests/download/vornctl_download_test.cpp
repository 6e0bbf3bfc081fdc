// vornctl demo, check, compile and download, run as the user runs them.
#include "download/downloadfixture.h"
#include "download/flashimage.h"
#include "project/project.h"
#include "support/clirun.h"
#include "support/runprogram.h"

#include "buildconfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace vorn;
using namespace vorn::dltest;
using vorn::test::CliRun;
using vorn::test::vornctl;

TEST(VornctlDownload, DemoChecksCompilesAndDownloadsToTheSimulatedUnit)
{
    TempFolder dir;
    const std::string demo = dir / "demo", unitDir = dir / "unit", psf = demo + "/demo.psf";
    const std::string sim = "--settings " + (dir / "console.ini") + " --port sim:" + unitDir;

    CliRun r = vornctl("demo " + demo);
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::uint8_t> project = readBytes(psf);
    ASSERT_EQ(project.size(), kProjectFileSize);
    EXPECT_EQ(readBytes(demo + "/vorn-demo-bell.mp3")[0], 0xFF);

    r = vornctl("check " + psf);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("would be offered"), std::string::npos) << r.out;

    r = vornctl("compile " + psf + " --image " + (dir / "image.bin"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(readBytes(psf), project);  // a dry run
    std::vector<std::uint8_t> image = readBytes(dir / "image.bin");
    ASSERT_EQ(image.size(), 8u << 20);

    r = vornctl(sim + " --sim-memory 8 download " + psf);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("simulated unit"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Download Successful!"), std::string::npos) << r.out;
    EXPECT_NE(readBytes(psf), project);  // the new stamp

    // The unit holds the compiled image; only the stamp and the moment in the
    // date line differ between the two builds.
    r = vornctl(sim + " dump 0 400 -o " + (dir / "dump.bin"));
    ASSERT_EQ(r.status, 0) << r.out;
    std::vector<std::uint8_t> dump = readBytes(dir / "dump.bin");
    ASSERT_EQ(dump.size(), 400u * 512);
    for (std::size_t i = 0; i < dump.size(); ++i) {
        if (i >= 2048 && i < 2150)
            continue;
        ASSERT_EQ(dump[i], image[i]) << "flash byte " << i;
    }
    for (std::size_t i = dump.size(); i < image.size(); ++i)
        ASSERT_EQ(image[i], 0xFF) << "image byte " << i;
    EXPECT_EQ(std::string(dump.begin() + 2050, dump.begin() + 2073), "FLASH IMAGE DATE/TIME: ");

    // Running demo again replaces its own files; a foreign demo.psf is kept.
    EXPECT_EQ(vornctl("demo " + demo).status, 0);
    std::filesystem::create_directory(dir / "other");
    makeFile(dir / "other/demo.psf", 10);
    r = vornctl("demo " + (dir / "other"));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(readBytes(dir / "other/demo.psf").size(), 10u);
}

TEST(VornctlDownload, FailuresExitWithOne)
{
    TempFolder dir;
    const std::string demo = dir / "demo", psf = demo + "/demo.psf";
    ASSERT_EQ(vornctl("demo " + demo).status, 0);
    const std::string sim = "--settings " + (dir / "console.ini") + " --port sim";

    CliRun r = vornctl(sim + " --sim-fault absent download " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("VORN-Console was unable to Establish a Connection . . ."), std::string::npos) << r.out;

    r = vornctl(sim + " --sim-options 3 download " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Warning: You have assigned Scheduled timers"), std::string::npos) << r.out;

    std::remove((demo + "/vorn-demo-chime.mp3").c_str());
    r = vornctl("check " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("The following files are missing:\n" + demo + "/vorn-demo-chime.mp3"), std::string::npos)
        << r.out;
    EXPECT_EQ(vornctl(sim + " download " + psf).status, 1);
    EXPECT_EQ(vornctl("compile " + psf).status, 1);
    EXPECT_EQ(vornctl("check").status, 2);
    EXPECT_EQ(vornctl("check " + (dir / "none.psf")).status, 1);
}

// vornctl check names a bound file that is not MPEG audio, as the compile
// dialog does.
TEST(VornctlDownload, CheckListsAFileThatIsNotMpegAudio)
{
    TempFolder dir;
    const std::string demo = dir / "demo", psf = demo + "/demo.psf";
    ASSERT_EQ(vornctl("demo " + demo).status, 0);
    EXPECT_EQ(vornctl("check " + psf).status, 0);
    const std::string bell = demo + "/vorn-demo-bell.mp3";
    std::ofstream(bell, std::ios::binary | std::ios::trunc) << std::string(5000, 'R');  // a renamed WAV, say
    const CliRun r = vornctl("check " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("One or more files are not MP3 compatible audio files!\n"
                         "The following files are not MPEG audio, the VORN Hardware cannot play them:\n"
                         + bell + "\n"),
              std::string::npos)
        << r.out;
}

TEST(VornctlDownload, CtrlCStopsTheTransferAfterTheCurrentBlock)
{
    TempFolder dir;
    const std::string demo = dir / "demo", psf = demo + "/demo.psf", unit = dir / "unit";
    ASSERT_EQ(vornctl("demo " + demo).status, 0);
    const std::string vornctl = VORNCTL_PATH, settings = "--settings=" + (dir / "console.ini"),
                      port = "--port=sim:" + unit;

    // Ctrl+C is waiting when the download starts: the erase runs whole, then
    // the first block of the setup file goes over and the transfer stops.
    test::RunOptions options;
    options.interruptPending = true;
    test::ProgramRun run = test::runProgram({vornctl, settings, port, "download", psf}, options);
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("Downloading Setup File . . .\nDownloading was unsuccessful!\n"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Downloading File:"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("Ctrl+C"), std::string::npos) << run.err;

    run = test::runProgram({vornctl, settings, port, "dump", "0", "2", "-o", dir / "dump.bin"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::uint8_t> dump = readBytes(dir / "dump.bin");
    ASSERT_EQ(dump.size(), 1024u);
    EXPECT_NE(std::count(dump.begin(), dump.begin() + 512, 0xFF), 512) << "block 0 was written";
    EXPECT_EQ(std::count(dump.begin() + 512, dump.end(), 0xFF), 512) << "block 1 was not";
}

// kill, systemd and a closing terminal send SIGTERM or SIGHUP: the download
// stops as for Ctrl+C, says so, and leaves no scratch file; those that a
// killed run left behind are removed.
TEST(VornctlDownload, TermAndHangUpStopTheDownloadCleanly)
{
    for (int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        TempFolder dir;
        const std::string vornctl = VORNCTL_PATH, demo = dir / "demo", psf = demo + "/demo.psf";
        ASSERT_EQ(test::runProgram({vornctl, "demo", demo}).status, 0);
        const std::string killed = demo + "/.temp1.dat.999999999-1.tmp";  // beyond any PID: not alive
        std::FILE* f = std::fopen(killed.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);

        test::RunOptions options;
        options.pendingSignal = sig;
        const test::ProgramRun run = test::runProgram(
            {vornctl, "--settings=" + (dir / "console.ini"), "--port=sim:" + (dir / "unit"), "download", psf}, options);
        EXPECT_EQ(run.status, 1) << run.out << run.err;
        EXPECT_NE(run.out.find("Downloading was unsuccessful!\n"), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(sig == SIGTERM ? "SIGTERM" : "SIGHUP"), std::string::npos) << run.err;
        for (const auto& e : std::filesystem::directory_iterator(demo))
            EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
    }
}

TEST(VornctlDownload, VerifyReadsBackEveryBlockAndFailsOnADifference)
{
    TempFolder dir;
    const std::string demo = dir / "demo", psf = demo + "/demo.psf";
    const std::string sim = "--settings " + (dir / "console.ini") + " --port sim:" + (dir / "unit");
    ASSERT_EQ(vornctl("demo " + demo).status, 0);

    // Never downloaded: no setup file on the unit.
    CliRun r = vornctl(sim + " verify " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("holds no setup file"), std::string::npos) << r.out;

    r = vornctl(sim + " download --verify-all " + psf);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Download Successful!\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nVerify Successful! All blocks match the project: "), std::string::npos) << r.out;
    EXPECT_EQ(vornctl(sim + " verify " + psf).status, 0);

    // A block deep in the last audio file reads back with a bit flipped: the
    // download's own check passes, the verify fails it.
    const std::string setup = demo + "/temp1.dat";
    std::uint64_t lastStart = 0;
    for (std::size_t i = 1; i <= 62; ++i)
        if (readBytes(setup)[8 * i] == 0x46)
            lastStart = std::max<std::uint64_t>(lastStart, fileStartBlock(setup, i));
    const std::string flip = " --sim-fault flip=" + std::to_string(lastStart + 1);
    r = vornctl(sim + flip + " verify " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Blocks that differ from the project: 1 of "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nBlock " + std::to_string(lastStart + 1) + ", offset 0 (audio file "), std::string::npos)
        << r.out;

    // The verdict line comes only after the whole verify passed.
    r = vornctl(sim + flip + " download --verify-all " + psf);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out.find("Download Successful!"), std::string::npos) << r.out;
    EXPECT_TRUE(r.out.ends_with("\nDownloading was unsuccessful!\n")) << r.out;

    EXPECT_EQ(vornctl(sim + " verify").status, 2);
    EXPECT_EQ(vornctl("--version").out, std::string("vornctl ") + kVersion + "\n");
}
