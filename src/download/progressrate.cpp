/*
 * Turns byte counts and clock readings into a smoothed rate, an estimate of the time left and the
 * text shown for both. Each update() moves the counts forward, but takes a new sample at most
 * every half second; the rate follows from the sample and the estimate from the rate. The text
 * functions only read that state.
 */
#include "download/progressrate.h"

#include "base/durationtext.h"
#include "base/translatable.h"
#include "download/downloadtexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vorn {

ProgressRate::ProgressRate(std::uint64_t total, std::int64_t startMs)
    : total_(total), startMs_(startMs), lastMs_(startMs), sampleMs_(startMs)
{
}

void ProgressRate::update(std::int64_t nowMs, std::uint64_t done)
{
    // Neither time nor progress may run backwards: a smaller done would wrap the unsigned
    // difference below.
    lastMs_ = std::max(lastMs_, nowMs);
    done_ = std::min(std::max(done_, done), total_);
    const std::int64_t dt = lastMs_ - sampleMs_;
    if (dt < kRecomputeMs)
        return;
    const double instant = static_cast<double>(done_ - sampleDone_) * 1000.0 / static_cast<double>(dt);
    const bool first = sampleDone_ == 0 && rate_ == 0;
    // The weight follows the real gap between samples: 500 ms gives the new rate about 12 per
    // cent, 4 s about 63. The first measurement is taken whole, as averaging it with the initial 0
    // would read far too low.
    const double alpha = 1.0 - std::exp(-static_cast<double>(dt) / 1000.0 / kAverageSeconds);
    rate_ = first ? instant : alpha * instant + (1.0 - alpha) * rate_;
    sampleMs_ = lastMs_;
    sampleDone_ = done_;

    const std::int64_t elapsed = elapsedMs();
    if (done_ >= total_) {
        left_ = 0;
        return;
    }
    if (elapsed < kFirstEstimateMs || done_ == 0)
        return;
    const double remaining = static_cast<double>(total_ - done_);
    // A stalled transfer has no finite estimate; the limit below lets it grow.
    double estimate = rate_ > 0 ? remaining / rate_ : 1e12;
    // After 10 s left, the next estimate stays between 5 and 20.
    if (left_ && elapsed >= kSettleMs) {
        const double prev = static_cast<double>(std::max<std::int64_t>(*left_, 1));
        estimate = std::clamp(estimate, prev / 2.0, prev * 2.0);
    }
    left_ = static_cast<std::int64_t>(std::min(std::ceil(estimate), 1e9));
}

std::string byteText(double bytes)
{
    char buf[32];
    if (bytes >= 1e6)
        std::snprintf(buf, sizeof buf, "%.1f MB", bytes / 1e6);
    else if (bytes >= 1e3)
        std::snprintf(buf, sizeof buf, "%.0f kB", bytes / 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.0f B", bytes);
    return buf;
}

std::string progressText(const ProgressRate& p)
{
    std::string out =
        byteText(static_cast<double>(p.done())) + localText(texts::kOf) + byteText(static_cast<double>(p.total()));
    if (p.rate() > 0)
        out += ", " + byteText(p.rate()) + "/s";
    if (p.secondsLeft())
        out += ", " + durationClockText(*p.secondsLeft()) + localText(texts::kTimeLeft);
    return out;
}

std::string progressDoneText(const ProgressRate& p)
{
    const double secs = static_cast<double>(p.elapsedMs()) / 1000.0;
    std::string out = byteText(static_cast<double>(p.done())) + " in "
                      + durationClockText(static_cast<std::int64_t>(std::lround(secs)));
    // The mean over the whole transfer, not the smoothed rate; left out at zero time, which would
    // divide by zero.
    if (secs > 0)
        out += " (" + byteText(static_cast<double>(p.done()) / secs) + "/s)";
    return out;
}

}  // namespace vorn
