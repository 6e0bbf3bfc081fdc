// The language of the program's windows: the desktop's, or one the program
// ships, chosen in the program options and kept in the settings file.
#pragma once

#include "base/translatable.h"
#include "project/settings.h"

#include <span>
#include <string>
#include <string_view>

namespace vorn {

struct ShippedLanguage {
    const char* code;     // as in the translation's file name: vorn-console_CODE.qm
    const char* ownName;  // the language's name in itself, as the choice shows it
};

// English is the windows' own text; each other entry has a translation.
inline constexpr ShippedLanguage kShippedLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
};
inline constexpr const char* kSourceLanguage = "en";

inline constexpr const char* kLanguageCaption = VORN_TR_NOOP("vorn", "Language");
inline constexpr const char* kDesktopLanguageItem = VORN_TR_NOOP("vorn", "As the desktop");
inline constexpr const char* kLanguageAtNextStartText =
    VORN_TR_NOOP("vorn", "A new language takes effect when VORN-Console is started next.");
inline constexpr const char* kLanguageHint =
    VORN_TR_NOOP("vorn", "The language of VORN-Console's windows. The help pages are in English.");

// The shipped language of a code, or null.
const ShippedLanguage* shippedLanguage(std::string_view code);

// The stored choice: a shipped language's code, or "" for the desktop's (also
// for zeros, an old file, and for bytes that name no shipped language).
std::string storedLanguage(const SettingsRecord& record);
// Stores code ("" or a shipped language's code; anything else stores "").
void storeLanguage(SettingsRecord& record, std::string_view code);

// The stored choice of the settings file at path, read without changing
// anything (the program reads it before its windows are made; the full read,
// which may set a damaged file aside, comes later). "" when the file is
// missing, unreadable or no settings file.
std::string languageInSettingsFile(const std::string& path);

}  // namespace vorn
