// The programming history: the lines every unit operation writes against the
// simulated unit, the reader's handling of damaged files, two programs
// appending at once, and a history that cannot be written.
#include "history/history.h"
#include "history/historyfile.h"
#include "history/operationrecord.h"

#include "backup/backup.h"
#include "base/sha256.h"
#include "details/testplayback.h"
#include "download/downloadfixture.h"
#include "download/downloadworkflow.h"
#include "download/unitverify.h"
#include "link/link.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <memory>
#include <tuple>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

namespace {

// Reads the file's raw bytes, so line breaks can be counted exactly. A file that can't be opened
// gives an empty string, which shows up as a failed content check in the caller.
std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs real unit operations against a simulated unit and reads the history back from disk. The
// link talks to the tap, and the tap to the unit, so a test can pull the cable without touching
// the unit. Each of these holds a reference or pointer to the one before, so the members are
// declared in that order and destroyed in reverse, with the link going first and the log outliving
// it.
class HistoryOps : public ::testing::Test {
public:
    void SetUp() override
    {
        // The configuration has to be complete before the simulated unit is built from it further
        // down. The last serial byte supplies the final 9 of the serial number 00012349 that the
        // tests expect.
        config.memoryMB = 8;
        config.serial[7] = 9;
        doc.record = newRecord(8192);
        doc.projectPath = dir / "project.psf";
        doc.projectFolder = dir.path();
        doc.projectOpen = true;
        bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000, 1));
        bindAudio(doc.record, 2, makeFile(dir / "two.mp3", 5000, 2));
        // The test play case looks up this trigger by its number, 1, and expects the history to
        // name audio file 1 for it.
        doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
        // Written only after the audio files and the trigger are in the record, so that the file
        // on disk and the open document agree when a download starts.
        createProjectFile(doc.projectPath, doc.record);
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        tap = std::make_unique<PortTap>(*unit);
        link = std::make_unique<Link>(*tap, clock, pump);
        link->setHistory(&log);
    }

    // Runs a complete download with a fresh workflow, so no workflow state carries over between
    // calls; the document, link and unit do carry over. A failed preparation is recorded as a test
    // failure but doesn't stop the download from being tried.
    DownloadResult download()
    {
        DownloadWorkflow flow(doc, *link, clock, pump, messages, report);
        EXPECT_TRUE(flow.prepare(dir.path()));
        return flow.download();
    }

    // Reads the history file afresh on each call, so a test sees what reached the disk and not
    // what the log holds in memory. Any skipped line fails the test. The first note is only
    // evaluated when the check fails, so an empty list of notes is never accessed.
    std::vector<HistoryEntry> entries()
    {
        HistoryRead r = readHistory(log.path());
        EXPECT_TRUE(r.notes.empty()) << r.notes.front();
        return r.entries;
    }

    TempFolder dir;
    FakeClock clock{50};
    CountingPump pump;
    sim::SimConfig config;
    ProjectDocument doc;
    RecordingReport report;
    RecordingMessages messages;
    // Nothing in SetUp creates the state folders, so the log has to make them on its first write.
    // The second argument is the program version that each entry is expected to carry.
    HistoryLog log{dir / "state/vorn-console/history.jsonl", "9.9"};
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<PortTap> tap;
    std::unique_ptr<Link> link;
};

}  // namespace

