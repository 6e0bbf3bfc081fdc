/*
 * Decides which output formats are allowed and how large a result will be, in functions that keep
 * no state between calls. The two bit rate tables are the base: bitratesForRate picks one by
 * sample rate, and settingsProblem tests the bit rate against it and lists it in the refusal.
 * presetSettings is likewise the source of the values that presetOf compares against.
 */
#include "convert/convertsettings.h"

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

constexpr int kMpeg1Bitrates[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int kMpeg2Bitrates[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

// The encoder's delay at the start and the frame it adds at the end.
constexpr std::int64_t kEncoderDelay = 576;
constexpr std::int64_t kTagBytes = 128;

// std::to_string writes six decimals, so the trailing zeros go first and then a bare point:
// -90.000000 becomes -90, while 0.500000 becomes 0.5. The point stops the erasing, so zeros in
// front of it survive.
std::string numberText(double v)
{
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

}  // namespace

ConvertSettings presetSettings(ConvertPreset preset)
{
    ConvertSettings s;
    switch (preset) {
    case ConvertPreset::Speech:
        s.sampleRate = 32000;
        s.bitrateKbps = 64;
        s.mono = true;
        break;
    case ConvertPreset::Music:
        s.sampleRate = 44100;
        s.bitrateKbps = 128;
        s.mono = false;
        break;
    case ConvertPreset::HighQuality:
        s.sampleRate = 44100;
        s.bitrateKbps = 192;
        s.mono = false;
        break;
    }
    return s;
}

std::optional<ConvertPreset> presetByName(std::string_view name)
{
    for (ConvertPreset p : {ConvertPreset::Speech, ConvertPreset::Music, ConvertPreset::HighQuality})
        if (presetName(p) == name)
            return p;
    return std::nullopt;
}

std::string_view presetName(ConvertPreset preset)
{
    switch (preset) {
    case ConvertPreset::Speech:
        return "speech";
    case ConvertPreset::Music:
        return "music";
    case ConvertPreset::HighQuality:
        return "hq";
    }
    return {};
}

std::optional<ConvertPreset> presetOf(const ConvertSettings& settings)
{
    for (ConvertPreset p : {ConvertPreset::Speech, ConvertPreset::Music, ConvertPreset::HighQuality}) {
        const ConvertSettings s = presetSettings(p);
        // Trim, loudness and lead-in are left out of the comparison, so settings that add them to
        // a preset still count as that preset.
        if (s.sampleRate == settings.sampleRate && s.bitrateKbps == settings.bitrateKbps && s.mono == settings.mono)
            return p;
    }
    return std::nullopt;
}

std::vector<int> bitratesForRate(int sampleRate)
{
    if (sampleRate == 32000 || sampleRate == 44100)
        return {std::begin(kMpeg1Bitrates), std::end(kMpeg1Bitrates)};
    if (sampleRate == 22050)
        return {std::begin(kMpeg2Bitrates), std::end(kMpeg2Bitrates)};
    return {};
}

int samplesPerFrame(int sampleRate)
{
    return sampleRate >= 32000 ? 1152 : 576;
}

std::string settingsProblem(const ConvertSettings& s)
{
    const std::vector<int> rates = bitratesForRate(s.sampleRate);
    if (rates.empty())
        return "the sample rate " + std::to_string(s.sampleRate) + " Hz is not one the unit plays (22050, 32000 or "
               "44100 Hz)";
    if (std::find(rates.begin(), rates.end(), s.bitrateKbps) == rates.end()) {
        std::string list;
        for (int r : rates)
            list += (list.empty() ? "" : ", ") + std::to_string(r);
        return "the bit rate " + std::to_string(s.bitrateKbps) + " kbit/s is not offered at " +
               std::to_string(s.sampleRate) + " Hz (" + list + ")";
    }
    // The range test is written positively and then negated so that NaN, for which both
    // comparisons are false, is refused too; the two tests below do the same.
    if (s.trimDbfs && !(*s.trimDbfs >= kTrimMinDbfs && *s.trimDbfs <= kTrimMaxDbfs))
        return "the trim threshold must lie between " + numberText(kTrimMinDbfs) + " and " +
               numberText(kTrimMaxDbfs) + " dBFS";
    if (s.loudnessLufs && !(*s.loudnessLufs >= kLoudnessMinLufs && *s.loudnessLufs <= kLoudnessMaxLufs))
        return "the loudness target must lie between " + numberText(kLoudnessMinLufs) + " and " +
               numberText(kLoudnessMaxLufs) + " LUFS";
    if (!(s.leadInSeconds >= 0.0 && s.leadInSeconds <= kLeadInMaxSeconds))
        return "the lead-in must lie between 0 and " + numberText(kLeadInMaxSeconds) + " seconds";
    return {};
}

std::int64_t leadInFrames(const ConvertSettings& s)
{
    // Rounds to the nearest frame, halves away from zero: 0.25 s at 22050 Hz is 5512.5 and gives
    // 5513.
    return static_cast<std::int64_t>(std::llround(s.leadInSeconds * s.sampleRate));
}

ConvertEstimate estimateOutput(std::int64_t sourceFrames, int sourceRate, const ConvertSettings& s)
{
    ConvertEstimate e;
    if (sourceFrames <= 0 || sourceRate <= 0 || s.sampleRate <= 0)
        return e;
    // One minute at 44100 Hz made into 32000 Hz and 64 kbit/s: 2646000 source frames become
    // 1920000 samples, which with the delay of 576 round up to 1668 MP3 frames, and the added one
    // makes 1669. At 288 bytes a frame, plus 128 for the tag, that is 480800 bytes.
    const std::int64_t samples =
        static_cast<std::int64_t>(std::ceil(double(sourceFrames) * s.sampleRate / sourceRate)) + leadInFrames(s);
    const std::int64_t spf = samplesPerFrame(s.sampleRate);
    const std::int64_t frames = (samples + kEncoderDelay + spf - 1) / spf + 1;
    // Kept as a fraction, since a frame need not come to whole bytes: 128 kbit/s at 44100 Hz
    // averages about 417.96. Rounding here would multiply the error by the number of frames.
    const double frameBytes = double(spf) / 8.0 * s.bitrateKbps * 1000.0 / s.sampleRate;
    e.bytes = static_cast<std::uint64_t>(std::ceil(frames * frameBytes)) + kTagBytes;
    e.durationMs = static_cast<std::int64_t>(double(sourceFrames) * 1000.0 / sourceRate + s.leadInSeconds * 1000.0 + 0.5);
    return e;
}

}  // namespace vorn
