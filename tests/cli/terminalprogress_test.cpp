// vornctl's progress line: drawn only where a terminal watches, redrawn when
// the step shows something new, and drawn again after it was blanked.
#include "cli/terminalprogress.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vorn::cli {
namespace {

// Blanking writes 79 spaces between two carriage returns, so the cursor is back at the left edge
// and the next text starts there.
const std::string kBlank = "\r" + std::string(79, ' ') + "\r";

// The inner scope matters: the bar's destructor blanks the line, and that output must be captured
// before the text is fetched.
std::string drawn(TerminalProgress::Options options, const std::function<void(TerminalProgress&)>& steps)
{
    testing::internal::CaptureStderr();
    {
        // The label carries only the done count, so the captured text tells which steps were
        // drawn.
        TerminalProgress bar([](std::uint64_t done, std::uint64_t) { return "L" + std::to_string(done); }, options);
        steps(bar);
    }
    return testing::internal::GetCapturedStderr();
}

TEST(TerminalProgressLine, DrawsWhatIsNewAndAgainAfterABlank)
{
    const TerminalProgress::Options percent{.shown = true};
    const auto step = [](TerminalProgress& bar, std::uint64_t done, std::uint64_t total) {
        bar.progress(ProgressPhase::Transfer, done, total);
    };
    // In the first row 1 of 200 is still 0 per cent and draws nothing, while 2 of 200 reaches 1
    // per cent and draws L2.
    struct Case {
        const char* name;
        TerminalProgress::Options options;
        std::function<void(TerminalProgress&)> steps;
        std::string expected;
    } const cases[] = {
        {"same per cent once", percent, [&](auto& b) { step(b, 0, 200), step(b, 1, 200), step(b, 2, 200); },
         "\rL0\rL2" + kBlank},
        {"unknown total: nothing", percent, [&](auto& b) { step(b, 5, 0); }, ""},
        {"after a blank", percent, [&](auto& b) { step(b, 0, 100), b.clear(), step(b, 0, 100); },
         "\rL0" + kBlank + "\rL0" + kBlank},
        {"text changed", percent, [&](auto& b) { step(b, 0, 100), b.redrawNext(), step(b, 0, 100); },
         "\rL0\rL0" + kBlank},
        {"every 16th and the last", {.every = 16, .shown = true},
         [&](auto& b) {
             // Of the counts 0 to 20, 0 and 16 are multiples of 16, and 20 is drawn because it
             // equals the total.
             for (std::uint64_t k = 0; k <= 20; ++k)
                 step(b, k, 20);
         },
         "\rL0\rL16\rL20" + kBlank},
        {"no terminal", {.shown = false}, [&](auto& b) { step(b, 0, 10), step(b, 10, 10); }, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawn(c.options, c.steps), c.expected) << c.name;
}

}  // namespace
}  // namespace vorn::cli
