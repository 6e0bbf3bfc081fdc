// Real port backends and the choice between them.
#include "link/portbackends.h"

#include "link/link.h"
#include "link/linktexts.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <linux/ppdev.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace vorn {

namespace {

// Index of the register (0 data, 1 status, 2 control) that address is in the
// row of, or -1.
int registerIndex(const PortAddresses& row, std::uint16_t address)
{
    if (address == row.dataPort)
        return 0;
    if (address == row.statusPort)
        return 1;
    if (address == row.controlPort)
        return 2;
    return -1;
}

// The buffer holds the longest result, "0xFFFF": six characters and the terminating NUL.
std::string hex(std::uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%X", unsigned(value));
    return text;
}

// text with every PATH replaced by path and every GROUP by group.
std::string fillIn(std::string text, const std::string& path, const std::string& group = "")
{
    // The search resumes behind the inserted value, so a value that itself contains its key is not
    // expanded again and the loop ends. With the default empty group, GROUP is simply removed from
    // the text.
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"PATH", path}, {"GROUP", group}})
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    return text;
}

// Why a ppdev device could not be opened (opening) or claimed, from the
// system's error number, and what the user can do about it.
std::string ppdevProblem(PortSystem& system, const std::string& path, int error, bool opening)
{
    std::string reason;
    if (error == EACCES || error == EPERM) {
        const std::string group = system.fileGroup(path);
        reason = group.empty() ? fillIn(linktext::kNoPermission, path) : fillIn(linktext::kNoPermissionGroup, path, group);
    } else if (opening && (error == ENOENT || error == ENODEV || error == ENXIO)) {
        // Only a failed open gets this text. The same error numbers from a failed claim fall
        // through to the general text below.
        reason = fillIn(linktext::kPpdevNotLoaded, path);
    } else if (error == EBUSY) {
        reason = fillIn(linktext::kPortBusy, path);
    } else {
        // Callers clear errno before the system call, so 0 here means the call failed without
        // giving a reason. strerror(0) would then read like a success.
        reason = fillIn(linktext::kPortUnusable, path) + (error ? std::strerror(error) : "unknown error") + ".";
    }
    return linktext::kNoPortAccess + reason;
}

// Lowest and highest register address of a row.
std::pair<std::uint16_t, std::uint16_t> span(const PortAddresses& row)
{
    // Takes no order of the three registers for granted. Both ends are inclusive, which is why
    // callers ask for hi - lo + 1 ports: a row reaching from 0x278 to 0x27A gives 3.
    auto lo = std::min({row.dataPort, row.statusPort, row.controlPort});
    auto hi = std::max({row.dataPort, row.statusPort, row.controlPort});
    return {lo, hi};
}

}  // namespace

// --- direct I/O -----------------------------------------------------------

std::unique_ptr<DirectPortIo> DirectPortIo::open(PortSystem& system)
{
    // Access is all or nothing: the object is created only when the ports of every row were
    // granted, and in, out and the destructor rely on that.
    for (int i = 0; i < kLptCount; ++i) {
        auto [lo, hi] = span(kLptTable[i]);
        if (system.ioperm(lo, hi - lo + 1u, 1) != 0) {
            // Row i was refused, so only the rows before it are given back: with i = 2, rows 0 and
            // 1. The destructor cannot do this, as no object exists yet.
            for (int j = 0; j < i; ++j) {
                auto [l, h] = span(kLptTable[j]);
                system.ioperm(l, h - l + 1u, 0);
            }
            return nullptr;
        }
    }
    return std::unique_ptr<DirectPortIo>(new DirectPortIo(system));
}

DirectPortIo::~DirectPortIo()
{
    for (const auto& row : kLptTable) {
        auto [lo, hi] = span(row);
        system_.ioperm(lo, hi - lo + 1u, 0);
    }
}

// Only the registers of the LPT rows were granted; anything else reads as an
// empty bus instead of faulting.
std::uint8_t DirectPortIo::in(std::uint16_t address)
{
    for (const auto& row : kLptTable)
        if (registerIndex(row, address) >= 0)
            return system_.inb(address);
    return 0xFF;
}