// Runs the cases in order on one unit, one link and one growing history file. The order matters:
// the verifies need the first download, and a cable pulled in one case stays pulled until a later
// case plugs it in again.
TEST_F(HistoryOps, EachOperationLeavesOneEntryWithItsResultAndReason)
{
    struct Case {
        const char* name;
        std::function<bool(HistoryOps&)> run;  // the operation's own verdict
        std::string operation, result, reasonPart;
        bool unitKnown;
    };
    const std::string serial = "00012349";  // the eight bytes in decimal
    const std::vector<Case> cases = {
        {"download", [](HistoryOps& t) { return t.download().successful(); }, "download", "ok", "", true},
        {"verify after download",
         [](HistoryOps& t) { return verifyUnit(t.doc, *t.link, t.pump).matches(); }, "verify", "ok", "", true},
        {"verify of a damaged block",
         [](HistoryOps& t) {
             // The five setup blocks are 0 to 4, so the 1000 bytes of the first audio file start
             // in block 5 and their last 488 fall in block 6. The damage is taken away again
             // before returning, since the following cases share this unit.
             t.unit->config().flipBlocks = {6};
             const bool match = verifyUnit(t.doc, *t.link, t.pump).matches();
             t.unit->config().flipBlocks.clear();
             return match;
         },
         "verify", "failed", "differ", true},
        {"clock set",
         [](HistoryOps& t) {
             // The source chosen here also decides the name of the entry: the same setUnitClock
             // call is recorded as clock-set for the PC's time and as clock-zero for the zero
             // date.
             t.link->fillClockRecord(ClockSource::PcClock);
             return t.link->setUnitClock();
         },
         "clock-set", "ok", "", true},
        {"clock zero",
         [](HistoryOps& t) {
             t.link->fillClockRecord(ClockSource::ZeroDate);
             return t.link->setUnitClock();
         },
         "clock-zero", "ok", "", true},
        {"test play",
         [](HistoryOps& t) {
             return playEventFile(t.doc.record, *t.link, kKindHardwareTrigger, 1) == PlayOutcome::Played;
         },
         "test-play", "ok", "audio file 1", true},
        {"erase", [](HistoryOps& t) { return t.link->eraseFlash(); }, "erase", "ok", "", true},
        {"download with the cable pulled",
         [](HistoryOps& t) {
             // Pulls the cable from inside the progress report, at the moment the second file is
             // announced. The unit has been identified by then, so the failed entry must still
             // name it, and its reason must say that the unit is left incomplete.
             t.report.onLine = [&t](const std::string& l) {
                 if (l == "Downloading File: two.mp3")
                     t.tap->unplugged = true;
             };
             return t.download().successful();
         },
         "download", "failed", "unit is incomplete", true},
        {"erase with the cable pulled after some commands",
         [](HistoryOps& t) {
             // The case before left the cable pulled, so it is plugged in first. The limit counts
             // bytes over the unit's whole life, in both directions, so the traffic so far is
             // added to make the unit fall silent 2000 bytes from now, in the middle of the erase.
             t.tap->unplugged = false;
             t.unit->config().silentAfterBytes = t.unit->bytesFromPc() + t.unit->bytesToPc() + 2000;
             return t.link->eraseFlash();
         },
         "erase", "failed", "erase command ", false},
        {"test play without a unit",
         [](HistoryOps& t) {
             t.tap->unplugged = true;
             return t.link->playFile(3);
         },
         "test-play", "failed",
         "unable to establish", false},
    };
    // The number of entries before the current case. Each case must raise it by exactly one, which
    // catches both a missing entry and an extra one from a nested operation.
    std::size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool ok = c.run(*this);
        const std::vector<HistoryEntry> all = entries();
        ASSERT_EQ(all.size(), seen + 1) << "one operation, one entry: the erase inside a download is no entry";
        seen = all.size();
        const HistoryEntry& e = all.back();
        // Ties the operation's own verdict to the recorded result, so an operation can't report
        // success to its caller while the history says it failed, or the other way round.
        EXPECT_EQ(ok, c.result == "ok");
        EXPECT_EQ(e.operation, c.operation);
        EXPECT_EQ(e.result, c.result);
        if (c.reasonPart.empty()) {
            EXPECT_EQ(e.reason, "");
        } else {
            EXPECT_NE(e.reason.find(c.reasonPart), std::string::npos) << e.reason;
        }
        EXPECT_EQ(e.unit.serial.empty(), !c.unitKnown) << e.unit.serial;
        if (c.unitKnown) {
            EXPECT_EQ(e.unit.serial, serial);
            EXPECT_EQ(e.unit.product, "VORN-MP3");
            EXPECT_EQ(e.unit.firmware, "2.1");
            EXPECT_EQ(e.unit.memoryKB, 8192u);
        }
        EXPECT_EQ(e.version, "9.9");
        EXPECT_EQ(e.port, "LPT1 (0x378)");
        EXPECT_FALSE(e.backend.empty());
        EXPECT_GE(e.durationMs, 0);
        // A time such as 2026-12-16T10:00:00.000Z has 24 characters: 10 for the date, the T, 12
        // for the time with milliseconds, and the Z.
        EXPECT_EQ(e.time.size(), 24u) << e.time;
    }
}

