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

}  // namespace vorn
