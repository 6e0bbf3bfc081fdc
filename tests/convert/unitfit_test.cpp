// Which MP3 files suit the unit, by their first frame's header and Xing frame.
#include "convert/unitfit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace vorn;

// Decodes four-byte MPEG headers and compares the problems found with an exact list, order
// included. The variable bit rate flag is set by hand, as a bare header has no Xing frame to tell
// it.
TEST(UnitFit, HeaderRulesAsATable)
{
    struct Case {
        std::vector<std::uint8_t> header;
        bool vbr;
        std::vector<std::string> problems;
    };
    // In the third byte the upper four bits give the bit rate and the next two the sample rate: in
    // MPEG-1, 0x90 means 44100 Hz, 0x94 48000 Hz and 0x98 32000 Hz.
    const Case cases[] = {
        {{0xFF, 0xFB, 0x90, 0x64}, false, {}},                                  // MPEG-1 III 44100 Hz 128 kbit/s
        {{0xFF, 0xFB, 0x98, 0x64}, false, {}},                                  // 32000 Hz
        {{0xFF, 0xF3, 0x80, 0xC4}, false, {}},                                  // MPEG-2 III 22050 Hz
        {{0xFF, 0xFB, 0x90, 0x64}, true, {"variable bit rate"}},
        {{0xFF, 0xFB, 0x94, 0x64}, false, {"sample rate 48000 Hz"}},
        {{0xFF, 0xF3, 0x84, 0xC4}, false, {"sample rate 24000 Hz"}},
        {{0xFF, 0xFB, 0x00, 0x64}, false, {"free format"}},
        {{0xFF, 0xFD, 0x90, 0x64}, false, {"layer II"}},
        {{0xFF, 0xFF, 0x14, 0x00}, true, {"layer I", "variable bit rate", "sample rate 48000 Hz"}},
    };
    for (const Case& c : cases) {
        TAudioInfo info;
        ASSERT_TRUE(info.Header.Decode(c.header.data(), 4));
        info.IsVBR = c.vbr;
        EXPECT_EQ(unitFitProblems(info), c.problems) << unitFitText(c.problems);
    }
    EXPECT_EQ(unitFitText({"variable bit rate", "sample rate 48000 Hz"}),
              "Not fit for the VORN Hardware: variable bit rate, sample rate 48000 Hz");
    TAudioInfo none;
    // Without a decoded header the list is empty too, so an empty list alone does not prove a file
    // fit.
    EXPECT_TRUE(unitFitProblems(none).empty());
}
