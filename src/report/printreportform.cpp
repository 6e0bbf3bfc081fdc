/*
 * Shows the project report in a print preview, prints it on the default printer or writes it to a
 * PDF. Preview and direct printing both end in paintOn(), while the PDF has its own writer, fed
 * with the same record and the same last download line. The page count of the latest run is kept
 * in lastPages_, and print() reads it to tell whether anything came out. When there is no printer
 * or no page was produced, print() offers the PDF export instead.
 */
#include "report/printreportform.h"

#include "history/historyfile.h"

#include "base/messages.h"
#include "project/project.h"
#include "base/regularfile.h"
#include "report/reportpainter_qt.h"
#include "report/reporttexts.h"
#include "ui/messagebox.h"
#include "ui/projectfiledialog.h"
#include "ui/translation.h"
#include "ui/working.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace vorn {

namespace {

// Null when the system has no default printer; print() then offers a PDF.
std::unique_ptr<QPrinter> systemDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Gives no value when the dialog is cancelled, which exportPdf() takes as a quiet end.
std::optional<std::string> askPdfPath(QWidget* parent, const std::string& suggested)
{
    QFileDialog dialog(parent, coreText(report::kExportPdfTitle));
    dialog.setObjectName("SaveDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(coreText(report::kPdfFileFilter));
    dialog.setDefaultSuffix(QString::fromLatin1(report::kPdfFileSuffix));
    dialog.selectFile(QString::fromStdString(suggested));
    sizeFileDialog(dialog, coreText(report::kPdfFileFilter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

}  // namespace

Tprintreportform::Tprintreportform(const ProjectDocument& doc, Messages& messages, QWidget* parent)
    : QPrintPreviewDialog(parent), doc_(doc), messages_(messages)
{
    setObjectName("printreportform");
    // Both steps are held as callables, so either can be replaced after construction. An empty one
    // counts as "no printer" or as a cancelled dialog.
    defaultPrinter = systemDefaultPrinter;
    choosePdfPath = askPdfPath;
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { paintOn(printer); });

    // "Export PDF ..." at the end of the preview's own tool bar.
    exportpdf_ = new QAction(coreText(report::kExportPdfCaption), this);
    exportpdf_->setObjectName("exportpdf");
    exportpdf_->setToolTip(coreText(report::kExportPdfHint));
    exportpdf_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(exportpdf_, &QAction::triggered, this, [this] { exportPdf(); });
    // The base class constructor has already built the tool bar and preview, so their child
    // widgets can be found here.
    nameUnlabelledControls();
    if (auto* bar = findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addAction(exportpdf_);
        // Print and Export PDF have keys, say them in their tips, and are
        // reached by Tab like the page controls.
        for (QAction* a : bar->actions()) {
            // The action is recognised by its caption, looked up in Qt's own translation context
            // so that the match also holds in a translated program.
            const bool isPrint = a->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print");
            if (!isPrint && a != exportpdf_)
                continue;
            if (isPrint) {
                a->setObjectName("printaction");
                a->setShortcut(QKeySequence::Print);
            }
            // The tip quotes the shortcut, so the shortcut has to be set before this line.
            a->setToolTip(a->toolTip() + QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText)
                          + QLatin1Char(')'));
            if (QWidget* button = bar->widgetForAction(a))
                button->setFocusPolicy(Qt::TabFocus);
        }
    } else {
        // Without a tool bar the action still belongs to the window, which keeps its shortcut
        // working.
        addAction(exportpdf_);
    }
}

Tprintreportform::~Tprintreportform() = default;

// Gives screen readers names for controls that have no label. A line edit whose parent is a combo
// box is the zoom field; any other is taken as the page number.
void Tprintreportform::nameUnlabelledControls()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setAccessibleName(
            coreText(qobject_cast<QComboBox*>(edit->parentWidget()) ? report::kZoomName : report::kPageNumberName));
    for (QComboBox* box : findChildren<QComboBox*>())
        box->setAccessibleName(coreText(report::kZoomName));
    for (QGraphicsView* view : findChildren<QGraphicsView*>()) {
        view->setAccessibleName(coreText(report::kPreviewName));
        view->viewport()->setAccessibleName(coreText(report::kPreviewName));
    }
    if (auto* widget = findChild<QPrintPreviewWidget*>())
        widget->setAccessibleName(coreText(report::kPreviewName));
}

void Tprintreportform::paintOn(QPrinter* printer)
{
    BusyCursor busy;
    lastPages_ = report::paintReport(doc_.record, *printer, lastDownloadLine(defaultHistoryPath(), doc_.projectPath));
}

void Tprintreportform::preview()
{
    const QString title = report::reportTitle(doc_.record);
    setWindowTitle(title);
    QPrinter* p = printer();
    p->setDocName(title);
    report::setReportPageLayout(*p);
    // Sized on the first run only, so a size the user gives the window survives later previews.
    if (!sized_) {
        // A tall page where the screen allows it, and the whole tool bar
        // (its texts are longer in some languages).
        sized_ = true;
        QSize size(900, 1000);
        if (const auto* bar = findChild<QToolBar*>())
            size.setWidth(std::max(size.width(),
                                   bar->sizeHint().width() + 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin)));
        // Limited to 90% of the free screen area: with 1280 x 800 available the bound is 1152 x
        // 720, so 900 x 1000 becomes 900 x 720.
        if (const QScreen* s = parentWidget() ? parentWidget()->screen() : screen())
            size = size.boundedTo(s->availableGeometry().size() * 0.9);
        resize(size);
    }
    // The dialog paints by itself only when first shown; every run starts afresh.
    if (auto* widget = findChild<QPrintPreviewWidget*>())
        widget->updatePreview();
    exec();
}

