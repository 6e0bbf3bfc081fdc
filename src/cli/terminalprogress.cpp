/*
 * Draws a progress line on standard error, returning to its start for each redraw. progress()
 * skips steps that would not change the per cent or reach the next unit count, and notes in drawn_
 * that there is something to erase. clear(), which the destructor also calls, erases only then.
 */
#include "cli/terminalprogress.h"

#include "base/interrupt.h"

#include <unistd.h>

#include <cstdio>

namespace vorn::cli {

std::string progressBar(long long pos, long long max, int width)
{
    // Rounds down: 30 of 40 at width 10 gives 300 / 40 = 7 marks. An unknown max leaves the bar
    // empty.
    int filled = max > 0 ? static_cast<int>(pos * width / max) : 0;
    if (filled > width)
        filled = width;
    return "[" + std::string(filled, '#') + std::string(width - filled, '.') + "]";
}

void eraseProgressLine()
{
    std::fprintf(stderr, "\r%*s\r", 79, "");
    std::fflush(stderr);
}

bool stderrIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

TerminalProgress::TerminalProgress(Line line, Options options) : line_(std::move(line)), options_(options)
{
    if (options_.stopOnCtrlC)
        installInterruptHandler();
}

TerminalProgress::~TerminalProgress()
{
    clear();
}

void TerminalProgress::progress(ProgressPhase, std::uint64_t done, std::uint64_t total)
{
    if (!options_.shown)
        return;
    // Also keeps the division by total below from dividing by zero.
    if (options_.every == 0 && total == 0)
        return;
    const std::string text = line_(done, total);
    if (options_.every == 0) {
        const int percent = static_cast<int>(100 * done / total);
        if (percent == lastPercent_)
            return;
        lastPercent_ = percent;
    } else if (done % options_.every != 0 && done != total) {
        return;
    }
    std::fprintf(stderr, "\r%s", text.c_str());
    std::fflush(stderr);
    drawn_ = true;
}

bool TerminalProgress::cancelled()
{
    return options_.stopOnCtrlC && interruptRequested();
}

void TerminalProgress::clear()
{
    if (drawn_)
        eraseProgressLine();
    drawn_ = false;
    lastPercent_ = -1;
}

}  // namespace vorn::cli
