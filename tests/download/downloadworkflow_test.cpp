// The download against the simulated unit, with the faults it can show.
#include "download/downloadworkflow.h"

#include "download/downloadfixture.h"
#include "download/flashimage.h"
#include "download/downloadtexts.h"
#include "base/translatable.h"
#include "history/history.h"
#include "history/historyfile.h"
#include "history/unitregistry.h"
#include "link/link.h"
#include "link/portbackends.h"
#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/stat.h>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

namespace {

// The expected texts stand here as literals, so a change of wording in the program makes these
// tests fail instead of passing along with it.
const std::string kNoConnection = "VORN-Console was unable to Establish a Connection . . .";
const std::string kMakeSure =
    "Make sure that the VORN Hardware is powered, and connected via the assigned communications port and "
    "attached communications cable.";
const std::string kUnableToConnect = "VORN-Console was unable to establish a connection with your VORN Hardware!";
const std::string kUnsuccessful = "Downloading was unsuccessful!";
const std::string kSuccessful = "Download Successful!";
const std::string kIncomplete = "The VORN Hardware no longer holds a complete project: a new download is needed.";

// Lets a test act in the middle of a run: download() returns only when it has ended, so a test's
// code gets in from the pump calls made underway, as the abort test does.
class HookPump : public Pump {
public:
    void pump() override
    {
        ++count;
        // Most tests set no hook, and calling an empty std::function would throw.
        if (hook)
            hook();
    }
    std::function<void()> hook;
    long count = 0;
};

// Wires the workflow to a simulated unit through a port whose cable can be pulled. A test sets
// config, doc and the hooks first; connect(), called directly or by download(), then builds the
// chain, and report and messages hold what the user would have seen.
class WorkflowTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // 8 MByte is the same size as the 8192 kByte of the record below, so the project fits the
        // unit unless a test changes one of them.
        config.memoryMB = 8;
        doc.record = newRecord(8192);
        doc.projectPath = dir / "project.psf";
        doc.projectFolder = dir.path();
        doc.projectOpen = true;
    }

    // Three audio files (1000, 5000 and 700 bytes) and an event of each kind.
    void threeFiles()
    {
        // Number 3 stays unbound, so the tables have a gap and the files sent are 1, 2 and 4. The
        // timer and the RS-485 trigger set below also matter to the options test, where each of
        // them gets the download refused.
        bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000, 1));
        bindAudio(doc.record, 2, makeFile(dir / "two.mp3", 5000, 2));
        bindAudio(doc.record, 4, makeFile(dir / "four.mp3", 700, 4));
        doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
        doc.record.timer(3) = {1, 2, 0x7F, 6, 0, 2, 0, {}};
        doc.record.rs485(5) = {1, 3, 0, 4, 0, {}};
    }

    // Builds the chain from the unit up to the workflow, each part on the one before. The project
    // file is created first because the download writes its stamp into it.
    void connect()
    {
        createProjectFile(doc.projectPath, doc.record);
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        tap = std::make_unique<PortTap>(*unit);
        link = std::make_unique<Link>(*tap, clock, pump);
        flow = std::make_unique<DownloadWorkflow>(doc, *link, clock, pump, messages, report);
    }

    DownloadResult download()
    {
        // A test that needs the unit or the flow beforehand calls connect() itself and keeps what
        // it set up. After flow.reset() this connects again, with a new unit built from the
        // present config.
        if (!flow)
            connect();
        // The workflow is prepared before each download. This is EXPECT and not ASSERT because a
        // fatal assertion cannot stand in a function that returns a value; the first report line,
        // if there is one, explains a failure.
        EXPECT_TRUE(flow->prepare(dir.path())) << (report.lines.empty() ? "" : report.lines[0]);
        return flow->download();
    }

    // Pulls the cable out when the report shows line.
    void unplugAt(const std::string& line)
    {
        // Takes the report's one line hook, replacing a handler set before. The text is captured
        // by value since the hook runs after this function has returned, and tap is looked up only
        // then, so this may be called before connect().
        report.onLine = [this, line](const std::string& l) {
            if (l == line)
                tap->unplugged = true;
        };
    }

    // What holds after every ending: nothing runs, and a new download and closing are offered.
    // Only the clock update depends on the ending: it is offered after a success on a unit with a
    // clock and after a failed read-back, but not after a failed transfer, a mismatch, a refusal
    // or an abort.
    void expectIdle(bool updateEnabled = false)
    {
        EXPECT_FALSE(flow->actions().busy);
        EXPECT_TRUE(flow->actions().downloadOffered);
        EXPECT_TRUE(flow->actions().closeAllowed);
        EXPECT_FALSE(flow->actions().closeAborts);
        EXPECT_EQ(flow->actions().clockUpdateOffered, updateEnabled);
        EXPECT_FALSE(flow->running());
    }

    // Flash bytes as the unit holds them.
    std::vector<std::uint8_t> flash() const { return unit->flash(); }

    // Declared first and so destroyed last: the folder outlives the objects that work with files
    // in it.
    TempFolder dir;
    FakeClock clock{50};
    HookPump pump;
    sim::SimConfig config;
    ProjectDocument doc;
    RecordingReport report;
    RecordingMessages messages;
    // Members are destroyed in reverse order, so flow goes first, then link, tap and unit. No part
    // outlives the one it was built on, nor the clock, pump, report and messages above.
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<PortTap> tap;
    std::unique_ptr<Link> link;
    std::unique_ptr<DownloadWorkflow> flow;
};

}  // namespace

