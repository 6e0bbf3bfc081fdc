// vornctl speak of a sentence of 20 words: CPU time and peak memory of the
// whole program (speech, levelling, encoding), and of the speech alone.
//
//   build/bench/bench_speak [FOLDER]   (the MP3 goes to FOLDER, default /tmp)
#include "childrun.h"
#include "timing.h"

#include "convert/speech.h"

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
    const std::string folder = base + "/vorn-bench-speak-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string sentence =
        "Attention please. The fire drill begins in five minutes. Please leave the building calmly by the nearest "
        "exit right now.";
    std::vector<double> cpu, peak;
    int status = 0;
    for (int run = 0; run < 5; ++run) {
        const ChildCost c = runChild({VORNCTL_PATH, "speak", sentence, folder + "/drill.mp3", "--force"});
        status = c.status;
        cpu.push_back(c.cpuSeconds);
        peak.push_back(c.peakMB);
    }
    std::printf("vornctl speak, 20 words (%.1f s of MP3 data, %ju bytes): CPU %.3f s, peak memory %.1f MB "
                "(median of 5)%s\n",
                double(std::filesystem::file_size(folder + "/drill.mp3")) * 8 / 64000,
                static_cast<std::uintmax_t>(std::filesystem::file_size(folder + "/drill.mp3")), median(cpu),
                median(peak), status == 0 ? "" : "  (FAILED)");
    (void)speechVoices();  // the library's start, not measured below
    const double cpu0 = cpuSeconds();
    const double ms = medianMs(5, [&] { (void)speak(sentence, "en", kSpeechDefaultWpm); });
    std::printf("the speech alone, in memory: %.0f ms wall, %.0f ms CPU\n", ms, (cpuSeconds() - cpu0) * 1000 / 5);
    std::filesystem::remove_all(folder);
    return 0;
}
