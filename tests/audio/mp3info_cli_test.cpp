// vornctl mp3info, run as a program.
#include "audio/mp3fixture.h"
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn {
namespace {

using namespace vorn::testing;

using test::ProgramRun;
using test::vornctl;

// Builds a file whose figures can be worked out by hand: 48000 bytes of audio at 128 kbit/s last
// 48000 * 8 / 128000 = 3 s, and the tag brings the size to 48128 bytes. The JSON test and the
// plain test both expect these numbers, so a change here must be carried into both expected texts.
Bytes taggedFile()
{
    Bytes b;
    frame(b, kMpeg1L3_128k_44k_Joint, kLen128k44k);
    // The second header follows at byte 417, where the length of the first frame ends; the bytes
    // after both frames are zeros.
    frame(b, kMpeg1L3_128k_44k_Joint, kLen128k44k);
    padTo(b, 48000);  // 3 s at 128 kbit/s
    // Windows-1252: E9 is "é", 80 is the euro sign; a quote needs escaping.
    append(b, tagBlock({.title = "Caf\xE9 \"80\x80\"",
                        .artist = "Artist",
                        .album = "Album",
                        .year = "2001",
                        .comment = "c",
                        .track = 7,
                        .genre = 17}));
    return b;
}

// Runs the program on a good file, a missing one and one without audio, and compares the whole
// output. With the missing file in the middle, the test also shows that a read error does not stop
// the files after it.
TEST(Mp3InfoCommand, JsonInArgumentOrderWithErrorsAndExitStatus)
{
    // The TempFile objects must live until the program has finished, because their destructors
    // delete the files.
    TempFile tagged("cli_tagged.mp3", taggedFile());
    // 300 bytes of the letter A contain no 0xFF, so no frame header can be found, and the last 128
    // bytes do not start with TAG.
    TempFile junk("cli_junk.mp3", Bytes(300, 0x41));
    // The name is derived from a path that contains the process number, so no other test run is
    // likely to have created it.
    const std::string missing = tagged.path() + ".missing";

    const ProgramRun run = vornctl({"mp3info", "--json", tagged.path(), missing, junk.path()});
    EXPECT_EQ(run.status, 1) << "one file could not be read";
    // The paths go into the expected text as they are, which holds only while the temporary
    // folder's path needs no JSON escapes. The title arrives as UTF-8: E9 becomes C3 A9, 80
    // becomes E2 82 AC, and the quotes get a backslash. A file that cannot be read has size -1 and
    // an "error" member at the end; the file without audio has its real size, 300, and no such
    // member. Both give null for the fitness and for the tag, and -1 as the offset of the first
    // frame.
    const std::string expected = "[\n"
                                 "  {\n"
                                 "    \"path\": \"" + tagged.path() + "\",\n"
                                 "    \"valid\": true,\n"
                                 "    \"sampleRate\": 44100,\n"
                                 "    \"bitRate\": 128,\n"
                                 "    \"channelMode\": \"Joint Stereo\",\n"
                                 "    \"durationMs\": 3000,\n"
                                 "    \"durationText\": \"0:00:03\",\n"
                                 "    \"firstFrameOffset\": 0,\n"
                                 "    \"vbr\": false,\n"
                                 "    \"fileSize\": 48128,\n"
                                 "    \"fitForUnit\": true,\n"
                                 "    \"unfitReasons\": [],\n"
                                 "    \"tag\": {\n"
                                 "      \"title\": \"Caf\xC3\xA9 \\\"80\xE2\x82\xAC\\\"\",\n"
                                 "      \"artist\": \"Artist\",\n"
                                 "      \"album\": \"Album\",\n"
                                 "      \"year\": \"2001\",\n"
                                 "      \"comment\": \"c\",\n"
                                 "      \"track\": 7,\n"
                                 "      \"genre\": 17,\n"
                                 "      \"genreName\": \"Rock\"\n"
                                 "    }\n"
                                 "  },\n"
                                 "  {\n"
                                 "    \"path\": \"" + missing + "\",\n"
                                 "    \"valid\": false,\n"
                                 "    \"sampleRate\": 0,\n"
                                 "    \"bitRate\": 0,\n"
                                 "    \"channelMode\": \"\",\n"
                                 "    \"durationMs\": 0,\n"
                                 "    \"durationText\": \"0\",\n"
                                 "    \"firstFrameOffset\": -1,\n"
                                 "    \"vbr\": false,\n"
                                 "    \"fileSize\": -1,\n"
                                 "    \"fitForUnit\": null,\n"
                                 "    \"unfitReasons\": [],\n"
                                 "    \"tag\": null,\n"
                                 "    \"error\": \"No such file or directory\"\n"
                                 "  },\n"
                                 "  {\n"
                                 "    \"path\": \"" + junk.path() + "\",\n"
                                 "    \"valid\": false,\n"
                                 "    \"sampleRate\": 0,\n"
                                 "    \"bitRate\": 0,\n"
                                 "    \"channelMode\": \"\",\n"
                                 "    \"durationMs\": 0,\n"
                                 "    \"durationText\": \"0\",\n"
                                 "    \"firstFrameOffset\": -1,\n"
                                 "    \"vbr\": false,\n"
                                 "    \"fileSize\": 300,\n"
                                 "    \"fitForUnit\": null,\n"
                                 "    \"unfitReasons\": [],\n"
                                 "    \"tag\": null\n"
                                 "  }\n"
                                 "]\n";
    EXPECT_EQ(run.out, expected);
}

TEST(Mp3InfoCommand, PlainBlockPerFile)
{
    TempFile tagged("cli_plain.mp3", taggedFile());
    const ProgramRun run = vornctl({"mp3info", tagged.path()});
    EXPECT_EQ(run.status, 0);
    // The plain form converts the title to UTF-8 too but leaves its quotes without backslashes.
    // The tag counts as ID3v1.1 because the fixture sets a track number, which puts a zero into
    // byte 125. Blanks align the values, so a longer label would shift every line of this text.
    EXPECT_EQ(run.out, tagged.path() + "\n"
                                       "  File size:          48128 bytes\n"
                                       "  Valid MPEG audio:   yes\n"
                                       "  Sample rate:        44100 Hz\n"
                                       "  Bit rate:           128 kbit/s\n"
                                       "  Channel mode:       Joint Stereo\n"
                                       "  Duration:           0:00:03 (3000 ms)\n"
                                       "  First frame offset: 0\n"
                                       "  Xing header:        no\n"
                                       "  Fit for the unit:   yes\n"
                                       "  Tag:                ID3v1.1\n"
                                       "    Title:            Caf\xC3\xA9 \"80\xE2\x82\xAC\"\n"
                                       "    Artist:           Artist\n"
                                       "    Album:            Album\n"
                                       "    Year:             2001\n"
                                       "    Comment:          c\n"
                                       "    Track:            7\n"
                                       "    Genre:            17 (Rock)\n");
}

// Status 2 is kept for a wrong command line, apart from the 1 that a file which cannot be read
// gives.
TEST(Mp3InfoCommand, BadUsage)
{
    EXPECT_EQ(vornctl({"mp3info"}).status, 2);
    // The test does not create x.mp3. Status 2 instead of 1 therefore shows that the unknown
    // option decides, not the file.
    EXPECT_EQ(vornctl({"mp3info", "--bogus", "x.mp3"}).status, 2);
}

}  // namespace
}  // namespace vorn
