// The real port backends and their choice, through a recorder in place of
// the system calls (this machine has no parallel port).
#include "link/link.h"
#include "link/portaccess.h"
#include "link/portbackends.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/ioctl.h>
#include <linux/ppdev.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <set>

namespace vorn {
namespace {

// Stands in for the PC's system calls. openPort tries ioperm first and then the listed ports
// through open, so a test picks the backend by what it allows here: iopermAllowed gives direct
// access, an openable device ppdev, neither the empty port. The object must outlive the
// OpenedPort, which calls back into it when it is destroyed.
struct FakeSystem : PortSystem {
    bool iopermAllowed = false;
    // Keyed by the bare port name, not by a path; listFolder and readTextFile put the folder
    // around it.
    std::map<std::string, std::string> files;  // /proc/sys/dev/parport/<name>/base-addr
    std::map<std::string, int> openable;       // path -> fd
    std::map<std::string, int> openErrors;     // path -> errno of a refused open
    std::map<std::string, std::string> groups; // path -> owning group
    // These fds open and lock, but PPCLAIM fails on them with claimError.
    std::set<int> claimRefused;
    std::set<int> lockedElsewhere;  // devices another program holds
    int claimError = EBUSY;
    std::uint8_t statusValue = 0x78;

    // Holds register access, claims, locks and closes in order, with numbers in decimal. Opens and
    // ioperm calls leave no entry.
    std::vector<std::string> log;
    std::map<unsigned long, int> permitted;  // from -> count, currently on

