// The report form: the preview paints the open project afresh on every run
// and offers the PDF export; printing goes to the default printer, and
// without one (or when the printer refuses) it says so and offers the PDF.
#include "report/printreportform.h"

#include "project/project.h"
#include "project/tempfolder.h"  // tests/project/
#include "report/reportfixture.h"
#include "report/reporttexts.h"
#include "support/recordingmessages.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace vorn;
using vorn::test::RecordingMessages;
using vorn::test::TempFolder;

namespace {

// Takes at most n bytes, so a file shorter than n gives a shorter string and the comparison with
// it fails instead of reading past the end.
std::string head(const std::string& path, std::size_t n)
{
    const auto bytes = test::readBytes(path);
    return std::string(bytes.begin(), bytes.begin() + std::min(n, bytes.size()));
}

// Reads the title back through pdfinfo, a separate program. If pdfinfo cannot be run or prints no
// title line, the result is an empty string, so the test comparing it fails rather than being
// skipped.
std::string pdfTitle(const std::string& path)
{
    std::string text;
    if (FILE* p = ::popen(("pdfinfo '" + path + "' 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            text.append(buf, n);
        ::pclose(p);
    }
    const auto at = text.find("Title:");
    if (at == std::string::npos)
        return "";
    // Adding 6 steps over "Title:", then the padding blanks are skipped. An empty title stops at
    // the line break itself, which makes the length 0.
    const auto start = text.find_first_not_of(' ', at + 6);
    return text.substr(start, text.find('\n', start) - start);
}

// A new folder, project and form for each test. The form is built before SetUp fills the project
// and works on that same object, so tests may change doc.record later and expect the form to see
// it.
class PrintReportForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.projectPath = dir.file("north.psf");
        doc.projectFolder = dir.path() + "/";
        doc.projectOpen = true;
        initProject(doc.record);
        doc.record.title.assign("North entrance");
        createProjectFile(doc.projectPath, doc.record);
        // Takes the place of the save dialog: it notes the name the form suggests and answers with
        // whatever chosen holds at the moment of the call, so a test can set chosen at any time
        // before the export.
        form.choosePdfPath = [this](QWidget*, const std::string& suggested) -> std::optional<std::string> {
            suggestions.push_back(suggested);
            return chosen;
        };
    }

    TempFolder dir;
    ProjectDocument doc;
    RecordingMessages messages;
    // Members are built in the order they are declared, so doc and messages must stay above the
    // form that is given them.
    Tprintreportform form{doc, messages};
    std::vector<std::string> suggestions;
    // Empty means the user cancelled the dialog, which is also the state every test starts in.
    std::optional<std::string> chosen;
};

TEST_F(PrintReportForm, WithoutPrinterSaysSoAndOffersThePdf)
{
    // A null pointer is how the form is told that there is no default printer.
    form.defaultPrinter = [] { return std::unique_ptr<QPrinter>(); };
    const std::string expected = std::string(report::kNoPrinterText) + "\r\n" + report::kOfferPdfText;

    // No: nothing more happens, but the user was told.
    form.print();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, expected);
    EXPECT_TRUE(messages.boxes[0].question);
    EXPECT_EQ(messages.beeps, 1);
    // An empty list proves that the file dialog was not even asked for after the No.
    EXPECT_TRUE(suggestions.empty());

    // Yes: the save dialog, starting at the project's name, and the PDF.
    messages.answers = {true};
    chosen = dir.file("saved.pdf");
    form.print();
    ASSERT_EQ(suggestions.size(), 1u);
    EXPECT_EQ(suggestions[0], dir.file("north.pdf"));
    EXPECT_EQ(head(*chosen, 5), "%PDF-");
    // A project with nothing but a title fits one page; the count is set on the PDF route too, not
    // just by real printing.
    EXPECT_EQ(form.lastPageCount(), 1);
}

TEST_F(PrintReportForm, PrintsOnTheDefaultPrinterUnderTheProjectTitle)
{
    // Replaces the title given in SetUp, so the title checked at the end shows that the record is
    // read when printing starts.
    test::fillFullProject(doc.record);
    const std::string out = dir.file("printed.pdf");
    // A QPrinter writing PDF plays the default printer: no print system is needed, and the printed
    // pages can be read back from the file.
    form.defaultPrinter = [&] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(out));
        return printer;
    };
    form.print();
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_GT(form.lastPageCount(), 2);
    EXPECT_EQ(head(out, 5), "%PDF-");
    EXPECT_EQ(pdfTitle(out), "Station North platform announcements");
}

