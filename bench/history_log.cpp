// vornctl log on a history of 100,000 lines: CPU time and peak memory of the
// whole program, beside the file's size, as a table and as CSV; and vornctl
// units, which reads the same file.
//
//   build/bench/bench_history_log [FOLDER]   (the history goes to FOLDER, default /tmp)
#include "childrun.h"
#include "largehistory.h"
#include "timing.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace vorn;
using namespace vorn::bench;

int main(int argc, char** argv)
{
    const std::string base = argc > 1 ? argv[1] : "/tmp";
    const std::string state = base + "/vorn-bench-log-" + std::to_string(::getpid());
    std::filesystem::create_directories(state + "/vorn-console");
    const std::string path = state + "/vorn-console/history.jsonl";
    writeLargeHistory(path);
    const double fileMB = double(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
    std::printf("history of 100,000 lines: %.1f MB\n", fileMB);
    for (const std::vector<std::string>& args : {std::vector<std::string>{VORNCTL_PATH, "log"},
                                                  std::vector<std::string>{VORNCTL_PATH, "log", "--csv"},
                                                  std::vector<std::string>{VORNCTL_PATH, "log", "--unit", "000123"},
                                                  std::vector<std::string>{VORNCTL_PATH, "units"}}) {
        std::vector<double> cpu, peak;
        int status = 0;
        for (int run = 0; run < 5; ++run) {
            const ChildCost c = runChild(args, {"XDG_STATE_HOME=" + state});
            status = c.status;
            cpu.push_back(c.cpuSeconds);
            peak.push_back(c.peakMB);
        }
        std::string line = "vornctl";
        for (std::size_t i = 1; i < args.size(); ++i)
            line += " " + args[i];
        std::printf("%-28s CPU %.3f s (median of 5), peak memory %.1f MB = %.2f x the file%s\n", line.c_str(),
                    median(cpu), median(peak), median(peak) / fileMB, status == 0 ? "" : "  (FAILED)");
    }
    std::filesystem::remove_all(state);
    return 0;
}
