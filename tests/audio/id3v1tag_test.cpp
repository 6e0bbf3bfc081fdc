/*
 * Checks the reading of the 128-byte ID3v1 block at the end of an MP3 file. Most tests build a
 * block with tagBlock, hand it to ParseBlock and compare the fields; the last one goes through
 * ReadFromStream, which has to find the block first. Present tells whether a tag was found, and
 * NoTrackNumber tells the two layouts of the comment field apart.
 */
#include "audio/id3v1tag.h"

#include "audio/audiostream.h"
#include "audio/mp3fixture.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

using namespace vorn::testing;

TEST(ID3v1Tag, Version10Fields)
{
    Bytes block = tagBlock({.title = " Lead blank",
                            .artist = "Artist",
                            .album = "Album",
                            .year = "1999",
                            .comment = "Comment filling all thirty ch.",
                            .genre = 17});
    // Bytes 125 and 126 belong to the comment: no track number.
    TID3v1Tag tag;
    // The comment fills bytes 97 to 126, so byte 125 holds the letter h. As it is not zero, byte
    // 126 is text and no track number.
    tag.ParseBlock(block.data(), 128);
    ASSERT_TRUE(tag.Present);
    EXPECT_EQ(tag.Title, " Lead blank");
    EXPECT_EQ(tag.Artist, "Artist");
    EXPECT_EQ(tag.Album, "Album");
    EXPECT_EQ(tag.Year, "1999");
    EXPECT_EQ(tag.Comment, "Comment filling all thirty ch.");
    EXPECT_TRUE(tag.NoTrackNumber);
    EXPECT_EQ(tag.Track, 0);
    EXPECT_EQ(tag.Genre, 17);
    EXPECT_EQ(tag.GenreName, "Rock");
}

TEST(ID3v1Tag, Version11TrackEndsTheComment)
{
    // The 28 characters end at byte 124; a zero at 125 then marks byte 126 as the track. Genre 255
    // is kept as a number although it has no name.
    Bytes block = tagBlock({.comment = "Twenty-eight characters long", .track = 7, .genre = 255});
    TID3v1Tag tag;
    tag.ParseBlock(block.data(), 128);
    ASSERT_TRUE(tag.Present);
    EXPECT_FALSE(tag.NoTrackNumber);
    EXPECT_EQ(tag.Track, 7);
    EXPECT_EQ(tag.Comment, "Twenty-eight characters long");
    EXPECT_EQ(tag.Genre, 255);
    EXPECT_EQ(tag.GenreName, "");
}

struct TextCase {
    const char* name;
    // A string_view with the sv suffix keeps the zeros inside the text; a plain C string would end
    // at the first one.
    std::string_view raw;  // the 30 bytes of the title field
    const char* expected;
};

class TitleTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TitleTextTest, CutAtZeroAndTrimmedAtTheEnd)
{
    Bytes block = tagBlock({});
    put(block, 3, GetParam().raw);
    TID3v1Tag tag;
    tag.ParseBlock(block.data(), 128);
    EXPECT_EQ(tag.Title, GetParam().expected);
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Texts, TitleTextTest,
    ::testing::Values(TextCase{"BlanksThenZeros", "Song  \0\0\0\0"sv, "Song"},
                      TextCase{"TextAfterZeroIgnored", "Song\0Hidden"sv, "Song"},
                      TextCase{"PaddedWithBlanks", "Song                          "sv, "Song"},
                      TextCase{"ControlCharactersAtEnd", "Song\t\r\n\x01"sv, "Song"},
                      TextCase{"LeadingBlanksStay", "  Song"sv, "  Song"},
                      TextCase{"FullThirty", "123456789012345678901234567890"sv, "123456789012345678901234567890"},
                      TextCase{"Windows1252Kept", "Caf\xE9"sv, "Caf\xE9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ID3v1Tag, NoTagWithoutExactMarkOrWithShortBlock)
{
    TID3v1Tag tag;
    Bytes lower = tagBlock({.mark = "tag", .title = "x"});
    tag.ParseBlock(lower.data(), 128);
    EXPECT_FALSE(tag.Present);

    Bytes good = tagBlock({.title = "x"});
    // The buffer holds a whole tag; the count of 127 alone makes the parser refuse it.
    tag.ParseBlock(good.data(), 127);
    EXPECT_FALSE(tag.Present);
}

TEST(ID3v1Tag, GenreNamesRunFromBluesToSynthpop)
{
    EXPECT_EQ(genreName(0), "Blues");
    EXPECT_EQ(genreName(79), "Hard Rock");
    EXPECT_EQ(genreName(80), "Folk");
    EXPECT_EQ(genreName(147), "Synthpop");
    EXPECT_EQ(genreName(148), "");
    EXPECT_EQ(genreName(-1), "");
}

TEST(ID3v1Tag, ReadFromStreamTakesTheLast128Bytes)
{
    Bytes b(50, 0xAA);
    append(b, tagBlock({.title = "End"}));
    TMemoryAudioStream stream(b);
    stream.Seek(10);
    TID3v1Tag tag;
    // The size counts from the current position, not from the start of the file: 10 + 168 = 178 is
    // the end, and the tag starts at 178 - 128 = 50.
    tag.ReadFromStream(stream, 168);
    EXPECT_TRUE(tag.Present);
    EXPECT_EQ(tag.Title, "End");

    stream.Seek(51);
    // From 51 only 127 bytes are left, one too few for a tag. The object still holds the tag read
    // above, so Present must be cleared here.
    tag.ReadFromStream(stream, 127);
    EXPECT_FALSE(tag.Present);
    EXPECT_EQ(stream.Position(), 51) << "nothing is read";
}

}  // namespace
}  // namespace vorn
