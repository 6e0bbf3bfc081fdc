// The completeness check: its order across the three kinds and its texts.
#include "edit/completeness.h"

#include "download/downloadfixture.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorn;
using namespace vorn::dltest;

namespace {

// Fills what a hardware trigger needs to count as complete: in use, a non-zero priority and an
// audio index. The helper only points at audio 1, so tests bind a file to that entry first.
void completeHardware(ProjectRecord& r, std::size_t n)
{
    r.hardware(n).programmed = 1;
    r.hardware(n).priority = 5;
    r.hardware(n).audioIndex = 1;
}
// A timer needs one thing more than the other kinds, an active day. Any non-zero mask will do for
// the check; 0x41 sets two bits, and zero is what the tests use for "no active day".
void completeTimer(ProjectRecord& r, std::size_t n)
{
    r.timer(n).programmed = 1;
    r.timer(n).priority = 5;
    r.timer(n).audioIndex = 1;
    r.timer(n).days = 0x41;
}
void completeRs485(ProjectRecord& r, std::size_t n)
{
    r.rs485(n).programmed = 1;
    r.rs485(n).priority = 5;
    r.rs485(n).audioIndex = 1;
}

// One row of the table. The setup starts from a record whose slot 1 is complete in all three
// kinds, so a row spells out only what it breaks or adds.
struct CheckCase {
    const char* name;
    std::function<void(ProjectRecord&)> setUp;
    EventKind kind;
    // Slots are numbered from 1, which leaves 0 free to mean that no hit is expected; the kind and
    // message of such a row are never compared.
    int slot;  // 0: complete
    const char* message;
};

class CompletenessTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CompletenessTable, FirstHit)
{
    const CheckCase& c = GetParam();
    ProjectRecord r = newRecord();
    bindAudio(r, 1, "/music/a.mp3");
    completeHardware(r, 1);
    completeTimer(r, 1);
    completeRs485(r, 1);
    // The row's change comes last, because the helpers above would otherwise overwrite a field it
    // had just cleared in slot 1.
    c.setUp(r);
    const auto hit = firstIncompleteEvent(r);
    if (c.slot == 0) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->kind, c.kind);
    EXPECT_EQ(hit->slot, c.slot);
    EXPECT_EQ(hit->message, c.message);
    // Rows with a hit use slots that the grids can show (hardware 1 and 3 at most), so the hidden
    // mark must stay off.
    EXPECT_FALSE(hit->hidden);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompletenessTable,
    ::testing::Values(
        CheckCase{"AllComplete", [](ProjectRecord&) {}, kKindHardwareTrigger, 0, ""},
        CheckCase{"FreeSlotsWithoutAnythingAreNotEvents",
                  [](ProjectRecord& r) {
                      r.hardware(4).programmed = 2;  // only exactly 1 is in use
                      r.timer(9).priority = 0;
                  },
                  kKindHardwareTrigger, 0, ""},
        CheckCase{"HardwareWithoutPriority", [](ProjectRecord& r) { r.hardware(1).priority = 0; },
                  kKindHardwareTrigger, 1,
                  "Trigger 1 is incomplete, please follow the steps required to complete this trigger "
                  "configuration,or alternatively delete this trigger!\r\nTrigger 1: no priority"},
        CheckCase{"HardwareBeforeTimer",
                  [](ProjectRecord& r) {
                      // Both events are incomplete, and the timer has the lower slot number.
                      // Hardware slot 3 must still win over timer 1, since the kind is compared
                      // before the slot. The slot has nothing but its programmed mark, so the
                      // message lists both lacks, joined by a comma.
                      r.timer(1).audioIndex = 0;
                      r.hardware(3).programmed = 1;
                  },
                  kKindHardwareTrigger, 3,
                  "Trigger 3 is incomplete, please follow the steps required to complete this trigger "
                  "configuration,or alternatively delete this trigger!\r\nTrigger 3: no priority, no audio file"},
        CheckCase{"TimerWithoutDays", [](ProjectRecord& r) { r.timer(1).days = 0; }, kKindTimer, 1,
                  "Schedule 1 is incomplete, please follow the steps required to complete this timer "
                  "configuration,or alternatively delete this timer!\r\nTimer 1: no active day"},
        CheckCase{"TimerBeforeRs485AndLowestSlotFirst",
                  [](ProjectRecord& r) {
                      // Three events are incomplete here: RS485 2, timer 40 and timer 12. Timer 40
                      // is broken before timer 12, so a hit at 12 shows that the slot number
                      // decides and not the order of the edits.
                      r.rs485(2).programmed = 1;
                      completeTimer(r, 40);
                      r.timer(40).audioIndex = 0;
                      completeTimer(r, 12);
                      r.timer(12).priority = 0;
                  },
                  kKindTimer, 12,
                  "Schedule 12 is incomplete, please follow the steps required to complete this timer "
                  "configuration,or alternatively delete this timer!\r\nTimer 12: no priority"},
        CheckCase{"Rs485WithoutFile",
                  [](ProjectRecord& r) {
                      // Completing the slot first leaves the file as its only lack, so the message
                      // must end with that one item and not mention the priority.
                      completeRs485(r, 62);
                      r.rs485(62).audioIndex = 0;
                  },
                  kKindRs485Trigger, 62,
                  "RS485 trigger 62 is incomplete, please follow the steps required to complete this RS-485 "
                  "trigger configuration,or alternatively delete this RS-485 trigger!\r\nRS485 trigger 62: no audio file"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record without events gives neither hit nor beep. Then timer 7 and RS485 1 are both programmed
// and bare: the timer is reported although its slot number is higher, with one beep and one box,
// and the box shows the text of the returned hit.
TEST(CheckEventsComplete, ReportsTheFirstHitWithBeepAndBox)
{
    ProjectDocument doc;
    doc.record = newRecord();
    test::RecordingMessages messages;
    EXPECT_FALSE(checkEventsComplete(doc, messages));
    EXPECT_EQ(messages.beeps, 0);

    doc.record.timer(7).programmed = 1;
    doc.record.rs485(1).programmed = 1;
    const auto hit = checkEventsComplete(doc, messages);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->kind, kKindTimer);
    EXPECT_EQ(messages.beeps, 1);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text, hit->message);
}

