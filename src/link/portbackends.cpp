// Real port backends and the choice between them.
#include "link/portbackends.h"

#include "link/link.h"
#include "link/linktexts.h"
#include "link/portaccess.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <linux/ppdev.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vorn {

namespace {

// Index of the register (0 data, 1 status, 2 control) that address is in the
// port of, or -1.
int registerIndex(const PortAddresses& port, std::uint16_t address)
{
    if (address == port.dataPort)
        return 0;
    if (address == port.statusPort)
        return 1;
    if (address == port.controlPort)
        return 2;
    return -1;
}

std::string hex(std::uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%X", unsigned(value));
    return text;
}

// Lowest and highest register address of a port.
std::pair<std::uint16_t, std::uint16_t> span(const PortAddresses& port)
{
    auto lo = std::min({port.dataPort, port.statusPort, port.controlPort});
    auto hi = std::max({port.dataPort, port.statusPort, port.controlPort});
    return {lo, hi};
}

// "LPT2" for a row, "port 0xD010" for any other port.
std::string shortName(const PortAddresses& port)
{
    if (const int lpt = lptNumber(port))
        return "LPT" + std::to_string(lpt);
    return portName(port);
}

}  // namespace

// --- direct I/O -----------------------------------------------------------

// The three registers of a port as the table has them lie side by side and
// are granted as one range; any other triple register by register, so that
// nothing between them is granted.
bool DirectPortIo::grant(const PortAddresses& port)
{
    const auto [lo, hi] = span(port);
    // For a triple such as 0x378, 0x379, 0x37A the difference is 2, so one call covers three
    // addresses.
    if (hi - lo <= 2) {
        if (system_.ioperm(lo, hi - lo + 1u, 1) != 0)
            return false;
    } else {
        const std::uint16_t registers[3] = {port.dataPort, port.statusPort, port.controlPort};
        for (int i = 0; i < 3; ++i)
            if (system_.ioperm(registers[i], 1, 1) != 0) {
                // Gives back the registers obtained before the one that failed, so that a refused
                // triple leaves no permission behind that granted_ does not know of.
                for (int j = 0; j < i; ++j)
                    system_.ioperm(registers[j], 1, 0);
                return false;
            }
    }
    // Recorded only once all three registers are granted: in(), out() and the destructor go by
    // this list.
    granted_.push_back(port);
    return true;
}

void DirectPortIo::revoke(const PortAddresses& port)
{
    const auto [lo, hi] = span(port);
    // Must be the same test as in grant(), so that the same addresses are given back as were asked
    // for.
    if (hi - lo <= 2) {
        system_.ioperm(lo, hi - lo + 1u, 0);
    } else {
        for (std::uint16_t a : {port.dataPort, port.statusPort, port.controlPort})
            system_.ioperm(a, 1, 0);
    }
}

// True when address is a register of some recorded port. The three registers of one triple may
// thus be covered by different ports.
bool DirectPortIo::granted(std::uint16_t address) const
{
    return std::any_of(granted_.begin(), granted_.end(),
                       [&](const PortAddresses& p) { return registerIndex(p, address) >= 0; });
}

// The table rows are all or nothing: one refusal gives null. The ports in more are optional, and a
// refused one is just left out of granted_. Rows go first, which describe() counts on.
std::unique_ptr<DirectPortIo> DirectPortIo::open(PortSystem& system, const std::vector<PortAddresses>& more)
{
    std::unique_ptr<DirectPortIo> port(new DirectPortIo(system));
    for (const PortAddresses& row : kLptTable)
        if (!port->grant(row))
            return nullptr;  // the destructor gives back what was granted
    // Skips a port whose registers are all covered already, such as a table row or a duplicate in
    // more.
    for (const PortAddresses& p : more)
        if (!port->granted(p.dataPort) || !port->granted(p.statusPort) || !port->granted(p.controlPort))
            port->grant(p);
    return port;
}

DirectPortIo::~DirectPortIo()
{
    for (const PortAddresses& p : granted_)
        revoke(p);
}

// Asks for a port chosen after opening, if it is not covered yet. A refusal is not reported here:
// reads then give 0xFF, writes are dropped and reachText() says there is no access.
void DirectPortIo::portChosen(std::uint16_t dataPort, std::uint16_t controlPort, std::uint16_t statusPort)
{
    if (!granted(dataPort) || !granted(statusPort) || !granted(controlPort))
        grant({dataPort, controlPort, statusPort});
}

