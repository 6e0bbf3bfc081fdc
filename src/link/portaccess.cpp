/*
 * Puts a port and the way it is reached into text for the user. portName() supplies the name, and
 * the other functions add translated phrases or what the PortIo says of itself. An address triple
 * that lptNumber() knows is named by its LPT number, any other by its base address.
 */
#include "link/portaccess.h"

#include "link/linktexts.h"
#include "link/pcports.h"

#include <algorithm>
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
        return localText(linktext::kDetectedOn) + std::to_string(lpt);
    return localText(linktext::kDetectedOnPort) + portName(port);
}

std::string portInUseText(const PortAddresses& addresses, const PortIo& port)
{
    return portName(addresses) + port.reachText(addresses.dataPort);
}

std::string withPortAdvice(const PortIo& port, std::string_view failure)
{
    // Line by line in the program's language: a failure text may be two
    // marked lines (kNotDetected).
    std::string text;
    for (std::size_t at = 0; at <= failure.size();) {
        // On the last line find() gives npos, which min() turns into the text's length, and the
        // break ends the loop. "A\r\nB" is cut at 0..1 and 3..4; an empty text makes one pass.
        const std::size_t end = std::min(failure.find("\r\n", at), failure.size());
        text += localText(failure.substr(at, end - at));
        if (end == failure.size())
            break;
        text += "\r\n";
        at = end + 2;
    }
    const std::string problem = port.accessProblem();
    if (!problem.empty())
        text += "\r\n\r\n" + problem;
    return text;
}

}  // namespace vorn
