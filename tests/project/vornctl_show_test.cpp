// Runs the built vornctl on project files written by the test.
#include "project/project.h"
#include "project/projectmessages.h"
#include "project/tempfolder.h"  // tests/project/
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vorn;
using vorn::test::TempFolder;
using vorn::test::writeBytes;

namespace {

using vorn::test::vornctl;
using Outcome = vorn::test::ProgramRun;

// Each test starts with demo.psf already written from record. Changing record afterwards does not
// touch that file until createProjectFile is called again.
class VornctlShow : public ::testing::Test {
protected:
    void SetUp() override
    {
        project = dir.file("demo.psf");
        auto& r = *record;
        initProject(r);
        // \x80 and \xE9 are the Windows-1252 bytes for the euro sign and e acute, so the output
        // shows whether the text was converted.
        r.title.assign("Front \"Door\" \x80 caf\xE9");
        r.comments.assign("line 1\r\nline 2\\end\x01");
        r.summaryDate.assign("16.12.2026");
        r.memorySizeKB.set(16384);
        r.copyAudioFiles = 1;
        r.downloadStamp.set(4321);
        auto& a = r.audio(4);
        a.path.assign("/music/bell.mp3");
        a.sampleRate.set(44100);
        a.bitRate.set(128);
        a.stereo = 0;
        a.fileKind = 1;
        auto& h = r.hardware(3);
        h.programmed = 1;
        h.polarity = 1;
        h.inputType = 1;
        h.priority = 7;
        h.audioIndex = 4;
        h.description.assign("door bell");
        r.hardware(5).audioIndex = 4;  // not programmed: not listed
        auto& t = r.timer(12);
        t.programmed = 1;
        t.priority = 2;
        // Bit 0 is Monday and bit 6 is Sunday: 0x01 + 0x40 = 0x41, which the JSON shows as 65 and
        // the text form as "Mon Sun".
        t.days = 0x41;
        t.hour = 7;
        t.minute = 30;
        t.audioIndex = 4;
        t.description.assign("wake");
        // The description stays unset here, so the listing has to show an empty one.
        auto& s = r.rs485(62);
        s.programmed = 1;
        s.priority = 250;
        s.audioIndex = 4;
        createProjectFile(project, r);
    }

    TempFolder dir;
    std::string project;
    std::unique_ptr<ProjectRecord> record = std::make_unique<ProjectRecord>();
};

}  // namespace

TEST_F(VornctlShow, JsonHoldsSummaryAndOnlyProgrammedEvents)
{
    Outcome run = vornctl({"show", "--json", project});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& j = run.out;
    // Windows-1252 converted to UTF-8; quote, backslash and control characters escaped.
    EXPECT_NE(j.find("\"title\": \"Front \\\"Door\\\" \u20AC caf\u00E9\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"comments\": \"line 1\\u000D\\u000Aline 2\\\\end\\u0001\""), std::string::npos) << j;
    // Texts that were not set are still present as empty strings, and the stored 1 of
    // copyAudioFiles comes out as true.
    for (const char* key : {"\"subject\": \"\"", "\"author\": \"\"", "\"manager\": \"\"", "\"company\": \"\"",
                            "\"category\": \"\"", "\"keywords\": \"\"", "\"summaryDate\": \"16.12.2026\"",
                            "\"memorySizeKB\": 16384", "\"copyAudioFiles\": true", "\"downloadStamp\": 4321"})
        EXPECT_NE(j.find(key), std::string::npos) << key;

    // The block runs from the opening to the closing bracket, so an additional entry, another key
    // order or a different indentation breaks the match.
    const char* audio = R"("audioFiles": [
    {
      "slot": 4,
      "path": "/music/bell.mp3",
      "sampleRate": 44100,
      "bitRate": 128,
      "stereo": false,
      "fileKind": 1
    }
  ])";
    EXPECT_NE(j.find(audio), std::string::npos) << j;
    // Slot 5 has an audio index but is not programmed; if it were listed, the bracket would not
    // close right after slot 3.
    const char* hardware = R"("hardwareTriggers": [
    {
      "slot": 3,
      "polarity": 1,
      "inputType": 1,
      "priority": 7,
      "audioIndex": 4,
      "description": "door bell"
    }
  ])";
    EXPECT_NE(j.find(hardware), std::string::npos) << j;
    const char* timers = R"("timers": [
    {
      "slot": 12,
      "priority": 2,
      "days": 65,
      "hour": 7,
      "minute": 30,
      "audioIndex": 4,
      "description": "wake"
    }
  ])";
    EXPECT_NE(j.find(timers), std::string::npos) << j;
    // This block goes on to the final brace and line end, which pins the RS-485 list as the last
    // key of the object.
    const char* rs485 = R"("rs485Triggers": [
    {
      "slot": 62,
      "priority": 250,
      "audioIndex": 4,
      "description": ""
    }
  ]
})";
    EXPECT_NE(j.find(rs485), std::string::npos) << j;
}

