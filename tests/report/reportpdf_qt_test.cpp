// The report as PDF, read back with poppler's pdfinfo and pdftotext: page
// size, the header on every page, the events in order with their whole texts,
// headings repeated on new pages, and no word running into another or out of
// the page frame.
#include "report/reportpainter_qt.h"
#include "schedule/weekreport_qt.h"

#include "base/fileerror.h"
#include "project/tempfolder.h"  // tests/project/
#include "report/reportfixture.h"
#include "report/reportlines.h"
#include "ui/translation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRectF>

#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace vorn;
using vorn::test::TempFolder;

namespace {

// Collects what the command prints, of any length. The exit status is dropped: a command that
// fails gives empty or partial text, and it is the check on that text that fails.
std::string output(const std::string& command)
{
    std::string text;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            text.append(buf, n);
        ::pclose(p);
    }
    return text;
}

// The shell returns a nonzero status for a program it cannot find, so both tools must be there and
// run.
bool havePoppler()
{
    return std::system("pdftotext -v >/dev/null 2>&1") == 0 && std::system("pdfinfo -v >/dev/null 2>&1") == 0;
}

// Blanks and line breaks as single blanks, so that wrapped text compares
// with the text it came from.
std::string collapsed(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (blank) {
            // A blank is added just after a non-blank, so "Second\r\n  line" becomes "Second
            // line": the \r adds the blank and the \n and spaces find one already there. Leading
            // blanks vanish; a trailing run leaves one. The form feed counts because pdftotext
            // ends pages with it.
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

// The box is in points, measured from the page's top left corner. The text is taken from the XHTML
// as it stands and serves just to name the word in failure messages.
struct Word {
    QRectF box;
    std::string text;
};

struct Page {
    double width = 0;
    double height = 0;
    std::vector<Word> words;
};

// Turns pdftotext's list of boxes into pages. The pattern has two alternatives, a page tag (groups
// 1 and 2) or a word (groups 3 to 7), and matches come in document order, so a word belongs to the
// page pushed last.
std::vector<Page> wordBoxes(const std::string& pdf)
{
    const std::string html = output("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<Page> pages;
    static const std::regex token(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), token); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        if (m[1].matched) {
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        } else if (!pages.empty()) {
            const double x0 = std::stod(m[3]), y0 = std::stod(m[4]), x1 = std::stod(m[5]), y1 = std::stod(m[6]);
            pages.back().words.push_back({QRectF(QPointF(x0, y0), QPointF(x1, y1)), m[7]});
        }
    }
    return pages;
}

// No word of the PDF overlaps another or leaves the page's printable area.
void expectWordsApartAndInside(const std::string& pdf, int pages)
{
    // A failed ASSERT leaves this helper but not the test that called it. It must come before the
    // loop, so that a page missing from the list is reported rather than passed unnoticed.
    const std::vector<Page> boxes = wordBoxes(pdf);
    ASSERT_EQ(boxes.size(), std::size_t(pages));
    // 12.7 mm is half an inch: 12.7 / 25.4 * 72 = 36 points.
    constexpr double kMargin = 12.7 / 25.4 * 72;  // points
    // Boxes include room above and below the letters, so neighbouring lines may touch slightly.
    // Words count as overlapping when they share more than half a point in both directions;
    // sharing 20 points of width but 0.3 of height passes.
    constexpr double kTolerance = 0.5;
    for (std::size_t p = 0; p < boxes.size(); ++p) {
        const Page& page = boxes[p];
        // On A4, about 595 by 842 points, this leaves about 523 by 770. The tolerance does not
        // apply here: the whole box has to lie within.
        const QRectF inside(kMargin, kMargin, page.width - 2 * kMargin, page.height - 2 * kMargin);
        for (std::size_t i = 0; i < page.words.size(); ++i) {
            const Word& w = page.words[i];
            EXPECT_TRUE(inside.contains(w.box)) << "page " << p + 1 << ": '" << w.text << "' leaves the page";
            // Starting at i + 1 compares each pair once and never a word with itself.
            for (std::size_t j = i + 1; j < page.words.size(); ++j) {
                const QRectF both = w.box.intersected(page.words[j].box);
                EXPECT_FALSE(both.width() > kTolerance && both.height() > kTolerance)
                    << "page " << p + 1 << ": '" << w.text << "' overlaps '" << page.words[j].text << "'";
            }
        }
    }
}

// Each test fills the record, calls write() and then reads the file named by pdf. Page numbers
// start at 1, as in the poppler tools.
class ReportPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so a machine without poppler reports
        // skipped tests instead of failed ones.
        if (!havePoppler())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) not installed";
        initProject(*record);
    }

    // Returns the page count the report writer claims, which tests compare with what the tools
    // find in the file. A FileError passes through to the caller.
    int write()
    {
        int pages = 0;
        report::writeReportPdf(*record, pdf, &pages);
        return pages;
    }
    std::string pageText(int page) const
    {
        const std::string n = std::to_string(page);
        // With -raw the text comes in the order it was painted, so a cell's wrapped lines are not
        // mixed with those of the cell beside it.
        return output("pdftotext -raw -f " + n + " -l " + n + " '" + pdf + "' - 2>/dev/null");
    }

    TempFolder dir;
    // Must follow dir, whose folder it uses. It is not const because a test may point it elsewhere
    // before calling write().
    std::string pdf = dir.file("report.pdf");
    std::unique_ptr<ProjectRecord> record = std::make_unique<ProjectRecord>();
};