TEST_F(WorkflowTest, SuccessfulDownloadLeavesExactlyTheCompiledImage)
{
    threeFiles();
    DownloadResult r = download();
    ASSERT_EQ(r.outcome, DownloadOutcome::Success) << r.errorText;
    // The whole report is compared, so an extra, missing or reordered line fails too. The audio
    // files come in the order of their numbers.
    EXPECT_EQ(report.lines,
              (std::vector<std::string>{"Establishing a Connection . . .", "Preparing Flash Image . . .",
                                        "Erasing Flash Memory . . .", "Downloading Setup File . . .",
                                        "Downloading File: one.mp3", "Downloading File: two.mp3",
                                        "Downloading File: four.mp3", "Testing downloaded data . . .", kSuccessful,
                                        "VORN date/time: 16/12/2026 10:15:30 day 3",
                                        "PC date/time:     16/12/2026 10:15:30 day 3"}));
    expectIdle(true);
    EXPECT_EQ(messages.boxes.size(), 0u);
    // Progress: four steps in all, 5 blocks of setup file, then 2, 10 and 2.
    EXPECT_EQ(report.total, 4);
    // One step for the setup file and one for each of the three audio files.
    EXPECT_EQ(report.totalMax, 4);
    ASSERT_GE(report.fileMaxima.size(), 4u);
    // Sizes count in blocks of 512 bytes, rounded up: 2250 bytes of setup file are 4.4 blocks and
    // make 5, 1000 make 2, 5000 make 10 and 700 make 2. Only the last four maxima are compared, as
    // others may have been set earlier.
    EXPECT_EQ(std::vector<int>(report.fileMaxima.end() - 4, report.fileMaxima.end()), (std::vector<int>{5, 2, 10, 2}));

    // The unit holds what compile --image writes; the project file the stamp.
    std::vector<std::uint8_t> image = composeFlashImage(doc.record, dir / "temp1.dat", 8u << 20);
    EXPECT_TRUE(image == flash());
    std::vector<std::uint8_t> psf = readBytes(doc.projectPath);
    // The stamp lies in the project file low byte first; the shift binds tighter than the or, so
    // this is low + high * 256.
    EXPECT_EQ(psf[989] | psf[990] << 8, doc.record.downloadStamp.get());
    // The read-back covers whole blocks, 5 * 512 = 2560 bytes, which is 310 more than the setup
    // file; the image supplies the expected bytes for that rest as well.
    EXPECT_EQ(readBytes(dir / "readfile.dat"),
              std::vector<std::uint8_t>(image.begin(), image.begin() + 5 * 512));
}

