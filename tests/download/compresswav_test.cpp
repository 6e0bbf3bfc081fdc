// A WAV entry's download: the pre-checks say it will be compressed, the
// capacity counts the MP3 that will be made, and the download makes it and
// sends it to the simulated unit.
#include "download/compresswav.h"

#include "convert/audiofixture.h"
#include "convert/converter.h"
#include "download/downloadfixture.h"
#include "download/downloadworkflow.h"
#include "download/flashimage.h"
#include "link/link.h"
#include "sim/flashmemory.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;
using namespace vorn::convtest;

namespace {

// Gives a test a way into a running download. With no hook set the pump does nothing, and setting
// the hook to nullptr switches it off again.
class HookPump : public Pump {
public:
    void pump() override
    {
        if (hook)
            hook();
    }
    std::function<void()> hook;
};

// Matches whole lines exactly; part of a line is not enough.
bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A silent WAV of the given length without writing its bytes (a sparse file).
std::string longSilentWav(const std::string& path, int seconds)
{
    Recording r;
    r.rate = 8000;
    r.channels = 1;
    r.seconds = 0;
    r.silenceAfter = 0.01;
    makeRecording(path, r);
    std::vector<std::uint8_t> b = readBytes(path);
    const auto at = std::size_t(std::search(b.begin(), b.end(), std::begin("data"), std::end("data") - 1) - b.begin());
    // One channel of two-byte samples at 8000 a second: 600 seconds make 9,600,000 bytes.
    const std::uint64_t data = std::uint64_t(seconds) * 8000 * 2;
    // Both sizes are stored low byte first. The data chunk's size follows its tag, and the RIFF
    // size at offset 4 is the file length less 8. With the tag at 36 and 9,600,000 data bytes, the
    // file has 9,600,044 bytes and the RIFF size is 9,600,036.
    for (int i = 0; i < 4; ++i) {
        b[at + 4 + i] = static_cast<std::uint8_t>(data >> (8 * i));
        b[4 + i] = static_cast<std::uint8_t>((at + data) >> (8 * i));
    }
    // Keeps everything up to the data chunk's tag and size, and drops the few samples that were
    // really written.
    b.resize(at + 8);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    // The stream above was a temporary and is closed by now, so its bytes are in the file. Growing
    // the file fills it with zeros, which are silence in 16-bit samples.
    std::filesystem::resize_file(path, b.size() + data);
    return path;
}

// The members are public because the fault functions reach them through a CompressTest reference,
// which protected access would not allow from inside a test body. A test fills doc.record, calls
// connect(), then prepare() and download() on flow, and reads the outcome from report and unit.
class CompressTest : public ::testing::Test {
public:
    void SetUp() override
    {
        config.memoryMB = 8;
        doc.record = newRecord(8192);
        doc.projectPath = dir / "project.psf";
        doc.projectFolder = dir.path();
        doc.projectOpen = true;
        doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    }

    std::string recording(const std::string& name)
    {
        Recording r;
        r.seconds = 3.0;
        r.title = "Welcome";
        return makeRecording(dir / name, r);
    }

    void connect()
    {
        // Each call writes the project file from the current record and builds a new unit, link
        // and workflow, so anything placed in the old unit's flash is gone.
        createProjectFile(doc.projectPath, doc.record);
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        link = std::make_unique<Link>(*unit, clock, pump);
        flow = std::make_unique<DownloadWorkflow>(doc, *link, clock, pump, messages, report);
    }

    TempFolder dir;
    FakeClock clock{50};
    HookPump pump;
    sim::SimConfig config;
    ProjectDocument doc;
    RecordingReport report;
    RecordingMessages messages;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<Link> link;
    std::unique_ptr<DownloadWorkflow> flow;
};

}  // namespace