void DirectPortIo::out(std::uint16_t address, std::uint8_t value)
{
    for (const auto& row : kLptTable)
        if (registerIndex(row, address) >= 0) {
            system_.outb(value, address);
            return;
        }
}

std::string DirectPortIo::describe() const
{
    return "direct port I/O (LPT1..LPT6 registers)";
}

std::string DirectPortIo::reachText(std::uint16_t) const
{
    return linktext::kDirectAccess;
}

// --- ppdev ----------------------------------------------------------------

std::vector<PpdevDevice> findPpdevDevices(PortSystem& system)
{
    const std::string root = "/proc/sys/dev/parport";
    std::vector<PpdevDevice> found;
    for (const std::string& name : system.listFolder(root)) {
        // The name becomes part of two paths, under root and under /dev, so one with a slash or a
        // leading dot is passed over.
        if (name.empty() || name.find('/') != std::string::npos || name.front() == '.')
            continue;
        auto text = system.readTextFile(root + "/" + name + "/base-addr");
        if (!text)
            continue;
        // "base<TAB>base-hi": the first number is the I/O base in decimal.
        std::istringstream in(*text);
        unsigned long base = 0;
        // The upper limit keeps the cast to 16 bits below from changing the value. A text starting
        // with 888 gives base 0x378.
        if (!(in >> base) || base > 0xFFFF)
            continue;
        for (int i = 0; i < kLptCount; ++i)
            if (kLptTable[i].dataPort == base) {
                // Each LPT row gets at most one device: when two report the same base, the first
                // one listed is kept.
                bool taken = false;
                for (const auto& d : found)
                    taken = taken || d.lpt == i + 1;
                if (!taken)
                    found.push_back({i + 1, "/dev/" + name, static_cast<std::uint16_t>(base)});
            }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.lpt < b.lpt; });
    return found;
}

// Opens the devices without claiming them; that waits until deviceFor needs one. A single opened
// device is enough for success, even if it is not the one for lpt, and problem is then left
// untouched.
std::unique_ptr<PpdevPortIo> PpdevPortIo::open(PortSystem& system, int lpt, std::string* problem)
{
    std::unique_ptr<PpdevPortIo> port(new PpdevPortIo(system));
    port->lpt_ = lpt;
    // The first failure, and the failure on the port in use, which says more.
    std::string firstProblem, lptProblem;
    const std::vector<PpdevDevice> devices = findPpdevDevices(system);
    for (const PpdevDevice& d : devices) {
        // Cleared so that an old error number is not reported if the call fails without setting
        // one.
        errno = 0;
        const int fd = system.open(d.path, O_RDWR);
        if (fd >= 0) {
            // From here the port owns the descriptor, and its destructor closes it.
            port->devices_.push_back({d, fd});
            continue;
        }
        const std::string failed = ppdevProblem(system, d.path, errno, true);
        if (firstProblem.empty())
            firstProblem = failed;
        if (d.lpt == lpt)
            lptProblem = failed;
    }
    if (!port->devices_.empty())
        return port;
    if (problem) {
        if (devices.empty())
            *problem = std::string(linktext::kNoPortAccess) + linktext::kNoParallelPort;
        else
            *problem = lptProblem.empty() ? firstProblem : lptProblem;
    }
    return nullptr;
}

PpdevPortIo::~PpdevPortIo()
{
    for (auto& d : devices_) {
        // Giving back the claim needs the descriptor, so this comes before the close.
        release(d);
        system_.close(d.fd);
    }
}

