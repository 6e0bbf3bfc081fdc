// What the details view's panel shows for an event, and which control fixes
// an incomplete one.
#include "details/eventpanel.h"

#include "download/downloadfixture.h"

#include <gtest/gtest.h>

using namespace vorn;
using namespace vorn::dltest;

namespace {

TEST(EventPanel, ShowsTheEventsFieldsAndLeavesAFreeOneEmpty)
{
    // Events name their audio file by table index, here entry 3. The priority is the third field
    // of a hardware trigger but the second of a timer or an RS485 trigger.
    ProjectRecord r = newRecord();
    bindAudio(r, 3, "/music/bell.mp3");
    r.hardware(2) = {1, 1, 4, 1, 3, 0, {}};
    r.hardware(2).description.assign("Gate");
    r.hardware(4) = {1, 0, 251, 0, 0, 0, {}};  // a priority out of range selects no item
    r.timer(5) = {1, 250, 0x41, 7, 5, 3, 0, {}};
    r.rs485(9) = {2, 8, 3, 0, 0, {}};           // programmed other than 1: free

    // The list counts its items from 0 while priorities start at 1, so priority 4 is item 3.
    const EventPanel hw = eventPanel(r, kKindHardwareTrigger, 2);
    EXPECT_TRUE(hw.inUse);
    EXPECT_EQ(hw.priorityItem, 3);
    EXPECT_EQ(hw.description, "Gate");
    EXPECT_EQ(hw.file, "/music/bell.mp3");
    EXPECT_EQ(hw.polarityItem, 1);
    EXPECT_EQ(hw.inputTypeItem, 1);
    EXPECT_EQ(eventPanel(r, kKindHardwareTrigger, 4).priorityItem, -1);

    // Priority 250 becomes item 249. The day bits start with Monday in bit 0, so 0x41 sets the
    // first and the seventh flag. Polarity stays unset, as a timer has none.
    const EventPanel timer = eventPanel(r, kKindTimer, 5);
    EXPECT_EQ(timer.priorityItem, 249);
    EXPECT_EQ(timer.startTime, "07:05");
    EXPECT_EQ(timer.days, (std::array<bool, 7>{true, false, false, false, false, false, true}));
    EXPECT_FALSE(timer.polarityItem);

    // A free event: nothing chosen, and the groups of a hardware trigger are
    // left as they were.
    for (const auto& [kind, n] : {std::pair{kKindRs485Trigger, 9}, std::pair{kKindHardwareTrigger, 16},
                                  std::pair{kKindTimer, 62}}) {
        // A free event gives item 0, unlike the -1 of a programmed event whose priority is out of
        // range.
        const EventPanel free = eventPanel(r, kind, static_cast<std::size_t>(n));
        EXPECT_FALSE(free.inUse) << kind;
        EXPECT_EQ(free.priorityItem, 0) << kind;
        EXPECT_EQ(free.description, "") << kind;
        EXPECT_EQ(free.file, "") << kind;
        EXPECT_FALSE(free.polarityItem) << kind;
        EXPECT_EQ(free.startTime, "") << kind;
        EXPECT_EQ(free.days, (std::array<bool, 7>{})) << kind;
    }
}

TEST(EventPanel, TheFirstFixIsThePriorityThenATimersDaysThenTheFile)
{
    // Where several things are missing, the order decides. Timer 3 lacks all three and gives
    // Priority; timer 4 has priority 2 but neither day nor file and gives FirstDay; timer 5 has
    // day bit 0x10 and is left with the file.
    ProjectRecord r = newRecord();
    r.hardware(1) = {1, 0, 0, 0, 0, 0, {}};
    r.hardware(2) = {1, 0, 5, 0, 0, 0, {}};
    r.timer(3) = {1, 0, 0, 7, 0, 0, 0, {}};
    r.timer(4) = {1, 2, 0, 7, 0, 0, 0, {}};
    r.timer(5) = {1, 2, 0x10, 7, 0, 0, 0, {}};
    r.rs485(6) = {1, 0, 0, 0, 0, {}};
    const struct {
        EventKind kind;
        std::size_t n;
        PanelFix fix;
    } cases[] = {
        {kKindHardwareTrigger, 1, PanelFix::Priority}, {kKindHardwareTrigger, 2, PanelFix::AudioFile},
        {kKindTimer, 3, PanelFix::Priority},           {kKindTimer, 4, PanelFix::FirstDay},
        {kKindTimer, 5, PanelFix::AudioFile},          {kKindRs485Trigger, 6, PanelFix::Priority},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstFix(r, c.kind, c.n), c.fix) << c.kind << " " << c.n;
}

}  // namespace