// Checks the recorded image against the simulated unit's own flash, which is independent of
// anything the download workflow computed about it.
TEST_F(HistoryOps, ADownloadNamesTheImageTheUnitHolds)
{
    ASSERT_TRUE(download().successful());
    const std::vector<HistoryEntry> all = entries();
    ASSERT_EQ(all.size(), 1u);
    const HistoryEntry& e = all[0];
    EXPECT_EQ(e.project, doc.projectPath);
    EXPECT_EQ(e.stamp, doc.record.downloadStamp.get());
    // Setup blocks, then 1000 bytes from block 5 and 5000 bytes after them.
    ASSERT_GT(e.imageBytes, 5u * 512 + 6000);
    // The image is made of whole blocks. The files of 1000 and 5000 bytes need 2 and 10 blocks, so
    // with the 5 setup blocks it has at least 17 blocks, or 8704 bytes.
    ASSERT_EQ(e.imageBytes % 512, 0u);
    Sha256 sha;
    const std::vector<std::uint8_t>& flash = unit->flash();
    // The hash covers the flash from its first byte up to the recorded length and no further; the
    // rest of the memory is not part of the image.
    sha.update(flash.data(), e.imageBytes);
    EXPECT_EQ(e.imageSha256, sha.hexDigest());
    // Two lines: the start (before the unit was touched) and the end.
    const std::string text = readText(log.path());
    // Finding the text at position 0 means that the file begins with it. Together with the count
    // of line breaks this shows that both lines are complete and that nothing else was written.
    EXPECT_EQ(text.find("{\"event\":\"started\""), 0u);
    EXPECT_NE(text.find("\n{\"event\":\"finished\""), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

// Leaves three entries: the download, a verify that matches and a verify that finds a damaged
// block. All of them must carry the same image hash, because a verify records what it compared
// against and not what the unit returned.
TEST_F(HistoryOps, AVerifyNamesTheImageItCompared)
{
    ASSERT_TRUE(download().successful());
    ASSERT_TRUE(verifyUnit(doc, *link, pump).matches());
    unit->config().flipBlocks = {6};
    EXPECT_FALSE(verifyUnit(doc, *link, pump).matches());
    const std::vector<HistoryEntry> all = entries();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].imageSha256, all[0].imageSha256);
    EXPECT_EQ(all[1].imageBytes, all[0].imageBytes);
    // A block that differs on the unit does not change the image compared.
    EXPECT_EQ(all[2].imageSha256, all[0].imageSha256);
    EXPECT_EQ(all[2].result, "failed");
}

// An operation that has to name the unit reads its status first if the link has none yet. That
// extra read must happen once per link, and it must not disturb the data the operation is about to
// send.
TEST_F(HistoryOps, EraseClockAndPlayReadTheUnitOnceWhenTheLinkHasNot)
{
    const std::string serial = "00012349";
    struct Case {
        const char* name;
        std::function<bool(Link&)> run;
        std::string operation;
    };
    const std::vector<Case> cases = {
        {"erase", [](Link& l) { return l.eraseFlash(); }, "erase"},
        {"clock set", [](Link& l) { return l.setUnitClock(); }, "clock-set"},
        {"test play", [](Link& l) { return l.playFile(1); }, "test-play"},
    };
    std::size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new link has not read any status, which is the state each case has to start from. The
        // history belongs to the link, so it must be set again.
        link = std::make_unique<Link>(*tap, clock, pump);
        link->setHistory(&log);
        link->fillClockRecord(ClockSource::PcClock);
        // A copy, not a reference: the run below may change the link's status, and a reference
        // would then compare the changed values with themselves.
        const UnitStatus filled = link->unitStatus();
        EXPECT_TRUE(c.run(*link));
        EXPECT_EQ(link->statusReads(), 1u);
        // The clock the caller filled in is what "U" sent, not the unit's own.
        const UnitStatus& s = link->unitStatus();
        EXPECT_EQ(std::tie(s.year, s.month, s.day, s.hour, s.minute, s.second, s.weekday),
                  std::tie(filled.year, filled.month, filled.day, filled.hour, filled.minute, filled.second,
                           filled.weekday));
        const std::vector<HistoryEntry> all = entries();
        // Counts the entry of the first run only. The second run of the same case adds another, so
        // the count is taken again at the end of the loop: 2 after the first case, then 4, then 6.
        ASSERT_EQ(all.size(), ++seen);
        EXPECT_EQ(all.back().operation, c.operation);
        EXPECT_EQ(all.back().result, "ok");
        EXPECT_EQ(all.back().unit.serial, serial);
        EXPECT_EQ(all.back().unit.memoryKB, 8192u);
        // A link that has read the status reads it no more.
        EXPECT_TRUE(c.run(*link));
        EXPECT_EQ(link->statusReads(), 1u);
        seen = entries().size();
    }

    // No unit: the line says why it names none, and the erase's own reason.
    link = std::make_unique<Link>(*tap, clock, pump);
    link->setHistory(&log);
    tap->unplugged = true;
    EXPECT_FALSE(link->eraseFlash());
    // The entry is copied, because the vector it comes from is a temporary that is gone after this
    // statement.
    const HistoryEntry e = entries().back();
    EXPECT_EQ(e.result, "failed");
    EXPECT_EQ(e.unit.serial, "");
    // The erase failed at its very first command, so the failed status read before it did not keep
    // it from being tried. The reason holds both facts, the erase's own failure and the note about
    // the unread status.
    EXPECT_NE(e.reason.find("erase command 1 of"), std::string::npos) << e.reason;
    EXPECT_NE(e.reason.find(kStatusUnreadNote), std::string::npos) << e.reason;
}

