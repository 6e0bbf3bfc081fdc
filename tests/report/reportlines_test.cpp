// The report's detail lines as sequences: which sections, headings, data lines
// and blank lines come out of a record, with and without pages ending.
#include "report/reportlines.h"

#include "project/project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace vorn;
using namespace vorn::report;

namespace {

// A line as one string: "# Section" for a heading, "-" for a blank line,
// otherwise the seven cells joined by '|'.
std::string describe(const ReportLine& line)
{
    if (line.heading) {
        switch (line.section) {
        case Section::Hardware:
            return "# Hardware";
        case Section::Timers:
            return "# Timers";
        case Section::Rs485:
            return "# Rs485";
        }
    }
    // Tested after the heading, so a heading is reported as one whatever its cells hold.
    if (line.blank())
        return "-";
    std::string s;
    for (std::size_t i = 0; i < kColumnCount; ++i)
        s += (i ? "|" : "") + line.cells[i];
    return s;
}

// Runs the generator; the page ends before the lines whose indexes are in
// pageEnds (counted over the lines returned so far).
std::vector<std::string> run(const ProjectRecord& record, const std::set<std::size_t>& pageEnds = {})
{
    std::vector<std::string> out;
    ReportRows rows(record);
    for (;;) {
        if (pageEnds.count(out.size()))
            rows.endOfPage();
        auto line = rows.next();
        if (!line)
            break;
        out.push_back(describe(*line));
        if (out.size() > 1000)
            break;  // a generator that never ends fails below instead of hanging
    }
    return out;
}

// Polarity and input type both follow the lowest bit of n: even slots print Normal and Pulse, odd
// ones Inverted and Loop. Audio index 0 stands for no file and leaves that cell empty.
void hardware(ProjectRecord& r, std::size_t n, std::uint8_t audio = 0)
{
    auto& e = r.hardware(n);
    e.programmed = 1;
    e.polarity = n % 2;
    e.inputType = n % 2;
    e.priority = static_cast<std::uint8_t>(n);
    e.audioIndex = audio;
    e.description.assign("hw " + std::to_string(n));
}

// The default days 0x45 are 0x01 + 0x04 + 0x40, printed as Mo,We,So, and the default time prints
// with leading zeros as 07:05. The audio index is left as initProject set it, which prints as an
// empty cell.
void timer(ProjectRecord& r, std::size_t n, std::uint8_t hour = 7, std::uint8_t minute = 5, std::uint8_t days = 0x45)
{
    auto& e = r.timer(n);
    e.programmed = 1;
    e.priority = 250;
    e.hour = hour;
    e.minute = minute;
    e.days = days;
    e.description.assign("tm " + std::to_string(n));
}

void rs485(ProjectRecord& r, std::size_t n, std::uint8_t audio = 0)
{
    auto& e = r.rs485(n);
    e.programmed = 1;
    e.priority = 1;
    e.audioIndex = audio;
    e.description.assign("rs " + std::to_string(n));
}

// One row of the table: setUp fills a freshly initialised record, pageEnds goes to run(), and
// expected holds the lines in the notation of describe().
struct SequenceCase {
    const char* name;
    std::function<void(ProjectRecord&)> setUp;
    std::set<std::size_t> pageEnds;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup and then prints the name of a failing case
// instead of the raw bytes of the struct.
void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ReportSequence, LinesInOrder)
{
    auto record = std::make_unique<ProjectRecord>();
    initProject(*record);
    // Present in all cases, so an event with audio index 3 must print "door bell.mp3", the name
    // without its folder.
    record->audio(3).path.assign("/home/u/sounds/door bell.mp3");
    GetParam().setUp(*record);
    EXPECT_EQ(run(*record, GetParam().pageEnds), GetParam().expected);
}

// The rows spell out the spacing rule. Hardware and Timers are followed by a blank line unless
// their last slot, 16 or 62, is programmed; Rs485 has none after it. A section without programmed
// events leaves no trace at all.
const SequenceCase kSequences[] = {
    {"NoEvent", [](ProjectRecord&) {}, {}, {}},
    {"HardwareTwoAndFiveEndWithABlankLine",
     [](ProjectRecord& r) {
         hardware(r, 2, 3);
         hardware(r, 5);
     },
     {},
     {"# Hardware", "  2|Normal|Pulse| 2|door bell.mp3|hw 2|", "  5|Inverted|Loop| 5||hw 5|", "-"}},
    {"OnlyHardwareSixteenHasNoBlankLineAndTheNextHeadingFollows",
     [](ProjectRecord& r) {
         // Slot 16 is the last hardware input, so the Rs485 heading follows it directly.
         hardware(r, 16);
         rs485(r, 1);
     },
     {},
     {"# Hardware", "  16|Normal|Pulse| 16||hw 16|", "# Rs485", "  1||| 1||rs 1|"}},
    {"TimerAtFivePastSevenOnMondayWednesdaySunday", [](ProjectRecord& r) { timer(r, 1, 7, 5, 0x01 | 0x04 | 0x40); },
     {},
     {"# Timers", "  1| 07:05|| 250||tm 1|Mo,We,So", "-"}},
    {"TimerDaysAllAndNone",
     [](ProjectRecord& r) {
         timer(r, 3, 23, 59, 0x7F);
         // 0x80 sets only the bit above the seven days, so the days cell stays empty. Slot 62 is
         // the last timer, which is why no blank line follows.
         timer(r, 62, 0, 0, 0x80);
     },
     {},
     {"# Timers", "  3| 23:59|| 250||tm 3|Mo,Tu,We,Th,Fr,Sa,So", "  62| 00:00|| 250||tm 62|"}},
    {"Rs485SlotSixtyTwoIsListedAndTheReportEndsWithoutBlankLine", [](ProjectRecord& r) { rs485(r, 62, 3); },
     {},
     {"# Rs485", "  62||| 1|door bell.mp3|rs 62|"}},
    {"OnlyProgrammedEqualToOneCounts",
     [](ProjectRecord& r) {
         // The helper programs the slot in full and the next line changes just the flag, so
         // nothing but the value 2 can keep the event out.
         hardware(r, 4);
         r.hardware(4).programmed = 2;
         timer(r, 9);
         r.timer(9).programmed = 0xFF;
     },
     {},
     {}},
    {"AllThreeSections",
     [](ProjectRecord& r) {
         hardware(r, 1);
         timer(r, 2);
         rs485(r, 3);
     },
     {},
     {"# Hardware", "  1|Inverted|Loop| 1||hw 1|", "-", "# Timers", "  2| 07:05|| 250||tm 2|Mo,We,So", "-",
      "# Rs485", "  3||| 1||rs 3|"}},
    {"NewPageInTheMiddleOfASectionRepeatsItsHeading",
     [](ProjectRecord& r) {
         // The page ends after the heading and slot 2. Slot 5 is still to come in the section, so
         // its heading is printed again first, and slot 9 follows without another.
         hardware(r, 2);
         hardware(r, 5);
         hardware(r, 9);
     },
     {2},
     {"# Hardware", "  2|Normal|Pulse| 2||hw 2|", "# Hardware", "  5|Inverted|Loop| 5||hw 5|",
      "  9|Inverted|Loop| 9||hw 9|", "-"}},
    {"NewPageInTheRs485Section",
     [](ProjectRecord& r) {
         rs485(r, 10);
         rs485(r, 62);
     },
     {2},
     {"# Rs485", "  10||| 1||rs 10|", "# Rs485", "  62||| 1||rs 62|"}},
    {"NewPageBeforeASectionsHeadingPrintsItOnce",
     [](ProjectRecord& r) {
         // The line due at index 2 is the Timers heading itself; the new page must not add a
         // second one.
         hardware(r, 16);
         timer(r, 1);
     },
     {2},
     {"# Hardware", "  16|Normal|Pulse| 16||hw 16|", "# Timers", "  1| 07:05|| 250||tm 1|Mo,We,So", "-"}},
    {"NewPageBeforeTheBlankLineRepeatsNoHeading",
     [](ProjectRecord& r) {
         // The line due at index 2 is the blank line that closes the section. It comes without a
         // heading, and the page end is not carried over to double the Rs485 heading.
         hardware(r, 2);
         rs485(r, 5);
     },
     {2},
     {"# Hardware", "  2|Normal|Pulse| 2||hw 2|", "-", "# Rs485", "  5||| 1||rs 5|"}},
    {"NewPageBeforeAnEmptySectionPrintsNoHeadingForIt",
     [](ProjectRecord& r) {
         // The page ends after the blank line, when Timers would be next. It has no events, so the
         // new page goes straight to Rs485.
         hardware(r, 2);
         rs485(r, 5);
     },
     {3},
     {"# Hardware", "  2|Normal|Pulse| 2||hw 2|", "-", "# Rs485", "  5||| 1||rs 5|"}},
};

// Test names built from parameters must be unique and may hold only letters, digits and
// underscores, which is why the case names are written as one word.
INSTANTIATE_TEST_SUITE_P(Report, ReportSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportRows, FullProjectListsEveryEventOnceInSlotOrder)
{
    auto record = std::make_unique<ProjectRecord>();
    initProject(*record);
    for (std::size_t n = 1; n <= kHardwareInputs; ++n)
        hardware(*record, n);
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        timer(*record, n);
        rs485(*record, n);
    }
    // Hardware slots 17..62 are never set by the program; a damaged file that
    // sets them still lists only the unit's 16 inputs.
    record->hardwareTriggers[20].programmed = 1;

