/*
 * Runs the link test over a list of ports and stores the addresses of the one that answers in the
 * settings file.
 */
#include "link/detect.h"

namespace vorn {

std::optional<PcPort> detectUnit(Link& link, Settings& settings, const std::vector<PcPort>& ports)
{
    std::vector<PortAddresses> addresses;
    for (const PcPort& p : ports)
        addresses.push_back(p.addresses);
    const auto found = link.findUnitAmong(addresses);
    if (!found)
        return std::nullopt;
    const PortAddresses& a = link.addresses();
    settings.record.dataPort.set(a.dataPort);
    settings.record.controlPort.set(a.controlPort);
    settings.record.statusPort.set(a.statusPort);
    settings.writeSettings();
    // The index found counts in addresses, which was filled in the order of ports, so it names the
    // same port here.
    return ports[*found];
}

std::optional<int> detectUnit(Link& link, Settings& settings)
{
    const auto found = detectUnit(link, settings, pcPorts(std::vector<KernelPort>{}));
    if (!found)
        return std::nullopt;
    return found->lpt;
}

}  // namespace vorn
