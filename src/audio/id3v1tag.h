// The 128-byte ID3v1 tag at the end of an MP3 file (layouts 1.0 and 1.1).
// Texts are kept as the file's bytes (Windows-1252); convert at the edge.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorn {

class TAudioStream;

// Number of genre names (bytes 0..147); higher genre bytes have no name.
inline constexpr std::int32_t kGenreCount = 148;

// Name of a genre byte, empty when the byte has none.
std::string_view genreName(std::int32_t genre);

class TID3v1Tag {
public:
    static constexpr std::int32_t kBlockSize = 128;

    bool Present = false;        // a tag was found by the last read
    bool NoTrackNumber = true;   // ID3v1.0 layout (no track number)
    std::string Title;
    std::string Artist;
    std::string Album;
    std::int32_t Track = 0;      // 0 when there is none
    std::string Comment;
    std::string Year;            // four characters at most
    std::int32_t Genre = 0;      // the genre byte, 0..255
    std::string GenreName;       // empty when the byte has no name

    // Fills the fields from a tag block of length bytes (at least 128 for a
    // tag). Present is false when the block is short or lacks the "TAG" mark.
    void ParseBlock(const std::uint8_t* block, std::int32_t length);

    // Reads the last 128 of the available bytes that follow the stream's
    // position and parses them; with fewer than 128 available, Present becomes
    // false and nothing is read.
    void ReadFromStream(TAudioStream& stream, std::int64_t available);
};

}  // namespace vorn
