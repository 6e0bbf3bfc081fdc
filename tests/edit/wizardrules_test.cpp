/*
 * Checks the rules behind the wizard's event pages without opening a window: the text of list
 * rows, the event a page starts on, what keeps the user from leaving, where the sound page leads
 * back to, and how a description is stored. Most tests are tables of inputs and expected results,
 * run by one loop that names the failing row. Several rules come in pairs that must undo each
 * other, such as row text and event number, or stored and shown description, and these are also
 * tested as round trips.
 */
#include "edit/wizardrules.h"

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(EventRows, ReadTheirTextAndGiveTheNumberBack)
{
    // A free trigger's row ends in two blanks, as wide as the " >" of a programmed one, while a
    // free timer's row ends right after its number. Reading a row back has to accept each of these
    // endings.
    const struct {
        EventKind kind;
        std::size_t n;
        bool programmed;
        const char* row;
    } cases[] = {
        {kKindHardwareTrigger, 1, false, "Hardware trigger: 1  "},
        {kKindHardwareTrigger, 9, false, "Hardware trigger: 9  "},
        {kKindHardwareTrigger, 12, true, "Hardware trigger: 12 >"},
        {kKindHardwareTrigger, 5, true, "Hardware trigger: 5 >"},
        {kKindTimer, 9, true, "Timer: 9 >"},
        {kKindTimer, 12, false, "Timer: 12"},
        {kKindTimer, 62, true, "Timer: 62 >"},
        {kKindRs485Trigger, 1, false, "RS-485 trigger: 1  "},
        {kKindRs485Trigger, 45, true, "RS-485 trigger: 45 >"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eventRowText(c.kind, c.n, c.programmed), c.row);
        EXPECT_EQ(eventNumberFromRow(c.kind, c.row), c.n) << c.row;
    }
    // Every row of every list reads back as its own number.
    for (EventKind kind : {kKindHardwareTrigger, kKindTimer, kKindRs485Trigger})
        for (std::size_t n = 1; n <= eventCount(kind); ++n)
            for (bool programmed : {false, true})
                EXPECT_EQ(eventNumberFromRow(kind, eventRowText(kind, n, programmed)), n);
}

TEST(EventRows, RefuseRowsThatNameNoEventOfTheKind)
{
    // The numbers 17 and 63 lie one past the last event of their kind, and 0 lies before the
    // first. The other rows have another kind's prefix, no digits, a letter before the digit, or
    // no text at all.
    const struct {
        EventKind kind;
        const char* row;
    } cases[] = {
        {kKindHardwareTrigger, "Hardware trigger: 17  "}, {kKindHardwareTrigger, "Hardware trigger: 0  "},
        {kKindHardwareTrigger, "Timer: 3"},              {kKindTimer, "Timer: "},
        {kKindTimer, "Timer: x1"},                       {kKindRs485Trigger, "RS-485 trigger: 63 >"},
        {kKindRs485Trigger, ""},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(eventNumberFromRow(c.kind, c.row)) << c.row;
}

TEST(PriorityList, RowIndexIsThePriority)
{
    const auto rows = priorityRows();
    // One blank row for "not chosen" plus priorities 1 to 250, so a row index can be used as the
    // priority without conversion.
    ASSERT_EQ(rows.size(), 251u);
    EXPECT_EQ(rows[0], "");
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], std::to_string(i));
    EXPECT_EQ(priorityRow(0), 0);
    EXPECT_EQ(priorityRow(5), 5);
    EXPECT_EQ(priorityRow(250), 250);
    EXPECT_EQ(priorityRow(251), 0);  // a damaged value shows as not chosen
}

