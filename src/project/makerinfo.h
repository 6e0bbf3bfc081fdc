// Who makes the unit and where users reach them: shown by the about box and
// the status dialog. Values of this program, kept in one place.
#pragma once

#include "base/translatable.h"

namespace vorn {

inline constexpr const char* kMakerText = VORN_TR_NOOP("vorn", "VORN Hardware, makers of stand-alone audio players");
inline constexpr const char* kMakerWebPage = "https://vorn-hardware.example";
inline constexpr const char* kMakerEmail = "info@vorn-hardware.example";
inline constexpr const char* kSupportEmail = "support@vorn-hardware.example";

}  // namespace vorn
