#include "project/settings.h"

#include "base/fileerror.h"
#include "base/posixfile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace {

// The default port triple: LPT1 (data, control, status).
constexpr std::uint16_t kDefaultDataPort = 0x378;
constexpr std::uint16_t kDefaultControlPort = 0x37A;
constexpr std::uint16_t kDefaultStatusPort = 0x379;

// Creates or truncates path and writes the record; errno tells why on false.
bool writeRecord(const std::string& path, const SettingsRecord& record)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, &record, sizeof record);
    int saved = errno;
    if (::close(fd) != 0 && ok)
        return false;
    errno = saved;
    return ok;
}

// The default folder: the home folder with a trailing '/', or "/" when it
// is unknown or does not fit the field.
std::string defaultFolder(const std::string& home)
{
    if (home.empty())
        return "/";
    std::string folder = home;
    if (folder.back() != '/')
        folder += '/';
    if (folder.size() > CountedText<255>::capacity)
        return "/";
    return folder;
}

void fillDefaults(SettingsRecord& r, const std::string& home)
{
    std::memset(&r, 0, sizeof r);
    r.dataPort.set(kDefaultDataPort);
    r.controlPort.set(kDefaultControlPort);
    r.statusPort.set(kDefaultStatusPort);
    r.showWelcome = 1;
    const std::string folder = defaultFolder(home);
    r.lastProjectFolder.assign(folder);
    r.lastAudioFolder.assign(folder);
}

std::string userHome()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/tmp";
}

// mkdir -p; failures are left to the later write, which fails silently.
void makeFolders(const std::string& folder)
{
    for (std::size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            std::string part = folder.substr(0, i);
            ::mkdir(part.c_str(), 0755);
        }
    }
}

}  // namespace

Settings::Settings(std::string path, std::string homeFolder)
    : path_(std::move(path)), home_(std::move(homeFolder))
{
}

void Settings::writeDefaultSettings()
{
    fillDefaults(record, home_);
    if (!writeRecord(path_, record))
        throwFileError(path_);
}

Settings::ReadResult Settings::readSettings()
{
    // O_NONBLOCK: a FIFO at the settings path must not hang the start.
    int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ReadResult::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::Unreadable;
    }
    if (st.st_size != static_cast<off_t>(kSettingsFileSize)) {
        ::close(fd);
        fillDefaults(record, home_);
        writeSettings();
        return ReadResult::Damaged;
    }
    SettingsRecord scratch{};
    auto p = reinterpret_cast<unsigned char*>(&scratch);
    std::size_t got = 0;
    while (got < sizeof scratch) {
        ssize_t n = ::read(fd, p + got, sizeof scratch - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != sizeof scratch)
        return ReadResult::Unreadable;
    record = scratch;
    return ReadResult::Ok;
}

bool Settings::writeSettings() const
{
    return writeRecord(path_, record);
}

bool Settings::addRecentProject(const std::string& path)
{
    // The list stores at most 255 bytes; compare with what would be stored, so
    // that re-adding a long path finds its entry instead of adding it again.
    const std::string_view p = std::string_view(path).substr(0, CountedText<255>::capacity);
    auto& recent = record.recent;
    if (recent[0].view() != p) {
        for (std::size_t k = 1; k < 5; ++k)
            if (recent[k].view() == p)
                std::swap(recent[0], recent[k]);
    }
    if (recent[0].view() == p)
        return false;
    for (std::size_t k = 4; k > 0; --k)
        recent[k] = recent[k - 1];
    recent[0].assignCut(p);
    return true;
}

std::string settingsFilePath(const std::string& programFolder)
{
    std::string folder = programFolder.empty() ? std::string("./") : programFolder;
    if (folder.back() != '/')
        folder += '/';
    const std::string besideProgram = folder + kSettingsFileName;
    if (::access(folder.c_str(), W_OK) == 0 || ::access(besideProgram.c_str(), F_OK) == 0)
        return besideProgram;

    std::string config;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')  // relative values are ignored, as the XDG rules say
        config = xdg;
    else
        config = userHome() + "/.config";
    if (config.back() != '/')
        config += '/';
    const std::string ownFolder = config + "vorn-console";
    makeFolders(ownFolder);
    return ownFolder + "/" + kSettingsFileName;
}

}  // namespace vorn
