// vornctl convert, assign --convert, and mp3info's mark for files that do not
// suit the unit.
#include "audio/mp3fixture.h"
#include "convert/audiofixture.h"
#include "download/downloadfixture.h"
#include "support/clirun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vorn;
using namespace vorn::convtest;
using vorn::dltest::readBytes;
using vorn::dltest::TempFolder;
using vorn::test::CliRun;
using vorn::test::vornctl;

namespace {

// Runs vornctl command lines and checks the exit status, the printed text and the files left
// behind. Status 2 stands for arguments that are wrong in themselves, status 1 for a command that
// was understood but refused because of a file or the project. The MP3s made are read back with
// analyseMp3, and project files are compared byte by byte where a refusal must not touch them.
bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

TEST(VornctlConvert, ConvertsWithPresetAndOptions)
{
    TempFolder dir;
    Recording r;
    r.silenceBefore = 0.5;
    r.seconds = 1.5;
    const std::string wav = makeRecording(dir / "in.wav", r);
    CliRun run = vornctl("convert " + wav + " " + (dir / "out.mp3") + " --preset music --trim -50 --loudness -16");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(contains(run.out, "Converted " + wav + " to " + (dir / "out.mp3") + ": 44100 Hz, 128 kbit/s, Joint "
                                                                                    "Stereo"))
        << run.out;
    EXPECT_TRUE(contains(run.out, "levelled by")) << run.out;
    const Mp3Facts f = analyseMp3(dir / "out.mp3");
    EXPECT_EQ(f.bitrate, 128);
    // The source lasts 0.5 + 1.5 = 2 s, so this holds only if the leading silence was trimmed. The
    // 0.1 s leaves room for the encoder's delay and padding, (1728 + 1152) / 44100 = 0.065 s.
    EXPECT_LE(f.seconds, 1.5 + 0.1);

    run = vornctl("convert " + wav + " " + (dir / "speech.mp3") + " --bitrate 48 --rate 22050");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(analyseMp3(dir / "speech.mp3").rate, 22050);
    EXPECT_EQ(analyseMp3(dir / "speech.mp3").bitrate, 48);
    // No preset was named, so Mono comes from the default settings; --bitrate and --rate replace
    // only their own values.
    EXPECT_EQ(analyseMp3(dir / "speech.mp3").mode, "Mono");
}

TEST(VornctlConvert, BadUsageAndRefusals)
{
    TempFolder dir;
    Recording r;
    r.seconds = 0.5;
    const std::string wav = makeRecording(dir / "in.wav", r);
    std::ofstream(dir / "letter.wav") << "Dear Sir";
    struct Case {
        std::string args;
        int status;
        std::string said;
    };
    // The first five rows fail on their arguments, the last two on the files they name. 320 kbit/s
    // exists for MPEG-1 Layer III, but at 22050 Hz the format is MPEG-2, which ends at 160, so the
    // rate and bit rate have to be judged together.
    const Case cases[] = {
        {"convert " + wav, 2, "wants IN and OUT.mp3"},
        {"convert " + wav + " x.mp3 --preset loud", 2, "--preset wants speech, music or hq"},
        {"convert " + wav + " x.mp3 --rate 48000", 2, "the sample rate 48000 Hz is not one the unit plays"},
        {"convert " + wav + " x.mp3 --bitrate 320 --rate 22050", 2, "the bit rate 320 kbit/s is not offered"},
        {"convert " + wav + " x.mp3 --trim loud", 2, "--trim wants a level in dBFS"},
        {"convert " + (dir / "letter.wav") + " " + (dir / "x.mp3"), 1,
         dir / "letter.wav: is not a recording that can be decoded"},
        {"convert " + wav + " " + wav, 1, wav + ": is the recording being converted"},
    };
    for (const Case& c : cases) {
        const CliRun run = vornctl(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.out;
        EXPECT_TRUE(contains(run.out, c.said)) << c.args << "\n" << run.out;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "x.mp3"));
    EXPECT_EQ(std::filesystem::file_size(wav), std::filesystem::file_size(dir / "in.wav"));
}

TEST(VornctlConvert, AssignConvertsIntoTheProjectFolderAndBinds)
{
    TempFolder dir;
    std::filesystem::create_directory(dir / "rec");
    Recording r;
    r.seconds = 1.0;
    // The recording keeps the default WAV format under a .flac name, so it has to be recognised by
    // its content. It lies in a subfolder, while the MP3 is expected beside the project.
    const std::string wav = makeRecording(dir / "rec/bell.flac", r);
    const std::string psf = dir / "p.psf";
    ASSERT_EQ(vornctl("new " + psf + " --memory 8").status, 0);
    ASSERT_EQ(vornctl("set " + psf + " hw 1 --priority 1").status, 0);
    CliRun run = vornctl("assign " + psf + " hw 1 " + wav + " --convert --preset hq");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(contains(run.out, "plays audio file 1: " + (dir / "bell.mp3") + " (44100 Hz, 192 kbit/s")) << run.out;
    EXPECT_EQ(analyseMp3(dir / "bell.mp3").bitrate, 192);

    // The same target again, without --replace. The bit rate of 192 read afterwards shows that the
    // MP3 made with the hq preset is still in place.
    run = vornctl("assign " + psf + " hw 1 " + wav + " --convert");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_TRUE(contains(run.out, dir / "bell.mp3: already exists (--replace converts over it)")) << run.out;
    EXPECT_EQ(analyseMp3(dir / "bell.mp3").bitrate, 192);

    run = vornctl("assign " + psf + " hw 1 " + wav + " --preset music");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_TRUE(contains(run.out, "--preset goes with --convert")) << run.out;
}

// A project in a folder whose name the record cannot store: the conversion
// succeeds, the bind is refused. The MP3 made for it goes again; one that
// stood there before (converted over with --replace) stays.
TEST(VornctlConvert, AssignRemovesTheMp3ItMadeWhenTheBindIsRefused)
{
    TempFolder dir;
    Recording r;
    r.seconds = 0.5;
    const std::string wav = makeRecording(dir / "bell.wav", r);
    const std::string folder = dir / "\xe9\x9f\xb3";  // not in Windows-1252
    std::filesystem::create_directory(folder);
    const std::string psf = folder + "/p.psf";
    ASSERT_EQ(vornctl("new " + psf + " --memory 8").status, 0);
    ASSERT_EQ(vornctl("set " + psf + " hw 1 --priority 1").status, 0);
    // Taken after the set command, so that any later difference comes from an assign. A refused
    // bind must not write to the project, even though the conversion before it succeeded.
    const std::vector<std::uint8_t> project = readBytes(psf);

    CliRun run = vornctl("assign " + psf + " hw 1 " + wav + " --convert");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_FALSE(std::filesystem::exists(folder + "/bell.mp3")) << run.out;
    EXPECT_EQ(readBytes(psf), project);

    // Now a file of that name stands there before the command runs, which is what decides whether
    // the MP3 is removed again.
    std::ofstream(folder + "/bell.mp3") << "an older file";
    run = vornctl("assign " + psf + " hw 1 " + wav + " --convert --replace");
    EXPECT_EQ(run.status, 1) << run.out;
    // Only its existence is checked: by the time the bind is refused, the older text has been
    // converted over and cannot be expected back.
    EXPECT_TRUE(std::filesystem::exists(folder + "/bell.mp3")) << run.out;
    EXPECT_EQ(readBytes(psf), project);
}

TEST(VornctlConvert, Mp3InfoMarksFilesThatDoNotSuitTheUnit)
{
    TempFolder dir;
    vorn::testing::Bytes b;
    // The length follows from the header: 144 * 128000 / 48000 = 384 bytes. With frames of just
    // that size, each next header stands where a reader looks for it.
    const vorn::testing::Bytes header48k = {0xFF, 0xFB, 0x94, 0x64};  // MPEG-1 III 128 kbit/s 48000 Hz, 384 bytes
    for (int i = 0; i < 20; ++i)
        vorn::testing::frame(b, header48k, 384);
    std::ofstream(dir / "dvd.mp3", std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                           std::streamsize(b.size()));
    const CliRun run = vornctl("mp3info " + (dir / "dvd.mp3"));
    // An unsuitable file is a finding, not a failure, so the status stays 0.
    EXPECT_EQ(run.status, 0);
    // The leading spaces and the line break pin the whole line, including the advice with the
    // file's own path in it.
    EXPECT_TRUE(contains(run.out, "  Fit for the unit:   no: sample rate 48000 Hz (vornctl convert " +
                                      (dir / "dvd.mp3") + " NEW.mp3 makes one that is)\n"))
        << run.out;
    const CliRun json = vornctl("mp3info --json " + (dir / "dvd.mp3"));
    EXPECT_TRUE(contains(json.out, "\"fitForUnit\": false")) << json.out;
    EXPECT_TRUE(contains(json.out, "\"sample rate 48000 Hz\"")) << json.out;
}
