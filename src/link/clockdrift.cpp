/*
 * Turns the unit's clock fields and the PC's time into a signed drift, positive when the unit is
 * ahead, then judges and words it. The texts build on each other: the report line on the warning,
 * the warning on the drift text.
 */
#include "link/clockdrift.h"

#include "base/civildate.h"

namespace vorn {

std::optional<std::int64_t> clockDriftSeconds(const UnitStatus& u, const LocalDateTime& pc)
{
    if ((u.options & kOptionTimers) == 0)
        return std::nullopt;
    // Hour 24 passes this check, and day 31 passes in every month.
    if (u.month < 1 || u.month > 12 || u.day < 1 || u.day > 31 || u.hour > 24 || u.minute > 59 || u.second > 59)
        return std::nullopt;
    const LocalDateTime unit = unitDateTime(u);
    // Whole dates are subtracted, so midnight does no harm: 00:00:10 against 23:59:50 of the day
    // before gives 20.
    return secondsFromCivil(unit.year, unit.month, unit.day, unit.hour, unit.minute, unit.second)
           - secondsFromCivil(pc.year, pc.month, pc.day, pc.hour, pc.minute, pc.second);
}

bool clockDriftTooLarge(std::int64_t drift)
{
    return drift <= -kClockDriftLimitSeconds || drift >= kClockDriftLimitSeconds;
}

std::string clockDriftText(std::int64_t drift)
{
    if (drift == 0)
        return localText(kInStep);
    const std::int64_t size = drift < 0 ? -drift : drift;
    return std::to_string(size) + localText(drift > 0 ? kAheadEnd : kBehindEnd);
}

std::string clockDriftWarning(std::int64_t drift)
{
    return localText(kDriftWarningStart) + clockDriftText(drift) + ".";
}

std::string clockDriftReportLine(const std::optional<std::int64_t>& drift)
{
    if (!drift || !clockDriftTooLarge(*drift))
        return {};
    return clockDriftWarning(*drift) + " " + localText(kClockSyncWindowAdvice);
}

}  // namespace vorn
