/*
 * Turns an analysed MPEG header into translated reasons why the file does not suit the unit, and
 * joins them into one note. The tests do not exclude each other, so one file can collect several
 * reasons. A caller has to look whether the list is empty before it asks for the note, since
 * unitFitText writes its opening words in either case.
 */
#include "convert/unitfit.h"

#include "convert/convertsettings.h"

#include <algorithm>

namespace vorn {

namespace {

constexpr std::string_view kLayer1 = VORN_TR_NOOP("vorn", "layer I");
constexpr std::string_view kLayer2 = VORN_TR_NOOP("vorn", "layer II");
constexpr std::string_view kFreeFormat = VORN_TR_NOOP("vorn", "free format");
constexpr std::string_view kVariableBitRate = VORN_TR_NOOP("vorn", "variable bit rate");
// "sample rate 48000 Hz"
constexpr std::string_view kSampleRateStart = VORN_TR_NOOP("vorn", "sample rate ");
constexpr std::string_view kSampleRateEnd = VORN_TR_NOOP("vorn", " Hz");

}  // namespace

std::vector<std::string> unitFitProblems(const TAudioInfo& info)
{
    std::vector<std::string> problems;
    const TMpegFrameHdr& h = info.Header;
    if (!h.Valid)
        return problems;
    // Whatever is neither layer 3 nor layer 1 is reported as layer II.
    if (h.Layer() != 3)
        problems.push_back(localText(h.Layer() == 1 ? kLayer1 : kLayer2));
    if (h.Bitrate == 0)
        problems.push_back(localText(kFreeFormat));
    if (info.IsVBR)
        problems.push_back(localText(kVariableBitRate));
    if (std::find(std::begin(kUnitSampleRates), std::end(kUnitSampleRates), h.SampleRate) ==
        std::end(kUnitSampleRates))
        problems.push_back(localText(kSampleRateStart) + std::to_string(h.SampleRate) + localText(kSampleRateEnd));
    return problems;
}

std::string unitFitText(const std::vector<std::string>& problems)
{
    std::string text = localText(kNotFitForUnit);
    // The comma goes before each reason but the first, so one reason alone stands without any.
    for (std::size_t i = 0; i < problems.size(); ++i)
        text += (i ? ", " : "") + problems[i];
    return text;
}

}  // namespace vorn
