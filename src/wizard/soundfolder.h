// The sound page's file list: the MP3 files of one folder.
#pragma once

#include <string>
#include <vector>

namespace vorn {

// The names of the files in folder whose extension is ".mp3" in any letter
// case (regular files, or links to them), sorted by name without regard to
// letter case. An unreadable folder lists nothing.
std::vector<std::string> listMp3Files(const std::string& folder);

// True when the name ends in ".mp3" in any letter case.
bool hasMp3Extension(const std::string& name);

}  // namespace vorn
