// A programming history of 100,000 lines (50,000 operations, every one
// started and finished) that the history benches read.
#pragma once

#include "history/history.h"

#include <fstream>
#include <string>

namespace vorn::bench {

// Builds each entry from its index alone, so repeated runs fill in the same history, and replaces
// a file already at the path.
inline void writeLargeHistory(const std::string& path, int operations = 50000)
{
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < operations; ++i) {
        HistoryEntry e;
        e.id = "bench-" + std::to_string(i);
        // The cast comes before the multiplication because i * 60,000 would overflow a 32-bit int
        // from i = 35,792, within the default count.
        e.time = isoUtc(1'797'000'000'000 + std::int64_t(i) * 60'000);
        e.version = "2.0";
        e.operation = std::string(i % 3 ? historyop::kDownload : historyop::kVerify);
        e.port = "LPT1 (0x378)";
        e.backend = "/dev/parport0 (Linux ppdev)";
        e.unit = {"VORN-MP3", "000123" + std::to_string(i % 997), "2.1", 32768, {}};
        e.project = "/home/user/projects/site " + std::to_string(i % 40) + "/lobby.psf";
        e.imageSha256 = std::string(64, 'f');
        e.imageBytes = 4'000'000 + std::uint64_t(i);
        e.stamp = static_cast<std::uint32_t>(i % 65000);
        e.durationMs = 61'000;
        // Every 17th operation fails, starting with 0: 2,942 of 50,000. The reason uses the same
        // test, so only failed entries carry one.
        e.result = i % 17 ? "ok" : "failed";
        e.reason = i % 17 ? "" : "the erase failed: the unit stopped answering";
        out << startedLine(e) << '\n' << finishedLine(e) << '\n';
    }
}

}  // namespace vorn::bench