TEST_F(WorkflowTest, WavEntryWithAnUpToDateMp3SendsThatMp3)
{
    makeFile(dir / "speech.WAV", 10, 0);  // the entry's own file must exist
    makeFile(dir / "speech.mp3", 3000, 5);
    bindAudio(doc.record, 1, dir / "speech.WAV");
    DownloadResult r = download();
    ASSERT_EQ(r.outcome, DownloadOutcome::Success) << r.errorText;
    // Nothing to compress: the report goes straight on.
    EXPECT_EQ(report.lines[1], "Preparing Flash Image . . .");
    // Four lines come before the first audio file: connection, image, erase and setup file. The
    // name shown is that of the MP3 sent, not of the WAV in the project.
    EXPECT_EQ(report.lines[4], "Downloading File: speech.mp3");
    // Still the 3000 bytes made above, so the MP3 was not compressed anew from the 10-byte WAV.
    EXPECT_EQ(readBytes(dir / "speech.mp3").size(), 3000u);
    EXPECT_TRUE(composeFlashImage(doc.record, dir / "temp1.dat", 8u << 20) == flash());
}

// Every way the download can end early, and what the report says then.
TEST_F(WorkflowTest, CommunicationFailuresEndWithTheirLines)
{
    struct Case {
        const char* name;
        // Runs before connect(), so it may change config or set the report's hook, but must not
        // use the unit, tap or flow.
        std::function<void(WorkflowTest&)> fault;
        DownloadOutcome outcome;
        std::vector<std::string> tail;  // last lines of the report
        bool erased;                    // the flash was erased
    };
    // The cases follow the course of a download. Up to the status a failure leaves the unit
    // untouched and the report speaks of the connection only; from the erase on, kIncomplete is
    // the last line.
    const std::vector<Case> cases = {
        {"link test", [](WorkflowTest& t) { t.config.absent = true; }, DownloadOutcome::NoConnection,
         {"Establishing a Connection . . .", kNoConnection, kMakeSure}, false},
        {"status", [](WorkflowTest& t) { t.config.silentAfterBytes = 10; }, DownloadOutcome::NoConnection,
         {"Establishing a Connection . . .", kNoConnection, kMakeSure}, false},
        // Silent from the erase command on: the unit may have been erased in
        // part, and the report says a new download is needed.
        {"erase", [](WorkflowTest& t) { t.unplugAt("Erasing Flash Memory . . ."); }, DownloadOutcome::EraseFailed,
         {"Erasing Flash Memory . . .", kUnableToConnect, kIncomplete}, false},
        {"setup file", [](WorkflowTest& t) { t.unplugAt("Downloading Setup File . . ."); },
         DownloadOutcome::TransferFailed, {"Downloading Setup File . . .", kUnsuccessful, kIncomplete}, true},
        {"audio file", [](WorkflowTest& t) { t.unplugAt("Downloading File: two.mp3"); },
         DownloadOutcome::TransferFailed, {"Downloading File: two.mp3", kUnsuccessful, kIncomplete}, true},
        {"end of file", [](WorkflowTest& t) { t.config.endOfFileStatus = 'X'; }, DownloadOutcome::TransferFailed,
         {"Downloading Setup File . . .", kUnsuccessful, kIncomplete}, true},
        {"flipped byte in block 2", [](WorkflowTest& t) { t.config.flipBlocks = {2}; },
         DownloadOutcome::VerifyFailed, {"Testing downloaded data . . .", kUnsuccessful, kIncomplete}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the fault of the case before has to go: with absent
        // still set, no later case would get past the link test. The reset also drops the memory
        // size, which is therefore set again.
        config = {};
        config.memoryMB = 8;
        // Clears the line hook along with the lines; otherwise the cable would be pulled again in
        // a later case that expects another ending.
        report = {};
        messages = {};
        flow.reset();
        doc.record = newRecord(8192);
        threeFiles();
        c.fault(*this);
        if (!flow)
            connect();
        // 7 MByte lies within the 8 MByte unit but far beyond the few kByte this project fills, so
        // no block sent lands on it. It reads 0xFF afterwards only if the erase took place.
        unit->flashMemory().program(7u << 20, 0x00);  // a mark the erase removes
        DownloadResult r = download();
        EXPECT_EQ(r.outcome, c.outcome);
        ASSERT_GE(report.lines.size(), c.tail.size());
        // Only the end of the report differs by case, so only that is compared. The size check
        // before it keeps the subtraction from going in front of begin().
        EXPECT_EQ(std::vector<std::string>(report.lines.end() - static_cast<long>(c.tail.size()), report.lines.end()),
                  c.tail);
        // Each of these failures is told by the report and a single beep, without a box the user
        // would have to close.
        EXPECT_EQ(messages.beeps, 1);
        EXPECT_TRUE(messages.boxes.empty());
        EXPECT_EQ(unit->flashByte(7u << 20) == 0xFF, c.erased);
        expectIdle();
    }
}

// Uses its own link and workflow on a port that has nothing behind it but a reason. That reason
// has to come through as the last report line, after the two lines of an ordinary missing
// connection.
TEST_F(WorkflowTest, WithoutPortAccessTheReportSaysWhyAndWhatToDo)
{
    const std::string why = "VORN-Console has no access to the parallel port: you may not open /dev/parport0.";
    EmptyPort none(why);
    Link noLink(none, clock, pump);
    threeFiles();
    // connect() is not used here, so the project file it would have made is created by hand.
    createProjectFile(doc.projectPath, doc.record);
    DownloadWorkflow noFlow(doc, noLink, clock, pump, messages, report);
    ASSERT_TRUE(noFlow.prepare(dir.path()));
    EXPECT_EQ(noFlow.download().outcome, DownloadOutcome::NoConnection);
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Establishing a Connection . . .", kNoConnection, kMakeSure, why}));
}

// All files are sent when the cable goes, and only the read-back fails. This ends differently from
// a mismatch: with a box, without the line kUnsuccessful, and with the clock update still offered.
TEST_F(WorkflowTest, FailedReadBackShowsTheBoxAndEndsAsFileError)
{
    threeFiles();
    connect();
    unplugAt("Testing downloaded data . . .");
    DownloadResult r = download();
    EXPECT_EQ(r.outcome, DownloadOutcome::FileError);  // "readfile.dat" is too short to compare
    EXPECT_NE(r.errorText.find("readfile.dat"), std::string::npos);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text, kUnableToConnect);
    ASSERT_GE(report.lines.size(), 2u);
    // The line that the unit is incomplete follows the test line directly, since the failure
    // itself went into the box.
    EXPECT_EQ(report.lines[report.lines.size() - 2], "Testing downloaded data . . .");
    EXPECT_EQ(report.last(), kIncomplete);
    expectIdle(true);
}

