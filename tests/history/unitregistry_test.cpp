// The unit registry, the units table built from the history, and the clock
// drift that every status read records.
#include "base/sha256.h"
#include "download/downloadfixture.h"
#include "history/historyfile.h"
#include "history/unitregistry.h"
#include "link/clockdrift.h"
#include "link/link.h"
#include "link/linkhistory.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/runprogram.h"
#include "support/statehome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

using namespace vorn;
using namespace vorn::dltest;
using vorn::test::runProgram;
using vorn::test::StateHome;

namespace {

// Reads the file in binary so that comparisons see its exact bytes. A file that cannot be opened
// gives an empty string, because iterators on a failed stream start at the end.
std::string readAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A successful download of project to unit serial, as the history holds it.
HistoryEntry download(const std::string& serial, const std::string& project, const std::string& time,
                      const std::string& projectSha = "")
{
    // The id joins serial and time, so two downloads to one unit at different times stay separate
    // entries. With projectSha left out, the entry looks like one that never recorded a digest of
    // the project file.
    HistoryEntry e;
    e.id = serial + time;
    e.time = time;
    e.operation = std::string(historyop::kDownload);
    e.unit.serial = serial;
    e.unit.product = "VORN-MP3";
    e.project = project;
    e.imageSha256 = std::string(64, 'a');
    e.projectSha256 = projectSha;
    e.durationMs = 2000;
    e.result = std::string(historyresult::kOk);
    return e;
}

}  // namespace

TEST(UnitRegistry, ChangesMergeFieldByFieldAndRefuseWhatCannotBeStored)
{
    TempFolder dir;
    // The registry path is derived from the history path: same folder, file name units.jsonl.
    // Callers that know the history can therefore find the names without another setting.
    const std::string path = unitRegistryPath(dir / "state/vorn-console/history.jsonl");
    EXPECT_EQ(path, dir / "state/vorn-console/units.jsonl");

    // A nullopt field means "leave as it is". The first three writes give unit 00012345 its name
    // and site, then notes, then a new site, so the merged result below is Hall A, Annex and Relay
    // on input 3.
    ASSERT_EQ(writeUnitChange(path, "00012345", {"Hall A", "Main building", std::nullopt}), "");
    ASSERT_EQ(writeUnitChange(path, "00012345", {std::nullopt, std::nullopt, "Relay on input 3"}), "");
    ASSERT_EQ(writeUnitChange(path, "00012345", {std::nullopt, "Annex", std::nullopt}), "");
    ASSERT_EQ(writeUnitChange(path, "00099", {"Gym", std::nullopt, std::nullopt}), "");
    // Damage from outside is skipped with a note; the rest stays readable.
    {
        std::ofstream f(path, std::ios::app);
        f << "{\"serial\":\"00012345\",\"name\":\"\\u0007bell\"}\nnot json\n";
    }
    const UnitRegistry reg = readUnitRegistry(path);
    ASSERT_EQ(reg.units().size(), 2u);
    EXPECT_EQ(*reg.find("00012345"), (UnitInfo{"00012345", "Hall A", "Annex", "Relay on input 3"}));
    EXPECT_EQ(reg.nameOf("00099"), "Gym");
    // An unknown serial gives an empty name rather than an error, so callers can ask for the name
    // of any unit.
    EXPECT_EQ(reg.nameOf("1"), "");
    ASSERT_EQ(reg.notes.size(), 2u);
    EXPECT_EQ(reg.notes[0], "line 5 skipped: name is not a text this program writes");

    // One row per rule, with the exact message expected. The {} fields are empty optionals, so
    // only the value under test can cause the refusal. The long site has 81 characters, one over
    // the limit, and the byte 0xff never occurs in UTF-8.
    struct Refusal {
        std::string serial;
        UnitInfoChange change;
        std::string why;
    } refusals[] = {
        {"", {"x", {}, {}}, "a serial number has 1 to 24 digits"},
        {"12ab", {"x", {}, {}}, "a serial number has only digits"},
        {"1", {"line\nbreak", {}, {}}, "name holds a control character"},
        {"1", {{}, std::string(kMaxUnitNameLength + 1, 's'), {}}, "site is longer than 80 characters"},
        {"1", {{}, {}, std::string("\xff")}, "notes is not UTF-8 text"},
    };
    // Taken after the damaged lines were added: a refused change must leave the file byte for byte
    // as it was, those lines included.
    const std::string before = readAll(path);
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.why);
        EXPECT_EQ(writeUnitChange(path, r.serial, r.change), r.why);
    }
    EXPECT_EQ(readAll(path), before);
}

