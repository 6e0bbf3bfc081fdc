// Where the program finds the files it ships with, installed or not.
#pragma once

#include <string>

namespace vorn {

// Name of the help pages' folder.
inline constexpr const char* kHelpFolderName = "HTMLHelp";

// The folder of the help pages, with a trailing '/': "HTMLHelp/" beside the
// program when it is there (a build folder, or a copy unpacked into a folder
// of one's own), else the installed folder (share/vorn-console/HTMLHelp/
// beside the program's bin/). When neither exists, the folder beside the
// program, so that the desktop names the missing page.
std::string helpPagesFolder(const std::string& programFolder);

// Name of the translations' folder (the program's .qm files).
inline constexpr const char* kTranslationsFolderName = "translations";

// The folder of the program's translations, with a trailing '/', found as the
// help pages are: "translations/" beside the program (a build folder), else
// share/vorn-console/translations/ of the installed program, else the folder
// beside the program (where nothing is found: the program stays English).
std::string translationsFolder(const std::string& programFolder);

}  // namespace vorn
