#include "audio/mpegframehdr.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vorn {
namespace {

struct HeaderCase {
    std::array<std::uint8_t, 4> bytes;
    bool valid;
    std::int32_t version, layer, bitrate, sampleRate, frameLength, paddingSize;
    const char* modeName;
};

void PrintTo(const HeaderCase& c, std::ostream* os)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", c.bytes[0], c.bytes[1], c.bytes[2], c.bytes[3]);
    *os << text;
}

class DecodeTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(DecodeTest, DecodesEveryInterpretedField)
{
    const HeaderCase& c = GetParam();
    TMpegFrameHdr h;
    EXPECT_EQ(h.Decode(c.bytes.data(), 4), c.valid);
    EXPECT_EQ(h.Valid, c.valid);
    EXPECT_EQ(h.Version, c.version);
    EXPECT_EQ(h.Layer(), c.layer);
    EXPECT_EQ(h.Bitrate, c.bitrate);
    EXPECT_EQ(h.BitrateBps(), c.bitrate * 1000);
    EXPECT_EQ(h.SampleRate, c.sampleRate);
    EXPECT_EQ(h.PaddingSize(), c.paddingSize);
    EXPECT_EQ(h.ChannelModeName(), c.modeName);
    if (c.valid) {
        EXPECT_EQ(h.FrameLength, c.frameLength);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, DecodeTest,
    ::testing::Values(
        // MPEG-1 Layer III 128k 44.1k, without and with padding.
        HeaderCase{{0xFF, 0xFB, 0x90, 0x64}, true, 1, 3, 128, 44100, 417, 0, "Joint Stereo"},
        HeaderCase{{0xFF, 0xFB, 0x92, 0x64}, true, 1, 3, 128, 44100, 418, 1, "Joint Stereo"},
        // MPEG-2 Layer III: coefficient 72.
        HeaderCase{{0xFF, 0xF3, 0x80, 0xC4}, true, 2, 3, 64, 22050, 208, 0, "Mono"},
        // Layer II, MPEG-1 and MPEG-2: coefficient 144 for both.
        HeaderCase{{0xFF, 0xFD, 0xA0, 0x04}, true, 1, 2, 192, 44100, 626, 0, "Stereo"},
        HeaderCase{{0xFF, 0xF5, 0x80, 0xC0}, true, 2, 2, 64, 22050, 417, 0, "Mono"},
        // Layer I: the whole quotient 48 * 32000 / 44100 = 34.8 is truncated;
        // its padding is four bytes.
        HeaderCase{{0xFF, 0xFF, 0x10, 0x00}, true, 1, 1, 32, 44100, 34, 0, "Stereo"},
        HeaderCase{{0xFF, 0xFF, 0x12, 0x80}, true, 1, 1, 32, 44100, 38, 4, "Dual"},
        // Highest bit rate of each MPEG-1 layer and of MPEG-2 Layers I and III.
        HeaderCase{{0xFF, 0xFF, 0xE0, 0x00}, true, 1, 1, 448, 44100, 487, 0, "Stereo"},
        HeaderCase{{0xFF, 0xFD, 0xE0, 0x00}, true, 1, 2, 384, 44100, 1253, 0, "Stereo"},
        HeaderCase{{0xFF, 0xFB, 0xE4, 0x00}, true, 1, 3, 320, 48000, 960, 0, "Stereo"},
        HeaderCase{{0xFF, 0xF7, 0xE0, 0x00}, true, 2, 1, 256, 22050, 557, 0, "Stereo"},
        HeaderCase{{0xFF, 0xF3, 0xE8, 0x00}, true, 2, 3, 160, 16000, 720, 0, "Stereo"},
        // MPEG-2.5: the MPEG-2 rows at half the sample rate; index 2 is 8000 Hz.
        HeaderCase{{0xFF, 0xE3, 0x18, 0xC0}, true, 3, 3, 8, 8000, 72, 0, "Mono"},
        HeaderCase{{0xFF, 0xE3, 0x80, 0x40}, true, 3, 3, 64, 11025, 417, 0, "Joint Stereo"},
        // Free format is valid, with length 0.
        HeaderCase{{0xFF, 0xFB, 0x00, 0x64}, true, 1, 3, 0, 44100, 0, 0, "Joint Stereo"},
        // Bad bit rate, reserved sample rate, reserved version, reserved layer,
        // incomplete sync.
        HeaderCase{{0xFF, 0xFB, 0xF0, 0x64}, false, 1, 3, -1, 44100, 0, 0, "Joint Stereo"},
        HeaderCase{{0xFF, 0xFB, 0x9C, 0x64}, false, 1, 3, 128, -1, 0, 0, "Joint Stereo"},
        HeaderCase{{0xFF, 0xEB, 0x90, 0x64}, false, 0, 3, -1, -1, 0, 0, "Joint Stereo"},
        HeaderCase{{0xFF, 0xF9, 0x90, 0x64}, false, 1, 0, -1, 44100, 0, 0, "Joint Stereo"},
        HeaderCase{{0xFF, 0xDB, 0x90, 0x64}, false, 1, 3, 128, 44100, 0, 0, "Joint Stereo"}));

TEST(MpegFrameHdr, DecodeWithFewerThanFourBytesChangesNothing)
{
    TMpegFrameHdr h;
    const std::uint8_t good[4] = {0xFF, 0xFB, 0x90, 0x64};
    ASSERT_TRUE(h.Decode(good, 4));
    const std::uint8_t bad[4] = {0xFF, 0xFB, 0xF0, 0x64};
    EXPECT_FALSE(h.Decode(bad, 3));
    EXPECT_TRUE(h.Valid);
    EXPECT_EQ(h.Bitrate, 128);
    EXPECT_EQ(h.HeaderBytes[2], 0x90);
    EXPECT_FALSE(h.Decode(nullptr, 4));
}

TEST(MpegFrameHdr, NewObjectIsZero)
{
    TMpegFrameHdr h;
    EXPECT_FALSE(h.Valid);
    EXPECT_EQ(h.Version, 0);
    EXPECT_EQ(h.Bitrate, 0);
    EXPECT_EQ(h.SampleRate, 0);
    EXPECT_EQ(h.FrameLength, 0);
    EXPECT_FALSE(h.HasSync());
}

struct FindCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::int32_t expected;
};

class FindFrameTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindFrameTest, ReturnsFirstValidHeader)
{
    const FindCase& c = GetParam();
    TMpegFrameHdr h;
    EXPECT_EQ(h.FindFrame(c.bytes.data(), static_cast<std::int32_t>(c.bytes.size())), c.expected);
    EXPECT_EQ(h.Valid, c.expected >= 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, FindFrameTest,
    ::testing::Values(FindCase{"Empty", {}, -1}, FindCase{"ThreeBytes", {0xFF, 0xFB, 0x90}, -1},
                      FindCase{"AtZero", {0xFF, 0xFB, 0x90, 0x64}, 0},
                      // FF E0 has the sync but decodes as reserved: no frame.
                      FindCase{"SyncButInvalid", {0x00, 0xFF, 0xE0, 0x00, 0x00, 0x00}, -1},
                      // The first candidate is invalid, the second is taken.
                      FindCase{"SkipsInvalidCandidate", {0xFF, 0xFB, 0xF0, 0x64, 0xFF, 0xFB, 0x90, 0x64}, 4},
                      // FF followed by a byte below E0 is no candidate.
                      FindCase{"FFThenLowByte", {0xFF, 0x1F, 0xFF, 0xFB, 0x90, 0x64}, 2},
                      // A header in the last three bytes is never tried.
                      FindCase{"HeaderCutAtEnd", {0x00, 0x00, 0xFF, 0xFB, 0x90}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MpegFrameHdr, FindFrameKeepsTheLastRejectedCandidate)
{
    TMpegFrameHdr h;
    const std::uint8_t good[4] = {0xFF, 0xFB, 0x90, 0x64};
    ASSERT_TRUE(h.Decode(good, 4));

    const std::uint8_t none[6] = {0x00, 0xFF, 0x10, 0x00, 0x00, 0x00};
    EXPECT_EQ(h.FindFrame(none, 6), -1);
    EXPECT_TRUE(h.Valid) << "no candidate was decoded, the earlier state stays";

    const std::uint8_t rejected[4] = {0xFF, 0xFB, 0xF0, 0x64};
    EXPECT_EQ(h.FindFrame(rejected, 4), -1);
    EXPECT_FALSE(h.Valid);
    EXPECT_EQ(h.Bitrate, -1);
}

}  // namespace
}  // namespace vorn
