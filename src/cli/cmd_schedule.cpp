// vornctl schedule: the week plan of a project's timers, day by day, the next
// firings, the findings (for scripts: --check), the clock changes of the PC's
// time zone, and the plan as an iCalendar file.
#include "audio/audioinfo.h"
#include "base/fileerror.h"
#include "base/terminaltext.h"
#include "cli/commands.h"
#include "cli/projectcli.h"
#include "project/codepage.h"
#include "schedule/calendar.h"
#include "schedule/icalexport.h"
#include "schedule/weekplan.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <ostream>

namespace vorn::cli {

namespace {

using namespace vorn::schedule;

// Loads a project, works out its weekly firings once and prints or exports that one plan in
// several ways. cmdSchedule checks the arguments before it opens the project; analyseSounds then
// feeds buildWeekPlan, and the WeekPlan serves the calendar file, the next firings, the findings
// and the day-by-day view. --ics and --next act first and can be combined, --check then ends the
// command, and the full view appears only when none of the three is given. Exit status 2 stands
// for unusable arguments or dates out of range, 1 for a failed load or write, or for findings
// under --check.
constexpr const char* kScheduleUsage =
    "Usage: vornctl schedule PROJECT.psf [--next N] [--from \"YYYY-MM-DD HH:MM\"] [--check] [--ics FILE]\n"
    "                        [--force] [--zone NAME]\n"
    "  without options: the plan day by day, the findings and the coming clock changes\n"
    "  --next N    the next N firings from now (or from --from)\n"
    "  --check     exit 1 when the plan has a finding\n"
    "  --ics FILE  write the plan as an iCalendar file (one weekly event per timer)\n"
    "  --force     replace an existing --ics FILE\n"
    "  --zone NAME the time zone for the clock changes (default: the PC's)\n";

std::string padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// Builds the part of a row that the week view and the --next list share; the caller puts the time
// in front. "timer 3" is filled up to 10 columns and the priority to 14, so that the sound names
// line up.
std::string firingLine(const ProjectRecord& record, const SoundTable& sounds, const Firing& f)
{
    // The table is indexed even when audioIndex is 0, which stands for no sound, so it must have
    // an element 0.
    const Sound& sound = sounds[static_cast<std::size_t>(f.audioIndex)];
    std::string line = padded("timer " + std::to_string(f.timer), 10) + padded("priority " + std::to_string(f.priority), 14);
    line += f.audioIndex != 0 && sound.bound ? sound.name + " (" + playTimeText(f.durationMs) + ")" : "(no sound)";
    // A description may hold line breaks; only its first line is kept, so that a firing stays on
    // one row. Without a break find_first_of gives npos and substr takes the whole text.
    const std::string description = toUtf8(record.timer(static_cast<std::size_t>(f.timer)).description);
    if (!description.empty())
        line += "  " + description.substr(0, description.find_first_of("\r\n"));
    if (f.clash)
        line += "  [clash]";
    return terminalSafe(line);
}

// Goes through the whole plan once per day, so firings within a day keep the plan's own order, and
// a day without firings still gets its heading and "(none)".
void printWeek(const ProjectRecord& record, const SoundTable& sounds, const WeekPlan& plan, std::ostream& out)
{
    for (int d = 0; d < kDaysPerWeek; ++d) {
        out << dayName(d) << "\n";
        bool any = false;
        for (const Firing& f : plan.firings) {
            if (f.day != d)
                continue;
            any = true;
            out << "  " << clockText(f.minute) << "  " << firingLine(record, sounds, f) << "\n";
        }
        if (!any)
            out << "  (none)\n";
    }
}

void printFindings(const WeekPlan& plan, std::ostream& out)
{
    out << "Findings:\n";
    if (plan.findings.empty())
        out << "  (none)\n";
    for (const Finding& f : plan.findings)
        out << "  " << terminalSafe(f.text) << "\n";
}

void printClockChanges(const ZoneChanges& z, std::ostream& out)
{
    out << "Clock changes" << (z.zone.empty() ? std::string() : " (" + terminalSafe(z.zone) + ")") << ":\n";
    // An empty list is reported as no clock change only when there is no error to explain it.
    if (!z.error.empty())
        out << "  " << terminalSafe(z.error) << "\n";
    else if (z.changes.empty())
        out << "  " << kNoClockChangeText << "\n";
    for (const ClockChange& c : z.changes)
        out << "  " << terminalSafe(c.text) << "\n";
}

}  // namespace

int cmdSchedule(const Args& args, std::ostream& out, std::ostream& err)
{
    CommandArgs a;
    std::string error;
    // Looked for before splitArgs, which is not told of --help, so that help is given even when
    // the rest of the line is wrong.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        out << kScheduleUsage;
        return 0;
    }
    if (!splitArgs(args,
                   {{"--next", true}, {"--from", true}, {"--check", false}, {"--ics", true}, {"--zone", true},
                    {"--force", false}},
                   a,
                   error)
        || a.words.size() != 1) {
        // When the split succeeds but the number of words is not one, error is empty and the usage
        // stands alone.
        if (!error.empty())
            err << "vornctl: " << terminalSafe(error) << "\n";
        err << kScheduleUsage;
        return 2;
    }
    std::size_t next = 0;
    if (const std::string* n = a.value("--next")) {
        char* end = nullptr;
        const unsigned long v = std::strtoul(n->c_str(), &end, 10);
        // strtoul stops at the first character it cannot use, so "12x" leaves *end at 'x'. It also
        // accepts a minus sign and wraps the value: with a 64-bit long, "-18446744073709551615"
        // would come out as 1, which the range test alone would let through.
        if (n->empty() || *end != '\0' || v < 1 || v > 10000 || (*n)[0] == '-') {
            err << "vornctl: --next wants a number 1..10000\n" << kScheduleUsage;
            return 2;
        }
        // Since 0 is refused above, next == 0 further down means that --next was not given.
        next = v;
    }
    LocalTime from;
    if (const std::string* f = a.value("--from")) {
        const auto parsed = parseLocalTime(*f);
        if (!parsed) {
            err << "vornctl: --from wants a date and time as \"YYYY-MM-DD HH:MM\"\n" << kScheduleUsage;
            return 2;
        }
        from = *parsed;
    } else {
        from = pcNow();
    }
    const std::string zone = a.value("--zone") ? *a.value("--zone") : std::string();

