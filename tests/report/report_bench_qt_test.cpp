// A measurement, not a test: the report of a full project (16 hardware
// triggers, 62 timers, 62 RS-485 triggers, each with a 254-character
// description) written as PDF. Disabled by default; run it with
//   QT_QPA_PLATFORM=offscreen build/tests/vorn_gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='ReportBench.*'
#include "report/reportpainter_qt.h"

#include "project/tempfolder.h"  // tests/project/
#include "report/reportfixture.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <time.h>

using namespace vorn;

namespace {

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

TEST(ReportBench, DISABLED_FullProjectToPdf)
{
    test::TempFolder dir;
    auto record = std::make_unique<ProjectRecord>();
    test::fillFullProject(*record, 254);
    const std::string path = dir.file("full.pdf");

    constexpr int kRuns = 5;
    double best = 1e9, worst = 0, bestCpu = 1e9;
    int pages = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer wall;
        const double cpu0 = cpuSeconds();
        wall.start();
        report::writeReportPdf(*record, path, &pages);
        const double seconds = double(wall.nsecsElapsed()) * 1e-9;
        best = std::min(best, seconds);
        worst = std::max(worst, seconds);
        bestCpu = std::min(bestCpu, cpuSeconds() - cpu0);
    }
    struct stat st {};
    ::stat(path.c_str(), &st);
    std::printf("full project report (16+62+62 events, 254-character descriptions) to PDF: %d pages, %lld bytes; "
                "wall %.0f ms best, %.0f ms worst of %d runs (first includes font loading); CPU %.0f ms best\n",
                pages, static_cast<long long>(st.st_size), best * 1e3, worst * 1e3, kRuns, bestCpu * 1e3);
    EXPECT_GT(pages, 0);
}

}  // namespace
