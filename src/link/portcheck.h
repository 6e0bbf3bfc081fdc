// The port check: one line per candidate (the six LPT rows, every port the
// kernel shows, every USB printer adapter, every PCI parallel card without a
// driver) saying what it is, its address and modes, and whether the program
// can use it; when not, why and what to do. The same rules give the note that
// follows a connection failure, so both always say the same.
// The lines come in the program's language (base/translatable.h); vornctl
// keeps them English.
//
// Reading what the system shows (surveyPorts) and trying the devices
// (probePorts) are kept apart from the rules (portCheck, portAdvice): the
// port backends feed the rules with what they met when they opened the
// devices, and never open anything twice.
#pragma once

#include "link/link.h"
#include "link/pcports.h"
#include "link/portsystem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// A kernel port and who holds it now.
struct KernelPortState {
    KernelPort port;
    std::string holder;       // the driver that has claimed it ("lp"); empty when none
    bool lpAttached = false;  // the printer driver lp is attached to it
    std::string group;        // the group that owns its device node; empty when unknown
};

// A PCI card of class 0x0701 (parallel port) that no driver has taken.
struct PciParallelCard {
    std::string slot;         // "0000:03:00.0"
    std::string vendor;       // "0x9710"
    std::string device;       // "0x9805"
    std::uint16_t ioBase = 0; // its first I/O range; 0 when none is shown
};

// What the system shows about parallel ports, read without opening a device.
struct PortSurvey {
    std::vector<KernelPortState> kernel;
    std::vector<std::string> usbPrinters;      // /dev/usb/lp0 ...
    std::vector<PciParallelCard> pciCards;
    bool lockdown = false;                     // kernel lockdown: integrity or confidentiality
};
PortSurvey surveyPorts(PortSystem& system);

// How far a program got with a kernel port's device.
struct DeviceAccess {
    bool tried = false;
    int openError = 0;       // errno of the open; 0: it opened
    bool otherCopy = false;  // another copy of this program holds it
    int claimError = 0;      // errno of a failed claim; 0: claimed, or not tried
    bool claimed = false;    // a claim succeeded: whoever held the port before has let it go
    bool inUse = false;      // the port this program uses: a ppdev claim on it is its own
};

// Everything the rules decide on.
struct PortFacts {
    PortSurvey survey;
    bool directAccess = false;              // direct port I/O is granted
    std::vector<DeviceAccess> access;       // per survey.kernel entry (missing: not tried)
    std::vector<std::uint16_t> otherCopyAt; // ports (data addresses) another copy of this program holds
};

enum class CandidateKind { LptRow, OtherPort, UsbPrinter, PciCard };

struct PortCheckLine {
    CandidateKind kind = CandidateKind::LptRow;
    std::string name;      // "LPT1 (0x378)", "port 0xD010 (parport0)", "USB printer adapter /dev/usb/lp0", ...
    std::string address;   // "0xD010"; empty for a USB adapter
    std::string device;    // "/dev/parport0", "/dev/usb/lp0"; empty when none
    std::string modes;     // the kernel's modes; empty when unknown
    bool usable = false;
    std::string detail;    // usable: how ("through /dev/parport0 (Linux ppdev)"); not: why and what to do
    std::optional<PortAddresses> addresses;
    // The whole line: "LPT1 (0x378), /dev/parport0, modes PCSPP: can be used through ...".
    std::string text() const;
};

struct PortCheck {
    std::vector<PortCheckLine> lines;
    bool anyUsable() const;
    // Said after the lines when there is no candidate at all; empty otherwise.
    std::string summary;
};

// The rules.
PortCheck portCheck(const PortFacts& facts);
// The line of one port, also of an address the PC does not show.
PortCheckLine portCheckLine(const PortFacts& facts, const PortAddresses& port);
// The note after a connection failure on port: it names the port and why it
// cannot be used, the PC's other ports and whether they can, and points to
// the port check. Empty when the port can be used.
std::string portAdvice(const PortFacts& facts, const PortAddresses& port);

struct PortCheckContext {
    std::string lockFolder;                // the port locks' folder; empty: not looked at
    std::optional<PortAddresses> inUse;    // the port this program holds (its locks are its own)
    std::optional<bool> directAccess;      // when the program knows; otherwise tried
};
// Tries every kernel port's device (open, lock, claim) and gives it all back.
PortFacts probePorts(PortSystem& system, const PortCheckContext& context);
PortCheck checkPorts(PortSystem& system, const PortCheckContext& context);

// What a program's windows ask about ports, read afresh each time (a driver
// may have been loaded meanwhile): the PC's ports, and the port check with
// the port in use and the program's own access taken into account.
class PortSurveyor {
public:
    PortSurveyor(PortSystem& system, std::string lockFolder, std::optional<bool> directAccess = std::nullopt)
        : system_(system), lockFolder_(std::move(lockFolder)), directAccess_(directAccess)
    {
    }
    std::vector<PcPort> ports() { return pcPorts(system_); }
    PortCheck check(const PortAddresses& inUse) { return checkPorts(system_, {lockFolder_, inUse, directAccess_}); }

private:
    PortSystem& system_;
    std::string lockFolder_;
    std::optional<bool> directAccess_;
};

}  // namespace vorn