// Goes through six ways a backup or restore can end, after one download. Each backup run lives in
// its own scope, so that its entry is in the file before the next operation starts.
TEST_F(HistoryOps, BackupAndRestoreNameTheUnitTheImageAndTheReason)
{
    ASSERT_TRUE(download().successful());
    const std::string folder = dir / "backup/";
    {
        // The order is that of a real backup: identify the unit, prepare the folder, then write.
        // An empty string from the folder check means that it may be used.
        BackupRun run(*link, folder);
        ASSERT_TRUE(run.unit().ok());
        ASSERT_EQ(prepareBackupFolder(folder, false), "");
        ASSERT_TRUE(run.write(pump).complete);
    }
    ASSERT_TRUE(restoreBackup(*link, folder, pump).ok);
    {
        // Only the unit is read, then the scope ends with neither a write nor a refusal. The run
        // must record this by itself as an aborted backup.
        BackupRun run(*link, dir / "declined/");  // the user did not go on
        EXPECT_TRUE(run.unit().ok());
    }
    {
        // The folder is full from the first backup, so preparing it returns a message, which
        // becomes the reason of the entry. The unit is not asked for in this run, yet the entry
        // must still name it.
        BackupRun run(*link, folder);
        run.refuse(prepareBackupFolder(folder, false));
    }
    // Opened for both reading and writing, so the file keeps its content and length and just one
    // byte changes. Offset 600 lies in the second block.
    std::fstream image(folder + kImageFileName, std::ios::in | std::ios::out | std::ios::binary);
    image.seekp(600);
    image.put('\x5A');
    // Closing flushes the changed byte to disk. Without it the restore could read the old image
    // and find nothing wrong.
    image.close();
    EXPECT_FALSE(restoreBackup(*link, folder, pump).ok);
    tap->unplugged = true;
    // The run is a temporary and is destroyed at the end of this statement, so its entry is
    // complete before the history is read below.
    EXPECT_FALSE(BackupRun(*link, dir / "nounit/").unit().ok());

    const std::vector<HistoryEntry> all = entries();
    ASSERT_EQ(all.size(), 7u);
    struct Want {
        std::string operation, result, reasonPart;
        bool unitKnown;
    };
    // One row for each operation after the download, in the order they ran. The restore of the
    // damaged image names no unit, although the link had read one before.
    const std::vector<Want> want = {
        {"backup", "ok", "", true},
        {"restore", "ok", "", true},
        {"backup", "aborted", "did not go on", true},
        {"backup", "failed", "not empty", true},
        {"restore", "failed", "SHA-256", false},
        {"backup", "failed", backuptext::kNoConnection, false},
    };
    // Entry 0 is the download, so row i of the table belongs to entry i + 1.
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const HistoryEntry& e = all[i + 1];
        EXPECT_EQ(e.operation, want[i].operation);
        EXPECT_EQ(e.result, want[i].result);
        if (want[i].reasonPart.empty()) {
            EXPECT_EQ(e.reason, "");
        } else {
            EXPECT_NE(e.reason.find(want[i].reasonPart), std::string::npos) << e.reason;
        }
        EXPECT_EQ(e.unit.serial, want[i].unitKnown ? "00012349" : "");
        EXPECT_GE(e.durationMs, 0);
    }
    // The backup and the restore name the image that was read and written back.
    const HistoryEntry& backup = all[1];
    const HistoryEntry& restore = all[2];
    EXPECT_EQ(backup.imageSha256.size(), 64u);
    EXPECT_EQ(restore.imageSha256, backup.imageSha256);
    EXPECT_EQ(restore.imageBytes, backup.imageBytes);
    // The stamp was put in the record by the download and comes back through the unit's memory, so
    // this shows that the backup took it from the right image.
    EXPECT_EQ(backup.stamp, doc.record.downloadStamp.get());
    EXPECT_EQ(restore.stamp, backup.stamp);
    EXPECT_EQ(backup.imageSha256, all[0].imageSha256) << "the image read back is the one downloaded";
    EXPECT_TRUE(backup.project.starts_with(folder)) << backup.project;
    EXPECT_EQ(restore.project, folder);
}

