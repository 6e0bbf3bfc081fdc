// Whether an MP3 file suits the unit by the help page's rules: MPEG audio
// layer III at a constant bit rate (no free format), sampled at 22050, 32000
// or 44100 Hz. A file that does not is offered for conversion.
#pragma once

#include "audio/audioinfo.h"
#include "base/translatable.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The note beside a file that does not suit the unit.
inline constexpr std::string_view kNotFitForUnit = VORN_TR_NOOP("vorn", "Not fit for the VORN Hardware: ");
inline constexpr std::string_view kConvertOffer = VORN_TR_NOOP("vorn", "Convert it with \"Import Sound ...\".");

// Why the analysed file does not suit the unit, one reason each, in the
// program's language ("variable bit rate", "sample rate 48000 Hz", "free
// format", "layer II"); empty when it does, or when it is no valid MPEG audio
// at all (the analysis says that).
std::vector<std::string> unitFitProblems(const TAudioInfo& info);

// "Not fit for the VORN Hardware: variable bit rate, sample rate 48000 Hz",
// in the program's language.
std::string unitFitText(const std::vector<std::string>& problems);

}  // namespace vorn
