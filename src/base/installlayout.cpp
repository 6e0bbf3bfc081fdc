#include "base/installlayout.h"

#include "base/pathparts.h"
#include "buildconfig.h"

#include <sys/stat.h>

namespace vorn {

namespace {

// The folder name beside the program when it is there, else the installed one
// (relative to the program's folder), else the one beside.
std::string besideOrInstalled(const std::string& programFolder, const char* name, const char* installedFolder)
{
    std::string folder = programFolder.empty() ? std::string("./") : programFolder;
    if (folder.back() != '/')
        folder += '/';
    const std::string beside = folder + name + "/";
    if (isFolder(beside))
        return beside;
    const std::string installed = folder + installedFolder;
    return isFolder(installed) ? installed : beside;
}

}  // namespace

std::string helpPagesFolder(const std::string& programFolder)
{
    return besideOrInstalled(programFolder, kHelpFolderName, kInstalledHelpFolder);
}

std::string translationsFolder(const std::string& programFolder)
{
    return besideOrInstalled(programFolder, kTranslationsFolderName, kInstalledTranslationsFolder);
}

}  // namespace vorn
