// The folder and file-name parts of a path ('/' separates), and whether
// anything, or a folder, stands at a path.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace vorn {

// The folder part with its trailing '/', empty when the path has none.
inline std::string folderOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// The part after the last '/', the whole path when there is none.
inline std::string fileNameOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// True when anything (a file, a folder, a device; a link that leads to one)
// stands at path. Empty is no path.
inline bool somethingAt(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// True when a folder (or a link that leads to one) stands at path.
inline bool isFolder(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace vorn
