// Verifies a large image (three audio files of 16,000,000 bytes, as the
// download bench sends) on the simulated 64 MByte unit and reports the
// program's own work per verified byte against what the port accesses of the
// read-back would take on real hardware.
//
//   build/bench/bench_verify_large [FOLDER]     (scratch files go to FOLDER, default /tmp)
//
// Three passes: the bare read-back (readBlock for every block: the link and
// the simulated unit), the whole verify, and the verify's own work alone:
// building the expected image from the files block by block and comparing it
// with blocks already read.
#include "largeunit.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace vorn;
using namespace vorn::bench;

int main(int argc, char** argv)
{
    LargeUnit large("verify", argc, argv);
    const SetupFileBuild setup = large.loadFlash();
    const ProjectDocument& doc = large.doc;
    sim::SimulatedUnit& unit = large.unit;
    CountingPort& port = large.port;
    Link& link = large.link;
    NoPump& pump = large.pump;
    const std::uint64_t blocks = setup.plan.endByte / kBlockSize;

    double c0 = cpuSeconds();
    Block b{};
    for (std::uint64_t k = 0; k < blocks; ++k)
        if (!link.readBlock(static_cast<std::uint32_t>(k), b)) {
            std::printf("read of block %llu failed\n", static_cast<unsigned long long>(k));
            return 1;
        }
    double c1 = cpuSeconds();
    const long long readAccesses = port.accesses;

    port.accesses = 0;
    double c2 = cpuSeconds();
    VerifyResult r = verifyUnit(doc, link, pump);
    double c3 = cpuSeconds();
    if (!r.matches() || r.blocksCompared != blocks) {
        for (const auto& line : verifyReportLines(r))
            std::printf("%s\n", line.c_str());
        return 1;
    }

    // The verify's own work: the expected image, block by block from the
    // files, compared with the unit's blocks (here a copy of the flash).
    double c4 = cpuSeconds();
    {
        ExpectedImage image(expectedSetupFile(doc, setup.plan, std::vector<std::uint8_t>(5 * kBlockSize, 0xFF)),
                            setup.plan);
        Block want{}, got{};
        std::uint64_t differing = 0;
        for (std::uint64_t k = 0; k < blocks; ++k) {
            for (std::size_t i = 0; i < kBlockSize; ++i)
                got[i] = unit.flashMemory().read(static_cast<std::uint32_t>(k * kBlockSize + i));
            image.block(k, want);
            differing += std::memcmp(want.data(), got.data(), kBlockSize) != 0;
        }
        std::printf("(own-work pass: %llu blocks differ, the date line)\n", static_cast<unsigned long long>(differing));
    }
    double c5 = cpuSeconds();
    // The copy out of the simulated flash is not the verify's work.
    double c6 = cpuSeconds();
    {
        Block got{};
        volatile std::uint8_t sink = 0;
        for (std::uint64_t k = 0; k < blocks; ++k) {
            for (std::size_t i = 0; i < kBlockSize; ++i)
                got[i] = unit.flashMemory().read(static_cast<std::uint32_t>(k * kBlockSize + i));
            sink = sink + got[k % kBlockSize];
        }
    }
    double c7 = cpuSeconds();

    const double bytes = double(blocks) * kBlockSize;
    const double readCpu = c1 - c0, verifyCpu = c3 - c2;
    const double ownCpu = (c5 - c4) - (c7 - c6);
    const double accesses = double(port.accesses);
    const double realSeconds = accesses * kRealAccessUs * 1e-6;
    std::printf("verified %.0f bytes (%llu blocks, up to block %llu) of a simulated 64 MByte unit\n", bytes,
                static_cast<unsigned long long>(blocks), static_cast<unsigned long long>(blocks - 1));
    std::printf("bare read-back       %.3f s CPU, %.2f port accesses per byte\n", readCpu,
                double(readAccesses) / bytes);
    std::printf("whole verify         %.3f s CPU, %.2f port accesses per byte\n", verifyCpu, accesses / bytes);
    std::printf("real hardware        %.1f s at %.1f us per access\n", realSeconds, kRealAccessUs);
    std::printf("verify's own work    %.2f ns per byte (expected image from the files, compare)\n",
                ownCpu * 1e9 / bytes);
    std::printf("own work / hardware  %.3f %% (target below 5 %%)\n", 100.0 * ownCpu / realSeconds);
    std::printf("all CPU / hardware   %.2f %% (link and simulated unit included)\n", 100.0 * verifyCpu / realSeconds);
    return 0;
}
