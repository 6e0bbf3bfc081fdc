// How far the unit's clock is from the PC's, and when that is too far: the
// one rule that the download's clock comparison, the status dialog, vornctl
// and the history share. Its words come in the program's language
// (base/translatable.h); vornctl keeps English.
#pragma once

#include "base/clock.h"
#include "base/translatable.h"
#include "link/unitstatus.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

// The clocks agree when they differ by less than a minute (in whole seconds:
// 59 s agree, 60 s do not).
inline constexpr std::int64_t kClockDriftLimitSeconds = 60;

// The unit's clock minus the PC's, in whole seconds; nothing when the unit
// has no clock (option bit 2) or its clock fields are no date and time.
std::optional<std::int64_t> clockDriftSeconds(const UnitStatus& unit, const LocalDateTime& pc);
bool clockDriftTooLarge(std::int64_t driftSeconds);

// "90 s ahead of the PC", "12 s behind the PC", "0 s, in step with the PC".
inline constexpr const char* kInStep = VORN_TR_NOOP("vorn", "0 s, in step with the PC");
inline constexpr const char* kAheadEnd = VORN_TR_NOOP("vorn", " s ahead of the PC");
inline constexpr const char* kBehindEnd = VORN_TR_NOOP("vorn", " s behind the PC");
std::string clockDriftText(std::int64_t driftSeconds);
// The warning for a drift that is too large, without advice:
// "The unit's clock is 90 s ahead of the PC."
inline constexpr const char* kDriftWarningStart = VORN_TR_NOOP("vorn", "The unit's clock is ");
std::string clockDriftWarning(std::int64_t driftSeconds);

// What vornctl suggests after the warning.
inline constexpr const char* kClockSyncAdvice = "Set it from the PC's clock with: vornctl clock sync";
// Where a window other than the status dialog sends the user.
inline constexpr const char* kClockSyncWindowAdvice = VORN_TR_NOOP("vorn", "Synchronize it in Hardware > Status.");
// The line a window adds to its report after reaching the unit: the warning
// and the advice when the drift is too large; empty otherwise.
std::string clockDriftReportLine(const std::optional<std::int64_t>& driftSeconds);

// What the status dialog asks after the warning.
inline constexpr const char* kClockSyncQuestion =
    VORN_TR_NOOP("vorn", "Synchronize the unit's clock with the PC's now?");

}  // namespace vorn
