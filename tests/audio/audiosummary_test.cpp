/*
 * Checks how the figures of an audio file become a summary and its display texts: small byte
 * images go into temporary files, summariseAudioFile analyses them, and ApplyTo carries the
 * outcome over to four texts. Three outcomes are kept apart: valid audio replaces the texts, a
 * readable file without audio leaves them as they were, and a read error sets them to 0. The
 * TAudioInfo belongs to the caller and can serve several files in turn, so figures of one file
 * must not show up in the next.
 */
#include "audio/audiosummary.h"

#include "audio/mp3fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vorn {
namespace {

using namespace vorn::testing;

struct DurationCase {
    std::int32_t ms;
    const char* text;
};

class DurationTextTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationTextTest, Formats)
{
    EXPECT_EQ(durationText(GetParam().ms), GetParam().text);
}

// Exactly 1000 ms still gives the short text. 3725000 ms is 3725 s = 1 h + 2 min + 5 s. The last
// case lies just under the 32-bit limit of 2147483647 and gives 2147483 s = 596 h 31 min 23 s.
INSTANTIATE_TEST_SUITE_P(Durations, DurationTextTest,
                         ::testing::Values(DurationCase{0, " < 1 s"}, DurationCase{1000, " < 1 s"},
                                           DurationCase{2000, "0:00:02"}, DurationCase{62000, "0:01:02"},
                                           DurationCase{3725000, "1:02:05"},
                                           // Hours go on past a day.
                                           DurationCase{90000000, "25:00:00"},
                                           DurationCase{2147483000, "596:31:23"}));

TEST(AudioSummary, FileSizeTextRoundsHalvesToEven)
{
    // 1000000 / 1024 = 976.56 goes up to 977. The exact halves show the rule: 1.5 gives 2, 2.5
    // gives 2 and 3.5 gives 4, where rounding halves up would give 3 for 2560 bytes.
    EXPECT_EQ(fileSizeText(1000000), "977 Kbyte");
    EXPECT_EQ(fileSizeText(1536), "2 Kbyte");
    EXPECT_EQ(fileSizeText(2560), "2 Kbyte");
    EXPECT_EQ(fileSizeText(3584), "4 Kbyte");
    EXPECT_EQ(fileSizeText(0), "0 Kbyte");
}

Bytes cbrFile()
{
    Bytes b;
    frame(b, kMpeg2L3_64k_22k_Mono, kLen64k22k);
    // This header starts at byte 208, just where the length of the first frame ends.
    frame(b, kMpeg2L3_64k_22k_Mono, kLen64k22k);
    padTo(b, 24000);  // 3 s at 64 kbit/s
    append(b, tagBlock({.title = "Title", .track = 3, .genre = 13}));
    return b;
}

TEST(AudioSummary, ValidFileGivesFiguresAndTexts)
{
    TempFile file("summary_valid.mp3", cbrFile());
    TAudioInfo info;
    const TAudioSummary s = summariseAudioFile(info, file.path());
    EXPECT_FALSE(s.ReadFailed);
    EXPECT_TRUE(s.Valid);
    EXPECT_EQ(s.SampleRate, 22050);
    EXPECT_EQ(s.Bitrate, 64);
    EXPECT_EQ(s.ChannelModeName, "Mono");
    EXPECT_EQ(s.DurationMs, 3000);
    EXPECT_EQ(s.DurationText, "0:00:03");
    // The size includes the tag: 24000 + 128.
    EXPECT_EQ(s.FileSize, 24128);
    EXPECT_TRUE(s.Tag.Present);
    EXPECT_EQ(s.Tag.GenreName, "Pop");

    TAudioSummaryTexts texts{"x", "x", "x", "x"};
    s.ApplyTo(texts);
    EXPECT_EQ(texts.SampleRate, "22050");
    EXPECT_EQ(texts.Bitrate, "64");
    EXPECT_EQ(texts.ChannelMode, "Mono");
    EXPECT_EQ(texts.Duration, "0:00:03");
}

TEST(AudioSummary, InvalidFileShowsZerosAndLeavesTheTexts)
{
    // First a valid file, so that the shared header holds rates...
    TempFile valid("summary_first.mp3", cbrFile());
    TAudioInfo info;
    ASSERT_TRUE(summariseAudioFile(info, valid.path()).Valid);
    // ...which a following file without audio must not show.
    TempFile invalid("summary_invalid.mp3", Bytes(5000, 0x20));
    const TAudioSummary s = summariseAudioFile(info, invalid.path());
    EXPECT_FALSE(s.ReadFailed);
    EXPECT_FALSE(s.Valid);
    EXPECT_EQ(s.SampleRate, 0);
    EXPECT_EQ(s.Bitrate, 0);
    EXPECT_EQ(s.ChannelModeName, "");
    EXPECT_EQ(s.DurationMs, 0);
    EXPECT_EQ(s.DurationText, "0");
    EXPECT_EQ(s.FileSize, 5000);

    TAudioSummaryTexts texts{"a", "b", "c", "d"};
    s.ApplyTo(texts);
    EXPECT_EQ(texts.SampleRate, "a");
    EXPECT_EQ(texts.Duration, "d");
}

TEST(AudioSummary, ReadErrorGivesZeroTextsAndTheReason)
{
    TAudioInfo info;
    const auto missing = std::filesystem::temp_directory_path() / "vorn_audio_test_nothing_here.mp3";
    const TAudioSummary s = summariseAudioFile(info, missing.string());
    EXPECT_TRUE(s.ReadFailed);
    EXPECT_FALSE(s.Valid);
    EXPECT_EQ(s.ErrorText, "No such file or directory");
    EXPECT_EQ(s.DurationText, "0");
    EXPECT_EQ(s.ChannelModeName, "");

    TAudioSummaryTexts texts{"a", "b", "c", "d"};
    s.ApplyTo(texts);
    EXPECT_EQ(texts.SampleRate, "0");
    EXPECT_EQ(texts.Bitrate, "0");
    EXPECT_EQ(texts.ChannelMode, "0");
    EXPECT_EQ(texts.Duration, "0");
    EXPECT_EQ(kAudioReadErrorText,
              "VORN-Console could not read the MP3 tag information, the file might be corrupted or may not be a "
              "valid MP3 Audio file!");
}

}  // namespace
}  // namespace vorn