TEST_F(ReportPdf, FullProjectWithLongDescriptionsReadsBackWhole)
{
    test::fillFullProject(*record);
    const int pages = write();
    ASSERT_GT(pages, 2);

    // A4 portrait on every page.
    const std::string info = output("pdfinfo -f 1 -l 1000 '" + pdf + "'");
    // The blanks are pdfinfo's own padding. The line break after the number keeps 1 from matching
    // 12.
    EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
    // Given a page range, pdfinfo prints a size line per page, so the number of "(A4)" marks must
    // equal the number of pages; a single page of another size makes it smaller.
    std::size_t a4Pages = 0;
    for (std::size_t at = info.find("(A4)"); at != std::string::npos; at = info.find("(A4)", at + 1))
        ++a4Pages;
    EXPECT_EQ(a4Pages, std::size_t(pages)) << info;
    EXPECT_NE(info.find("Title:           Station North platform announcements"), std::string::npos);

    // The header on every page; each page's first event follows its
    // section's heading on that page.
    std::string all;
    // 0 stands for no week page seen yet, which works because pages count from 1.
    int weekPage = 0;
    char lastKindBeforeWeek = 0;
    // The fixture's descriptions carry a marker such as T07-event; its first letter tells
    // hardware, timer or RS-485.
    const std::regex marker("[HTR][0-9][0-9]-event");
    for (int p = 1; p <= pages; ++p) {
        const std::string text = pageText(p);
        for (const char* header : {"PROJECT SUMMARY", "2026-12-16", "TITLE:", "Station North platform announcements",
                                   "SUBJECT:", "Every event of the unit", "AUTHOR:", "Report test", "MANAGER",
                                   "Operations", "COMPANY:", "Example Transit", "COMMENTS:",
                                   "Kept with the installation.", "Second line of the comments."})
            EXPECT_NE(text.find(header), std::string::npos) << "page " << p << " lacks " << header;
        // The week page has no event table, so it skips the heading check. It also stays out of
        // the collected text, where its own wording could come between the last timer and the
        // first RS-485 trigger.
        if (text.find(schedule::kWeekPageHeading) != std::string::npos) {
            weekPage = p;  // the week picture, between the timers and the RS-485 triggers
            continue;
        }
        std::smatch first;
        ASSERT_TRUE(std::regex_search(text, first, marker)) << "page " << p;
        const char kind = first.str()[0];
        if (weekPage != 0 && weekPage == p - 1) {
            EXPECT_EQ(kind, 'R') << "the week page comes after the timers";
        }
        // Overwritten page by page until the week page turns up, so it ends as the kind of the
        // first event on the page just before it.
        if (weekPage == 0) {
            lastKindBeforeWeek = kind;
        }
        // A title belonging to that kind's table. Its first place on the page must lie ahead of
        // the first event, which fails when a table runs on to a new page without repeating its
        // headings.
        const char* heading = kind == 'H' ? "Polarity" : kind == 'T' ? "Active Days" : "RS485 Serial Trigger";
        const auto headingAt = text.find(heading);
        EXPECT_TRUE(headingAt != std::string::npos && headingAt < std::size_t(first.position()))
            << "page " << p << " starts " << first.str() << " without its heading";
        all += text;
    }

    EXPECT_NE(weekPage, 0);
    EXPECT_EQ(lastKindBeforeWeek, 'T');

    // Every event in slot order, hardware, timers, RS-485, with its whole
    // description and its file's name without the folder.
    const std::string flat = collapsed(all);
    // Each search starts where the last description ended. An event printed too early is therefore
    // not found, even though its text is in the file.
    std::size_t at = 0;
    for (const auto& [kind, count] : {std::pair{'H', kHardwareInputs}, {'T', kEventSlots}, {'R', kEventSlots}}) {
        for (std::size_t n = 1; n <= count; ++n) {
            // The expected text is built at 254 characters, so a description cut short anywhere is
            // reported as missing.
            const std::string description = test::longDescription(test::slotMarker(kind, n), 254);
            const auto found = flat.find(description, at);
            ASSERT_NE(found, std::string::npos) << kind << n << " missing or out of order";
            at = found + description.size();
        }
    }
    EXPECT_NE(flat.find("Mo,Tu,We,Th,Fr,Sa,So"), std::string::npos);
    EXPECT_NE(flat.find(" 07:07 "), std::string::npos);
    EXPECT_NE(flat.find("closing.mp3"), std::string::npos);
    EXPECT_EQ(flat.find("/srv/sounds"), std::string::npos);
}