    // A page ends every seven lines.
    std::set<std::size_t> ends;
    // The bound only has to lie beyond the last line; 140 events with their headings and repeats
    // stay well below 400.
    for (std::size_t i = 7; i < 400; i += 7)
        ends.insert(i);
    std::vector<std::string> numbers;
    std::vector<std::string> sections;
    for (const auto& line : run(*record, ends)) {
        if (line[0] == '#') {
            // A heading repeated on a new page counts once. A section that came back after another
            // one would be added again and fail the comparison.
            if (sections.empty() || sections.back() != line)
                sections.push_back(line);
        } else if (line != "-") {
            // Keeps the number cell with its leading spaces, the form numberText gives, so the
            // lists can be compared directly.
            numbers.push_back(line.substr(0, line.find('|')));
        }
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"# Hardware", "# Timers", "# Rs485"}));
    std::vector<std::string> expected;
    for (std::size_t n = 1; n <= 16; ++n)
        expected.push_back(numberText(n));
    // Two passes: the timers and then the RS-485 triggers, each with slots 1 to 62.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t n = 1; n <= 62; ++n)
            expected.push_back(numberText(n));
    EXPECT_EQ(numbers, expected);
}

TEST(ReportRows, AudioFileIsTheNameWithoutFolderAndNothingForAnUnusableIndex)
{
    auto record = std::make_unique<ProjectRecord>();
    initProject(*record);
    record->audio(62).path.assign("/a/b/last.mp3");
    record->audio(5).path.assign("plain.mp3");
    // Index 62 is the highest usable one. Index 7 is in range but has no path, while 0, 63 and 255
    // lie outside the slots; all four must print nothing instead of reading a wrong entry.
    struct {
        std::uint8_t index;
        const char* text;
    } const cases[] = {{62, "last.mp3"}, {5, "plain.mp3"}, {0, ""}, {7, ""}, {63, ""}, {255, ""}};
    for (const auto& c : cases) {
        // Writes slot 1 again on each round, so the report stays at two lines, the heading and
        // this event.
        rs485(*record, 1, c.index);
        const auto lines = reportLines(*record);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].cells[AudioFile], c.text) << "audio index " << int(c.index);
    }
}