// Counterpart of the flipped byte in block 2, which fails the check: a difference in the project
// name at the end of the setup file does not.
TEST_F(WorkflowTest, DifferenceAfterTheComparedBytesStillSucceeds)
{
    threeFiles();
    connect();
    // The project name in block 4 (setup file byte 2200) reads back changed.
    report.onLine = [this](const std::string& l) {
        // At this line the blocks are stored and not yet read back. Any earlier, the erase or the
        // transfer could undo the change.
        if (l == "Testing downloaded data . . .")
            unit->flashMemory().program(2200, 0x00);
    };
    EXPECT_EQ(download().outcome, DownloadOutcome::Success);
    // These two lines prove that the difference did reach the files, so the success above is not
    // due to the change having been lost.
    EXPECT_EQ(readBytes(dir / "readfile.dat")[2200], 0x00);
    EXPECT_NE(readBytes(dir / "temp1.dat")[2200], 0x00);
}

TEST_F(WorkflowTest, AbortDuringTheSecondFileStopsAfterItsBlock)
{
    threeFiles();
    connect();
    bool inSecond = false;
    // True only while the second file's line is the latest one, so the file bar of the setup file,
    // which also passes 3, cannot set off the abort.
    report.onLine = [&](const std::string& l) { inSecond = l == "Downloading File: two.mp3"; };
    pump.hook = [&] {
        // download() blocks until its end, so the request has to come from inside a pump call. It
        // may be made several times before the run stops.
        if (inSecond && report.file >= 3)
            flow->requestAbort();
    };
    DownloadResult r = download();
    EXPECT_EQ(r.outcome, DownloadOutcome::Aborted);
    ASSERT_GE(report.lines.size(), 2u);
    EXPECT_EQ(report.lines[report.lines.size() - 2], kUnsuccessful);
    EXPECT_EQ(report.last(), kIncomplete);
    // Stopped within the second file (10 blocks), soon after the request.
    EXPECT_GE(report.file, 3);
    // Without the abort the bar would reach 10. The request comes at 3, and at most one more block
    // is counted after it.
    EXPECT_LE(report.file, 4);
    // The setup file and one.mp3 are complete; the file broken off does not count as a step.
    EXPECT_EQ(report.total, 2);
    // The project file already carries the new stamp.
    std::vector<std::uint8_t> psf = readBytes(doc.projectPath);
    // The stamp is written while the image is prepared, so an abort after that does not take it
    // back.
    EXPECT_EQ(psf[989] | psf[990] << 8, doc.record.downloadStamp.get());
    expectIdle();
}