// Only the registers granted are reached; anything else reads as an empty
// bus instead of faulting.
std::uint8_t DirectPortIo::in(std::uint16_t address)
{
    return granted(address) ? system_.inb(address) : 0xFF;
}

void DirectPortIo::out(std::uint16_t address, std::uint8_t value)
{
    if (granted(address))
        system_.outb(value, address);
}

std::string DirectPortIo::describe() const
{
    std::string text = "direct port I/O (LPT1..LPT6";
    // The entries before kLptCount are the table rows, already named as LPT1..LPT6, so only the
    // further ports are listed by address.
    for (std::size_t i = kLptCount; i < granted_.size(); ++i)
        text += ", " + hex(granted_[i].dataPort);
    return text + " registers)";
}

std::string DirectPortIo::reachText(std::uint16_t dataPort) const
{
    if (!granted(dataPort))
        return localText(linktext::kNoAccessShort);
    return localText(linktext::kDirectAccess);
}

// --- ppdev ----------------------------------------------------------------

std::unique_ptr<PpdevPortIo> PpdevPortIo::open(PortSystem& system, const PortAddresses& chosen, PortFacts* facts)
{
    std::unique_ptr<PpdevPortIo> port(new PpdevPortIo(system));
    port->chosen_ = chosen;
    port->facts_.survey = surveyPorts(system);
    const auto& kernel = port->facts_.survey.kernel;
    // Each kernel port adds one access entry, opened or not, so access[i] belongs to kernel[i]. An
    // Open keeps that i, because devices_ skips the ports that failed and has other positions.
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        DeviceAccess access;
        access.tried = true;
        // Cleared so that an error left by an earlier call is not recorded for this one; if open()
        // fails without setting errno, ENOENT stands in.
        errno = 0;
        const int fd = system.open(kernel[i].port.device(), O_RDWR);
        if (fd >= 0)
            port->devices_.push_back({i, kernel[i].port.base, kernel[i].port.device(), fd});
        else
            access.openError = errno ? errno : ENOENT;
        port->facts_.access.push_back(access);
    }
    // One opened device is enough, even if it is not the chosen port. With none, the findings go
    // out through facts, since the object holding them is destroyed on return.
    if (!port->devices_.empty())
        return port;
    if (facts)
        *facts = port->facts_;
    return nullptr;
}

PpdevPortIo::~PpdevPortIo()
{
    for (auto& d : devices_) {
        // Release needs the descriptor, so it comes before close.
        release(d);
        system_.close(d.fd);
    }
}

// The lock first: a claim on a device that another program of ours holds
// would wait until that program ends.
bool PpdevPortIo::claim(Open& d)
{
    DeviceAccess& access = facts_.access[d.index];
    // A failed lock is taken to mean another copy holds the device. Nothing has been acquired yet,
    // so there is nothing to undo.
    if (system_.lock(d.fd, true) != 0) {
        d.refused = true;
        access.otherCopy = true;
        return false;
    }
    access.otherCopy = false;
    errno = 0;
    if (system_.ioctl(d.fd, PPCLAIM, nullptr) != 0) {
        access.claimError = errno ? errno : EBUSY;
        // The lock is given back when the claim fails, or it would keep other copies out of a
        // device this one cannot use.
        system_.lock(d.fd, false);
        d.refused = true;
        return false;
    }
    access.claimError = 0;
    // release() clears d.claimed but not this flag, which therefore records that a claim has
    // succeeded at some time.
    access.claimed = true;
    d.claimed = true;
    d.refused = false;
    return true;
}

void PpdevPortIo::release(Open& d)
{
    // Makes the call harmless for an unclaimed device, so callers can run it over the whole list.
    if (!d.claimed)
        return;
    system_.ioctl(d.fd, PPRELEASE, nullptr);
    system_.lock(d.fd, false);
    d.claimed = false;
}

// Finds the device that owns address, sets index to its register (0x379 on a port at 0x378 gives
// 1) and claims it on first use. Returns null when no device has the address or the claim fails; a
// failed claim is tried again on the next access.
PpdevPortIo::Open* PpdevPortIo::deviceFor(std::uint16_t address, int& index)
{
    for (auto& d : devices_) {
        // The result is dereferenced unchecked, so d.base has to be one that portAtBase() accepts.
        index = registerIndex(*portAtBase(d.base), address);
        if (index < 0)
            continue;
        if (!d.claimed) {
            // The others are released before the new claim, so at most one device is held at a
            // time. If the claim then fails, none is.
            for (auto& other : devices_)
                release(other);
            if (!claim(d))
                return nullptr;
        }
        return &d;
    }
    return nullptr;
}

