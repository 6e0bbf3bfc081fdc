// The sound page's file list: the MP3 files of one folder.
#pragma once

#include "base/translatable.h"
#include "project/projectrecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// The names of the files in folder whose extension is ".mp3" in any letter
// case (regular files, or links to them), sorted by name without regard to
// letter case. An unreadable folder lists nothing.
std::vector<std::string> listMp3Files(const std::string& folder);

// True when the name ends in ".mp3" in any letter case.
bool hasMp3Extension(const std::string& name);

// A folder as it is typed or pasted into the sound page's path field: blanks
// and quotes around it are dropped, "~" stands for home, a "file://" address
// gives its path. The folder with a trailing '/', or nothing when the text
// names no existing folder (a relative path included).
std::optional<std::string> typedFolder(std::string_view typed, const std::string& home);

// The box for a typed folder that does not exist.
inline constexpr const char* kNoSuchFolderPrefix = VORN_TR_NOOP("vorn", "The folder \"");
inline constexpr const char* kNoSuchFolderSuffix =
    VORN_TR_NOOP("vorn", "\" does not exist.\r\nType or paste the path of an existing folder.");
std::string noSuchFolderText(std::string_view typed);

// The folder the sound page opens on: the folder a sound was last chosen
// from, except where that is another project's folder (it holds a ".psf"
// file, is not the folder of projectPath, and record binds no sound from
// it), which would offer the previous project's sounds: then projectFolder.
// Nothing when the folder chosen does not exist.
std::optional<std::string> soundPageFolder(const std::string& lastAudioFolder, const std::string& projectFolder,
                                           const std::string& projectPath, const ProjectRecord& record);

// The folder above folder ("/a/b/" gives "/a/"); the root stays the root.
std::string parentFolder(const std::string& folder);

}  // namespace vorn
