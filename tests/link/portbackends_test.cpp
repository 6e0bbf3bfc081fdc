// The real port backends and their choice, through a recorder in place of
// the system calls (this machine has no parallel port).
#include "link/link.h"
#include "link/portbackends.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <sys/ioctl.h>
#include <linux/ppdev.h>

#include <algorithm>
#include <map>
#include <set>

namespace vorn {
namespace {

struct FakeSystem : PortSystem {
    bool iopermAllowed = false;
    std::map<std::string, std::string> files;  // /proc/sys/dev/parport/<name>/base-addr
    std::map<std::string, int> openable;       // path -> fd
    std::set<int> claimRefused;
    std::set<int> lockedElsewhere;  // devices another program holds
    std::uint8_t statusValue = 0x78;

    std::vector<std::string> log;
    std::map<unsigned long, int> permitted;  // from -> count, currently on

    int ioperm(unsigned long from, unsigned long count, int on) override
    {
        if (!iopermAllowed)
            return -1;
        if (on)
            permitted[from] = static_cast<int>(count);
        else
            permitted.erase(from);
        return 0;
    }
    std::uint8_t inb(std::uint16_t address) override
    {
        log.push_back("inb " + std::to_string(address));
        return statusValue;
    }
    void outb(std::uint8_t value, std::uint16_t address) override
    {
        log.push_back("outb " + std::to_string(value) + " " + std::to_string(address));
    }
    int open(const std::string& path, int) override
    {
        auto it = openable.find(path);
        return it == openable.end() ? -1 : it->second;
    }
    int ioctl(int fd, unsigned long request, void* arg) override
    {
        auto* byte = static_cast<unsigned char*>(arg);
        if (request == PPCLAIM) {
            log.push_back("claim " + std::to_string(fd));
            return claimRefused.count(fd) ? -1 : 0;
        }
        if (request == PPRELEASE)
            log.push_back("release " + std::to_string(fd));
        else if (request == PPRSTATUS) {
            log.push_back("rstatus " + std::to_string(fd));
            *byte = statusValue;
        } else if (request == PPRDATA) {
            log.push_back("rdata " + std::to_string(fd));
            *byte = 0x00;
        } else if (request == PPRCONTROL) {
            log.push_back("rcontrol " + std::to_string(fd));
            *byte = 0x00;
        } else if (request == PPWDATA)
            log.push_back("wdata " + std::to_string(fd) + " " + std::to_string(*byte));
        else if (request == PPWCONTROL)
            log.push_back("wcontrol " + std::to_string(fd) + " " + std::to_string(*byte));
        else
            return -1;
        return 0;
    }
    void close(int fd) override { log.push_back("close " + std::to_string(fd)); }
    int lock(int fd, bool on) override
    {
        log.push_back((on ? "lock " : "unlock ") + std::to_string(fd));
        return on && lockedElsewhere.count(fd) ? -1 : 0;
    }
    std::vector<std::string> listFolder(const std::string& path) override
    {
        std::vector<std::string> names;
        if (path == "/proc/sys/dev/parport")
            for (const auto& [name, _] : files)
                names.push_back(name);
        return names;
    }
    std::optional<std::string> readTextFile(const std::string& path) override
    {
        for (const auto& [name, text] : files)
            if (path == "/proc/sys/dev/parport/" + name + "/base-addr")
                return text;
        return std::nullopt;
    }
};

TEST(PortBackends, DirectIoIsChosenFirstAndReachesOnlyTheLptRegisters)
{
    FakeSystem sys;
    sys.iopermAllowed = true;
    sys.files["parport0"] = "888\t0\n";
    {
        OpenedPort opened = openPort(1, sys);
        ASSERT_EQ(opened.backend, PortBackend::Direct);
        EXPECT_EQ(sys.permitted.size(), 6u);
        EXPECT_EQ(sys.permitted.at(0x378), 3);
        EXPECT_EQ(sys.permitted.at(0x3BC), 3);

        EXPECT_EQ(opened.port->in(0x379), 0x78);
        opened.port->out(0x37A, 0x05);
        EXPECT_EQ(opened.port->in(0x80), 0xFF);  // not an LPT register: never touched
        opened.port->out(0x80, 1);
        EXPECT_EQ(sys.log, (std::vector<std::string>{"inb 889", "outb 5 890"}));
    }
    EXPECT_TRUE(sys.permitted.empty());  // given back when the port goes
}

TEST(PortBackends, PpdevMapsRegistersToItsRequests)
{
    FakeSystem sys;
    sys.files["default"] = "";             // not a port: no base-addr line
    sys.files["parport0"] = "888\t0\n";    // LPT1
    sys.files["parport1"] = "632\t1656\n"; // LPT2 (0x278)
    sys.files["parport2"] = "59392\t0\n";  // a card outside the LPT table
    sys.files["parport3"] = "garbage\n";
    sys.openable = {{"/dev/parport0", 10}, {"/dev/parport1", 11}, {"/dev/parport2", 12}};
    {
        OpenedPort opened = openPort(1, sys);
        ASSERT_EQ(opened.backend, PortBackend::Ppdev);
        EXPECT_EQ(opened.port->describe(), "Linux ppdev: LPT1 = /dev/parport0 (0x378) LPT2 = /dev/parport1 (0x278)");
        sys.log.clear();
        PortIo& p = *opened.port;
        EXPECT_TRUE(p.requestAccess());
        EXPECT_EQ(p.in(0x379), 0x78);
        p.out(0x37A, 0x04);
        p.out(0x378, 0xA5);
        p.out(0x379, 0x11);                 // the status register cannot be written
        EXPECT_EQ(p.in(0x27A), 0x00);
        p.out(0x278, 7);
        EXPECT_EQ(p.in(0x3BD), 0xFF);       // LPT3 has no device
        // Only the device in use is locked and claimed; moving to another
        // gives the first back.
        EXPECT_EQ(sys.log, (std::vector<std::string>{"lock 10", "claim 10", "rstatus 10", "wcontrol 10 4",
                                                     "wdata 10 165", "release 10", "unlock 10", "lock 11", "claim 11",
                                                     "rcontrol 11", "wdata 11 7"}));
        sys.log.clear();
    }
    EXPECT_EQ(sys.log, (std::vector<std::string>{"close 10", "release 11", "unlock 11", "close 11"}));
}

TEST(PortBackends, PpdevNeverClaimsADeviceAnotherProgramHolds)
{
    FakeSystem sys;
    sys.files["parport0"] = "888\t0\n";  // LPT1: the claim is refused
    sys.files["parport1"] = "956\t0\n";  // LPT3 (0x3BC): another program holds it
    sys.openable = {{"/dev/parport0", 10}, {"/dev/parport1", 11}};
    sys.claimRefused = {10};
    sys.lockedElsewhere = {11};
    OpenedPort opened = openPort(2, sys);
    ASSERT_EQ(opened.backend, PortBackend::Ppdev);
    EXPECT_EQ(opened.port->describe(),
              "Linux ppdev: LPT1 = /dev/parport0 (0x378) LPT3 = /dev/parport1 (0x3BC); LPT2 has no ppdev device");
    sys.log.clear();
    EXPECT_EQ(opened.port->in(0x379), 0xFF);
    EXPECT_EQ(opened.port->in(0x3BD), 0xFF);
    opened.port->out(0x3BC, 1);
    // A claim of a device another program holds would wait for it: never tried.
    EXPECT_EQ(std::count(sys.log.begin(), sys.log.end(), "claim 11"), 0);
    EXPECT_EQ(std::count(sys.log.begin(), sys.log.end(), "unlock 10"), 1) << "the refused device's lock is given back";
    EXPECT_NE(opened.port->describe().find("LPT3 = /dev/parport1 (0x3BC) in use elsewhere"), std::string::npos);
}

TEST(PortBackends, WithoutAccessTheEmptyPortReadsAsNothingConnected)
{
    FakeSystem sys;
    sys.files["parport0"] = "888\t0\n";  // listed, but the device cannot be opened
    OpenedPort opened = openPort(1, sys);
    ASSERT_EQ(opened.backend, PortBackend::Empty);
    EXPECT_NE(opened.port->describe().find("nothing connected"), std::string::npos);

    test::FakeClock clock(1000);
    test::CountingPump pump;
    Link link(*opened.port, clock, pump);
    EXPECT_FALSE(link.linkTest());
    EXPECT_EQ(clock.elapsedMs(), 0);  // the idle test fails at once
    EXPECT_EQ(link.findUnitPort(), std::nullopt);
}

TEST(PortBackends, HostSystemListsAndReadsFiles)
{
    // The real seam on plain files (no port needed).
    HostPortSystem host;
    EXPECT_TRUE(host.listFolder("/nonexistent-folder-for-vorn").empty());
    EXPECT_FALSE(host.readTextFile("/nonexistent-folder-for-vorn/x"));
    EXPECT_FALSE(host.listFolder(VORN_SOURCE_DIR).empty());
}

}  // namespace
}  // namespace vorn
