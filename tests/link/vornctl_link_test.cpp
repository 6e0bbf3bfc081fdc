// vornctl's unit commands, run as a program against the simulated unit.
#include "link/linktexts.h"
#include "link/unitlock.h"
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using RunResult = vorn::test::ProgramRun;

// Binary mode keeps every byte as stored, which the comparisons with settings, dumps and projects
// rely on. A file that cannot be opened gives an empty string rather than an error.
std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The process id in the folder name keeps test programs running at the same time apart. Tests
// within one process share the name, so SetUp must empty the folder before each one.
struct VornctlTest : ::testing::Test {
    fs::path dir = fs::path(::testing::TempDir()) / ("vornctl_link_" + std::to_string(::getpid()));
    std::string settings;
    std::string unitDir;

    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        settings = (dir / "console.ini").string();
        // Only the path is set here. The folder itself is made when the unit is first locked,
        // since lockSimulatedUnit creates a missing one.
        unitDir = (dir / "unit").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs vornctl with the settings file of this test; the arguments are
    // split at blanks.
    RunResult run(const std::string& arguments)
    {
        // Every run in a test shares this one settings file, which is how a port stored by detect
        // reaches the next run.
        std::vector<std::string> args = {"--settings", settings};
        // Because of the split, a path put into the arguments must not contain a blank, or it
        // would arrive as two.
        for (std::string& w : vorn::test::words(arguments))
            args.push_back(std::move(w));
        return vorn::test::vornctl(args);
    }
    // The trailing blank lets a command be appended directly. Naming the folder makes successive
    // runs work on the same unit.
    std::string sim() const { return "--port sim:" + unitDir + " "; }
};

TEST_F(VornctlTest, StatusPrintsThePortTheTenLinesAndTheClockDrift)
{
    RunResult r = run("--port sim status");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line))
        all.push_back(line);
    // One port line, ten status lines and one drift line make 12. This has to be an ASSERT,
    // because the checks below index up to all[11].
    ASSERT_EQ(all.size(), 12u) << r.out;
    EXPECT_TRUE(all[0].starts_with("Port: ")) << all[0];
    EXPECT_NE(all[0].find("LPT1"), std::string::npos);
    EXPECT_EQ(all[1], "Product Code\t\tVORN-MP3");
    EXPECT_EQ(all[3], "Firmware version\t\tv 2.1");
    EXPECT_EQ(all[5], "Memory Size\t\t32 MByte");
    // The exact comparison includes the trailing blank: no date follows on this unit.
    EXPECT_EQ(all[9], "Last Download\t\tDownloaded on ");
    EXPECT_TRUE(all[11].starts_with("Clock drift: ")) << all[11];
}

TEST_F(VornctlTest, ClockAndEraseKeepTheirStateInTheFolder)
{
    // The memory size is given in this run only. The status run below still reports 8 MByte, so
    // the value must have come from the folder.
    RunResult r = run(sim() + "--sim-memory 8 clock zero");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(vorn::linktext::kUpdateSuccessful), std::string::npos);

    r = run(sim() + "status");
    ASSERT_EQ(r.status, 0) << r.err;
    // The text stops after the first minute digit, so any time from 00:00 to 00:09 passes and a
    // slow run does not fail the test.
    EXPECT_NE(r.out.find("Unit date/time\t\t31/12/2000 00:0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Memory Size\t\t8 MByte"), std::string::npos) << r.out;

    r = run(sim() + "erase");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(vorn::linktext::kEraseSuccessful), std::string::npos);

    const auto dump = (dir / "dump.bin").string();
    r = run(sim() + "dump 4 2 -o " + dump);
    ASSERT_EQ(r.status, 0) << r.err;
    // Two blocks of 512 bytes make 1024, and erased memory reads back as 0xFF.
    EXPECT_EQ(slurp(dump), std::string(1024, '\xFF'));
}

