// The week as the unit plays it: every firing of the project's timers, and
// what is wrong with the plan (timers without a day, two timers on one
// minute, a timer that starts while another's sound still plays, missing
// sounds, damaged entries). One rule for the week view, the report and
// vornctl.
#pragma once

#include "project/projectrecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorn {

class TAudioInfo;

namespace schedule {

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMinutesPerDay = 24 * 60;
inline constexpr int kMinutesPerWeek = kDaysPerWeek * kMinutesPerDay;
inline constexpr int kSecondsPerWeek = kMinutesPerWeek * 60;

// What the program knows about one audio slot's sound.
struct Sound {
    bool bound = false;       // the slot holds a path
    bool found = false;       // the file is there and could be read
    std::int32_t durationMs = 0;  // playing time from the MP3 analysis; 0 unknown
    std::string path;         // UTF-8
    std::string name;         // file name without its folder, UTF-8
};
using SoundTable = std::array<Sound, kAudioSlots + 1>;  // index = audio slot 0..62

// Looks at every bound audio slot's file with the shared analysis object.
SoundTable analyseSounds(const ProjectRecord& record, TAudioInfo& info);

// One firing in the week. day 0 is Monday; minute is the minute of the day.
struct Firing {
    int day = 0;
    int minute = 0;
    int timer = 0;       // 1..62
    int audioIndex = 0;  // 0..62
    int priority = 0;
    std::int32_t durationMs = 0;  // 0 when the sound is missing or unknown
    bool clash = false;  // shares its minute with another firing, or starts
                         // or plays while another timer's sound plays

    int weekMinute() const { return day * kMinutesPerDay + minute; }
    // Whole seconds the sound plays; 0 when unknown.
    int playSeconds() const { return durationMs > 0 ? (durationMs + 999) / 1000 : 0; }
};

enum class FindingKind {
    NoDays,        // programmed, no day ticked
    SameMinute,    // two or more timers on one day and minute
    Overlap,       // a timer starts while an earlier timer's sound plays
    MissingSound,  // no sound bound, or its file is missing
    InvalidTime,   // an hour of 24 or more, or a minute of 60 or more
    InvalidDays,   // the unused day bit 0x80 is set
    InvalidAudio,  // an audio slot beyond 62
};

struct Finding {
    FindingKind kind = FindingKind::NoDays;
    std::vector<int> timers;  // the timers it is about, the earlier one first
    std::vector<int> days;    // the days it happens on (same minute, overlap)
    int minute = -1;          // minute of the day of the later start, -1 none
    std::string text;         // the sentence the windows and vornctl show, in the program's language
};

// A timer that the file holds damaged: it is shown, but never placed.
struct InvalidTimer {
    int timer = 0;
    std::string reason;
};

struct WeekPlan {
    std::vector<Firing> firings;     // sorted by week minute, then priority, then timer
    std::vector<Finding> findings;   // damaged entries, no days, missing sounds, then clashes
    std::vector<int> programmed;     // the programmed timers, valid or not
    std::vector<InvalidTimer> invalid;

    bool hasFindings() const { return !findings.empty(); }
};

// The plan of the project's programmed timers. Damaged entries (hour >= 24,
// minute >= 60, day bit 0x80, audio slot > 62) are findings and have no
// firings.
WeekPlan buildWeekPlan(const ProjectRecord& record, const SoundTable& sounds);

// "Monday" .. "Sunday" and "Mo" .. "Su" for day 0..6.
const char* dayName(int day);
const char* dayShortName(int day);
// "07:55" for minute 475 of a day.
std::string clockText(int minuteOfDay);
// "1:05" (minutes and seconds) or "1:02:03" for a playing time; "?" unknown.
std::string playTimeText(std::int32_t durationMs);
// "Mo,Tu,We" for a list of days.
std::string daysText(const std::vector<int>& days);

}  // namespace schedule
}  // namespace vorn
