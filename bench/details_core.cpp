// The trigger details' core rules on a full project (16 hardware triggers,
// 62 timers, 62 RS-485 triggers, 62 files): the memory usage (one file
// status per audio slot), the completeness check, a reassignment with its
// save, and the save alone. Prints the median of many runs.
//   build/bench/bench_details_core [runs]
#include "timing.h"

#include "edit/completeness.h"
#include "edit/memoryusage.h"
#include "project/projectops.h"
#include "base/messages.h"
#include "project/project.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace vorn;
using vorn::bench::medianMs;

namespace {

class QuietMessages : public Messages {
public:
    void beep() override {}
    void show(MessageIcon, const std::string&) override {}
    bool ask(MessageIcon, const std::string&) override { return true; }
};

}  // namespace

int main(int argc, char** argv)
{
    // At least one run is made: "0" or a word that is no number ends up as 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vorn-details-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);

    ProjectDocument doc;
    initProject(doc.record);
    doc.record.memorySizeKB.set(65536);
    // Every audio slot gets a real file of 64 KB, so that the file status taken per slot finds
    // something.
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        const std::string path = (dir / ("sound" + std::to_string(k) + ".mp3")).string();
        std::ofstream(path, std::ios::binary) << std::string(64 * 1024, 'x');
        doc.record.audio(k).path.assign(path);
        doc.record.audio(k).fileKind = 1;
    }
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        const auto k = static_cast<std::uint8_t>(n);
        // Hardware triggers exist only for the first kHardwareInputs numbers; timers and RS-485
        // triggers fill all kEventSlots. Event n plays audio slot n, so every slot is in use.
        if (n <= kHardwareInputs)
            doc.record.hardware(n) = {1, 0, k, 0, k, 0, {}};
        doc.record.timer(n) = {1, k, 0x7F, 12, 30, k, 0, {}};
        doc.record.rs485(n) = {1, k, 0, k, 0, {}};
    }
    // Frees slot 16 as the target of the first reassignment below, which starts from 15.
    doc.record.hardware(16).programmed = 0;
    doc.projectPath = (dir / "bench.psf").string();
    doc.projectOpen = true;
    // The file is written once here, before the timed saves to the same path.
    createProjectFile(doc.projectPath, doc.record);
    QuietMessages messages;

    std::printf("memory usage, 62 files:          median %.4f ms\n",
                medianMs(runs, [&] { (void)memoryUsage(doc.record); }));
    // With no incomplete event to stop at, this times the check over the whole project.
    std::printf("completeness check, all complete: median %.4f ms\n",
                medianMs(runs, [&] { (void)firstIncompleteEvent(doc.record); }));
    std::size_t from = 15, to = 16;
    std::printf("reassign with its save:           median %.4f ms\n", medianMs(runs, [&] {
                    moveEvent(doc, kKindHardwareTrigger, from, static_cast<long>(to), true);
                    // The trigger moves back and forth: run 1 takes it from 15 to 16, run 2 from
                    // 16 to 15. Without the swap the second run would start from the slot just
                    // emptied.
                    std::swap(from, to);
                }));
    // The save alone; what the reassignment takes beyond this is the cost of the move itself.
    std::printf("project file save (66426 bytes):  median %.4f ms\n",
                medianMs(runs, [&] { saveProject(doc); }));
    fs::remove_all(dir);
    return 0;
}