// With the program's language in force (a stand-in that brackets every
// marked text), the report's lines come in it, the file name between its
// pieces; the history keeps the reason in English.
TEST_F(WorkflowTest, TheReportComesInTheProgramsLanguageTheHistoryInEnglish)
{
    threeFiles();
    connect();
    HistoryLog log(dir / "history.jsonl", "1");
    link->setHistory(&log);
    // The hook compares the line as it is shown, so the text has to carry the brackets around the
    // translated piece and none around the file name.
    unplugAt("[Downloading File: ]two.mp3");
    setTextTranslator([](std::string_view english) { return "[" + std::string(english) + "]"; });
    const DownloadResult r = download();
    // The translator is set for the whole program. It is taken back before the first ASSERT, which
    // on failure would leave the test and have all later tests run with bracketed texts.
    setTextTranslator(nullptr);
    EXPECT_EQ(r.outcome, DownloadOutcome::TransferFailed);
    ASSERT_GE(report.lines.size(), 3u);
    EXPECT_EQ(report.lines.front(), "[" + std::string(texts::kEstablishing) + "]");
    EXPECT_EQ(report.lines[report.lines.size() - 2], "[" + kUnsuccessful + "]");
    EXPECT_EQ(report.last(), "[" + kIncomplete + "]");
    const HistoryRead read = readHistory(log.path());
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].reason,
              "a file was not stored: the unit stopped answering or refused a block; the unit is incomplete");
}

// threeFiles() assigns both an RS-485 trigger and a timer, so each options value is refused for
// the one it lacks. The refusal comes right after the connection, before the image is prepared.
TEST_F(WorkflowTest, UnitWithoutOptionsRefusesBeforeErasing)
{
    struct Case {
        std::uint8_t options;
        std::string box;
    } cases[] = {
        {0x05, "You have assigned RS-485 triggers, but the connected VORN Hardware does not have the RS-485 "
               "Hardware options installed. Please remove all RS-485 assigned triggers before downloading your "
               "project schedule."},
        {0x03, "You have assigned Scheduled timers, but the connected VORN Hardware does not have the "
               "Programmable Timer Hardware option installed. Please remove all the assigned timer events before "
               "downloading your project schedule."},
    };
    for (const auto& c : cases) {
        config.options = c.options;
        report = {};
        messages = {};
        flow.reset();
        doc.record = newRecord(8192);
        threeFiles();
        connect();
        // Byte 100 belongs to the setup file's area, so an erase as well as a transfer would
        // change it from 0x00.
        unit->flashMemory().program(100, 0x00);
        EXPECT_EQ(download().outcome, DownloadOutcome::OptionMissing);
        EXPECT_EQ(report.lines, std::vector<std::string>{"Establishing a Connection . . ."});
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Warning);
        EXPECT_EQ(messages.boxes[0].text, c.box);
        EXPECT_EQ(unit->flashByte(100), 0x00);
        // Still the 0 of a new record: a refused download leaves no stamp in the project.
        EXPECT_EQ(doc.record.downloadStamp.get(), 0);
        expectIdle();
    }
}

TEST_F(WorkflowTest, UnitWithoutClockSkipsTheClockComparison)
{
    config.options = 0x03;
    // The files and events are set up by hand because threeFiles() brings a timer, which a unit
    // with these options refuses.
    bindAudio(doc.record, 1, makeFile(dir / "one.mp3", 1000));
    doc.record.rs485(1) = {1, 1, 0, 1, 0, {}};
    EXPECT_EQ(download().outcome, DownloadOutcome::Success);
    EXPECT_EQ(report.last(), kSuccessful);
    expectIdle(false);
    // One audio file of 1000 bytes: two steps, the file bar 5 then 2.
    EXPECT_EQ(report.totalMax, 2);
    EXPECT_EQ(std::vector<int>(report.fileMaxima.end() - 2, report.fileMaxima.end()), (std::vector<int>{5, 2}));
}

