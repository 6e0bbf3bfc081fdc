// Builders for small MP3 byte images composed from frame headers, so that each
// test shows exactly the layout it checks.
#pragma once

#include "audio/audiostream.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace vorn::testing {

using Bytes = std::vector<std::uint8_t>;

// Common headers (bytes 0..3) and their frame lengths.
inline const Bytes kMpeg1L3_128k_44k_Joint = {0xFF, 0xFB, 0x90, 0x64};  // 417 bytes
inline const Bytes kMpeg1L3_128k_44k_Mono = {0xFF, 0xFB, 0x90, 0xC4};   // 417 bytes
inline const Bytes kMpeg2L3_64k_22k_Stereo = {0xFF, 0xF3, 0x80, 0x04};  // 208 bytes
inline const Bytes kMpeg2L3_64k_22k_Mono = {0xFF, 0xF3, 0x80, 0xC4};    // 208 bytes
inline const Bytes kMpeg1L1_32k_44k = {0xFF, 0xFF, 0x10, 0x00};         // 34 bytes
inline const Bytes kFreeFormat = {0xFF, 0xFB, 0x00, 0x64};              // length 0
constexpr std::int32_t kLen128k44k = 417;
constexpr std::int32_t kLen64k22k = 208;

// Appends `count` copies of `fill`.
inline void pad(Bytes& b, std::size_t count, std::uint8_t fill = 0)
{
    b.insert(b.end(), count, fill);
}

// Pads to `size` bytes.
inline void padTo(Bytes& b, std::size_t size, std::uint8_t fill = 0)
{
    if (b.size() < size)
        pad(b, size - b.size(), fill);
}

// A frame: the header, then zero bytes up to `length`.
inline void frame(Bytes& b, const Bytes& header, std::size_t length)
{
    b.insert(b.end(), header.begin(), header.end());
    pad(b, length - header.size());
}

// Writes `text` at `at`.
inline void put(Bytes& b, std::size_t at, std::string_view text)
{
    if (!text.empty())
        std::memcpy(b.data() + at, text.data(), text.size());
}

// A Xing frame: header, then at `xingAt` the mark, flags and frame count.
inline void xingFrame(Bytes& b, const Bytes& header, std::size_t length, std::size_t xingAt, bool countFlag,
                      std::uint32_t frames)
{
    const std::size_t start = b.size();
    frame(b, header, length);
    put(b, start + xingAt, "Xing");
    b[start + xingAt + 7] = countFlag ? 0x01 : 0x00;
    for (int i = 0; i < 4; ++i)
        b[start + xingAt + 8 + i] = static_cast<std::uint8_t>(frames >> (24 - 8 * i));
}

struct TagFields {
    std::string_view mark = "TAG";
    std::string_view title{};
    std::string_view artist{};
    std::string_view album{};
    std::string_view year{};
    std::string_view comment{};
    int track = -1;  // -1: ID3v1.0 (byte 125 left as the comment wrote it)
    std::uint8_t genre = 0;
};

// A 128-byte tag block.
inline Bytes tagBlock(const TagFields& f)
{
    Bytes t(128, 0);
    put(t, 0, f.mark);
    put(t, 3, f.title);
    put(t, 33, f.artist);
    put(t, 63, f.album);
    put(t, 93, f.year);
    put(t, 97, f.comment);
    if (f.track >= 0) {
        t[125] = 0;
        t[126] = static_cast<std::uint8_t>(f.track);
    }
    t[127] = f.genre;
    return t;
}

inline void append(Bytes& b, const Bytes& more)
{
    b.insert(b.end(), more.begin(), more.end());
}

// A file in the test's temporary folder, removed at the end of the test.
class TempFile {
public:
    TempFile(const std::string& name, const Bytes& content)
        : path_(std::filesystem::temp_directory_path()
                / ("vorn_audio_test_" + std::to_string(::getpid()) + "_" + name))
    {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    }
    ~TempFile()
    {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// A stream of `size` bytes that are zero except where `patches` put bytes;
// it holds no storage for the rest, so very large sizes cost nothing.
class SparseStream : public vorn::TAudioStream {
public:
    struct Patch {
        std::int64_t at;
        Bytes bytes;
    };
    SparseStream(std::int64_t size, std::vector<Patch> patches) : size_(size), patches_(std::move(patches)) {}
    std::int64_t Size() const override { return size_; }
    std::int64_t Position() const override { return pos_; }
    void Seek(std::int64_t position) override
    {
        if (position < 0 || position > size_)
            throw vorn::AudioReadError("seek");
        pos_ = position;
    }
    void ReadExact(std::uint8_t* dst, std::int32_t count) override
    {
        if (count < 0 || count > size_ - pos_)
            throw vorn::AudioReadError("end");
        std::memset(dst, 0, static_cast<std::size_t>(count));
        for (const auto& p : patches_)
            for (std::size_t i = 0; i < p.bytes.size(); ++i) {
                const std::int64_t at = p.at + static_cast<std::int64_t>(i);
                if (at >= pos_ && at < pos_ + count)
                    dst[at - pos_] = p.bytes[i];
            }
        pos_ += count;
    }

private:
    std::int64_t size_;
    std::vector<Patch> patches_;
    std::int64_t pos_ = 0;
};

}  // namespace vorn::testing
