// Paints the project report on a printer, a PDF writer or a preview's pages:
// A4 portrait with 12.7 mm margins, the page header on every page, and the
// detail lines below it, paged so that a section's heading repeats on a new
// page. Needs Qt Gui only, so that vornctl can write the PDF without windows.
#pragma once

#include "project/projectrecord.h"

#include <QByteArray>
#include <QString>

#include <string>

class QPagedPaintDevice;

namespace vorn::report {

// The font the report asks for by name (Liberation Sans on Linux has the
// same metrics).
inline constexpr const char* kReportFontFamily = "Arial";

// A4 portrait, 12.7 mm margins on every side.
void setReportPageLayout(QPagedPaintDevice& device);

// Paints the whole report on device, whose page layout must already be set
// (setReportPageLayout). Returns the number of pages, or 0 when painting
// could not start on the device.
// lastDownload: the project's last download as the header names it (none: no row).
int paintReport(const ProjectRecord& record, QPagedPaintDevice& device, const std::string& lastDownload = {});

// The report as a PDF document titled with the project's title.
QByteArray reportPdf(const ProjectRecord& record, int* pages = nullptr, const std::string& lastDownload = {});

// Writes the PDF to path by the rule of every output (base/atomicfile.h):
// whole or not at all, a link there replaced, an existing file only when
// replace. Throws FileError when the file cannot be written. Needs a
// QGuiApplication.
void writeReportPdf(const ProjectRecord& record, const std::string& path, int* pages = nullptr,
                    const std::string& lastDownload = {}, bool replace = true);

// The report's title, the preview's caption and the print job's name: the
// project's title.
QString reportTitle(const ProjectRecord& record);

}  // namespace vorn::report
