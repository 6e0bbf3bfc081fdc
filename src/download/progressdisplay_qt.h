// A long read of a unit's blocks in a window: the bar in per cent (one
// repaint per step, however large the image) and a line with the bytes, the
// rate and the time left as ProgressRate smooths them, redrawn a few times a
// second; at the end the line tells the bytes and the whole time.
#pragma once

#include "base/clock.h"
#include "download/progressrate.h"

#include <cstdint>
#include <optional>

class QLabel;
class QProgressBar;

namespace vorn {

class ProgressDisplay {
public:
    ProgressDisplay(QProgressBar* bar, QLabel* info, Clock& clock);

    // A new job starts now: the bar at 0, the line empty.
    void start();
    // done of total blocks.
    void blocks(std::uint64_t done, std::uint64_t total);
    // The job ended: the bar full and the whole time when complete, else
    // the bar where it stopped and the line empty.
    void finish(bool complete);
    // Back to an empty bar and line.
    void clear();

private:
    QProgressBar* bar_;
    QLabel* info_;
    Clock& clock_;
    std::int64_t startMs_ = 0;
    std::optional<ProgressRate> rate_;
    int percent_ = -1;
    std::optional<std::int64_t> shownMs_;
};

}  // namespace vorn