TEST_F(PrintReportForm, PrinterThatRefusesTheJobIsReported)
{
    // A plain file used as if it were a folder: nothing can be created below it, whatever rights
    // the user running the test has.
    const std::string blocker = dir.file("plain");
    test::writeBytes(blocker, "x", 1);
    form.defaultPrinter = [&] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(blocker + "/out.pdf"));
        return printer;
    };
    form.print();
    ASSERT_EQ(messages.boxes.size(), 1u);
    // rfind from position 0 finds the text at the very start or not at all, so the box must open
    // with the failure text, while what follows may vary.
    EXPECT_EQ(messages.boxes[0].text.rfind(report::kPrinterFailedText, 0), 0u) << messages.boxes[0].text;
    EXPECT_NE(messages.boxes[0].text.find(report::kOfferPdfText), std::string::npos);
}

TEST_F(PrintReportForm, PdfExportRefusesTheProjectFileAndReportsWriteErrors)
{
    // Read before the export is tried, to show afterwards that the refusal came before any byte of
    // the project was touched.
    const auto projectBefore = test::readBytes(doc.projectPath);
    const std::string blocker = dir.file("plain");
    test::writeBytes(blocker, "x", 1);

    chosen = doc.projectPath;
    EXPECT_FALSE(form.exportPdf());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, report::kReportOverProjectText);
    EXPECT_EQ(test::readBytes(doc.projectPath), projectBefore);

    // Boxes and beeps add up over the whole test: one each for the refused project file, a second
    // each for this path, and none for the cancelled dialog below.
    chosen = blocker + "/report.pdf";
    EXPECT_FALSE(form.exportPdf());
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[1].icon, MessageIcon::Error);
    EXPECT_NE(messages.boxes[1].text.find(*chosen), std::string::npos) << messages.boxes[1].text;
    EXPECT_EQ(messages.beeps, 2);

    chosen.reset();  // cancelled: nothing said
    EXPECT_FALSE(form.exportPdf());
    EXPECT_EQ(messages.boxes.size(), 2u);
}

TEST_F(PrintReportForm, PreviewPaintsTheOpenProjectAfreshEachTime)
{
    struct Seen {
        bool visible = false;
        QString title;
        int pages = 0;
        bool exportOnToolBar = false;
    };
    // preview() does not return until the dialog closes, so the look inside is queued first and
    // runs from the dialog's event loop. The reject() at its end is what lets preview() return;
    // without it the test would hang.
    const auto run = [&] {
        Seen seen;
        QTimer::singleShot(0, &form, [&] {
            seen.visible = form.isVisible();
            seen.title = form.windowTitle();
            // Without a preview widget the count stays 0 and the checks on pages fail.
            if (auto* widget = form.findChild<QPrintPreviewWidget*>())
                seen.pages = widget->pageCount();
            for (auto* bar : form.findChildren<QToolBar*>())
                seen.exportOnToolBar = seen.exportOnToolBar || bar->actions().contains(form.findChild<QAction*>("exportpdf"));
            form.reject();
        });
        form.preview();
        return seen;
    };

    // Both runs use the same form. The second must show the new title and more pages, which fails
    // if anything painted for the first run is kept.
    const Seen empty = run();
    EXPECT_TRUE(empty.visible);
    EXPECT_EQ(empty.title, QString("North entrance"));
    EXPECT_EQ(empty.pages, 1);
    EXPECT_TRUE(empty.exportOnToolBar);

    test::fillFullProject(doc.record);
    const Seen full = run();
    EXPECT_EQ(full.title, QString("Station North platform announcements"));
    EXPECT_GT(full.pages, 2);
    EXPECT_EQ(full.pages, form.lastPageCount());
}

TEST_F(PrintReportForm, PrintAndExportPdfHaveKeysAndTabStops)
{
    const struct {
        const char* action;
        QKeySequence key;
    } cases[] = {{"printaction", QKeySequence(Qt::CTRL | Qt::Key_P)},
                 {"exportpdf", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}};
    // findChild gives one tool bar, and both actions must be on it: widgetForAction returns null
    // for an action the bar does not hold.
    auto* bar = form.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    for (const auto& c : cases) {
        auto* action = form.findChild<QAction*>(c.action);
        ASSERT_NE(action, nullptr) << c.action;
        EXPECT_EQ(action->shortcut(), c.key) << c.action;
        // NativeText is the platform's own spelling of the keys, the one a user would read in the
        // tool tip.
        EXPECT_TRUE(action->toolTip().contains(c.key.toString(QKeySequence::NativeText))) << c.action;
        QWidget* button = bar->widgetForAction(action);
        ASSERT_NE(button, nullptr) << c.action;
        // QToolBar creates its buttons without keyboard focus, so the form has to grant it. This
        // tests a bit, so StrongFocus, which includes Tab, passes as well.
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << c.action;
    }
}

TEST_F(PrintReportForm, PreviewExportsThePdfFromItsToolBar)
{
    chosen = dir.file("from preview.pdf");
    QTimer::singleShot(0, &form, [&] {
        form.findChild<QAction*>("exportpdf")->trigger();
        form.reject();
    });
    form.preview();
    EXPECT_EQ(head(*chosen, 5), "%PDF-");
    EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
