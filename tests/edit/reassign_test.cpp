// Reassigning a trigger to another number, and the refusals around it.
#include "edit/reassign.h"
#include "project/projectops.h"

#include "download/downloadfixture.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vorn;
using namespace vorn::dltest;

namespace {

// Each test starts with two bound audio files and a project file that matches the record. The
// tests then edit the record in memory only, so record and file differ until the operation under
// test saves.
class ReassignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.record = newRecord();
        bindAudio(doc.record, 1, "/music/one.mp3");
        bindAudio(doc.record, 2, "/music/two.mp3");
        doc.projectPath = dir / "p.psf";
        doc.projectOpen = true;
        createProjectFile(doc.projectPath, doc.record);
    }
    std::vector<std::uint8_t> onDisk() const { return readBytes(doc.projectPath); }
    // The project file is the record's bytes as they lie in memory. The size is compared first, so
    // that a short file is not read past its end.
    bool diskEqualsRecord() const
    {
        const auto bytes = onDisk();
        return bytes.size() == sizeof doc.record && std::memcmp(bytes.data(), &doc.record, bytes.size()) == 0;
    }
    // Programs a hardware trigger that plays the given audio entry; 0 stands for no file. The
    // whole entry is assigned before the text, so nothing of an earlier description is left behind
    // it.
    void setHardware(std::size_t n, std::uint8_t audio, const char* description)
    {
        auto& e = doc.record.hardware(n);
        e = {1, 1, 42, 1, audio, 0, {}};
        e.description.assign(description);
    }

    TempFolder dir;
    ProjectDocument doc;
    test::RecordingMessages messages;
};

// The move must take the entry as raw bytes: copying the description as text would lose the x
// placed at index 200. Slot 5 is free, so no consent to overwrite is needed.
TEST_F(ReassignTest, MovesEveryByteOfTheEntryAndEmptiesTheSource)
{
    setHardware(2, 1, "front door");
    doc.record.hardware(2).description.chars[200] = 'x';  // beyond the text: copied too
    const HardwareTriggerEntry before = doc.record.hardware(2);

    EXPECT_EQ(moveEvent(doc, kKindHardwareTrigger, 2, 5, false).status, OpStatus::Done);
    EXPECT_EQ(std::memcmp(&doc.record.hardware(5), &before, sizeof before), 0);
    // The source must end up as zeros throughout, not just with its programmed flag cleared.
    HardwareTriggerEntry empty{};
    EXPECT_EQ(std::memcmp(&doc.record.hardware(2), &empty, sizeof empty), 0);
    EXPECT_EQ(doc.record.audio(1).path.view(), "/music/one.mp3");  // the target uses it now
    EXPECT_TRUE(diskEqualsRecord());
}

// RS-485 triggers go up to 62 where hardware triggers stop at 16, so the move from 1 to 62 covers
// both ends.
TEST_F(ReassignTest, Rs485MovesAcrossTheWholeRange)
{
    auto& e = doc.record.rs485(1);
    e = {1, 9, 0, 2, 0, {}};
    e.description.assign("serial");
    EXPECT_EQ(moveEvent(doc, kKindRs485Trigger, 1, 62, false).status, OpStatus::Done);
    EXPECT_EQ(doc.record.rs485(62).priority, 9);
    EXPECT_EQ(doc.record.rs485(62).description.view(), "serial");
    EXPECT_EQ(doc.record.rs485(1).programmed, 0);
    EXPECT_TRUE(diskEqualsRecord());
}

// With audio index 0 there is no file to keep or release, and the move must still reach the disk.
TEST_F(ReassignTest, SourceWithoutFileIsMovedAndSaved)
{
    setHardware(3, 0, "no file yet");
    EXPECT_EQ(moveEvent(doc, kKindHardwareTrigger, 3, 4, false).status, OpStatus::Done);
    EXPECT_EQ(doc.record.hardware(4).description.view(), "no file yet");
    EXPECT_TRUE(diskEqualsRecord());
}

