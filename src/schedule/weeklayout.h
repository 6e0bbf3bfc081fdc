// Where the firings stand in the week picture, in minutes rather than pixels:
// one piece per day a sound plays on (a sound that plays past midnight goes
// on at the top of the next day, Sunday into Monday included), side-by-side
// lanes for pieces that would cover each other, and the hours in use that
// the picture zooms to. The week view and the report draw from this.
#pragma once

#include "schedule/weekplan.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vorn::schedule {

struct HourSpan {
    int first = 0;  // first hour shown
    int last = 24;  // the hour the picture ends at (exclusive), at most 24
    int hours() const { return last - first; }
};

struct BlockPiece {
    std::size_t firing = 0;   // index into WeekPlan::firings
    int day = 0;              // column 0 Monday .. 6 Sunday
    double start = 0;         // minutes from the day's midnight
    double end = 0;           // end of the sound that day (at most 1440)
    bool continued = false;   // the piece after midnight of a sound started the day before
    int lane = 0;             // 0 .. lanes-1, left to right
    int lanes = 1;
};

// minMinutes: the least height a piece takes, in minutes of the picture,
// so that a short bell stays readable; lanes are dealt out on that height.
std::vector<BlockPiece> layOutWeek(const WeekPlan& plan, double minMinutes);

// The whole hours that hold the pieces, widened to at least minHours; the
// whole day when there is nothing to show.
HourSpan hoursInUse(const std::vector<BlockPiece>& pieces, int minHours = 3);

// The hover text of a firing: timer, description, sound, playing time,
// priority and what clashes with it.
std::string firingTip(const ProjectRecord& record, const SoundTable& sounds, const WeekPlan& plan,
                      const Firing& firing);

// The same on one line, for a screen reader: "Timer 3, Monday 07:55, Sound:
// bell.mp3, ...".
std::string spokenFiring(const ProjectRecord& record, const SoundTable& sounds, const WeekPlan& plan,
                         const Firing& firing);

// "1-10", "11-50", "51-100", "101-250": the priority bands the picture colours.
inline constexpr int kPriorityBands = 4;
int priorityBand(int priority);
const char* priorityBandText(int band);

}  // namespace vorn::schedule
