// Station mode over two simulated units on one cable: units come and go, one
// is pulled out in the middle of its download, one comes back a second time.
#include "download/station.h"

#include "download/stationfixture.h"
#include "history/historyfile.h"
#include "link/link.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

TEST(StationTest, TwoUnitsOnePulledOutMidDownloadOneBackAgain)
{
    TempFolder dir;
    FakeClock clock{50};
    CountingPump pump;
    RecordingMessages messages;
    RecordingReport report;
    ProjectDocument doc = stationProject(dir, {1000, 5000});

    sim::SimulatedUnit a(unitConfig(1), clock), b(unitConfig(2), clock);
    Socket socket;
    Link link(socket, clock, pump);
    HistoryLog log(dir / "history.jsonl", "1");
    link.setHistory(&log);
    Station station(doc, dir.path(), clock, pump, messages, report);

    using K = StationStep::Kind;
    struct Step {
        const char* name;
        // Null means that the cable is empty.
        PortIo* plugged;
        bool pullDuringSecondFile;
        StationStep want;
        StationCounts counts;
    };
    // The steps build on each other, as the station remembers what it has done. A unit left
    // plugged in after its pass is SameUnit and changes no count, but one that returns after the
    // cable was empty is a Duplicate and counts as skipped. A failed unit is not remembered as
    // done, so B is programmed on its second visit.
    const std::vector<Step> steps = {
        {"nothing plugged", nullptr, false, {K::NoUnit, "", ""}, {0, 0, 0}},
        {"unit A", &a, false, {K::Passed, "00012341", ""}, {1, 0, 0}},
        {"A still there", &a, false, {K::SameUnit, "00012341", ""}, {1, 0, 0}},
        {"unit B, pulled out during its download", &b, true,
         {K::Failed, "00012342",
          "a file was not stored: the unit stopped answering or refused a block; the unit is incomplete"},
         {1, 1, 0}},
        {"cable empty", nullptr, false, {K::NoUnit, "", ""}, {1, 1, 0}},
        {"A once more", &a, false, {K::Duplicate, "00012341", ""}, {1, 1, 1}},
        {"B again, left in this time", &b, false, {K::Passed, "00012342", ""}, {2, 1, 1}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        socket.unit = s.plugged;
        // The report callback runs inside poll(), which makes it possible to pull the unit at a
        // fixed point: one.mp3 has been sent and two.mp3 is just announced.
        report.onLine = [&](const std::string& line) {
            if (s.pullDuringSecondFile && line == "Downloading File: two.mp3")
                socket.unit = nullptr;
        };
        const StationStep got = station.poll(link);
        EXPECT_EQ(got, s.want) << stationStepText(got);
        EXPECT_EQ(station.counts(), s.counts) << stationCountsText(station.counts());
    }
    // B holds the image now, like A.
    for (std::uint32_t k = 0; k < 8 * 512; ++k)
        if (k < 2048 || k >= 2150) {  // the stamp and the moment of each download differ
            // The first 8 blocks hold the setup file and the reserve of one.mp3, blocks 5 to 7.
            // Left out are the 2 stamp bytes and the 100 date characters; the project name from
            // 2150 on is compared.
            ASSERT_EQ(a.flashByte(k), b.flashByte(k)) << k;
        }

    // Each unit logged: download and verify for each pass, the failed download.
    const HistoryRead h = readHistory(log.path());
    // A failed download has no verify after it, and the SameUnit and Duplicate steps leave no
    // entry at all.
    std::vector<std::string> seen;
    for (const HistoryEntry& e : h.entries)
        seen.push_back(e.operation + " " + e.unit.serial + " " + e.result);
    EXPECT_EQ(seen, (std::vector<std::string>{"download 00012341 ok", "verify 00012341 ok", "download 00012342 failed",
                                              "download 00012342 ok", "verify 00012342 ok"}));

    EXPECT_EQ(stationCountsText(station.counts()), "Programmed 2, failed 1, skipped 1");
    // B is still plugged in, yet after a stop request poll() reports no unit and starts nothing.
    station.requestStop();
    EXPECT_EQ(station.poll(link).kind, K::NoUnit);
}

// A project changed on disk (by `set`, say) while the station runs is not
// sent to the next unit as the old one: the run stops and says so.
TEST(StationTest, AProjectChangedOnDiskStopsTheRunBeforeTheNextUnit)
{
    TempFolder dir;
    FakeClock clock{50};
    CountingPump pump;
    RecordingMessages messages;
    RecordingReport report;
    ProjectDocument doc = stationProject(dir, {1000, 5000});
    sim::SimulatedUnit a(unitConfig(1), clock), b(unitConfig(2), clock);
    Socket socket;
    Link link(socket, clock, pump);
    Station station(doc, dir.path(), clock, pump, messages, report);

    socket.unit = &a;
    ASSERT_EQ(station.poll(link).kind, StationStep::Kind::Passed);
    {
        ProjectDocument changed = doc;
        changed.lock.reset();
        changed.record.hardware(1).inputType = 1;
        saveProject(changed);
    }
    socket.unit = &b;
    const StationStep step = station.poll(link);
    EXPECT_EQ(step.kind, StationStep::Kind::ProjectChanged);
    EXPECT_EQ(stationStepText(step),
              "The project file was changed since the station started; unit " + step.serial
                  + " was not programmed and the station stops. Start it again to program the changed project.");
    EXPECT_TRUE(station.stopRequested());
    EXPECT_EQ(station.counts(), (StationCounts{1, 0, 0}));
    EXPECT_EQ(b.commandCount('C'), 0) << "the second unit was not erased";
}
