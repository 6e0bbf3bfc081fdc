// "Program Next Unit" after a download in the compile dialog, the station
// window over two simulated units on one cable, and the history window.
#include "download/compileform.h"
#include "download/stationform.h"
#include "history/historyform.h"
#include "history/unitregistry.h"

#include "download/stationfixture.h"
#include "link/link.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/gui/waituntil.h"
#include "support/recordingmessages.h"
#include "ui/altkeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <fstream>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

namespace {

// Handed to the link and the forms, so whatever pumps it while it works lets Qt handle its waiting
// events, timers and key presses included, before the call returns.
class WindowPump : public Pump {
public:
    void pump() override { QCoreApplication::processEvents(); }
};

}  // namespace

// Runs a whole station session from within one button click: the first unit is programmed by the
// compile form, then a queued function plays the operator who swaps units and ends the session.
TEST(StationForm, ProgramNextUnitAfterADownloadCountsEachUnitAndSumsUp)
{
    TempFolder dir;
    FakeClock clock{50};
    WindowPump pump;
    RecordingMessages messages;
    Settings settings{dir / "console.ini", dir.path()};
    ProjectDocument doc = stationProject(dir, {3000});
    // Both units run on one fake clock and differ by configuration; the texts below show serials
    // 00012341 for a and 00012342 for b.
    sim::SimulatedUnit a(unitConfig(1), clock), b(unitConfig(2), clock);
    Socket socket;
    // The socket stands for the cable end: the link keeps talking to the same socket, so changing
    // this pointer is how a unit gets swapped.
    socket.unit = &a;
    Link link(socket, clock, pump);

    Tcompileform form(doc, settings, link, messages, clock, pump);
    form.show();
    QPushButton* next = form.findChild<QPushButton*>("nextunitbut");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isVisible());
    // The click handler returns only when the download is over, so its results can be checked on
    // the next lines without waiting.
    form.downloadbutClick();
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(shownCaption(next->text()), "Program Next Unit");
    // The compared text stops after the minutes, which leaves the seconds free to vary.
    EXPECT_TRUE(form.findChild<QLabel*>("progressinfo")->text().startsWith("Sent 6 kB in 0:")) 
        << form.findChild<QLabel*>("progressinfo")->text().toStdString();

    bool driven = false;
    // Must be queued before next->click(), because that call does not come back until the station
    // has ended. The function then runs from the events handled inside the click.
    QTimer::singleShot(0, &form, [&] {
        Tstationform* station = nullptr;
        // The predicate also stores the window it finds, so station is set once the wait succeeds.
        // A failing ASSERT leaves only this function; driven then stays false, which the test body
        // checks.
        ASSERT_TRUE(waitUntil([&] { return (station = form.findChild<Tstationform*>()) && station->isVisible(); }));
        auto text = [&](const char* name) { return station->findChild<QLabel*>(name)->text().toStdString(); };
        // The unit just downloaded counts, and is not downloaded again.
        EXPECT_EQ(text("counts"), "Programmed 1, failed 0, skipped 0");
        EXPECT_EQ(text("verdict"), "WAITING");
        // Unit b replaces a with no empty socket in between, so the station has to notice the
        // change without ever seeing the cable free.
        socket.unit = &b;
        EXPECT_TRUE(waitUntil([&] { return text("counts") == "Programmed 2, failed 0, skipped 0"; }))
            << text("counts");
        EXPECT_EQ(text("verdict"), "PASS");
        // Finding the text at position 0 is a prefix test; the label may go on with further lines.
        EXPECT_EQ(text("unitinfo").rfind("PASS: unit 00012342 programmed and verified.", 0), 0u) << text("unitinfo");
        // and a screen reader is told the verdict as it comes.
        EXPECT_TRUE(station->findChild<QLabel*>("unitinfo")->accessibleDescription().startsWith(
            "PASS: unit 00012342 programmed and verified."));
        // Unit a comes back after b. It was programmed before the station opened, yet it belongs
        // to the same run, so it adds to skipped and leaves programmed at 2.
        socket.unit = &a;
        EXPECT_TRUE(waitUntil([&] { return text("verdict") == "SKIPPED"; })) << text("verdict");
        EXPECT_EQ(text("counts"), "Programmed 2, failed 0, skipped 1");
        // Escape ends the station, which lets next->click() return and brings up the closing
        // message.
        QTest::keyClick(station, Qt::Key_Escape);
        driven = true;
    });
    next->click();
    EXPECT_TRUE(driven);
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().text, "Station ended. Programmed 2, failed 0, skipped 1.");
    // Compares the first 16 blocks, 8192 bytes. The gap of 102 bytes starts with block 4 (4 x 512
    // = 2048) and ends at 2150, where the bytes must agree again.
    for (std::uint32_t k = 0; k < 16 * 512; ++k)
        if (k < 2048 || k >= 2150) {  // the stamp and the moment of each download differ
            ASSERT_EQ(a.flashByte(k), b.flashByte(k)) << k;
        }
}

