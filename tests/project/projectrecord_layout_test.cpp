#include "project/projectrecord.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace vorn;

// Slot addresses of the ".psf" file, computed by hand.
TEST(ProjectRecordLayout, SlotsLieAtTheirFileOffsets)
{
    static ProjectRecord r{};
    auto off = [&](const void* p) {
        return static_cast<std::size_t>(static_cast<const unsigned char*>(p)
                                        - reinterpret_cast<const unsigned char*>(&r));
    };
    EXPECT_EQ(off(&r.copyAudioFiles), 8u);
    EXPECT_EQ(off(&r.memorySizeKB), 9u);
    EXPECT_EQ(off(&r.title), 15u);
    EXPECT_EQ(off(&r.comments), 722u);
    EXPECT_EQ(off(&r.summaryDate), 978u);
    EXPECT_EQ(off(&r.downloadStamp), 989u);
    EXPECT_EQ(off(&r.magic2), 991u);
    EXPECT_EQ(off(&r.audio(1)), 999u + 265u);
    EXPECT_EQ(off(&r.audio(62).bitRate), 999u + 265u * 62 + 258);
    EXPECT_EQ(off(&r.hardware(16).description), 17694u + 262u * 15 + 6);
    EXPECT_EQ(off(&r.timer(62).audioIndex), 33938u + 263u * 61 + 5);
    EXPECT_EQ(off(&r.rs485(62).description), 50244u + 261u * 61 + 5);
    EXPECT_EQ(off(&r.rs485(62)) + sizeof(Rs485TriggerEntry), 66426u);
}
