#include "audio/audioinfo.h"

#include "base/rounding.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

namespace vorn {

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Texts of the errors the analysis raises itself (reading errors carry the
// system's text).
constexpr const char* kTooLargeText = "the file is too large to analyse (256 MiB or more)";
constexpr const char* kDurationOverflowText = "the playing time in the Xing header is out of range";

constexpr std::int32_t kSearchBuffer = 128;
constexpr std::int32_t kSearchCarry = 4;
constexpr std::int32_t kXingReadSize = 12;

// Forwards to the analysed stream and counts the bytes read.
class CountingStream : public TAudioStream {
public:
    CountingStream(TAudioStream& inner, std::int64_t& counter) : inner_(inner), counter_(counter) {}
    std::int64_t Size() const override { return inner_.Size(); }
    std::int64_t Position() const override { return inner_.Position(); }
    void Seek(std::int64_t position) override { inner_.Seek(position); }
    void ReadExact(std::uint8_t* dst, std::int32_t count) override
    {
        inner_.ReadExact(dst, count);
        counter_ += count;
    }

private:
    TAudioStream& inner_;
    std::int64_t& counter_;
};

// A value of the analysis' 32-bit arithmetic; anything outside is an error.
std::int32_t checked32(std::int64_t value, const char* text)
{
    if (value > kInt32Max || value < kInt32Min)
        throw AudioReadError(text);
    return static_cast<std::int32_t>(value);
}

bool isXingMark(const std::uint8_t* b)
{
    return b[0] == 'X' && b[1] == 'i' && b[2] == 'n' && b[3] == 'g';
}

// Offset of the Xing header from the frame start: behind the header and the
// side information, whose size depends on the version and on mono.
std::int32_t xingOffset(const TMpegFrameHdr& header)
{
    const bool mono = header.ChannelMode() == 3;
    if (header.Version == 1)
        return mono ? 21 : 36;
    return mono ? 13 : 21;
}

std::int32_t dosDateTime(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(path, ec);
    if (ec)
        return -1;
    const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(stamp));
    const std::time_t t = std::chrono::system_clock::to_time_t(sys);
    const std::tm* local = std::localtime(&t);
    if (local == nullptr)
        return -1;
    const int year = local->tm_year + 1900;
    if (year < 1980 || year > 2107)
        return -1;
    const std::uint32_t value = (std::uint32_t(year - 1980) << 25) | (std::uint32_t(local->tm_mon + 1) << 21)
                                | (std::uint32_t(local->tm_mday) << 16) | (std::uint32_t(local->tm_hour) << 11)
                                | (std::uint32_t(local->tm_min) << 5) | std::uint32_t(local->tm_sec / 2);
    return static_cast<std::int32_t>(value);
}

std::int32_t attributeBits(const std::filesystem::path& path, const std::filesystem::file_status& status)
{
    if (!std::filesystem::is_regular_file(status))
        return 0;
    std::int32_t bits = TAudioInfo::kAttrArchive;
    if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
        bits |= TAudioInfo::kAttrReadOnly;
    const std::string name = path.filename().string();
    if (!name.empty() && name[0] == '.')
        bits |= TAudioInfo::kAttrHidden;
    return bits;
}

bool isBlank(const std::string& s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c) > 0x20)
            return false;
    return true;
}

}  // namespace

void TAudioInfo::Reset()
{
    Header.Valid = false;
    FirstFrameOffset = -1;
    IsVBR = false;
    Tag.Present = false;
    DurationMs = 0;
    FileSize = -1;
    FileAge = -1;
    FileAttributes = 0;
    BytesRead = 0;
}

void TAudioInfo::LoadFromFile(const std::string& fileName)
{
    Reset();
    if (isBlank(fileName))
        return;
    std::filesystem::file_status status;
    {
        TFileAudioStream file(fileName);
        Analyse(file, file.Size());
        FileSize = checked32(file.Size(), kTooLargeText);
        status = file.Status();
    }
    FileAge = dosDateTime(fileName);
    FileAttributes = attributeBits(fileName, status);
}

