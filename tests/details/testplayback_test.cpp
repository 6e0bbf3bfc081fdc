// Test playback against the simulated unit.
#include "details/testplayback.h"

#include "download/downloadfixture.h"
#include "link/link.h"
#include "link/portbackends.h"
#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vorn;
using namespace vorn::dltest;

namespace {

// Plays and stops events on a simulated unit reached through a Link, with a fake clock in place of
// real time. The fixture gives the record a download stamp of 775, and the tests write a stamp
// into the unit's flash; a play command goes out when the two agree and the event names an audio
// file. The other outcomes are checked by their result, the box shown, the beep and the count of
// commands the unit received. SetUp has to build the unit before the link that talks to it.
constexpr const char* kNoConnection = "VORN-Console was unable to establish a connection with your VORN Hardware!";

class TestPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimConfig config;
        config.memoryMB = 8;
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        link = std::make_unique<Link>(*unit, clock, pump);
        record = newRecord();
        bindAudio(record, 9, "/music/nine.mp3");
        // Hardware trigger 3 and timer 62 share audio file 9, so playing either must make the unit
        // report 9, the file's index and not the slot number.
        record.hardware(3) = {1, 0, 1, 0, 9, 0, {}};
        record.timer(62) = {1, 1, 1, 0, 0, 9, 0, {}};
        record.rs485(1) = {1, 1, 0, 0, 0, {}};  // no file
        record.downloadStamp.set(775);
    }
    // Writes the download stamp into the unit's block 4 as a download leaves it.
    void unitStamp(std::uint8_t low, std::uint8_t high)
    {
        // Block 4 starts at byte 4 * 512 = 2048, with the low byte first. The high byte counts
        // 255, not 256, so erased flash reads as 255 * 255 + 255 = 65280.
        unit->flashMemory().program(4 * 512, low);
        unit->flashMemory().program(4 * 512 + 1, high);
    }

    // Members are destroyed in reverse order, so the link goes before the unit, pump and clock it
    // was built on.
    test::FakeClock clock{1000};
    test::CountingPump pump;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<Link> link;
    ProjectRecord record{};
    test::RecordingMessages messages;
};

TEST_F(TestPlaybackTest, RightProjectPlaysTheEventsAudioIndex)
{
    unitStamp(10, 3);  // 3 * 255 + 10 = 775
    for (auto [kind, slot] : {std::pair{kKindHardwareTrigger, 3}, std::pair{kKindTimer, 62}}) {
        EXPECT_EQ(testPlayEvent(record, *link, messages, kind, slot), PlayOutcome::Played);
        EXPECT_EQ(unit->playing(), 9);
        EXPECT_TRUE(stopPlayback(*link, messages));
        EXPECT_EQ(unit->playing(), 0);
    }
    // Two plays and two stops make four: stopping is sent with the same command letter as playing.
    EXPECT_EQ(unit->commandCount('T'), 4);
    EXPECT_EQ(messages.beeps, 0);
    // Each play says what it did.
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.boxes[0].text, "Playing hardware trigger 3 on the unit");
    EXPECT_EQ(messages.boxes[1].text, "Playing timer 62 on the unit");
}

TEST(PlayOutcomeText, NamesTheEventInASentence)
{
    EXPECT_EQ(playOutcomeText(PlayOutcome::Played, kKindTimer, 3), "Playing timer 3 on the unit");
    EXPECT_EQ(playOutcomeText(PlayOutcome::Played, kKindRs485Trigger, 12), "Playing RS-485 trigger 12 on the unit");
    EXPECT_EQ(playOutcomeText(PlayOutcome::NoFile, kKindRs485Trigger, 1),
              "RS-485 trigger 1 has no audio file: there is nothing to play.");
}

TEST_F(TestPlaybackTest, AProjectNeverDownloadedAsksForTheDownloadFirst)
{
    unitStamp(10, 3);
    // The unit carries a valid stamp, yet a record stamp of 0 means this project was never
    // downloaded. That gets a warning of its own instead of the text about differing projects.
    record.downloadStamp.set(0);
    EXPECT_EQ(testPlayEvent(record, *link, messages, kKindHardwareTrigger, 3), PlayOutcome::NotDownloaded);
    EXPECT_EQ(unit->commandCount('T'), 0);
    EXPECT_EQ(messages.beeps, 1);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Warning);
    EXPECT_NE(messages.boxes[0].text.find("has not been downloaded"), std::string::npos);
    EXPECT_NE(messages.boxes[0].text.find("Download the project first"), std::string::npos);
}