TEST_F(WorkflowTest, ClockWithinAMinutePassesBeyondWarns)
{
    // A negative value puts the unit ahead of the PC. The limit is the same on both sides: 59
    // seconds pass and 60 warn.
    struct Case {
        int behindSeconds;
        bool warned;
    } cases[] = {{59, false}, {60, true}, {61, true}, {-59, false}, {-60, true}, {0, false}};
    for (auto c : cases) {
        report = {};
        messages = {};
        flow.reset();
        doc.record = newRecord(8192);
        threeFiles();
        connect();
        // Set the unit's clock behind the PC's (10:15:30).
        UnitStatus& s = link->unitStatus();
        s = {};
        s.year = 26, s.month = 12, s.day = 16, s.hour = 10;
        // The time is counted in seconds within the hour, where 15:30 is 930. With 60 behind it is
        // 870, so 14:30; with -60 it is 990, so 16:30. No case leaves the hour, which stays 10.
        s.minute = static_cast<std::uint8_t>((15 * 60 + 30 - c.behindSeconds) / 60);
        s.second = static_cast<std::uint8_t>((15 * 60 + 30 - c.behindSeconds) % 60);
        s.weekday = 3;
        ASSERT_TRUE(link->setUnitClock());
        DownloadResult r = download();
        EXPECT_EQ(r.outcome, c.warned ? DownloadOutcome::SuccessClockDiffers : DownloadOutcome::Success)
            << c.behindSeconds;
        // A clock that differs is only a warning: the outcome has its own value but still counts
        // as successful.
        EXPECT_TRUE(r.successful());
        EXPECT_EQ(messages.boxes.size(), c.warned ? 1u : 0u);
        char line[64];
        const int at = 15 * 60 + 30 - c.behindSeconds;
        std::snprintf(line, sizeof line, "VORN date/time: 16/12/2026 10:%02d:%02d day 3", at / 60, at % 60);
        // The last line is the PC's time, so the unit's is the one before it.
        EXPECT_EQ(report.lines[report.lines.size() - 2], line) << c.behindSeconds;
        if (c.warned) {
            EXPECT_EQ(messages.boxes[0].text,
                      "The Date / Time difference between your PC && the VORN Hardware's clock exceeds 1 minute.");
        }
        expectIdle(true);
    }
}

TEST(ClockTolerance, AMinuteInWholeSecondsIsTheBoundary)
{
    for (std::int64_t d : {0, 1, 59, -1, -59})
        EXPECT_TRUE(clockWithinTolerance(d)) << d;
    // A full day is outside too, so the same time of day on another date does not pass.
    for (std::int64_t d : {60, -60, 61, 86400, -86400})
        EXPECT_FALSE(clockWithinTolerance(d)) << d;
}