// A damaged file can hold a programmed hardware slot above the 16 inputs that
// no grid shows: the check names it and offers to clear it.
TEST(CheckEventsComplete, HiddenHardwareSlotIsNamedAndCanBeCleared)
{
    TempFolder dir;
    ProjectDocument doc;
    doc.record = newRecord();
    // Slot 20 is the only user of audio entry 4, so clearing the slot must also empty that entry.
    bindAudio(doc.record, 4, "/music/only-hidden.mp3");
    doc.record.hardware(20).programmed = 1;
    doc.record.hardware(20).audioIndex = 4;  // no priority
    // This second event proves that the check continues after the hidden slot is cleared, instead
    // of ending with success.
    doc.record.rs485(3).programmed = 1;      // incomplete too, but visible
    doc.projectPath = dir / "p.psf";
    // The project is marked open and exists on disk, so that the clearing has a file to be saved
    // to, which is read back below.
    doc.projectOpen = true;
    createProjectFile(doc.projectPath, doc.record);

    const std::string question =
        "Trigger 20 is incomplete, but the VORN Hardware has only 16 trigger inputs, so it cannot be shown or "
        "completed here (the project file may be damaged).\r\n\r\nDo you want to clear trigger 20?";

    // No: the hidden slot is the hit and stays.
    test::RecordingMessages no;
    // No answer is queued in this recorder, and the question then counts as declined.
    auto hit = checkEventsComplete(doc, no);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->hidden);
    EXPECT_EQ(hit->slot, 20);
    ASSERT_EQ(no.boxes.size(), 1u);
    EXPECT_TRUE(no.boxes[0].question);
    EXPECT_EQ(no.boxes[0].text, question);
    EXPECT_EQ(doc.record.hardware(20).programmed, 1);

    // Yes: cleared (its file released, the project saved) and the check goes on.
    test::RecordingMessages yes;
    // One answer is enough: the first box is the question, the second a plain error box for RS485
    // 3 that asks nothing.
    yes.answers = {true};
    hit = checkEventsComplete(doc, yes);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->kind, kKindRs485Trigger);
    EXPECT_EQ(hit->slot, 3);
    EXPECT_EQ(doc.record.hardware(20).programmed, 0);
    EXPECT_TRUE(doc.record.audio(4).path.empty());
    const auto file = readBytes(doc.projectPath);
    ASSERT_EQ(file.size(), kProjectFileSize);
    // Slot 1's byte is at 17694 and each slot takes 262 bytes, so slot n is at 17694 + 262 * (n -
    // 1); for slot 20 that is 17694 + 4978 = 22672.
    EXPECT_EQ(file[17694 + 262 * 19], 0);  // slot 20's programmed byte on disk
    ASSERT_EQ(yes.boxes.size(), 2u);
    EXPECT_FALSE(yes.boxes[1].question);
}

}  // namespace

