// The program's settings file "console.ini": one fixed-size record, read once at
// start, kept in memory and written whole after each change.
#pragma once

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
    std::uint8_t reserved[5];
    std::uint8_t showWelcome;
    CountedText<255> recent[5];       // recent[0] is the most recent
    CountedText<255> lastProjectFolder;
    CountedText<255> lastAudioFolder;
};
static_assert(sizeof(SettingsRecord) == kSettingsFileSize);

class Settings {
public:
    // path: the full path of the settings file (see settingsFilePath).
    explicit Settings(std::string path, std::string homeFolder);

    SettingsRecord record{};
    const std::string& path() const { return path_; }

    // Fills the defaults into memory and writes a new file (throws FileError).
    void writeDefaultSettings();
    // Reads the file into memory. Missing or unreadable: memory unchanged,
    // returns Unreadable. Wrong size: memory set to the defaults, the file
    // rewritten with them, returns Damaged, so the caller can say so once.
    enum class ReadResult { Ok, Unreadable, Damaged };
    ReadResult readSettings();
    // Writes memory over the file; fails silently (returns false).
    bool writeSettings() const;
    // Puts path at the head of the recent list (exchange, then shift).
    // Returns true when it was newly put at the head (not merely moved up).
    bool addRecentProject(const std::string& path);

private:
    std::string path_;
    std::string home_;
};

// Where console.ini lives: beside the program when that folder is writable or
// the file is already there, else $XDG_CONFIG_HOME/vorn-console/ (~/.config/...).
std::string settingsFilePath(const std::string& programFolder);

}  // namespace vorn
