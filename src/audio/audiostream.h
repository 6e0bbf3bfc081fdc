// The byte source that the audio analysis reads: a file or, in tests, a buffer.
// Reads are exact: a source that cannot deliver the bytes asked for throws
// AudioReadError, so the analysis never works on bytes it did not get.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorn {

// A file that cannot be opened or read, or whose figures do not fit the
// analysis' 32-bit arithmetic (a file of 256 MiB or more).
class AudioReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TAudioStream {
public:
    virtual ~TAudioStream() = default;
    // Total length of the source in bytes.
    virtual std::int64_t Size() const = 0;
    virtual std::int64_t Position() const = 0;
    // Moves to an absolute position (0..Size()); throws AudioReadError otherwise.
    virtual void Seek(std::int64_t position) = 0;
    // Reads exactly count bytes (0 <= count) into dst and moves on, or throws
    // AudioReadError.
    virtual void ReadExact(std::uint8_t* dst, std::int32_t count) = 0;
};

// A stream over bytes held in memory (it keeps its own copy).
class TMemoryAudioStream : public TAudioStream {
public:
    explicit TMemoryAudioStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
    std::int64_t Position() const override { return pos_; }
    void Seek(std::int64_t position) override;
    void ReadExact(std::uint8_t* dst, std::int32_t count) override;

private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t pos_ = 0;
};

// A regular file opened for reading. The constructor throws AudioReadError
// (with the system's reason) when the path is not a regular file or cannot be
// opened; a pipe or device is refused before opening, so it cannot block.
// Small reads are served from one 4 KB window, so the analysis' few reads
// near the start of a file cost one system read.
class TFileAudioStream : public TAudioStream {
public:
    explicit TFileAudioStream(const std::string& path);
    ~TFileAudioStream() override;
    TFileAudioStream(const TFileAudioStream&) = delete;
    TFileAudioStream& operator=(const TFileAudioStream&) = delete;

    std::int64_t Size() const override { return size_; }
    std::int64_t Position() const override { return pos_; }
    void Seek(std::int64_t position) override;
    void ReadExact(std::uint8_t* dst, std::int32_t count) override;

    // Type and permissions of the file, as found when it was opened.
    const std::filesystem::file_status& Status() const { return status_; }

private:
    static constexpr std::int32_t kWindowSize = 4096;
    // Reads count bytes at `at` from the file; returns the bytes read.
    std::size_t readAt(std::int64_t at, std::uint8_t* dst, std::size_t count);

    std::FILE* file_ = nullptr;
    std::filesystem::file_status status_;
    std::int64_t size_ = 0;
    std::int64_t pos_ = 0;
    std::int64_t filePos_ = 0;
    std::int64_t windowStart_ = 0;
    std::int32_t windowLength_ = 0;
    std::uint8_t window_[kWindowSize];
};

}  // namespace vorn
