// Repainting the week view with 62 timers on every day (434 blocks, many
// side by side): the median time of a whole repaint of the picture, offscreen.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_week_repaint_qt [runs]
#include "timing.h"
#include "fullweek.h"

#include "project/project.h"
#include "schedule/weekviewform.h"

#include <QApplication>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace vorn;

int main(int argc, char** argv)
{
    // The default of 101 is odd, so the sorted times have a single middle value.
    const int runs = argc > 1 ? std::atoi(argv[1]) : 101;
    QApplication app(argc, argv);
    char tmpl[] = "/tmp/vorn-week-bench-XXXXXX";
    // mkdtemp() writes the unique name over the six X's, so the template is a writable array and
    // not a pointer to a literal.
    const std::string dir = std::string(mkdtemp(tmpl)) + "/";
    auto doc = std::make_unique<ProjectDocument>();
    doc->projectPath = bench::makeFullWeekProject(dir, doc->record);
    doc->projectOpen = true;

    // Message boxes would wait for a user and stall the run; here they return at once, and a
    // question gets "no".
    struct SilentMessages : Messages {
        void beep() override {}
        void show(MessageIcon, const std::string&) override {}
        bool ask(MessageIcon, const std::string&) override { return false; }
    } messages;
    Tweekviewform week(*doc, messages);
    week.refresh();
    week.resize(1280, 800);
    week.show();
    // Handles the pending show and layout events, so that the canvas has its final size when the
    // pixmap is made to match it.
    QApplication::processEvents();
    auto* canvas = week.findChild<WeekCanvas*>("weekcanvas");
    QPixmap target(canvas->size());
    const double cpuBefore = bench::cpuSeconds();
    const double ms = bench::medianMs(runs, [&] { canvas->render(&target); });
    // A mean, unlike the median beside it: 0.505 s of CPU over 101 runs gives 5 ms.
    const double cpuMs = (bench::cpuSeconds() - cpuBefore) * 1e3 / runs;
    std::printf("week view repaint, 62 timers on every day (%zu firings), %dx%d: median %.2f ms, CPU %.2f ms "
                "per repaint (%d runs)\n",
                week.plan().firings.size(), canvas->width(), canvas->height(), ms, cpuMs, runs);
    std::filesystem::remove_all(dir);
    return 0;
}
