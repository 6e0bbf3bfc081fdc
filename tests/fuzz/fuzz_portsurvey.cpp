// What the system shows about parallel ports: the kernel's port files, a PCI
// card's files and the lockdown file, read by the port list and the port
// check. The input is split at 0x00 bytes into the files' contents.
#include "fuzztarget.h"

#include "link/fakeportsystem.h"
#include "link/pcports.h"
#include "link/portcheck.h"

#include <string>
#include <vector>

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && parts.size() < 9)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    parts.resize(9);
    test::FakePortSystem pc;
    pc.files["/proc/sys/dev/parport/parport0/base-addr"] = parts[0];
    pc.files["/proc/sys/dev/parport/parport0/modes"] = parts[1];
    pc.files["/proc/sys/dev/parport/parport0/devices/active"] = parts[2];
    pc.files["/proc/sys/dev/parport/parport1/base-addr"] = parts[3];
    const std::string card = "/sys/bus/pci/devices/0000:03:00.0";
    pc.files[card + "/class"] = parts[4];
    pc.files[card + "/vendor"] = parts[5];
    pc.files[card + "/resource"] = parts[6];
    pc.files["/sys/kernel/security/lockdown"] = parts[7];
    pc.groups["/dev/parport0"] = parts[8];
    pc.deviceNode(1, 11);

    const std::vector<PcPort> ports = pcPorts(pc);
    if (ports.size() < 6 || ports.size() > 8)
        __builtin_trap();
    for (const PcPort& p : ports)
        if (p.addresses.dataPort == 0 || p.addresses.dataPort > kHighestPortBase)
            __builtin_trap();
    const PortFacts facts = probePorts(pc, {});
    const PortCheck check = portCheck(facts);
    // Every line names its candidate; the advice names the port tried.
    for (const PortCheckLine& line : check.lines)
        if (line.text().empty() || line.name.empty())
            __builtin_trap();
    if (portAdvice(facts, kLptTable[0]).find("LPT1 (0x378)") == std::string::npos && !check.lines[0].usable)
        __builtin_trap();
    return 0;
}
