// A measurement, not a test: the sound page on a folder of 10,000 MP3 files.
// How long until the file list shows them all, the longest time the window
// did not answer meanwhile, and how long a click takes until the five boxes
// are filled.
// Disabled by default; run it with
//   QT_QPA_PLATFORM=offscreen build/tests/vorn_gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='SoundPageBench.*'
#include "bench/timing.h"
#include "wizard/choosesoundform.h"

#include "wizard/wizardformfixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace vorn {
namespace {

using namespace wiztest;

TEST(SoundPageBench, DISABLED_TenThousandFiles)
{
    constexpr int kFiles = 10000;
    TempFolder dir;
    std::filesystem::create_directory(dir / "music");
    for (int i = 0; i < kFiles; ++i)
        writeMp3(dir / ("music/track" + std::to_string(100000 + i) + ".mp3"), 12, static_cast<std::uint8_t>(i));

    Settings settings(dir / "console.ini", dir.path());
    settings.writeDefaultSettings();
    ASSERT_TRUE(settings.record.lastAudioFolder.assign(dir / "music/"));
    AppState state(settings);
    openNewProject(state.doc, dir.path(), false);
    state.doc.record.hardware(1).programmed = 1;
    test::RecordingMessages messages;
    RecordingShell shell;
    TAudioInfo info;
    DirectCopier copier;
    Tchoosesoundform form(state, messages, shell, info, copier);
    form.resize(980, 620);
    auto* view = form.findChild<QListView*>("FileListBox1");

    // A 1 ms tick shows how long the window's thread was kept from its messages.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });

    QElapsedTimer shown;
    shown.start();
    sinceTick.start();
    ticker.start();
    form.show();
    const qint64 showMs = shown.elapsed();
    while (view->model()->rowCount() < kFiles && shown.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    const qint64 listedMs = shown.elapsed();
    ASSERT_EQ(view->model()->rowCount(), kFiles);
    // Let the list paint once with all rows, and measure that too.
    sinceTick.restart();
    view->repaint();
    QCoreApplication::processEvents();
    ticker.stop();

    std::vector<double> clicks;
    auto* rate = form.findChild<QLineEdit*>("cbsamplerate");
    for (int i = 0; i < 25; ++i) {
        const QModelIndex item = view->model()->index((i * 397) % kFiles, 0);
        view->scrollTo(item);
        QCoreApplication::processEvents();
        rate->clear();
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        const double ms = double(t.nsecsElapsed()) / 1e6;
        ASSERT_EQ(rate->text(), "44100");
        clicks.push_back(ms);
    }
    // Showing lists the folder before it returns, so its time is a pause too.
    std::printf("sound page, %d MP3 files: shown and listed after %lld ms (all rows after %lld ms), longest time "
                "without answering messages %lld ms\n",
                kFiles, static_cast<long long>(showMs), static_cast<long long>(listedMs),
                static_cast<long long>(std::max(longestGap, showMs)));
    std::printf("click to five boxes filled: median %.1f ms, slowest %.1f ms\n",
                vorn::bench::median(clicks), *std::max_element(clicks.begin(), clicks.end()));
    form.butCloseClick();
}

}  // namespace
}  // namespace vorn