TEST_F(HistoryOps, AHistoryThatCannotBeWrittenIsReportedOnceAndTheOperationGoesOn)
{
    makeFile(dir / "file", 3);
    // A folder can't be created beneath a regular file, whatever rights the test runs with, so
    // every write to this log fails.
    HistoryLog blocked(dir / "file/vorn-console/history.jsonl", "1");  // a folder under a regular file
    std::vector<std::string> reported;
    blocked.setFailureCallback([&](const std::string& why) { reported.push_back(why); });
    link->setHistory(&blocked);
    EXPECT_TRUE(link->eraseFlash());
    EXPECT_TRUE(download().successful());
    // The erase and the download try to write several lines between them, but the user is told
    // just once, and both operations still succeed.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NE(reported[0].find("could not be written"), std::string::npos) << reported[0];
}

// Puts one bad line between good ones and checks that it costs only itself: the operations around
// it are still joined, and a single note gives its line number and the fault.
TEST(HistoryReader, DamagedLinesAreSkippedWithANote)
{
    HistoryEntry a;
    a.id = "a";
    a.operation = "erase";
    a.time = "2026-12-16T10:00:00.000Z";
    // A copy of the first entry with its own id. Only this one gets a finished line below, so the
    // first has to come out as unfinished.
    HistoryEntry b = a;
    b.id = "b";
    b.result = "ok";
    b.durationMs = 12;
    struct Case {
        const char* name;
        std::string bad;     // put between the good lines
        std::string noteHas;
    };
    const std::vector<Case> cases = {
        {"cut short by a crash", startedLine(a).substr(0, 30), "not JSON"},
        {"garbage", "\x01\xff\xfe nothing", "not JSON"},
        {"an array", "[1,2]", "not an object"},
        {"a number where text belongs", R"({"event":"started","id":"x","operation":7})", "operation is a number"},
        {"a negative size", R"({"event":"finished","id":"x","operation":"erase","result":"ok","imageBytes":-1})",
         "imageBytes"},
        {"deep nesting", std::string(100, '[') + std::string(100, ']'), "not JSON"},
        {"no id", R"({"event":"started","operation":"erase"})", "no id"},
        {"unknown event", R"({"event":"paused","id":"x","operation":"erase"})", "unknown event"},
        {"overlong", std::string(kMaxHistoryLine + 10, 'x'), "longer than"},
        {"a second start", startedLine(b), "second start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryParser p;
        const std::string text = startedLine(a) + "\n" + startedLine(b) + "\n" + c.bad + "\n" + finishedLine(b) + "\n";
        // Fed in small pieces, as the window does.
        for (std::size_t i = 0; i < text.size(); i += 7)
            p.feed(std::string_view(text).substr(i, 7));
        p.finish();
        const HistoryRead r = p.result();
        ASSERT_EQ(r.entries.size(), 2u);
        EXPECT_EQ(r.entries[0].result, "unfinished");  // its finished line never came
        EXPECT_EQ(r.entries[1], b);
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].find("line 3 skipped: "), 0u) << r.notes[0];
        EXPECT_NE(r.notes[0].find(c.noteHas), std::string::npos) << r.notes[0];
    }
    // A finished line whose start was lost stands on its own; a last line
    // without its line break still counts; blank lines are no fault.
    HistoryParser p;
    // The finished line of b comes without a start and the start of a without a line break.
    // Calling finish is what makes the parser take that last line.
    p.feed("\n  \n" + finishedLine(b) + "\n" + startedLine(a));
    p.finish();
    ASSERT_EQ(p.result().entries.size(), 2u);
    EXPECT_EQ(p.result().entries[0], b);
    EXPECT_TRUE(p.result().notes.empty());
}