TEST_F(VornctlTest, DetectStoresThePortAndTheNextRunUsesIt)
{
    RunResult r = run("--port sim --sim-lpt 3 detect");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("The VORN Hardware was detected on LPT3"), std::string::npos) << r.out;
    const std::string ini = slurp(settings);
    ASSERT_GE(ini.size(), 6u);
    EXPECT_EQ(ini.substr(0, 6), std::string("\xBC\x03\xBE\x03\xBD\x03", 6));

    // --sim-lpt says where the simulated unit sits, while the stored settings say where vornctl
    // looks. The two agree on LPT3 here and differ in the run after.
    r = run("--port sim --sim-lpt 3 status");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("LPT3"), std::string::npos);
    r = run("--port sim --sim-lpt 1 status");  // the unit is not where the settings say
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(vorn::linktext::kNoConnection), std::string::npos);
}

TEST_F(VornctlTest, PortTakesABaseAddressOrADeviceAndRefusesWhatLeavesNoRoom)
{
    RunResult r = run("--port 0xD010 status");
    EXPECT_EQ(r.status, 1);  // no unit on this machine's port at 0xD010, if it has one at all
    // The port line is on standard output even though the command fails, so it is printed before
    // the unit has to answer.
    EXPECT_TRUE(r.out.starts_with("Port: port 0xD010")) << r.out;
    // A parallel port's status and control registers lie at base + 1 and base + 2. From 0xFFFE the
    // control register would fall at 0x10000, beyond a 16-bit address. Zero is refused as well.
    for (const char* refused : {"0", "0xFFFF", "0xFFFE"}) {
        r = run(std::string("--port ") + refused + " status");
        EXPECT_EQ(r.status, 2) << refused;
        EXPECT_NE(r.err.find(vorn::linktext::kBaseOutOfRange), std::string::npos) << r.err;
    }
    r = run("--port /dev/parport99 status");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(std::string("/dev/parport99: ") + vorn::linktext::kNoSuchKernelPort), std::string::npos)
        << r.err;
    // A well-formed port that cannot be reached exits with 1, as above. A name outside the six LPT
    // rows is a usage error and exits with 2.
    r = run("--port LPT7 status");
    EXPECT_EQ(r.status, 2);
}

TEST_F(VornctlTest, PortsListsTheSixRowsFirstAndExitsByWhetherOneCanBeUsed)
{
    for (const char* format : {"ports", "ports --json"}) {
        RunResult r = run(format);
        // Either status is right, as it depends on the ports of the machine running the test. The
        // JSON check below ties the status to what was listed.
        ASSERT_TRUE(r.status == 0 || r.status == 1) << format << ": " << r.err;
        std::size_t at = 0;
        for (const char* row : {"LPT1 (0x378)", "LPT2 (0x278)", "LPT3 (0x3BC)", "LPT4 (0x238)", "LPT5 (0x2B8)",
                                "LPT6 (0x338)"}) {
            // Each search starts where the previous row was found, so a row printed out of order
            // is not found.
            at = r.out.find(row, at);
            ASSERT_NE(at, std::string::npos) << format << ": " << row << " in order\n" << r.out;
        }
        if (std::string(format) == "ports --json") {
            EXPECT_NE(r.out.find(r.status == 0 ? "\"usable\": true," : "\"usable\": false,"), std::string::npos)
                << r.out;
            EXPECT_NE(r.out.find("\"kind\": \"lpt\""), std::string::npos) << r.out;
        }
    }
    EXPECT_EQ(run("ports --verbose").status, 2);
}

