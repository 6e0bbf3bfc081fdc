// Undo and redo over the details view's core operations: after each undo the
// project file is the file as it was before that change.
#include "edit/undohistory.h"

#include "project/projectops.h"
#include "download/downloadfixture.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorn;
using namespace vorn::dltest;

namespace {

class UndoHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.record = newRecord();
        bindAudio(doc.record, 1, "/music/one.mp3");
        bindAudio(doc.record, 2, "/music/two.mp3");
        doc.record.hardware(2) = {1, 0, 4, 0, 1, 0, {}};
        doc.record.timer(5) = {1, 3, 0x01, 7, 30, 2, 0, {}};
        doc.record.rs485(9) = {1, 8, 0, 2, 0, {}};
        doc.projectPath = dir / "p.psf";
        doc.projectOpen = true;
        createProjectFile(doc.projectPath, doc.record);
    }
    std::vector<std::uint8_t> onDisk() const { return readBytes(doc.projectPath); }
    // A change made in place, then saved, as the view's panel edits are.
    std::function<void()> edit(std::function<void(ProjectRecord&)> change)
    {
        return [this, change] {
            change(doc.record);
            saveProject(doc);
        };
    }

    TempFolder dir;
    ProjectDocument doc;
    test::RecordingMessages messages;
    UndoHistory history;
};

TEST_F(UndoHistoryTest, EachUndoSavesTheFileAsItWasBeforeThatChange)
{
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"priority", edit([](ProjectRecord& r) { r.hardware(2).priority = 9; })},
        {"polarity", edit([](ProjectRecord& r) { r.hardware(2).polarity = 1; })},
        {"description", edit([](ProjectRecord& r) { r.rs485(9).description.assign("Gate"); })},
        {"days", edit([](ProjectRecord& r) { r.timer(5).days = 0x7F; })},
        {"time", edit([](ProjectRecord& r) { r.timer(5).hour = 18; })},
        {"move 2 to 6", [&] { moveEvent(doc, kKindHardwareTrigger, 2, 6, false); }},
        {"enable 3", edit([](ProjectRecord& r) { r.hardware(3).programmed = 1; })},
        {"new file", edit([](ProjectRecord& r) { r.hardware(3).audioIndex = 2; })},
        {"delete timer 5", [&] { clearEvent(doc, kKindTimer, 5); }},
        {"delete rs485 9", [&] { clearEvent(doc, kKindRs485Trigger, 9); }},
        {"delete 6", [&] { clearEvent(doc, kKindHardwareTrigger, 6); }},
        {"delete 3, the last user of file 2", [&] { clearEvent(doc, kKindHardwareTrigger, 3); }},
    };
    std::vector<std::vector<std::uint8_t>> before, after;
    for (const auto& step : steps) {
        before.push_back(onDisk());
        history.remember(doc.record);
        step.change();
        after.push_back(onDisk());
        EXPECT_NE(after.back(), before.back()) << step.name;
    }
    for (std::size_t i = std::size(steps); i-- > 0;) {
        ASSERT_TRUE(history.undo(doc)) << steps[i].name;
        EXPECT_EQ(onDisk(), before[i]) << steps[i].name;
    }
    EXPECT_FALSE(history.undo(doc));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        ASSERT_TRUE(history.redo(doc)) << steps[i].name;
        EXPECT_EQ(onDisk(), after[i]) << steps[i].name;
    }
    EXPECT_FALSE(history.redo(doc));
}

TEST_F(UndoHistoryTest, KeystrokesOfOneFieldAreOneStepAndEmptyStepsArePassedOver)
{
    const auto start = onDisk();
    for (const char* text : {"G", "Ga", "Gat", "Gate"}) {
        history.remember(doc.record, "description rs485 9");
        doc.record.rs485(9).description.assign(text);
        saveProject(doc);
    }
    history.remember(doc.record);  // the sound page was left without a new file
    EXPECT_TRUE(history.canUndo(doc.record));
    ASSERT_TRUE(history.undo(doc));
    EXPECT_EQ(onDisk(), start);
    EXPECT_FALSE(history.canUndo(doc.record));

    // A new change forgets the redo; the depth is kept.
    history.remember(doc.record);
    doc.record.hardware(2).priority = 1;
    EXPECT_FALSE(history.canRedo(doc.record));
    UndoHistory shallow(2);
    for (std::uint8_t p = 10; p < 15; ++p) {
        shallow.remember(doc.record);
        doc.record.hardware(2).priority = p;
    }
    EXPECT_TRUE(shallow.undo(doc));
    EXPECT_TRUE(shallow.undo(doc));
    EXPECT_FALSE(shallow.undo(doc));
    EXPECT_EQ(doc.record.hardware(2).priority, 12);
}

// A save that fails puts the record back all the same and says so.
TEST_F(UndoHistoryTest, AFailingSaveStillPutsTheRecordBack)
{
    history.remember(doc.record);
    doc.record.hardware(2).priority = 99;
    makeFile(dir / "plain", 1);
    doc.projectPath = dir / "plain/p.psf";  // cannot be written, also by root
    EXPECT_ANY_THROW(history.undo(doc));
    EXPECT_EQ(doc.record.hardware(2).priority, 4);
    EXPECT_TRUE(history.canRedo(doc.record));
}

// The steps live through the view's closing and showing again, unless the
// record changed elsewhere meanwhile or another project is open.
TEST_F(UndoHistoryTest, ShowingTheViewAgainKeepsItsStepsUnlessTheRecordChangedElsewhere)
{
    const struct {
        const char* name;
        bool forSound;  // the view left for the sound page
        std::function<void()> meanwhile;
        bool kept;
    } cases[] = {
        {"nothing changed", false, [] {}, true},
        {"another window changed it", false, [&] { doc.record.hardware(2).priority = 7; }, false},
        {"the sound page bound a file", true, [&] { doc.record.hardware(2).audioIndex = 2; }, true},
        {"another project", true, [&] { doc.projectPath = dir / "other.psf"; }, false},
    };
    for (const auto& c : cases) {
        SetUp();
        UndoHistory view;
        view.remember(doc.record);
        doc.record.hardware(2).priority = 5;
        if (c.forSound)
            view.viewLeavesForSound();
        view.viewLeft(doc);
        c.meanwhile();
        view.viewShown(doc);
        EXPECT_EQ(view.canUndo(doc.record), c.kept) << c.name;
    }
}

}  // namespace