// The station names a unit as the registry has it when it handles the unit;
// a name changed meanwhile shows when the unit is handled again.
TEST(StationForm, NamesEachUnitAsTheRegistryHasItWhenHandled)
{
    TempFolder dir;
    FakeClock clock{50};
    WindowPump pump;
    RecordingMessages messages;
    ProjectDocument doc = stationProject(dir, {3000});
    sim::SimulatedUnit a(unitConfig(1), clock);
    Socket socket;
    socket.unit = &a;
    Link link(socket, clock, pump);
    HistoryLog log(dir / "state/history.jsonl", "test");
    // The station is not given the registry's path. The registry lies at a path derived from the
    // log's, and the log reaches the station through the link.
    link.setHistory(&log);
    const std::string registry = unitRegistryPath(log.path());
    // writeUnitChange returns an error text, so an empty string means the name was stored.
    ASSERT_EQ(writeUnitChange(registry, "00012341", {"Hall A", {}, {}}), "");

    Tstationform station(doc, dir.path(), link, messages, clock, pump);
    // Leaves the looking to the poll() calls below, so that each expected text belongs to one
    // known step.
    station.setPollInterval(-1);
    const auto unitinfo = [&] { return station.findChild<QLabel*>("unitinfo")->text().toStdString(); };
    station.poll();
    EXPECT_EQ(unitinfo(), "PASS: unit 00012341 (Hall A) programmed and verified.");
    station.poll();  // still connected
    EXPECT_EQ(unitinfo(), "PASS: unit 00012341 (Hall A) programmed and verified.\n"
                          "Unit 00012341 (Hall A) done: connect the next unit.");

    ASSERT_EQ(writeUnitChange(registry, "00012341", {"Hall C", {}, {}}), "");
    // A poll with an empty socket has to come between. Without it the unit counts as still
    // connected, as in the second poll above, and is not handled again under its new name.
    socket.unit = nullptr;
    station.poll();
    // The verdict keeps the name it was written with, although the registry already says Hall C.
    EXPECT_EQ(unitinfo(), "PASS: unit 00012341 (Hall A) programmed and verified.\nWaiting for a unit . . .");
    socket.unit = &a;
    station.poll();
    EXPECT_EQ(unitinfo(), "Unit 00012341 (Hall C) was already programmed in this run: skipped.");
}

// Checks the history window on a generated file of 3000 operations whose fields all follow from
// the index i, so that row counts and single cells can be worked out by hand.
TEST(HistoryForm, ReadsSortsFiltersAndExports)
{
    TempFolder dir;
    RecordingMessages messages;
    const std::string path = dir / "history.jsonl";
    {
        std::ofstream out(path, std::ios::binary);
        // Even i are verifies and odd ones downloads, 1500 each. The times are a second apart, and
        // the duration equals i, so the duration column tells which entry a row shows.
        for (int i = 0; i < 3000; ++i) {
            HistoryEntry e;
            e.id = std::to_string(i);
            e.time = isoUtc(1'797'000'000'000 + std::int64_t(i) * 1000);
            e.operation = i % 2 ? "download" : "verify";
            e.unit.serial = "000" + std::to_string(1000 + i % 7);
            e.project = i == 1234 ? "/p/the odd one.psf" : "/p/usual.psf";
            e.result = "ok";
            e.durationMs = i;
            // A started and a finished line make one operation: 6000 lines give 3000 rows, and the
            // damaged line after them is number 6001.
            out << startedLine(e) << '\n' << finishedLine(e) << '\n';
        }
        out << "{\"event\":\n";  // a damaged last line
    }
    THistoryform form(path, messages);
    std::string exported;
    // Answers the question for a file name in place of a dialog, so the click on the export button
    // can finish by itself.
    form.chooseExportPath = [&] { return std::optional<std::string>(dir / "out.csv"); };
    form.show();
    // Loading goes on after show(), so the table and the status line can be checked only once it
    // has ended.
    ASSERT_TRUE(waitUntil([&] { return !form.loading(); }));
    auto* table = form.findChild<QTableView*>("historytable");
    auto* status = form.findChild<QLabel*>("statuslabel");
    EXPECT_EQ(table->model()->rowCount(), 3000);
    EXPECT_NE(status->text().indexOf("3000 of 3000 operations"), -1) << status->text().toStdString();
    EXPECT_NE(status->toolTip().indexOf("line 6001 skipped: not JSON"), -1) << status->toolTip().toStdString();
    // Newest first.
    EXPECT_EQ(table->model()->index(0, 0).data().toString().toStdString(), isoUtc(1'797'000'000'000 + 2999'000));

    // A click on "Duration (ms)" sorts by it, as numbers.
    table->horizontalHeader()->setSortIndicator(11, Qt::AscendingOrder);
    EXPECT_EQ(table->model()->index(0, 11).data().toString(), "0");
    // Tells numeric order from text order: sorted as text the column would run 0, 1, 10, and this
    // row would hold 10.
    EXPECT_EQ(table->model()->index(2, 11).data().toString(), "2");

    // Typed in capitals to show that the filter ignores case; only entry 1234 has "the odd one" in
    // its project path.
    QTest::keyClicks(form.findChild<QLineEdit*>("filteredit"), "ODD ONE");
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 11).data().toString(), "1234");
    // The text filter has to go first, since entry 1234 is itself a verify and both filters
    // together would leave a single row.
    form.findChild<QLineEdit*>("filteredit")->clear();
    form.findChild<QComboBox*>("operationbox")->setCurrentText("verify");
    EXPECT_EQ(table->model()->rowCount(), 1500);

    form.findChild<QPushButton*>("exportbut")->click();
    std::ifstream in(dir / "out.csv", std::ios::binary);
    const std::string csv((std::istreambuf_iterator<char>(in)), {});
    // One header line and the 1500 rows still shown: the export follows the filter, and its last
    // row ends with a line break too.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1501);
    EXPECT_EQ(csv.find("Time (UTC),Operation,"), 0u);
    // Neither the damaged line nor the finished export brings up a message box.
    EXPECT_TRUE(messages.boxes.empty());
}
