/*
 * Measures the tags at the tail of an MP3 by moving an end mark backwards: first over an ID3v1
 * tag, then over APE and Lyrics3 tags in whatever order they were stacked. The memory and
 * descriptor overloads only supply a ReadAt, and the ReadAt overload does all the measuring. A
 * read that fails counts as no tag at that place, so trouble makes the result smaller and is not
 * reported.
 */
#include "audio/endtags.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace vorn {

namespace {

constexpr std::uint64_t kId3v1Bytes = 128;
constexpr std::uint64_t kApeFooterBytes = 32;
constexpr std::uint32_t kApeHasHeader = 0x80000000u;
// Lyrics3 v1 holds at most 5100 bytes between its two markers.
constexpr std::uint64_t kLyrics3v1Max = 5100 + 11 + 9;
// Tags stacked before the ID3v1 tag that are skipped at most.
constexpr int kMaxStacked = 4;

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

bool bytesAre(const std::uint8_t* p, std::string_view text)
{
    return std::memcmp(p, text.data(), text.size()) == 0;
}

// The bytes of an APE tag ending at end, or 0.
std::uint64_t apeTag(std::uint64_t end, const ReadAt& readAt)
{
    std::uint8_t f[kApeFooterBytes];
    if (end < kApeFooterBytes || !readAt(end - kApeFooterBytes, f, sizeof f) || !bytesAre(f, "APETAGEX"))
        return 0;
    const std::uint64_t size = le32(f + 12);  // items and footer
    // The size field leaves out the optional header: 100 with the header flag set gives 132 bytes.
    // The sum is made in 64 bits, so a field near 4 GiB cannot wrap.
    const std::uint64_t total = size + ((le32(f + 20) & kApeHasHeader) ? kApeFooterBytes : 0);
    // A size below the footer's own 32 bytes is refused, as is a tag that would begin before the
    // file.
    return size >= kApeFooterBytes && total <= end ? total : 0;
}

// The bytes of a Lyrics3 tag ending at end, or 0.
std::uint64_t lyrics3Tag(std::uint64_t end, const ReadAt& readAt)
{
    // Six decimal digits and a nine-byte marker.
    std::uint8_t tail[15];
    if (end < sizeof tail || !readAt(end - sizeof tail, tail, sizeof tail))
        return 0;
    std::uint8_t begin[11];
    if (bytesAre(tail + 6, "LYRICS200")) {
        std::uint64_t size = 0;
        for (int i = 0; i < 6; ++i) {
            if (tail[i] < '0' || tail[i] > '9')
                return 0;
            size = size * 10 + (tail[i] - '0');
        }
        // The size counts from LYRICSBEGIN up to the digits, so "000123LYRICS200" gives 123 + 15 =
        // 138 bytes.
        const std::uint64_t total = size + sizeof tail;
        if (size < sizeof begin || total > end || !readAt(end - total, begin, sizeof begin)
            || !bytesAre(begin, "LYRICSBEGIN"))
            return 0;
        return total;
    }
    if (bytesAre(tail + 6, "LYRICSEND")) {
        const std::uint64_t span = std::min(end, kLyrics3v1Max);
        std::vector<std::uint8_t> text(span);
        if (!readAt(end - span, text.data(), text.size()))
            return 0;
        const std::string_view all(reinterpret_cast<const char*>(text.data()), text.size());
        // Version 1 stores no size, so the start is searched for. The last match is taken, being
        // the one nearest the end marker; found at 4000 in a span of 5120, it gives 1120 bytes.
        const std::size_t at = all.rfind("LYRICSBEGIN");
        return at == std::string_view::npos ? 0 : span - at;
    }
    return 0;
}

}  // namespace

std::uint64_t trailingTagBytes(std::uint64_t size, const ReadAt& readAt)
{
    std::uint64_t end = size;
    std::uint8_t tag[3];
    if (end >= kId3v1Bytes && readAt(end - kId3v1Bytes, tag, sizeof tag) && bytesAre(tag, "TAG"))
        end -= kId3v1Bytes;
    // Each round starts at the end the previous one left, so mixed kinds are peeled off one by
    // one.
    for (int i = 0; i < kMaxStacked; ++i) {
        std::uint64_t bytes = apeTag(end, readAt);
        if (bytes == 0)
            bytes = lyrics3Tag(end, readAt);
        if (bytes == 0)
            break;
        end -= bytes;
    }
    return size - end;
}

std::uint64_t trailingTagBytes(std::span<const std::uint8_t> bytes)
{
    return trailingTagBytes(bytes.size(), [&](std::uint64_t offset, std::uint8_t* buffer, std::size_t n) {
        // Subtracting after the offset test avoids the overflow that offset + n could have.
        if (offset > bytes.size() || n > bytes.size() - offset)
            return false;
        std::memcpy(buffer, bytes.data() + offset, n);
        return true;
    });
}

std::uint64_t trailingTagBytes(int fd, std::uint64_t size)
{
    return trailingTagBytes(size, [fd](std::uint64_t offset, std::uint8_t* buffer, std::size_t n) {
        std::size_t got = 0;
        while (got < n) {
            // A short read continues where it stopped, while end of file before n bytes is a
            // failure.
            const ssize_t r = ::pread(fd, buffer + got, n - got, static_cast<off_t>(offset + got));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                return false;
            got += static_cast<std::size_t>(r);
        }
        return true;
    });
}

}  // namespace vorn
