// The simulated unit's row of the port session's table: the factory both
// programs hand to PortSession::open. The only file of sim/ that sees more
// of link/ than the PortIo interface.
#pragma once

#include "link/portsession.h"
#include "sim/simulatedunit.h"

#include <cstdint>
#include <optional>

namespace vorn::sim {

// A new unit gets config; a unit kept in a folder keeps its own set-up,
// except the installed options and the port when they are given here.
// config's faults and trace hold for this run only.
SimulatedPortFactory simulatedUnitFactory(SimConfig config, std::optional<std::uint8_t> options = std::nullopt,
                                          std::optional<int> lpt = std::nullopt);

}  // namespace vorn::sim
