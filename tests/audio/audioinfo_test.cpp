#include "audio/audioinfo.h"

#include "audio/mp3fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

namespace vorn {
namespace {

using namespace vorn::testing;

struct AnalyseCase {
    const char* name;
    std::function<Bytes()> build;
    bool valid;
    std::int32_t firstFrameOffset;
    bool vbr;
    bool tag;
    std::int32_t durationMs;
};

Bytes twoFramesAt(std::size_t offset, const Bytes& header, std::size_t length, std::size_t total)
{
    Bytes b;
    pad(b, offset);
    frame(b, header, length);
    frame(b, header, length);
    padTo(b, total);
    return b;
}

// 32064 bytes of CBR 128k audio (2.004 s), whose last 128 bytes are a tag
// block with the given mark: 1 s when it counts as a tag, 2 s when as audio.
Bytes cbrWithTagMark(std::string_view mark)
{
    Bytes b = twoFramesAt(0, kMpeg1L3_128k_44k_Joint, kLen128k44k, 32064 - 128);
    append(b, tagBlock({.mark = mark, .title = "Song"}));
    return b;
}

Bytes xingFile(const Bytes& header, std::size_t length, std::size_t xingAt, bool countFlag)
{
    Bytes b;
    xingFrame(b, header, length, xingAt, countFlag, 1000);
    frame(b, header, length);
    padTo(b, 5000);
    return b;
}

class AnalyseTest : public ::testing::TestWithParam<AnalyseCase> {};

TEST_P(AnalyseTest, FindsFrameValidityXingTagAndDuration)
{
    const AnalyseCase& c = GetParam();
    TMemoryAudioStream stream(c.build());
    TAudioInfo info;
    info.Analyse(stream, stream.Size());
    EXPECT_EQ(info.Header.Valid, c.valid);
    EXPECT_EQ(info.FirstFrameOffset, c.firstFrameOffset);
    EXPECT_EQ(info.IsVBR, c.vbr);
    EXPECT_EQ(info.Tag.Present, c.tag);
    if (c.valid) {
        EXPECT_EQ(info.DurationMs, c.durationMs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AnalyseTest,
    ::testing::Values(
        AnalyseCase{"Empty", [] { return Bytes{}; }, false, -1, false, false, 0},
        // 1,000,000 bytes with a tag: 999,872 audio bytes at 128 kbit/s = 62.49 s.
        AnalyseCase{"CbrMegabyteWithTag",
                    [] {
                        Bytes b = twoFramesAt(0, kMpeg1L3_128k_44k_Joint, kLen128k44k, 1000000 - 128);
                        append(b, tagBlock({.title = "Title"}));
                        return b;
                    },
                    true, 0, false, true, 62000},
        // Behind a 4096-byte leading block: 47,999 audio bytes (2.99 s); with
        // the leading block counted it would be 3 s.
        AnalyseCase{"FrameAt4096",
                    [] {
                        Bytes b = twoFramesAt(4096, kMpeg1L3_128k_44k_Joint, kLen128k44k, 4096 + 47999);
                        put(b, 0, "ID3");
                        return b;
                    },
                    true, 4096, false, false, 2000},
        // The search reads the first 10296 bytes: a header at 10292 is the last found.
        AnalyseCase{"FrameAt10292",
                    [] { return twoFramesAt(10292, kMpeg1L3_128k_44k_Joint, kLen128k44k, 12000); }, true, 10292,
                    false, false, 0},
        AnalyseCase{"FrameAt10293",
                    [] { return twoFramesAt(10293, kMpeg1L3_128k_44k_Joint, kLen128k44k, 12000); }, false, -1,
                    false, false, 0},
        // A header across the first two 128-byte reads.
        AnalyseCase{"FrameAcrossReads",
                    [] { return twoFramesAt(126, kMpeg1L3_128k_44k_Joint, kLen128k44k, 2000); }, true, 126, false,
                    false, 0},
        // One frame length on there is no header.
        AnalyseCase{"InvalidSuccessor",
                    [] {
                        Bytes b;
                        frame(b, kMpeg1L3_128k_44k_Joint, kLen128k44k);
                        padTo(b, 2000);
                        return b;
                    },
                    false, 0, false, false, 0},
        // The successor is checked only when its four bytes lie below the
        // end: with 421 bytes the first header stands, with 422 it is checked.
        AnalyseCase{"SuccessorBeyondEnd",
                    [] {
                        Bytes b;
                        frame(b, kMpeg1L3_128k_44k_Joint, kLen128k44k);
                        padTo(b, 421);
                        return b;
                    },
                    true, 0, false, false, 0},
        AnalyseCase{"SuccessorJustInside",
                    [] {
                        Bytes b;
                        frame(b, kMpeg1L3_128k_44k_Joint, kLen128k44k);
                        padTo(b, 422);
                        return b;
                    },
                    false, 0, false, false, 0},
        // Xing: 1000 frames of 1152 samples at 44100 Hz = 26.12 s.
        AnalyseCase{"XingMpeg1WithCount", [] { return xingFile(kMpeg1L3_128k_44k_Joint, kLen128k44k, 36, true); },
                    true, 0, true, false, 26000},
        AnalyseCase{"XingMpeg1WithoutCount",
                    [] { return xingFile(kMpeg1L3_128k_44k_Joint, kLen128k44k, 36, false); }, true, 0, true, false,
                    0},
        AnalyseCase{"XingMpeg1Mono", [] { return xingFile(kMpeg1L3_128k_44k_Mono, kLen128k44k, 21, true); }, true,
                    0, true, false, 26000},
        // MPEG-2: 1000 frames of 576 samples at 22050 Hz = 26.12 s.
        AnalyseCase{"XingMpeg2WithCount", [] { return xingFile(kMpeg2L3_64k_22k_Stereo, kLen64k22k, 21, true); },
                    true, 0, true, false, 26000},
        AnalyseCase{"XingMpeg2WithoutCount",
                    [] { return xingFile(kMpeg2L3_64k_22k_Stereo, kLen64k22k, 21, false); }, true, 0, true, false, 0},
        AnalyseCase{"XingMpeg2Mono", [] { return xingFile(kMpeg2L3_64k_22k_Mono, kLen64k22k, 13, true); }, true, 0,
                    true, false, 26000},
        // The mark at the mono place of a stereo frame is not looked at:
        // constant bit rate over 5000 bytes.
        AnalyseCase{"XingAtWrongPlace", [] { return xingFile(kMpeg1L3_128k_44k_Joint, kLen128k44k, 21, true); },
                    true, 0, false, false, 0},
        AnalyseCase{"TagMarkUpperCase", [] { return cbrWithTagMark("TAG"); }, true, 0, false, true, 1000},
        AnalyseCase{"TagMarkLowerCase", [] { return cbrWithTagMark("tag"); }, true, 0, false, false, 2000},
        // Free format: length 0, so the "next" header is the same one; no
        // bit rate, no playing time.
        AnalyseCase{"FreeFormat",
                    [] {
                        Bytes b;
                        frame(b, kFreeFormat, 4);
                        padTo(b, 3000);
                        return b;
                    },
                    true, 0, false, false, 0},
        // Layer I, 32 kbit/s at 44100 Hz: the next frame is 34 bytes on, not
        // 36 (a length rounded to four-byte slots). 8100 bytes = 2.03 s.
        AnalyseCase{"LayerINextAt34",
                    [] { return twoFramesAt(0, kMpeg1L1_32k_44k, 34, 8100); }, true, 0, false, false, 2000},
        AnalyseCase{"LayerINextAt36",
                    [] {
                        Bytes b;
                        frame(b, kMpeg1L1_32k_44k, 36);
                        frame(b, kMpeg1L1_32k_44k, 36);
                        padTo(b, 8100);
                        return b;
                    },
                    false, 0, false, false, 0},
        // A file that is only a tag block: no frame, but the tag is read.
        AnalyseCase{"OnlyTag", [] { return tagBlock({.title = "T"}); }, false, -1, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioInfo, SearchReadsAtMostTheScanLimitThenSmallPieces)
{
    {
        TMemoryAudioStream noAudio(Bytes(1000000, 0));
        TAudioInfo info;
        info.Analyse(noAudio, noAudio.Size());
        EXPECT_FALSE(info.Header.Valid);
        EXPECT_EQ(info.BytesRead, 10296 + 128) << "search, then the tag block";
    }
    {
        Bytes b = twoFramesAt(0, kMpeg1L3_128k_44k_Joint, kLen128k44k, 1000000 - 128);
        append(b, tagBlock({}));
        TMemoryAudioStream cbr(std::move(b));
        TAudioInfo info;
        info.Analyse(cbr, cbr.Size());
        EXPECT_TRUE(info.Header.Valid);
        EXPECT_EQ(info.BytesRead, 128 + 4 + 12 + 128) << "first read, successor, Xing place, tag";
    }
}

TEST(AudioInfo, AnalysesTheRegionFromTheStreamPosition)
{
    Bytes b(100, 0x55);
    append(b, twoFramesAt(10, kMpeg1L3_128k_44k_Joint, kLen128k44k, 16010));
    TMemoryAudioStream stream(std::move(b));
    stream.Seek(100);
    TAudioInfo info;
    info.Analyse(stream, 1 << 30);  // more than the stream holds: cut to its end
    EXPECT_TRUE(info.Header.Valid);
    EXPECT_EQ(info.FirstFrameOffset, 10);
    EXPECT_EQ(info.DurationMs, 1000);  // 16000 audio bytes at 128 kbit/s
}

// Sizes where the 32-bit figures would overflow fail like a read error; a
// size just below works.
struct OverflowCase {
    const char* name;
    std::int64_t size;
    bool xing;
    bool throws;
};

class OverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(OverflowTest, FailsInsteadOfGivingAWrongFigure)
{
    const OverflowCase& c = GetParam();
    Bytes first;
    if (c.xing)
        xingFrame(first, kMpeg1L3_128k_44k_Joint, kLen128k44k, 36, true, 1000);
    else
        frame(first, kMpeg1L3_128k_44k_Joint, kLen128k44k);
    SparseStream stream(c.size, {{0, first}, {kLen128k44k, kMpeg1L3_128k_44k_Joint}});
    TAudioInfo info;
    if (c.throws) {
        EXPECT_THROW(info.Analyse(stream, stream.Size()), AudioReadError);
    } else {
        info.Analyse(stream, stream.Size());
        EXPECT_TRUE(info.Header.Valid);
        if (!c.xing) {
            EXPECT_EQ(info.DurationMs, 1000 * (c.size * 8 / 128000));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, OverflowTest,
                         ::testing::Values(OverflowCase{"Cbr256MiBLessOne", (std::int64_t(1) << 28) - 1, false, false},
                                           OverflowCase{"Cbr256MiB", std::int64_t(1) << 28, false, true},
                                           // A Xing file needs no byte product.
                                           OverflowCase{"Xing1GiB", std::int64_t(1) << 30, true, false},
                                           OverflowCase{"Xing2GiB", std::int64_t(1) << 31, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioInfo, XingFrameCountBeyondThe32BitPlayingTimeFails)
{
    Bytes b;
    xingFrame(b, kMpeg1L3_128k_44k_Joint, kLen128k44k, 36, true, 0xFFFFFFFFu);
    frame(b, kMpeg1L3_128k_44k_Joint, kLen128k44k);
    TMemoryAudioStream stream(std::move(b));
    TAudioInfo info;
    EXPECT_THROW(info.Analyse(stream, stream.Size()), AudioReadError);
}

// A stream that fails its second read, as a disk error would.
class FailingStream : public TMemoryAudioStream {
public:
    using TMemoryAudioStream::TMemoryAudioStream;
    void ReadExact(std::uint8_t* dst, std::int32_t count) override
    {
        if (++reads_ == 2)
            throw AudioReadError("Input/output error");
        TMemoryAudioStream::ReadExact(dst, count);
    }

private:
    int reads_ = 0;
};

TEST(AudioInfo, ReadErrorLeavesTheFieldsReached)
{
    FailingStream stream(twoFramesAt(0, kMpeg1L3_128k_44k_Joint, kLen128k44k, 5000));
    TAudioInfo info;
    info.DurationMs = 5000;
    EXPECT_THROW(info.Analyse(stream, stream.Size()), AudioReadError);
    EXPECT_EQ(info.FirstFrameOffset, 0);
    EXPECT_EQ(info.DurationMs, 0);
    EXPECT_EQ(info.FileSize, -1);
}

// Random bytes with many sync patterns: every analysis ends, reads within the
// stream and gives consistent results.
TEST(AudioInfo, ArbitraryBytesNeverCrashOrOverrun)
{
    std::mt19937 rng(20261216);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t size = rng() % (round < 2000 ? 600 : 12000);
        Bytes b(size);
        for (auto& x : b) {
            const unsigned r = rng() % 8;
            x = r < 3 ? 0xFF : r < 5 ? static_cast<std::uint8_t>(0xE0 | (rng() & 0x1F)) : static_cast<std::uint8_t>(rng());
        }
        TMemoryAudioStream stream(std::move(b));
        TAudioInfo info;
        ASSERT_NO_THROW(info.Analyse(stream, stream.Size())) << "round " << round;
        EXPECT_LE(info.BytesRead, 10296 + 4 + 12 + 128);
        if (info.Header.Valid) {
            EXPECT_GE(info.FirstFrameOffset, 0);
            EXPECT_LT(info.FirstFrameOffset, static_cast<std::int32_t>(size));
            EXPECT_GE(info.DurationMs, 0);
        }
    }
}

TEST(AudioInfo, LoadFromFileSetsSizeAgeAndAttributes)
{
    TempFile file("load.mp3", twoFramesAt(0, kMpeg1L3_128k_44k_Joint, kLen128k44k, 32000));
    TAudioInfo info;
    info.LoadFromFile(file.path());
    EXPECT_TRUE(info.Header.Valid);
    EXPECT_EQ(info.DurationMs, 2000);
    EXPECT_EQ(info.FileSize, 32000);
    EXPECT_NE(info.FileAge, -1);
    EXPECT_EQ(info.FileAttributes & TAudioInfo::kAttrArchive, TAudioInfo::kAttrArchive);

    TempFile empty("empty.mp3", {});
    info.LoadFromFile(empty.path());
    EXPECT_FALSE(info.Header.Valid);
    EXPECT_EQ(info.FirstFrameOffset, -1);
    EXPECT_FALSE(info.Tag.Present);
    EXPECT_EQ(info.DurationMs, 0);
    EXPECT_EQ(info.FileSize, 0);
}

TEST(AudioInfo, LoadFromFileBlankNameOnlyResets)
{
    TAudioInfo info;
    info.DurationMs = 7000;
    EXPECT_NO_THROW(info.LoadFromFile("  "));
    EXPECT_EQ(info.DurationMs, 0);
    EXPECT_EQ(info.FileSize, -1);
}

TEST(AudioInfo, LoadFromFileRaisesForWhatCannotBeRead)
{
    TAudioInfo info;
    const auto missing = std::filesystem::temp_directory_path() / "vorn_audio_test_missing.mp3";
    EXPECT_THROW(info.LoadFromFile(missing.string()), AudioReadError);
    EXPECT_THROW(info.LoadFromFile(std::filesystem::temp_directory_path().string()), AudioReadError);
}

TEST(AudioInfo, LoadFromFileOf256MiBFails)
{
    // A sparse file: only the first frames are written.
    TempFile file("large.mp3", twoFramesAt(0, kMpeg1L3_128k_44k_Joint, kLen128k44k, 1000));
    std::filesystem::resize_file(file.path(), std::uintmax_t(1) << 28);
    TAudioInfo info;
    EXPECT_THROW(info.LoadFromFile(file.path()), AudioReadError);
    EXPECT_LT(info.BytesRead, 1000);
}

}  // namespace
}  // namespace vorn
