// What the report's commands say, in the windows and in vornctl.
#pragma once

namespace vorn::report {

inline constexpr const char* kReportOverProjectText =
    "The report cannot be written over the project file.\r\nPlease choose another file name.";
// When printing cannot go on, the box says why and then offers the PDF file.
inline constexpr const char* kNoPrinterText = "No default printer is set up on this computer, so the report cannot be printed.";
inline constexpr const char* kPrinterFailedText = "The report could not be sent to the printer";  // + " \"name\"."
inline constexpr const char* kOfferPdfText = "Do you want to save the report as a PDF file instead?";
inline constexpr const char* kExportPdfCaption = "Export PDF ...";
inline constexpr const char* kExportPdfTitle = "Export PDF";
inline constexpr const char* kExportPdfHint = "Save the report as a PDF file";
// The preview's own controls that show no label, for a screen reader.
inline constexpr const char* kPreviewName = "Report preview";
inline constexpr const char* kPageNumberName = "Page number";
inline constexpr const char* kZoomName = "Zoom";
inline constexpr const char* kPdfFileFilter = "PDF document (*.pdf)";
inline constexpr const char* kPdfFileSuffix = "pdf";
// The footer of every page: the page's number and the number of pages.
inline constexpr const char* kPageFooterFormat = "Page %1 of %2";

}  // namespace vorn::report
