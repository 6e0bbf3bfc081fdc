// Backs up a 48 MB unit (the large project's three audio files of
// 16,000,000 bytes on the simulated 64 MByte unit) and reports the port
// accesses per byte read and the program's own work against the time the
// port accesses take on real hardware.
//
//   build/bench/bench_backup_large [FOLDER]     (scratch files go to FOLDER, default /tmp)
//
// Two passes over the same blocks: the bare read (readBlock for every block
// the backup reads: the link and the simulated unit), then the whole backup
// (read, image file, SHA-256, recovered project and its files, manifest).
// The difference is the backup's own work.
#include "largeunit.h"

#include "backup/backup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace vorn;
using namespace vorn::bench;

int main(int argc, char** argv)
{
    LargeUnit large("backup", argc, argv);
    large.loadFlash();
    const std::string& dir = large.dir;
    CountingPort& port = large.port;
    Link& link = large.link;
    NoPump& pump = large.pump;
    const UnitSetup unitSetup = readUnitSetup(link);
    if (!unitSetup.ok()) {
        std::printf("setup read failed: %s\n", unitSetup.message.c_str());
        return 1;
    }
    const std::uint64_t blocks = unitSetup.layout.blocksToRead();

    // 1. The bare read of the same blocks.
    port.accesses = 0;
    double c0 = cpuSeconds();
    Block b{};
    for (std::uint32_t k = 0; k < kSetupBlocks; ++k)
        link.readBlock(k, b);
    for (const UnitFile& f : unitSetup.layout.files)
        for (std::uint64_t k = f.startBlock; k < f.endBlock(); ++k)
            if (!link.readBlock(static_cast<std::uint32_t>(k), b)) {
                std::printf("read of block %llu failed\n", static_cast<unsigned long long>(k));
                return 1;
            }
    double c1 = cpuSeconds();
    const long long bareAccesses = port.accesses;

    // 2. The whole backup (its setup read included).
    const std::string folder = dir + "backup/";
    port.accesses = 0;
    double c2 = cpuSeconds();
    const UnitSetup again = readUnitSetup(link);
    const bool prepared = prepareBackupFolder(folder, false).empty();
    const BackupResult result = prepared ? writeBackup(link, again, folder, pump) : BackupResult{};
    double c3 = cpuSeconds();
    if (!result.complete) {
        std::printf("backup failed: %s\n", result.message.c_str());
        return 1;
    }

    const double bytes = double(blocks) * kBlockSize;
    const double accesses = double(port.accesses);
    const double realSeconds = accesses * kRealAccessUs * 1e-6;
    const double own = (c3 - c2) - (c1 - c0);
    std::printf("backed up %.0f bytes (%llu blocks read, image of %llu blocks) of a simulated 64 MByte unit\n", bytes,
                static_cast<unsigned long long>(blocks), static_cast<unsigned long long>(result.blocks));
    std::printf("bare read            %.3f s CPU, %.2f port accesses per byte\n", c1 - c0,
                double(bareAccesses) / bytes);
    std::printf("whole backup         %.3f s CPU, %.2f port accesses per byte\n", c3 - c2, accesses / bytes);
    std::printf("real hardware        %.1f s (%.1f min) at %.1f us per access\n", realSeconds, realSeconds / 60,
                kRealAccessUs);
    std::printf("backup's own work    %.2f ns per byte (image file, SHA-256, recovery, manifest)\n",
                own * 1e9 / bytes);
    std::printf("own work / hardware  %.3f %% (target below 5 %%)\n", 100.0 * own / realSeconds);
    return 0;
}
