// The ports of this PC: the six LPT rows, and every port the kernel shows at
// another address (a PCI or PCIe card at 0xD010, say). A port is a triple of
// register addresses; the kernel's own name for it comes along where it has
// one, so that the user reads the same name everywhere.
#pragma once

#include "link/link.h"
#include "link/portsystem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

inline constexpr const char* kParportProcFolder = "/proc/sys/dev/parport";

// A port the kernel's parport driver lists under /proc/sys/dev/parport.
struct KernelPort {
    std::string name;        // "parport0"
    std::uint16_t base = 0;  // I/O address of its data register
    std::string modes;       // "PCSPP,TRISTATE,EPP" as the kernel lists them; empty when unknown
    std::string device() const { return "/dev/" + name; }
};

// Every port the kernel lists with a readable base address, by number
// (parport0, parport1, ... parport10); the first of two at one base wins.
std::vector<KernelPort> kernelPorts(PortSystem& system);

// A port the user can choose.
struct PcPort {
    PortAddresses addresses;
    int lpt = 0;             // 1..6 for the six rows, 0 for any other
    std::string kernelName;  // "parport0" when the kernel shows a port at this base
};

// The six LPT rows as they are, each with the kernel's port at its base when
// there is one, then every kernel port at another base.
std::vector<PcPort> pcPorts(const std::vector<KernelPort>& kernel);
std::vector<PcPort> pcPorts(PortSystem& system);

// The port of a kernel device ("/dev/parport1"), at the base address the
// kernel gives for it; nothing when the kernel lists no such port.
std::optional<PortAddresses> portOfDevice(PortSystem& system, const std::string& device);

// The port whose data register is at base: control at base + 2, status at
// base + 1, as in the LPT table. Nothing for 0 and for bases that leave no
// room for the three registers (above 0xFFFD).
std::optional<PortAddresses> portAtBase(unsigned long base);
inline constexpr unsigned long kHighestPortBase = 0xFFFD;

// A hexadecimal base address as the user types it ("0xD010", "D010", "d010h"
// is refused): true with base, or false with why in error. The one rule for
// "Other address ..." and for vornctl's --port.
bool parseBaseAddress(std::string_view text, std::uint16_t& base, std::string& error);

}  // namespace vorn
