// Recovery of a project from a unit's image file: the setup file, the
// events, the sound files cut out of the flash bytes and the project file
// written from them.
#include "fuzztarget.h"

#include "backup/recover.h"

#include <filesystem>

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path base = fuzz::scratch().path();
    const std::string image = fuzz::scratch().write("image.bin", data, size);
    const std::filesystem::path folder = base / "recovered";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directory(folder, ec);
    UnitStatus status;
    status.memoryKB = 8192;
    status.productCode = {'V', 'O', 'R', 'N', '-', 'M', 'P', '3'};
    LocalDateTime when;
    const Recovery r = recoverProject(image, status, folder.string() + "/", when);
    if (r.ok && (r.projectPath.empty() || !std::filesystem::is_regular_file(r.projectPath)))
        __builtin_trap();
    return 0;
}