TEST(PointAtFirstIncompleteEvent, TheViewOpensOnAVisibleHit)
{
    Settings settings("/nonexistent/console.ini", "/");
    AppState state(settings);
    state.doc.record = newRecord();
    // A selection unlike any expected result, so that the calls returning false can be seen to
    // leave it alone.
    state.currentKind = kKindRs485Trigger;
    state.currentEvent = 40;
    EXPECT_FALSE(pointAtFirstIncompleteEvent(state));
    state.doc.record.hardware(17).programmed = 1;  // hidden: the check itself offers to clear it
    EXPECT_FALSE(pointAtFirstIncompleteEvent(state));
    EXPECT_EQ(state.currentEvent, 40);
    state.doc.record.timer(9).programmed = 1;
    // Slot 17 has to go first: hardware is checked before timers, so it would otherwise still be
    // the first hit and timer 9 would not be reached.
    state.doc.record.hardware(17).programmed = 0;
    EXPECT_TRUE(pointAtFirstIncompleteEvent(state));
    EXPECT_EQ(state.currentKind, kKindTimer);
    EXPECT_EQ(state.currentEvent, 9);
}

// One record, both checks: the edit check counts every lack kind by kind, the
// download's pre-check only a missing audio file, slot by slot.
TEST(EventProblems, OrderAndScopeFollowTheCheck)
{
    // Each event below lacks a different thing, so the two lists differ in content as well as in
    // order.
    ProjectRecord r = newRecord();
    bindAudio(r, 1, "/music/a.mp3");
    completeHardware(r, 2);
    r.hardware(2).priority = 0;    // lacks a priority only
    completeTimer(r, 1);
    r.timer(1).audioIndex = 0;     // lacks its file
    completeRs485(r, 1);
    r.rs485(1).audioIndex = 0;     // lacks its file
    completeTimer(r, 4);
    r.timer(4).days = 0;           // lacks a day only
    r.hardware(30).programmed = 1; // a hidden slot that lacks everything

    using Hit = std::pair<EventKind, int>;
    // Keeps only kind and slot of each problem, in the order given, so that a comparison covers
    // both the selection and the sequence.
    auto hits = [&](const CompletenessCheck& check) {
        std::vector<Hit> out;
        for (const EventProblem& p : eventProblems(r, check))
            out.emplace_back(p.kind, p.slot);
        return out;
    };
    // All hardware slots come first, then timers, then RS485, with rising slots inside each kind.
    // Hidden slot 30 is listed like the others.
    EXPECT_EQ(hits(kEditCheck), (std::vector<Hit>{{kKindHardwareTrigger, 2},
                                                  {kKindHardwareTrigger, 30},
                                                  {kKindTimer, 1},
                                                  {kKindTimer, 4},
                                                  {kKindRs485Trigger, 1}}));
    // Hardware 2 and timer 4 drop out because they have a file. The rest is ordered by slot: slot
    // 1 holds two hits, RS485 before timer, and hardware 30 comes last although its kind leads in
    // the edit check.
    EXPECT_EQ(hits(kDownloadCheck),
              (std::vector<Hit>{{kKindRs485Trigger, 1}, {kKindTimer, 1}, {kKindHardwareTrigger, 30}}));

    // A true flag means that the thing is missing, so only the day may be set here.
    const EventLacks day = eventLacks(r, kKindTimer, 4);
    EXPECT_TRUE(day.activeDay);
    EXPECT_FALSE(day.priority || day.audioFile);
    // A day is asked of timers only.
    EXPECT_FALSE(eventLacks(kKindRs485Trigger, true, true, false).any());
}