// With a sink, each operation is handed out in the order it started as soon
// as its end is known, so that a reader of a long history holds only the
// operations still running; one that never ends is let go after
// kHistorySettleOperations later ones.
TEST(HistoryReader, WithASinkOperationsStreamInStartOrder)
{
    // Builds an entry that has its result from the beginning. The started line doesn't pass that
    // result on: an operation without an end is reported as unfinished even if it was built here
    // as ok.
    auto op = [](const std::string& id, bool ok) {
        HistoryEntry e;
        e.id = id;
        e.operation = "verify";
        e.time = "2026-12-16T10:00:00.000Z";
        e.result = ok ? "ok" : "failed";
        e.durationMs = 5;
        return e;
    };
    const HistoryEntry a = op("a", true), b = op("b", false);
    std::vector<std::string> got;
    HistoryParser p;
    p.setSink([&](HistoryEntry&& e) { got.push_back(e.id + ":" + e.result); });
    p.feed(startedLine(a) + "\n" + startedLine(b) + "\n" + finishedLine(b) + "\n");
    // The end of b is known but must wait, because handing it out now would put it ahead of a. The
    // end of a then releases both at once.
    EXPECT_TRUE(got.empty());  // a, started first, is still running
    p.feed(finishedLine(a) + "\n");
    EXPECT_EQ(got, (std::vector<std::string>{"a:ok", "b:failed"}));

    // An operation that never ends, then many that do.
    got.clear();
    const HistoryEntry lost = op("lost", true);
    std::string text = startedLine(lost) + "\n";
    // The loop runs one time more than the limit, so the lost operation is given up while this
    // text is being fed. With a limit of 3 there would be 4 operations, n0 to n3, and 5 results
    // including the lost one.
    for (std::size_t i = 0; i <= kHistorySettleOperations; ++i) {
        const HistoryEntry e = op("n" + std::to_string(i), true);
        text += startedLine(e) + "\n" + finishedLine(e) + "\n";
    }
    p.feed(text);
    // Checked before finish is called, so none of the operations can have been held back until the
    // end of the input.
    ASSERT_EQ(got.size(), kHistorySettleOperations + 2);  // every one of them
    EXPECT_EQ(got.front(), "lost:unfinished");
    // Its end after all is noted, not shown as a second operation.
    p.feed(finishedLine(lost) + "\n");
    p.finish();
    EXPECT_EQ(got.size(), kHistorySettleOperations + 2);
    ASSERT_EQ(p.result().notes.size(), 1u);
    EXPECT_NE(p.result().notes[0].find("the end of operation lost came after"), std::string::npos)
        << p.result().notes[0];

    // Without a sink, the same lines join as before.
    HistoryParser whole;
    whole.feed(text + finishedLine(lost) + "\n");
    whole.finish();
    EXPECT_EQ(whole.result().entries.front().result, "ok");
    EXPECT_TRUE(whole.result().notes.empty());
}

// No file just means that nothing has been recorded yet, while a path that exists but can't be
// read as a file must be reported, so that it isn't taken for an empty history.
TEST(HistoryReader, AMissingFileIsAnEmptyHistoryAFolderIsAnError)
{
    TempFolder dir;
    EXPECT_TRUE(readHistory(dir / "none.jsonl").entries.empty());
    EXPECT_TRUE(readHistory(dir / "none.jsonl").error.empty());
    EXPECT_FALSE(readHistory(dir.path()).error.empty());
}

