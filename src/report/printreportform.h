// The report form: shows the project report in a print preview, prints it on
// the default printer, and saves it as a PDF file. Created once at start; each
// run paints the report afresh from the open project.
#pragma once

#include <QPrintPreviewDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QPrinter;

namespace vorn {

class Messages;
struct ProjectDocument;

class Tprintreportform : public QPrintPreviewDialog {
    Q_OBJECT
public:
    Tprintreportform(const ProjectDocument& doc, Messages& messages, QWidget* parent = nullptr);
    ~Tprintreportform() override;

    // The report on screen (Print Preview).
    void preview();
    // The report on the default printer (Print). Without a printer, or when
    // the printer refuses the job, says so and offers the PDF file instead.
    void print();
    // Asks for a file name and saves the report there as PDF. False when
    // cancelled or when the file could not be written (the user was told).
    bool exportPdf();

    // Where the commands reach outside; tests replace them.
    // The printer for print(): the default printer, or none when none is set up.
    std::function<std::unique_ptr<QPrinter>()> defaultPrinter;
    // The PDF file's path from a save dialog; nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent, const std::string& suggested)> choosePdfPath;

    // Pages painted by the last run (preview, print or PDF).
    int lastPageCount() const { return lastPages_; }

private:
    // The preview's page number, zoom and page view, which show no label.
    void nameUnlabelledControls();
    void paintOn(QPrinter* printer);
    void offerPdf(const std::string& reason);
    std::string suggestedPdfPath() const;

    const ProjectDocument& doc_;
    Messages& messages_;
    QAction* exportpdf_ = nullptr;
    int lastPages_ = 0;
    bool sized_ = false;
};

}  // namespace vorn
