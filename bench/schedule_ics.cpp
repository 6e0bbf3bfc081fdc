// vornctl schedule --ics on a full project (62 timers on every day, 62 MP3
// files): the whole command as a user runs it, started afresh each time.
// Prints the median wall and CPU time of the command, of vornctl --version
// (the program's start alone) and of the export's own work in this process.
//   build/bench/bench_schedule_ics [runs]
#include "timing.h"
#include "fullweek.h"

#include "audio/audioinfo.h"
#include "schedule/icalexport.h"
#include "schedule/weekplan.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace vorn;

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    char tmpl[] = "/tmp/vorn-week-bench-XXXXXX";
    const std::string dir = std::string(mkdtemp(tmpl)) + "/";
    auto record = std::make_unique<ProjectRecord>();
    const std::string project = bench::makeFullWeekProject(dir, *record);
    const std::string ics = dir + "week.ics";

    const auto command = [&](std::vector<const char*> args, double& cpuMs) {
        std::vector<double> cpu;
        args.insert(args.begin(), "vornctl");
        args.push_back(nullptr);
        const double wall = bench::medianMs(runs, [&] {
            rusage before{};
            getrusage(RUSAGE_CHILDREN, &before);
            const pid_t pid = fork();
            if (pid == 0) {
                std::freopen("/dev/null", "w", stdout);
                execv(VORNCTL_PATH, const_cast<char* const*>(args.data()));
                _exit(127);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                std::fprintf(stderr, "vornctl failed\n");
                std::exit(1);
            }
            rusage after{};
            getrusage(RUSAGE_CHILDREN, &after);
            const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
            cpu.push_back(ms(after.ru_utime) - ms(before.ru_utime) + ms(after.ru_stime) - ms(before.ru_stime));
        });
        std::sort(cpu.begin(), cpu.end());
        cpuMs = cpu[cpu.size() / 2];
        return wall;
    };
    double cpuIcs = 0;
    double cpuStart = 0;
    const double wallIcs = command({"schedule", project.c_str(), "--ics", ics.c_str()}, cpuIcs);
    const double wallStart = command({"--version"}, cpuStart);

    // The export's own work: analyse the 62 files, plan, write the calendar.
    const double work = bench::medianMs(runs, [&] {
        TAudioInfo info;
        const schedule::SoundTable sounds = schedule::analyseSounds(*record, info);
        const schedule::WeekPlan plan = schedule::buildWeekPlan(*record, sounds);
        schedule::CalendarOptions options;
        options.from = {2027, 1, 4, 0, 0};
        schedule::writeCalendarFile(ics, schedule::weekCalendar(*record, plan, sounds, options));
    });
    std::printf("vornctl schedule --ics, 62 timers on every day, 62 files (%d runs, medians):\n"
                "  the command:          %6.1f ms wall, %5.1f ms CPU\n"
                "  vornctl --version:    %6.1f ms wall, %5.1f ms CPU (the program's start alone)\n"
                "  the export in-process: %5.2f ms\n",
                runs, wallIcs, cpuIcs, wallStart, cpuStart, work);
    std::filesystem::remove_all(dir);
    return 0;
}
