// The rate and the time left of a long transfer, smoothed so that the
// estimate a user reads is steady: the rate is an exponential average over a
// few seconds, the estimate is recomputed at most every half second, and
// after the first 5 s it never moves by more than a factor of 2 from one
// recomputation to the next (a stall makes it grow, doubling at most).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

class ProgressRate {
public:
    static constexpr std::int64_t kRecomputeMs = 500;
    static constexpr std::int64_t kSettleMs = 5000;  // from here on the estimate moves by 2x at most
    static constexpr std::int64_t kFirstEstimateMs = 1000;
    static constexpr double kAverageSeconds = 4.0;   // time constant of the rate's average

    // total: the bytes of the whole transfer; startMs: a steady clock's time.
    ProgressRate(std::uint64_t total, std::int64_t startMs);

    // done bytes of total at nowMs (never less than before).
    void update(std::int64_t nowMs, std::uint64_t done);

    std::uint64_t total() const { return total_; }
    std::uint64_t done() const { return done_; }
    std::int64_t elapsedMs() const { return lastMs_ - startMs_; }
    // Bytes per second, averaged; 0 until there is a measurement.
    double rate() const { return rate_; }
    // Seconds left; nothing until the first second has passed with progress.
    std::optional<std::int64_t> secondsLeft() const { return left_; }

private:
    std::uint64_t total_;
    std::int64_t startMs_;
    std::int64_t lastMs_;
    std::uint64_t done_ = 0;
    std::int64_t sampleMs_;         // when the rate was last recomputed
    std::uint64_t sampleDone_ = 0;  // bytes done then
    double rate_ = 0;
    std::optional<std::int64_t> left_;
};

// "1.5 MB", "512 kB", "800 B" (decimal units).
std::string byteText(double bytes);
// "1.5 MB of 4.0 MB, 120 kB/s, 0:21 left" (time left while known).
std::string progressText(const ProgressRate& p);
// "4.0 MB in 0:34 (118 kB/s)".
std::string progressDoneText(const ProgressRate& p);

}  // namespace vorn
