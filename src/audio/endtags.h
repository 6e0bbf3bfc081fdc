// Tags that follow the MPEG frames at the end of an MP3 file: ID3v1 (the
// last 128 bytes, "TAG"), APEv2 and APEv1 (ending in a 32-byte footer,
// "APETAGEX") and Lyrics3 v1 and v2 (ending in "LYRICSEND" or "LYRICS200"),
// as taggers stack them before an ID3v1 tag. Everything that walks an MP3's
// frames to its end leaves these out by this one rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace vorn {

// Reads n bytes at offset into buffer; false when it cannot.
using ReadAt = std::function<bool(std::uint64_t offset, std::uint8_t* buffer, std::size_t n)>;

// The bytes at the end of a file of size bytes that such tags take.
std::uint64_t trailingTagBytes(std::uint64_t size, const ReadAt& readAt);
// The same for bytes in memory, and for a regular file open on fd (by pread).
std::uint64_t trailingTagBytes(std::span<const std::uint8_t> bytes);
std::uint64_t trailingTagBytes(int fd, std::uint64_t size);

}  // namespace vorn
