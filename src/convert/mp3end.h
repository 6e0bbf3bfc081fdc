// Whether an MP3 recording ends where its last frame ends, judged by libmpg123
// walking the frames (without decoding them): a file cut off inside a frame
// leaves a piece of a frame behind its last whole one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vorn {

// An MP3 recording decoded by libmpg123 to 32-bit float samples in -1..1,
// interleaved, with the library's own printing silenced (a damaged frame
// is the caller's to report). Reads the regular file open on fd by pread, up
// to the tags at its end (audio/endtags.h).
class Mp3Decoder {
public:
    // Throws std::runtime_error with the reason when the data cannot be read.
    Mp3Decoder(int fd, std::uint64_t size);
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    // Sample frames per channel, from a scan of every frame; 0 when unknown.
    std::int64_t frames() const { return frames_; }
    // The ID3v2 title (UTF-8), "" when none.
    std::string title() const;

    // Up to count frames into buffer; 0 at the end. Throws
    // std::runtime_error for a decoding error.
    std::size_t read(float* buffer, std::size_t count);
    void rewind();

private:
    struct State;
    std::unique_ptr<State> state_;
    int rate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
};

// The reason the MP3 data in the regular file open on fd (of size bytes) is
// damaged or cut short, or "" when it is whole. Reads with pread only, so the
// descriptor's offset is untouched. libmpg123 prints nothing.
std::string mp3EndProblem(int fd, std::uint64_t size);

}  // namespace vorn
