// What the import window shows before converting: the result's size, its
// playing time and the share of the unit's memory it will take, in the
// program's language.
#pragma once

#include "convert/convertsettings.h"

#include <cstdint>
#include <string>

namespace vorn {

// "About 470 kByte, 0:01:00, 6% of the project's 8 MByte" (memoryKB 0: without
// the share). A share below one percent shows as "<1%".
std::string importEstimateText(const ConvertEstimate& estimate, std::int32_t memoryKB);

// "44100 Hz, 2 channels, 0:01:00 (WAV (Microsoft))" for the source's line.
std::string sourceSummaryText(int sampleRate, int channels, std::int64_t durationMs, const std::string& format);

}  // namespace vorn
