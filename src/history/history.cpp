/*
 * Builds the JSON lines of the history and appends them to its file. startedLine and finishedLine
 * turn an entry into text through lineHead and field. HistoryLog::append passes a line to
 * appendLockedLine, which makes the folders, then opens, locks, writes and closes the file for
 * that one line, so no descriptor stays open between calls. The remaining helpers supply path, id
 * and time values for the entries.
 */
#include "history/history.h"

#include "base/jsonwriter.h"
#include "base/regularfile.h"
#include "base/translatable.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace vorn {

namespace {

// Gives an empty string for a variable that is unset or not absolute, so callers test one case.
// "/home/u//" becomes "/home/u", while "/" keeps its slash.
std::string envFolder(const char* name)
{
    const char* v = std::getenv(name);
    if (!v || v[0] != '/')
        return {};
    std::string s(v);
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// Creates each missing folder of path's parent, private to the user. HOME
// itself, and the folders above it, are never made: a HOME that does not
// exist (Debian's system users have /nonexistent) is a user without a home,
// who gets no history rather than a new folder tree.
bool makeParents(const std::string& path, int& error)
{
    const std::string home = envFolder("HOME");
    // The added slash keeps a HOME of "/home/a" from matching "/home/ab/x". A HOME of "/" or none
    // at all skips the check.
    if (home.size() > 1 && path.starts_with(home + "/")) {
        struct stat st {};
        if (::stat(home.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            error = ENOENT;
            return false;
        }
    }
    // Starts at 1 to pass over the root: "/a/b/c" makes "/a", then "/a/b", and leaves "c" to the
    // open. EEXIST is accepted even for a non-folder, on which the next mkdir or the open then
    // fails.
    for (std::size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        const std::string folder = path.substr(0, pos);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            error = errno;
            return false;
        }
    }
    return true;
}

void field(std::string& out, std::string_view key, std::string_view value)
{
    out += ',';
    out += jsonQuote(key);
    out += ':';
    out += jsonQuote(value);
}

void field(std::string& out, std::string_view key, std::int64_t value)
{
    out += ',';
    out += jsonQuote(key);
    out += ':';
    out += std::to_string(value);
}

std::string lineHead(std::string_view event, const HistoryEntry& e)
{
    // field writes its comma first, so this opening member comes without one. The callers add the
    // closing brace.
    std::string out = "{\"event\":" + jsonQuote(event);
    field(out, "id", e.id);
    return out;
}

}  // namespace

std::string defaultHistoryPath()
{
    std::string base = envFolder("XDG_STATE_HOME");
    if (base.empty()) {
        const std::string home = envFolder("HOME");
        if (home.empty())
            return {};
        // A root HOME is dropped here, or the path would start with two slashes.
        base = (home == "/" ? "" : home) + "/.local/state";
    }
    return base + "/vorn-console/history.jsonl";
}

std::string startedLine(const HistoryEntry& e)
{
    std::string out = lineHead("started", e);
    field(out, "time", e.time);
    field(out, "version", e.version);
    field(out, "operation", e.operation);
    field(out, "port", e.port);
    field(out, "backend", e.backend);
    field(out, "project", e.project);
    out += '}';
    return out;
}

std::string finishedLine(const HistoryEntry& e)
{
    std::string out = lineHead("finished", e);
    field(out, "time", e.time);
    field(out, "version", e.version);
    field(out, "operation", e.operation);
    field(out, "port", e.port);
    field(out, "backend", e.backend);
    field(out, "product", e.unit.product);
    field(out, "serial", e.unit.serial);
    field(out, "firmware", e.unit.firmware);
    field(out, "memoryKB", static_cast<std::int64_t>(e.unit.memoryKB));
    if (!e.unit.name.empty())
        field(out, "name", e.unit.name);
    field(out, "project", e.project);
    if (!e.projectSha256.empty())
        field(out, "projectSha256", e.projectSha256);
    if (e.clockDriftS)
        field(out, "clockDriftS", *e.clockDriftS);
    field(out, "imageSha256", e.imageSha256);
    field(out, "imageBytes", static_cast<std::int64_t>(e.imageBytes));
    field(out, "stamp", static_cast<std::int64_t>(e.stamp));
    field(out, "durationMs", e.durationMs);
    field(out, "result", e.result);
    field(out, "reason", e.reason);
    out += '}';
    return out;
}

HistoryLog::HistoryLog(std::string path, std::string version) : path_(std::move(path)), version_(std::move(version))
{
}

bool appendLockedLine(const std::string& path, std::string_view line, int& error)
{
    std::string text(line);
    text += '\n';
    error = 0;
    bool ok = false;
    if (path.empty()) {
        error = ENOENT;
    } else if (makeParents(path, error)) {
        // Only a regular file is ever appended to; O_APPEND puts every write
        // at the end, whatever another program did meanwhile.
        const int fd = tryOpenRegular(path, O_WRONLY | O_CREAT | O_APPEND, error, 0600);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX) != 0) {
                error = errno;
            } else {
                // Text and line break go out together. A short write sets no errno, so it is
                // reported as a full disk.
                const ssize_t n = ::write(fd, text.data(), text.size());
                if (n == static_cast<ssize_t>(text.size()))
                    ok = true;
                else
                    error = n < 0 ? errno : ENOSPC;
                ::flock(fd, LOCK_UN);
            }
            // Closing can reveal a delayed write error; an error found earlier is kept instead of
            // this one.
            if (::close(fd) != 0 && ok) {
                ok = false;
                error = errno;
            }
        }
    }
    return ok;
}

namespace {

// Said once when a line cannot be written, around the file's path.
constexpr std::string_view kNotWrittenStart = VORN_TR_NOOP("vorn", "The history could not be written to ");
constexpr std::string_view kNoFolder = VORN_TR_NOOP("vorn", "(no folder)");

}  // namespace

bool HistoryLog::append(std::string_view line)
{
    int error = 0;
    const bool ok = appendLockedLine(path_, line, error);
    // failed_ is not reset here, so later failures stay silent, though each line is still tried.
    if (!ok && !failed_) {
        failed_ = true;
        if (onFailure_)
            onFailure_(localText(kNotWrittenStart) + (path_.empty() ? localText(kNoFolder) : path_) + ": "
                       + openErrorText(error));
    }
    return ok;
}

std::string HistoryLog::newId()
{
    char buf[64];
    // Milliseconds, process id and counter, all in hex. The counter separates ids made within one
    // millisecond, the process id those of two programs running at once: the first id of process
    // 255 ends in "-ff-1".
    std::snprintf(buf, sizeof buf, "%llx-%x-%llx", static_cast<unsigned long long>(unixNowMs()),
                  static_cast<unsigned>(::getpid()), static_cast<unsigned long long>(++counter_));
    return buf;
}

std::string historyProjectPath(const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return path;
    std::error_code ec;
    // Normalising is textual and resolves no links: "a/../b.psf" seen from /home/u gives
    // "/home/u/b.psf". On an error the path goes back as given.
    const std::filesystem::path abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

std::string isoUtc(std::int64_t unixMs)
{
    std::time_t secs = static_cast<std::time_t>(unixMs / 1000);
    int ms = static_cast<int>(unixMs % 1000);
    // Division rounds toward zero, so a time before 1970 needs a borrow: -1 gives 0 s and -1 ms,
    // which becomes -1 s and 999 ms, shown as 23:59:59.999.
    if (ms < 0) {
        ms += 1000;
        --secs;
    }
    std::tm tm{};
    ::gmtime_r(&secs, &tm);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return buf;
}

std::int64_t unixNowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace vorn