TEST(UnitTable, LastDownloadDriftAndWhetherTheProjectFileChangedSince)
{
    TempFolder dir;
    const std::string kept = dir / "kept.psf", edited = dir / "edited.psf", old = dir / "old.psf";
    // Each file holds its own path, so the contents and digests differ. The temporary stream
    // closes at the end of the statement, which puts the text on disk before the digests are
    // taken.
    for (const std::string& p : {kept, edited, old})
        std::ofstream(p) << "project " << p;
    const std::string keptSha = sha256OfFile(kept), editedSha = sha256OfFile(edited);

    UnitTable table;
    // Unit 1 gets two downloads. The later one must win, so its row shows kept.psf as Current and
    // not gone.psf as Missing.
    table.add(download("1", dir / "gone.psf", "2026-12-01T08:00:00.000Z"));
    table.add(download("1", kept, "2026-12-02T08:00:00.000Z", keptSha));
    table.add(download("2", edited, "2026-12-02T09:00:00.000Z", editedSha));
    // A line from before downloads recorded the file's digest: its time decides.
    table.add(download("3", old, "2000-01-01T00:00:00.000Z"));
    table.add(download("4", dir / "gone.psf", "2026-12-02T10:00:00.000Z"));
    HistoryEntry status;
    status.id = "s";
    status.time = "2026-12-03T08:00:00.000Z";
    status.operation = std::string(historyop::kStatus);
    status.unit.serial = "1";
    status.result = std::string(historyresult::kOk);
    status.clockDriftS = 90;
    table.add(status);
    // Copied while status still describes unit 1, then turned into a clock command for unit 2. Its
    // drift is cleared because such an entry carries none; the table has to infer 0 from the
    // operation.
    HistoryEntry sync = status;
    sync.id = "c";
    sync.operation = std::string(historyop::kClockSet);
    sync.clockDriftS.reset();
    sync.unit.serial = "2";
    // The same entry goes in a second time; unit 1 must still show a drift of 90 and the same
    // last-seen time.
    table.add(status);
    status.unit.serial = "2";
    status.clockDriftS = -75;
    // This drift of -75 and the clock command after it have the same time, so the order of adding
    // decides: the later entry wins and the row shows 0. Swapping the two calls would change what
    // is tested.
    table.add(status);
    table.add(sync);  // unit 2's clock set afterwards: in step

    // Changed after the entries were added but before rows() is called. The project files must
    // therefore be examined when the rows are built, or unit 2 would still count as Current.
    std::ofstream(edited, std::ios::app) << " changed";
    UnitRegistry reg;
    reg.apply("1", {"Hall A", "Main", {}});
    reg.apply("9", {"Spare", {}, {}});  // named before it was ever reached
    const std::vector<UnitSummary> rows = table.rows(reg);
    ASSERT_EQ(rows.size(), 5u);

    // An empty drift means none is known, while "0" means the clock was set or measured in step.
    // Unit 3 has no digest, and its file was written just now, later than the download time in
    // 2000, so it is Behind. Unit 9 exists only in the registry and still gets a row.
    struct Expected {
        std::string serial, name, project, drift;
        ProjectState state;
    } expected[] = {
        {"1", "Hall A", kept, "90", ProjectState::Current},
        {"2", "", edited, "0", ProjectState::Behind},
        {"3", "", old, "", ProjectState::Behind},
        {"4", "", dir / "gone.psf", "", ProjectState::Missing},
        {"9", "Spare", "", "", ProjectState::None},
    };
    // The index also runs over expected, so the check for five rows above keeps it within that
    // array.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].serial);
        EXPECT_EQ(rows[i].info.serial, expected[i].serial);
        EXPECT_EQ(rows[i].info.name, expected[i].name);
        EXPECT_EQ(rows[i].lastProject, expected[i].project);
        EXPECT_EQ(unitCell(rows[i], UnitColumn::Drift), expected[i].drift);
        EXPECT_EQ(rows[i].state, expected[i].state);
    }
    // The two times come from different entries: the download of 2 December and the status read of
    // 3 December, which moves only the last-seen time.
    EXPECT_EQ(rows[0].lastDownloadTime, "2026-12-02T08:00:00.000Z");
    EXPECT_EQ(rows[0].lastSeen, "2026-12-03T08:00:00.000Z");

    // The CSV: the history's safe cells, a plain negative drift kept a number.
    reg.apply("2", {"=cmd|' /C calc'!A0", {}, "two\nlines"});
    // The rows are built again so that they pick up the new name and notes of unit 2.
    const std::string csv = unitsCsv(table.rows(reg));
    EXPECT_EQ(csv.find("Serial Number,Name,Site,Product Code,Last Project,Image SHA-256,Downloaded (UTC),Clock Drift "
                       "(s),Behind,Last Seen (UTC),Notes\r\n"),
              0u);
    // The name starts with an equals sign, which a spreadsheet would run as a formula, so the cell
    // gets a leading apostrophe. The two commas after it are the empty site.
    EXPECT_NE(csv.find("\r\n2,'=cmd|' /C calc'!A0,,VORN-MP3,"), std::string::npos) << csv;
    // Notes with a line break are put in double quotes and keep their bare \n, while the row
    // itself ends in \r\n.
    EXPECT_NE(csv.find(",0,behind,2026-12-03T08:00:00.000Z,\"two\nlines\"\r\n"), std::string::npos) << csv;
}