// Two forked processes write to one file through logs of their own, so nothing in memory can keep
// them apart. A line that was torn or lost would show up as a note, a wrong count or a gap in the
// numbering.
TEST(HistoryLogTest, TwoProgramsAppendingAtOnceNeitherInterleaveNorLoseLines)
{
    TempFolder dir;
    const std::string path = dir / "history.jsonl";
    constexpr int kLines = 400;
    // Runs in the forked process and never returns. It leaves through _exit because a normal
    // return would run the destructor of the temporary folder and delete the file that the other
    // processes still use.
    auto child = [&](char mark) {
        HistoryLog log(path, "1");
        for (int i = 0; i < kLines; ++i) {
            HistoryEntry e;
            e.id = std::string(1, mark) + std::to_string(i);
            e.operation = "download";
            // Some lines longer than a pipe's atomic write, all of varying length.
            e.reason = std::string(static_cast<std::size_t>(i % 5 == 0 ? 9000 : i % 97), mark);
            if (!log.append(startedLine(e)))
                ::_exit(1);
        }
        ::_exit(0);
    };
    // Both children are started before either is waited for, so that their writes overlap.
    std::vector<pid_t> pids;
    for (char mark : {'x', 'y'}) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
            child(mark);
        pids.push_back(pid);
    }
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const HistoryRead r = readHistory(path);
    EXPECT_TRUE(r.notes.empty()) << r.notes.front();
    // These lines are starts without ends, and each one becomes an entry, giving 800 for the two
    // programs.
    ASSERT_EQ(r.entries.size(), 2u * kLines);
    // The number expected next for each program. A mark seen for the first time starts at 0, so
    // the order is checked per program, however the two are mixed.
    std::map<char, int> next;
    for (const HistoryEntry& e : r.entries) {
        const char mark = e.id[0];
        // Each program's lines in its own order, each line whole.
        EXPECT_EQ(e.id, std::string(1, mark) + std::to_string(next[mark]++));
        // A single foreign letter in the reason would mean that two lines ran into each other. An
        // empty reason, as for i = 97, passes too.
        EXPECT_EQ(e.reason.find_first_not_of(mark), std::string::npos);
    }
}

TEST(HistoryFilterTest, UnitSinceAndCsv)
{
    HistoryEntry a;
    a.id = "1";
    a.operation = "download";
    a.time = "2026-12-01T08:00:00.000Z";
    a.unit.serial = "111";
    a.project = "/p/one, \"quoted\".psf";
    a.result = "ok";
    HistoryEntry b = a;
    b.id = "2";
    b.time = "2026-12-16T09:30:00.000Z";
    b.unit.serial = "222";
    b.reason = "line\nbreak";
    const std::vector<HistoryEntry> all = {a, b};

    EXPECT_EQ(filterHistory(all, {"222", "", "", ""}), std::vector<HistoryEntry>{b});
    // A date alone stands for its midnight, so the entry of 09:30 that day is kept. The next check
    // asks for 09:31 and loses it.
    EXPECT_EQ(filterHistory(all, {"", "2026-12-16", "", ""}), std::vector<HistoryEntry>{b});
    EXPECT_EQ(filterHistory(all, {"", "2026-12-16T09:31", "", ""}).size(), 0u);
    // The search text matches inside the project path regardless of upper and lower case, and both
    // entries share that path.
    EXPECT_EQ(filterHistory(all, {"", "", "", "QUOTED"}).size(), 2u);

    struct Since {
        const char* text;
        std::optional<std::string> want;
    };
    // Accepted dates come back with a T before the time, even when a space was typed. The calendar
    // is checked as well: 29 February exists in 2024 but not in 2025, and hour 24 is refused.
    for (const Since& s : std::vector<Since>{{"2026-12-16", "2026-12-16"},
                                             {"2024-02-29T23:59", "2024-02-29T23:59"},
                                             {"2026-12-16 10:00:05", "2026-12-16T10:00:05"},
                                             {"2025-02-29", std::nullopt},
                                             {"2026-13-01", std::nullopt},
                                             {"2026-12-16T24:00", std::nullopt},
                                             {"16/12/2026", std::nullopt},
                                             {"2026-12-16x", std::nullopt},
                                             {"", std::nullopt}})
        EXPECT_EQ(parseSinceDate(s.text), s.want) << s.text;

    const std::string csv = historyCsv(all);
    EXPECT_EQ(csv.find("Time (UTC),Operation,Result,Serial Number,"), 0u);
    EXPECT_NE(csv.find("\r\n2026-12-01T08:00:00.000Z,download,ok,111,"), std::string::npos);
    EXPECT_NE(csv.find(",\"/p/one, \"\"quoted\"\".psf\","), std::string::npos) << csv;
    EXPECT_NE(csv.find(",\"line\nbreak\","), std::string::npos) << csv;
    // One carriage return each for the heading and the two rows. The line break inside the reason
    // is a bare newline within quotes and adds none.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\r'), 3);

    std::vector<HistoryEntry> sorted = all;
    // False sorts in descending order, so serial 222 comes before 111; the sort by time below is
    // ascending and puts the older entry first.
    sortHistory(sorted, HistoryColumn::Serial, false);
    EXPECT_EQ(sorted[0].id, "2");
    sortHistory(sorted, HistoryColumn::Time, true);
    EXPECT_EQ(sorted[0].id, "1");

    // Both entries are downloads of the same project, and the later one must win. The check comes
    // first because the result is dereferenced in the next line.
    ASSERT_TRUE(lastDownloadOf(all, a.project));
    EXPECT_EQ(lastDownloadOf(all, a.project)->id, "2");
    EXPECT_FALSE(lastDownloadOf(all, "/other.psf"));
}

