// The PC's ports at any address and the port check, on an in-memory PC
// (fake /proc/sys/dev/parport, /sys and /dev): which ports there are, why
// one cannot be used and what to do, and the backends over them.
#include "link/detect.h"
#include "link/fakeportsystem.h"
#include "link/fakeunit.h"
#include "link/link.h"
#include "link/linktexts.h"
#include "link/pcports.h"
#include "link/portaccess.h"
#include "link/portbackends.h"
#include "link/portcheck.h"
#include "link/unitlock.h"
#include "project/settings.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace vorn {
namespace {

namespace fs = std::filesystem;
using test::FakePortSystem;

// Lies outside the rows of kLptTable, so a port at this address shows up only if the kernel, a PCI
// card or the caller names it. Its registers are data 0xD010, status 0xD011 and control 0xD012;
// the fake's log prints them in decimal, as 53264 to 53266.
constexpr std::uint16_t kCard = 0xD010;  // a PCIe card's port, 53264

// Finds a line by its exact candidate name and returns a pointer into check.lines, so the
// PortCheck must outlive the result. Returns nullptr when no line has that name; callers assert on
// that before they dereference.
const PortCheckLine* lineNamed(const PortCheck& check, const std::string& name)
{
    for (const PortCheckLine& l : check.lines)
        if (l.name == name)
            return &l;
    return nullptr;
}

// A scratch folder for lock files, made on construction and deleted with its contents on
// destruction. Declare it before whatever holds a lock inside it, so that the locks go first and
// the folder last.
struct LockFolder {
    // The process id keeps test programs that run at the same time out of each other's locks; a
    // shared folder would make one run see the other's ports as busy.
    fs::path path = fs::temp_directory_path() / ("vorn-portcheck-" + std::to_string(::getpid()));
    LockFolder() { fs::create_directories(path); }
    ~LockFolder() { fs::remove_all(path); }
};

// Each case builds a fake PC, runs the whole check and looks at one line of the result. The texts
// are compared in full, so a change of wording in the check has to be made here too.
TEST(PortCheck, OneLinePerCandidateSaysWhyAndWhatToDo)
{
    LockFolder locks;
    // Lives outside the table because a lock taken inside a setUp function has to stay held after
    // that function returns, while checkPorts runs.
    std::unique_ptr<FileLock> heldByOtherCopy;
    struct Case {
        const char* what;
        std::function<void(FakePortSystem&)> setUp;
        std::string line;   // the candidate's name
        bool usable;
        std::string detail;
    };
    // The name of a port outside the rows: its address, then the kernel's name for it. Rows are
    // named like "LPT1 (0x378)" instead, even when the kernel lists them.
    const std::string card = "port 0xD010 (parport0)";
    const Case cases[] = {
        {"ppdev works", [](FakePortSystem& s) {
             // The 10 stands for the opened device in the fake: claimRefused, lockedElsewhere and
             // log entries such as "claim 10" refer to it by that number.
             s.kernelPort(0, kCard);
             s.deviceNode(0, 10);
         }, card, true,
         "through /dev/parport0 (Linux ppdev)"},
        {"device node missing: ppdev not loaded", [](FakePortSystem& s) { s.kernelPort(0, kCard); }, card, false,
         "/dev/parport0 is missing: the ppdev driver is not loaded. Load it with \"sudo modprobe ppdev\"; to load it "
         "at every start, add the line \"ppdev\" to /etc/modules."},
        {"open fails with ENXIO: ppdev not loaded",
         [](FakePortSystem& s) {
             // Here the open itself fails, with ENXIO, which Linux gives when a device node has no
             // driver behind it. For the user the remedy is the same as for a missing node, so the
             // expected text is the same as in the case above.
             s.kernelPort(0, kCard);
             s.openErrors["/dev/parport0"] = ENXIO;
         },
         card, false,
         "/dev/parport0 is missing: the ppdev driver is not loaded. Load it with \"sudo modprobe ppdev\"; to load it "
         "at every start, add the line \"ppdev\" to /etc/modules."},
        {"EACCES: the owning group and the udev rule",
         [](FakePortSystem& s) {
             // The port sits at the address of the first row, so its line carries the LPT1 name
             // although the trouble is with /dev/parport0.
             s.kernelPort(0, 0x378);
             s.openErrors["/dev/parport0"] = EACCES;
             // The group name is woven into the advice twice: as the owner of the device and in
             // the adduser command. A different group here must change both places.
             s.groups["/dev/parport0"] = "lp";
         },
         "LPT1 (0x378)", false,
         "you may not open /dev/parport0, which belongs to the group \"lp\". The package's udev rule "
         "(70-vorn-console-parport.rules) gives the user at the desktop access; without it, or over a remote "
         "login, add your user to that group (\"sudo adduser $USER lp\") and log in again."},
        {"the claim fails, lp attached: unload it and keep it from loading",
         [](FakePortSystem& s) {
             s.kernelPort(0, kCard);
             s.deviceNode(0, 10);
             // The entry's presence counts, not its content, which is empty. It lets the check
             // name lp as the holder; the EBUSY case below has no such entry and gets the more
             // careful wording.
             s.files["/proc/sys/dev/parport/parport0/devices/lp"] = "";
             s.claimRefused = {10};
         },
         card, false,
         "the printer driver lp holds it. Unload it now with \"sudo modprobe -r lp\"; to keep it from loading at "
         "start, add the line \"blacklist lp\" to a file in /etc/modprobe.d (for example "
         "/etc/modprobe.d/no-lp.conf)."},
        {"EBUSY on open, holder unknown",
         [](FakePortSystem& s) {
             s.kernelPort(0, kCard);
             s.openErrors["/dev/parport0"] = EBUSY;
         },
         card, false,
         "another driver or program holds it, often the printer driver lp. Close that program, or unload the "
         "driver with \"sudo modprobe -r lp\"; to keep lp from loading at start, add the line \"blacklist lp\" to a "
         "file in /etc/modprobe.d (for example /etc/modprobe.d/no-lp.conf)."},
        {"another copy of this program holds the device",
         [](FakePortSystem& s) {
             s.kernelPort(0, kCard);
             s.deviceNode(0, 10);
             s.lockedElsewhere = {10};
         },
         card, false, "another copy of VORN-Console or vornctl is using it; try again when that program has finished."},
        {"another copy holds the port lock (direct port I/O)",
         [&](FakePortSystem& s) {
             // Direct access has to be allowed here, so that the lock is what makes the row
             // unusable and not the lack of permission.
             s.iopermAllowed = true;
             // Takes the lock file of the second row, 0x278, within this same process. The check
             // must still see it as held, so the lock has to conflict between two holders in one
             // process, which POSIX fcntl record locks do not do.
             heldByOtherCopy = FileLock::acquire(portLockPath(locks.path.string(), kLptTable[1])).lock;
         },
         "LPT2 (0x278)", false,
         "another copy of VORN-Console or vornctl is using it; try again when that program has finished."},
        {"kernel lockdown: no direct port I/O, even for root",
         [](FakePortSystem& s) { s.files["/sys/kernel/security/lockdown"] = "none [integrity] confidentiality\n"; },
         "LPT1 (0x378)", false,
         "the PC shows no port at this address, and kernel lockdown (/sys/kernel/security/lockdown) refuses "
         "direct port access even to root. Ports that the kernel shows still work through ppdev."},
        {"root without lockdown reaches a row directly", [](FakePortSystem& s) { s.iopermAllowed = true; },
         "LPT3 (0x3BC)", true, "by direct port access (the PC lists no port at this address)"},
        {"a USB printer adapter cannot drive the handshake",
         [](FakePortSystem& s) { s.files["/dev/usb/lp0"] = ""; }, "USB printer adapter /dev/usb/lp0", false,
         "a USB printer adapter speaks only the printer protocol and cannot drive the unit's handshake lines. "
         "Connect the unit to the PC's own parallel port or to a PCI or PCIe parallel port card."},
        {"a PCI card with no driver: its ids and the modules",
         [](FakePortSystem& s) {
             const std::string card = "/sys/bus/pci/devices/0000:03:00.0";
             // In a PCI class code the first byte, 07, means a communication device and the second
             // tells serial (00) from parallel (01). So 0x070102 is a candidate, while 0x070002 on
             // the next card is not.
             s.files[card + "/class"] = "0x070102\n";
             s.files[card + "/vendor"] = "0x9710\n";
             s.files[card + "/device"] = "0x9805\n";
             // Each line gives the start, end and flags of one region. The expected name uses
             // 0xD010, the start of the first region, although the second region starts lower, at
             // 0xD000.
             s.files[card + "/resource"] = "0x000000000000d010 0x000000000000d017 0x0000000000040101\n"
                                           "0x000000000000d000 0x000000000000d007 0x0000000000040101\n";
             // A serial card beside it, and a parallel card that has its driver.
             s.files["/sys/bus/pci/devices/0000:04:00.0/class"] = "0x070002\n";
             s.files["/sys/bus/pci/devices/0000:05:00.0/class"] = "0x070101\n";
             // The link to a driver is what rules this card out: by its class, 0x070101, it is a
             // parallel card like the first one.
             s.links["/sys/bus/pci/devices/0000:05:00.0/driver"] = "../../../bus/pci/drivers/parport_pc";
         },
         "PCI parallel card 0000:03:00.0 (vendor 0x9710, device 0x9805) at 0xD010", false,
         "no driver has taken this card. Load one with \"sudo modprobe parport_pc\" (\"sudo modprobe parport_serial\" "
         "for a card that also has serial ports), then \"sudo modprobe ppdev\"."},
    };
    for (const Case& c : cases) {
        // A fresh fake for each case, so that files, errors and refusals set by one case cannot
        // leak into the next.
        FakePortSystem sys;
        c.setUp(sys);
        const PortCheck check = checkPorts(sys, {locks.path.string(), std::nullopt, std::nullopt});
        // Points into check, which lives until the end of this pass of the loop.
        const PortCheckLine* line = lineNamed(check, c.line);
        ASSERT_NE(line, nullptr) << c.what;
        EXPECT_EQ(line->usable, c.usable) << c.what;
        EXPECT_EQ(line->detail, c.detail) << c.what;
        // Recomputes the overall answer from the lines, so the two cannot drift apart: it must be
        // true exactly when at least one line is usable, including lines the case does not look
        // at.
        EXPECT_EQ(check.anyUsable(), std::any_of(check.lines.begin(), check.lines.end(),
                                                 [](const PortCheckLine& l) { return l.usable; }));
        // The start of the case's description selects this extra check, so keep the two in step.
        // Seven lines are the six rows plus the one card without a driver.
        if (std::string(c.what).starts_with("a PCI card")) {
            EXPECT_EQ(check.lines.size(), 7u) << "the serial card and the card with a driver are no candidates";
        }
        // Gives the lock back before the next case; otherwise LPT2 would stay busy for the rest of
        // the table.
        heldByOtherCopy.reset();
    }

    // No candidate at all.
    FakePortSystem none;
    const PortCheck empty = checkPorts(none, {});
    // The six rows get a line even on a PC with no port at all, so an empty result still has six
    // lines and only the summary says that nothing was found.
    EXPECT_EQ(empty.lines.size(), 6u);
    EXPECT_FALSE(empty.anyUsable());
    EXPECT_EQ(empty.summary,
              "This PC shows no parallel port: the kernel lists none under /proc/sys/dev/parport, and there is no "
              "PCI parallel card and no USB printer adapter. If it has a port, load its drivers with \"sudo modprobe "
              "parport_pc ppdev\".");
}

TEST(PortCheck, ALineSaysWhatTheCandidateIsItsAddressAndModes)
{
    FakePortSystem sys;
    sys.kernelPort(0, 0x378, "PCSPP,TRISTATE,COMPAT,ECP");
    sys.deviceNode(0, 10);
    // The escape character and the bracket go, while the letters, digits and comma stay:
    // "PCSPP\x1b[2J,EPP" becomes "PCSPP2J,EPP". Without this, text from a system file could send
    // control sequences to the terminal.
    sys.kernelPort(1, kCard, "PCSPP\x1b[2J,EPP");  // odd bytes in a system file are dropped
    const PortCheck check = checkPorts(sys, {});
    // Six rows plus one: the port at 0x378 is merged into the LPT1 line and adds none, while the
    // one at 0xD010 gets its own line, at index 6.
    ASSERT_EQ(check.lines.size(), 7u);
    EXPECT_EQ(check.lines[0].text(),
              "LPT1 (0x378), /dev/parport0, modes PCSPP,TRISTATE,COMPAT,ECP: can be used through /dev/parport0 "
              "(Linux ppdev).");
    EXPECT_EQ(check.lines[1].text(), "LPT2 (0x278): cannot be used: the PC shows no port at this address.");
    EXPECT_TRUE(check.lines[6].text().starts_with("port 0xD010 (parport1), /dev/parport1, modes PCSPP2J,EPP: cannot "
                                                  "be used: /dev/parport1 is missing"))
        << check.lines[6].text();
    EXPECT_EQ(check.lines[6].kind, CandidateKind::OtherPort);
    // Every device was given back as it was found.
    EXPECT_EQ(std::count(sys.log.begin(), sys.log.end(), "release 10"), 1);
    EXPECT_EQ(std::count(sys.log.begin(), sys.log.end(), "unlock 10"), 1);
    EXPECT_EQ(std::count(sys.log.begin(), sys.log.end(), "close 10"), 1);
}

TEST(PcPorts, TheSixRowsThenThePortsTheKernelShowsElsewhere)
{
    FakePortSystem sys;
    // The ports are added out of order on purpose. The result goes by the number in the name, so
    // parport2 comes before parport10, which neither text order nor address order (0xCC00 is below
    // 0xD010) would give.
    sys.kernelPort(10, 0xCC00);
    sys.kernelPort(2, kCard);
    sys.kernelPort(0, 0x378);
    sys.kernelPort(3, kCard);  // a second entry at one base: the first wins
    sys.files["/proc/sys/dev/parport/default/timeslice"] = "200\n";
    sys.files["/proc/sys/dev/parport/parport4/base-addr"] = "garbage\n";
    sys.files["/proc/sys/dev/parport/parport5/base-addr"] = "99999999999999999999\n";
    sys.files["/proc/sys/dev/parport/parport6/base-addr"] = "0\n";
    // The base needs two more addresses above it, and 65535 + 2 does not fit in 16 bits; the
    // highest usable base is 0xFFFD.
    sys.files["/proc/sys/dev/parport/parport7/base-addr"] = "65535\n";  // no room for the three registers
    sys.files["/proc/sys/dev/parport/parport8/base-addr"] = std::string(5000, '7');
    // The number is fine, since 888 is 0x378, so the entry must be refused for its name: what
    // follows "parport" is not a number.
    sys.files["/proc/sys/dev/parport/parportX/base-addr"] = "888\n";
    const std::vector<PcPort> ports = pcPorts(sys);
    // Six rows and two others. parport0 falls into the first row, parport3 repeats the base of
    // parport2, and the remaining entries are not usable ports.
    ASSERT_EQ(ports.size(), 8u);
    for (int i = 0; i < kLptCount; ++i) {
        EXPECT_EQ(ports[i].addresses, kLptTable[i]);
        EXPECT_EQ(ports[i].lpt, i + 1);
        EXPECT_EQ(portName(ports[i]), portName(kLptTable[i])) << "the rows keep their names";
    }
    EXPECT_EQ(ports[0].kernelName, "parport0");
    EXPECT_EQ(portName(ports[6]), "port 0xD010 (parport2)");
    // The order is data, control, status, which is not the order of the addresses: control is base
    // + 2 and status is base + 1. Swapping the last two would write to the status register.
    EXPECT_EQ(ports[6].addresses, (PortAddresses{0xD010, 0xD012, 0xD011}));
    EXPECT_EQ(portName(ports[7]), "port 0xCC00 (parport10)");
    // vornctl --port /dev/parportN: the port at the base the kernel gives.
    EXPECT_EQ(portOfDevice(sys, "/dev/parport10"), (PortAddresses{0xCC00, 0xCC02, 0xCC01}));
    EXPECT_EQ(portOfDevice(sys, "/dev/parport0"), kLptTable[0]);
    // In turn: a base already taken by parport2, a base without room for three registers, a number
    // the kernel does not list, a path without a name, and a name without its folder.
    for (const char* none : {"/dev/parport3", "/dev/parport7", "/dev/parport9", "/dev/", "parport0"})
        EXPECT_EQ(portOfDevice(sys, none), std::nullopt) << none;
}

TEST(PcPorts, ABaseAddressIsHexadecimalAndLeavesRoomForThreeRegisters)
{
    struct Case {
        const char* text;
        std::optional<std::uint16_t> base;
    };
    // The prefix is optional and the digits are read as hexadecimal either way, so "3010" is
    // 0x3010 and not decimal 3010. Surrounding blanks are allowed. At the upper end 0xFFFD passes,
    // as its last register is 0xFFFF, and 0xFFFE fails.
    const Case cases[] = {
        {"0xD010", 0xD010}, {"d010", 0xD010}, {" 0XDC00 ", 0xDC00}, {"3010", 0x3010}, {"0x1", 0x1},
        {"0xFFFD", 0xFFFD}, {"0", std::nullopt}, {"0x0", std::nullopt}, {"0xFFFE", std::nullopt},
        {"0xFFFF", std::nullopt}, {"0x10000", std::nullopt}, {"", std::nullopt}, {"0x", std::nullopt},
        {"LPT1", std::nullopt}, {"-378", std::nullopt}, {"0xD01G", std::nullopt},
    };
    for (const Case& c : cases) {
        std::uint16_t base = 0;
        std::string error;
        EXPECT_EQ(parseBaseAddress(c.text, base, error), c.base.has_value()) << c.text;
        if (c.base) {
            EXPECT_EQ(base, *c.base) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
    std::uint16_t base = 0;
    std::string error;
    // Zero is readable but out of range, whereas "zz" cannot be read at all; the two get different
    // messages so that the user knows which mistake to mend.
    parseBaseAddress("0", base, error);
    EXPECT_EQ(error, linktext::kBaseOutOfRange);
    parseBaseAddress("zz", base, error);
    EXPECT_EQ(error, linktext::kBaseNotHex);
}

// The PC the program is tried on: only a card at 0xD010, no ppdev driver.
TEST(PortBackends, ACardWithoutItsDriverIsNamedWithWhatToDo)
{
    FakePortSystem sys;
    sys.kernelPort(0, kCard);  // the card's port, listed; /dev/parport0 missing
    // One pass asks for LPT1, where this PC has nothing, and one for the card's own address. Both
    // must lead to the port the PC does have, or a user still on the default row would learn
    // nothing about the card.
    for (const PortAddresses& chosen : {kLptTable[0], *portAtBase(kCard)}) {
        OpenedPort opened = openPort(chosen, sys);
        // A port object is returned even when nothing can be used; its accessProblem() carries the
        // explanation, which is why the test can go on to dereference opened.port.
        ASSERT_EQ(opened.backend, PortBackend::Empty);
        const std::string problem = opened.port->accessProblem();
        EXPECT_NE(problem.find("port 0xD010 (parport0)"), std::string::npos) << problem;
        EXPECT_NE(problem.find("/dev/parport0 is missing: the ppdev driver is not loaded"), std::string::npos)
            << problem;
        EXPECT_EQ(problem.find("shows no parallel port"), std::string::npos) << problem;
        EXPECT_NE(problem.find("\"vornctl ports\""), std::string::npos) << problem;
    }
    OpenedPort onCard = openPort(*portAtBase(kCard), sys);
    EXPECT_EQ(onCard.port->accessProblem(),
              "VORN-Console cannot use port 0xD010 (parport0): /dev/parport0 is missing: the ppdev driver is not "
              "loaded. Load it with \"sudo modprobe ppdev\"; to load it at every start, add the line \"ppdev\" to "
              "/etc/modules.\r\n\"vornctl ports\" and the Check Ports button of Options > Ports list every port of "
              "this PC and what to do.");

    // The same PC when the card's driver is missing too: the card itself.
    FakePortSystem bare;
    bare.files["/sys/bus/pci/devices/0000:03:00.0/class"] = "0x070100\n";
    // The kernel lists no port here, so the region start of 0xD010 is the only thing that ties the
    // chosen address to this card. The message then has no kernel name in brackets.
    bare.files["/sys/bus/pci/devices/0000:03:00.0/resource"] = "0x000000000000d010 0x000000000000d017 0x0000000000040101\n";
    OpenedPort noDriver = openPort(*portAtBase(kCard), bare);
    EXPECT_NE(noDriver.port->accessProblem().find("VORN-Console cannot use port 0xD010: no driver has taken this card"),
              std::string::npos)
        << noDriver.port->accessProblem();

    // Once a port is chosen, the advice follows it.
    test::FakeClock clock(1000);
    test::CountingPump pump;
    // Constructing the Link is the step under test: it passes its addresses to the port, and the
    // problem text changes from the card to LPT3.
    Link link(*onCard.port, clock, pump, kLptTable[2]);
    EXPECT_EQ(onCard.port->accessProblem().substr(0, 52), "VORN-Console cannot use LPT3 (0x3BC): the PC shows n");
}

TEST(PortBackends, DirectIoGrantsAndReachesTheChosenPortToo)
{
    FakePortSystem sys;
    sys.iopermAllowed = true;
    // Listed by the kernel but without a device node, so ppdev cannot serve it and the direct
    // backend is chosen.
    sys.kernelPort(0, 0xCC00);
    {
        OpenedPort opened = openPort(*portAtBase(kCard), sys);
        ASSERT_EQ(opened.backend, PortBackend::Direct);
        // The map goes from the first address of a grant to the number of registers granted: 3 for
        // a port whose registers are adjacent.
        EXPECT_EQ(sys.permitted.size(), 8u);  // six rows, the kernel's port, the chosen port
        EXPECT_EQ(sys.permitted.at(kCard), 3u);
        EXPECT_EQ(sys.permitted.at(0xCC00), 3u);
        test::FakeClock clock(1000);
        test::CountingPump pump;
        Link link(*opened.port, clock, pump, *portAtBase(kCard));
        // Drops what opening and linking logged, so that the comparison below covers only the
        // accesses made from here on.
        sys.log.clear();
        EXPECT_EQ(link.readStatusRegister(), 0x78);
        link.strobeLow();
        // A port chosen later is granted when chosen.
        link.setAddresses({0x2A0, 0x2A2, 0x2A1});
        EXPECT_EQ(sys.permitted.at(0x2A0), 3u);
        link.strobeHigh();
        // A triple whose registers are apart: register by register, nothing between.
        link.setAddresses({0x3F8, 0x2F0, 0x3F9});
        EXPECT_EQ(sys.permitted.count(0x2F0), 1u);
        EXPECT_EQ(sys.permitted.at(0x2F0), 1u);
        EXPECT_EQ(opened.port->in(0x4000), 0xFF);  // never granted: never touched
        opened.port->out(0x4000, 1);
        // Entries read as value, then address. 53265 is 0xD011, the card's status; 53266 is
        // 0xD012, its control; 674 is 0x2A2, the control register of the port chosen later. Strobe
        // low writes 1 because a parallel port inverts that line. The two accesses to 0x4000 leave
        // no entry.
        EXPECT_EQ(sys.log, (std::vector<std::string>{"inb 53265", "outb 1 53266", "outb 0 674"}));
    }
    EXPECT_TRUE(sys.permitted.empty()) << "all given back when the port goes";
}

TEST(PortBackends, PpdevReachesAPortOutsideTheRows)
{
    FakePortSystem sys;
    sys.kernelPort(0, kCard);
    sys.deviceNode(0, 10);
    OpenedPort opened = openPort(*portAtBase(kCard), sys);
    ASSERT_EQ(opened.backend, PortBackend::Ppdev);
    EXPECT_EQ(opened.port->describe(), "Linux ppdev: port 0xD010 = /dev/parport0");
    EXPECT_EQ(portInUseText(*portAtBase(kCard), *opened.port), "port 0xD010 through /dev/parport0 (Linux ppdev)");
    EXPECT_EQ(opened.port->accessProblem(), "");
    sys.log.clear();
    EXPECT_EQ(opened.port->in(0xD011), 0x78);
    opened.port->out(0xD012, 4);
    // The first access locks and then claims the device before it reads; the write that follows
    // uses the same claim. Register addresses turn into ppdev calls: base + 1 becomes a status
    // read and base + 2 a control write.
    EXPECT_EQ(sys.log, (std::vector<std::string>{"lock 10", "claim 10", "rstatus 10", "wcontrol 10 4"}));
}

// Detection: LPT1..LPT6 first, then the PC's other ports; the port that
// answers is stored, and read back as it was stored.
TEST(Detection, TriesTheRowsFirstThenThePCsOtherPortsAndStoresTheOneThatAnswers)
{
    const fs::path dir = fs::temp_directory_path() / ("vorn-detect-card-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    FakePortSystem sys;
    sys.kernelPort(0, 0x378);
    sys.kernelPort(1, kCard);
    const std::vector<PcPort> ports = pcPorts(sys);

    // Notes the base of every access, in order.
    struct Watched : test::FakeUnit {
        using FakeUnit::FakeUnit;
        std::vector<std::uint16_t> bases;
        void note(std::uint16_t a)
        {
            // Clearing the two lowest bits maps the registers of a row to its base, for example
            // 0x3BE to 0x3BC and 0x279 to 0x278. Repeated accesses to one base are noted once, so
            // bases shows the order of the ports tried.
            const std::uint16_t base = a >= kCard ? kCard : static_cast<std::uint16_t>(a & ~0x3u);
            if (bases.empty() || bases.back() != base)
                bases.push_back(base);
        }
        std::uint8_t in(std::uint16_t a) override
        {
            note(a);
            return FakeUnit::in(a);
        }
        void out(std::uint16_t a, std::uint8_t v) override
        {
            note(a);
            FakeUnit::out(a, v);
        }
    } unit(*portAtBase(kCard));
    // The reply is queued before detection starts, as detectUnit runs to its end in one call and
    // the test cannot step in between.
    unit.queue(test::replyFrame('L', 0, {}));
    test::FakeClock clock(1000);
    test::CountingPump pump;
    // The link starts on the second row, yet the search below has to begin at 0x378: the order
    // does not depend on the port in use before.
    Link link(unit, clock, pump, kLptTable[1]);
    Settings settings((dir / "console.ini").string(), "/home/u/");
    settings.writeDefaultSettings();

    const auto found = detectUnit(link, settings, ports);
    ASSERT_TRUE(found);
    EXPECT_EQ(detectedText(*found), "The VORN Hardware was detected on port 0xD010 (parport1)");
    // All six rows are probed although the kernel lists only 0x378, and the card comes last. A row
    // that the kernel lists too is not tried twice.
    EXPECT_EQ(unit.bases, (std::vector<std::uint16_t>{0x378, 0x278, 0x3BC, 0x238, 0x2B8, 0x338, kCard}));
    EXPECT_EQ(link.addresses(), *portAtBase(kCard));

    // A second Settings object on the same path, so the values come from the file and not from the
    // memory of the first.
    Settings reread(settings.path(), "/home/u/");
    ASSERT_EQ(reread.readSettings(), Settings::ReadResult::Ok);
    EXPECT_EQ(reread.record.dataPort.get(), 0xD010);
    EXPECT_EQ(reread.record.controlPort.get(), 0xD012);
    EXPECT_EQ(reread.record.statusPort.get(), 0xD011);
    EXPECT_EQ(detectedText(ports[2]), "The VORN Hardware was detected on LPT3");
    fs::remove_all(dir);
}

TEST(UnitLock, APortOutsideTheRowsIsLockedByItsAddress)
{
    LockFolder locks;
    const PortAddresses card = *portAtBase(kCard);
    // The third argument tells this wrapper about the card's port from the start; the second
    // wrapper gets none and learns of it through portChosen below.
    LockedPort first(std::make_unique<test::FakeUnit>(card), locks.path.string(), {card});
    LockedPort second(std::make_unique<test::FakeUnit>(card), locks.path.string());
    std::string message;
    ASSERT_TRUE(first.acquire(card, message)) << message;
    // The file name comes from the address, so two programs that pick the same port meet at the
    // same file even if they reached it by different names.
    EXPECT_TRUE(fs::is_regular_file(locks.path / "vorn-console-port-0xD010.lock"));
    EXPECT_FALSE(second.acquire(card, message));
    EXPECT_EQ(message, "the VORN Hardware on port 0xD010 is busy with another program; try again when that program "
                       "has finished");
    // Known only once the link chooses it, and then locked like any port.
    second.portChosen(card.dataPort, card.controlPort, card.statusPort);
    // The unit behind the wrapper is present, but the port is held by the first wrapper, so the
    // read gives 0xFF, as from an empty port.
    EXPECT_EQ(second.in(card.statusPort), 0xFF);
    EXPECT_EQ(second.busyPorts(), std::vector<PortAddresses>{card});
    // busyRows and lockedRow speak only of the LPT rows, which count from 1. A port outside them
    // appears in busyPorts and lockedPort, and lockedRow gives 0 even though a lock is held.
    EXPECT_TRUE(second.busyRows().empty());
    EXPECT_EQ(first.lockedPort(), card);
    EXPECT_EQ(first.lockedRow(), 0);
}

}  // namespace
}  // namespace vorn
