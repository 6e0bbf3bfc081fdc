// Texts of the windows that read a unit back and compare it with a project,
// marked for translation.
#pragma once

#include "base/translatable.h"

namespace vorn::texts {

// The menu texts carry an ampersand for their access key, while the captions further down are the
// same words without it, since a window title has no access key.
inline constexpr const char* kReadUnitMenu = VORN_TR_NOOP("vorn", "&Read Project from Unit ...");
inline constexpr const char* kCompareUnitMenu = VORN_TR_NOOP("vorn", "&Compare with Unit ...");
inline constexpr const char* kReadUnitCaption = VORN_TR_NOOP("vorn", "Read Project from Unit");
inline constexpr const char* kCompareUnitCaption = VORN_TR_NOOP("vorn", "Compare with Unit");
// Shares the access key F with kContentCheck. They do not clash, as the form builds the folder row
// only for reading and the check box only for comparing.
inline constexpr const char* kBackupFolderLabel = VORN_TR_NOOP("vorn", "Backup &folder:");
inline constexpr const char* kBrowseButton = VORN_TR_NOOP("vorn", "&Browse...");
inline constexpr const char* kReadButton = VORN_TR_NOOP("vorn", "&Read");
inline constexpr const char* kCompareButton = VORN_TR_NOOP("vorn", "&Compare");
inline constexpr const char* kContentCheck =
    VORN_TR_NOOP("vorn", "Compare the &files' content too (reads their blocks)");
inline constexpr const char* kReportName = VORN_TR_NOOP("vorn", "Report");  // the window's report, for a screen reader
// Has no ampersand, and neither has kCloseButton: one button shows both texts in turn, and the
// form calls giveFreeKeys after each change of text.
inline constexpr const char* kCancelButton = VORN_TR_NOOP("vorn", "Cancel");
inline constexpr const char* kCloseButton = VORN_TR_NOOP("vorn", "Close");
// Starts with a line break because runRead appends it to the estimate, so that the question stands
// on a line of its own.
inline constexpr const char* kReadQuestionEnd = VORN_TR_NOOP("vorn", "\r\nRead the unit now?");
inline constexpr const char* kOpenRecoveredQuestion =
    VORN_TR_NOOP("vorn", "The backup is complete. Open the recovered project now?");
// Shown in the report when the compare window opens without a project; its start button is
// disabled then.
inline constexpr const char* kNoProjectToCompare =
    VORN_TR_NOOP("vorn", "Open a project first: the unit is compared with the open project.");
inline constexpr const char* kReadUnitTip = VORN_TR_NOOP(
    "vorn",
    "The backup folder receives the unit's image, the recovered project with its sound files and a manifest, "
    "written last. A folder without a manifest is an incomplete backup.");
inline constexpr const char* kCompareUnitTip =
    VORN_TR_NOOP("vorn",
                 "Says what a download of the open project would change on the unit, event by event and file by file. "
                 "Nothing is written to the unit.");

}  // namespace vorn::texts