void TAudioInfo::Analyse(TAudioStream& source, std::int64_t requestedSize)
{
    Reset();
    CountingStream stream(source, BytesRead);

    const std::int64_t regionStart = stream.Position();
    std::int64_t available = stream.Size() - regionStart;
    if (available < 0)
        available = 0;
    const std::int32_t size =
        checked32(requestedSize < 0 ? 0 : std::min(requestedSize, available), kTooLargeText);

    // First-frame search in 128-byte steps. The last four bytes of each step
    // are carried into the next, so a header that straddles two reads is found.
    std::uint8_t buffer[kSearchBuffer];
    std::int32_t consumed = 0;
    std::int32_t carry = 0;
    while (consumed < ScanLimit && consumed < size) {
        std::int32_t toRead = kSearchBuffer - carry;
        if (toRead > size - consumed)
            toRead = size - consumed;
        stream.ReadExact(buffer + carry, toRead);
        FirstFrameOffset = Header.FindFrame(buffer, carry + toRead);
        if (FirstFrameOffset >= 0) {
            FirstFrameOffset += consumed - carry;
            break;
        }
        consumed += toRead;
        carry = kSearchCarry;
        std::memmove(buffer, buffer + kSearchBuffer - kSearchCarry, kSearchCarry);
    }

    // Confirmation: the header one frame length on must be valid too, unless
    // the file ends before it.
    if (Header.Valid) {
        const std::int64_t next = std::int64_t(FirstFrameOffset) + Header.FrameLength;
        if (next + 4 < size) {
            std::uint8_t bytes[4];
            stream.Seek(regionStart + next);
            stream.ReadExact(bytes, 4);
            TMpegFrameHdr successor;
            successor.Decode(bytes, 4);
            Header.Valid = successor.Valid;
        }
    }

    // Xing header in the first frame: variable bit rate and its frame count.
    if (Header.Valid) {
        const std::int64_t at = std::int64_t(FirstFrameOffset) + xingOffset(Header);
        if (at + kXingReadSize < size) {
            std::uint8_t xing[kXingReadSize];
            stream.Seek(regionStart + at);
            stream.ReadExact(xing, kXingReadSize);
            if (isXingMark(xing)) {
                IsVBR = true;
                std::uint32_t frames = 0;
                if ((xing[7] & 0x01) != 0)
                    frames = (std::uint32_t(xing[8]) << 24) | (std::uint32_t(xing[9]) << 16)
                             | (std::uint32_t(xing[10]) << 8) | std::uint32_t(xing[11]);
                if (Header.SampleRate > 0) {
                    const std::int64_t samplesPerFrame = Header.Version == 1 ? 1152 : 576;
                    const std::int64_t seconds = roundHalfEven(samplesPerFrame * frames, Header.SampleRate);
                    DurationMs = checked32(seconds * 1000, kDurationOverflowText);
                } else {
                    DurationMs = 0;
                }
            }
        }
    }

    // Trailing tag: the last 128 bytes of the region, when at least that many
    // lie behind the first frame.
    const std::int64_t audioStart = Header.Valid ? std::int64_t(FirstFrameOffset) + Header.FrameLength : 0;
    if (size - audioStart >= TID3v1Tag::kBlockSize)
        stream.Seek(regionStart + audioStart);
    Tag.ReadFromStream(stream, size - audioStart);

    // Constant bit rate: whole seconds of the audio bytes at the first
    // frame's bit rate.
    if (!IsVBR) {
        const std::int64_t audioBytes =
            std::int64_t(size) - FirstFrameOffset - (Tag.Present ? TID3v1Tag::kBlockSize : 0);
        const std::int32_t bits = checked32(checked32(audioBytes, kTooLargeText) * std::int64_t(8), kTooLargeText);
        const std::int64_t bps = std::int64_t(Header.Bitrate) * 1000;
        if (bps != 0)
            DurationMs = checked32(1000 * (bits / bps), kTooLargeText);
    }
}

}  // namespace vorn
