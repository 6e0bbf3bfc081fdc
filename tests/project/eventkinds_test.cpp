// The event-kind table: the words a user types, and the fields it reaches.
#include "project/eventkinds.h"

#include <gtest/gtest.h>

#include <memory>

namespace vorn {
namespace {

// Case and the hyphen in "RS-485" make no difference, and an added plural s is taken, as in "hws".
// The bare "s" must still match nothing, although an empty word is all that remains without its s.
TEST(EventKinds, TakeTheWordsAUserTypes)
{
    const struct {
        const char* word;
        std::optional<EventKind> kind;
    } cases[] = {
        {"hw", kKindHardwareTrigger},   {"hardware", kKindHardwareTrigger}, {"Hardware", kKindHardwareTrigger},
        {"inputs", kKindHardwareTrigger}, {"timer", kKindTimer},           {"TIMERS", kKindTimer},
        {"schedule", kKindTimer},       {"rs485", kKindRs485Trigger},       {"RS-485", kKindRs485Trigger},
        {"disk", std::nullopt},         {"", std::nullopt},                 {"s", std::nullopt},
        {"hws", kKindHardwareTrigger},  {"rs", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kindFromWord(c.word), c.kind) << c.word;
}

// Values go in through the record and come out through the accessors, and once the other way
// round, so a mixed-up table or an index off by one shows. Numbers start at 1 and end at 16 for
// hardware triggers, at 62 for the others.
TEST(EventKinds, ReachTheFieldsOfEachTable)
{
    auto r = std::make_unique<ProjectRecord>();
    *r = ProjectRecord{};
    r->hardware(16).priority = 7;
    r->timer(62).audioIndex = 9;
    r->rs485(1).description.assign("door");
    r->rs485(2).programmed = 1;
    EXPECT_EQ(priorityOf(*r, kKindHardwareTrigger, 16), 7);
    EXPECT_EQ(audioIndexOf(*r, kKindTimer, 62), 9);
    EXPECT_EQ(descriptionOf(*r, kKindRs485Trigger, 1).view(), "door");
    EXPECT_TRUE(isProgrammed(*r, kKindRs485Trigger, 2));
    // Entry 1 has a description but is still not programmed: only the flag counts.
    EXPECT_FALSE(isProgrammed(*r, kKindRs485Trigger, 1));
    programmedFlag(*r, kKindTimer, 5) = 1;
    EXPECT_EQ(r->timer(5).programmed, 1);
    // Equal addresses show that the bytes are the entry itself within the record, not a copy.
    EXPECT_EQ(entryBytes(*r, kKindTimer, 5), reinterpret_cast<std::uint8_t*>(&r->timer(5)));

    EXPECT_TRUE(validEvent(kKindHardwareTrigger, 16));
    EXPECT_FALSE(validEvent(kKindHardwareTrigger, 17));
    EXPECT_TRUE(validEvent(kKindRs485Trigger, 62));
    EXPECT_FALSE(validEvent(kKindTimer, 0));
    // A cast can produce a value that names no kind. Number 1 is in range for the real kinds, so
    // the refusal must come from the kind.
    EXPECT_FALSE(validEvent(static_cast<EventKind>(3), 1));
}

}  // namespace
}  // namespace vorn