    auto doc = std::make_unique<ProjectDocument>();
    if (!openProject(a.words[0], *doc, err))
        return 1;
    // This refers into doc, so doc has to stay alive until the last print.
    const ProjectRecord& record = doc->record;
    TAudioInfo info;
    const SoundTable sounds = analyseSounds(record, info);
    const WeekPlan plan = buildWeekPlan(record, sounds);

    const bool check = a.has("--check");
    const std::string* ics = a.value("--ics");
    // The calendar starts each timer at its first firing: a week's firings.
    if (!firingsFitYears(plan, from, std::max(next, ics ? plan.firings.size() : 0))) {
        err << "vornctl: " << kPastLastYearText << "\n";
        return 2;
    }
    if (ics) {
        const std::int64_t stampUtc =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        // The file is written before anything goes to out, so a failed write leaves out empty,
        // even when --next or --check was given too.
        try {
            writeCalendarFile(*ics, projectCalendar(record, doc->projectPath, plan, sounds, from, stampUtc),
                              a.has("--force"));
        } catch (const FileError& e) {
            err << "vornctl: " << terminalSafe(e.what()) << "\n";
            return 1;
        }
        out << calendarWrittenText(terminalSafe(*ics), plan) << "\n";
    }
    if (next > 0) {
        const auto upcoming = nextFirings(plan, from, next);
        if (upcoming.empty())
            out << "No timer fires.\n";
        for (const UpcomingFiring& u : upcoming)
            out << localTimeText(u.at) << "  " << padded(dayShortName(u.firing.day), 3)
                << firingLine(record, sounds, u.firing) << "\n";
    }
    // Findings turn into exit status 1 only here; the full view below prints them as well but
    // returns 0.
    if (check) {
        printFindings(plan, out);
        return plan.hasFindings() ? 1 : 0;
    }
    if (!ics && next == 0) {
        printWeek(record, sounds, plan, out);
        out << "\n";
        printFindings(plan, out);
        out << "\n";
        printClockChanges(nextClockChanges(plan, zone, from, 2), out);
    }
    return 0;
}

}  // namespace vorn::cli
