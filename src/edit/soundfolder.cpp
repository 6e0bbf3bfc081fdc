/*
 * Lists the MP3 files of a folder, chooses the folder the sound page opens in, and turns typed
 * text into a folder path. Folder paths are compared as plain text prefixes, which works only
 * because withSlash or typedFolder has ended them in '/'. Nothing here keeps state between calls;
 * each answer comes from the disk and the arguments at that moment.
 */
#include "edit/soundfolder.h"

#include "base/pathparts.h"
#include "project/codepage.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <sys/stat.h>

namespace vorn {

namespace {

char lower(char c)
{
    // tolower is undefined for negative values, which bytes above 127 become where char is signed,
    // hence the cast to unsigned char.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Names that differ only in case fall back to plain byte order, so "A.mp3" comes before "a.mp3"
// and two different names never compare as equal. That gives the sort one fixed result.
bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    const auto n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = lower(a[i]);
        const char y = lower(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// True when name is longer than extension (lower case, with its dot) and ends
// in it in any letter case.
bool hasExtension(std::string_view name, std::string_view extension)
{
    if (name.size() <= extension.size())
        return false;
    const std::size_t start = name.size() - extension.size();
    for (std::size_t i = 0; i < extension.size(); ++i)
        if (lower(name[start + i]) != extension[i])
            return false;
    return true;
}

std::string withSlash(const std::string& folder)
{
    // An empty folder stays empty, so that a name appended to it is still relative to the current
    // directory; adding '/' would point to the root.
    return folder.empty() || folder.back() == '/' ? folder : folder + '/';
}

}  // namespace

bool hasMp3Extension(const std::string& name)
{
    return hasExtension(name, ".mp3");
}

std::vector<std::string> listMp3Files(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    // A folder that cannot be opened gives the same empty list as one without MP3 files.
    if (!dir)
        return names;
    const std::string prefix = withSlash(folder);
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (!hasMp3Extension(name))
            continue;
        bool regular = e->d_type == DT_REG;
        // Some file systems report no type, and a link has to be judged by what it points to; only
        // these two cases cost a stat.
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st {};
            regular = ::stat((prefix + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (regular)
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir returns names in no particular order.
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

namespace {

// True when folder holds a project file (".psf" in any letter case).
bool holdsProject(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* e = ::readdir(dir)) {
        if (hasExtension(e->d_name, ".psf")) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// True when record binds a sound that lies directly in folder (ending in '/').
bool bindsSoundFrom(const ProjectRecord& record, const std::string& folder)
{
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        const std::string path = toUtf8(record.audio(k).path);
        // The folder must be a prefix with no further '/' after it: for "/a/", "/a/x.mp3" counts
        // but "/a/b/x.mp3" does not. Entries with an empty path fail the length test.
        if (path.size() > folder.size() && path.rfind(folder, 0) == 0
            && path.find('/', folder.size()) == std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

// Opens in the last folder used, unless that folder belongs to another project. It counts as such
// when it holds a project file, is not where this project lies and supplies none of this record's
// sounds; the project's own folder is then returned if it exists. Nothing is returned when the
// last folder is gone.
std::optional<std::string> soundPageFolder(const std::string& lastAudioFolder, const std::string& projectFolder,
                                           const std::string& projectPath, const ProjectRecord& record)
{
    if (!isFolder(lastAudioFolder))
        return std::nullopt;
    const std::string last = withSlash(lastAudioFolder);
    const std::string own = withSlash(projectFolder);
    const bool ownFolder = !projectPath.empty() && projectPath.rfind(last, 0) == 0
                           && projectPath.find('/', last.size()) == std::string::npos;
    if (!ownFolder && last != own && holdsProject(last) && !bindsSoundFrom(record, last) && isFolder(own))
        return own;
    return last;
}

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = lower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

// Only an absolute path to an existing folder is accepted, and the result ends in '/'.
std::optional<std::string> typedFolder(std::string_view typed, const std::string& home)
{
    std::string_view t = trimmed(typed);
    // The length test keeps a single quote character from being taken as both the opening and the
    // closing one.
    if (t.size() >= 2 && (t.front() == '"' || t.front() == '\'') && t.back() == t.front())
        t = trimmed(t.substr(1, t.size() - 2));
    std::string path;
    constexpr std::string_view kFileUrl = "file://";
    if (t.substr(0, kFileUrl.size()) == kFileUrl) {
        // A pasted file address: its %XX escapes decoded.
        t.remove_prefix(kFileUrl.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            // "%20" becomes a space, while a malformed or cut-off escape such as "%zz" or a final
            // "%2" is kept as typed.
            if (t[i] == '%' && i + 2 < t.size() && hexValue(t[i + 1]) >= 0 && hexValue(t[i + 2]) >= 0) {
                path += static_cast<char>(hexValue(t[i + 1]) * 16 + hexValue(t[i + 2]));
                i += 2;
            } else {
                path += t[i];
            }
        }
    } else if (!t.empty() && t.front() == '~' && (t.size() == 1 || t[1] == '/')) {
        // With home "/home/u", "~/Music" gives "/home/u/Music"; "~name" is not expanded and fails
        // the leading '/' test below.
        path = home + std::string(t.substr(1));
    } else {
        path = std::string(t);
    }
    // A decoded "%00" would end the C string early, so stat would test a shorter path than the one
    // returned.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        return std::nullopt;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    if (path.back() != '/')
        path += '/';
    return path;
}

std::string noSuchFolderText(std::string_view typed)
{
    return localText(kNoSuchFolderPrefix) + std::string(trimmed(typed)) + localText(kNoSuchFolderSuffix);
}

std::string parentFolder(const std::string& folder)
{
    std::string f = folder;
    // Trailing slashes go first, or the parent of "/a/b/" would come out as "/a/b/" again instead
    // of "/a/". The loop stops at one character to keep "/" itself.
    while (f.size() > 1 && f.back() == '/')
        f.pop_back();
    const std::size_t slash = f.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return "/";
    return f.substr(0, slash + 1);
}

}  // namespace vorn
