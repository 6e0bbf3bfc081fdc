/*
 * Works out when each timer fires in the week and collects findings about the plan. analyseSounds
 * comes first and looks up the file and playing time of each audio slot; buildWeekPlan takes that
 * table with the same record. It sets damaged timers aside, makes one firing per day of the
 * others, sorts them, and then searches for shared minutes and overlaps. Both searches rely on the
 * sorted order and set the clash mark that the picture shows. Findings come out by kind: damaged,
 * without a day, without a sound, same minute, overlap.
 */
#include "schedule/weekplan.h"

#include "base/daynames.h"
#include "base/durationtext.h"
#include "project/eventkinds.h"
#include "audio/audioinfo.h"
#include "audio/audiostream.h"
#include "project/codepage.h"
#include "project/project.h"
#include "schedule/scheduletexts.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace vorn::schedule {

namespace {

constexpr std::uint8_t kUnusedDayBit = 0x80;

std::string number(int n)
{
    return std::to_string(n);
}

std::string twoDigits(unsigned v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u", v);
    return buf;
}

// stat follows links, so a link to a regular file counts; a directory or a pipe does not.
bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

const char* dayName(int day)
{
    return day >= 0 && day < kDaysPerWeek ? kDayNames[static_cast<std::size_t>(day)].name : "?";
}

const char* dayShortName(int day)
{
    return day >= 0 && day < kDaysPerWeek ? kDayNames[static_cast<std::size_t>(day)].letters2 : "?";
}

std::string clockText(int minuteOfDay)
{
    // The remainder of a negative number is negative in C++, hence the second step: -5 becomes
    // 1435, which is 23:55, and 1445 becomes 00:05.
    const int m = ((minuteOfDay % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    return twoDigits(static_cast<unsigned>(m / 60)) + ":" + twoDigits(static_cast<unsigned>(m % 60));
}

std::string playTimeText(std::int32_t durationMs)
{
    if (durationMs <= 0)
        return "?";
    // Rounds up to whole seconds, so 1 ms shows as one second and 61001 ms as 62. The sum is taken
    // in 64 bits, as adding 999 could overflow 32.
    return durationClockText((std::int64_t{durationMs} + 999) / 1000);
}

std::string daysText(const std::vector<int>& days)
{
    std::string out;
    for (int d : days) {
        if (!out.empty())
            out += ",";
        out += localText(dayShortName(d));
    }
    return out;
}

SoundTable analyseSounds(const ProjectRecord& record, TAudioInfo& info)
{
    SoundTable sounds;
    // Slots count from 1. Entry 0 stays unbound and stands for a timer without a sound.
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        const AudioFileEntry& entry = record.audio(k);
        Sound& s = sounds[k];
        if (entry.path.empty())
            continue;
        s.bound = true;
        s.path = toUtf8(entry.path);
        s.name = fileNameOf(s.path);
        if (!isRegularFile(s.path))
            continue;
        try {
            info.LoadFromFile(s.path);
            // Set only after the load, so a file that raises AudioReadError is treated like a
            // missing one. Other exceptions pass to the caller.
            s.found = true;
            // A file without a valid header still counts as found, with 0 for a length that is not
            // known.
            s.durationMs = info.Header.Valid ? std::max<std::int32_t>(info.DurationMs, 0) : 0;
        } catch (const AudioReadError&) {
            s.found = false;
        }
    }
    return sounds;
}

WeekPlan buildWeekPlan(const ProjectRecord& record, const SoundTable& sounds)
{
    WeekPlan plan;
    std::vector<Finding> damaged;
    std::vector<Finding> dayless;
    std::vector<Finding> missing;

    for (int n = 1; n <= static_cast<int>(kEventSlots); ++n) {
        const TimerEntry& t = record.timer(static_cast<std::size_t>(n));
        if (!isProgrammed(t))
            continue;
        plan.programmed.push_back(n);
        const std::string timer = number(n);
        // Collects all faults of a timer, so that one with a bad time and a bad audio number gets
        // two findings.
        std::vector<std::pair<FindingKind, std::string>> faults;
        if (t.hour >= 24 || t.minute >= 60)
            faults.emplace_back(
                FindingKind::InvalidTime,
                localFormat(kInvalidTimeFinding, {timer, twoDigits(t.hour) + ":" + twoDigits(t.minute)}));
        if (t.days & kUnusedDayBit)
            faults.emplace_back(FindingKind::InvalidDays, localFormat(kInvalidDaysFinding, {timer}));
        if (t.audioIndex > kAudioSlots)
            faults.emplace_back(FindingKind::InvalidAudio,
                                localFormat(kInvalidAudioFinding, {timer, number(t.audioIndex), number(kAudioSlots)}));
        if (!faults.empty()) {
            // Copies the first text, and has to do so before the loop below moves the texts out of
            // faults.
            plan.invalid.push_back({n, faults.front().second});
            for (auto& [kind, text] : faults)
                damaged.push_back({kind, {n}, {}, -1, std::move(text)});
            // A damaged timer gets no firing, and its audioIndex must not reach the table lookup
            // below.
            continue;
        }

        const Sound& sound = sounds[t.audioIndex];
        // A timer without a usable sound still fires, so this adds a finding and goes on. It may
        // get the finding about days as well.
        if (t.audioIndex == 0 || !sound.bound)
            missing.push_back({FindingKind::MissingSound, {n}, {}, -1, localFormat(kNoSoundFinding, {timer})});
        else if (!sound.found)
            missing.push_back(
                {FindingKind::MissingSound, {n}, {}, -1, localFormat(kMissingSoundFinding, {timer, sound.path})});

        if ((t.days & 0x7F) == 0) {
            dayless.push_back({FindingKind::NoDays, {n}, {}, -1, localFormat(kNoDaysFinding, {timer})});
            continue;
        }
        for (int d = 0; d < kDaysPerWeek; ++d) {
            // Bit 0 is Monday and bit 6 Sunday: 0x21 gives firings on days 0 and 5.
            if (!(t.days & (1u << d)))
                continue;
            Firing f;
            f.day = d;
            f.minute = t.hour * 60 + t.minute;
            f.timer = n;
            f.audioIndex = t.audioIndex;
            f.priority = t.priority;
            f.durationMs = (t.audioIndex != 0 && sound.found) ? sound.durationMs : 0;
            plan.firings.push_back(f);
        }
    }
    // A timer fires at most once a day, so its number settles the last ties and the order is the
    // same on each run. At one minute the smaller priority number comes first.
    std::sort(plan.firings.begin(), plan.firings.end(), [](const Firing& a, const Firing& b) {
        if (a.weekMinute() != b.weekMinute())
            return a.weekMinute() < b.weekMinute();
        if (a.priority != b.priority)
            return a.priority < b.priority;
        return a.timer < b.timer;
    });

    // Same minute: the timers of one week minute, grouped over the days.
    std::map<std::vector<int>, Finding> sameMinute;
    auto& firings = plan.firings;
    for (std::size_t i = 0; i < firings.size();) {
        std::size_t j = i + 1;
        while (j < firings.size() && firings[j].weekMinute() == firings[i].weekMinute())
            ++j;
        // Firings of one minute stand next to each other after the sort. The sorted timer numbers
        // are the key, so a group that meets on five days gives one finding with five days.
        if (j - i >= 2) {
            std::vector<int> timers;
            for (std::size_t k = i; k < j; ++k) {
                timers.push_back(firings[k].timer);
                firings[k].clash = true;
            }
            std::sort(timers.begin(), timers.end());
            Finding& f = sameMinute[timers];
            f.kind = FindingKind::SameMinute;
            f.timers = timers;
            f.minute = firings[i].minute;
            f.days.push_back(firings[i].day);
        }
        i = j;
    }

    // Overlaps: a later start before an earlier sound has ended, across
    // midnight and from Sunday into Monday.
    // The sentence waits for the days, which come from every week's firing.
    struct PendingOverlap {
        Finding finding;
        std::string later, laterStart, earlier, playing, earlierStart, laterPriority, earlierPriority;
    };
    // Keyed by the earlier and the later timer, so a pair that overlaps on several days is
    // reported once.
    std::map<std::pair<int, int>, PendingOverlap> overlaps;
    const std::size_t count = firings.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Firing& a = firings[i];
        const int seconds = a.playSeconds();
        if (seconds <= 0)
            continue;
        const long start = long(a.weekMinute()) * 60;
        const long end = start + seconds;
        // Goes round the week from the firing after a, reaching each other firing at most once and
        // never a itself.
        for (std::size_t step = 1; step < count; ++step) {
            const std::size_t k = (i + step) % count;
            Firing& b = firings[k];
            long bStart = long(b.weekMinute()) * 60;
            // An index at or before i belongs to the coming week. A sound of 20 minutes from
            // Sunday 23:50 ends at second 605400; a bell on Monday at 00:05 counts as 605100 and
            // so overlaps.
            if (k <= i)
                bStart += kSecondsPerWeek;  // next week's
            // Starts only grow along the round, so no later firing can overlap either.
            if (bStart >= end)
                break;
            // Equal starts belong to the same-minute search above, and a timer is not set against
            // its own next firing.
            if (bStart == start || b.timer == a.timer)
                continue;
            firings[i].clash = true;
            b.clash = true;
            PendingOverlap& o = overlaps[{a.timer, b.timer}];
            Finding& f = o.finding;
            // No timers yet means that the map has just made this entry. Times and priorities
            // belong to the timers and not to the day, so they are filled in once.
            if (f.timers.empty()) {
                f.kind = FindingKind::Overlap;
                f.timers = {a.timer, b.timer};
                f.minute = b.minute;
                o.later = number(b.timer);
                o.laterStart = clockText(b.minute);
                o.earlier = number(a.timer);
                o.playing = playTimeText(a.durationMs);
                o.earlierStart = clockText(a.minute);
                o.laterPriority = number(b.priority);
                o.earlierPriority = number(a.priority);
            }
            // A sound longer than a day can reach one later firing from two of its own days, so
            // the day is looked up first.
            if (std::find(f.days.begin(), f.days.end(), b.day) == f.days.end())
                f.days.push_back(b.day);
        }
    }

    plan.findings = std::move(damaged);
    for (auto* list : {&dayless, &missing})
        for (auto& f : *list)
            plan.findings.push_back(std::move(f));
    // priorities runs parallel to timers. For timers 3, 7 and 9 with priorities 10, 5 and 5 the
    // best is 5 and first holds 7 and 9, so the sentence names those two as sharing the highest
    // priority.
    for (auto& [timers, f] : sameMinute) {
        std::vector<int> priorities;
        for (int t : timers)
            priorities.push_back(record.timer(static_cast<std::size_t>(t)).priority);
        // Priority 1 is the highest and overrides greater numbers; events of
        // equal priority go first-in-first-out, and at the same minute which
        // came first is not known.
        const int best = *std::min_element(priorities.begin(), priorities.end());
        std::vector<int> first;
        for (std::size_t k = 0; k < timers.size(); ++k)
            if (priorities[k] == best)
                first.push_back(timers[k]);
        f.text = localFormat(timers.size() == 2 ? kSameMinuteTwo : kSameMinuteMany,
                             {numberList(timers), clockText(f.minute), daysText(f.days), numberList(priorities)});
        if (first.size() == 1)
            f.text += localFormat(kSameMinuteOneFirst, {number(first[0]), number(best)});
        else if (first.size() == timers.size())
            f.text += localText(kSameMinuteNoneFirst);
        else
            f.text += localFormat(kSameMinuteSomeFirst, {numberList(first), number(best)});
        plan.findings.push_back(std::move(f));
    }
    for (auto& [pair, o] : overlaps) {
        Finding& f = o.finding;
        // A sound from Sunday into Monday adds Monday after the other days, so they are sorted
        // before the text is made.
        std::sort(f.days.begin(), f.days.end());
        f.text = localFormat(kOverlapFinding, {o.later, o.laterStart, daysText(f.days), o.earlier, o.playing,
                                               o.earlierStart, o.laterPriority, o.earlierPriority});
        plan.findings.push_back(std::move(f));
    }
    return plan;
}

}  // namespace vorn::schedule