void Tprintreportform::print()
{
    std::unique_ptr<QPrinter> printer = defaultPrinter ? defaultPrinter() : nullptr;
    if (!printer) {
        offerPdf(coreTextUtf8(report::kNoPrinterText));
        return;
    }
    printer->setDocName(report::reportTitle(doc_.record));
    report::setReportPageLayout(*printer);
    paintOn(printer.get());
    // Zero pages means that printing failed. The printer's name goes into the message when it has
    // one.
    if (lastPages_ == 0) {
        const std::string name = printer->printerName().toStdString();
        offerPdf(name.empty()
                     ? coreTextUtf8(report::kPrinterFailedText) + "."
                     : coreText(report::kPrinterFailedNamedText).arg(QString::fromStdString(name)).toStdString());
    }
}

void Tprintreportform::offerPdf(const std::string& reason)
{
    messages_.beep();
    if (messages_.ask(MessageIcon::Warning, reason + "\r\n" + coreTextUtf8(report::kOfferPdfText)))
        exportPdf();
}

// Only the last extension is dropped: "hall.v2.psf" gives "hall.v2", while a name whose only dot
// comes first, such as ".psf", stays whole. The folder is joined without a separator, so
// projectFolder must bring its own trailing slash.
std::string Tprintreportform::suggestedPdfPath() const
{
    std::string name = fileNameOf(doc_.projectPath);
    if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    if (name.empty())
        name = "report";
    return doc_.projectFolder + name + "." + report::kPdfFileSuffix;
}

bool Tprintreportform::exportPdf()
{
    // When reached from print() the preview may be hidden, so the file dialog then hangs on the
    // parent window.
    QWidget* dialogParent = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
    const std::optional<std::string> path = choosePdfPath ? choosePdfPath(dialogParent, suggestedPdfPath()) : std::nullopt;
    if (!path)
        return false;
    // Checked before anything is written, because the PDF would otherwise replace the open project
    // file. A project without a path has nothing to compare.
    if (!doc_.projectPath.empty() && sameFile(*path, doc_.projectPath)) {
        messages_.beep();
        messages_.show(MessageIcon::Error, report::kReportOverProjectText);
        return false;
    }
    return runCommand(messages_, [&] {
        BusyCursor busy;
        report::writeReportPdf(doc_.record, *path, &lastPages_,
                               lastDownloadLine(defaultHistoryPath(), doc_.projectPath));
    });
}

}  // namespace vorn
