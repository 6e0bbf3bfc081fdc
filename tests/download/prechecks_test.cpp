/*
 * Builds project records in memory over small files in a temporary folder, runs the download's
 * pre-checks on them and compares the report text, the beeps and the result fields exactly. Most
 * tests go through the fixture's run(), which works on members that stay alive for the whole test,
 * so a test that runs more than once resets what would add up. The last two tests also go through
 * DownloadWorkflow::prepare(), which turns the same findings into a next page and a set of offered
 * buttons, over a port that fails the test when touched.
 */
#include "download/downloadworkflow.h"
#include "edit/incompleteline.h"

#include "base/fileerror.h"

#include "download/downloadfixture.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::dltest;

namespace {

// A port that must not be reached: the pre-checks never talk to the unit.
class UntouchablePort : public PortIo {
public:
    // ADD_FAILURE records the failure but does not leave the function, so a value must still be
    // returned; 0xFF is also what the station fixture's Socket reads with nothing plugged in.
    std::uint8_t in(std::uint16_t) override
    {
        ADD_FAILURE() << "the port was read";
        return 0xFF;
    }
    void out(std::uint16_t, std::uint8_t) override { ADD_FAILURE() << "the port was written"; }
    std::string describe() const override { return "no port"; }
};

class PrecheckTest : public ::testing::Test {
protected:
    // Takes the members as they are at the call, so a test changes record between calls to check
    // another project.
    PrecheckResult run() { return runPrechecks(record, report, messages, pump, clock); }

    TempFolder dir;
    ProjectRecord record = newRecord();
    RecordingReport report;
    RecordingMessages messages;
    CountingPump pump;
    FakeClock clock;
};

}  // namespace

TEST_F(PrecheckTest, EventWithoutAudioFileIsFoundPerIndexHardwareRs485Timer)
{
    // The lowest slot number is reported first, whatever its kind: hardware 3 with RS485 1 names
    // RS485 trigger 1, and 5, 9, 4 names Timer 4. At equal numbers hardware goes before the timer,
    // so 2 and 2 names Trigger 2.
    struct Case {
        int hardware, rs485, timer;  // slot numbers programmed without audio (0: none)
        std::string want;
        std::string line;  // the event it names, under the text
    } cases[] = {
        {3, 1, 0,
         "One or more RS485 trigger(s) do not have an associated audio file selected, please delete the "
         "RS485 trigger or choose an audio file to associate with this RS485 trigger!",
         "RS485 trigger 1: no priority, no audio file"},
        {2, 0, 2,
         "One or more trigger(s) do not have an associated audio file selected, please delete the "
         "trigger or choose an audio file to associate with this trigger!",
         "Trigger 2: no priority, no audio file"},
        {5, 9, 4,
         "One or more schedule(s) do not have an associated audio file selected, please delete the "
         "scheduled trigger or choose an audio file to associate with this trigger!",
         "Timer 4: no priority, no audio file, no active day"},
    };
    for (const auto& c : cases) {
        record = newRecord();
        // With a file in entry 1 the nothing-to-download rule cannot be what fails the run. The
        // slots below are only marked as programmed and do not refer to it.
        bindAudio(record, 1, makeFile(dir / "a.mp3", 100));
        if (c.hardware)
            record.hardware(c.hardware).programmed = 1;
        if (c.rs485)
            record.rs485(c.rs485).programmed = 1;
        if (c.timer)
            record.timer(c.timer).programmed = 1;
        // The count runs on across cases; without the reset the second case would see 2.
        messages.beeps = 0;
        PrecheckResult r = run();
        EXPECT_TRUE(r.failed);
        // The report is not cleared here between cases, so this also requires each run to start it
        // afresh.
        EXPECT_EQ(report.lines, (std::vector<std::string>{c.want, c.line}));
        EXPECT_EQ(messages.beeps, 1);
    }
}