TEST_F(WorkflowTest, ImagesTheUnitOrTheSetupFileCannotHoldAreRefusedBeforeErasing)
{
    // The first case breaks the limit for a single file although the unit has 64 MByte. In the
    // second, big.mp3 takes 18432 blocks plus one, so small.mp3 starts at block 5 + 18433 = 18438,
    // or 9219 kByte, and its four blocks add 2: 9221.
    struct Case {
        const char* name;
        std::uint64_t mp3Size;  // size the MP3 grows to after the pre-checks
        int unitMB;
        std::string line;
    } cases[] = {
        {"16 MByte file", 16777216, 64,
         "The audio file " + (dir / "big.mp3")
             + " is too large: the VORN Hardware takes audio files below 16 MByte (16777216 bytes) only!"},
        {"past the unit's memory", 9u << 20, 8,
         "The flash image needs 9221 kByte, but the connected VORN Hardware has only 8192 kByte of memory; nothing "
         "has been erased."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config.memoryMB = c.unitMB;
        report = {};
        messages = {};
        flow.reset();
        // The project is set to 64 MByte, so the project's own size does not stand in the way and
        // the connected unit decides.
        doc.record = newRecord(65536);
        // The MP3 grows between the pre-checks and the download, so only
        // the download sees its size.
        bindAudio(doc.record, 1, makeFile(dir / "big.mp3", 1000));
        bindAudio(doc.record, 2, makeFile(dir / "small.mp3", 2000));
        connect();
        unit->flashMemory().program(100, 0x00);
        // Called here and not through download(), because the file has to grow between the two
        // steps.
        ASSERT_TRUE(flow->prepare(dir.path()));
        std::filesystem::resize_file(dir / "big.mp3", c.mp3Size);
        EXPECT_EQ(flow->download().outcome, DownloadOutcome::ImageRefused);
        EXPECT_EQ(report.last(), c.line);
        EXPECT_EQ(unit->flashByte(100), 0x00);
        EXPECT_EQ(doc.record.downloadStamp.get(), 0);
        EXPECT_EQ(messages.beeps, 1);
        expectIdle();
    }
}

TEST_F(WorkflowTest, ReadOnlyProjectDownloadsAndSaysTheStampIsNotStored)
{
    threeFiles();
    connect();
    std::vector<std::uint8_t> before = readBytes(doc.projectPath);
    doc.readOnly = true;
    EXPECT_TRUE(download().successful());
    // The note comes while the image is prepared, before the erase line, and does not stop the
    // download.
    EXPECT_EQ(report.lines[2],
              "The file attributes for the project setup file (.psf) is Read Only, thus the time stamp cannot be "
              "written back to the project file!");
    EXPECT_EQ(readBytes(doc.projectPath), before);
}

TEST_F(WorkflowTest, ClockSynchronisation)
{
    threeFiles();
    connect();
    ASSERT_TRUE(flow->prepare(dir.path()));
    EXPECT_TRUE(flow->synchronizeClock());
    EXPECT_EQ(report.last(), "Update Successful!");
    EXPECT_EQ(unit->clockOffsetSeconds(), 1);  // the clock record runs one second ahead
    // The second attempt fails on the link, and the update stays offered so that it can be tried
    // again.
    tap->unplugged = true;
    EXPECT_FALSE(flow->synchronizeClock());
    EXPECT_EQ(report.last(), kUnableToConnect);
    EXPECT_TRUE(flow->actions().clockUpdateOffered);
    EXPECT_EQ(messages.beeps, 2);
}

// A scratch name that cannot take its file (a FIFO, which would hang an
// ordinary open, or a folder) ends the download as a file error while the
// unit still holds its project.
TEST_F(WorkflowTest, ScratchNamesThatAreNoFilesEndTheDownloadBeforeTheErase)
{
    struct Case {
        std::string name;
        bool fifo;  // else a folder
    };
    const Case cases[] = {{"temp1.dat", true}, {"readfile.dat", true}, {"temp1.dat", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + (c.fifo ? " FIFO" : " folder"));
        report = {};
        flow.reset();
        doc.record = newRecord(8192);
        threeFiles();
        const std::string path = dir / c.name;
        if (c.fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        else
            std::filesystem::create_directory(path);
        // Connected here because the mark needs the unit before the download starts.
        connect();
        unit->flashMemory().program(7u << 20, 0x00);  // a mark the erase would remove
        DownloadResult r = download();
        EXPECT_EQ(r.outcome, DownloadOutcome::FileError);
        EXPECT_NE(r.errorText.find(c.name), std::string::npos) << r.errorText;
        EXPECT_EQ(unit->flashByte(7u << 20), 0x00) << "the unit was erased";
        EXPECT_EQ(std::count(report.lines.begin(), report.lines.end(), kIncomplete), 0);
        // What stood at the scratch name is neither replaced nor removed.
        EXPECT_EQ(c.fifo ? std::filesystem::is_fifo(path) : std::filesystem::is_directory(path), true);
        // Clears both names for the next case. remove() takes an empty folder as well and does not
        // throw when nothing is there.
        for (const char* name : {"temp1.dat", "readfile.dat"})
            std::filesystem::remove(dir / name);
    }
}

// Links at the scratch names are replaced by the scratch files; the files
// they lead to stay as they were.
TEST_F(WorkflowTest, LinkedScratchFilesAreReplacedNotWrittenThrough)
{
    threeFiles();
    const std::string victim = dir / "victim.txt";
    {
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the links are made.
        std::ofstream(victim) << "keep";
    }
    std::filesystem::create_symlink(victim, dir / "temp1.dat");
    std::filesystem::create_symlink(victim, dir / "readfile.dat");
    ASSERT_EQ(download().outcome, DownloadOutcome::Success);
    EXPECT_EQ(readBytes(victim), (std::vector<std::uint8_t>{'k', 'e', 'e', 'p'}));
    // is_symlink() looks at the name itself and does not follow it, so this tells a replaced link
    // from one written through.
    for (const char* name : {"temp1.dat", "readfile.dat"})
        EXPECT_FALSE(std::filesystem::is_symlink(dir / name)) << name;
    EXPECT_EQ(readBytes(dir / "temp1.dat").size(), 2250u);
    EXPECT_EQ(readBytes(dir / "readfile.dat").size(), 5u * 512u);
}

// A run reads back only its own scratch files: while one run is between its
// setup file and its read-back, another run's files take the shared names,
// and the first still verifies against what it sent.
TEST_F(WorkflowTest, AnotherRunsScratchFilesDoNotDisturbTheDownload)
{
    threeFiles();
    report.onLine = [this](const std::string& l) {
        if (l == "Testing downloaded data . . .") {
            // As long as the five blocks read back, but with other contents: a run that compared
            // with the file at the shared name would end as a mismatch.
            std::vector<std::uint8_t> other(2560, 0x5A);
            std::ofstream(dir / "temp1.dat", std::ios::binary)
                .write(reinterpret_cast<const char*>(other.data()), std::streamsize(other.size()));
        }
    };
    DownloadResult r = download();
    EXPECT_EQ(r.outcome, DownloadOutcome::Success) << r.errorText;
    // At the end its own setup file is put in place.
    EXPECT_EQ(readBytes(dir / "temp1.dat").size(), 2250u);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.ends_with(".tmp"); }), 0)
        << "no scratch file of the run stays behind";
}