TEST_F(ReportPdf, EmptyProjectPrintsTheHeaderAlone)
{
    // One page means there is no week page either, and the missing "Priority" shows that tables
    // without events print no headings.
    record->title.assign("Nothing programmed");
    EXPECT_EQ(write(), 1);
    const std::string text = pageText(1);
    EXPECT_NE(text.find("PROJECT SUMMARY"), std::string::npos);
    EXPECT_NE(text.find("Nothing programmed"), std::string::npos);
    EXPECT_EQ(text.find("Priority"), std::string::npos);
}

TEST_F(ReportPdf, TimersGetAWeekPageWithThePictureAndTheFindings)
{
    record->title.assign("Bells");
    // The day masks 0x1F and 0x01 share bit 0, Monday, so two timers at 07:55 clash on Mo and on
    // no other day. Neither is given a sound file, which produces the other finding.
    record->timer(1) = {1, 2, 0x1F, 7, 55, 0, 0, {}};
    record->timer(2) = {1, 9, 0x01, 7, 55, 0, 0, {}};
    // The timer table takes the first page and the week picture the second.
    ASSERT_EQ(write(), 2);
    EXPECT_EQ(pageText(1).find(schedule::kWeekPageHeading), std::string::npos);
    const std::string week = collapsed(pageText(2));
    for (const char* text : {schedule::kWeekPageHeading, "PROJECT SUMMARY", "Bells", "Monday", "Sunday", "07:00",
                             "Priority:", "clash", "Timer 1 has no sound file.",
                             "Timers 1 and 2 are both set to 07:55 on Mo (priorities 2 and 9)"})
        EXPECT_NE(week.find(text), std::string::npos) << text << "\n---\n" << week;
}

TEST_F(ReportPdf, NoWordOverlapsAnotherOrLeavesThePageFrame)
{
    test::fillFullProject(*record, 254);
    // Long texts without blanks must break inside the cell, not run out of it.
    std::string longName(200, 'n');
    // A file name of 204 characters with no blank offers no ordinary place to break a line.
    record->audio(1).path.assign("/srv/" + longName + ".mp3");
    record->hardware(1).description.assign(std::string(254, 'W'));
    record->title.assign(std::string(100, 'T'));
    // Two unbreakable runs with one blank between them, 120 + 1 + 134 = 255 characters.
    record->comments.assign(std::string(120, 'C') + " " + std::string(134, 'c'));
    // All seven bits set gives the longest list of days a timer can print.
    for (std::size_t n = 1; n <= kEventSlots; ++n)
        record->timer(n).days = 0x7F;
    const int pages = write();

    expectWordsApartAndInside(pdf, pages);
}

// The desktop program prints the report in its language; vornctl, which
// installs no translation, in English (the tests above).
TEST_F(ReportPdf, PrintsInTheProgramsLanguageWithoutCuttingAWord)
{
    // The return value names the language really installed, so missing translation files stop the
    // test here instead of leaving an English report to fail on each text below.
    ASSERT_EQ(installTranslations(*qApp, VORN_BINARY_DIR "/translations", {"de"}), "de");
    test::fillFullProject(*record, 254);
    for (std::size_t n = 1; n <= kEventSlots; ++n)
        record->timer(n).days = 0x7F;
    const int pages = write();
    // The translation holds for the whole process. It is removed before the next ASSERT, which
    // could leave the test early and pass German on to later tests.
    removeTranslations();
    ASSERT_GT(pages, 2);
    const std::string first = collapsed(pageText(1));
    for (const char* text : {"PROJEKTZUSAMMENFASSUNG", "TITEL:", "KOMMENTARE:", "Polarität", "Priorität",
                             "Zugehörige Audiodatei", "Kommentare zum Auslöser", "Invertiert"})
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n---\n" << first;
    // The total stands on the first page already, so it must be known before that page is painted.
    EXPECT_NE(first.find("Seite 1 von " + std::to_string(pages)), std::string::npos) << first;
    std::string all;
    for (int p = 1; p <= pages; ++p)
        all += collapsed(pageText(p));
    // These stand in later sections, on whichever page those fall, so they are looked for in the
    // text of the whole report.
    for (const char* text : {"Aktive Tage", "Serieller RS485-Auslöser", "WOCHENPLAN", "Priorität:"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
    // A title that does not fit its cell is never shortened.
    EXPECT_EQ(all.find("\u2026"), std::string::npos);
    expectWordsApartAndInside(pdf, pages);
}

TEST_F(ReportPdf, UnwritableFileIsReported)
{
    // The parent of the new path is a plain file, so the report cannot be created, and the error
    // has to reach the caller as a FileError rather than a silent page count.
    const std::string blocker = dir.file("plain");
    test::writeBytes(blocker, "x", 1);
    pdf = blocker + "/report.pdf";
    EXPECT_THROW(write(), FileError);
}

}  // namespace