TEST_F(TestPlaybackTest, WhatTheUserIsTold)
{
    const std::string differs =
        "The current open project, and the project stored on the VORN Hardware differs,\r\n"
        "thus the files used for playback might not be the same!\r\n"
        "Please re-download your open project, or open the project originally\r\n"
        "downloaded to the VORN Hardware. The original Project File name downloaded \r\n"
        "to the VORN Hardware can be found in the Hardware Status Dialog";
    // The rows also fix the order of the tests. A unit stamp of 0 reports no connection even for
    // an event without a file, while the rows expecting NoFile use 3 * 255 + 10 = 775 so that they
    // get past the stamp test. Low byte 11 gives 776, one off, which is enough to differ.
    const struct {
        const char* name;
        int low, high;  // -1: leave the flash erased (stamp 65280)
        bool absent;
        EventKind kind;
        int slot;
        PlayOutcome outcome;
        const char* box;  // nullptr: an information box, no beep
    } cases[] = {
        {"another project", 11, 3, false, kKindHardwareTrigger, 3, PlayOutcome::DifferentProject, differs.c_str()},
        {"never downloaded", -1, -1, false, kKindHardwareTrigger, 3, PlayOutcome::DifferentProject,
         differs.c_str()},
        {"stamp 0", 0, 0, false, kKindHardwareTrigger, 3, PlayOutcome::NoConnection, kNoConnection},
        {"stamp 0 before the file test", 0, 0, false, kKindRs485Trigger, 1, PlayOutcome::NoConnection,
         kNoConnection},
        {"no unit", 10, 3, true, kKindHardwareTrigger, 3, PlayOutcome::NoConnection, kNoConnection},
        {"no file", 10, 3, false, kKindRs485Trigger, 1, PlayOutcome::NoFile, nullptr},
        {"free slot", 10, 3, false, kKindRs485Trigger, 2, PlayOutcome::NoFile, nullptr},
        {"slot out of range", 10, 3, false, kKindTimer, 63, PlayOutcome::NoFile, nullptr},
    };
    for (const auto& c : cases) {
        // Starts each row with a fresh unit, so neither a stamp programmed by an earlier row nor
        // its absent setting carries over.
        SetUp();
        if (c.low >= 0)
            unitStamp(static_cast<std::uint8_t>(c.low), static_cast<std::uint8_t>(c.high));
        unit->config().absent = c.absent;
        // SetUp does not clear the fixture's messages, so a recorder of its own keeps the counts
        // to this row.
        test::RecordingMessages m;
        EXPECT_EQ(testPlayEvent(record, *link, m, c.kind, c.slot), c.outcome) << c.name;
        EXPECT_EQ(unit->commandCount('T'), 0) << c.name;  // nothing played
        if (c.box) {
            EXPECT_EQ(m.beeps, 1) << c.name;
            ASSERT_EQ(m.boxes.size(), 1u) << c.name;
            EXPECT_EQ(m.boxes[0].icon, MessageIcon::Error);
            EXPECT_EQ(m.boxes[0].text, c.box) << c.name;
        } else {
            EXPECT_EQ(m.beeps, 0) << c.name;
            ASSERT_EQ(m.boxes.size(), 1u) << c.name;
            EXPECT_EQ(m.boxes[0].icon, MessageIcon::Information) << c.name;
            EXPECT_EQ(m.boxes[0].text, playOutcomeText(PlayOutcome::NoFile, c.kind, c.slot)) << c.name;
        }
    }
}

TEST_F(TestPlaybackTest, FailingPlayAndStopSayNoConnection)
{
    unitStamp(10, 3);
    // The read of block 4 takes 8 bytes out, 5 + 512 back; then the unit goes quiet.
    unit->config().silentAfterBytes = unit->bytesFromPc() + unit->bytesToPc() + 8 + 5 + 512;
    // The stamp has been read by now, so the failure falls on the play command itself: the outcome
    // is PlayFailed and not NoConnection, though the user sees the same text.
    EXPECT_EQ(testPlayEvent(record, *link, messages, kKindHardwareTrigger, 3), PlayOutcome::PlayFailed);
    EXPECT_FALSE(stopPlayback(*link, messages));
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text, kNoConnection);
    EXPECT_EQ(messages.boxes[1].text, kNoConnection);
    EXPECT_EQ(messages.beeps, 2);
}

TEST_F(TestPlaybackTest, WithoutPortAccessTheBoxesSayWhy)
{
    const std::string why = "VORN-Console has no access to the parallel port: you may not open /dev/parport0.";
    // A port that cannot be opened carries its reason, which must follow the usual text after an
    // empty line, for stopping as well as playing.
    EmptyPort none(why);
    Link noLink(none, clock, pump);
    EXPECT_EQ(testPlayEvent(record, noLink, messages, kKindHardwareTrigger, 3), PlayOutcome::NoConnection);
    EXPECT_FALSE(stopPlayback(noLink, messages));
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text, std::string(kNoConnection) + "\r\n\r\n" + why);
    EXPECT_EQ(messages.boxes[1].text, std::string(kNoConnection) + "\r\n\r\n" + why);
}

TEST(EventAudioIndex, DamagedIndexNamesNoFile)
{
    ProjectRecord r = newRecord();
    // 62 is the last audio slot. An index beyond it, such as 63 or 255, is treated as no file, and
    // so is the event number 0, which names no slot.
    r.hardware(1).audioIndex = 62;
    r.hardware(2).audioIndex = 63;
    r.rs485(5).audioIndex = 255;
    EXPECT_EQ(eventAudioIndex(r, kKindHardwareTrigger, 1), 62);
    EXPECT_EQ(eventAudioIndex(r, kKindHardwareTrigger, 2), 0);
    EXPECT_EQ(eventAudioIndex(r, kKindRs485Trigger, 5), 0);
    EXPECT_EQ(eventAudioIndex(r, kKindTimer, 0), 0);
}

}  // namespace
