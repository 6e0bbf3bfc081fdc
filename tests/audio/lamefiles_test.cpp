// The analyser against files made by a real encoder (tests/fixtures/audio/make.sh).
#include "audio/audiosummary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vorn {
namespace {

const std::string kFolder = std::string(VORN_SOURCE_DIR) + "/tests/fixtures/audio/";

TEST(LameFiles, FiguresAgreeWithTheEncoder)
{
    std::ifstream expected(kFolder + "expected.txt");
    ASSERT_TRUE(expected) << "missing " << kFolder << "expected.txt";
    std::string line;
    int files = 0;
    // One object serves all files in turn, so a figure left over from the file before would show
    // as a mismatch.
    TAudioInfo info;
    while (std::getline(expected, line)) {
        if (line.empty())
            continue;
        std::istringstream in(line);
        std::string name, mode, title;
        std::int32_t sampleRate = 0, bitrate = 0, durationMs = 0;
        int vbr = 0;
        in >> name >> sampleRate >> bitrate >> mode >> durationMs >> vbr >> std::ws;
        // The title is the rest of the line because it may contain blanks; a lone "-" stands for a
        // file without a tag.
        std::getline(in, title);
        // The mode is written with underscores, since >> would stop at a blank: "Joint_Stereo"
        // becomes "Joint Stereo".
        for (char& c : mode)
            if (c == '_')
                c = ' ';
        SCOPED_TRACE(name);

        const TAudioSummary s = summariseAudioFile(info, kFolder + name);
        // A failure here ends the whole test, so the files listed after this one are not checked.
        ASSERT_FALSE(s.ReadFailed) << s.ErrorText;
        EXPECT_TRUE(s.Valid);
        EXPECT_EQ(s.FirstFrameOffset, 0);
        EXPECT_EQ(s.SampleRate, sampleRate);
        EXPECT_EQ(s.Bitrate, bitrate);
        EXPECT_EQ(s.ChannelModeName, mode);
        EXPECT_EQ(s.DurationMs, durationMs);
        EXPECT_EQ(s.IsVBR, vbr != 0);
        EXPECT_EQ(s.Tag.Present, title != "-");
        if (s.Tag.Present) {
            EXPECT_EQ(s.Tag.Title, title);
            EXPECT_EQ(s.Tag.Artist, "VORN");
            EXPECT_EQ(s.Tag.Track, 3);
            EXPECT_EQ(s.Tag.GenreName, "Blues");
        }
        ++files;
    }
    // An empty list would otherwise pass without a single check.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace vorn
