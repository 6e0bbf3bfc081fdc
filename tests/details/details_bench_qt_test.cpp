// A measurement, not a test: the trigger details view on a full project
// (16 hardware triggers, 62 timers, 62 RS-485 triggers, 62 files), opened
// again and again, and single keystrokes in a description, each of which
// rewrites the project file. Disabled by default; run it with
//   QT_QPA_PLATFORM=offscreen build/tests/vorn_gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='DetailsBench.*'
#include "bench/timing.h"
#include "details/detailsformfixture.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vorn;
using namespace vorn::test;

namespace {

// CPU time of this thread in milliseconds: on a busy machine the wall clock
// also counts the time other programs had the processor.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
}

using vorn::bench::median;

class DetailsBench : public DetailsFormTest {
protected:
    void SetUp() override
    {
        for (std::size_t k = 1; k <= 62; ++k)
            bindFile(k, "sound" + std::to_string(k) + ".mp3", 64 * 1024);
        for (std::size_t n = 1; n <= 62; ++n) {
            const auto k = static_cast<std::uint8_t>(n);
            if (n <= 16)
                record().hardware(n) = {1, 0, k, 0, k, 0, {}};
            record().timer(n) = {1, k, 0x7F, 12, 30, k, 0, {}};
            record().rs485(n) = {1, k, 0, k, 0, {}};
            record().timer(n).description.assign("A timer with a description of a usual length");
        }
        open();
    }
};

TEST_F(DetailsBench, DISABLED_OpenAndTypeOnAFullProject)
{
    constexpr int kOpenings = 200;
    constexpr int kKeystrokes = 500;
    std::vector<double> openMs, openCpu, showCpu, keyMs, keyCpu;
    QElapsedTimer t;
    for (int i = 0; i < kOpenings; ++i) {
        form->hide();
        QCoreApplication::processEvents();
        t.start();
        const double c0 = cpuMs();
        form->show();  // the opening sequence
        showCpu.push_back(cpuMs() - c0);
        QCoreApplication::processEvents();  // and the first painting
        openCpu.push_back(cpuMs() - c0);
        openMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    auto* memo = form->findChild<QPlainTextEdit*>("triggerDESCRIPTION");
    ASSERT_TRUE(memo && memo->isEnabled());
    for (int i = 0; i < kKeystrokes; ++i) {
        if (i % 200 == 0)
            memo->clear();
        t.start();
        const double c0 = cpuMs();
        QTest::keyClick(memo, static_cast<char>('a' + i % 26));
        keyCpu.push_back(cpuMs() - c0);
        keyMs.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    EXPECT_TRUE(diskEqualsRecord());
    EXPECT_TRUE(messages.boxes.empty());
    std::printf("opening the view on a full project (%d runs): median %.2f ms CPU (opening sequence %.2f ms, "
                "first painting the rest), %.2f ms wall clock\n",
                kOpenings, median(openCpu), median(showCpu), median(openMs));
    std::printf("one keystroke in a description, project file rewritten (%d runs): median %.3f ms CPU, %.3f ms "
                "wall clock\n",
                kKeystrokes, median(keyCpu), median(keyMs));
}

}  // namespace