// The report's header line and the notice before an erase name the unit.
TEST(UnitTable, MessagesThatNameAUnitGiveItsName)
{
    TempFolder dir;
    const std::string path = dir / "history.jsonl", project = dir / "bells.psf";
    std::ofstream(project) << "bells";
    {
        // The inner scope closes the stream, so both lines are on disk before the history is read.
        // A download takes two lines in the history, one for its start and one for its end.
        std::ofstream out(path);
        const HistoryEntry e = download("00012345", project, "2026-12-16T18:20:05.120Z");
        out << startedLine(e) << '\n' << finishedLine(e) << '\n';
    }
    // Seconds are cut off: 18:20:05.120 is shown as 18:20. With no registry yet, only the product
    // code stands in the brackets.
    EXPECT_EQ(lastDownloadLine(path, project), "2026-12-16 18:20 UTC to unit 00012345 (VORN-MP3)");
    // No notice when the unit already holds this project, nor below for a unit without a download
    // in the history. The notice appears only when a different project would be replaced.
    EXPECT_EQ(otherProjectNotice(path, "00012345", project), "");
    const std::string other = "Unit 00012345 holds " + project + ", written 2026-12-16 18:20 UTC.";
    EXPECT_EQ(otherProjectNotice(path, "00012345", dir / "other.psf"), other);
    EXPECT_EQ(otherProjectNotice(path, "00099", dir / "other.psf"), "");

    // The calls below take the same arguments as before. The name shows up because the registry is
    // looked up next to the history file.
    ASSERT_EQ(writeUnitChange(unitRegistryPath(path), "00012345", {"Hall A", {}, {}}), "");
    EXPECT_EQ(lastDownloadLine(path, project), "2026-12-16 18:20 UTC to unit 00012345 (Hall A, VORN-MP3)");
    EXPECT_EQ(otherProjectNotice(path, "00012345", dir / "other.psf"),
              "Unit 00012345 (Hall A) holds " + project + ", written 2026-12-16 18:20 UTC.");
}

