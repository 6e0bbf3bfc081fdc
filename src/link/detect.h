// Finding the port the unit hangs on, and keeping it in the settings.
#pragma once

#include "link/link.h"
#include "project/settings.h"

#include <optional>

namespace vorn {

// Tries LPT1..LPT6 with the link test. At the first port that answers its
// three addresses go into the settings, the settings file is written, and the
// LPT number is returned. When nothing answers, the port selected before stays
// selected and the settings are not touched.
std::optional<int> detectUnit(Link& link, Settings& settings);

}  // namespace vorn
