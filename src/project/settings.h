// The program's settings file "console.ini": one fixed-size record, read once at
// start, kept in memory and written whole after each change.
#pragma once

#include "base/translatable.h"
#include "project/bytes.h"

#include <cstdint>
#include <string>

namespace vorn {

inline constexpr std::size_t kSettingsFileSize = 1804;
inline constexpr const char* kSettingsFileName = "console.ini";

struct SettingsRecord {
    U16le dataPort;
    U16le controlPort;
    U16le statusPort;
    // The program's language (see programlanguage.h): two letters, or zeros
    // for the desktop's. Older files hold zeros here; older programs never
    // read these bytes.
    char language[2];
    std::uint8_t reserved[3];
    std::uint8_t showWelcome;
    CountedText<255> recent[5];       // recent[0] is the most recent
    CountedText<255> lastProjectFolder;
    CountedText<255> lastAudioFolder;
};
static_assert(sizeof(SettingsRecord) == kSettingsFileSize);

class Messages;

class Settings {
public:
    // path: the full path of the settings file (see settingsFilePath).
    explicit Settings(std::string path, std::string homeFolder);

    SettingsRecord record{};
    const std::string& path() const { return path_; }
    // Where a damaged settings file is set aside before the defaults replace it.
    std::string damagedPath() const { return path_ + ".damaged"; }

    // A file the user named himself (vornctl --settings FILE) is never set
    // aside: one that exists but is not a settings file is refused instead.
    void setNamedByUser(bool named) { namedByUser_ = named; }

    // Fills the defaults into memory and writes a new file. Throws FileError
    // when it cannot be written or something that is not a settings file
    // stands at the path.
    void writeDefaultSettings();

    enum class ReadResult {
        Ok,
        // Memory unchanged: the file is missing (problem() empty), or cannot
        // be read or is no regular file (problem() says why).
        Unreadable,
        // A regular file of the wrong size: it was renamed to damagedPath()
        // and the defaults were put into memory and written (problem() says
        // where the old file went, or why it could not be set aside).
        Damaged,
        // Only for a file named by the user: it exists but is not a settings
        // file. Nothing was changed; problem() says why.
        NotSettings,
    };
    ReadResult readSettings();
    // Why the last read did not give Ok (empty for a missing file).
    const std::string& problem() const { return problem_; }

    // Writes memory over the file (only ever over a settings file, through a
    // temporary file and a rename). False when it could not; writeError()
    // says why, the in-memory settings stay in force, and the first failure
    // of the run is shown to the user when reportWriteFailuresTo was called.
    bool writeSettings() const;
    // Why the last write failed; empty after a successful one.
    const std::string& writeError() const { return writeError_; }
    // The desktop program: the first failed write of the run is shown in a
    // box (later ones would only repeat it).
    void reportWriteFailuresTo(Messages* messages) { reporter_ = messages; }

    // Puts path at the head of the recent list (exchange, then shift).
    // Returns true when it was newly put at the head (not merely moved up).
    bool addRecentProject(const std::string& path);

private:
    void store() const;
    void setAside();

    std::string path_;
    std::string home_;
    bool namedByUser_ = false;
    std::string problem_;
    mutable std::string writeError_;
    mutable bool failureShown_ = false;
    Messages* reporter_ = nullptr;
};

// Shown once when the settings cannot be stored.
inline constexpr const char* kSettingsNotSavedStart =
    VORN_TR_NOOP("vorn", "The program settings could not be saved in ");
inline constexpr const char* kSettingsNotSavedEnd =
    VORN_TR_NOOP("vorn", ".\r\nYour choices stay in force until the program ends, but will be forgotten then.");

// Where console.ini lives. Beside the program only for a portable copy;
// otherwise in the user's config folder, $XDG_CONFIG_HOME/vorn-console/
// (~/.config/vorn-console/), which is created when missing. See settings.cpp
// for the rule.
std::string settingsFilePath(const std::string& programFolder);

}  // namespace vorn
