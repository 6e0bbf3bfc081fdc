/*
 * Runs the link's port search and, on a hit, copies the addresses the link then holds into the
 * settings and saves them.
 */
#include "link/detect.h"

namespace vorn {

std::optional<int> detectUnit(Link& link, Settings& settings)
{
    auto lpt = link.findUnitPort();
    if (lpt) {
        const PortAddresses& a = link.addresses();
        settings.record.dataPort.set(a.dataPort);
        settings.record.controlPort.set(a.controlPort);
        settings.record.statusPort.set(a.statusPort);
        settings.writeSettings();
    }
    return lpt;
}

}  // namespace vorn
