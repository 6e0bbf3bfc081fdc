// One program per unit: a real port's rows and a simulated unit's folder are
// locked for the program that talks to them, and only for as long.
#include "link/unitlock.h"
#include "link/fakeunit.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vorn {
namespace {

namespace fs = std::filesystem;

struct UnitLockTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("vorn-unitlock-" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
};

// Two programs, each with its own port backend and link, sharing the lock folder.
struct Program {
    Program(const fs::path& locks, PortAddresses at = kLptTable[0])
        : unit(new test::FakeUnit(at)), port(std::unique_ptr<PortIo>(unit), locks.string()), link(port, clock, pump)
    {
    }
    test::FakeUnit* unit;  // owned by port
    LockedPort port;
    test::FakeClock clock{1000};
    test::CountingPump pump;
    Link link;
};

TEST_F(UnitLockTest, ASecondProgramIsToldThePortIsBusyAndNeverReachesIt)
{
    Program first(dir), second(dir);
    std::string message;
    ASSERT_TRUE(first.port.acquire(1, message)) << message;
    first.link.strobeHigh();
    EXPECT_GT(first.unit->accesses, 0) << "the holder reaches the unit";
    EXPECT_EQ(portLockPath(dir.string(), 1), (dir / "vorn-console-port-0x378.lock").string());
    EXPECT_TRUE(fs::is_regular_file(portLockPath(dir.string(), 1)));

    EXPECT_FALSE(second.port.acquire(1, message));
    EXPECT_EQ(message, portBusyText(1));
    EXPECT_NE(message.find("busy with another program"), std::string::npos);
    // Its commands fail at once without a single access to the port, so the
    // first program's transfer is not disturbed; detection passes it over.
    EXPECT_FALSE(second.link.linkTest());
    second.link.strobeLow();
    EXPECT_EQ(second.unit->accesses, 0);
    EXPECT_EQ(second.clock.elapsedMs(), 0);
    EXPECT_EQ(second.port.busyRows(), std::vector<int>{1});
    EXPECT_NE(second.port.describe().find("LPT1 is busy with another program"), std::string::npos);

    // Another port is free to use at the same time.
    EXPECT_TRUE(second.port.acquire(2, message)) << message;

    // When the first program moves to another port, LPT1 is free again.
    first.link.selectPort(3);
    first.link.strobeHigh();
    EXPECT_EQ(first.port.lockedRow(), 3);
    second.link.selectPort(1);
    second.link.strobeHigh();
    EXPECT_EQ(second.port.lockedRow(), 1);
    EXPECT_GT(second.unit->accesses, 0);
    EXPECT_TRUE(second.port.busyRows().empty());
}

TEST_F(UnitLockTest, ASimulatedUnitsFolderIsLockedAndMadeWhenMissing)
{
    const std::string folder = (dir / "new" / "unit").string();
    std::string message;
    FileLock::Result first = lockSimulatedUnit(folder, message);
    ASSERT_EQ(first.status, FileLock::Status::Locked) << message;
    EXPECT_TRUE(fs::is_directory(folder));

    FileLock::Result second = lockSimulatedUnit(folder, message);
    EXPECT_EQ(second.status, FileLock::Status::Busy);
    EXPECT_EQ(message, simulatedUnitBusyText(folder));
    EXPECT_EQ(lockSimulatedUnit((dir / "other").string(), message).status, FileLock::Status::Locked);

    std::ofstream((dir / "file").string()) << "x";
    FileLock::Result notAFolder = lockSimulatedUnit((dir / "file").string(), message);
    EXPECT_EQ(notAFolder.status, FileLock::Status::Failed);
    EXPECT_NE(message.find("cannot be used"), std::string::npos) << message;
}

}  // namespace
}  // namespace vorn
