#include "app/pageloop.h"
#include "support/fakeclock.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vorn {
namespace {

// A page that logs that it was shown and closes with the next code from its
// script (kPageEnd when the script has run out).
class ScriptedPage : public Page {
public:
    ScriptedPage(int code, AppState& state, std::vector<int>& log, std::deque<int> script)
        : code_(code), state_(state), log_(log), script_(std::move(script))
    {
    }
    void showPage() override
    {
        log_.push_back(code_);
        int next = kPageEnd;
        if (!script_.empty()) {
            next = script_.front();
            script_.pop_front();
        }
        state_.nextPage = static_cast<std::uint8_t>(next);
    }

private:
    int code_;
    AppState& state_;
    std::vector<int>& log_;
    std::deque<int> script_;
};

struct LoopCase {
    std::string name;
    int first;
    std::map<int, std::deque<int>> scripts;  // registered pages and what each chooses
    std::vector<int> shown;
    long passes;
};

class PageLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(PageLoopTest, ShowsPagesInPassOrderUntilTheEnd)
{
    const LoopCase& c = GetParam();
    Settings settings("/nonexistent/console.ini", "/home/");
    AppState state(settings);
    test::CountingPump pump;
    PageLoop loop(state, pump);
    std::vector<int> log;
    std::vector<std::unique_ptr<ScriptedPage>> pages;
    for (const auto& [code, script] : c.scripts) {
        pages.push_back(std::make_unique<ScriptedPage>(code, state, log, script));
        loop.registerPage(static_cast<std::uint8_t>(code), *pages.back());
    }

    loop.run(static_cast<std::uint8_t>(c.first));

    EXPECT_EQ(log, c.shown);
    EXPECT_EQ(state.nextPage, kPageEnd);
    EXPECT_EQ(pump.count, 7 * c.passes) << "messages run after each of the seven tests of a pass";
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PageLoopTest,
    ::testing::Values(
        // A page that names the sound page is followed by it in the same pass.
        LoopCase{"HardwareThenSoundInOnePass", 0, {{0, {3}}, {3, {6}}}, {0, 3}, 1},
        LoopCase{"ChooserLeadsToTimerThenSoundThenDetails", 7, {{7, {1}}, {1, {3}}, {3, {4}}, {4, {6}}},
                 {7, 1, 3, 4}, 1},
        // A page earlier in the order comes in the next pass.
        LoopCase{"SoundBackToHardwareInNextPass", 3, {{0, {6}}, {3, {0}}}, {3, 0}, 2},
        LoopCase{"DetailsToSoundAndBackTwice", 4, {{3, {4, 4}}, {4, {3, 3, 6}}}, {4, 3, 4, 3, 4}, 3},
        LoopCase{"ClosedWithoutChoiceEnds", 5, {{5, {}}}, {5}, 1},
        // A code whose page is not there ends the loop instead of spinning.
        LoopCase{"UnbuiltPageEndsTheLoop", 0, {{0, {3}}}, {0}, 1},
        LoopCase{"UnknownCodeEndsTheLoop", 2, {{2, {9}}}, {2}, 1},
        LoopCase{"FirstPageNotBuilt", 5, {}, {}, 1}),
    [](const auto& info) { return info.param.name; });

TEST(PageLoop, RegistersOnlyPageCodes)
{
    Settings settings("/nonexistent/console.ini", "/home/");
    AppState state(settings);
    test::CountingPump pump;
    PageLoop loop(state, pump);
    std::vector<int> log;
    ScriptedPage page(0, state, log, {});
    for (int code : {6, 8, 255})
        loop.registerPage(static_cast<std::uint8_t>(code), page);
    for (int code = 0; code < 256; ++code)
        EXPECT_FALSE(loop.hasPage(static_cast<std::uint8_t>(code))) << code;
}

}  // namespace
}  // namespace vorn
