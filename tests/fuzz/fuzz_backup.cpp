// A backup as restore reads it: the manifest, and the image's checks made
// before the unit is erased (its setup file against the unit's memory, and
// whether every block would read back as written).
#include "fuzztarget.h"

#include "backup/backup.h"

#include <span>

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input as a manifest.
    const std::string folder = (fuzz::scratch().path() / "").string();
    fuzz::scratch().write(kManifestFileName, data, size);
    const Manifest m = readManifest(folder);
    if (m.ok && (m.imageSha256.size() != 64 || m.blocks > 0x1000000))
        __builtin_trap();

    // The input as an image, for the memory sizes of the units.
    const std::span<const std::uint8_t> image(data, size);
    for (const std::uint64_t memory : {8ull << 20, 64ull << 20, 4096ull}) {
        const SetupLayout layout = checkUnitSetup(image, memory);
        if (!layout.ok)
            continue;
        for (const UnitFile& f : layout.files)
            if (f.endBlock() > memory / kBlockSize || f.startBlock < kSetupBlocks)
                __builtin_trap();
        (void)restoreImageProblem(image, layout, memory);
    }
    return 0;
}
