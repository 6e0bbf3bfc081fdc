/*
 * Shows a running block transfer in a Qt progress bar and label. start() empties both and notes
 * the time, blocks() turns block counts into bytes for a ProgressRate, and finish() words the
 * result from that same rate, so start() has to come before the first blocks().
 */
#include "download/progressdisplay_qt.h"

#include "download/flashimage.h"

#include <QLabel>
#include <QProgressBar>

namespace vorn {

namespace {
constexpr std::int64_t kRedrawMs = 250;
}

ProgressDisplay::ProgressDisplay(QProgressBar* bar, QLabel* info, Clock& clock) : bar_(bar), info_(info), clock_(clock)
{
}

void ProgressDisplay::clear()
{
    rate_.reset();
    percent_ = -1;
    shownMs_.reset();
    bar_->setRange(0, 100);
    bar_->setValue(0);
    info_->clear();
}

void ProgressDisplay::start()
{
    clear();
    startMs_ = clock_.nowMs();
}

void ProgressDisplay::blocks(std::uint64_t done, std::uint64_t total)
{
    const std::uint64_t totalBytes = total * kBlockSize;
    // The total is first known here. A different total begins a new rate, still measured from
    // startMs_.
    if (!rate_ || rate_->total() != totalBytes)
        rate_.emplace(totalBytes, startMs_);
    const std::int64_t now = clock_.nowMs();
    rate_->update(now, done * kBlockSize);
    const int percent = total ? static_cast<int>(100 * done / total) : 0;
    if (percent != percent_) {
        percent_ = percent;
        bar_->setValue(percent);
    }
    // The first text and the one at done == total pass this limit, so the final count is shown
    // even within 250 ms of the last text.
    if (shownMs_ && now - *shownMs_ < kRedrawMs && done < total)
        return;
    shownMs_ = now;
    info_->setText(QString::fromStdString(progressText(*rate_)));
}

void ProgressDisplay::finish(bool complete)
{
    if (!complete || !rate_) {
        info_->clear();
        return;
    }
    bar_->setValue(100);
    info_->setText(QString::fromStdString(progressDoneText(*rate_)));
}

}  // namespace vorn