// A unit whose last download was another project: the check hears what it
// holds before anything on the unit changes; no keeps the unit as it is.
TEST_F(WorkflowTest, AUnitThatHoldsAnotherProjectIsErasedOnlyAfterTheCheck)
{
    threeFiles();
    connect();
    HistoryLog log(dir / "state/history.jsonl", "test");
    link->setHistory(&log);
    std::vector<std::string> asked;
    bool answer = false;
    // The answer is captured by reference, so the test can change it between downloads without
    // setting the check again.
    flow->setOtherProjectCheck([&](const std::string& notice) {
        asked.push_back(notice);
        return answer;
    });
    ASSERT_TRUE(download().successful());
    EXPECT_TRUE(asked.empty());  // the history knew nothing of the unit
    ASSERT_TRUE(download().successful());
    EXPECT_TRUE(asked.empty());  // the same project again
    const std::vector<std::uint8_t> before = flash();
    const std::string first = doc.projectPath;

    // The same record saved as another project file.
    doc.projectPath = dir / "other.psf";
    // Record and contents stay the same and only the path differs, which is enough to count as
    // another project.
    createProjectFile(doc.projectPath, doc.record);
    const std::uint16_t stamp = doc.record.downloadStamp.get();
    report = {};
    DownloadResult r = download();
    EXPECT_EQ(r.outcome, DownloadOutcome::Declined);
    EXPECT_FALSE(r.unitIncomplete);
    ASSERT_EQ(asked.size(), 1u);
    const std::string start = "Unit 00012345 holds " + first + ", written ";
    // The time of writing depends on the run, so only the fixed start and the end of the notice
    // are compared.
    EXPECT_EQ(asked[0].rfind(start, 0), 0u) << asked[0];
    EXPECT_TRUE(asked[0].ends_with(" UTC.")) << asked[0];
    EXPECT_EQ(report.lines, (std::vector<std::string>{"Establishing a Connection . . .", asked[0],
                                                      std::string(texts::kOtherProjectKept)}));
    EXPECT_TRUE(flash() == before);
    EXPECT_EQ(doc.record.downloadStamp.get(), stamp);
    expectIdle();
    const std::vector<HistoryEntry> lines = readHistory(log.path()).entries;
    // Two successes and the declined run, which is logged as failed with its own reason.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].result, historyresult::kFailed);
    EXPECT_EQ(lines[2].reason, "the unit holds another project, which was kept");

    // With a name in the registry the notice gives it; yes goes on.
    ASSERT_EQ(writeUnitChange(unitRegistryPath(log.path()), "00012345", {"Hall A", {}, {}}), "");
    answer = true;
    EXPECT_EQ(download().outcome, DownloadOutcome::Success);
    ASSERT_EQ(asked.size(), 2u);
    // The notice still names the first project: the declined run in between did not change what
    // the history takes the unit to hold.
    EXPECT_EQ(asked[1].rfind("Unit 00012345 (Hall A) holds " + first + ", written ", 0), 0u) << asked[1];
    EXPECT_FALSE(flash() == before);
}