TEST_F(PrecheckTest, NothingToDownloadWithoutAudioFiles)
{
    PrecheckResult r = run();
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.audioFileCount, 0);
    EXPECT_EQ(report.lines, std::vector<std::string>{
                                "No Trigger(s) or Schedule(s) has been generated, there is nothing to download!"});
}

TEST_F(PrecheckTest, MissingFilesAreListedInEntryOrder)
{
    // The path is only named, not created, which is what makes entries 2 and 7 missing.
    bindAudio(record, 2, dir / "second.mp3");
    bindAudio(record, 3, makeFile(dir / "here.mp3", 10));
    bindAudio(record, 7, dir / "seventh.mp3");
    PrecheckResult r = run();
    EXPECT_TRUE(r.failed);
    // Bound entries count whether or not their file exists: 2, 3 and 7 give 3.
    EXPECT_EQ(r.audioFileCount, 3);
    EXPECT_EQ(report.lines, (std::vector<std::string>{"One or more audio files have not been found!",
                                                       "The following files are missing:", dir / "second.mp3",
                                                       dir / "seventh.mp3"}));
    EXPECT_EQ(messages.beeps, 1);
    // Time on the fake clock, so this pins how long the failing run takes without slowing the
    // test.
    EXPECT_EQ(clock.elapsedMs(), 100);
}

// What a line says an event lacks.
TEST(IncompleteEventLine, NamesTheEventAndWhatItLacks)
{
    ProjectRecord r = newRecord();
    // These initializers are positional and the three event types differ in layout, so a field
    // added or moved in one of them shifts the values here.
    r.timer(3) = {1, 5, 0, 0, 0, 1, 0, {}};
    r.hardware(16) = {1, 0, 7, 0, 0, 0, {}};
    r.rs485(62) = {1, 0, 0, 2, 0, {}};
    EXPECT_EQ(incompleteEventLine(r, kKindTimer, 3), "Timer 3: no active day");
    EXPECT_EQ(incompleteEventLine(r, kKindHardwareTrigger, 16), "Trigger 16: no audio file");
    EXPECT_EQ(incompleteEventLine(r, kKindRs485Trigger, 62), "RS485 trigger 62: no priority");
    // Slot 63 is left as newRecord() makes it, so everything it lacks is listed, the priority
    // before the audio file.
    EXPECT_EQ(incompleteEventLine(r, kKindRs485Trigger, 63), "RS485 trigger 63: no priority, no audio file");
}

// A bound file that is not MPEG audio: the unit could not play it.
TEST_F(PrecheckTest, FilesThatAreNotMpegAudioAreListed)
{
    bindAudio(record, 1, makeFile(dir / "a.mp3", 1000));
    bindAudio(record, 2, makeFile(dir / "renamed.wav.mp3", 1000, 1));
    // An MPEG audio frame starts with eleven set bits, which a run of 0x11 bytes never contains;
    // the .mp3 ending alone must not let the file pass.
    std::vector<std::uint8_t> wav(1000, 0x11);
    // Replaces what makeFile wrote. The temporary stream closes at the end of the statement, so
    // the bytes are on disk before run() reads them.
    std::ofstream(dir / "renamed.wav.mp3", std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), 1000);
    // 30 bytes from makeFile are too few to be accepted, while the 100 bytes used in the button
    // mode test are enough.
    bindAudio(record, 5, makeFile(dir / "noise.mp3", 30));
    record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    PrecheckResult r = run();
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(report.lines, (std::vector<std::string>{"One or more files are not MP3 compatible audio files!",
                                                       "The following files are not MPEG audio, the VORN Hardware "
                                                       "cannot play them:",
                                                       dir / "renamed.wav.mp3", dir / "noise.mp3"}));
    EXPECT_EQ(messages.beeps, 1);
}

TEST_F(PrecheckTest, CompleteProjectPassesIntoTheCapacityRule)
{
    bindAudio(record, 1, makeFile(dir / "a.mp3", 1000));
    bindAudio(record, 2, makeFile(dir / "b.mp3", 1000));
    record.hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    PrecheckResult r = run();
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.audioFileCount, 2);
    EXPECT_TRUE(report.lines.empty());

    // Only the memory size changes between the two runs. The files hold 2000 bytes, less than 4
    // KB, so the estimate must count more than the sound data.
    record.memorySizeKB.set(4);  // below the estimate
    EXPECT_TRUE(run().failed);
}

