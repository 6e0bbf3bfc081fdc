// Finding the port the unit hangs on, and keeping it in the settings.
#pragma once

#include "link/link.h"
#include "link/pcports.h"
#include "project/settings.h"

#include <optional>
#include <vector>

namespace vorn {

// Tries the ports in their order (the PC's ports: LPT1..LPT6, then the
// others) with the link test. At the first port that answers its three
// addresses go into the settings, the settings file is written, and that
// port is returned. When nothing answers, the port selected before stays
// selected and the settings are not touched.
std::optional<PcPort> detectUnit(Link& link, Settings& settings, const std::vector<PcPort>& ports);

// The same over the six LPT rows only; the LPT number.
std::optional<int> detectUnit(Link& link, Settings& settings);

}  // namespace vorn
