/*
 * Lists the MP3 files of one folder. listMp3Files walks the directory, keeps the entries that pass
 * hasMp3Extension and prove to be regular files, and sorts what is left with lessIgnoringCase. The
 * extension check and the order fold letters through the same byte-wise helper, so both treat
 * upper and lower case alike.
 */
#include "wizard/soundfolder.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <sys/stat.h>

namespace vorn {

namespace {

char lower(char c)
{
    // tolower is undefined for negative values other than EOF, which a signed char above 0x7F
    // would become without the inner cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    const auto n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = lower(a[i]);
        const char y = lower(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    // With a common start the shorter name goes first. Names that differ only in case fall back to
    // the plain comparison, so their order does not depend on the directory's.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

bool hasMp3Extension(const std::string& name)
{
    static constexpr char kExtension[] = ".mp3";
    constexpr std::size_t n = sizeof kExtension - 1;
    // The length of ".mp3" itself is refused too: a name needs at least one character before the
    // extension.
    if (name.size() <= n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (lower(name[name.size() - n + i]) != kExtension[i])
            return false;
    return true;
}

std::vector<std::string> listMp3Files(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (!hasMp3Extension(name))
            continue;
        bool regular = e->d_type == DT_REG;
        // Some file systems report no type, and a link reports itself. stat() follows the link, so
        // a broken link or a link to a folder is left out.
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st {};
            regular = ::stat((prefix + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (regular)
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

}  // namespace vorn
