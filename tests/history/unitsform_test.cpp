// The Units window, offscreen, over a history and registry of the test's own.
#include "history/unitsform.h"

#include "base/sha256.h"
#include "download/downloadfixture.h"
#include "history/historyfile.h"
#include "support/gui/waituntil.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <fstream>

using namespace vorn;
using namespace vorn::dltest;

namespace {

// Two operations per unit on units 0 .. units-1, downloads of project.
void writeHistory(const std::string& path, int units, const std::string& project)
{
    // The folder of path must exist already, since a stream creates none, and project must be on
    // disk, because its hash is taken for every entry.
    std::ofstream out(path);
    for (int i = 0; i < units * 2; ++i) {
        HistoryEntry e;
        e.id = "op" + std::to_string(i);
        e.time = isoUtc(1'797'000'000'000 + i * 1000LL);
        e.operation = std::string(i % 2 ? historyop::kStatus : historyop::kDownload);
        // Entries 2k and 2k+1 share a serial: i = 2 and i = 3 both give 000101. The number stays
        // six digits long up to 900 units.
        e.unit.serial = "000" + std::to_string(100 + i / 2);
        e.unit.product = "VORN-MP3";
        e.project = project;
        e.projectSha256 = sha256OfFile(project);
        // Only the odd entries, the status readings, carry a drift. Unit k gets -90 + 2k + 1, so
        // the three units of the test get -89, -87 and -85.
        e.clockDriftS = i % 2 ? std::optional<std::int64_t>(-90 + i) : std::nullopt;
        e.durationMs = 10;
        e.result = std::string(historyresult::kOk);
        out << startedLine(e) << '\n' << finishedLine(e) << '\n';
    }
}

QString cell(QTableView* table, int row, UnitColumn c)
{
    // Reads through the view's own model, so row counts the rows left by the filter, not the units
    // of the history.
    return table->model()->index(row, static_cast<int>(c)).data().toString();
}

}  // namespace

TEST(UnitsWindow, ListsTheUnitsFiltersAndStoresWhatIsEdited)
{
    TempFolder dir;
    const std::string path = dir / "vorn-console/history.jsonl", project = dir / "bells.psf";
    std::filesystem::create_directories(dir / "vorn-console");
    // The temporary stream closes at the end of the statement, so the five bytes are on disk
    // before writeHistory hashes them.
    std::ofstream(project) << "bells";
    writeHistory(path, 3, project);
    // An empty string means the change was stored. This goes in before the form is built, so its
    // first load must merge history and registry.
    ASSERT_EQ(writeUnitChange(unitRegistryPath(path), "000101", {"Hall A", "Main", {}}), "");

    test::RecordingMessages messages;
    TUnitsform form(path, messages);
    form.show();
    // Loading ends some time after show(), so the rows are read only once loading() turns false.
    ASSERT_TRUE(test::waitUntil([&] { return !form.loading(); }));
    auto* table = form.findChild<QTableView*>("unitstable");
    auto* status = form.findChild<QLabel*>("statuslabel");
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(status->text(), "3 of 3 units");
    EXPECT_EQ(cell(table, 1, UnitColumn::Serial), "000101");
    EXPECT_EQ(cell(table, 1, UnitColumn::Name), "Hall A");
    EXPECT_EQ(cell(table, 1, UnitColumn::Site), "Main");
    EXPECT_EQ(cell(table, 1, UnitColumn::Project), QString::fromStdString(project));
    // The drift of entry i = 3, the unit's status reading: -90 + 3.
    EXPECT_EQ(cell(table, 1, UnitColumn::Drift), "-87");
    // The file still has the hash its download recorded.
    EXPECT_EQ(cell(table, 1, UnitColumn::Behind), "no");

    // The lower-case text must find "Hall A", so the filter ignores case.
    QTest::keyClicks(form.findChild<QLineEdit*>("filteredit"), "hall");
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(status->text(), "1 of 3 units");
    // Brings back all three rows; without this, row 2 used below would not exist.
    form.findChild<QLineEdit*>("filteredit")->clear();

    // An edit goes into the registry; a refused one is put back and said.
    QAbstractItemModel* m = table->model();
    ASSERT_TRUE(m->setData(m->index(2, static_cast<int>(UnitColumn::Notes)), "Relay on input 3"));
    // Read from the registry file rather than the model, which proves the edit was stored. Unit
    // 000102 had no entry until now.
    EXPECT_EQ(readUnitRegistry(unitRegistryPath(path)).find("000102")->notes, "Relay on input 3");
    EXPECT_FALSE(m->flags(m->index(2, static_cast<int>(UnitColumn::Project))) & Qt::ItemIsEditable);
    m->setData(m->index(1, static_cast<int>(UnitColumn::Name)), "two\nlines");
    EXPECT_EQ(cell(table, 1, UnitColumn::Name), "Hall A");
    // Exactly one box: the accepted edit of the notes raised none.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "The unit 000101 was not changed: name holds a control character");
    EXPECT_EQ(readUnitRegistry(unitRegistryPath(path)).nameOf("000101"), "Hall A");

    // The project file changes: shown again, the unit is behind.
    std::ofstream(project, std::ios::app) << " changed later";
    // The form compares with the file again only on a load, which must be waited for like the
    // first.
    form.load();
    ASSERT_TRUE(test::waitUntil([&] { return !form.loading(); }));
    EXPECT_EQ(cell(table, 1, UnitColumn::Behind), "behind");
}
