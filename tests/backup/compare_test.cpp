// What a download would change: unit against project.
#include "backup/compare.h"

#include "backup/backupfixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::bktest;

// Checks how differences between a unit and a project are put into words, from the short text for
// week days up to whole reports. The comparison tests download a project to a simulated unit and
// read the unit's setup back. Where a difference is wanted, they then change the record or a file
// on disk, so the unit keeps the old state and the project has the new one. Report lines are
// matched whole and in order, so a change of wording or sequence fails here.
TEST(DaysRangeText, RunsOfThreeOrMoreGetADash)
{
    // Bit 0 is Monday and bit 6 is Sunday. 0x6F has bits 0 to 3, 5 and 6 set: the run of four
    // becomes Mo–Th, while the run of two stays Sa,Su.
    const std::pair<std::uint8_t, std::string> cases[] = {
        {0x1F, "Mo–Fr"}, {0x7F, "Mo–Su"}, {0x15, "Mo,We,Fr"}, {0x60, "Sa,Su"},
        {0x6F, "Mo–Th,Sa,Su"}, {0x00, "no day"}, {0x03, "Mo,Tu"},
    };
    for (const auto& [days, text] : cases)
        EXPECT_EQ(daysRangeText(days), text) << int(days);
}

namespace {

struct DiffCase {
    const char* name;
    // Gets the folder too, because a case may change a file on disk and leave the record as it is.
    std::function<void(ProjectRecord&, const dltest::TempFolder&)> change;
    // Kept apart from the lines, since lines alone do not mean a difference: the equal project
    // still gets three of them.
    bool differs;
    std::vector<std::string> lines;
};

}  // namespace

TEST(CompareWithUnit, SaysWhatADownloadWouldChange)
{
    const std::string same1 = "file 1: same place and size, content not compared";
    const std::string same2 = "file 2: same place and size, content not compared";
    const std::string same4 = "file 4: same place and size, content not compared";
    // When file 2 grows from 5000 to 6000 bytes it takes 12 blocks of 512 bytes instead of 10, so
    // file 4 moves from block 33 to 35 though its own bytes are the same. Releasing file 4 also
    // clears RS-485 trigger 5, which plays it.
    const DiffCase cases[] = {
        {"equal", [](ProjectRecord&, const dltest::TempFolder&) {}, false, {same1, same2, same4}},
        {"timer time", [](ProjectRecord& r, const dltest::TempFolder&) { r.timer(3).hour = 8, r.timer(3).minute = 0; },
         true, {"timer 3: unit 7:55 Mo–Fr, project 8:00 Mo–Fr", same1, same2, same4}},
        {"trigger added", [](ProjectRecord& r, const dltest::TempFolder&) { r.hardware(2) = {1, 0, 9, 0, 2, 0, {}}; },
         true, {"hardware trigger 2: unit not set up, project normal, pulse, file 2, priority 9", same1, same2, same4}},
        {"rs485 cleared", [](ProjectRecord& r, const dltest::TempFolder&) { r.rs485(5) = {}; }, true,
         {"RS-485 trigger 5: unit file 4, priority 3, project not set up", same1, same2, same4}},
        {"file grows", [](ProjectRecord&, const dltest::TempFolder& d) { dltest::makeFile(d / "two.mp3", 6000, 2); },
         true, {same1, "file 2: unit block 22, 5000 bytes; project block 22, 6000 bytes",
                "file 4: unit block 33, 700 bytes; project block 35, 700 bytes"}},
        {"file released", [](ProjectRecord& r, const dltest::TempFolder&) { r.audio(4) = {}; r.rs485(5) = {}; }, true,
         {"RS-485 trigger 5: unit file 4, priority 3, project not set up", same1, same2,
          "file 4: unit block 33, 700 bytes; project none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dltest::TempFolder dir;
        FakeClock clock{50};
        ProjectDocument doc;
        makeProject(dir, doc);
        SimUnit unit(clock);
        ASSERT_EQ(downloadTo(doc, unit, clock), DownloadOutcome::Success);
        const UnitSetup setup = readUnitSetup(*unit.link);
        ASSERT_TRUE(setup.ok());
        // The change has to come after the download; made earlier, it would reach the unit as well
        // and leave nothing to report.
        c.change(doc.record, dir);
        const Comparison cmp = compareWithUnit(doc.record, doc.projectPath, *unit.link, setup, false, unit.pump);
        ASSERT_TRUE(cmp.ok) << cmp.message;
        EXPECT_EQ(cmp.differs, c.differs);
        EXPECT_EQ(cmp.lines, c.lines);
    }
}

TEST(CompareWithUnit, ContentComparesTheFilesBlocks)
{
    dltest::TempFolder dir;
    FakeClock clock{50};
    ProjectDocument doc;
    makeProject(dir, doc);
    SimUnit unit(clock);
    ASSERT_EQ(downloadTo(doc, unit, clock), DownloadOutcome::Success);
    const UnitSetup setup = readUnitSetup(*unit.link);
    ASSERT_TRUE(setup.ok());
    dltest::makeFile(dir / "two.mp3", 5000, 9);  // same size, other bytes
    // With true the content is compared too. Place and size still agree for file 2, so its bytes
    // alone make the difference.
    const Comparison cmp = compareWithUnit(doc.record, doc.projectPath, *unit.link, setup, true, unit.pump);
    ASSERT_TRUE(cmp.ok) << cmp.message;
    EXPECT_TRUE(cmp.differs);
    EXPECT_EQ(cmp.lines, (std::vector<std::string>{"file 1: same place, size and content",
                                                   "file 2: same place and size, content differs from byte 4",
                                                   "file 4: same place, size and content"}));
}
