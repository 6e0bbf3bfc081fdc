/*
 * Checks an analysed MPEG header against the unit's rules, gathering each broken one, and joins
 * the reasons into one note.
 */
#include "convert/unitfit.h"

#include "convert/convertsettings.h"

#include <algorithm>

namespace vorn {

std::vector<std::string> unitFitProblems(const TAudioInfo& info)
{
    std::vector<std::string> problems;
    const TMpegFrameHdr& h = info.Header;
    if (!h.Valid)
        return problems;
    // Layer 1 is named as such; whatever else is not 3 reads as layer II.
    if (h.Layer() != 3)
        problems.push_back(h.Layer() == 1 ? "layer I" : "layer II");
    if (h.Bitrate == 0)
        problems.push_back("free format");
    if (info.IsVBR)
        problems.push_back("variable bit rate");
    if (std::find(std::begin(kUnitSampleRates), std::end(kUnitSampleRates), h.SampleRate) ==
        std::end(kUnitSampleRates))
        problems.push_back("sample rate " + std::to_string(h.SampleRate) + " Hz");
    return problems;
}

std::string unitFitText(const std::vector<std::string>& problems)
{
    // An empty list leaves the bare prefix, so test for problems before showing this text.
    std::string text(kNotFitForUnit);
    for (std::size_t i = 0; i < problems.size(); ++i)
        text += (i ? ", " : "") + problems[i];
    return text;
}

}  // namespace vorn
