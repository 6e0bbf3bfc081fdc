// What the report's commands say, in the windows (translated) and in vornctl.
#pragma once

#include "base/translatable.h"

namespace vorn::report {

inline constexpr const char* kReportOverProjectText =
    VORN_TR_NOOP("vorn", "The report cannot be written over the project file.\r\nPlease choose another file name.");
// When printing cannot go on, the box says why and then offers the PDF file.
inline constexpr const char* kNoPrinterText =
    VORN_TR_NOOP("vorn", "No default printer is set up on this computer, so the report cannot be printed.");
// Without the printer's name, then a full stop; with it, %1 the name.
inline constexpr const char* kPrinterFailedText = VORN_TR_NOOP("vorn", "The report could not be sent to the printer");
inline constexpr const char* kPrinterFailedNamedText =
    VORN_TR_NOOP("vorn", "The report could not be sent to the printer \"%1\".");
inline constexpr const char* kOfferPdfText =
    VORN_TR_NOOP("vorn", "Do you want to save the report as a PDF file instead?");
inline constexpr const char* kExportPdfCaption = VORN_TR_NOOP("vorn", "Export PDF ...");
inline constexpr const char* kExportPdfTitle = VORN_TR_NOOP("vorn", "Export PDF");
inline constexpr const char* kExportPdfHint = VORN_TR_NOOP("vorn", "Save the report as a PDF file");
// The preview's own controls that show no label, for a screen reader.
inline constexpr const char* kPreviewName = VORN_TR_NOOP("vorn", "Report preview");
inline constexpr const char* kPageNumberName = VORN_TR_NOOP("vorn", "Page number");
inline constexpr const char* kZoomName = VORN_TR_NOOP("vorn", "Zoom");
inline constexpr const char* kPdfFileFilter = VORN_TR_NOOP("vorn", "PDF document (*.pdf)");
inline constexpr const char* kPdfFileSuffix = "pdf";
// The footer of every page: the page's number and the number of pages.
inline constexpr const char* kPageFooterFormat = VORN_TR_NOOP("vorn", "Page %1 of %2");

}  // namespace vorn::report
