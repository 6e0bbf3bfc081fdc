// A length of time as a clock shows it: "M:SS", or "H:MM:SS" from an hour on
// (or always, when asked for). The one formatter of the sound boxes, the week
// plan's play times and the progress lines' time left.
#pragma once

#include <cstdint>
#include <string>

namespace vorn {

enum class DurationHours { FromAnHour, Always };

// seconds below 0 count as 0.
std::string durationClockText(std::int64_t seconds, DurationHours hours = DurationHours::FromAnHour);

}  // namespace vorn
