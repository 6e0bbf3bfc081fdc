/*
 * Turns a project record into the text of the printed report, as lines of seven cells that are
 * already formatted, localized and converted to UTF-8. ReportRows is a cursor made of a section, a
 * position and a new-page flag; each request either moves it on or repeats a heading, so lines
 * come out in the order hardware, timers, RS485. For a slot with an event, dataLine() fills the
 * cells with the small text functions, and headingLine() supplies the titles. Layout tables,
 * chosen by section, say where each cell lies. A section without events contributes nothing, not
 * even its heading.
 */
#include "report/reportlines.h"

#include "base/daynames.h"
#include "base/translatable.h"
#include "project/eventkinds.h"
#include "project/codepage.h"
#include "project/project.h"

#include <cstdio>

namespace vorn::report {

namespace {

constexpr std::size_t kTimerSlots = kEventSlots;
constexpr std::size_t kRs485Slots = kEventSlots;

// The rows of each layout table follow the order of the Column enumerators, because cells are
// looked up by that index. Days and Type overlap here: Days covers 112 to 224 and Type 112 to 168,
// which does no harm as hardware lines leave Days empty.
constexpr LineLayout kHardwareLayout = {{
    {true, 0, 56},     // Number
    {true, 56, 56},    // Second: polarity
    {true, 112, 56},   // Type: input type
    {true, 224, 56},   // Priority
    {true, 280, 200},  // AudioFile
    {true, 480, 218},  // Comments
    {true, 112, 112},  // Days: shown, empty
}};

// Type is hidden so that Days can take its place and the free space up to Priority: 112 + 112 =
// 224.
constexpr LineLayout kTimerLayout = {{
    {true, 0, 56},
    {true, 56, 56},    // Second: time
    {false, 112, 56},
    {true, 224, 56},
    {true, 280, 200},
    {true, 480, 218},
    {true, 112, 112},  // Days: the active days
}};

// Number takes 0 to 224, the room of the hidden Second, Type and Days cells, which leaves space
// for the long section title.
constexpr LineLayout kRs485Layout = {{
    {true, 0, 224},    // Number, widened over the next two positions
    {false, 56, 56},
    {false, 112, 56},
    {true, 224, 56},
    {true, 280, 200},
    {true, 480, 218},
    {false, 112, 112},
}};

// The day table's two letters, but the printed report spells Sunday "So".
constexpr const char* kReportSunday = VORN_TR_NOOP("vorn", "So");

// The column titles and the cells' words, in the program's language.
constexpr const char* kPriorityTitle = VORN_TR_NOOP("vorn", "Priority");
constexpr const char* kAudioFileTitle = VORN_TR_NOOP("vorn", "Associated Audio File");
constexpr const char* kTriggerTitle = VORN_TR_NOOP("vorn", " Trigger");
constexpr const char* kPolarityTitle = VORN_TR_NOOP("vorn", "Polarity");
constexpr const char* kTypeTitle = VORN_TR_NOOP("vorn", "Type");
constexpr const char* kTriggerCommentsTitle = VORN_TR_NOOP("vorn", "Trigger Comments");
constexpr const char* kTimerTitle = VORN_TR_NOOP("vorn", " Timer");
constexpr const char* kTimeTitle = VORN_TR_NOOP("vorn", "Time");
constexpr const char* kTimerCommentsTitle = VORN_TR_NOOP("vorn", "Timer Comments");
constexpr const char* kActiveDaysTitle = VORN_TR_NOOP("vorn", "Active Days");
constexpr const char* kRs485Title = VORN_TR_NOOP("vorn", " RS485 Serial Trigger");
constexpr const char* kRs485CommentsTitle = VORN_TR_NOOP("vorn", "RS485 Trigger Comments");
constexpr const char* kInvertedText = VORN_TR_NOOP("vorn", "Inverted");
constexpr const char* kNormalText = VORN_TR_NOOP("vorn", "Normal");
constexpr const char* kLoopText = VORN_TR_NOOP("vorn", "Loop");
constexpr const char* kPulseText = VORN_TR_NOOP("vorn", "Pulse");

// The highest slot of a section, itself included in scans, since slots count from 1. RS485 is
// answered after the switch, so every path returns a value.
std::size_t lastSlot(Section section)
{
    switch (section) {
    case Section::Hardware:
        return kHardwareInputs;
    case Section::Timers:
        return kTimerSlots;
    case Section::Rs485:
        break;
    }
    return kRs485Slots;
}

// The file name of the event's audio slot; empty when the event has none or
// names a slot outside the table.
std::string audioFileText(const ProjectRecord& record, std::uint8_t audioIndex)
{
    // Slots count from 1, so 0 yields an empty cell; the check must come before the record is
    // asked for the slot.
    if (audioIndex < 1 || audioIndex > kAudioSlots)
        return {};
    return fileNameOf(printText(record.audio(audioIndex).path.view()));
}

}  // namespace

// The reference points to a constant table that lives as long as the program, so callers may keep
// it.
const LineLayout& sectionLayout(Section section)
{
    switch (section) {
    case Section::Hardware:
        return kHardwareLayout;
    case Section::Timers:
        return kTimerLayout;
    case Section::Rs485:
        break;
    }
    return kRs485Layout;
}

bool ReportLine::blank() const
{
    if (heading)
        return false;
    for (const auto& c : cells)
        if (!c.empty())
            return false;
    return true;
}

// Cells not set here stay empty and get no title; the timer heading, for instance, has no Type
// title.
ReportLine headingLine(Section section)
{
    ReportLine line{section, true, {}};
    auto& c = line.cells;
    c[Priority] = localText(kPriorityTitle);
    c[AudioFile] = localText(kAudioFileTitle);
    switch (section) {
    case Section::Hardware:
        c[Number] = localText(kTriggerTitle);
        c[Second] = localText(kPolarityTitle);
        c[Type] = localText(kTypeTitle);
        c[Comments] = localText(kTriggerCommentsTitle);
        break;
    case Section::Timers:
        c[Number] = localText(kTimerTitle);
        c[Second] = localText(kTimeTitle);
        c[Comments] = localText(kTimerCommentsTitle);
        c[Days] = localText(kActiveDaysTitle);
        break;
    case Section::Rs485:
        c[Number] = localText(kRs485Title);
        c[Comments] = localText(kRs485CommentsTitle);
        break;
    }
    return line;
}

std::string numberText(std::size_t slot)
{
    return "  " + std::to_string(slot);
}

std::string priorityText(std::uint8_t priority)
{
    return " " + std::to_string(priority);
}

std::string timeText(std::uint8_t hour, std::uint8_t minute)
{
    // Even values out of range fit: 255 and 255 give " 255:255", eight characters and the
    // terminator. Hour 7 and minute 5 give " 07:05".
    char buf[16];
    std::snprintf(buf, sizeof buf, " %02u:%02u", unsigned(hour), unsigned(minute));
    return buf;
}

// Bit 0 is the first entry of the day table and bit 6 is Sunday; bit 7 is ignored. For example
// 0x45 sets bits 0, 2 and 6 and gives three names joined by commas, while 0 gives an empty text.
std::string daysText(std::uint8_t days)
{
    std::string out;
    for (int d = 0; d < 7; ++d) {
        if (!(days & (1u << d)))
            continue;
        if (!out.empty())
            out += ',';
        out += localText(d == 6 ? kReportSunday : kDayNames[static_cast<std::size_t>(d)].letters2);
    }
    return out;
}

// Cleaning works on the single bytes and so has to come before the conversion: in UTF-8 a byte
// such as 0x81 can be part of a valid letter. For example "a\r\n\tb" becomes "a\n b".
std::string printText(std::string_view cp1252)
{
    std::string clean;
    clean.reserve(cp1252.size());
    for (std::size_t i = 0; i < cp1252.size(); ++i) {
        const auto c = static_cast<unsigned char>(cp1252[i]);
        if (c == '\r') {
            clean += '\n';
            // Skips the second half of a "\r\n" pair, which would otherwise count as another line
            // break.
            if (i + 1 < cp1252.size() && cp1252[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            clean += '\n';
        } else if (c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) {
            clean += ' ';  // controls, and the bytes the code page leaves undefined
        } else {
            clean += static_cast<char>(c);
        }
    }
    return cp1252ToUtf8(clean);
}

PageHeader pageHeader(const ProjectRecord& r)
{
    // The values are matched to the PageHeader members by position, so both orders must change
    // together.
    return PageHeader{
        printText(r.summaryDate.view()), printText(r.title.view()),   printText(r.subject.view()),
        printText(r.author.view()),      printText(r.manager.view()), printText(r.company.view()),
        printText(r.comments.view()),
    };
}

bool ReportRows::programmed(Section section, std::size_t slot) const
{
    switch (section) {
    case Section::Hardware:
        return isProgrammed(record_->hardware(slot));
    case Section::Timers:
        return isProgrammed(record_->timer(slot));
    case Section::Rs485:
        break;
    }
    return isProgrammed(record_->rs485(slot));
}

// The given slot is included; a start beyond the last slot finds nothing.
bool ReportRows::anyProgrammedFrom(Section section, std::size_t slot) const
{
    for (std::size_t n = slot; n <= lastSlot(section); ++n)
        if (programmed(section, n))
            return true;
    return false;
}

// The slot must lie within the section's table. The number cell is always filled, so a data line
// made here is never blank().
ReportLine ReportRows::dataLine(Section section, std::size_t slot) const
{
    ReportLine line{section, false, {}};
    auto& c = line.cells;
    c[Number] = numberText(slot);
    switch (section) {
    case Section::Hardware: {
        const auto& e = record_->hardware(slot);
        // Any value other than 1 prints as Normal, and likewise as Pulse for the input type below.
        c[Second] = localText(e.polarity == 1 ? kInvertedText : kNormalText);
        c[Type] = localText(e.inputType == 1 ? kLoopText : kPulseText);
        c[Priority] = priorityText(e.priority);
        c[AudioFile] = audioFileText(*record_, e.audioIndex);
        c[Comments] = printText(e.description.view());
        break;
    }
    case Section::Timers: {
        const auto& e = record_->timer(slot);
        c[Second] = timeText(e.hour, e.minute);
        c[Priority] = priorityText(e.priority);
        c[AudioFile] = audioFileText(*record_, e.audioIndex);
        c[Comments] = printText(e.description.view());
        c[Days] = daysText(e.days);
        break;
    }
    case Section::Rs485: {
        const auto& e = record_->rs485(slot);
        c[Priority] = priorityText(e.priority);
        c[AudioFile] = audioFileText(*record_, e.audioIndex);
        c[Comments] = printText(e.description.view());
        break;
    }
    }
    return line;
}

std::optional<ReportLine> ReportRows::next()
{
    if (newPage_) {
        // The flag is used up by one request, and a repeated heading leaves position_ alone. If
        // the page ends before slot 9, this call returns the heading and the next one returns slot
        // 9.
        newPage_ = false;
        // The heading repeats only where the section's data goes on: at
        // position 0 the section's own heading is still to come, and a
        // section without a further event needs none.
        if (position_ != 0 && anyProgrammedFrom(section_, position_))
            return headingLine(section_);
    }
    return nextInSection();
}

std::optional<ReportLine> ReportRows::nextInSection()
{
    for (;;) {
        const std::size_t last = lastSlot(section_);
        // A new section starts here: it either gives its heading and moves to slot 1, or is passed
        // over within the same call.
        if (position_ == 0) {
            if (anyProgrammedFrom(section_, 1)) {
                position_ = 1;
                return headingLine(section_);
            }
            if (section_ == Section::Rs485)
                return std::nullopt;
            section_ = section_ == Section::Hardware ? Section::Timers : Section::Rs485;
            continue;
        }

        std::size_t slot = position_;
        while (slot <= last && !programmed(section_, slot))
            ++slot;
        if (section_ == Section::Rs485) {
            // The last section ends without a blank line.
            if (slot > last) {
                // Stays past the end, so further requests also return nothing; going back to 0
                // would start the section again with its heading.
                position_ = last + 1;
                return std::nullopt;
            }
            position_ = slot + 1;
            return dataLine(section_, slot);
        }

        // Without a further event the line stays empty: the blank line that
        // closes the section.
        ReportLine line = slot <= last ? dataLine(section_, slot) : ReportLine{section_, false, {}};
        // With events in slots 2 and 5, the position goes from 1 to 3 and then to 6, so no slot is
        // examined twice.
        position_ = slot <= last ? slot + 1 : last + 1;
        if (position_ > last) {
            section_ = section_ == Section::Hardware ? Section::Timers : Section::Rs485;
            // Position 0 makes the next request look for the following section's heading.
            position_ = 0;
        }
        return line;
    }
}

// No page end is signalled here, so each listed section has its heading just once.
std::vector<ReportLine> reportLines(const ProjectRecord& record)
{
    std::vector<ReportLine> lines;
    ReportRows rows(record);
    while (auto line = rows.next())
        lines.push_back(std::move(*line));
    return lines;
}

}  // namespace vorn::report