TEST_F(VornctlShow, EmptyProjectGivesEmptyLists)
{
    // Puts the record filled by SetUp back to its initial state; the next line then replaces
    // demo.psf with it.
    initProject(*record);
    createProjectFile(project, *record);
    Outcome run = vornctl({"show", "--json", project});
    ASSERT_EQ(run.status, 0);
    for (const char* list : {"\"audioFiles\": []", "\"hardwareTriggers\": []", "\"timers\": []", "\"rs485Triggers\": []"})
        EXPECT_NE(run.out.find(list), std::string::npos) << list;
}

TEST_F(VornctlShow, TextListsEventsReadablyAndEscapesControls)
{
    Outcome run = vornctl({"show", project});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& t = run.out;
    // The CR LF inside the comments becomes a line break with the second line indented under the
    // first. The backslash stays single here, unlike in JSON, while byte 1 is spelled out as \x01.
    // Polarity 1 reads INVERTED, input type 1 LOOP and stereo 0 mono.
    for (const char* line : {"Title:            Front \"Door\" \u20AC caf\u00E9\n",
                             "Comments:         line 1\n                  line 2\\end\\x01\n",
                             "Memory size:      16384 KB (16 MByte)\n", "Copy audio files: yes\n",
                             "Download stamp:   4321\n", "   4  /music/bell.mp3\n      44100 Hz, 128 kbit/s, mono",
                             "   3  INVERTED, LOOP, priority 7, audio file 4  door bell\n",
                             "  12  07:30 Mon Sun, priority 2, audio file 4  wake\n",
                             "  62  priority 250, audio file 4"})
        EXPECT_NE(t.find(line), std::string::npos) << line << "\n" << t;
    // The one programmed trigger is inverted, so the word NORMAL could only come from slot 5.
    EXPECT_EQ(t.find("NORMAL"), std::string::npos) << "hardware trigger 5 is not programmed";
    EXPECT_EQ(t.find('\x01'), std::string::npos) << "control characters reach the terminal";
}

TEST_F(VornctlShow, BadFilesExitWithOneAndBadUsageWithTwo)
{
    // One byte less than the size of a project file, to show that the size is checked exactly and
    // not just for being non-empty.
    std::vector<char> shortFile(kProjectFileSize - 1, 0);
    writeBytes(dir.file("short.psf"), shortFile.data(), shortFile.size());
    // Only magic.psf gets this changed length; demo.psf was written by SetUp before and stays
    // valid for the usage cases below.
    record->magic2.len = 6;
    createProjectFile(dir.file("magic.psf"), *record);

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 1 means the project file is missing or not valid, status 2 that the command line is
    // wrong. No project and two projects both count as wrong usage, and so do an unknown option
    // and a port name that is not accepted.
    const Case cases[] = {
        {{"show", dir.file("missing.psf")}, 1, kProjectNotFoundText},
        {{"show", "--json", dir.file("short.psf")}, 1, kInvalidProjectFileText},
        {{"show", dir.file("magic.psf")}, 1, kInvalidProjectFileText},
        {{"show", "--json"}, 2, "Usage: vornctl show"},
        {{"show", project, dir.file("magic.psf")}, 2, "Usage: vornctl show"},
        {{"show", "--colour", project}, 2, "unknown option '--colour'"},
        {{"show", "--port", "LPT9", project}, 2, "--port wants"},
    };
    for (const auto& c : cases) {
        Outcome run = vornctl(c.args);
        EXPECT_EQ(run.status, c.status) << ::testing::PrintToString(c.args);
        // Errors go to the error stream alone, so a script that reads the JSON from standard
        // output gets nothing instead of a partial document.
        EXPECT_TRUE(run.out.empty()) << ::testing::PrintToString(c.args);
        // Searched for instead of compared whole, since the program may print more around the
        // message.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << ::testing::PrintToString(c.args) << ": " << run.err;
    }
    // A global option before the command keeps its value, which is not taken
    // for the project.
    Outcome run = vornctl({"--port", "LPT2", "show", project});
    EXPECT_EQ(run.status, 0) << run.err;
}

// The wording is repeated here in full, capitals included, so that an edit of a constant has to be
// made on purpose in both places. STREQ compares the characters, not the pointers.
TEST(ProjectMessages, TextsAreExact)
{
    EXPECT_STREQ(kInvalidProjectFileText, "This is Not a valid VORN-Console project (.psf) file!");
    EXPECT_STREQ(kProjectNotFoundText, "The Project file was not found!");
    EXPECT_STREQ(kReadOnlyProjectText,
                 "The Project Setup File is Read Only! The project can only be viewed \"as is\", and cannot be edited.");
}
