// The History window's first open on a history of 100,000 lines: how long
// until its first rows are painted, how long until all are in, and the
// longest turn of the event loop meanwhile (the window cannot answer
// during one), offscreen. Then the same for the Units window, which reads
// the same file.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_history_window_qt [FOLDER]
//   (VORN_BENCH_TRACE=1 prints every turn: when, how long, and the rows by then)
#include "largehistory.h"
#include "timing.h"

#include "history/historyform.h"
#include "history/unitsform.h"
#include "ui/messagebox.h"

#include <QApplication>
#include <QElapsedTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>

using namespace vorn;

int main(int argc, char** argv)
{
    const std::string base = argc > 1 ? argv[1] : "/tmp";
    QApplication app(argc, argv);
    const std::string folder = base + "/vorn-bench-history-window-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/history.jsonl";
    bench::writeLargeHistory(path);

    QtMessages messages;
    THistoryform form(path, messages);
    QElapsedTimer clock, turn;
    double longestTurn = 0, firstRows = -1, longestTurnCpu = 0, turnCpu0 = 0;
    // CPU time of this thread: a turn's own work, without the time other
    // programs on the machine took from it.
    auto threadCpuMs = [] {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) * 1e-6;
    };
    const double cpu0 = bench::cpuSeconds();
    clock.start();
    turn.start();
    form.show();  // starts the read
    QApplication::processEvents();
    longestTurn = double(turn.nsecsElapsed()) / 1e6;
    const bool trace = std::getenv("VORN_BENCH_TRACE") != nullptr;
    while (form.loading()) {
        turn.restart();
        turnCpu0 = threadCpuMs();
        QApplication::processEvents();
        longestTurnCpu = std::max(longestTurnCpu, threadCpuMs() - turnCpu0);
        if (trace)
            std::printf("turn at %.0f ms: %.1f ms, CPU %.1f ms, %d rows\n", double(clock.nsecsElapsed()) / 1e6,
                        double(turn.nsecsElapsed()) / 1e6, threadCpuMs() - turnCpu0, form.model().rowCount());
        longestTurn = std::max(longestTurn, double(turn.nsecsElapsed()) / 1e6);
        // The rows are painted in the turn after they arrive.
        if (firstRows < 0 && form.model().rowCount() > 0) {
            turn.restart();
            QApplication::processEvents();
            longestTurn = std::max(longestTurn, double(turn.nsecsElapsed()) / 1e6);
            firstRows = double(clock.nsecsElapsed()) / 1e6;
        }
    }
    turn.restart();
    QApplication::processEvents();  // the last rows painted
    longestTurn = std::max(longestTurn, double(turn.nsecsElapsed()) / 1e6);
    if (firstRows < 0)
        firstRows = double(clock.nsecsElapsed()) / 1e6;
    const double all = double(clock.nsecsElapsed()) / 1e6;
    std::printf("History window, 100,000 lines (%d operations): first rows painted after %.0f ms, all in after "
                "%.0f ms (CPU %.0f ms), longest event-loop turn %.0f ms (its own CPU time at most %.0f ms)\n",
                form.model().rowCount(), firstRows, all, (bench::cpuSeconds() - cpu0) * 1000, longestTurn,
                longestTurnCpu);

    TUnitsform units(path, messages);
    double unitsTurn = 0;
    clock.restart();
    turn.restart();
    units.show();
    QApplication::processEvents();
    unitsTurn = double(turn.nsecsElapsed()) / 1e6;
    while (units.loading()) {
        turn.restart();
        QApplication::processEvents();
        unitsTurn = std::max(unitsTurn, double(turn.nsecsElapsed()) / 1e6);
    }
    turn.restart();
    QApplication::processEvents();  // the rows painted
    unitsTurn = std::max(unitsTurn, double(turn.nsecsElapsed()) / 1e6);
    std::printf("Units window, the same history (%d units): all rows painted after %.0f ms, longest event-loop "
                "turn %.0f ms\n",
                units.shownRows(), double(clock.nsecsElapsed()) / 1e6, unitsTurn);
    std::filesystem::remove_all(folder);
    return 0;
}