TEST(ClockDrift, OneRuleForTheDriftAndItsLimit)
{
    UnitStatus u;
    u.options = kOptionTimers;
    // The unit stores a two-digit year. 23:59:30 on 31 December 2026 against 00:00:00 on 1 January
    // 2027 gives -30, so the difference has to be taken over the full date, not the time of day.
    // Negative means the unit is behind.
    u.year = 26, u.month = 12, u.day = 31, u.hour = 23, u.minute = 59, u.second = 30;
    const LocalDateTime pc{2027, 1, 1, 0, 0, 0, 5};
    EXPECT_EQ(clockDriftSeconds(u, pc), -30);
    // Without the timers option, or with a month of 0, there is no usable clock reading. The
    // result is then nullopt, which must stay distinct from a drift of 0.
    UnitStatus noClock = u;
    noClock.options = 0;
    EXPECT_EQ(clockDriftSeconds(noClock, pc), std::nullopt);
    UnitStatus noDate = u;
    noDate.month = 0;
    EXPECT_EQ(clockDriftSeconds(noDate, pc), std::nullopt);

    // The limit applies to the size of the drift in both directions: 59 s is still accepted and 60
    // s is too large.
    struct Case {
        std::int64_t drift;
        bool tooLarge;
        const char* text;
    } cases[] = {
        {0, false, "0 s, in step with the PC"},         {59, false, "59 s ahead of the PC"},
        {-59, false, "59 s behind the PC"},        {60, true, "60 s ahead of the PC"},
        {-61, true, "61 s behind the PC"},         {90, true, "90 s ahead of the PC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drift);
        EXPECT_EQ(clockDriftTooLarge(c.drift), c.tooLarge);
        EXPECT_EQ(clockDriftText(c.drift), c.text);
        // The report line is empty exactly when the drift is within the limit, so a caller can
        // print it whenever it is not empty.
        EXPECT_EQ(clockDriftReportLine(c.drift).empty(), !c.tooLarge);
    }
    EXPECT_EQ(clockDriftReportLine(90), "The unit's clock is 90 s ahead of the PC. Synchronize it in Hardware > Status.");
    EXPECT_EQ(clockDriftReportLine(std::nullopt), "");
}

// A status read of a simulated unit whose clock runs 90 s ahead: the history
// line carries the drift and the unit's name from the registry.
TEST(ClockDrift, AStatusReadRecordsTheDriftAndTheUnitsName)
{
    TempFolder dir;
    const std::string historyPath = dir / "vorn-console/history.jsonl";
    test::FakeClock clock;
    // Unit and link share this fake clock, so no real time passes between their readings and the
    // drift is exactly 90, with no tolerance needed.
    clock.local = LocalDateTime{2027, 1, 4, 8, 0, 0, 1};
    test::CountingPump pump;
    sim::SimulatedUnit unit(sim::SimConfig{}, clock);
    Link link(unit, clock, pump);
    // Fills the record from the PC's time, 08:00:00, then overwrites minute and second before
    // sending it. 08:01:30 less 08:00:00 is the 90 s expected below.
    link.fillClockRecord(ClockSource::PcClock);
    link.unitStatus().minute = 1;  // the unit at 08:01:30
    link.unitStatus().second = 30;
    ASSERT_TRUE(link.setUnitClock());
    ASSERT_EQ(writeUnitChange(unitRegistryPath(historyPath), "00012345", {"Hall A", {}, {}}), "");

    // The log is attached only after the clock was set above. Attached earlier, that command would
    // add its own line and the history would not hold exactly one entry after the status read.
    HistoryLog log(historyPath, "test");
    link.setHistory(&log);
    ASSERT_TRUE(readUnitReport(link));
    EXPECT_EQ(link.clockDrift(), 90);
    const HistoryRead read = readHistory(historyPath);
    ASSERT_EQ(read.entries.size(), 1u);
    const HistoryEntry& e = read.entries[0];
    EXPECT_EQ(e.operation, historyop::kStatus);
    EXPECT_EQ(e.result, historyresult::kOk);
    EXPECT_EQ(e.unit.serial, "00012345");
    EXPECT_EQ(e.unit.name, "Hall A");
    EXPECT_EQ(e.clockDriftS, 90);
    EXPECT_EQ(historyCell(e, HistoryColumn::ClockDrift), "90");

    // A clock command's own read shows the clock before it was set: its
    // line carries no drift, and the table counts the clock as in step.
    link.fillClockRecord(ClockSource::PcClock);
    ASSERT_TRUE(link.setUnitClock());
    const std::vector<HistoryEntry> after = readHistory(historyPath).entries;
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].operation, historyop::kClockSet);
    EXPECT_EQ(after[1].clockDriftS, std::nullopt);
    std::vector<std::string> problems;
    // The history now holds a status line with 90 followed by a clock command without a drift. The
    // later line decides, so the unit's drift is 0.
    const std::vector<UnitSummary> rows = readUnitTable(historyPath, problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].clockDriftS, 0);
}