TEST(ReportLayout, SectionsShowTheirCellsAcrossTheWholeBand)
{
    // Timers hide the input type, and RS-485 triggers have neither time nor days; there the number
    // cell grows from 56 to 224 to fill the space.
    struct {
        Section section;
        std::vector<Column> visible;
        int numberWidth;
    } const cases[] = {
        {Section::Hardware, {Number, Second, Type, Priority, AudioFile, Comments, Days}, 56},
        {Section::Timers, {Number, Second, Priority, AudioFile, Comments, Days}, 56},
        {Section::Rs485, {Number, Priority, AudioFile, Comments}, 224},
    };
    for (const auto& c : cases) {
        const LineLayout& layout = sectionLayout(c.section);
        std::vector<Column> visible;
        for (std::size_t i = 0; i < kColumnCount; ++i)
            if (layout[i].visible)
                visible.push_back(static_cast<Column>(i));
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(layout[Number].width, c.numberWidth);

        // The heading's top lines run along the whole band without a gap, and
        // cells only overlap where the days lie over the input type.
        std::vector<std::pair<int, int>> spans;
        for (Column col : visible)
            if (!(col == Type && layout[Days].visible))
                spans.emplace_back(layout[col].left, layout[col].left + layout[col].width);
        // Sorted by left edge, because the order of the columns need not be their order on the
        // page.
        std::sort(spans.begin(), spans.end());
        int end = 0;
        for (auto [from, to] : spans) {
            // Each cell must start where the one before ended, beginning at 0; a gap or an overlap
            // shows up here, and a band not filled to its right edge in the check after the loop.
            EXPECT_EQ(from, end);
            end = to;
        }
        EXPECT_EQ(end, kBandWidth);

        // Heading titles stand only in visible cells.
        const ReportLine heading = headingLine(c.section);
        for (std::size_t i = 0; i < kColumnCount; ++i) {
            if (!layout[i].visible) {
                EXPECT_EQ(heading.cells[i], "");
            }
        }
    }
}

