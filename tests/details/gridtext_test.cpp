// What the grids show of an event, and the reading rules of the edits.
#include "details/gridtext.h"

#include "download/downloadfixture.h"

#include <gtest/gtest.h>

using namespace vorn;
using namespace vorn::dltest;

namespace {

using Row5 = std::array<std::string, 5>;
using Row10 = std::array<std::string, 10>;
using Row4 = std::array<std::string, 4>;

// Fixes the texts the grids show for a slot, the lookup of a bound file's path and name, and the
// reading of a typed priority. The row tests fill slots of a fresh record and compare whole rows,
// so a shifted column fails as well as a wrong text. A free slot keeps its number and leaves the
// other cells empty, while a slot outside 1 to 62 gives a row with no text at all.
TEST(GridText, HardwareRows)
{
    ProjectRecord r = newRecord();
    bindAudio(r, 7, "/home/u/music/Bell Tone.mp3");
    r.hardware(1) = {1, 1, 0, 1, 0, 0, {}};    // inverted, loop, no priority, no file
    r.hardware(2) = {1, 0, 250, 0, 7, 0, {}};  // normal, pulse
    r.hardware(3) = {1, 7, 3, 9, 7, 0, {}};    // any other polarity is normal, any type but 0 loop
    r.hardware(4) = {2, 1, 3, 1, 7, 0, {}};    // programmed other than 1: free
    r.hardware(5) = {1, 0, 1, 0, 200, 0, {}};  // an index beyond the table names no file

    EXPECT_EQ(hardwareRowCells(r, 1), (Row5{"1", "Inverted", "Loop", "0", ""}));
    EXPECT_EQ(hardwareRowCells(r, 2), (Row5{"2", "Normal", "Pulse", "250", "Bell Tone.mp3"}));
    EXPECT_EQ(hardwareRowCells(r, 3), (Row5{"3", "Normal", "Loop", "3", "Bell Tone.mp3"}));
    EXPECT_EQ(hardwareRowCells(r, 4), (Row5{"4", "", "", "", ""}));
    EXPECT_EQ(hardwareRowCells(r, 5), (Row5{"5", "Normal", "Pulse", "1", ""}));
    EXPECT_EQ(hardwareRowCells(r, 16), (Row5{"16", "", "", "", ""}));
    EXPECT_EQ(hardwareRowCells(r, 0), Row5{});
    EXPECT_EQ(hardwareRowCells(r, 63), Row5{});
}

// Priority 17 is set in each case and may appear in no cell. Bit 0 of days fills the first day
// column and bit 6 the seventh; bit 7 belongs to no day. So 0x80 | 0x40 | 0x04 shows Yes in the
// third and seventh columns, and 0x22, bits 1 and 5, in the second and sixth.
TEST(GridText, TimerRowsShowTimeAndDaysButNoPriority)
{
    ProjectRecord r = newRecord();
    bindAudio(r, 1, "/a/b/ring.wav");
    struct Case {
        std::uint8_t hour, minute, days;
        Row10 cells;
    } cases[] = {
        {9, 5, 0x01, {"1", "09:05", "Yes", "", "", "", "", "", "", "ring.wav"}},
        {23, 59, 0x7F, {"1", "23:59", "Yes", "Yes", "Yes", "Yes", "Yes", "Yes", "Yes", "ring.wav"}},
        {0, 0, 0x80 | 0x40 | 0x04, {"1", "00:00", "", "", "Yes", "", "", "", "Yes", "ring.wav"}},
        {12, 5, 0x22, {"1", "12:05", "", "Yes", "", "", "", "Yes", "", "ring.wav"}},
    };
    for (const auto& c : cases) {
        r.timer(1) = {1, 17, c.days, c.hour, c.minute, 1, 0, {}};
        EXPECT_EQ(timerRowCells(r, 1), c.cells) << int(c.hour) << ":" << int(c.minute);
    }
    EXPECT_EQ(timerRowCells(r, 62), (Row10{"62"}));
}

// The identifier repeats the slot number, but just for a programmed slot: row 41 leaves it empty.
// A path without a folder is shown whole.
TEST(GridText, Rs485RowsShowTheSlotAsIdentifier)
{
    ProjectRecord r = newRecord();
    bindAudio(r, 62, "no-folder.mp3");
    r.rs485(40) = {1, 12, 0, 62, 0, {}};
    EXPECT_EQ(rs485RowCells(r, 40), (Row4{"40", "40", "12", "no-folder.mp3"}));
    EXPECT_EQ(rs485RowCells(r, 41), (Row4{"41", "", "", ""}));
}

// What a screen reader says of a row: the event by name, its settings, the
// file and the description's first line; a free slot only by name.
TEST(GridText, SpokenRowsSayTheWholeEvent)
{
    ProjectRecord r = newRecord();
    bindAudio(r, 3, "/sounds/bell.mp3");
    r.timer(3) = {1, 1, 0x1F, 7, 55, 3, 0, {}};
    r.timer(4) = {1, 9, 0x41, 0, 5, 0, 0, {}};  // Monday and Sunday, no file
    r.timer(4).description.assignCut("Lunch\r\nsecond line");
    r.timer(5) = {1, 2, 0, 12, 0, 3, 0, {}};  // no day
    r.timer(6) = {2, 2, 0x01, 12, 0, 3, 0, {}};  // programmed other than 1: free
    r.hardware(2) = {1, 1, 250, 1, 3, 0, {}};
    r.rs485(62) = {1, 12, 0, 3, 0, {}};
    const struct {
        EventKind kind;
        std::size_t n;
        const char* spoken;
    } cases[] = {
        {kKindTimer, 3, "Timer 3, 07:55, Mo Tu We Th Fr, priority 1, bell.mp3"},
        {kKindTimer, 4, "Timer 4, 00:05, Mo Su, priority 9, no audio file, Lunch"},
        {kKindTimer, 5, "Timer 5, 12:00, no day, priority 2, bell.mp3"},
        {kKindTimer, 6, "Timer 6, not set up"},
        {kKindHardwareTrigger, 2, "Trigger 2, Inverted, Loop, priority 250, bell.mp3"},
        {kKindHardwareTrigger, 16, "Trigger 16, not set up"},
        {kKindRs485Trigger, 62, "RS485 trigger 62, priority 12, bell.mp3"},
        {kKindHardwareTrigger, 17, "Trigger 17, not set up"},  // beyond the inputs: nothing read
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenRow(r, c.kind, c.n), c.spoken);
}

TEST(GridText, AudioFilePathAndName)
{
    ProjectRecord r = newRecord();
    bindAudio(r, 3, "/x/y/\xE9t\xE9.mp3");  // Windows-1252 bytes pass as they are
    EXPECT_EQ(audioFilePath(r, 3), "/x/y/\xE9t\xE9.mp3");
    EXPECT_EQ(audioFileName(r, 3), "\xE9t\xE9.mp3");
    // Index 0, an unbound slot and an index beyond the table all give an empty path instead of an
    // error.
    EXPECT_EQ(audioFilePath(r, 0), "");
    EXPECT_EQ(audioFilePath(r, 4), "");
    EXPECT_EQ(audioFilePath(r, 63), "");
}

// The whole text must be digits with a value of at most 250. Leading zeros are accepted, so "007"
// reads as 7, while blanks, signs and exponents make the text ignored. "0" is read as a value
// here, although the completeness check counts priority 0 as missing.
TEST(GridText, PriorityTexts)
{
    const struct {
        const char* text;
        int value;  // -1: ignored
    } cases[] = {{"1", 1},   {"250", 250}, {"0", 0},   {"007", 7},  {"251", -1}, {"", -1},
                 {" 5", -1}, {"5 ", -1},   {"-1", -1}, {"1e2", -1}, {"1000", -1}};
    for (const auto& c : cases) {
        const auto p = parsePriority(c.text);
        if (c.value < 0)
            EXPECT_FALSE(p) << '"' << c.text << '"';
        else
            EXPECT_EQ(p, c.value) << '"' << c.text << '"';
    }
}

}  // namespace
