// The settings file: the reader, and the uses of what it read (the stored
// port, the recent list and the folders as shown).
#include "fuzztarget.h"

#include "base/terminaltext.h"
#include "link/link.h"
#include "project/codepage.h"
#include "project/settings.h"

using namespace vorn;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::scratch().write("console.ini", data, size);
    Settings settings(path, "/home/user/");
    if (settings.readSettings() == Settings::ReadResult::Unreadable)
        return 0;
    const SettingsRecord& r = settings.record;
    const PortAddresses stored{r.dataPort.get(), r.controlPort.get(), r.statusPort.get()};
    std::size_t shown = static_cast<std::size_t>(lptNumber(stored));
    for (const auto& recent : r.recent)
        shown += terminalSafe(toUtf8(recent)).size();
    shown += terminalSafe(toUtf8(r.lastProjectFolder)).size() + terminalSafe(toUtf8(r.lastAudioFolder)).size();
    // The recent list takes a new name, and moves an old one up.
    const std::string added = "/home/user/new.psf";
    settings.addRecentProject(added);
    if (r.recent[0] != added)
        __builtin_trap();
    const std::string old = r.recent[1].str();
    settings.addRecentProject(old);
    if (r.recent[0] != old)
        __builtin_trap();
    return static_cast<int>(shown & 0);
}
