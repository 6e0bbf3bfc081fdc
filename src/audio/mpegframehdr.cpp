#include "audio/mpegframehdr.h"

#include "base/translatable.h"

#include <cstring>

namespace vorn {

namespace {

// Bit rates in kbit/s by version row (MPEG-1, MPEG-2; MPEG-2.5 uses the MPEG-2
// rows), layer (I, II, III) and bit-rate index. Index 0 is free format, 15 bad.
constexpr std::int32_t kBitrates[3][3][16] = {
    // MPEG-1
    {
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, -1},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, -1},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1},
    },
    // MPEG-2
    {
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
    },
    // MPEG-2.5
    {
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, -1},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1},
    },
};

// Sample rates in Hz by version (MPEG-1, MPEG-2, MPEG-2.5) and index 0..2.
constexpr std::int32_t kSampleRates[3][3] = {
    {44100, 48000, 32000},
    {22050, 24000, 16000},
    {11025, 12000, 8000},
};

// Marked for the windows, which show them in the program's language.
constexpr std::string_view kChannelModeNames[4] = {VORN_TR_NOOP("vorn", "Stereo"), VORN_TR_NOOP("vorn", "Joint Stereo"),
                                                   VORN_TR_NOOP("vorn", "Dual"), VORN_TR_NOOP("vorn", "Mono")};

// Version from the two version bits: 11 MPEG-1, 10 MPEG-2, 00 MPEG-2.5, 01 reserved.
constexpr std::int32_t kVersionFromBits[4] = {3, 0, 2, 1};

}  // namespace

bool TMpegFrameHdr::HasSync() const
{
    return HeaderBytes[0] == 0xFF && (HeaderBytes[1] & 0xE0) == 0xE0;
}

std::int32_t TMpegFrameHdr::Layer() const
{
    const std::int32_t bits = (HeaderBytes[1] >> 1) & 3;
    return (4 - bits) & 3;
}

std::int32_t TMpegFrameHdr::BitrateBps() const
{
    return Bitrate * 1000;
}

bool TMpegFrameHdr::Padded() const
{
    return (HeaderBytes[2] & 0x02) != 0;
}

std::int32_t TMpegFrameHdr::PaddingSize() const
{
    if (!Padded())
        return 0;
    return Layer() == 1 ? 4 : 1;
}

std::int32_t TMpegFrameHdr::ChannelMode() const
{
    return (HeaderBytes[3] >> 6) & 3;
}

std::string_view TMpegFrameHdr::ChannelModeName() const
{
    return kChannelModeNames[ChannelMode()];
}

bool TMpegFrameHdr::CheckValid() const
{
    return HasSync() && Version != 0 && Layer() != 0 && Bitrate != -1 && SampleRate != -1;
}

bool TMpegFrameHdr::Decode(const std::uint8_t* p, std::int32_t count)
{
    if (p == nullptr || count < 4)
        return false;
    std::memcpy(HeaderBytes.data(), p, 4);

    Version = kVersionFromBits[(HeaderBytes[1] >> 3) & 3];
    const std::int32_t layer = Layer();

    if (Version == 0 || layer == 0)
        Bitrate = -1;
    else
        Bitrate = kBitrates[Version - 1][layer - 1][HeaderBytes[2] >> 4];

    const std::int32_t rateIndex = (HeaderBytes[2] >> 2) & 3;
    if (Version == 0 || rateIndex == 3)
        SampleRate = -1;
    else
        SampleRate = kSampleRates[Version - 1][rateIndex];

    if (SampleRate <= 0) {
        FrameLength = 0;
    } else {
        const std::int64_t coefficient = layer == 1 ? 48 : (layer == 3 && Version != 1) ? 72 : 144;
        // The quotient is truncated toward zero as a whole (for Layer I too,
        // not per four-byte slot). Integer division of these small operands
        // gives exactly the truncated real quotient.
        FrameLength =
            static_cast<std::int32_t>(coefficient * BitrateBps() / SampleRate) + PaddingSize();
    }

    Valid = CheckValid();
    return Valid;
}

std::int32_t TMpegFrameHdr::FindFrame(const std::uint8_t* p, std::int32_t count)
{
    if (p == nullptr || count < 4)
        return -1;
    for (std::int32_t i = 0; i <= count - 4; ++i) {
        if (p[i] == 0xFF && (p[i + 1] & 0xE0) == 0xE0 && Decode(p + i, count - i))
            return i;
    }
    return -1;
}

}  // namespace vorn