// The dialog's button mode after the pre-checks.
TEST_F(PrecheckTest, ButtonModesFollowTheOutcomeAndTheReadOnlyFlag)
{
    UntouchablePort port;
    Link link(port, clock, pump);
    ProjectDocument doc;
    doc.record = newRecord();
    // The workflow follows doc itself: the changes to it further down take effect at the next
    // prepare().
    DownloadWorkflow flow(doc, link, clock, pump, messages, report);

    EXPECT_FALSE(flow.prepare(dir.path()));  // nothing to download
    EXPECT_EQ(flow.nextPage(), kPageTriggerDetails);
    EXPECT_TRUE(flow.actions().leadsToTriggerDetails);
    EXPECT_TRUE(flow.actions().downloadOffered);

    doc.readOnly = true;
    messages.beeps = 0;
    EXPECT_FALSE(flow.prepare(dir.path()));
    EXPECT_EQ(flow.nextPage(), kPageEnd);
    EXPECT_FALSE(flow.actions().leadsToTriggerDetails);
    EXPECT_FALSE(flow.actions().downloadOffered);
    EXPECT_EQ(messages.beeps, 2);  // the pre-check's and the read-only one
    EXPECT_EQ(flow.download().outcome, DownloadOutcome::NotOffered);

    // readOnly is still set here, so a read-only project that passes the checks is offered for
    // download; only the failed one was refused.
    bindAudio(doc.record, 1, makeFile(dir / "a.mp3", 100));
    EXPECT_TRUE(flow.prepare(dir.path()));
    EXPECT_EQ(flow.nextPage(), kPageEnd);
    EXPECT_TRUE(flow.actions().downloadOffered);
    EXPECT_FALSE(flow.actions().leadsToTriggerDetails);
    EXPECT_FALSE(flow.actions().clockUpdateOffered);
    EXPECT_FALSE(flow.actions().closeAborts);
}

// The pre-checks look at the file that will be sent: a WAV entry's MP3
// namesake, or the recording the download makes it from. One that is there but is no regular file (a FIFO would hang the
// download) is a file error at once, which the dialog shows as a failure.
TEST_F(PrecheckTest, TheFileThatWillBeSentIsChecked)
{
    // Without its namesake, a WAV entry is compressed by the download: the
    // recording itself must be one.
    makeFile(dir / "song.wav", 100);
    bindAudio(record, 1, dir / "song.wav");
    try {
        run();
        ADD_FAILURE() << "passed";
    } catch (const FileError& e) {
        // rfind with position 0 matches only at the start, so the message must begin with the full
        // path and this text; whatever follows is left open.
        EXPECT_EQ(std::string(e.what()).rfind(dir / "song.wav: is not a recording that can be decoded", 0), 0u)
            << e.what();
    }

    for (const std::string name : {"song.mp3", "other.mp3"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0644), 0);
        record = newRecord();
        // The first round binds song.wav, still there from above, and puts the FIFO at its MP3
        // namesake; the second binds the FIFO directly.
        bindAudio(record, 1, dir / (name == "song.mp3" ? "song.wav" : name));
        // runPrechecks lets the error out, whereas prepare() below catches it, returns false and
        // puts its text last in the report.
        EXPECT_THROW(run(), FileError);

        UntouchablePort port;
        Link link(port, clock, pump);
        ProjectDocument doc;
        doc.record = record;
        DownloadWorkflow flow(doc, link, clock, pump, messages, report);
        EXPECT_FALSE(flow.prepare(dir.path()));
        // Must end the test on an empty report, since back() on an empty vector is undefined.
        ASSERT_FALSE(report.lines.empty());
        EXPECT_EQ(report.lines.back(), dir / name + ": not a regular file");
    }
}
