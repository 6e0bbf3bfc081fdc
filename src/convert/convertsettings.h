// What a conversion to the unit's MP3 makes: sample rate, constant bit rate,
// channels, and the optional trim and levelling; the three presets of the help
// page; and the size and playing time a conversion will give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The sample rates the unit plays.
inline constexpr int kUnitSampleRates[] = {22050, 32000, 44100};

// True peak ceiling of the levelling, in dBTP.
inline constexpr double kTruePeakCeilingDb = -1.0;

// Ranges accepted for the trim threshold (dBFS) and the loudness target (LUFS).
inline constexpr double kTrimMinDbfs = -90.0;
inline constexpr double kTrimMaxDbfs = -6.0;
inline constexpr double kLoudnessMinLufs = -40.0;
inline constexpr double kLoudnessMaxLufs = -6.0;
// Silence put in front of the sound, so that an amplifier or relay that
// wakes with it loses nothing of the start: 0 to kLeadInMaxSeconds.
inline constexpr double kLeadInMaxSeconds = 5.0;
// The trim threshold and loudness target that the import window and spoken
// announcements start from.
inline constexpr double kDefaultTrimDbfs = -50.0;
inline constexpr double kDefaultLoudnessLufs = -16.0;

enum class ConvertPreset { Speech, Music, HighQuality };

struct ConvertSettings {
    int sampleRate = 32000;     // Hz, one of kUnitSampleRates
    int bitrateKbps = 64;       // constant bit rate
    bool mono = true;           // mix down to one channel; otherwise joint stereo
    std::optional<double> trimDbfs;      // cut leading and trailing sound below this level
    std::optional<double> loudnessLufs;  // level to this integrated loudness (EBU R128)
    // Seconds of silence before the sound, added after any trim.
    double leadInSeconds = 0.0;
    // Refuse an output larger than this many bytes (0: no limit). Callers that
    // make files for the unit pass its per-file limit.
    std::uint64_t maxOutputBytes = 0;

    bool operator==(const ConvertSettings&) const = default;
};

// The preset's rate, bit rate and channels; no trim and no levelling.
ConvertSettings presetSettings(ConvertPreset preset);
// "speech", "music", "hq" (the command line's names).
std::optional<ConvertPreset> presetByName(std::string_view name);
std::string_view presetName(ConvertPreset preset);
// The preset whose rate, bit rate and channels these settings have, if any.
std::optional<ConvertPreset> presetOf(const ConvertSettings& settings);

// The constant bit rates the encoder offers at a sample rate (MPEG-1 for
// 32000 and 44100 Hz, MPEG-2 for 22050 Hz), ascending; empty for other rates.
std::vector<int> bitratesForRate(int sampleRate);

// Why these settings cannot be used ("" when they can).
std::string settingsProblem(const ConvertSettings& settings);

// The lead-in in frames at the settings' sample rate.
std::int64_t leadInFrames(const ConvertSettings& settings);

// What a conversion will give: the MP3's size (frames and tag) and playing
// time, from the source's length before any trim, with the lead-in.
struct ConvertEstimate {
    std::uint64_t bytes = 0;
    std::int64_t durationMs = 0;
};
ConvertEstimate estimateOutput(std::int64_t sourceFrames, int sourceRate, const ConvertSettings& settings);

// Bytes of one MP3 frame at this rate and bit rate (without padding), and
// samples per frame (1152 for MPEG-1, 576 for MPEG-2).
int samplesPerFrame(int sampleRate);

}  // namespace vorn