// Overwriting takes two calls: the first, without consent, only returns the question, and the
// caller repeats it with true once the user agrees.
TEST_F(ReassignTest, OverwriteAsksFirst)
{
    setHardware(2, 1, "moved");
    setHardware(5, 2, "overwritten");
    const ProjectRecord before = doc.record;
    // The two triggers set above are not saved yet, so even a save of an unchanged record would
    // alter these bytes and be noticed.
    const auto diskBefore = onDisk();

    const OpOutcome ask = moveEvent(doc, kKindHardwareTrigger, 2, 5, false);
    EXPECT_EQ(ask.status, OpStatus::AskOverwrite);
    EXPECT_EQ(ask.message, "The selected trigger already exists, do you want to overwrite it?");
    EXPECT_EQ(std::memcmp(&doc.record, &before, sizeof before), 0);
    EXPECT_EQ(onDisk(), diskBefore);

    EXPECT_EQ(moveEvent(doc, kKindHardwareTrigger, 2, 5, true).status, OpStatus::Done);
    EXPECT_EQ(doc.record.hardware(5).description.view(), "moved");
    EXPECT_EQ(doc.record.hardware(2).programmed, 0);
    // The overwritten event was the only user of file 2: released, as a delete would.
    EXPECT_TRUE(doc.record.audio(2).path.empty());
    EXPECT_EQ(doc.record.audio(1).path.view(), "/music/one.mp3");
    EXPECT_TRUE(diskEqualsRecord());
}

TEST_F(ReassignTest, OverwriteKeepsAFileThatAnotherEventStillUses)
{
    setHardware(2, 1, "moved");
    setHardware(5, 2, "overwritten");
    // Only the index is set, not the programmed flag: an entry that merely names the file is
    // enough to keep it.
    doc.record.timer(9).audioIndex = 2;
    EXPECT_EQ(moveEvent(doc, kKindRs485Trigger, 2, 5, true).status, OpStatus::Refused);  // no RS-485 trigger 2
    EXPECT_EQ(moveEvent(doc, kKindHardwareTrigger, 2, 5, true).status, OpStatus::Done);
    EXPECT_EQ(doc.record.audio(2).path.view(), "/music/two.mp3");
}

// Every call passes consent to overwrite, so none of these results can be the overwrite question.
// Moving a trigger onto itself is no error: it reports Unchanged and has no text.
TEST_F(ReassignTest, RefusalsChangeNothing)
{
    setHardware(2, 1, "stays");
    doc.record.rs485(7) = {1, 3, 0, 1, 0, {}};
    const ProjectRecord before = doc.record;
    const auto diskBefore = onDisk();
    const char* hardwareRange =
        "Please choose a trigger number from 1 to 16: the VORN Hardware has 16 trigger inputs.";
    const char* rs485Range = "Please choose an RS485 trigger number from 1 to 62.";

    const struct {
        bool hardware;
        std::size_t source;
        // Signed, so that -1 arrives as -1 and is refused by the range check.
        long target;
        OpStatus status;
        const char* message;  // nullptr: none
    } cases[] = {
        {true, 2, 0, OpStatus::Refused, hardwareRange},
        {true, 2, 17, OpStatus::Refused, hardwareRange},
        {true, 2, 62, OpStatus::Refused, hardwareRange},
        {true, 2, -1, OpStatus::Refused, hardwareRange},
        {false, 7, 0, OpStatus::Refused, rs485Range},
        {false, 7, 63, OpStatus::Refused, rs485Range},
        {true, 2, 2, OpStatus::Unchanged, nullptr},
        {false, 7, 7, OpStatus::Unchanged, nullptr},
        {true, 3, 4, OpStatus::Refused, "Trigger 3 is not set up: there is nothing to reassign."},
        {false, 8, 9, OpStatus::Refused, "RS485 trigger 8 is not set up: there is nothing to reassign."},
        {true, 0, 4, OpStatus::Refused, "Trigger 0 is not set up: there is nothing to reassign."},
    };
    for (const auto& c : cases) {
        const OpOutcome got =
            moveEvent(doc, c.hardware ? kKindHardwareTrigger : kKindRs485Trigger, c.source, c.target, true);
        EXPECT_EQ(got.status, c.status) << c.source << " -> " << c.target;
        // A null message in the table means that the operation must return an empty text.
        EXPECT_EQ(got.message, c.message ? c.message : "") << c.source << " -> " << c.target;
        EXPECT_EQ(std::memcmp(&doc.record, &before, sizeof before), 0) << c.source << " -> " << c.target;
    }
    // Timers have no number to move to; the kind is refused with a text of its own.
    EXPECT_EQ(moveEvent(doc, kKindTimer, 1, 2, true).message, kNotMovableText);
    // Checked once after all the calls: a single stray save would have written the two triggers
    // set at the top.
    EXPECT_EQ(onDisk(), diskBefore);
}

