/*
 * Counts the blocks a download will send and turns per-file block positions into bytes done over
 * the whole run, which feed the rate.
 */
#include "download/downloadprogress.h"

#include "download/flashimage.h"

namespace vorn {

std::optional<std::uint64_t> downloadBlocks(const ProjectRecord& record)
{
    try {
        const ImagePlan plan = planImage(record);
        std::uint64_t blocks = kSetupBlocks;
        for (const AudioPlacement& f : plan.files)
            blocks += writtenBlocks(f.size);
        return blocks;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void DownloadProgress::fileProgress(int position, int maximum, std::int64_t nowMs)
{
    (void)maximum;
    // Banks the last file's count: after files of 5 and 3 blocks, 8 are done. A repeated 0 adds
    // nothing.
    if (position <= 0) {
        doneBlocks_ += current_;
        current_ = 0;
        return;
    }
    current_ = static_cast<std::uint64_t>(position);
    if (!rate_)
        rate_.emplace(totalBytes_, nowMs);
    // Capped, so extra blocks never show more than the total.
    rate_->update(nowMs, std::min(totalBytes_, (doneBlocks_ + current_) * kBlockSize));
}

}  // namespace vorn