TEST(FirstEventToShow, KeepsTheEventOnlyWhenItIsOneOfThePage)
{
    // The current number may be left over from another kind's page. 40 is a valid timer and stays,
    // but there are only 16 hardware triggers, so there it falls back to 1, as 0 does.
    const struct {
        EventKind kind;
        std::uint8_t current, shown;
    } cases[] = {
        {kKindHardwareTrigger, 0, 1},  {kKindHardwareTrigger, 16, 16}, {kKindHardwareTrigger, 40, 1},
        {kKindTimer, 40, 40},          {kKindTimer, 0, 1},             {kKindRs485Trigger, 12, 12},
        {kKindRs485Trigger, 63, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstEventToShow(c.kind, c.current), c.shown) << int(c.kind) << " " << int(c.current);
}

TEST(PageStart, ANewEventOpensOnTheFirstFreeOfThePagesKind)
{
    // Triggers 1, 2 and 4 are taken, so the first free one is the gap at 3, not the number after
    // the last one used.
    ProjectRecord r{};
    r.hardware(1).programmed = 1;
    r.hardware(2).programmed = 1;
    r.hardware(4).programmed = 1;
    r.timer(1).programmed = 2;  // a damaged flag is not programmed
    // With all 62 RS-485 triggers in use there is no free event, which is reported as nullopt and
    // not as a number.
    for (std::size_t n = 1; n <= 62; ++n)
        r.rs485(n).programmed = 1;
    EXPECT_EQ(firstFreeEvent(r, kKindHardwareTrigger), 3u);
    EXPECT_EQ(firstFreeEvent(r, kKindTimer), 1u);
    EXPECT_EQ(firstFreeEvent(r, kKindRs485Trigger), std::nullopt);

    const struct {
        EventKind kind;
        std::uint8_t current;
        bool anew;
        std::uint8_t event;
        bool ready;
    } cases[] = {
        // Started anew: the first free event, whatever another kind left behind.
        {kKindHardwareTrigger, 40, true, 3, true},
        {kKindTimer, 3, true, 1, true},
        // All in use: the page opens as before, on an event it can show.
        {kKindRs485Trigger, 12, true, 12, false},
        {kKindRs485Trigger, 0, true, 1, false},
        // Shown again for the user's own event: that event stays.
        {kKindHardwareTrigger, 4, false, 4, false},
        {kKindHardwareTrigger, 40, false, 1, false},
    };
    // The page is ready to edit only where it was started anew and a free event was found; the
    // timer row moves from 3 to 1 although 3 is free as well.
    for (const auto& c : cases) {
        const PageStart got = pageStart(r, c.kind, c.current, c.anew);
        EXPECT_EQ(got.event, c.event) << int(c.kind) << " " << int(c.current);
        EXPECT_EQ(got.readyToEdit, c.ready) << int(c.kind) << " " << int(c.current);
    }
}

TEST(PageLeaveProblem, ChecksInThePagesOrder)
{
    // The flags are, in order: enabled, priority chosen, days chosen, and opened ready to edit,
    // which is false when left out. noDays lacks a priority too, so its rows show that a timer's
    // days are asked for before its priority.
    const PageShown freeEvent{false, false, false};
    const PageShown noPriority{true, false, true};
    const PageShown noDays{true, false, false};
    const PageShown complete{true, true, true};
    const PageShown readyNoDays{false, false, false, true};
    const PageShown readyWithDays{false, false, true, true};
    // A null problem means the page may be left. A free event stops only Next, but one that is
    // enabled and incomplete stops Close as well, so no half-filled event is left behind.
    const struct {
        EventKind kind;
        PageExit exit;
        PageShown shown;
        const char* problem;
    } cases[] = {
        {kKindHardwareTrigger, PageExit::Next, freeEvent, "The trigger Is Not enabled!"},
        {kKindHardwareTrigger, PageExit::Close, freeEvent, nullptr},
        {kKindHardwareTrigger, PageExit::Next, noPriority, "No Priority was selected for this trigger!"},
        {kKindHardwareTrigger, PageExit::Close, noPriority, "No Priority was selected for this trigger!"},
        {kKindHardwareTrigger, PageExit::Next, complete, nullptr},
        {kKindRs485Trigger, PageExit::Next, freeEvent, "The trigger Is Not enabled!"},
        {kKindRs485Trigger, PageExit::Next, noPriority, "No Priority was selected for this trigger!"},
        {kKindTimer, PageExit::Next, freeEvent, "The selected timer Is Not enabled!"},
        {kKindTimer, PageExit::Close, freeEvent, nullptr},
        {kKindTimer, PageExit::Next, noDays, "One or more Active Days must be selected"},
        {kKindTimer, PageExit::Close, noDays, "One or more Active Days must be selected"},
        {kKindTimer, PageExit::Next, noPriority, "No Priority was selected for this trigger!"},
        {kKindTimer, PageExit::Close, complete, nullptr},
        // Opened ready to edit: NEXT > asks for what is missing, CLOSE leaves the event free.
        {kKindHardwareTrigger, PageExit::Next, readyWithDays, "No Priority was selected for this trigger!"},
        {kKindHardwareTrigger, PageExit::Close, readyWithDays, nullptr},
        {kKindTimer, PageExit::Next, readyNoDays, "One or more Active Days must be selected"},
        {kKindTimer, PageExit::Close, readyNoDays, nullptr},
    };
    for (const auto& c : cases) {
        const char* got = pageLeaveProblem(c.kind, c.exit, c.shown);
        // This comparison accepts null pointers and treats null as different from an empty string,
        // so "no problem" must really be null.
        EXPECT_STREQ(got, c.problem) << int(c.kind) << (c.exit == PageExit::Next ? " next" : " close");
    }
}

TEST(SoundPageReturn, LeadsBackToThePageThatOpenedIt)
{
    // Only marks 0, 1, 3 and 7 lead to pages of their own here; the other values tried, up to 255,
    // lead to page 6.
    const struct {
        std::uint8_t returnPage, next;
    } cases[] = {{3, 4}, {0, 0}, {1, 1}, {7, 2}, {2, 6}, {4, 6}, {6, 6}, {255, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(nextPageAfterSound(c.returnPage), c.next) << int(c.returnPage);
    // Each set-up page's mark brings the loop back to that page.
    const struct {
        EventKind kind;
        std::uint8_t page;
    } pages[] = {{kKindHardwareTrigger, kPageHardwareTrigger}, {kKindTimer, kPageTimer},
                 {kKindRs485Trigger, kPageRs485Trigger}};
    for (const auto& p : pages)
        EXPECT_EQ(nextPageAfterSound(returnPageOf(p.kind)), p.page);
    // The round trip above would also hold for another mark that leads to the same page, so the
    // value itself is checked here.
    EXPECT_EQ(returnPageOf(kKindRs485Trigger), 7);
}

TEST(Description, IsStoredWithCrLfInTheFilesCodePageOrRefused)
{
    // The limit is 254 bytes, counted in the stored form: 253 letters and a "\n" become 255 bytes
    // and are refused. Text that is both too long and not storable, as in the last row, gets the
    // not-storable message. The memo is UTF-8, so the 9 bytes of the accented row are stored as 6.
    const struct {
        std::string memo;
        std::optional<std::string> stored;
        const char* refusal = nullptr;
    } cases[] = {
        {"Front door", "Front door"},
        {"two\nlines", "two\r\nlines"},
        {"two\r\nlines", "two\r\nlines"},
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},  // é and € are in Windows-1252
        {"\xE6\x97\xA5", std::nullopt, kDescriptionNotStorableText},  // a CJK character is not
        {std::string(254, 'x'), std::string(254, 'x')},
        {std::string(255, 'x'), std::nullopt, kDescriptionTooLongText},
        {std::string(253, 'x') + "\n", std::nullopt, kDescriptionTooLongText},  // a line break takes two bytes
        {std::string(300, 'x') + "\xE6\x97\xA5", std::nullopt, kDescriptionNotStorableText},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storedDescription(c.memo), c.stored) << c.memo.substr(0, 20);
        EXPECT_STREQ(descriptionRefusal(c.memo), c.refusal) << c.memo.substr(0, 20);
        // Only accepted text has stored bytes to read back; a refused row ends with the checks
        // above.
        if (c.stored) {
            CountedText<255> field{};
            ASSERT_TRUE(field.assign(*c.stored));
            // The shown text has plain "\n" line breaks, so a memo typed with "\r\n" comes back
            // without its "\r". Removing one is enough, because no row has more than one line
            // break.
            std::string back = c.memo;
            if (auto p = back.find("\r\n"); p != std::string::npos)
                back.erase(p, 1);
            EXPECT_EQ(memoDescription(field), back);
        }
    }
}

}  // namespace
}  // namespace vorn
