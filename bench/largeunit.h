// What the large benches set up: the large project in a scratch folder of
// their own (under the folder given as the first argument, default /tmp,
// removed at the end) and a simulated 64 MByte unit behind a counting port.
#pragma once

#include "largeproject.h"

#include "download/downloadreport.h"
#include "download/flashimage.h"
#include "download/unitverify.h"
#include "link/link.h"
#include "base/systemclock.h"
#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace vorn::bench {

class NoReport : public DownloadReport {
public:
    void addLine(const std::string&) override {}
    void setText(const std::vector<std::string>&) override {}
};

inline sim::SimConfig largeUnitConfig()
{
    sim::SimConfig config;
    config.memoryMB = 64;
    return config;
}

struct LargeUnit {
    // name: the bench's, in the scratch folder's name.
    LargeUnit(const char* name, int argc, char** argv)
        : dir(std::string(argc > 1 ? argv[1] : "/tmp") + "/vorn-bench-" + name + "-" + std::to_string(getpid()) + "/")
    {
        std::filesystem::create_directories(dir);
        makeLargeProject(dir, doc);
    }
    ~LargeUnit()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Puts what a download writes straight into the flash (the download
    // itself is measured by bench_download_large); returns the setup file.
    SetupFileBuild loadFlash()
    {
        NoReport report;
        SetupFileBuild setup = buildSetupFile(doc, dir, clock, report);
        ExpectedImage image(setup.bytes, setup.plan);
        Block b{};
        for (std::uint64_t k = 0; k < image.blockCount(); ++k) {
            image.block(k, b);
            for (std::size_t i = 0; i < kBlockSize; ++i)
                if (b[i] != 0xFF)
                    unit.flashMemory().program(static_cast<std::uint32_t>(k * kBlockSize + i), b[i]);
        }
        return setup;
    }

    std::string dir;
    ProjectDocument doc;
    SystemClock clock;
    NoPump pump;
    sim::SimulatedUnit unit{largeUnitConfig(), clock};
    CountingPort port{unit};
    Link link{port, clock, pump};
};

}  // namespace vorn::bench