// A slot is offered only if its flag is exactly 0 and its number is within the unit's range. The
// record also has a hardware entry 20, which is free but lies past 16 and must not appear.
TEST_F(ReassignTest, FreeSlotLists)
{
    for (std::size_t n : {1, 2, 16})
        doc.record.hardware(n).programmed = 1;
    doc.record.hardware(5).programmed = 2;  // neither free nor in use: not offered
    doc.record.hardware(20).programmed = 0;
    std::vector<std::uint8_t> hw = freeSlots(doc.record, kKindHardwareTrigger);
    EXPECT_EQ(hw, (std::vector<std::uint8_t>{3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    // All RS-485 slots in use but two, one of them the last, so a loop that ends one short would
    // miss 62.
    for (std::size_t n = 1; n <= 62; ++n)
        doc.record.rs485(n).programmed = n == 33 || n == 62 ? 0 : 1;
    EXPECT_EQ(freeSlots(doc.record, kKindRs485Trigger), (std::vector<std::uint8_t>{33, 62}));
    for (std::size_t n = 1; n <= 16; ++n)
        doc.record.hardware(n).programmed = 1;
    EXPECT_TRUE(freeSlots(doc.record, kKindHardwareTrigger).empty());
}

// The text is trimmed and must then be digits only, from 0 to 62, whatever the kind of trigger. A
// 0 therefore enables APPLY, and it is moveEvent that refuses it, as it does 17 to 62 for hardware
// triggers.
TEST(ReassignTarget, TypedTextEnablesApply)
{
    const struct {
        const char* text;
        int value;  // -1: APPLY disabled
    } cases[] = {{"5", 5}, {"0", 0}, {"62", 62}, {" 7 ", 7}, {"07", 7}, {"63", -1}, {"", -1},
                 {"  ", -1}, {"-1", -1}, {"5a", -1}, {"1 2", -1}, {"999", -1}, {"+5", -1}};
    for (const auto& c : cases) {
        const auto v = parseReassignTarget(c.text);
        // Rejected texts are told by the -1 in the table, which keeps "0", an accepted number,
        // apart from no number at all.
        if (c.value < 0)
            EXPECT_FALSE(v) << '"' << c.text << '"';
        else
            EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    }
}

// The timer and the RS-485 trigger both play file 1. Clearing the first leaves one user and the
// path stays; clearing the second leaves none and the path goes.
TEST_F(ReassignTest, ClearEventKeepsASharedFileAndFreesTheLastUse)
{
    doc.record.timer(4) = {1, 1, 1, 8, 0, 1, 0, {}};
    doc.record.rs485(9) = {1, 1, 0, 1, 0, {}};
    clearEvent(doc, kKindTimer, 4);
    EXPECT_EQ(doc.record.timer(4).programmed, 0);
    EXPECT_EQ(doc.record.audio(1).path.view(), "/music/one.mp3");
    clearEvent(doc, kKindRs485Trigger, 9);
    EXPECT_TRUE(doc.record.audio(1).path.empty());
    EXPECT_TRUE(diskEqualsRecord());
}

}  // namespace
