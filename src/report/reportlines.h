// The project report's content: the page header fields and the detail lines,
// one heading line per listed section and one data line per programmed event,
// in the order they are printed. Pure content; the painter decides where
// things go on paper and tells the row generator when a page ends.
#pragma once

#include "base/translatable.h"
#include "project/projectrecord.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::report {

// Width of the detail band in layout units; the painter scales it to the
// printable width of the page.
inline constexpr int kBandWidth = 698;

// The seven cells of a detail line, which serve as the columns of all three
// tables. Days lies over Type (timers show the one, hardware triggers the other).
enum Column : std::size_t { Number, Second, Type, Priority, AudioFile, Comments, Days };
inline constexpr std::size_t kColumnCount = 7;

enum class Section { Hardware, Timers, Rs485 };

struct CellLayout {
    bool visible;
    int left;   // layout units from the band's left edge
    int width;
};
using LineLayout = std::array<CellLayout, kColumnCount>;

// Which cells a section shows and where; the same for its heading and data lines.
const LineLayout& sectionLayout(Section section);

// Point sizes: the days cell is smaller than the rest.
inline constexpr int kTextPoints = 10;
inline constexpr int kDaysPoints = 8;

struct ReportLine {
    Section section;
    bool heading;  // column titles in bold with a line along each visible cell's top
    std::array<std::string, kColumnCount> cells;  // UTF-8; empty cells print nothing

    // A data line whose cells are all empty: the blank line after a section.
    bool blank() const;
};

// The row generator. Each next() answers one row request: the next detail
// line, or nothing when the report has no more. endOfPage() is the painter's
// signal that the page is full; the section's heading is then repeated before
// its data continues on the new page. A copy holds the whole state, so a
// painter may take a line, find that it does not fit, go back to the copy and
// end the page.
class ReportRows {
public:
    explicit ReportRows(const ProjectRecord& record) : record_(&record) {}

    std::optional<ReportLine> next();
    void endOfPage() { newPage_ = true; }

private:
    std::optional<ReportLine> nextInSection();
    bool programmed(Section section, std::size_t slot) const;
    bool anyProgrammedFrom(Section section, std::size_t slot) const;
    ReportLine dataLine(Section section, std::size_t slot) const;

    const ProjectRecord* record_;
    Section section_ = Section::Hardware;
    std::size_t position_ = 0;  // 0: the heading is still to come; else the next slot to examine
    bool newPage_ = false;
};

// Every line of the report when nothing ends a page.
std::vector<ReportLine> reportLines(const ProjectRecord& record);

// Column titles of a section's heading line.
ReportLine headingLine(Section section);

// The texts of one data line's cells, as printed.
std::string numberText(std::size_t slot);                      // two blanks and n
std::string priorityText(std::uint8_t priority);               // a blank and p
std::string timeText(std::uint8_t hour, std::uint8_t minute);  // a blank and hh:mm
std::string daysText(std::uint8_t days);                       // "Mo,We,So"

// The page header band, printed in the program's language.
inline constexpr const char* kHeaderHeading = VORN_TR_NOOP("vorn", "PROJECT SUMMARY");
inline constexpr const char* kTitleCaption = VORN_TR_NOOP("vorn", "TITLE:");
inline constexpr const char* kSubjectCaption = VORN_TR_NOOP("vorn", "SUBJECT:");
inline constexpr const char* kAuthorCaption = VORN_TR_NOOP("vorn", "AUTHOR:");
inline constexpr const char* kManagerCaption = VORN_TR_NOOP("vorn", "MANAGER");
inline constexpr const char* kCompanyCaption = VORN_TR_NOOP("vorn", "COMPANY:");
inline constexpr const char* kCommentsCaption = VORN_TR_NOOP("vorn", "COMMENTS:");
// The project's last download, from the programming history.
inline constexpr const char* kLastDownloadCaption = VORN_TR_NOOP("vorn", "DOWNLOAD:");

// The header's fields from the record, as UTF-8 text to print. Category and
// keywords are not printed.
struct PageHeader {
    std::string date;
    std::string title;
    std::string subject;
    std::string author;
    std::string manager;
    std::string company;
    std::string comments;  // line breaks as '\n'
};
PageHeader pageHeader(const ProjectRecord& record);

// A stored text as it is printed: UTF-8, each line break ("\r\n", "\r" or
// "\n") as '\n', every other control character as a blank.
std::string printText(std::string_view cp1252);

}  // namespace vorn::report
