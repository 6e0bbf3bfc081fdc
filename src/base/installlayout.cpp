/*
 * Tests the candidate help folders on disk at each call, nearest first, so that a copy beside the
 * program hides the installed one.
 */
#include "base/installlayout.h"

#include "buildconfig.h"

#include <sys/stat.h>

namespace vorn {

namespace {

bool isFolder(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::string helpPagesFolder(const std::string& programFolder)
{
    // back() below needs a string that is not empty.
    std::string folder = programFolder.empty() ? std::string("./") : programFolder;
    if (folder.back() != '/')
        folder += '/';
    const std::string beside = folder + kHelpFolderName + "/";
    if (isFolder(beside))
        return beside;
    const std::string installed = folder + kInstalledHelpFolder;
    return isFolder(installed) ? installed : beside;
}

}  // namespace vorn
