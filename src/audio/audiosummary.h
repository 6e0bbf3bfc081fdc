// The audio file summary: what the sound page and vornctl show for one file
// (sample rate, bit rate, channel mode, playing time, size, tag), worked out
// in one place from TAudioInfo.
#pragma once

#include "audio/audioinfo.h"
#include "base/translatable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

// The error box's text when a file cannot be analysed (shown after the
// warning beep, with an OK button).
inline constexpr std::string_view kAudioReadErrorText = VORN_TR_NOOP(
    "vorn",
    "VORN-Console could not read the MP3 tag information, the file might be corrupted or may not be a valid MP3 "
    "Audio file!");

// Duration text for 1000 ms or less.
inline constexpr std::string_view kShortDurationText = " < 1 s";

// Box text of a figure that is not available (no valid audio, read error).
inline constexpr std::string_view kZeroText = "0";

// " < 1 s" for 1000 ms or less, otherwise "h:nn:ss" (hours without a leading
// zero and not wrapped at a day, minutes and seconds with two digits).
std::string durationText(std::int32_t durationMs);

// The size in bytes divided by 1024, to the nearest whole number (halves to
// even), followed by " Kbyte".
std::string fileSizeText(std::int64_t sizeBytes);

// The four texts of the sound page's boxes.
struct TAudioSummaryTexts {
    std::string SampleRate;
    std::string Bitrate;
    std::string ChannelMode;
    std::string Duration;
};

struct TAudioSummary {
    // The file could not be read (or is too large to analyse): the caller
    // beeps and shows kAudioReadErrorText. ErrorText is the reason.
    bool ReadFailed = false;
    std::string ErrorText;

    // A valid MPEG audio file.
    bool Valid = false;

    // As shown: the first frame's figures for a valid file, 0 / "" otherwise.
    std::int32_t SampleRate = 0;   // Hz
    std::int32_t Bitrate = 0;      // kbit/s
    std::string ChannelModeName;   // "Stereo", "Joint Stereo", "Dual", "Mono" or ""
    bool Mono = false;             // one channel (channel mode 3)
    std::int32_t DurationMs = 0;
    std::string DurationText = std::string(kZeroText);

    // As analysed.
    std::int32_t FirstFrameOffset = -1;
    bool IsVBR = false;
    std::int32_t FileSize = -1;    // -1 when not available
    TID3v1Tag Tag;                 // Tag.Present false when the file has none

    // The sound page's summary rule on its four texts: a valid file sets all
    // four; a file that is not valid leaves them as they were; a read error
    // sets all four to "0".
    void ApplyTo(TAudioSummaryTexts& texts) const;
};

// Analyses fileName with the shared info object and summarises the result.
// Never throws for the file's sake: a read error comes back as ReadFailed.
TAudioSummary summariseAudioFile(TAudioInfo& info, const std::string& fileName);

}  // namespace vorn
