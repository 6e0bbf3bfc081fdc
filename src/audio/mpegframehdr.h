// One MPEG audio frame header (four bytes): its version, layer, rates, padding,
// frame length and channel mode, and the search for the first decodable header
// in a buffer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vorn {

class TMpegFrameHdr {
public:
    // The header as last decoded, byte 0 to byte 3 in file order.
    std::array<std::uint8_t, 4> HeaderBytes{};
    // Validity of the header last decoded (see CheckValid).
    bool Valid = false;
    // 0 reserved, 1 MPEG-1, 2 MPEG-2, 3 MPEG-2.5.
    std::int32_t Version = 0;
    // kbit/s; 0 free format; -1 bad or not decodable.
    std::int32_t Bitrate = 0;
    // Hz; -1 reserved or not decodable.
    std::int32_t SampleRate = 0;
    // Whole frame in bytes, header included; meaningful only for a valid header.
    std::int32_t FrameLength = 0;

    // Decodes the four bytes at p. With count below 4 (or no bytes) returns
    // false and leaves every field as it was; otherwise stores all fields and
    // returns Valid.
    bool Decode(const std::uint8_t* p, std::int32_t count);

    // Offset of the first header in the count bytes at p that decodes as valid,
    // or -1. Only offsets whose four header bytes lie inside the buffer are
    // tried. The fields keep the last candidate decoded.
    std::int32_t FindFrame(const std::uint8_t* p, std::int32_t count);

    // Queries on HeaderBytes.
    bool HasSync() const;
    std::int32_t Layer() const;  // 1..3, 0 reserved
    std::int32_t BitrateBps() const;  // Bitrate * 1000
    bool Padded() const;
    std::int32_t PaddingSize() const;  // 0, 1, or 4 for Layer I
    std::int32_t ChannelMode() const;  // 0..3
    std::string_view ChannelModeName() const;
    bool CheckValid() const;
};

}  // namespace vorn
