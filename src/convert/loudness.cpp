/*
 * Feeds samples to libebur128 and condenses its state into one reading, from which a levelling
 * gain or the reason for not levelling is taken. add() counts the frames beside the meter, because
 * reading() picks its measure by the length of the sound: the gated one from 400 ms on, a window
 * over the whole sound below that. A reading without a usable loudness gets a gain of 0 dB and a
 * text that explains it.
 */
#include "convert/loudness.h"

#include "base/translatable.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace vorn {

namespace {

// The meter's absolute gate, and its block length.
constexpr double kGateLufs = -70.0;
constexpr std::size_t kBlockMs = 400;

}  // namespace

struct LoudnessMeter::State {
    ebur128_state* meter = nullptr;
    ~State()
    {
        if (meter)
            ebur128_destroy(&meter);
    }
};

LoudnessMeter::LoudnessMeter(int channels, int sampleRate)
    : state_(std::make_unique<State>()), channels_(channels), rate_(sampleRate)
{
    // Mode M keeps the last 400 ms, which the whole-sound measure reads.
    state_->meter = ebur128_init(static_cast<unsigned>(channels), static_cast<unsigned long>(sampleRate),
                                 EBUR128_MODE_I | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK);
    if (!state_->meter)
        throw std::bad_alloc();
}

LoudnessMeter::~LoudnessMeter() = default;

void LoudnessMeter::add(const float* interleaved, std::size_t frames)
{
    // Frames are counted only once the meter has taken them, so the length in reading() matches
    // what was measured.
    if (ebur128_add_frames_float(state_->meter, interleaved, frames) != EBUR128_SUCCESS)
        throw std::bad_alloc();
    frames_ += frames;
}

LoudnessReading LoudnessMeter::reading() const
{
    LoudnessReading r;
    double peak = 0, channelPeak = 0;
    for (int c = 0; c < channels_; ++c)
        if (ebur128_true_peak(state_->meter, static_cast<unsigned>(c), &channelPeak) == EBUR128_SUCCESS)
            peak = std::max(peak, channelPeak);
    // The peak is linear: 1.0 gives 0 dB, 0.5 about -6 dB. Zero is caught first and becomes minus
    // infinity.
    r.truePeakDb = peak > 0 ? 20.0 * std::log10(peak) : -HUGE_VAL;
    // Whole milliseconds, rounded down: at 44100 Hz, 44 frames give 0 and count as too short, 45
    // frames give 1.
    const std::size_t ms = frames_ * 1000 / static_cast<std::size_t>(rate_);
    double lufs = -HUGE_VAL;
    if (ms >= kBlockMs) {
        ebur128_loudness_global(state_->meter, &lufs);
        r.kind = LoudnessReading::Kind::Integrated;
    } else if (ms >= 1) {
        if (ebur128_loudness_window(state_->meter, static_cast<unsigned long>(ms), &lufs) != EBUR128_SUCCESS)
            lufs = -HUGE_VAL;
        r.kind = LoudnessReading::Kind::WholeSound;
    } else {
        r.kind = LoudnessReading::Kind::TooShort;
        return r;
    }
    // Overrides the kind chosen above, so a measured reading holds a finite loudness at or above
    // the gate and a peak above zero.
    if (!std::isfinite(lufs) || lufs < kGateLufs || peak <= 0) {
        r.kind = LoudnessReading::Kind::Silent;
        return r;
    }
    r.lufs = lufs;
    return r;
}

double levellingGainDb(const LoudnessReading& reading, double targetLufs, double ceilingDb)
{
    if (!reading.measured())
        return 0.0;
    // With a reading of -23 LUFS and a peak of -3 dB, target -16 and ceiling -1 allow min(7, 2) =
    // 2 dB. The result is negative for a sound that must be turned down.
    return std::min(targetLufs - reading.lufs, ceilingDb - reading.truePeakDb);
}

std::string levellingProblem(const LoudnessReading& reading)
{
    switch (reading.kind) {
    case LoudnessReading::Kind::Silent:
        return localText(VORN_TR_NOOP("vorn", "is too quiet to be levelled (below the meter's -70 LUFS gate)"));
    case LoudnessReading::Kind::TooShort:
        return localText(VORN_TR_NOOP("vorn", "is too short to measure its loudness (under 1 ms of sound)"));
    default:
        return {};
    }
}

}  // namespace vorn
