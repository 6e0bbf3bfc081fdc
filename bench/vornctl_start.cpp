// CPU time of vornctl commands that draw nothing, on a full project (16
// hardware triggers, 62 timers and 62 RS-485 triggers over 62 MP3 files) and
// a simulated unit kept in a folder, beside the report, the one command that
// starts Qt. Each figure is the median of 21 runs of the whole program (user
// and system time, from wait4).
//
//   build/bench/bench_vornctl_start [FOLDER]   (the project goes to FOLDER, default /tmp)
#include "childrun.h"
#include "fullweek.h"
#include "timing.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace vorn;
using namespace vorn::bench;

namespace {

// The goal for a command that draws nothing.
constexpr double kGoalMs = 15.0;
constexpr int kRuns = 21;

}  // namespace

int main(int argc, char** argv)
{
    const std::string base = argc > 1 ? argv[1] : "/tmp";
    const std::string dir = base + "/vorn-bench-start-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(dir);
    auto record = std::make_unique<ProjectRecord>();
    const std::string project = makeFullWeekProject(dir, *record);
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        Rs485TriggerEntry& r = record->rs485(n);
        r.programmed = 1;
        r.priority = static_cast<std::uint8_t>(n);
        r.audioIndex = static_cast<std::uint8_t>(n);
        r.description.assign("Door " + std::to_string(n));
        if (n <= kHardwareInputs) {
            HardwareTriggerEntry& h = record->hardware(n);
            h.programmed = 1;
            h.priority = static_cast<std::uint8_t>(n);
            h.audioIndex = static_cast<std::uint8_t>(n);
            h.description.assign("Input " + std::to_string(n));
        }
    }
    createProjectFile(project, *record);
    const std::string pdf = dir + "report.pdf";
    const std::string state = "XDG_STATE_HOME=" + dir + "state";

    const std::vector<std::vector<std::string>> commands = {
        {"--version"},        {"show", project},     {"show", "--json", project}, {"complete", project},
        {"usage", project},   {"check", project},    {"schedule", project},       {"mp3info", dir + "bell1.mp3"},
        {"log"},              {"--port", "sim:" + dir + "unit", "status"},
        {"report", project, "-o", pdf, "--force"},
    };
    bool allUnder = true;
    for (const auto& words : commands) {
        std::vector<std::string> args{VORNCTL_PATH};
        args.insert(args.end(), words.begin(), words.end());
        std::vector<double> cpu;
        int status = 0;
        for (int run = 0; run < kRuns; ++run) {
            const ChildCost c = runChild(args, {state});
            status = c.status;
            cpu.push_back(c.cpuSeconds * 1000.0);
        }
        std::string line = "vornctl";
        for (std::string w : words) {
            if (const auto at = w.find(dir); at != std::string::npos)
                w.erase(at, dir.size());
            line += " " + w;
        }
        const bool draws = words[0] == "report";
        const double ms = median(cpu);
        allUnder = allUnder && (draws || ms < kGoalMs);
        std::printf("%-40s CPU %6.2f ms (median of %d)%s%s\n", line.c_str(), ms, kRuns,
                    draws ? "  (draws: starts Qt)" : (ms < kGoalMs ? "" : "  (over the goal)"),
                    status == 0 ? "" : "  (FAILED)");
    }
    std::printf("every command that draws nothing under %.0f ms of CPU: %s\n", kGoalMs, allUnder ? "yes" : "no");
    std::filesystem::remove_all(dir);
    return 0;
}
