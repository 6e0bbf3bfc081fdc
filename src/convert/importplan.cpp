/*
 * Puts the estimate and the source's properties into one line of text each, joining translated
 * fragments with numbers. The fragments carry their own spaces and commas, so a translation has to
 * keep them.
 */
#include "convert/importplan.h"

#include "audio/audiosummary.h"
#include "base/rounding.h"
#include "base/translatable.h"

#include <algorithm>
#include <limits>

namespace vorn {

namespace {

// "About 470 kByte, 0:01:00, 6% of the project's 8 MByte"
constexpr std::string_view kEstimateStart = VORN_TR_NOOP("vorn", "About ");
constexpr std::string_view kEstimateKbyte = VORN_TR_NOOP("vorn", " kByte, ");
constexpr std::string_view kShareMiddle = VORN_TR_NOOP("vorn", "% of the project's ");
constexpr std::string_view kShareEnd = VORN_TR_NOOP("vorn", " MByte");
// "44100 Hz, 2 channels, 0:01:00 (WAV (Microsoft))"
constexpr std::string_view kSourceHz = VORN_TR_NOOP("vorn", " Hz, ");
constexpr std::string_view kSourceOneChannel = VORN_TR_NOOP("vorn", " channel, ");
constexpr std::string_view kSourceChannels = VORN_TR_NOOP("vorn", " channels, ");

// Narrows a 64-bit time to the 32 bits passed to durationText: negative times become 0, and those
// beyond 2147483647 ms (almost 25 days) stay at that value instead of wrapping round.
std::int32_t clampMs(std::int64_t ms)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::string importEstimateText(const ConvertEstimate& e, std::int32_t memoryKB)
{
    const std::int64_t kb = roundHalfEven(static_cast<std::int64_t>(e.bytes), 1024);
    std::string text = localText(kEstimateStart) + std::to_string(kb) + localText(kEstimateKbyte)
                       + durationText(clampMs(e.durationMs));
    if (memoryKB > 0) {
        const std::int64_t percent = roundHalfEven(static_cast<std::int64_t>(e.bytes) * 100, std::int64_t(memoryKB) * 1024);
        // The test looks at the rounded share: 30000 bytes of 8192 kByte are 0.36%, which rounds
        // to 0 and shows as <1, while an estimate of no bytes shows a plain 0.
        text += ", " + (percent == 0 && e.bytes > 0 ? std::string("<1") : std::to_string(percent))
                + localText(kShareMiddle) + std::to_string(memoryKB / 1024) + localText(kShareEnd);
    }
    return text;
}

std::string sourceSummaryText(int sampleRate, int channels, std::int64_t durationMs, const std::string& format)
{
    return std::to_string(sampleRate) + localText(kSourceHz) + std::to_string(channels)
           + localText(channels == 1 ? kSourceOneChannel : kSourceChannels) + durationText(clampMs(durationMs)) + " ("
           + format + ")";
}

}  // namespace vorn