TEST(ReportText, StoredTextsPrintAsUtf8WithoutControlCharacters)
{
    // CR LF, a lone CR and a lone LF each become one line feed. Tab, escape and delete each become
    // one space, which leaves "[2J" as harmless plain text. The five bytes without a Windows-1252
    // character also give a space each, six with the one already there.
    struct {
        std::string stored;
        std::string printed;
    } const cases[] = {
        {"caf\xE9 \x80", "caf\xC3\xA9 \xE2\x82\xAC"},
        {"line 1\r\nline 2\rline 3\nline 4", "line 1\nline 2\nline 3\nline 4"},
        {"tab\there\x1B[2J\x7F", "tab here [2J "},
        {"undefined \x81\x8D\x8F\x90\x9D", "undefined      "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printText(c.stored), c.printed);
}

TEST(ReportHeader, FieldsComeFromTheirOwnTexts)
{
    auto record = std::make_unique<ProjectRecord>();
    initProject(*record);
    auto& r = *record;
    // Each field gets a different text, so two fields swapped in pageHeader cannot go unnoticed.
    // Category and keywords are filled too, and must not turn up in the seven fields compared
    // below.
    r.title.assign("t");
    r.subject.assign("s");
    r.author.assign("a");
    r.manager.assign("m");
    r.company.assign("c");
    r.category.assign("category");
    r.keywords.assign("keywords");
    r.comments.assign("one\r\ntwo");
    r.summaryDate.assign("2026-12-16");
    const PageHeader h = pageHeader(r);
    EXPECT_EQ((std::vector<std::string>{h.date, h.title, h.subject, h.author, h.manager, h.company, h.comments}),
              (std::vector<std::string>{"2026-12-16", "t", "s", "a", "m", "c", "one\ntwo"}));
}

}  // namespace
