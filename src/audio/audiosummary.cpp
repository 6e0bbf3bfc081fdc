/*
 * Turns the analysis of one audio file into plain figures and display texts. The summary function
 * runs the analysis and converts its exceptions into a failure flag with a reason; ApplyTo then
 * carries the result into the four box texts.
 */
#include "audio/audiosummary.h"

#include "base/durationtext.h"
#include "base/rounding.h"

#include <cstdio>

namespace vorn {

namespace {

constexpr std::string_view kKbyteSuffix = " Kbyte";

}  // namespace

// Fractions of a second are cut off: 1000 gives the short text, 1999 gives 0:00:01 and 61500 gives
// 0:01:01.
std::string durationText(std::int32_t durationMs)
{
    if (durationMs <= 1000)
        return std::string(kShortDurationText);
    return durationClockText(durationMs / 1000, DurationHours::Always);
}

std::string fileSizeText(std::int64_t sizeBytes)
{
    // Halves go to the even neighbour, so 1536 bytes (1.5) and 2560 bytes (2.5) both show 2.
    return std::to_string(roundHalfEven(sizeBytes, 1024)) + std::string(kKbyteSuffix);
}

void TAudioSummary::ApplyTo(TAudioSummaryTexts& texts) const
{
    if (ReadFailed) {
        texts.SampleRate = texts.Bitrate = texts.ChannelMode = texts.Duration = std::string(kZeroText);
        return;
    }
    if (!Valid)
        return;
    texts.SampleRate = std::to_string(SampleRate);
    texts.Bitrate = std::to_string(Bitrate);
    texts.ChannelMode = ChannelModeName;
    texts.Duration = DurationText;
}

TAudioSummary summariseAudioFile(TAudioInfo& info, const std::string& fileName)
{
    TAudioSummary summary;
    try {
        info.LoadFromFile(fileName);
    } catch (const AudioReadError& e) {
        summary.ReadFailed = true;
        summary.ErrorText = e.what();
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported like a read error, so callers have one failure path.
        summary.ReadFailed = true;
        summary.ErrorText = "out of memory";
    }
    summary.Valid = !summary.ReadFailed && info.Header.Valid;
    if (summary.Valid) {
        summary.SampleRate = info.Header.SampleRate;
        summary.Bitrate = info.Header.Bitrate;
        summary.ChannelModeName = std::string(info.Header.ChannelModeName());
        summary.Mono = info.Header.ChannelMode() == 3;
        summary.DurationMs = info.DurationMs;
        summary.DurationText = durationText(info.DurationMs);
    }
    // Copied after a failure too, when they hold whatever the analysis reached; check Valid before
    // relying on them.
    summary.FirstFrameOffset = info.FirstFrameOffset;
    summary.IsVBR = info.IsVBR;
    summary.FileSize = info.FileSize;
    summary.Tag = info.Tag;
    return summary;
}

}  // namespace vorn
