// Real port backends and the choice between them.
#include "link/portbackends.h"

#include "link/link.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <linux/ppdev.h>

#include <algorithm>
#include <cstdio>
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

std::string hex(std::uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%X", unsigned(value));
    return text;
}

// Lowest and highest register address of a row.
std::pair<std::uint16_t, std::uint16_t> span(const PortAddresses& row)
{
    auto lo = std::min({row.dataPort, row.statusPort, row.controlPort});
    auto hi = std::max({row.dataPort, row.statusPort, row.controlPort});
    return {lo, hi};
}

}  // namespace

// --- direct I/O -----------------------------------------------------------

std::unique_ptr<DirectPortIo> DirectPortIo::open(PortSystem& system)
{
    for (int i = 0; i < kLptCount; ++i) {
        auto [lo, hi] = span(kLptTable[i]);
        if (system.ioperm(lo, hi - lo + 1u, 1) != 0) {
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

// --- ppdev ----------------------------------------------------------------

std::vector<PpdevDevice> findPpdevDevices(PortSystem& system)
{
    const std::string root = "/proc/sys/dev/parport";
    std::vector<PpdevDevice> found;
    for (const std::string& name : system.listFolder(root)) {
        if (name.empty() || name.find('/') != std::string::npos || name.front() == '.')
            continue;
        auto text = system.readTextFile(root + "/" + name + "/base-addr");
        if (!text)
            continue;
        // "base<TAB>base-hi": the first number is the I/O base in decimal.
        std::istringstream in(*text);
        unsigned long base = 0;
        if (!(in >> base) || base > 0xFFFF)
            continue;
        for (int i = 0; i < kLptCount; ++i)
            if (kLptTable[i].dataPort == base) {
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

std::unique_ptr<PpdevPortIo> PpdevPortIo::open(PortSystem& system, int lpt)
{
    std::unique_ptr<PpdevPortIo> port(new PpdevPortIo(system));
    port->lpt_ = lpt;
    for (const PpdevDevice& d : findPpdevDevices(system)) {
        const int fd = system.open(d.path, O_RDWR);
        if (fd >= 0)
            port->devices_.push_back({d, fd});
    }
    if (port->devices_.empty())
        return nullptr;
    return port;
}

PpdevPortIo::~PpdevPortIo()
{
    for (auto& d : devices_) {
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
        return false;
    }
    if (system_.ioctl(d.fd, PPCLAIM, nullptr) != 0) {
        system_.lock(d.fd, false);
        d.refused = true;
        return false;
    }
    d.claimed = true;
    d.refused = false;
    return true;
}

void PpdevPortIo::release(Open& d)
{
    if (!d.claimed)
        return;
    system_.ioctl(d.fd, PPRELEASE, nullptr);
    system_.lock(d.fd, false);
    d.claimed = false;
}

PpdevPortIo::Open* PpdevPortIo::deviceFor(std::uint16_t address, int& index)
{
    for (auto& d : devices_) {
        index = registerIndex(kLptTable[d.device.lpt - 1], address);
        if (index < 0)
            continue;
        if (!d.claimed) {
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
    static constexpr unsigned long kRead[3] = {PPRDATA, PPRSTATUS, PPRCONTROL};
    unsigned char value = 0xFF;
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

std::string PpdevPortIo::describe() const
{
    std::string text = "Linux ppdev:";
    bool inUse = false;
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

// --- empty port -----------------------------------------------------------

std::string EmptyPort::describe() const
{
    std::string text = "no parallel port access (nothing connected)";
    if (!why_.empty())
        text += ": " + why_;
    return text;
}

// --- choice ---------------------------------------------------------------

OpenedPort openPort(int lpt, PortSystem& system)
{
    if (auto direct = DirectPortIo::open(system))
        return {std::move(direct), PortBackend::Direct};
    if (auto ppdev = PpdevPortIo::open(system, lpt))
        return {std::move(ppdev), PortBackend::Ppdev};
    return {std::make_unique<EmptyPort>("direct I/O not permitted and no usable /dev/parport device"),
            PortBackend::Empty};
}

}  // namespace vorn
