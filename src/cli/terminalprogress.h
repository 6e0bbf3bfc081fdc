// vornctl's progress drawer: one line on standard error while a terminal
// watches, redrawn in place and blanked at the end. Every long command
// (read, restore, compare, verify, erase, convert) draws through it.
#pragma once

#include "base/progress.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vorn::cli {

// "[####......]": pos of max in width characters.
std::string progressBar(long long pos, long long max, int width);
// Blanks the progress line, so that the next text starts at its left edge.
void eraseProgressLine();
bool stderrIsTerminal();

class TerminalProgress : public ProgressObserver {
public:
    // The line's text for done of total; asked at every step.
    using Line = std::function<std::string(std::uint64_t done, std::uint64_t total)>;
    struct Options {
        // Redraw after every this many units (and at the last one); 0: at
        // every whole per cent, and not at all while the total is unknown.
        std::uint64_t every = 0;
        bool stopOnCtrlC = false;  // Ctrl+C asks the work to stop after its current step
        bool shown = stderrIsTerminal();
    };
    TerminalProgress(Line line, Options options);
    ~TerminalProgress() override;

    void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override;
    bool cancelled() override;
    // Blanks the line now (when drawn); the next step draws it again.
    void clear();
    // The next step draws, even within the same per cent (its text changed).
    void redrawNext() { lastPercent_ = -1; }

private:
    Line line_;
    Options options_;
    bool drawn_ = false;
    int lastPercent_ = -1;
};

}  // namespace vorn::cli