// The lock first: a claim on a device that another program of ours holds
// would wait until that program ends.
bool PpdevPortIo::claim(Open& d)
{
    if (system_.lock(d.fd, true) != 0) {
        d.refused = true;
        // Whatever made the lock fail, it is reported as the port being busy.
        problem_ = ppdevProblem(system_, d.device.path, EBUSY, false);
        return false;
    }
    errno = 0;
    if (system_.ioctl(d.fd, PPCLAIM, nullptr) != 0) {
        // The text is made before the unlock, which could change errno.
        problem_ = ppdevProblem(system_, d.device.path, errno, false);
        // Without this the device would stay locked against other programs although this one
        // cannot use it.
        system_.lock(d.fd, false);
        d.refused = true;
        return false;
    }
    d.claimed = true;
    d.refused = false;
    // accessProblem speaks of the latest attempt only, so a success wipes the text of an earlier
    // failure.
    problem_.clear();
    return true;
}

void PpdevPortIo::release(Open& d)
{
    if (!d.claimed)
        return;
    // The reverse of claim: the lock goes last, so a program that obtains it finds the device
    // already released.
    system_.ioctl(d.fd, PPRELEASE, nullptr);
    system_.lock(d.fd, false);
    d.claimed = false;
}

// Finds the opened device whose row contains address, sets index to the register and makes sure
// the device is claimed. Null means that no device matches or that the claim failed; a failed
// claim is tried again at the next access.
PpdevPortIo::Open* PpdevPortIo::deviceFor(std::uint16_t address, int& index)
{
    for (auto& d : devices_) {
        index = registerIndex(kLptTable[d.device.lpt - 1], address);
        if (index < 0)
            continue;
        if (!d.claimed) {
            // Everything else is given back before the new claim, so at most one device is held at
            // a time. If the claim then fails, none is held.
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
    // Indexed by registerIndex's result, so the order must stay data, status, control.
    static constexpr unsigned long kRead[3] = {PPRDATA, PPRSTATUS, PPRCONTROL};
    unsigned char value = 0xFF;
    if (system_.ioctl(d->fd, kRead[index], &value) != 0)
        return 0xFF;
    return value;
}

void PpdevPortIo::out(std::uint16_t address, std::uint8_t value)
{
    int index = -1;
    // The device is looked up before the register is checked, so even a dropped write to the
    // status register claims it.
    Open* d = deviceFor(address, index);
    if (!d || index == 1)  // the status register cannot be written
        return;
    unsigned char v = value;
    system_.ioctl(d->fd, index == 0 ? PPWDATA : PPWCONTROL, &v);
}

std::string PpdevPortIo::describe() const
{
    std::string text = "Linux ppdev:";
    bool inUse = false;
    // Lists the devices that were opened, for example " LPT2 = /dev/parport1 (0x278)". The refused
    // note stays until a later claim of that device succeeds.
    for (const auto& d : devices_) {
        text += " LPT" + std::to_string(d.device.lpt) + " = " + d.device.path + " (" + hex(d.device.base) + ")";
        if (d.refused)
            text += " in use elsewhere";
        inUse = inUse || d.device.lpt == lpt_;
    }
    if (!inUse)
        text += "; LPT" + std::to_string(lpt_) + " has no ppdev device";
    return text;
}

std::string PpdevPortIo::reachText(std::uint16_t dataPort) const
{
    for (const auto& d : devices_)
        if (d.device.base == dataPort)
            return linktext::kThrough + d.device.path + linktext::kPpdevName;
    return linktext::kNoPpdevDevice;
}

// --- empty port -----------------------------------------------------------

std::string EmptyPort::describe() const
{
    return "no parallel port access (nothing connected)";
}

std::string EmptyPort::reachText(std::uint16_t) const
{
    return linktext::kNoAccessShort;
}

// --- choice ---------------------------------------------------------------

OpenedPort openPort(int lpt, PortSystem& system)
{
    // Tried first; a refusal leaves no access behind and its reason is not passed on. The user's
    // advice comes from the ppdev attempt.
    if (auto direct = DirectPortIo::open(system))
        return {std::move(direct), PortBackend::Direct};
    std::string problem;
    if (auto ppdev = PpdevPortIo::open(system, lpt, &problem))
        return {std::move(ppdev), PortBackend::Ppdev};
    // problem was filled by the failed ppdev attempt; the empty port keeps it for accessProblem.
    return {std::make_unique<EmptyPort>(problem), PortBackend::Empty};
}

}  // namespace vorn
