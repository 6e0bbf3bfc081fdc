/*
 * Puts the port into words for messages and history lines, and adds the backend's access problem
 * to a failure text when there is one.
 */
#include "link/portaccess.h"

#include <cstdio>

namespace vorn {

std::string portName(const PortAddresses& addresses)
{
    char base[16];
    std::snprintf(base, sizeof base, "0x%03X", unsigned(addresses.dataPort));
    // All three registers must match a table row: the default addresses give "LPT1 (0x378)", but
    // 0x378 with another control port gives "port 0x378".
    if (const int lpt = lptNumber(addresses))
        return "LPT" + std::to_string(lpt) + " (" + base + ")";
    return std::string("port ") + base;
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
