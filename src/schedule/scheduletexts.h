// The sentences of the week plan (findings, hover texts, clock changes) and
// how they are put together. The windows and the report get them in the
// program's language through localText; vornctl never installs a
// translation, so it prints them in English. Nothing here goes into a file.
#pragma once

#include "base/translatable.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::schedule {

using vorn::localFormat;

// "3", "3 and 7", "3, 7 and 9" in the program's language.
std::string numberList(const std::vector<int>& values);

// The findings.
inline constexpr const char* kInvalidTimeFinding =
    VORN_TR_NOOP("vorn", "Timer %1 holds the time %2, which no clock has.");
inline constexpr const char* kInvalidDaysFinding =
    VORN_TR_NOOP("vorn", "Timer %1 holds the day bit 0x80, which is no day of the week.");
inline constexpr const char* kInvalidAudioFinding =
    VORN_TR_NOOP("vorn", "Timer %1 names audio file %2, beyond the %3 the unit holds.");
inline constexpr const char* kNoSoundFinding = VORN_TR_NOOP("vorn", "Timer %1 has no sound file.");
inline constexpr const char* kMissingSoundFinding = VORN_TR_NOOP("vorn", "Timer %1's sound file is missing: %2");
inline constexpr const char* kNoDaysFinding = VORN_TR_NOOP("vorn", "Timer %1 is programmed but has no day.");
// %1 the later timer, %2 its start, %3 the days, %4 the earlier timer, %5 its
// playing time, %6 its start, %7 and %8 the two priorities.
inline constexpr const char* kOverlapFinding =
    VORN_TR_NOOP("vorn", "Timer %1 starts at %2 on %3 while timer %4's sound (%5 from %6) is still playing "
                         "(priorities %7 and %8).");
// Timers on one minute: %1 the timers, %2 the time, %3 the days, %4 their
// priorities; then who plays.
inline constexpr const char* kSameMinuteTwo =
    VORN_TR_NOOP("vorn", "Timers %1 are both set to %2 on %3 (priorities %4); ");
inline constexpr const char* kSameMinuteMany =
    VORN_TR_NOOP("vorn", "Timers %1 are all set to %2 on %3 (priorities %4); ");
inline constexpr const char* kSameMinuteOneFirst =
    VORN_TR_NOOP("vorn", "timer %1 plays, as priority %2 overrides a greater number.");
inline constexpr const char* kSameMinuteNoneFirst =
    VORN_TR_NOOP("vorn", "which one the unit plays first is not known.");
inline constexpr const char* kSameMinuteSomeFirst =
    VORN_TR_NOOP("vorn", "timers %1 share the highest priority, %2, and which of them the unit plays first is not "
                         "known.");
// Between the last two numbers of a list.
inline constexpr const char* kListLastJoin = VORN_TR_NOOP("vorn", " and ");

// The hover text of a block: %1 the timer, %2 the day, %3 the time.
inline constexpr const char* kTipFirst = VORN_TR_NOOP("vorn", "Timer %1, %2 %3");
inline constexpr const char* kTipNoSound = VORN_TR_NOOP("vorn", "Sound: none");
inline constexpr const char* kTipSound = VORN_TR_NOOP("vorn", "Sound: %1");
inline constexpr const char* kTipMissingSound = VORN_TR_NOOP("vorn", "Sound: %1 (missing)");
inline constexpr const char* kTipPlayingTime = VORN_TR_NOOP("vorn", "Playing time: %1");
inline constexpr const char* kTipPriority = VORN_TR_NOOP("vorn", "Priority: %1");

// The time zone.
inline constexpr const char* kPcZoneUnknown = VORN_TR_NOOP("vorn", "The PC's time zone is not known.");
inline constexpr const char* kZoneUnknown = VORN_TR_NOOP("vorn", "The time zone \"%1\" is not known on this PC.");
// A clock change: %1 the day and date, %2 and %3 the clock before and after,
// %4 and %5 the stretch of wall time.
inline constexpr const char* kClockForward =
    VORN_TR_NOOP("vorn", "On %1 the clock goes forward from %2 to %3: the time from %4 to %5 is skipped.");
inline constexpr const char* kClockBack =
    VORN_TR_NOOP("vorn", "On %1 the clock goes back from %2 to %3: the time from %4 to %5 comes twice.");
inline constexpr const char* kNoTimerInChange = VORN_TR_NOOP("vorn", "No timer falls into it.");
inline constexpr const char* kOneTimerInChange = VORN_TR_NOOP("vorn", "Timer %1 falls into it.");
inline constexpr const char* kTimersInChange = VORN_TR_NOOP("vorn", "Timers %1 fall into it.");

// A written calendar: %1 the file, %2 the number of timers.
inline constexpr const char* kCalendarWrittenOne = VORN_TR_NOOP("vorn", "Calendar written to %1 (%2 timer)");
inline constexpr const char* kCalendarWrittenMany = VORN_TR_NOOP("vorn", "Calendar written to %1 (%2 timers)");

}  // namespace vorn::schedule
