// The bytes of a whole download, from the workflow's per-file block
// progress, with the rate and the time left.
#pragma once

#include "download/progressrate.h"
#include "project/project.h"

#include <cstdint>
#include <optional>

namespace vorn {

// Blocks a download of the project sends: the setup file and every audio
// file. Nothing when a file cannot be sized.
std::optional<std::uint64_t> downloadBlocks(const ProjectRecord& record);

class DownloadProgress {
public:
    explicit DownloadProgress(std::uint64_t totalBytes) : totalBytes_(totalBytes) {}
    // The file bar: position of maximum blocks; 0 starts a new file. The
    // rate's clock starts with the first block sent (the erase before it
    // shows its own progress).
    void fileProgress(int position, int maximum, std::int64_t nowMs);
    // Nothing before the first block.
    const ProgressRate* rate() const { return rate_ ? &*rate_ : nullptr; }

private:
    std::uint64_t totalBytes_;
    std::uint64_t doneBlocks_ = 0;  // of the files finished
    std::uint64_t current_ = 0;     // of the file being sent
    std::optional<ProgressRate> rate_;
};

}  // namespace vorn
