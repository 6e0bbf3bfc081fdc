// A unit's setup blocks as a backup reads them: the consistency checks, the
// events taken from the tables, and the comparison with a setup file. What
// the checks let through must hold: every file inside the memory, after the
// setup blocks, with a size, none overlapping.
//
// Input: a byte choosing the memory size (8, 16, 32 or 64 MByte), then the
// setup blocks (cut or padded with 0xFF to five blocks). Inputs that start
// with "FATTABLE" after the first byte get the other three markers put in
// place, so that the tables behind them are reached.
#include "fuzztarget.h"

#include "backup/compare.h"
#include "backup/recover.h"
#include "backup/unitimage.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint64_t memory = (std::uint64_t(8) << (data[0] & 3)) << 20;
    std::vector<std::uint8_t> setup(data + 1, data + size);
    setup.resize(kSetupBytes, 0xFF);
    if (std::memcmp(setup.data(), kFileTableTag.data(), kFileTableTag.size()) == 0) {
        std::memcpy(setup.data() + kTriggerTableOffset, kTriggerTableTag.data(), kTriggerTableTag.size());
        std::memcpy(setup.data() + kTimerTableOffset, kTimerTableTag.data(), kTimerTableTag.size());
        std::memcpy(setup.data() + kRs485TableOffset, kRs485TableTag.data(), kRs485TableTag.size());
    }
    const SetupLayout layout = checkUnitSetup(setup, memory);
    if (layout.ok) {
        std::vector<UnitFile> files = layout.files;
        std::sort(files.begin(), files.end(), [](const UnitFile& a, const UnitFile& b) { return a.startBlock < b.startBlock; });
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i].size == 0 || files[i].startBlock < kSetupBlocks || files[i].endBlock() * kBlockSize > memory)
                __builtin_trap();
            if (i > 0 && files[i].startBlock < files[i - 1].endBlock())
                __builtin_trap();
        }
        ProjectRecord record{};
        eventsFromSetup(setup, record);
        (void)recoveredProjectName(layout);
    }
    const Comparison c = compareSetups(setup, setup);
    if (!c.ok || c.differs)
        __builtin_trap();
    return 0;
}
