// Replacing a file as a whole: the new bytes go into a temporary file beside
// it, under a name unique to this run, and are renamed over the old file only
// when complete. A reader (or a second run of the program) sees the old file
// or the new one, never a half-written one; a crash leaves the old file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

namespace vorn {

struct ReplaceOptions {
    // A symbolic link at the path: false replaces the link itself, so that a
    // link can never redirect a write (scratch files, outputs); true replaces
    // the file it leads to and keeps the link (the user's own project and
    // settings files, opened through the link).
    bool followLink = false;
    // fsync the file before the rename and the folder after it, so that a
    // power loss too leaves the old or the new file. Off for files whose only
    // concern is a killed program (the simulated unit's flash).
    bool durable = true;
};

class ReplacementFile {
public:
    // Creates the temporary file beside path (O_CREAT | O_EXCL, so a link
    // or an existing file is never opened). Only a regular file, a link or
    // nothing is ever replaced: a FIFO, a device or a folder at path gives
    // FileError, as does a failure to create the file.
    explicit ReplacementFile(const std::string& path, ReplaceOptions options = {});
    // Removes the temporary file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // The file that commit() replaces (with followLink: the link's target).
    const std::string& path() const { return path_; }
    // Where the bytes are until commit(); readable by this path meanwhile.
    const std::string& tempPath() const { return temp_; }
    int fd() const { return fd_; }

    // Appends bytes; throws FileError for path().
    void write(const void* data, std::size_t size);
    // All bytes written out (fsync when durable); the file stays open.
    void finish();
    // Gives the temporary file the mode, owner and group of the regular file
    // it will replace, if there is one. False when the owner or group could
    // not be kept (only root may give a file away).
    bool adoptModeAndOwner();
    // finish(), adoptModeAndOwner() as far as allowed, then rename over
    // path(). Throws FileError; the temporary file is removed then.
    void commit();
    // Like commit(), but only when nothing stands at path() (a file, a
    // folder, a link, even one that leads nowhere): the file appears whole
    // or not at all, and nothing is ever replaced. Returns false, with the
    // temporary file removed, when something is there.
    bool commitIfAbsent();
    // Removes the temporary file; path() is left as it was.
    void discard();

private:
    std::string path_;
    std::string temp_;
    ReplaceOptions options_;
    int fd_ = -1;
    bool finished_ = false;
    bool done_ = false;
};

struct WholeFileOptions : ReplaceOptions {
    // The file must exist already: a file that was deleted or moved away is
    // reported (ENOENT), not silently created again.
    bool mustExist = false;
    // Where a replacement would change what the file is, write over it in
    // place instead: a file with several hard links (each keeps seeing the
    // new bytes), an owner this user cannot give the new file, or a folder
    // where this user may not create the temporary file.
    bool inPlaceFallback = false;
    // Called with the new file's descriptor just before it is renamed over
    // the old one (a lock held on the old file is taken onto the new one);
    // may throw to keep the old file.
    std::function<void(int fd)> beforeReplace;
};

// Removes the temporary files that replacements of path left behind in runs
// that were killed before they could clean up: ".NAME.PID-N.tmp" beside path
// whose PID is no running process. Those of live runs (this one included),
// of other users, and anything but a regular file are left alone. Best
// effort: a folder that cannot be read is no error.
void removeStaleTemporaries(const std::string& path);

// The rule for every output written under a name the user chose (an MP3,
// a report, a calendar, a block dump, a flash image): it goes through a
// temporary file, a symbolic link at the name is replaced and never followed,
// and anything already at the name is replaced only when replace is true.
// Otherwise the write throws FileError(path, kOutputExistsText), and nothing
// is changed.
inline constexpr const char* kOutputExistsText = "already exists (--force replaces it)";
// Throws that FileError now when a file or a link stands at path and
// !replace, so that long work is not done for an output that will be
// refused. (Anything else there, a folder or a FIFO, the write itself
// refuses in any case.)
void checkOutputFree(const std::string& path, bool replace);
// Commits file (made for path, not following a link) by the rule.
void commitOutput(ReplacementFile& file, bool replace);
// Writes bytes to path by the rule.
void writeOutputFile(const std::string& path, const void* data, std::size_t size, bool replace);

// Replaces (or creates) path with these bytes. Throws FileError.
void writeFileAtomically(const std::string& path, const void* data, std::size_t size,
                         const WholeFileOptions& options = {});

}  // namespace vorn
