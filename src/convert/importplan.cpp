/*
 * Words a conversion estimate and a source's properties as one-line texts for the import window.
 * Both texts pass the playing time through the same clamp before it is formatted.
 */
#include "convert/importplan.h"

#include "audio/audiosummary.h"
#include "base/rounding.h"

#include <algorithm>
#include <limits>

namespace vorn {

namespace {

// Pins the time to 0..2147483647 ms, so that a negative or very long length cannot wrap in the
// narrowing cast.
std::int32_t clampMs(std::int64_t ms)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::string importEstimateText(const ConvertEstimate& e, std::int32_t memoryKB)
{
    const std::int64_t kb = roundHalfEven(static_cast<std::int64_t>(e.bytes), 1024);
    std::string text = "About " + std::to_string(kb) + " kByte, " + durationText(clampMs(e.durationMs));
    if (memoryKB > 0) {
        // Multiplied by 100 before dividing, to keep the fraction: 481280 bytes of 8192 KB give
        // 48128000 / 8388608 = 5.74, shown as 6.
        const std::int64_t percent = roundHalfEven(static_cast<std::int64_t>(e.bytes) * 100, std::int64_t(memoryKB) * 1024);
        text += ", " + (percent == 0 && e.bytes > 0 ? std::string("<1") : std::to_string(percent)) + "% of the project's " +
                std::to_string(memoryKB / 1024) + " MByte";
    }
    return text;
}

std::string sourceSummaryText(int sampleRate, int channels, std::int64_t durationMs, const std::string& format)
{
    return std::to_string(sampleRate) + " Hz, " + std::to_string(channels) + (channels == 1 ? " channel, " : " channels, ") +
           durationText(clampMs(durationMs)) + " (" + format + ")";
}

}  // namespace vorn