// A CSV cell that a spreadsheet would run as a formula starts with an
// apostrophe; control characters are shown as \xNN, as in the table.
TEST(HistoryFilterTest, CsvCellsAreNeitherFormulasNorControls)
{
    // The leading character alone doesn't decide: -90 and +1.5 are plain numbers and stay as they
    // are, while -2+3 is an expression and gets the apostrophe. Where a cell needs quotes, the
    // apostrophe goes inside them.
    const struct {
        const char* reason;
        const char* cell;
    } cases[] = {
        {"=1+1", "'=1+1"},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"-90", "-90"},
        {"+1.5", "+1.5"},
        {"a=b", "a=b"},
        {"red\x1b[31m\a", "red\\x1B[31m\\x07"},
    };
    for (const auto& c : cases) {
        HistoryEntry e;
        e.time = "2026-12-01T08:00:00.000Z";
        e.reason = c.reason;
        const std::string csv = historyCsv({e});
        // The commas on both sides make this a comparison of the whole cell, so an apostrophe too
        // many or too few is noticed.
        EXPECT_NE(csv.find("," + std::string(c.cell) + ","), std::string::npos) << c.reason << "\n" << csv;
        EXPECT_EQ(csv.find_first_of("\x1b\a"), std::string::npos) << c.reason;
    }
}

// A HOME that does not exist is never created: no history line, the usual
// note once.
TEST(HistoryLogTest, AMissingHomeIsNeverCreated)
{
    dltest::TempFolder dir;
    const std::string home = dir / "nonexistent";
    const char* oldHome = std::getenv("HOME");
    // Copied before HOME is changed, since the pointer from getenv may no longer lead to the old
    // value after setenv.
    const std::string saved = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    HistoryLog log(home + "/.local/state/vorn-console/history.jsonl", "1");
    std::vector<std::string> reported;
    log.setFailureCallback([&](const std::string& why) { reported.push_back(why); });
    EXPECT_FALSE(log.append("{}"));
    EXPECT_FALSE(log.append("{}"));
    // The environment belongs to the whole test process, so it is put back for the tests that
    // follow. A HOME that was not set is removed again and not left empty. The checks above don't
    // end the test when they fail, so this is reached in any case.
    if (oldHome)
        ::setenv("HOME", saved.c_str(), 1);
    else
        ::unsetenv("HOME");
    EXPECT_FALSE(std::filesystem::exists(home));
    ASSERT_EQ(reported.size(), 1u);
    // The message names the full path and the system's own reason, here that a folder doesn't
    // exist, so the user can see which part to correct.
    EXPECT_EQ(reported[0], "The history could not be written to " + home
                               + "/.local/state/vorn-console/history.jsonl: " + std::strerror(ENOENT));
}
