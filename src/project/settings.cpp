#include "project/settings.h"

#include "project/codepage.h"

#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/messages.h"
#include "base/pathparts.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorn {

namespace {

// The reason when something else stands where the settings file should be.
constexpr const char* kNotSettingsFileText =
    VORN_TR_NOOP("vorn", "not a settings file of this program; left unchanged");

// The default port triple: LPT1 (data, control, status).
constexpr std::uint16_t kDefaultDataPort = 0x378;
constexpr std::uint16_t kDefaultControlPort = 0x37A;
constexpr std::uint16_t kDefaultStatusPort = 0x379;

// The default folder: the home folder with a trailing '/', or "/" when it
// is unknown or does not fit the field.
std::string defaultFolder(const std::string& home)
{
    // Stored in the file's code page; a home folder it cannot hold whole
    // would name another folder, so the root stands in for it.
    const std::optional<std::string> stored = utf8ToCp1252(home);
    if (!stored || stored->empty())
        return "/";
    std::string folder = *stored;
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

// mkdir -p for the config folder; a failure shows at the first write.
void makeFolders(const std::string& folder)
{
    for (std::size_t i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder[i] == '/') {
            std::string part = folder.substr(0, i);
            ::mkdir(part.c_str(), 0700);
        }
    }
}

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

// Folders of the system, where programs are installed by the package manager
// or an administrator; nothing of one user's belongs there.
bool isSystemFolder(const std::string& folder)
{
    static constexpr const char* kSystemFolders[] = {"/usr/", "/bin/", "/sbin/", "/lib/", "/lib32/",
                                                     "/lib64/", "/libx32/", "/opt/", "/snap/"};
    for (const char* system : kSystemFolders)
        if (folder.starts_with(system))
            return true;
    return false;
}

// PREFIX/bin with the help pages in PREFIX/share/vorn-console: how
// "cmake --install" and the package lay the program out, at any prefix.
bool isInstalledLayout(const std::string& folder)
{
    const std::string trimmed = folder.substr(0, folder.size() - 1);  // without the last '/'
    const auto slash = trimmed.rfind('/');
    if (slash == std::string::npos || trimmed.substr(slash + 1) != "bin")
        return false;
    return isFolder(trimmed.substr(0, slash + 1) + "share/vorn-console");
}

}  // namespace

Settings::Settings(std::string path, std::string homeFolder)
    : path_(std::move(path)), home_(std::move(homeFolder))
{
}

void Settings::store() const
{
    // Only a settings file is ever replaced: whatever else stands at the path
    // (a project named by mistake, a FIFO, a folder) is left alone.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && (!S_ISREG(st.st_mode) || st.st_size != off_t(kSettingsFileSize)))
        throw FileError(path_, kNotSettingsFileText);
    WholeFileOptions options;
    options.followLink = true;
    options.inPlaceFallback = true;
    writeFileAtomically(path_, &record, sizeof record, options);
}

void Settings::writeDefaultSettings()
{
    fillDefaults(record, home_);
    try {
        store();
    } catch (const FileError& e) {
        writeError_ = e.screenText();
        failureShown_ = true;  // the caller shows this one
        throw;
    }
    writeError_.clear();
}

void Settings::setAside()
{
    const std::string aside = damagedPath();
    if (::rename(path_.c_str(), aside.c_str()) == 0)
        problem_ = "The damaged settings file was kept as " + aside + ".";
    else
        problem_ = path_ + ": the damaged settings file could not be set aside (" + openErrorText(errno) + ")";
}

Settings::ReadResult Settings::readSettings()
{
    problem_.clear();
    int error = 0;
    Fd fd(tryOpenRegular(path_, O_RDONLY, error));
    if (fd.get() < 0) {
        if (error == ENOENT || error == ENOTDIR)
            return ReadResult::Unreadable;
        const bool notAFile = error == kNotRegularFile || error == EISDIR;
        problem_ = path_ + ": " + (notAFile ? "not a settings file (" + openErrorText(error) + ")" : openErrorText(error));
        return notAFile && namedByUser_ ? ReadResult::NotSettings : ReadResult::Unreadable;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        problem_ = path_ + ": " + openErrorText(errno);
        return ReadResult::Unreadable;
    }
    if (st.st_size != off_t(kSettingsFileSize)) {
        if (namedByUser_) {
            problem_ = path_ + ": not a settings file of this program (" + std::to_string(st.st_size)
                       + " bytes; a settings file has " + std::to_string(kSettingsFileSize) + "); left unchanged";
            return ReadResult::NotSettings;
        }
        // Never written over: kept beside under another name, then the
        // defaults take its place (a failed write is reported as usual).
        fd.close();
        setAside();
        fillDefaults(record, home_);
        writeSettings();
        return ReadResult::Damaged;
    }
    SettingsRecord scratch{};
    if (!readAll(fd.get(), &scratch, sizeof scratch)) {
        problem_ = path_ + ": " + openErrorText(errno);
        return ReadResult::Unreadable;
    }
    record = scratch;
    return ReadResult::Ok;
}

bool Settings::writeSettings() const
{
    try {
        store();
    } catch (const FileError& e) {
        writeError_ = e.screenText();
        if (reporter_ && !failureShown_) {
            failureShown_ = true;
            reporter_->beep();
            reporter_->show(MessageIcon::Warning,
                            localText(kSettingsNotSavedStart) + writeError_ + localText(kSettingsNotSavedEnd));
        }
        return false;
    }
    writeError_.clear();
    return true;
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

// The rule for where the settings live:
// - Beside the program ("console.ini" in its folder) only for a portable
//   copy: a build folder, or a copy the user unpacked into a folder of his
//   own. That is a folder owned by the user who runs the program, writable
//   by him (or already holding its console.ini, for a copy he made
//   read-only), that is neither a system folder (/usr, /bin, /opt ...) nor
//   an installed layout (PREFIX/bin beside PREFIX/share/vorn-console).
// - Everywhere else, and so always for an installed program, even when it
//   runs as root: $XDG_CONFIG_HOME/vorn-console/console.ini, by default
//   ~/.config/vorn-console/console.ini.
// Ownership, not mere write permission, decides: root may write everywhere,
// and must still never leave a console.ini in /usr/bin.
std::string settingsFilePath(const std::string& programFolder)
{
    std::string folder = withSlash(programFolder.empty() ? std::string("./") : programFolder);
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr), &std::free);
    const std::string realFolder = real ? withSlash(real.get()) : folder;
    const std::string besideProgram = folder + kSettingsFileName;

    struct stat st {};
    const bool ownFolder = ::stat(realFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (ownFolder && !isSystemFolder(realFolder) && !isInstalledLayout(realFolder)
        && (::faccessat(AT_FDCWD, realFolder.c_str(), W_OK, AT_EACCESS) == 0
            || ::access(besideProgram.c_str(), F_OK) == 0))
        return besideProgram;

    std::string config;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')  // relative values are ignored, as the XDG rules say
        config = xdg;
    else
        config = userHome() + "/.config";
    const std::string ownFolderPath = withSlash(config) + "vorn-console";
    makeFolders(ownFolderPath);
    return ownFolderPath + "/" + kSettingsFileName;
}

}  // namespace vorn
