// Any recording to the unit's MP3: decode (libsndfile: WAV, AIFF, FLAC, Ogg
// Vorbis, Opus, MP3), mix down, trim silence, level to a loudness (libebur128),
// resample (libsoxr) and encode at a constant bit rate (libmp3lame). The audio
// streams through in small blocks; the output goes to a temporary file beside
// the target and is renamed into place only when it is complete.
#pragma once

#include "base/fileerror.h"
#include "base/progress.h"
#include "convert/convertsettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorn {

// A recording that cannot be converted, or an output that cannot be written.
// Its text names the file and the reason.
class ConvertError : public FileError {
public:
    using FileError::FileError;
};

// The lowest sample rate a recording may have: below it there is no sound a
// unit could play, and the resampler and the loudness meter would need
// memory out of all proportion (or fail) for a few bytes of input.
inline constexpr int kMinSourceRate = 4000;

// What the decoder finds in a recording before converting it.
struct SourceInfo {
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0;   // per channel
    std::string format;        // the container's name, as the decoder gives it
    std::string title;         // the title tag as stored (often UTF-8); "" when none
    // Whole seconds and the rest apart, so that a header's huge frame count
    // (an unknown length) cannot overflow.
    std::int64_t durationMs() const
    {
        return sampleRate > 0 ? frames / sampleRate * 1000 + frames % sampleRate * 1000 / sampleRate : 0;
    }
};

// Reads the header of a recording. Throws ConvertError for a file that is no
// regular file, cannot be opened, is not audio the decoder knows, has a
// sample rate below kMinSourceRate, or holds no sound (0 s).
SourceInfo probeSource(const std::string& path);

// A conversion says its progress in frames read, over all passes (total 0
// when unknown); it is asked after every block whether to stop, and then
// leaves nothing behind.

struct ConvertOutcome {
    bool cancelled = false;
    std::uint64_t bytes = 0;        // size of the MP3 written
    std::int64_t framesOut = 0;     // samples per channel given to the encoder
    std::int64_t trimmedStart = 0;  // source frames cut at the start and at the end
    std::int64_t trimmedEnd = 0;
    double gainDb = 0.0;            // gain the levelling applied
    std::string title;              // the ID3v1 title written (Windows-1252); "" none
};

// A stand-in for the output's writes, so that tests can fail one as a full
// disk would: called with the bytes about to be written; may throw FileError.
using WriteFault = std::function<void(std::size_t bytes)>;

// Converts input to an MP3 at output with these settings. Throws ConvertError
// (naming the file and the reason) for bad settings, an input that cannot be
// decoded, is cut short or holds samples that are no numbers (NaN, infinity),
// a sound too quiet to level, an output that is the input (by device and inode)
// or cannot be written, and an output beyond settings.maxOutputBytes; nothing
// is left at output then, and a file that stood there is unchanged. Returns
// with cancelled set when the observer asked to stop, likewise leaving nothing.
ConvertOutcome convertToMp3(const std::string& input, const std::string& output, const ConvertSettings& settings,
                            ProgressObserver* observer = nullptr, const WriteFault& writeFault = {});

// Sound already decoded: one channel of samples (nominally -1..1) at a rate.
struct MonoSound {
    int sampleRate = 0;
    std::vector<float> samples;
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// Converts sound in memory like a recording: name stands for it in messages,
// title (UTF-8) goes into the tag, cut to its field in Windows-1252. Throws
// and leaves nothing behind as convertToMp3 does.
ConvertOutcome convertSoundToMp3(const MonoSound& sound, const std::string& name, const std::string& title,
                                 const std::string& output, const ConvertSettings& settings,
                                 ProgressObserver* observer = nullptr, const WriteFault& writeFault = {});

// A recording decoded as one channel (the mean of its channels) at rate,
// resampled when its own rate differs. Throws ConvertError as probeSource
// does, and for a recording longer than maxSeconds.
MonoSound decodeMono(const std::string& path, int rate, double maxSeconds);

// The MP3 a recording becomes in folder (with its trailing '/'): the
// recording's name with its extension replaced by ".mp3".
std::string convertedName(const std::string& input, const std::string& folder);

}  // namespace vorn
