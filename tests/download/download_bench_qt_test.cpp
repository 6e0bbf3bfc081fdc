// A measurement, not a test: the large download through the dialog, with a
// pump that lets window messages run at most every 5 ms as the desktop
// program's does. Disabled by default; run it with
//   QT_QPA_PLATFORM=offscreen build/tests/vorn_gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='DownloadBench.*'
#include "download/compileform.h"

#include "bench/largeproject.h"

#include "download/downloadfixture.h"
#include "download/flashimage.h"
#include "link/link.h"
#include "base/systemclock.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/recordingmessages.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <time.h>

#include <cstdio>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

namespace {

// Runs the Qt event loop at most once per 5 ms of clock_ time. Calls that come sooner return at
// once and are not counted, so runs tells how often window messages were really handled.
class ThrottledPump : public Pump {
public:
    explicit ThrottledPump(Clock& clock) : clock_(clock) {}
    void pump() override
    {
        std::int64_t now = clock_.nowMs();
        if (now - last_ < 5)
            return;
        last_ = now;
        ++runs;
        QCoreApplication::processEvents();
    }
    long runs = 0;

private:
    Clock& clock_;
    // Far enough back that the first call runs even if the clock reads 0: 0 - (-1000) is not below
    // 5.
    std::int64_t last_ = -1000;
};

// CPU time used by the whole process, in all its threads. Time spent asleep does not count, so the
// difference of two calls measures work, not duration.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace

TEST(DownloadBench, DISABLED_LargeDownloadThroughTheDialog)
{
    // The large benches' project: three files of MPEG audio frames, which
    // the download's check takes for what the unit can play.
    TempFolder dir;
    ProjectDocument doc;
    bench::makeLargeProject(dir.path(), doc);

    SystemClock clock;
    ThrottledPump pump(clock);
    sim::SimConfig config;
    config.memoryMB = 64;
    sim::SimulatedUnit unit(config, clock);
    PortTap port(unit);
    Link link(port, clock, pump);
    Settings settings(dir / "console.ini", dir.path());
    RecordingMessages messages;
    Tcompileform form(doc, settings, link, messages, clock, pump);

    double c0 = 0, c1 = 0;
    QTimer::singleShot(0, &form, [&] {
        c0 = cpuSeconds();
        QTest::mouseClick(form.findChild<QPushButton*>("downloadbut"), Qt::LeftButton);
        c1 = cpuSeconds();
        form.done(QDialog::Accepted);
    });
    form.exec();
    ASSERT_TRUE(form.lastResult().successful());
    EXPECT_TRUE(composeFlashImage(doc.record, dir / kSetupFileName, std::size_t(64) << 20) == unit.flash());

    const double bytes = double(bench::kFiles) * double(bench::kFileSize) + double(kSetupFileMinSize);
    const double accesses = double(port.accesses);
    std::printf("dialog path: %.0f bytes, CPU %.3f s (incl. the simulated unit), %.1f ns and %.2f port accesses "
                "per byte, %ld message pumps; real hardware %.1f s; own work below %.2f %%\n",
                bytes, c1 - c0, (c1 - c0) * 1e9 / bytes, accesses / bytes, pump.runs, accesses * 1e-6,
                100.0 * (c1 - c0) / (accesses * 1e-6));
}
