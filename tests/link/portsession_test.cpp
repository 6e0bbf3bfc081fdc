// The port session: which row of the backend table serves a request, what it
// holds for the run (the simulated unit's folder and lock) and what it saves.
#include "link/portsession.h"
#include "link/fakeportsystem.h"
#include "link/fakeunit.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace vorn {
namespace {

namespace fs = std::filesystem;

// A simulated unit that records what the session asks of it.
struct RecordingUnit : SimulatedPort {
    // The log is held by reference because the session owns the unit: the entries stay readable
    // after the unit is destroyed.
    explicit RecordingUnit(std::vector<std::string>& log, std::string problem = "") : log(log), problem_(problem) {}
    PortIo& port() override { return unit; }
    std::string problem() const override { return problem_; }
    // Only the last part of the path goes into the log, so a folder ending in "/unit" gives "keep
    // unit" whatever the temporary directory is. The double touches no files itself.
    bool keepIn(const std::string& folder, std::string&) override
    {
        log.push_back("keep " + fs::path(folder).filename().string());
        return true;
    }
    bool save(const std::string& folder, std::string&) const override
    {
        log.push_back("save " + fs::path(folder).filename().string());
        return true;
    }
    void hangOn(int lpt) override { log.push_back("hang on " + std::to_string(lpt)); }
    std::vector<std::string>& log;
    std::string problem_;
    test::FakeUnit unit{kLptTable[0]};
};

struct PortSessionTest : ::testing::Test {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    fs::path dir = fs::temp_directory_path() / ("vorn-portsession-" + std::to_string(::getpid()));
    test::FakePortSystem system;
    test::FakeClock clock{1000};
    std::vector<std::string> log;
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    PortRequest simulatedRequest(const std::string& folder, const std::string& problem = "")
    {
        PortRequest r;
        // The factory captures the fixture, so a request must not outlive the test that built it.
        // The problem text is copied into it.
        r.simulated = [this, problem](Clock&) { return std::make_unique<RecordingUnit>(log, problem); };
        r.simFolder = folder;
        return r;
    }
};

TEST_F(PortSessionTest, EveryBackendHasOneNamedRow)
{
    for (PortBackend b : {PortBackend::Simulated, PortBackend::Direct, PortBackend::Ppdev, PortBackend::Empty}) {
        const PortBackendRow& row = portBackendRow(b);
        EXPECT_EQ(row.backend, b);
        EXPECT_FALSE(row.name.empty());
        EXPECT_EQ(row.real, b != PortBackend::Simulated);
    }
}

// An empty folder name means the unit is not kept, so the log must hold neither "keep" nor "save",
// even after finish().
TEST_F(PortSessionTest, AFreshSimulatedUnitHangsOnThePortInUseAndSavesNothing)
{
    std::string error;
    auto s = PortSession::open(simulatedRequest(""), system, clock, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->backend(), PortBackend::Simulated);
    EXPECT_TRUE(s->simulated());
    EXPECT_EQ(s->lockedPort(), nullptr);
    EXPECT_EQ(s->ports(system).size(), std::size(kLptTable)) << "the six rows, not the PC's ports";
    // Row index 2 is the third port, hence "hang on 3" in the log.
    s->followPort(kLptTable[2]);
    s->followPort(PortAddresses{0xD010, 0xD012, 0xD011});  // outside the rows: stays
    EXPECT_TRUE(s->finish(error));
    EXPECT_EQ(log, (std::vector<std::string>{"hang on 3"}));
}

TEST_F(PortSessionTest, AUnitKeptInAFolderIsLockedForTheRunAndSavedAtTheEnd)
{
    const std::string folder = (dir / "unit").string();
    std::string error;
    auto s = PortSession::open(simulatedRequest(folder), system, clock, error);
    ASSERT_TRUE(s) << error;
    s->followPort(kLptTable[2]);  // a kept unit keeps its own port

    // The first session is still alive here, so its lock refuses the second. The log checked below
    // has a single "keep unit", which shows that the refusal comes before keepIn().
    auto second = PortSession::open(simulatedRequest(folder), system, clock, error);
    EXPECT_FALSE(second);
    EXPECT_EQ(error, simulatedUnitBusyText(folder));

    EXPECT_TRUE(s->finish(error));
    EXPECT_EQ(log, (std::vector<std::string>{"keep unit", "save unit"}));
    // Destroying the session releases the lock; finish() has only saved. The log was compared
    // before this point, so the reopened session's own entries do not matter.
    s.reset();
    EXPECT_TRUE(PortSession::open(simulatedRequest(folder), system, clock, error)) << "the lock ends with the session";
}

// The order matters: problem() is asked before the folder is created or locked, so a refused run
// leaves nothing on the disk.
TEST_F(PortSessionTest, ASimulatedUnitThatCannotRunIsRefusedBeforeItsFolderIsTouched)
{
    std::string error;
    EXPECT_FALSE(PortSession::open(simulatedRequest((dir / "unit").string(), "trace: cannot be written"), system,
                                   clock, error));
    EXPECT_EQ(error, "trace: cannot be written");
    EXPECT_FALSE(fs::exists(dir / "unit"));
    EXPECT_TRUE(log.empty());
}

TEST_F(PortSessionTest, WithoutPortAccessARealRequestGetsTheEmptyPort)
{
    system.kernelPort(0, 0x378);  // listed, but its device does not open
    PortRequest request;
    request.chosen = kLptTable[0];
    // Asking for the lock at once must not turn the missing access into an error: open() still
    // succeeds, with the empty port.
    request.lockChosenNow = true;
    std::string error;
    auto s = PortSession::open(request, system, clock, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->backend(), PortBackend::Empty);
    EXPECT_FALSE(s->simulated());
    // 0xFF is a status with all bits set, as read from a bus that no device drives.
    EXPECT_EQ(s->port().in(kLptTable[0].statusPort), 0xFF);
    EXPECT_EQ(s->ports(system).size(), std::size(kLptTable));
    EXPECT_TRUE(s->finish(error));
}

}  // namespace
}  // namespace vorn
