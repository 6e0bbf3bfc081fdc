/*
 * Cuts the plan's firings into pieces of day columns, and builds the hover and spoken texts of a
 * firing. layOutWeek splits sounds at midnight and then deals out lanes day by day; hoursInUse
 * takes the finished pieces and finds the hours to show. A piece refers to its firing by index, so
 * pieces are good only together with the plan they were made from, in its unchanged order.
 */
#include "schedule/weeklayout.h"

#include "project/codepage.h"
#include "schedule/scheduletexts.h"

#include <algorithm>
#include <cmath>

namespace vorn::schedule {

namespace {

// Inclusive upper limits in rising order, as priorityBand takes the first that fits. kBandTexts
// states the same ranges and has to change with them.
constexpr int kBandLimits[kPriorityBands] = {10, 50, 100, 250};
constexpr const char* kBandTexts[kPriorityBands] = {"1-10", "11-50", "51-100", "101-250"};

}  // namespace

int priorityBand(int priority)
{
    for (int b = 0; b < kPriorityBands; ++b)
        if (priority <= kBandLimits[b])
            return b;
    // Anything above 250 shares the last band, so the result can index a band table.
    return kPriorityBands - 1;
}

const char* priorityBandText(int band)
{
    return band >= 0 && band < kPriorityBands ? kBandTexts[band] : "";
}

std::vector<BlockPiece> layOutWeek(const WeekPlan& plan, double minMinutes)
{
    std::vector<BlockPiece> pieces;
    pieces.reserve(plan.firings.size() + 8);
    for (std::size_t i = 0; i < plan.firings.size(); ++i) {
        const Firing& f = plan.firings[i];
        if (f.day < 0 || f.day >= kDaysPerWeek || f.minute < 0 || f.minute >= kMinutesPerDay)
            continue;  // the plan never holds these; the picture draws only what fits its grid
        // In whole seconds, so that a sound ending on the minute leaves no sliver.
        long start = long(f.minute) * 60;
        // A sound of 1200 seconds from 23:50 gives a piece from 1430 to 1440, then one from 0 to
        // 10 in the next day's column. The test for n == 0 gives a firing without a playing time
        // its one piece of no length.
        long left = f.playSeconds();
        int day = f.day;
        bool continued = false;
        // A sound of more than a week covers the week once.
        for (int n = 0; n <= kDaysPerWeek && (n == 0 || left > 0); ++n) {
            const long end = std::min<long>(long(kMinutesPerDay) * 60, start + left);
            pieces.push_back({i, day, start / 60.0, end / 60.0, continued, 0, 1});
            left -= end - start;
            day = (day + 1) % kDaysPerWeek;
            start = 0;
            continued = true;
        }
    }

    // Lanes, per day: pieces that would cover each other (at their least
    // height) stand side by side.
    std::vector<BlockPiece*> byDay;
    // byDay points into pieces, so nothing may be added to pieces from here on.
    for (int d = 0; d < kDaysPerWeek; ++d) {
        byDay.clear();
        for (BlockPiece& p : pieces)
            if (p.day == d)
                byDay.push_back(&p);
        // Stable, so that pieces with one start keep the order of the firings and get their lanes
        // in that order.
        std::stable_sort(byDay.begin(), byDay.end(), [](const BlockPiece* a, const BlockPiece* b) {
            return a->start < b->start;
        });
        auto bottom = [minMinutes](const BlockPiece* p) { return std::max(p->end, p->start + minMinutes); };
        std::size_t clusterStart = 0;
        double clusterEnd = -1;
        std::vector<double> laneEnds;
        // Gives all pieces of a cluster the same lane count, so that their widths agree and the
        // lanes line up.
        auto closeCluster = [&](std::size_t until) {
            const int lanes = static_cast<int>(std::max<std::size_t>(laneEnds.size(), 1));
            for (std::size_t k = clusterStart; k < until; ++k)
                byDay[k]->lanes = lanes;
        };
        for (std::size_t k = 0; k < byDay.size(); ++k) {
            BlockPiece* p = byDay[k];
            // A piece that starts at or after the end of all before it opens a new cluster. With a
            // least height of 20, short bells at 480, 490 and 505 form one: the second needs lane
            // 1, the third finds lane 0 free again since 500, and all three get two lanes.
            if (p->start >= clusterEnd) {
                closeCluster(k);
                clusterStart = k;
                laneEnds.clear();
            }
            std::size_t lane = 0;
            while (lane < laneEnds.size() && laneEnds[lane] > p->start)
                ++lane;
            if (lane == laneEnds.size())
                laneEnds.push_back(0);
            laneEnds[lane] = bottom(p);
            p->lane = static_cast<int>(lane);
            clusterEnd = std::max(clusterEnd, bottom(p));
        }
        closeCluster(byDay.size());
    }
    return pieces;
}

HourSpan hoursInUse(const std::vector<BlockPiece>& pieces, int minHours)
{
    if (pieces.empty())
        return {};
    double first = kMinutesPerDay;
    double last = 0;
    for (const BlockPiece& p : pieces) {
        first = std::min(first, p.start);
        // Counts at least a minute, so that a bell without length at 08:00 still brings in the
        // hour from 8 to 9.
        last = std::max(last, std::max(p.end, p.start + 1));
    }
    HourSpan span{static_cast<int>(first) / 60, static_cast<int>(std::ceil(last / 60.0))};
    span.last = std::clamp(span.last, span.first + 1, 24);
    // Grows by turns, later hour first: 8 to 9 becomes 7 to 10 for three hours. At one end of the
    // day only the other side grows.
    while (span.hours() < minHours && (span.first > 0 || span.last < 24)) {
        if (span.last < 24)
            ++span.last;
        if (span.hours() < minHours && span.first > 0)
            --span.first;
    }
    return span;
}

std::string firingTip(const ProjectRecord& record, const SoundTable& sounds, const WeekPlan& plan,
                      const Firing& f)
{
    std::string tip =
        localFormat(kTipFirst, {std::to_string(f.timer), localText(dayName(f.day)), clockText(f.minute)});
    const std::string description = toUtf8(record.timer(static_cast<std::size_t>(f.timer)).description);
    if (!description.empty())
        tip += "\n" + description;
    // buildWeekPlan makes no firing for an index beyond kAudioSlots, so this one lies in the
    // table.
    const Sound& sound = sounds[static_cast<std::size_t>(f.audioIndex)];
    if (f.audioIndex == 0 || !sound.bound)
        tip += "\n" + localText(kTipNoSound);
    else
        tip += "\n" + localFormat(sound.found ? kTipSound : kTipMissingSound, {sound.name});
    tip += "\n" + localFormat(kTipPlayingTime, {playTimeText(f.durationMs)});
    tip += "\n" + localFormat(kTipPriority, {std::to_string(f.priority)});
    for (const Finding& finding : plan.findings) {
        if ((finding.kind != FindingKind::SameMinute && finding.kind != FindingKind::Overlap)
            || std::find(finding.timers.begin(), finding.timers.end(), f.timer) == finding.timers.end()
            || std::find(finding.days.begin(), finding.days.end(), f.day) == finding.days.end())
            continue;
        tip += "\n" + finding.text;
    }
    return tip;
}

std::string spokenFiring(const ProjectRecord& record, const SoundTable& sounds, const WeekPlan& plan,
                         const Firing& firing)
{
    std::string spoken;
    // Goes through the finished tip, so line breaks within the description become commas too.
    for (const char c : firingTip(record, sounds, plan, firing)) {
        if (c == '\n')
            spoken += ", ";
        else
            spoken += c;
    }
    return spoken;
}

}  // namespace vorn::schedule
