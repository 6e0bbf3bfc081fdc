// Recordings made at test time through libsndfile (a tone, noise, silence
// around them, in WAV, FLAC or Ogg), and the checks on an MP3 that a
// conversion made: the program's own analysis and a loudness measurement.
#pragma once

#include "audio/audioinfo.h"

#include <ebur128.h>
#include <sndfile.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vorn::convtest {

struct Recording {
    int rate = 44100;
    int channels = 2;
    double silenceBefore = 0;  // seconds
    double seconds = 1;        // of sound
    double silenceAfter = 0;
    double level = 0.25;       // peak of the sound, 0..1
    bool noise = false;        // white noise instead of a tone
    double frequency = 440;    // of the tone, Hz
    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    std::string title;
};

// Writes the recording at path; returns path.
inline std::string makeRecording(const std::string& path, const Recording& r)
{
    SF_INFO info{};
    info.samplerate = r.rate;
    info.channels = r.channels;
    info.format = r.format;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(sf, nullptr) << path << ": " << sf_strerror(nullptr);
    if (!sf)
        return path;
    if (!r.title.empty())
        sf_set_string(sf, SF_STR_TITLE, r.title.c_str());
    std::mt19937 random(7);
    std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
    const auto frames = [&](double s) { return static_cast<std::int64_t>(std::llround(s * r.rate)); };
    const std::int64_t before = frames(r.silenceBefore), sound = frames(r.seconds), after = frames(r.silenceAfter);
    std::vector<float> block;
    const std::int64_t total = before + sound + after;
    for (std::int64_t at = 0; at < total;) {
        const std::int64_t n = std::min<std::int64_t>(4096, total - at);
        block.assign(static_cast<std::size_t>(n * r.channels), 0.0f);
        for (std::int64_t f = 0; f < n; ++f) {
            const std::int64_t k = at + f;
            if (k < before || k >= before + sound)
                continue;
            for (int c = 0; c < r.channels; ++c)
                block[f * r.channels + c] = static_cast<float>(
                    r.level * (r.noise ? uniform(random) : std::sin(2 * M_PI * r.frequency * double(k) / r.rate)));
        }
        sf_writef_float(sf, block.data(), n);
        at += n;
    }
    sf_close(sf);
    return path;
}

// The program's own analysis of an MP3 file.
struct Mp3Facts {
    bool valid = false;
    int rate = 0, bitrate = 0, layer = 0, version = 0;
    std::string mode;
    bool vbr = false;
    double seconds = 0;       // frames counted from the data's size at the constant bit rate
    double frameSeconds = 0;  // one frame's duration
    std::string title;
};

inline Mp3Facts analyseMp3(const std::string& path)
{
    TAudioInfo info;
    info.LoadFromFile(path);
    Mp3Facts f;
    f.valid = info.Header.Valid;
    f.rate = info.Header.SampleRate;
    f.bitrate = info.Header.Bitrate;
    f.layer = info.Header.Layer();
    f.version = info.Header.Version;
    f.mode = std::string(info.Header.ChannelModeName());
    f.vbr = info.IsVBR;
    f.title = info.Tag.Present ? info.Tag.Title : std::string();
    if (f.valid && f.bitrate > 0) {
        const double data = double(info.FileSize - info.FirstFrameOffset - (info.Tag.Present ? 128 : 0));
        f.seconds = data * 8.0 / (f.bitrate * 1000.0);
        f.frameSeconds = (f.version == 1 ? 1152.0 : 576.0) / f.rate;
    }
    return f;
}

// Integrated loudness (LUFS) and true peak (dBTP) of a file, decoded by libsndfile.
struct Loudness {
    double lufs = -HUGE_VAL;
    double truePeakDb = -HUGE_VAL;
};

inline Loudness measureLoudness(const std::string& path)
{
    Loudness l;
    SF_INFO info{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(sf, nullptr) << path;
    if (!sf)
        return l;
    ebur128_state* st = ebur128_init(static_cast<unsigned>(info.channels), static_cast<unsigned long>(info.samplerate),
                                     EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    std::vector<float> block(static_cast<std::size_t>(4096 * info.channels));
    sf_count_t got;
    while ((got = sf_readf_float(sf, block.data(), 4096)) > 0)
        ebur128_add_frames_float(st, block.data(), static_cast<std::size_t>(got));
    ebur128_loudness_global(st, &l.lufs);
    double peak = 0, p = 0;
    for (int c = 0; c < info.channels; ++c) {
        ebur128_true_peak(st, static_cast<unsigned>(c), &p);
        peak = std::max(peak, p);
    }
    l.truePeakDb = 20 * std::log10(peak);
    ebur128_destroy(&st);
    sf_close(sf);
    return l;
}

}  // namespace vorn::convtest