std::uint8_t PpdevPortIo::in(std::uint16_t address)
{
    int index = -1;
    Open* d = deviceFor(address, index);
    if (!d)
        return 0xFF;
    // In the order of registerIndex(): data, status, control.
    static constexpr unsigned long kRead[3] = {PPRDATA, PPRSTATUS, PPRCONTROL};
    unsigned char value = 0xFF;
    // A failed read gives the same 0xFF as a missing device, so the caller cannot tell either from
    // a bus with all bits set.
    if (system_.ioctl(d->fd, kRead[index], &value) != 0)
        return 0xFF;
    return value;
}

void PpdevPortIo::out(std::uint16_t address, std::uint8_t value)
{
    int index = -1;
    Open* d = deviceFor(address, index);
    if (!d || index == 1)  // the status register cannot be written
        return;
    unsigned char v = value;
    system_.ioctl(d->fd, index == 0 ? PPWDATA : PPWCONTROL, &v);
}

void PpdevPortIo::portChosen(std::uint16_t dataPort, std::uint16_t controlPort, std::uint16_t statusPort)
{
    // Only remembered, for describe() and accessProblem(). No device is claimed or released until
    // the next in() or out() on an address.
    chosen_ = {dataPort, controlPort, statusPort};
}

std::string PpdevPortIo::describe() const
{
    std::string text = "Linux ppdev:";
    bool inUse = false;
    for (const auto& d : devices_) {
        const PortAddresses at = *portAtBase(d.base);
        text += " " + shortName(at) + " = " + d.path;
        // Only a table row needs its address added, as "LPT2 = /dev/parport1 (0x278)"; the short
        // name of any other port already contains it.
        if (lptNumber(at))
            text += " (" + hex(d.base) + ")";
        if (d.refused)
            text += " in use elsewhere";
        inUse = inUse || d.base == chosen_.dataPort;
    }
    // Said when no opened device has the chosen data register, even though other devices are open.
    if (!inUse)
        text += "; " + shortName(chosen_) + " has no ppdev device";
    return text;
}

std::string PpdevPortIo::reachText(std::uint16_t dataPort) const
{
    for (const auto& d : devices_)
        if (d.base == dataPort)
            return localText(linktext::kThrough) + d.path + localText(linktext::kPpdevName);
    return localText(linktext::kNoPpdevDevice);
}

std::string PpdevPortIo::accessProblem() const
{
    return portAdvice(facts_, chosen_);
}

// --- empty port -----------------------------------------------------------

std::string EmptyPort::describe() const
{
    return "no parallel port access (nothing connected)";
}

std::string EmptyPort::reachText(std::uint16_t) const
{
    return localText(linktext::kNoAccessShort);
}

std::string EmptyPort::accessProblem() const
{
    // With recorded facts the advice is worked out from them for the chosen port; otherwise the
    // fixed text in problem_ is given.
    return facts_ ? portAdvice(*facts_, chosen_) : problem_;
}

// --- choice ---------------------------------------------------------------

OpenedPort openPort(const PortAddresses& chosen, PortSystem& system)
{
    // Tries direct access, then ppdev, then an empty port, so the caller gets a port object in
    // each case.
    std::vector<PortAddresses> ports;
    for (const PcPort& p : pcPorts(system))
        ports.push_back(p.addresses);
    // The chosen port may be one the kernel does not list. If it is listed, DirectPortIo::open()
    // skips the duplicate.
    ports.push_back(chosen);
    if (auto direct = DirectPortIo::open(system, ports))
        return {std::move(direct), PortBackend::Direct};
    // Filled only when PpdevPortIo::open() returns null, which is the one case where the empty
    // port below takes them over.
    PortFacts facts;
    if (auto ppdev = PpdevPortIo::open(system, chosen, &facts))
        return {std::move(ppdev), PortBackend::Ppdev};
    return {std::make_unique<EmptyPort>(std::move(facts), chosen), PortBackend::Empty};
}

OpenedPort openPort(int lpt, PortSystem& system)
{
    // A number without a table row falls back to the first row.
    return openPort(lptAddresses(lpt).value_or(kLptTable[0]), system);
}

}  // namespace vorn