// vornctl units set, units, units --csv and status, run as the user runs them.
TEST(VornctlUnits, SetListAndTheDriftOfAUnitWhoseClockIs90SecondsOff)
{
    TempFolder dir;
    // Programs started from here on keep their state below this folder, so the list starts empty
    // and the test sees only its own entries.
    StateHome home(dir / "state");
    const std::string vornctl = VORNCTL_PATH, demo = dir / "demo", psf = demo + "/demo.psf";
    const std::string settings = "--settings=" + (dir / "console.ini"), unitDir = dir / "unit";
    // Each runProgram call is a process of its own, so the simulated unit has to keep its state in
    // this folder between calls.
    const std::string port = "--port=sim:" + unitDir;
    ASSERT_EQ(runProgram({vornctl, "demo", demo}).status, 0);

    auto r = runProgram({vornctl, "units"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "No units in the history.\n");

    // Uses both ways of giving a value, "--name value" and "--site=value". The next call gives
    // only a site, and the name and notes must survive it.
    r = runProgram({vornctl, "units", "set", "00012345", "--name", "Hall A", "--site=Main building", "--notes",
                    "Amplifier needs 2 s"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Unit 00012345 (Hall A): site 'Main building', notes 'Amplifier needs 2 s'\n");
    r = runProgram({vornctl, "units", "set", "00012345", "--site", "Annex"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Unit 00012345 (Hall A): site 'Annex', notes 'Amplifier needs 2 s'\n");
    // Mistakes in the arguments end with status 2. Only the start of the error output is compared,
    // so more text may follow the message.
    struct Bad {
        std::vector<std::string> args;
        std::string err;
    } bad[] = {
        {{"units", "set"}, "Usage: vornctl units [--csv]\n"},
        {{"units", "set", "00012345"}, "vornctl: units set: give --name, --site or --notes\n"},
        {{"units", "set", "00012345", "--name"}, "vornctl: --name needs a value\n"},
        {{"units", "set", "0001x", "--name", "x"}, "vornctl: units set: a serial number has only digits\n"},
        {{"units", "--json"}, "vornctl: unknown argument '--json'\n"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.args.back());
        std::vector<std::string> line = {vornctl};
        line.insert(line.end(), b.args.begin(), b.args.end());
        r = runProgram(line);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.find(b.err), 0u) << r.err;
    }

    // Has to come before the edit below, which needs the unit.txt in the unit's folder. It also
    // gives the history the download that the units list shows later.
    ASSERT_EQ(runProgram({vornctl, settings, port, "--sim-memory=8", "download", psf}).status, 0);
    // The unit's clock 90 s ahead of the PC's.
    {
        std::string text = readAll(unitDir + "/unit.txt");
        const std::size_t at = text.find("clockOffsetSeconds ");
        ASSERT_NE(at, std::string::npos) << text;
        // Replaces from the key to the end of its line and leaves the other settings alone. If no
        // newline follows, the length is larger than the rest of the text and replace stops at the
        // end.
        text.replace(at, text.find('\n', at) - at, "clockOffsetSeconds 90");
        std::ofstream(unitDir + "/unit.txt", std::ios::trunc) << text;
    }
    r = runProgram({vornctl, settings, port, "status"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Unit: 00012345 (Hall A)\n"), std::string::npos) << r.out;
    // A second may pass between the unit's answer and the PC's reading.
    EXPECT_TRUE(r.out.find("Clock drift: 90 s ahead of the PC\n") != std::string::npos
                || r.out.find("Clock drift: 89 s ahead of the PC\n") != std::string::npos)
        << r.out;
    // The advice goes to the error output while the status stays on standard output, and the exit
    // status is still 0: a large drift is a warning, not a failure.
    EXPECT_NE(r.err.find("s ahead of the PC. Set it from the PC's clock with: vornctl clock sync\n"),
              std::string::npos)
        << r.err;

    r = runProgram({vornctl, "units"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find("Unit 00012345 (Hall A)\n  Site: Annex\n  Product Code: VORN-MP3\n  Last Project: " + psf
                         + "\n  Image SHA-256: "),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("  Behind: no\n"), std::string::npos) << r.out;
    // This drift comes from the history line of the status read above, so it allows the same 89 or
    // 90.
    EXPECT_TRUE(r.out.find("  Clock Drift (s): 90\n") != std::string::npos
                || r.out.find("  Clock Drift (s): 89\n") != std::string::npos)
        << r.out;

    // The project file changes: the unit is behind.
    ASSERT_EQ(runProgram({vornctl, "set", psf, "timer", "1", "--description", "Changed"}).status, 0);
    r = runProgram({vornctl, "units", "--csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\r\n00012345,Hall A,Annex,VORN-MP3," + psf + ","), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(",behind,"), std::string::npos) << r.out;

    // The history's table names the unit too.
    r = runProgram({vornctl, "log"});
    EXPECT_NE(r.out.find("status     ok         00012345 (Hall A)"), std::string::npos) << r.out;

    // Another project for the same unit: download says what the unit held
    // and goes on.
    const std::string other = demo + "/other.psf";
    std::filesystem::copy_file(psf, other);
    r = runProgram({vornctl, settings, port, "download", other});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const std::size_t notice = r.out.find("Unit 00012345 (Hall A) holds " + psf + ", written ");
    EXPECT_NE(notice, std::string::npos) << r.out;
    // Compares positions in the output: the notice has to be printed before the erase begins,
    // while the user can still see what is about to be replaced.
    EXPECT_LT(notice, r.out.find("Erasing Flash Memory")) << r.out;
    EXPECT_NE(r.out.find("Download Successful!"), std::string::npos) << r.out;

    // A registry that cannot be written (its folder would be inside a file,
    // which fails for root too) fails the command; nothing was refused.
    std::ofstream(dir / "plain") << "x";
    // Takes the place of the earlier state folder for the next run. Because plain is a file, no
    // folder can be created below it.
    StateHome nowhere(dir / "plain");
    r = runProgram({vornctl, "units", "set", "00012345", "--name", "Hall B"});
    // Status 1 marks a failure while carrying out a valid command, as opposed to the 2 for wrong
    // arguments above. The text after the last colon is not compared.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.find("vornctl: units set: the unit registry could not be written to " + (dir / "plain")
                         + "/vorn-console/units.jsonl: "),
              0u)
        << r.err;
}
