// A measurement, not a test: how long the report's print preview takes to
// open, the first time in a run and again. Run it alone, so that its first
// preview is the process's first:
//   QT_QPA_PLATFORM=offscreen build/tests/vorn_gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='PreviewBench.*'
#include "report/printreportform.h"

#include "project/project.h"
#include "report/reportfixture.h"
#include "support/recordingmessages.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

using namespace vorn;

namespace {

TEST(PreviewBench, DISABLED_FirstAndLaterPreview)
{
    ProjectDocument doc;
    test::fillFullProject(doc.record, 254);
    doc.projectOpen = true;
    test::RecordingMessages messages;

    QElapsedTimer wall;
    wall.start();
    Tprintreportform form(doc, messages);
    const double made = double(wall.nsecsElapsed()) * 1e-6;
    double shown[3] = {};
    for (double& ms : shown) {
        wall.restart();
        QTimer::singleShot(0, &form, [&] {
            ms = double(wall.nsecsElapsed()) * 1e-6;
            form.reject();
        });
        form.preview();
    }
    std::printf("print preview of the full project (%d pages): dialog made in %.0f ms; "
                "first preview shown in %.0f ms, then %.0f ms and %.0f ms\n",
                form.lastPageCount(), made, shown[0], shown[1], shown[2]);
    EXPECT_GT(form.lastPageCount(), 0);
}

}  // namespace
