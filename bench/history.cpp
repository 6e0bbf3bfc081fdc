// What the programming history costs: the two lines an operation appends,
// the SHA-256 of a download's image, and reading a history of 100,000 lines.
//
//   build/bench_history [FOLDER]     (scratch files go to FOLDER, default /tmp)
#include "largehistory.h"
#include "timing.h"

#include "base/sha256.h"
#include "history/history.h"
#include "history/historyfile.h"
#include "history/operationrecord.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace vorn;
using namespace vorn::bench;

int main(int argc, char** argv)
{
    const std::string base = argc > 1 ? argv[1] : "/tmp";
    const std::string folder = base + "/vorn-bench-history-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/history.jsonl";

    // One operation's record: a started and a finished line, each one
    // O_APPEND write under the lock.
    HistoryLog log(path, "2.0");
    const double cpuR = cpuSeconds();
    const double recordMs = medianMs(201, [&] {
        OperationRecord r(&log, historyop::kDownload, "LPT1 (0x378)", "simulated unit", "/home/u/projects/lobby.psf");
        r.setUnit({"VORN-MP3", "00012345", "2.1", 32768, {}});
        r.setImage(std::string(64, 'a'), 8u << 20, 1234);
        r.finish(true, "");
    });
    std::printf("history lines of one operation (started + finished): %.3f ms wall, %.3f ms CPU\n", recordMs,
                (cpuSeconds() - cpuR) * 1000 / 201);

    // The image's SHA-256, per MByte (the download reads its files from the
    // page cache once more for it).
    std::vector<std::uint8_t> mb(1u << 20, 0x5A);
    const double cpuS = cpuSeconds();
    const double shaMs = medianMs(21, [&] {
        Sha256 sha;
        for (int i = 0; i < 8; ++i)
            sha.update(mb.data(), mb.size());
        (void)sha.hexDigest();
    }) / 8;
    std::printf("image SHA-256: %.3f ms per MiB wall, %.3f ms CPU\n", shaMs, (cpuSeconds() - cpuS) * 1000 / 21 / 8);

    // A history of 100,000 lines (50,000 operations).
    std::filesystem::remove(path);
    writeLargeHistory(path);
    std::printf("history of 100,000 lines: %.1f MB\n", double(std::filesystem::file_size(path)) / 1e6);
    std::size_t entries = 0;
    const double cpu0 = cpuSeconds();
    const double readMs = medianMs(5, [&] { entries = readHistory(path).entries.size(); });
    std::printf("reading it: %.0f ms wall, %.0f ms CPU (%zu operations)\n", readMs,
                (cpuSeconds() - cpu0) * 1000 / 5, entries);
    std::vector<HistoryEntry> all = readHistory(path).entries;
    const double cpu1 = cpuSeconds();
    const double sortMs = medianMs(5, [&] { sortHistory(all, HistoryColumn::Serial, true); });
    std::printf("sorting it by serial number: %.0f ms wall, %.0f ms CPU\n", sortMs, (cpuSeconds() - cpu1) * 1000 / 5);
    const double cpu2 = cpuSeconds();
    const double filterMs = medianMs(5, [&] { (void)filterHistory(all, {"", "", "", "site 7/"}); });
    std::printf("filtering it by text: %.0f ms wall, %.0f ms CPU\n", filterMs, (cpuSeconds() - cpu2) * 1000 / 5);
    std::filesystem::remove_all(folder);
    return 0;
}
