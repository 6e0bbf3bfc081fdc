// Texts of the windows that read a unit back and compare it with a project.
#pragma once

#include "base/translatable.h"

namespace vorn::texts {

inline constexpr const char* kReadUnitMenu = VORN_TR_NOOP("vorn", "&Read Project from Unit ...");
inline constexpr const char* kCompareUnitMenu = VORN_TR_NOOP("vorn", "&Compare with Unit ...");
inline constexpr const char* kReadUnitCaption = "Read Project from Unit";
inline constexpr const char* kCompareUnitCaption = "Compare with Unit";
inline constexpr const char* kBackupFolderLabel = "Backup &folder:";
inline constexpr const char* kBrowseButton = "&Browse...";
inline constexpr const char* kReadButton = "&Read";
inline constexpr const char* kCompareButton = "&Compare";
inline constexpr const char* kContentCheck = "Compare the &files' content too (reads their blocks)";
inline constexpr const char* kReportName = "Report";  // the window's report, for a screen reader
inline constexpr const char* kCancelButton = "Cancel";
inline constexpr const char* kCloseButton = "Close";
inline constexpr const char* kReadQuestionEnd = "\r\nRead the unit now?";
inline constexpr const char* kOpenRecoveredQuestion = "The backup is complete. Open the recovered project now?";
inline constexpr const char* kNoProjectToCompare = "Open a project first: the unit is compared with the open project.";
inline constexpr const char* kReadUnitTip =
    "The backup folder receives the unit's image, the recovered project with its sound files and a manifest, "
    "written last. A folder without a manifest is an incomplete backup.";
inline constexpr const char* kCompareUnitTip =
    "Says what a download of the open project would change on the unit, event by event and file by file. "
    "Nothing is written to the unit.";

}  // namespace vorn::texts
