// The texts of the editing rules that the windows and vornctl share: the
// memory use line and the completeness check, marked for translation: core
// puts them together for the screen in the program's language (localText).
// Windows-1252 bytes.
#pragma once

#include "base/translatable.h"

namespace vorn::edittext {

// --- Memory usage -------------------------------------------------------------
inline constexpr const char* kNotAudioText = VORN_TR_NOOP("vorn", "One or more files are not compatible audio files!");
inline constexpr const char* kUsedSuffix = VORN_TR_NOOP("vorn", "kB used, ");  // after usedKB, before the percent
inline constexpr const char* kBelowOnePercent = VORN_TR_NOOP("vorn", "<1");
inline constexpr const char* kPercentSign = VORN_TR_NOOP("vorn", "%");
// After usedKB when the project holds no valid memory size (a damaged file).
inline constexpr const char* kUnknownSizeSuffix =
    VORN_TR_NOOP("vorn", "kB used; memory size unknown: set it in the Properties");

// --- Completeness check ---------------------------------------------------------
// Each message is the kind's messageName (project/eventkinds.h) + slot number + suffix.
inline constexpr const char* kIncompleteTriggerSuffix = VORN_TR_NOOP(
    "vorn",
    " is incomplete, please follow the steps required to complete this trigger configuration,or alternatively "
    "delete this trigger!");
inline constexpr const char* kIncompleteScheduleSuffix = VORN_TR_NOOP(
    "vorn",
    " is incomplete, please follow the steps required to complete this timer configuration,or alternatively "
    "delete this timer!");
inline constexpr const char* kIncompleteRs485Suffix = VORN_TR_NOOP(
    "vorn",
    " is incomplete, please follow the steps required to complete this RS-485 trigger configuration,or "
    "alternatively delete this RS-485 trigger!");
// A programmed hardware slot above 16 (a damaged file): no grid shows it.
// messageName + slot + middle + slot + suffix.
inline constexpr const char* kHiddenTriggerMiddle = VORN_TR_NOOP(
    "vorn",
    " is incomplete, but the VORN Hardware has only 16 trigger inputs, so it cannot be shown or completed here "
    "(the project file may be damaged).\r\n\r\nDo you want to clear trigger ");
inline constexpr const char* kHiddenTriggerSuffix = VORN_TR_NOOP("vorn", "?");

}  // namespace vorn::edittext