TEST_F(CompressTest, WavEntryIsCompressedAndTheUnitHoldsTheMp3)
{
    bindAudio(doc.record, 1, recording("speech.wav"));
    connect();
    ASSERT_TRUE(flow->prepare(dir.path()));
    EXPECT_EQ(report.lines, (std::vector<std::string>{std::string(kWillCompress), dir / "speech.wav"}));

    std::vector<std::string> beforeImage;  // the report as the image is built
    report.onLine = [&](const std::string& line) {
        // The line is already in report.lines when onLine is called, so the copy ends with it. The
        // lines from prepare() are no longer in the list by then.
        if (line == "Preparing Flash Image . . .")
            beforeImage = report.lines;
    };
    const DownloadResult r = flow->download();
    ASSERT_EQ(r.outcome, DownloadOutcome::Success) << r.errorText;
    EXPECT_EQ(beforeImage, (std::vector<std::string>{"Compressing speech.wav. . .", "Preparing Flash Image . . ."}));
    const Mp3Facts f = analyseMp3(dir / "speech.mp3");
    EXPECT_EQ(f.rate, 32000);
    EXPECT_EQ(f.bitrate, 64);
    EXPECT_EQ(f.mode, "Mono");
    // The title was set on the WAV and has to survive the conversion.
    EXPECT_EQ(f.title, "Welcome");
    EXPECT_TRUE(has(report.lines, "Downloading File: speech.mp3"));

    // The flash holds the MP3 that was made, where the setup file says.
    const std::vector<std::uint8_t> mp3 = readBytes(dir / "speech.mp3");
    const std::vector<std::uint8_t> flashBytes = unit->flash();
    // The setup file gives the start as a block number, and blocks are 512 bytes: block 5 would
    // begin at byte 2560.
    const std::size_t at = std::size_t(fileStartBlock(dir / "temp1.dat", 1)) * 512;
    // std::equal checks no bounds on the flash side, so the range must be known to fit first.
    ASSERT_LE(at + mp3.size(), flashBytes.size());
    EXPECT_TRUE(std::equal(mp3.begin(), mp3.end(), flashBytes.begin() + std::ptrdiff_t(at)));

    // Once made, the MP3 is up to date: the next download sends it as it is.
    const auto made = std::filesystem::last_write_time(dir / "speech.mp3");
    // Resetting the report also clears its onLine, so the hook is saved and put back.
    const auto hook = report.onLine;
    report = {};
    report.onLine = hook;
    ASSERT_TRUE(flow->prepare(dir.path()));
    EXPECT_TRUE(report.lines.empty());
    ASSERT_EQ(flow->download().outcome, DownloadOutcome::Success);
    EXPECT_EQ(beforeImage, (std::vector<std::string>{"Establishing a Connection . . .", "Preparing Flash Image . . ."}));
    // An unchanged write time shows that the MP3 was not made again.
    EXPECT_EQ(std::filesystem::last_write_time(dir / "speech.mp3"), made);
}

TEST_F(CompressTest, CompressingLineNamesTheRecording)
{
    bindAudio(doc.record, 3, recording("Hall.WAV"));
    connect();
    std::vector<std::string> texts;
    report.onLine = [&](const std::string& line) {
        if (line == "Preparing Flash Image . . .")
            texts = report.lines;
    };
    ASSERT_TRUE(flow->prepare(dir.path()));
    ASSERT_EQ(flow->download().outcome, DownloadOutcome::Success);
    EXPECT_EQ(texts, (std::vector<std::string>{"Compressing Hall.WAV. . .", "Preparing Flash Image . . ."}));
    // The new extension is lower case although the recording's is upper case.
    EXPECT_TRUE(std::filesystem::exists(dir / "Hall.mp3"));
}

