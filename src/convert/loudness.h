// The loudness of a sound as the levelling needs it, from libebur128: the
// integrated loudness (EBU R128, gated) where the sound is long enough for
// the meter's 400 ms blocks, and for a shorter sound its loudness over its
// whole length without gating (the same K-weighted measure on one block
// that is the sound). Sounds below the meter's -70 LUFS absolute gate, true
// silence included, count as silent and are not levelled.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace vorn {

struct LoudnessReading {
    enum class Kind {
        Integrated,  // gated loudness over 400 ms blocks
        WholeSound,  // shorter than one block: ungated loudness of all of it
        Silent,      // below the -70 LUFS gate (or no sound at all)
        TooShort,    // too short for any measure (under 1 ms)
    };
    Kind kind = Kind::Silent;
    double lufs = 0;        // for Integrated and WholeSound
    double truePeakDb = 0;  // dBTP, highest of the channels
    bool measured() const { return kind == Kind::Integrated || kind == Kind::WholeSound; }
};

class LoudnessMeter {
public:
    // Throws std::bad_alloc when the meter cannot be made.
    LoudnessMeter(int channels, int sampleRate);
    ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    // Adds frames of interleaved samples (finite, nominally -1..1).
    void add(const float* interleaved, std::size_t frames);
    LoudnessReading reading() const;

private:
    struct State;  // the library's meter
    std::unique_ptr<State> state_;
    int channels_;
    int rate_;
    std::size_t frames_ = 0;
};

// The gain in dB that brings a measured sound to targetLufs, but no further
// than puts its true peak at ceilingDb.
double levellingGainDb(const LoudnessReading& reading, double targetLufs, double ceilingDb);

// Why a reading cannot be levelled ("" when it can), to follow a file's name.
std::string levellingProblem(const LoudnessReading& reading);

}  // namespace vorn