TEST_F(VornctlTest, FailuresPrintTheDialogTexts)
{
    RunResult r = run("--port sim --sim-fault absent detect");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("The VORN Hardware was not detected!\nMake sure that"), std::string::npos) << r.err;

    r = run("--port sim --sim-fault busy erase");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(vorn::linktext::kEraseFailed), std::string::npos) << r.err;

    r = run("--port sim --sim-fault bad-echo play 3");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(vorn::linktext::kTestCommunicationsError), std::string::npos) << r.err;

    r = run("--port sim stop");
    EXPECT_EQ(r.status, 0) << r.err;
    r = run("--port sim init-decoder");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(VornctlTest, BadUsageExitsWithTwo)
{
    // Some numbers are chosen to look valid if they wrapped: 18446744073709551617 is 2^64 + 1 and
    // 4294967297 is 2^32 + 1, and both would become 1. Dumping 2 blocks from 65535 would need
    // block 65536, one past the last.
    for (const char* args : {"--port LPT9 status", "--port sim play 63", "--port sim play x", "--port sim clock",
                             "--port sim clock later", "--port sim dump 65535 2 -o x", "--port sim dump 0 1",
                             "--port sim dump 1 9223372036854775807 -o x", "--port sim dump 9223372036854775807 1 -o x",
                             "--port sim dump -1 1 -o x", "--port sim dump 0 0 -o x",
                             "--port sim dump 0x 1 -o x", "--port sim play 18446744073709551617",
                             "--port sim --sim-lpt 4294967297 status", "--port sim --sim-fault silent=99999999999999999999 status",
                             "--sim-memory 8 status", "--port sim --sim-memory 12 status",
                             "--port sim --sim-fault melt status", "--port sim status extra"}) {
        RunResult r = run(args);
        EXPECT_EQ(r.status, 2) << args << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << args;
        EXPECT_TRUE(r.out.empty()) << args;  // refused before the port is opened
    }
}

TEST_F(VornctlTest, DumpClaimsOnlyTheBlocksItRead)
{
    const auto file = (dir / "dump.bin").string();
    // The whole last block of the address range.
    RunResult r = run("--port sim dump 0xFFFF 1 -o " + file);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Read 1 block from block 65535"), std::string::npos) << r.out;
    // Block 65535 ends at 65536 * 512 bytes, exactly 32 MByte.
    EXPECT_EQ(fs::file_size(file), 512u);

    // A unit that falls silent part of the way: the report and the file agree.
    r = run("--port sim --sim-fault silent=3000 dump 0 100 -o " + file + " --force");
    EXPECT_EQ(r.status, 1);
    // The count comes from the file on disk, so the message is held against what was really
    // written: 20480 bytes would be 40 blocks. The bounds make sure the silence fell inside the
    // transfer.
    const auto blocks = fs::file_size(file) / 512;
    EXPECT_GT(blocks, 0u);
    EXPECT_LT(blocks, 100u);
    EXPECT_NE(r.err.find("; " + std::to_string(blocks) + " blocks written to"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("Read "), std::string::npos) << r.out;
}

TEST_F(VornctlTest, ASimulatedUnitServesOneProgramAtATime)
{
    ASSERT_EQ(run("--port sim --sim-memory 8 demo " + (dir / "demo").string()).status, 0);
    const std::string project = (dir / "demo" / "demo.psf").string();
    const std::string before = slurp(project);

    // Another program holds the unit: every command says so and changes nothing.
    std::string message;
    // The test process itself plays the other program. The lock lives in this result, so it must
    // stay in scope while the commands run.
    vorn::FileLock::Result other = vorn::lockSimulatedUnit(unitDir, message);
    ASSERT_EQ(other.status, vorn::FileLock::Status::Locked) << message;
    for (const std::string& command : {std::string("status"), std::string("erase"), "download " + project}) {
        RunResult r = run(sim() + command);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("vornctl: the simulated unit in " + unitDir + " is busy with another program"),
                  std::string::npos)
            << command << ": " << r.err;
        EXPECT_EQ(r.out.find("Download"), std::string::npos) << r.out;
    }
    EXPECT_EQ(slurp(project), before) << "the project keeps its stamp";

    // A unit in another folder is served meanwhile, and this one again once free.
    EXPECT_EQ(run("--port sim:" + (dir / "other").string() + " status").status, 0);
    // Giving up the lock frees the folder, and the download refused above now succeeds.
    other.lock.reset();
    RunResult r = run(sim() + "--sim-memory 8 download " + project);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
}

}  // namespace
