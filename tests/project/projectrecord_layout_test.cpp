/*
 * Pins fields of the project and settings records to their byte offsets, measured on a static
 * record and compared with numbers worked out by hand. The offsets are those of the stored files,
 * so a field that moves, grows or gains padding shifts what follows and fails here.
 */
#include "project/projectrecord.h"
#include "project/settings.h"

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
    // Each summary line takes 101 bytes, a length byte and 100 characters: seven of them lead from
    // 15 to 722, where the comments begin.
    EXPECT_EQ(off(&r.title), 15u);
    EXPECT_EQ(off(&r.comments), 722u);
    EXPECT_EQ(off(&r.summaryDate), 978u);
    EXPECT_EQ(off(&r.downloadStamp), 989u);
    EXPECT_EQ(off(&r.magic2), 991u);
    // Slots count from 1, so the first 265 bytes at 999 belong to none of them. With these, 63
    // entries end at 999 + 265 * 63 = 17694, where the hardware slots begin.
    EXPECT_EQ(off(&r.audio(1)), 999u + 265u);
    EXPECT_EQ(off(&r.audio(62).bitRate), 999u + 265u * 62 + 258);
    // Input 16 is the last one, but the timers begin only at 17694 + 262 * 62 = 33938: the file
    // has room for 62 hardware entries.
    EXPECT_EQ(off(&r.hardware(16).description), 17694u + 262u * 15 + 6);
    EXPECT_EQ(off(&r.timer(62).audioIndex), 33938u + 263u * 61 + 5);
    EXPECT_EQ(off(&r.rs485(62).description), 50244u + 261u * 61 + 5);
    // The last slot ends at 66426, the size of a project file.
    EXPECT_EQ(off(&r.rs485(62)) + sizeof(Rs485TriggerEntry), 66426u);
}

// Field offsets inside each slot kind and the summary texts, by hand.
TEST(ProjectRecordLayout, FieldsInsideSlotsAndSummary)
{
    static ProjectRecord r{};
    auto off = [&](const void* p) {
        return static_cast<std::size_t>(static_cast<const unsigned char*>(p)
                                        - reinterpret_cast<const unsigned char*>(&r));
    };
    EXPECT_EQ(off(&r.reserved1), 13u);
    EXPECT_EQ(off(&r.subject), 116u);
    EXPECT_EQ(off(&r.author), 217u);
    EXPECT_EQ(off(&r.manager), 318u);
    EXPECT_EQ(off(&r.company), 419u);
    EXPECT_EQ(off(&r.category), 520u);
    EXPECT_EQ(off(&r.keywords), 621u);

    const std::size_t a5 = 999 + 265 * 5;
    EXPECT_EQ(off(&r.audio(5).path), a5);
    EXPECT_EQ(off(&r.audio(5).sampleRate), a5 + 256);
    EXPECT_EQ(off(&r.audio(5).stereo), a5 + 260);
    EXPECT_EQ(off(&r.audio(5).fileKind), a5 + 261);

    const std::size_t h3 = 17694 + 262 * 2;
    EXPECT_EQ(off(&r.hardware(3).programmed), h3);
    EXPECT_EQ(off(&r.hardware(3).polarity), h3 + 1);
    EXPECT_EQ(off(&r.hardware(3).priority), h3 + 2);
    EXPECT_EQ(off(&r.hardware(3).inputType), h3 + 3);
    EXPECT_EQ(off(&r.hardware(3).audioIndex), h3 + 4);

    const std::size_t t7 = 33938 + 263 * 6;
    EXPECT_EQ(off(&r.timer(7).priority), t7 + 1);
    EXPECT_EQ(off(&r.timer(7).days), t7 + 2);
    EXPECT_EQ(off(&r.timer(7).hour), t7 + 3);
    EXPECT_EQ(off(&r.timer(7).minute), t7 + 4);
    EXPECT_EQ(off(&r.timer(7).description), t7 + 7);

    const std::size_t s2 = 50244 + 261;
    EXPECT_EQ(off(&r.rs485(2).priority), s2 + 1);
    EXPECT_EQ(off(&r.rs485(2).audioIndex), s2 + 3);
}

TEST(SettingsRecordLayout, FieldsLieAtTheirFileOffsets)
{
    static SettingsRecord s{};
    auto off = [&](const void* p) {
        return static_cast<std::size_t>(static_cast<const unsigned char*>(p)
                                        - reinterpret_cast<const unsigned char*>(&s));
    };
    EXPECT_EQ(off(&s.controlPort), 2u);
    EXPECT_EQ(off(&s.statusPort), 4u);
    EXPECT_EQ(off(&s.showWelcome), 11u);
    // Each path takes 256 bytes, a length byte and up to 255 characters, so the five recent
    // entries run from 12 to 1292.
    EXPECT_EQ(off(&s.recent[0]), 12u);
    EXPECT_EQ(off(&s.recent[1]), 268u);
    EXPECT_EQ(off(&s.recent[4]), 1036u);
    EXPECT_EQ(off(&s.lastProjectFolder), 1292u);
    EXPECT_EQ(off(&s.lastAudioFolder), 1548u);
}