    int ioperm(unsigned long from, unsigned long count, int on) override
    {
        // Refuses without setting errno; a test that needs the reason of a failure sets it through
        // openErrors instead.
        if (!iopermAllowed)
            return -1;
        if (on)
            permitted[from] = static_cast<int>(count);
        else
            permitted.erase(from);
        // Giving a range back goes by its first address alone; the count is not compared.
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
        if (it != openable.end())
            return it->second;
        // An entry in openable wins. Otherwise the listed errno applies, and ENOENT for a path
        // known to neither map.
        auto error = openErrors.find(path);
        errno = error == openErrors.end() ? ENOENT : error->second;
        return -1;
    }
    std::string fileGroup(const std::string& path) override
    {
        auto it = groups.find(path);
        return it == groups.end() ? "" : it->second;
    }
    int ioctl(int fd, unsigned long request, void* arg) override
    {
        // Dereferenced only by the register requests, so claim and release may come without an
        // argument.
        auto* byte = static_cast<unsigned char*>(arg);
        if (request == PPCLAIM) {
            // Logged before the refusal is decided, so a test can count attempts as well as
            // successes.
            log.push_back("claim " + std::to_string(fd));
            if (!claimRefused.count(fd))
                return 0;
            errno = claimError;
            return -1;
        }
        if (request == PPRELEASE)
            log.push_back("release " + std::to_string(fd));
        else if (request == PPRSTATUS) {
            log.push_back("rstatus " + std::to_string(fd));
            *byte = statusValue;
        } else if (request == PPRDATA) {
            // Data and control reads are logged here, so a test can tell which of the three
            // registers a read was mapped to.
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
        // The lock is what shows that another program has the device; it fails at once, where a
        // claim would wait.
        return on && lockedElsewhere.count(fd) ? -1 : 0;
    }
    std::vector<std::string> listFolder(const std::string& path) override
    {
        std::vector<std::string> names;
        // Only this folder has content; any other comes back empty, so no PCI card or USB adapter
        // is ever found.
        if (path == "/proc/sys/dev/parport")
            for (const auto& [name, _] : files)
                names.push_back(name);
        return names;
    }
    std::optional<std::string> readTextFile(const std::string& path) override
    {
        // Compares the full path for each name, so a file other than base-addr reads as absent.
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
    // The kernel lists LPT1 as well (888 is 0x378), but with ioperm granted the direct backend
    // must win.
    sys.files["parport0"] = "888\t0\n";
    {
        // The block ends the port's life before the last check, while sys is still there to take
        // the ranges back.
        OpenedPort opened = openPort(1, sys);
        ASSERT_EQ(opened.backend, PortBackend::Direct);
        // One range for each of the six rows of the LPT table, three registers long: 0x378 to
        // 0x37A for LPT1.
        EXPECT_EQ(sys.permitted.size(), 6u);
        EXPECT_EQ(sys.permitted.at(0x378), 3);
        EXPECT_EQ(sys.permitted.at(0x3BC), 3);

        EXPECT_EQ(opened.port->in(0x379), 0x78);
        opened.port->out(0x37A, 0x05);
        EXPECT_EQ(opened.port->in(0x80), 0xFF);  // not an LPT register: never touched
        opened.port->out(0x80, 1);
        // 0x379 is 889 and 0x37A is 890. Neither access to 0x80 shows, so the address was turned
        // away before any system call.
        EXPECT_EQ(sys.log, (std::vector<std::string>{"inb 889", "outb 5 890"}));
    }
    EXPECT_TRUE(sys.permitted.empty());  // given back when the port goes
}

TEST(PortBackends, PpdevMapsRegistersToItsRequests)
{
    FakeSystem sys;
    sys.files["default"] = "";             // not a port: no base-addr line
    sys.files["parport0"] = "888\t0\n";    // LPT1
    // 632 is 0x278. Only the first number gives the address; the text expected below never
    // mentions the second.
    sys.files["parport1"] = "632\t1656\n"; // LPT2 (0x278)
    // 59392 is 0xE800. Having no LPT number, it is described by its address.
    sys.files["parport2"] = "59392\t0\n";  // a card outside the LPT table
    // Text that is no number must not stop the search; the port is simply left out of the
    // description.
    sys.files["parport3"] = "garbage\n";
    sys.openable = {{"/dev/parport0", 10}, {"/dev/parport1", 11}, {"/dev/parport2", 12}};
    {
        OpenedPort opened = openPort(1, sys);
        ASSERT_EQ(opened.backend, PortBackend::Ppdev);
        // The card outside the LPT table is a port too.
        EXPECT_EQ(opened.port->describe(),
                  "Linux ppdev: LPT1 = /dev/parport0 (0x378) LPT2 = /dev/parport1 (0x278) port 0xE800 = /dev/parport2");
        // Drops what opening the port may have logged, so the list below holds register accesses
        // only.
        sys.log.clear();
        PortIo& p = *opened.port;
        EXPECT_TRUE(p.requestAccess());
        // The first access locks and then claims device 10; the next ones to LPT1 use it without
        // claiming again.
        EXPECT_EQ(p.in(0x379), 0x78);
        p.out(0x37A, 0x04);
        p.out(0x378, 0xA5);
        p.out(0x379, 0x11);                 // the status register cannot be written
        // 0x27A is the control register of LPT2, so this read makes the backend release and unlock
        // 10 before it takes 11.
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
    // Device 10 was given back at the switch and is only closed. Device 11 is still held, so it is
    // released and unlocked first. Device 12 was opened but never claimed.
    EXPECT_EQ(sys.log, (std::vector<std::string>{"close 10", "release 11", "unlock 11", "close 11", "close 12"}));
}

TEST(PortBackends, PpdevNeverClaimsADeviceAnotherProgramHolds)
{
    FakeSystem sys;
    sys.files["parport0"] = "888\t0\n";  // LPT1: the claim is refused
    // 956 is 0x3BC.
    sys.files["parport1"] = "956\t0\n";  // LPT3 (0x3BC): another program holds it
    sys.openable = {{"/dev/parport0", 10}, {"/dev/parport1", 11}};
    sys.claimRefused = {10};
    sys.lockedElsewhere = {11};
    // LPT2 is asked for and has no device, yet the backend is still ppdev, because other ports of
    // the PC can be opened.
    OpenedPort opened = openPort(2, sys);
    ASSERT_EQ(opened.backend, PortBackend::Ppdev);
    EXPECT_EQ(opened.port->describe(),
              "Linux ppdev: LPT1 = /dev/parport0 (0x378) LPT3 = /dev/parport1 (0x3BC); LPT2 has no ppdev device");
    // Opening may log calls of its own; the counts below are about the accesses only.
    sys.log.clear();
    // The lock succeeds and the claim fails, so the read gives 0xFF, the same as with nothing
    // connected.
    EXPECT_EQ(opened.port->in(0x379), 0xFF);
    // Here the lock already fails. The caller sees the same 0xFF, but no claim may follow.
    EXPECT_EQ(opened.port->in(0x3BD), 0xFF);
    opened.port->out(0x3BC, 1);
    // A claim of a device another program holds would wait for it: never tried.
    EXPECT_EQ(std::count(sys.log.begin(), sys.log.end(), "claim 11"), 0);
    // Exactly once: a lock kept after a refused claim would shut other programs out of a device
    // that is not in use here.
    EXPECT_EQ(std::count(sys.log.begin(), sys.log.end(), "unlock 10"), 1) << "the refused device's lock is given back";
    // Whether a device is in use shows only after an access was tried; the description made at
    // opening did not have these words.
    EXPECT_NE(opened.port->describe().find("LPT3 = /dev/parport1 (0x3BC) in use elsewhere"), std::string::npos);
}

TEST(PortBackends, WithoutAccessTheEmptyPortReadsAsNothingConnected)
{
    FakeSystem sys;
    // Neither ioperm nor open works here, which leaves openPort just the empty port.
    sys.files["parport0"] = "888\t0\n";  // listed, but the device cannot be opened
    OpenedPort opened = openPort(1, sys);
    ASSERT_EQ(opened.backend, PortBackend::Empty);
    EXPECT_NE(opened.port->describe().find("nothing connected"), std::string::npos);

    // This clock moves 1 ms per reading, so a single timed wait would show in elapsedMs.
    test::FakeClock clock(1000);
    test::CountingPump pump;
    Link link(*opened.port, clock, pump);
    EXPECT_FALSE(link.linkTest());
    // Still 0: with every read at 0xFF the test ends before it starts a wait, so a PC without
    // access is not held up by timeouts.
    EXPECT_EQ(clock.elapsedMs(), 0);  // the idle test fails at once
    EXPECT_EQ(link.findUnitPort(), std::nullopt);
}

TEST(PortBackends, WithoutAccessTheEmptyPortSaysWhyAndWhatToDo)
{
    struct Case {
        const char* what;
        // Changes a fresh system before openPort runs, as the causes are gathered from the errors
        // met while opening.
        std::function<void(FakeSystem&)> setUp;
        int lpt;  // the port in use
        const char* problem;
    };
    // Every advice ends with this text, so it is kept once and added to each expected message.
    const std::string seePortCheck =
        "\r\n\"vornctl ports\" and the Check Ports button of Options > Ports list every port of this PC and what "
        "to do.";
    const Case cases[] = {
        {"no port at all", [](FakeSystem&) {}, 1,
         "LPT1 (0x378): the PC shows no port at this address.\r\nThis PC shows no parallel port: the kernel lists "
         "none under /proc/sys/dev/parport, and there is no PCI parallel card and no USB printer adapter. If it "
         "has a port, load its drivers with \"sudo modprobe parport_pc ppdev\"."},
        {"ppdev not loaded", [](FakeSystem& s) { s.files["parport0"] = "888\t0\n"; }, 1,
         "LPT1 (0x378): /dev/parport0 is missing: the ppdev driver is not loaded. Load it with \"sudo modprobe "
         "ppdev\"; to load it at every start, add the line \"ppdev\" to /etc/modules."},
        {"no permission, group known",
         [](FakeSystem& s) {
             s.files["parport0"] = "888\t0\n";
             // EACCES together with a known group lets the advice name the group to join.
             s.openErrors["/dev/parport0"] = EACCES;
             s.groups["/dev/parport0"] = "lp";
         },
         1,
         "LPT1 (0x378): you may not open /dev/parport0, which belongs to the group \"lp\". The package's udev rule "
         "(70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote "
         "login, add your user to that group (\"sudo adduser $USER lp\") and log in again."},
        {"no permission, group unknown",
         [](FakeSystem& s) {
             s.files["parport0"] = "888\t0\n";
             // EPERM is treated like EACCES. With no group on record, the advice tells how to look
             // it up.
             s.openErrors["/dev/parport0"] = EPERM;
         },
         1,
         "LPT1 (0x378): you may not open /dev/parport0. The package's udev rule (70-vorn-console-parport.rules) "
         "gives the user at the desktop access; without it, or over a remote login, add your user to the group "
         "that owns it (\"ls -l /dev/parport0\" shows it) and log in again."},
        {"another error",
         [](FakeSystem& s) {
             s.files["parport0"] = "888\t0\n";
             // Any errno without advice of its own falls back to the system's text for it.
             s.openErrors["/dev/parport0"] = EIO;
         },
         1, "LPT1 (0x378): /dev/parport0 cannot be opened: Input/output error."},
        {"the port in use is named first, then the PC's other ports",
         [](FakeSystem& s) {
             s.files["parport0"] = "888\t0\n";   // LPT1: module missing
             // Listed second but in use (632 is 0x278), so its problem must come first and LPT1
             // follows as the PC's other port.
             s.files["parport1"] = "632\t0\n";   // LPT2, the port in use: no permission
             s.openErrors["/dev/parport1"] = EACCES;
             s.groups["/dev/parport1"] = "lp";
         },
         2,
         "LPT2 (0x278): you may not open /dev/parport1, which belongs to the group \"lp\". The package's udev rule "
         "(70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote "
         "login, add your user to that group (\"sudo adduser $USER lp\") and log in again.\r\nThis PC's LPT1 "
         "(0x378) cannot be used either: /dev/parport0 is missing: the ppdev driver is not loaded. Load it with "
         "\"sudo modprobe ppdev\"; to load it at every start, add the line \"ppdev\" to /etc/modules."},
    };
    for (const Case& c : cases) {
        // A new system for each case, so files and errors of one case cannot leak into the next.
        FakeSystem sys;
        c.setUp(sys);
        OpenedPort opened = openPort(c.lpt, sys);
        ASSERT_EQ(opened.backend, PortBackend::Empty) << c.what;
        // Compares the whole message, so a change to any wording in the port advice must be made
        // here too.
        EXPECT_EQ(opened.port->accessProblem(), "VORN-Console cannot use " + std::string(c.problem) + seePortCheck)
            << c.what;
    }
    // A device that opens but cannot be claimed says so once it is reached.
    FakeSystem sys;
    sys.files["parport0"] = "888\t0\n";
    sys.openable["/dev/parport0"] = 10;
    // Opening works and only the claim fails, with the default EBUSY, so openPort still picks
    // ppdev.
    sys.claimRefused = {10};
    OpenedPort opened = openPort(1, sys);
    ASSERT_EQ(opened.backend, PortBackend::Ppdev);
    // No claim has been tried yet, so there is no problem to report.
    EXPECT_EQ(opened.port->accessProblem(), "");
    // This access makes the failing claim; the port then remembers the reason for accessProblem.
    EXPECT_EQ(opened.port->in(0x379), 0xFF);
    EXPECT_EQ(opened.port->accessProblem(),
              "VORN-Console cannot use LPT1 (0x378): another driver or program holds it, often the printer driver "
              "lp. Close that program, or unload the driver with \"sudo modprobe -r lp\"; to keep lp from loading at "
              "start, add the line \"blacklist lp\" to a file in /etc/modprobe.d (for example "
              "/etc/modprobe.d/no-lp.conf)."
                  + seePortCheck);
}

TEST(PortBackends, ConnectionFailuresCarryTheAdviceOnlyWithoutAccess)
{
    // The empty port hands its reason on as the access problem, which is added after a blank line.
    EmptyPort none("VORN-Console has no access to the parallel port: reason.");
    FakeSystem sys;
    sys.iopermAllowed = true;
    OpenedPort direct = openPort(1, sys);
    EXPECT_EQ(withPortAdvice(none, "Failed!"),
              "Failed!\r\n\r\nVORN-Console has no access to the parallel port: reason.");
    // With working access the message stays as it is: the fault lies with the cable or the unit,
    // not the PC.
    EXPECT_EQ(withPortAdvice(*direct.port, "Failed!"), "Failed!");
}

TEST(PortBackends, PortInUseSaysWhichPortAndHow)
{
    FakeSystem sys;
    sys.files["parport0"] = "888\t0\n";
    sys.openable = {{"/dev/parport0", 10}};
    OpenedPort ppdev = openPort(1, sys);
    // A second system is needed, since one that grants ioperm would never get as far as ppdev.
    FakeSystem root;
    root.iopermAllowed = true;
    OpenedPort direct = openPort(1, root);
    EmptyPort none("reason");
    struct Case {
        // A reference, so the ports above must outlive the table.
        const PortIo& port;
        PortAddresses addresses;
        const char* text;
    };
    // The same ppdev port gives two answers, since the text depends on the addresses as well as
    // the backend. Addresses outside the LPT table are named by their base, here 0x2A0.
    const Case cases[] = {
        {*direct.port, kLptTable[1], "LPT2 (0x278), direct port access"},
        {*ppdev.port, kLptTable[0], "LPT1 (0x378) through /dev/parport0 (Linux ppdev)"},
        {*ppdev.port, kLptTable[1], "LPT2 (0x278): no /dev/parport device for this port"},
        {none, kLptTable[2], "LPT3 (0x3BC): no access to the parallel port"},
        {none, PortAddresses{0x2A0, 0x2A2, 0x2A1}, "port 0x2A0: no access to the parallel port"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(portInUseText(c.addresses, c.port), c.text);
}

TEST(PortBackends, HostSystemListsAndReadsFiles)
{
    // The real seam on plain files (no port needed).
    HostPortSystem host;
    // A missing folder gives an empty list and a missing file no value; neither throws.
    EXPECT_TRUE(host.listFolder("/nonexistent-folder-for-vorn").empty());
    EXPECT_FALSE(host.readTextFile("/nonexistent-folder-for-vorn/x"));
    EXPECT_FALSE(host.listFolder(VORN_SOURCE_DIR).empty());
    // The empty name matches what the two fakes return for an unknown path.
    EXPECT_EQ(host.fileGroup("/nonexistent-folder-for-vorn"), "");
    EXPECT_EQ(host.fileGroup("/proc"), "root");  // owned by group 0 on every Linux
    EXPECT_FALSE(host.linkTarget("/nonexistent-folder-for-vorn"));
    EXPECT_FALSE(host.linkTarget(VORN_SOURCE_DIR));                  // a folder, not a link
    // The kernel makes /proc/self a link to the reader's own process number, so the expected
    // target is known without creating a link.
    EXPECT_EQ(host.linkTarget("/proc/self"), std::to_string(::getpid()));
    // A file is read on past its first read, up to the bound of 4096 bytes.
    const auto readme = host.readTextFile(VORN_SOURCE_DIR "/README.md");
    // Stops here when the file is missing, as the next line dereferences the value.
    ASSERT_TRUE(readme);
    // Holds only while README.md has at least 4096 bytes; a shorter one would fail the test with
    // nothing wrong in the code.
    EXPECT_EQ(readme->size(), 4096u);
}

}  // namespace
}  // namespace vorn
