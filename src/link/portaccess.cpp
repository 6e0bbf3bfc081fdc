#include "link/portaccess.h"

#include "link/linktexts.h"
#include "link/pcports.h"

#include <cstdio>

namespace vorn {

std::string portName(const PortAddresses& addresses, std::string_view kernelName)
{
    char base[16];
    std::snprintf(base, sizeof base, "0x%03X", unsigned(addresses.dataPort));
    if (const int lpt = lptNumber(addresses))
        return "LPT" + std::to_string(lpt) + " (" + base + ")";
    std::string name = std::string("port ") + base;
    if (!kernelName.empty())
        name += " (" + std::string(kernelName) + ")";
    return name;
}

std::string portName(const PcPort& port)
{
    return portName(port.addresses, port.kernelName);
}

std::string detectedText(const PcPort& port)
{
    if (const int lpt = lptNumber(port.addresses))
        return linktext::kDetectedOn + std::to_string(lpt);
    return linktext::kDetectedOnPort + portName(port);
}

std::string portInUseText(const PortAddresses& addresses, const PortIo& port)
{
    return portName(addresses) + port.reachText(addresses.dataPort);
}

std::string withPortAdvice(const PortIo& port, std::string_view failure)
{
    std::string text(failure);
    const std::string problem = port.accessProblem();
    if (!problem.empty())
        text += "\r\n\r\n" + problem;
    return text;
}

}  // namespace vorn