TEST_F(CompressTest, CapacityCountsTheMp3ThatWillBeMade)
{
    const ConvertSettings speech = presetSettings(ConvertPreset::Speech);
    struct Case {
        // At 64 kbit/s, the bitrate measured in the first test, 600 seconds need about 4,688 KB
        // and 1100 seconds about 8,594 KB, against 8192 KB of memory. The 600-second WAV itself
        // has 9,375 KB, so that case passes only because the MP3 is counted.
        int seconds;
        bool passes;
    } cases[] = {{600, true}, {1100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        ProjectRecord record = newRecord(8192);
        bindAudio(record, 1, longSilentWav(dir / "long.wav", c.seconds));
        RecordingReport rep;
        RecordingMessages msg;
        const CapacityCheck check = checkMemoryCapacity(record, rep, msg);
        const std::uint64_t bytes = estimateOutput(std::int64_t(c.seconds) * 8000, 8000, speech).bytes;
        // Two 512-byte blocks make one KB, and the added 1 rounds up: 5 + 8 blocks are 13, and 14
        // / 2 gives 7 KB.
        EXPECT_EQ(check.requiredKB, std::int64_t((5 + reservedBlocks(bytes) + 1) / 2));
        EXPECT_EQ(check.passed, c.passes);
        if (!c.passes) {
            ASSERT_EQ(rep.lines.size(), 1u);
            // rfind() with position 0 looks at the start of the line only, so this is a test for a
            // prefix.
            EXPECT_EQ(rep.lines[0].rfind("There are not enough memory available", 0), 0u) << rep.lines[0];
        }
    }
}

TEST_F(CompressTest, AFailureOrAbortEndsBeforeTheErase)
{
    struct Case {
        const char* name;
        std::function<void(CompressTest&)> fault;
        DownloadOutcome outcome;
        std::string reason;
    };
    const Case cases[] = {
        {"not audio after the pre-checks",
         [](CompressTest& t) { std::ofstream(t.dir / "speech.wav") << "no longer a recording"; },
         DownloadOutcome::FileError, ": is not a recording that can be decoded"},
        {"abort while compressing",
         [](CompressTest& t) { t.pump.hook = [&t] { t.flow->requestAbort(); }; }, DownloadOutcome::Aborted, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.record = newRecord(8192);
        doc.record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
        // Made anew for each case, because the first case overwrites the recording with text.
        bindAudio(doc.record, 1, recording("speech.wav"));
        report = {};
        pump.hook = nullptr;
        connect();
        // A marker for the erase: erasing would turn this byte back to 0xFF. It is set after
        // connect(), which replaces the unit.
        unit->flashMemory().program(100, 0x00);
        ASSERT_TRUE(flow->prepare(dir.path()));
        // The fault has to come after prepare(), which would turn down an unreadable recording
        // itself.
        c.fault(*this);
        const DownloadResult r = flow->download();
        pump.hook = nullptr;
        EXPECT_EQ(r.outcome, c.outcome);
        if (!c.reason.empty()) {
            EXPECT_EQ(r.errorText.rfind(dir / "speech.wav" + c.reason, 0), 0u) << r.errorText;
            EXPECT_TRUE(has(report.lines, r.errorText));
        }
        EXPECT_EQ(report.last(), std::string(kCompressFailedNothingErased));
        EXPECT_EQ(unit->flashByte(100), 0x00);
        // A failed or aborted conversion must leave no MP3 behind, not even a partial one.
        EXPECT_FALSE(std::filesystem::exists(dir / "speech.mp3"));
        EXPECT_FALSE(flow->actions().busy);
        EXPECT_FALSE(flow->actions().closeAborts);
    }
}

TEST_F(CompressTest, PrechecksNameARecordingThatCannotBeCompressed)
{
    std::ofstream(dir / "notes.wav") << "minutes of the meeting";
    bindAudio(doc.record, 1, dir / "notes.wav");
    bindAudio(doc.record, 2, dir / "gone.wav");
    connect();
    EXPECT_FALSE(flow->prepare(dir.path()));
    // The missing file is reported alone. notes.wav cannot be decoded either, but that comes up
    // only when no file is missing.
    EXPECT_EQ(report.lines, (std::vector<std::string>{"One or more audio files have not been found!",
                                                       "The following files are missing:", dir / "gone.wav"}));
    std::filesystem::remove(dir / "project.psf");
    // Empties the entry of the missing file, so that the second prepare() gets as far as looking
    // into notes.wav.
    doc.record.audio(2) = {};
    connect();
    report = {};
    EXPECT_FALSE(flow->prepare(dir.path()));
    ASSERT_FALSE(report.lines.empty());
    EXPECT_EQ(report.lines.back().rfind(dir / "notes.wav: is not a recording that can be decoded", 0), 0u)
        << report.lines.back();
}
