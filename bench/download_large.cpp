// Downloads a large project (three audio files of 16,000,000 bytes, the most
// the setup file can place: every file must start below block 65536 and be
// smaller than 16 MByte) to the simulated 64 MByte unit, through the same
// workflow vornctl drives, and reports the time and the port accesses per
// transferred byte.
//
//   build/bench_download_large [FOLDER]     (scratch files go to FOLDER, default /tmp)
#include "largeunit.h"

#include "download/downloadworkflow.h"
#include "download/flashimage.h"
#include "project/project.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace vorn;
using namespace vorn::bench;

namespace {

class QuietReport : public DownloadReport, public Messages {
public:
    void addLine(const std::string& line) override { std::printf("  | %s\n", line.c_str()); }
    void setText(const std::vector<std::string>& lines) override
    {
        for (const auto& l : lines)
            addLine(l);
    }
    void progress(ProgressPhase phase, std::uint64_t, std::uint64_t) override
    {
        if (phase != ProgressPhase::Download && phase != ProgressPhase::Erase)
            ++fileSteps;
    }
    void beep() override {}
    void show(MessageIcon, const std::string& text) override { std::printf("  box: %s\n", text.c_str()); }
    bool ask(MessageIcon icon, const std::string& text) override
    {
        show(icon, text);
        return false;
    }
    long fileSteps = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    LargeUnit large("download", argc, argv);
    const std::string& dir = large.dir;
    ProjectDocument& doc = large.doc;
    SystemClock& clock = large.clock;
    NoPump& pump = large.pump;
    sim::SimulatedUnit& unit = large.unit;
    CountingPort& port = large.port;
    Link& link = large.link;
    QuietReport report;
    DownloadWorkflow flow(doc, link, clock, pump, report, report);

    if (!flow.prepare(dir)) {
        std::printf("pre-checks failed\n");
        return 1;
    }
    auto t0 = std::chrono::steady_clock::now();
    double c0 = cpuSeconds();
    DownloadResult r = flow.download();
    double c1 = cpuSeconds();
    auto t1 = std::chrono::steady_clock::now();
    bool ok = r.successful()
              && composeFlashImage(doc.record, dir + kSetupFileName, std::size_t(64) << 20) == unit.flash();
    if (!ok) {
        std::printf("download failed or the flash differs from the image (%s)\n", r.errorText.c_str());
        return 1;
    }

    const double wall = std::chrono::duration<double>(t1 - t0).count();
    // CPU time of this process: the machine is shared, so wall time also
    // counts other programs. It includes the simulated unit's own work, so
    // the program's share is below it.
    const double seconds = c1 - c0;
    const double bytes = double(kFiles) * double(kFileSize) + double(kSetupFileMinSize);
    const double accesses = double(port.accesses);
    const double realSeconds = accesses * kRealAccessUs * 1e-6;
    std::printf("\ndownloaded %.0f bytes (%d files of %llu) to a simulated 64 MByte unit, verified\n", bytes, kFiles,
                static_cast<unsigned long long>(kFileSize));
    std::printf("wall time            %.3f s\n", wall);
    std::printf("CPU time             %.3f s (program and simulated unit together)\n", seconds);
    std::printf("per transferred byte %.1f ns, %.2f port accesses\n", seconds * 1e9 / bytes, accesses / bytes);
    std::printf("per port access      %.1f ns\n", seconds * 1e9 / accesses);
    std::printf("real hardware        %.1f s at %.1f us per access\n", realSeconds, kRealAccessUs);
    std::printf("own work / hardware  below %.2f %% (CPU time incl. the simulated unit; target below 5 %%)\n",
                100.0 * seconds / realSeconds);
    std::printf("file progress steps  %ld\n", report.fileSteps);
    return 0;
}
