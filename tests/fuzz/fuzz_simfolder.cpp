// The simulated unit's folder: unit.txt, the flash sector files and anything
// else found there, then the unit answering the link from what was loaded.
//
// Input: unit.txt's bytes, then any number of further files, each introduced
// by "\n@@" and a name line: "\n@@flash/sector-0001.bin\n<content>". A name
// ending in '/' makes a folder. Content "*" followed by a byte k and a
// pattern is the pattern repeated to 8, 16, 32 or 64 KiB (k & 3), the sizes
// of a sector, so that whole sectors fit in a small input. A first chunk of
// exactly "-" leaves unit.txt out.
#include "fuzztarget.h"

#include "base/terminaltext.h"
#include "link/link.h"
#include "link/statustext.h"
#include "project/codepage.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"

#include <cctype>
#include <filesystem>
#include <string_view>

using namespace vorn;

namespace {

namespace fs = std::filesystem;

// Names stay inside the unit's folder: letters, digits, '.', '-', '_' and
// '/', no "..", not absolute, not too long.
bool safeName(std::string_view name)
{
    if (name.empty() || name.size() > 48 || name.front() == '/' || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' || c == '/'))
            return false;
    return true;
}

void writeFile(const fs::path& path, std::string_view content)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::string bytes(content);
    if (content.size() >= 2 && content[0] == '*') {
        static constexpr std::size_t kSizes[] = {8192, 16384, 32768, 65536};
        const std::string_view pattern = content.substr(2);
        bytes.assign(kSizes[static_cast<unsigned char>(content[1]) & 3], '\0');
        for (std::size_t i = 0; !pattern.empty() && i < bytes.size(); ++i)
            bytes[i] = pattern[i % pattern.size()];
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void layOut(const fs::path& folder, std::string_view input)
{
    constexpr std::string_view kMark = "\n@@";
    std::size_t end = input.find(kMark);
    const std::string_view unitText = input.substr(0, end);
    if (unitText != "-")
        writeFile(folder / "unit.txt", unitText);
    while (end != std::string_view::npos) {
        std::size_t start = end + kMark.size();
        end = input.find(kMark, start);
        std::string_view chunk = input.substr(start, end == std::string_view::npos ? end : end - start);
        const std::size_t nl = chunk.find('\n');
        const std::string_view name = chunk.substr(0, nl);
        const std::string_view content = nl == std::string_view::npos ? std::string_view() : chunk.substr(nl + 1);
        if (!safeName(name))
            continue;
        std::error_code ec;
        if (name.back() == '/')
            fs::create_directories(folder / name, ec);
        else
            writeFile(folder / name, content);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path folder = fuzz::scratch().path() / "unit";
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    layOut(folder, std::string_view(reinterpret_cast<const char*>(data), size));

    test::FakeClock clock(100000);  // a time-out passes in 50 readings of the clock
    sim::SimulatedUnit unit(sim::SimConfig{}, clock);
    std::string error;
    if (!unit.loadState(folder.string(), error)) {
        if (error.empty())
            __builtin_trap();  // a refusal always says why
        return 0;
    }
    // The unit as loaded answers the status and the download record; the
    // texts go to the terminal as vornctl status prints them.
    test::CountingPump pump;
    Link link(unit, clock, pump, kLptTable[unit.config().lpt - 1]);
    if (link.readUnitStatus() && link.readDownloadRecord()) {
        StatusTexts t = statusTexts(link.unitStatus(), link.downloadRecord());
        std::size_t shown = terminalSafe(cp1252ToUtf8(copyReport(t))).size();
        (void)shown;
    }
    Block block;
    link.readBlock(0, block);
    return 0;
}
