// Spoken announcements and the lead-in: each result decoded again, its
// leading silence and loudness measured; and what is refused.
#include "convert/announcement.h"

#include "convert/audiofixture.h"
#include "download/downloadfixture.h"
#include "support/runprogram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace vorn {
namespace {

using namespace convtest;
using dltest::TempFolder;

// Only the text is set; voice, speed and chime keep the defaults of Announcement, so a test that
// changes one field of the result tries that field alone.
Announcement saying(const std::string& text)
{
    Announcement a;
    a.text = text;
    return a;
}

// The cases below expect the first 30 characters of this sentence as the title, "Fire drill.
// Please leave the b", so a change of wording must be carried over there.
constexpr const char* kSentence = "Fire drill. Please leave the building by the nearest exit.";

// Seconds before the first sample above -50 dBFS in a decoded file; its
// whole length when none is.
double leadingSilence(const std::string& path, double* seconds = nullptr)
{
    // libsndfile wants the format field zero when it opens a file for reading, hence the braces.
    SF_INFO info{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    EXPECT_NE(sf, nullptr) << path;
    if (!sf)
        return -1;
    std::vector<float> block(static_cast<std::size_t>(4096 * info.channels));
    // Both count frames, not samples; first stays -1 until a loud sample turns up.
    std::int64_t at = 0, first = -1;
    sf_count_t got;
    while ((got = sf_readf_float(sf, block.data(), 4096)) > 0) {
        // The search ends at the first hit, but the outer loop reads on to the end, since at must
        // become the whole length. Dividing by the channels turns a sample index into a frame:
        // sample 9 of a stereo block is frame 4. The threshold 0.00316 is 10^(-50/20).
        for (sf_count_t i = 0; i < got * info.channels && first < 0; ++i)
            if (std::fabs(block[static_cast<std::size_t>(i)]) > 0.00316f)
                first = at + i / info.channels;
        at += got;
    }
    sf_close(sf);
    if (seconds)
        *seconds = double(at) / info.samplerate;
    return double(first < 0 ? at : first) / info.samplerate;
}

// The decoder's delay and the encoder's padding before the first sample.
constexpr double kCodecDelay = 0.05;

// Each case makes an MP3 in its own way and then goes through the same checks: title, leading
// silence, length, loudness or gain, and true peak.
TEST(Announcement, ConversionsDecodedAgain)
{
    TempFolder dir;
    Recording chimeRec;
    chimeRec.rate = 44100;
    // This silence belongs to the chime file and must not add to the lead-in: the chime case
    // allows at most 1.0 + 0.05 + 0.06 = 1.11 s before the first sound, which 1.3 s would miss.
    chimeRec.silenceBefore = 0.3;
    chimeRec.seconds = 0.6;
    chimeRec.frequency = 880;
    const std::string chime = makeRecording(dir / "chime.wav", chimeRec);
    Recording tone;
    tone.seconds = 2.0;
    const std::string wav = makeRecording(dir / "tone.wav", tone);
    Recording padded = tone;
    // Without the trim these 1.5 s would stay in front of the tone; the trim case accepts no more
    // than 0.61 s, its own lead-in of 0.5 s and the tolerance.
    padded.silenceBefore = 1.5;
    const std::string paddedWav = makeRecording(dir / "padded.wav", padded);
    Recording blip = tone;
    // Shorter than the 400 ms block of the loudness meter, so this case is judged by the gain and
    // not by a measured loudness.
    blip.seconds = 0.15;
    blip.level = 0.02;
    const std::string blipWav = makeRecording(dir / "blip.wav", blip);

    const ConvertSettings speech = announcementSettings();
    // The settings come in by value, so the shared speech, levelled and trimmed stay as they are
    // for the other cases.
    auto with = [](ConvertSettings s, double leadIn) {
        s.leadInSeconds = leadIn;
        return s;
    };
    ConvertSettings levelled = presetSettings(ConvertPreset::Speech);
    levelled.loudnessLufs = -16.0;
    ConvertSettings trimmed = levelled;
    trimmed.trimDbfs = -50.0;

    struct Case {
        const char* name;
        std::function<ConvertOutcome(const std::string& out)> make;
        double leadIn;           // expected leading silence, before the codec's delay
        double minSeconds;       // the result at least this long
        bool loudnessMeasured;  // long enough for the integrated loudness
        double target;
        std::string title;
    };
    // The lambdas hold references to the locals above and run only in the loop below, while those
    // locals still live.
    const Case cases[] = {
        {"text only", [&](const std::string& out) { return makeAnnouncement(saying(kSentence), out, speech); }, 0.0, 2.0,
         true, kAnnouncementLoudnessLufs, "Fire drill. Please leave the b"},
        {"text with chime",
         [&](const std::string& out) {
             Announcement a = saying(kSentence);
             a.chime = chime;
             return makeAnnouncement(a, out, with(speech, 1.0));
         },
         1.0, 3.5, true, kAnnouncementLoudnessLufs, "Fire drill. Please leave the b"},
        {"lead-in on a WAV", [&](const std::string& out) { return convertToMp3(wav, out, with(levelled, 2.0)); }, 2.0,
         4.0, true, -16.0, ""},
        {"trim with lead-in",
         [&](const std::string& out) { return convertToMp3(paddedWav, out, with(trimmed, 0.5)); }, 0.5, 2.5, true,
         -16.0, ""},
        {"150 ms chime levelled", [&](const std::string& out) { return convertToMp3(blipWav, out, levelled); }, 0.0,
         0.15, false, -16.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = dir / (std::string(c.name) + ".mp3");
        // Declared outside the macro, because ASSERT_NO_THROW runs its statement in a block of its
        // own and the outcome is needed afterwards.
        ConvertOutcome o;
        ASSERT_NO_THROW(o = c.make(out));
        EXPECT_EQ(o.title, c.title);
        // The title is checked twice, as reported by the conversion and as read back from the tag
        // in the file.
        EXPECT_EQ(analyseMp3(out).title, c.title);
        double length = 0;
        const double lead = leadingSilence(out, &length);
        // For a lead-in of 2.0 s the accepted range is 1.99 to 2.11 s.
        EXPECT_GE(lead, c.leadIn - 0.01);
        EXPECT_LE(lead, c.leadIn + kCodecDelay + 0.06);
        EXPECT_GE(length, c.minSeconds);
        const Loudness l = measureLoudness(out);
        if (c.loudnessMeasured)
            EXPECT_NEAR(l.lufs, c.target, 1.5);
        else
            EXPECT_GT(o.gainDb, 15.0);  // a peak of -34 dBFS raised towards the target
        // Lossy coding shifts the peaks a little, so half a decibel over the ceiling is let
        // through.
        EXPECT_LE(l.truePeakDb, kTruePeakCeilingDb + 0.5);
    }

    // True silence is still refused, and leaves nothing.
    Recording silence;
    silence.seconds = 1.0;
    silence.level = 0.0;
    const std::string quiet = makeRecording(dir / "quiet.wav", silence);
    try {
        // A lead-in is asked for as well, so the refusal must also hold when silence is to be put
        // in front.
        convertToMp3(quiet, dir / "quiet.mp3", with(levelled, 1.0));
        ADD_FAILURE() << "silence was levelled";
    } catch (const ConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("too quiet to be levelled"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "quiet.mp3"));
}

// The two problem functions return a sentence, or an empty string when there is nothing to object
// to, as for the accented text below; speak throws instead.
TEST(Announcement, RefusalsAndNames)
{
    EXPECT_EQ(announcementProblem(saying("")), kSpeechNoText);
    EXPECT_EQ(announcementProblem(saying(" \t\n ")), kSpeechNoText);
    Announcement unknown = saying("Hello");
    unknown.voice = "xx-nowhere";
    EXPECT_EQ(announcementProblem(unknown), "there is no voice \"xx-nowhere\" (vornctl speak --voices lists them)");
    Announcement fast = saying("Hello");
    // One above the upper limit of 450.
    fast.wordsPerMinute = 451;
    EXPECT_EQ(announcementProblem(fast), "the speed must lie between 80 and 450 words per minute");
    EXPECT_EQ(announcementProblem(saying("Caf\xC3\xA9 ouvert")), "");
    // 0xC3 opens a two-byte UTF-8 sequence, and here the text ends before the second byte.
    EXPECT_EQ(announcementProblem(saying("bad \xC3")), "the text is no valid UTF-8");
    EXPECT_THROW(speak("", "en", 175), SpeechError);

    ConvertSettings s = announcementSettings();
    s.leadInSeconds = 6.0;
    EXPECT_EQ(settingsProblem(s), "the lead-in must lie between 0 and 5 seconds");
    s.leadInSeconds = -0.5;
    EXPECT_EQ(settingsProblem(s), "the lead-in must lie between 0 and 5 seconds");

    // Runs of spaces, tabs and line ends shrink to one space, and those at either end go.
    EXPECT_EQ(speechText("  Fire\tdrill.\r\n Now  "), "Fire drill. Now");
    // Spaces become underscores and punctuation is dropped. Where nothing is left, as for "...",
    // the name falls back to "announcement"; a long one is cut to 32 characters before the
    // extension.
    EXPECT_EQ(announcementFileName("Fire drill. Please leave!", "/p/"), "/p/Fire_drill_Please_leave.mp3");
    EXPECT_EQ(announcementFileName("...", "/p/"), "/p/announcement.mp3");
    EXPECT_EQ(announcementFileName(std::string(50, 'a'), "/p/"), "/p/" + std::string(32, 'a') + ".mp3");

    const std::vector<SpeechVoice> voices = speechVoices();
    EXPECT_TRUE(std::any_of(voices.begin(), voices.end(), [](const SpeechVoice& v) { return v.language == "en"; }));
}

TEST(Announcement, TheTitleIsCutInWindows1252AndTheEstimateCountsTheLeadIn)
{
    TempFolder dir;
    const ConvertOutcome o =
        makeAnnouncement(saying("Caf\xC3\xA9 ouvert \xE2\x80\x93 bienvenue \xC3\xA0 tous les visiteurs"), dir / "fr.mp3",
                         announcementSettings());
    // The accented letters and the dash take one byte each in Windows-1252 but two or three in
    // UTF-8. These 30 characters are 34 bytes in UTF-8, so a cut made before the recoding would
    // lose the end of "tous".
    EXPECT_EQ(o.title, "Caf\xE9 ouvert \x96 bienvenue \xE0 tous");
    EXPECT_EQ(o.title.size(), 30u);

    ConvertSettings s = presetSettings(ConvertPreset::Speech);
    const ConvertEstimate plain = estimateOutput(32000, 32000, s);
    s.leadInSeconds = 2.0;
    const ConvertEstimate led = estimateOutput(32000, 32000, s);
    EXPECT_EQ(led.durationMs, plain.durationMs + 2000);
    // Two seconds at 64 kbit/s are 16000 bytes. A frame at that rate and 32000 Hz takes 288 bytes,
    // so the tolerance is a little over two frames.
    EXPECT_NEAR(double(led.bytes - plain.bytes), 2.0 * 64000 / 8, 600);
}

TEST(VornctlSpeak, SpeaksListsVoicesAndRefuses)
{
    TempFolder dir;
    Recording chimeRec;
    chimeRec.seconds = 0.4;
    const std::string chime = makeRecording(dir / "chime.wav", chimeRec);
    test::RunOptions options;
    // The checks below search run.out alone, so the error messages have to arrive there too.
    options.errIntoOut = true;
    test::ProgramRun run = test::vornctl({"speak", "Doors close in two minutes.", dir / "doors.mp3", "--chime", chime,
                                          "--lead-in", "0.5", "--speed", "160"},
                                         options);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("lead-in 0.50 s"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Title: Doors close in two minutes."), std::string::npos) << run.out;
    EXPECT_EQ(analyseMp3(dir / "doors.mp3").title, "Doors close in two minutes.");

    // The one output rule: an existing file only with --force.
    run = test::vornctl({"speak", "Again", dir / "doors.mp3"}, options);
    // An existing output gives status 1, while the unusable arguments in the table below give 2;
    // scripts can tell them apart.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("already exists (--force replaces it)"), std::string::npos) << run.out;
    EXPECT_EQ(test::vornctl({"speak", "Again", dir / "doors.mp3", "--force"}, options).status, 0);

    run = test::vornctl({"speak", "--voices"}, options);
    ASSERT_EQ(run.status, 0) << run.out;
    // The line break and the tab make "en" the whole first column, so a longer code that ends in
    // "en" does not match.
    EXPECT_NE(run.out.find("\nen\t"), std::string::npos) << run.out;

    struct Refusal {
        std::vector<std::string> args;
        std::string said;
    };
    // The last entry goes through convert, which must hold the lead-in to the same limits as
    // speak.
    const Refusal refusals[] = {
        {{"speak", "", dir / "x.mp3"}, "vornctl speak: there is no text to speak\n"},
        {{"speak", "Hello", dir / "x.mp3", "--voice", "zz"},
         "vornctl speak: there is no voice \"zz\" (vornctl speak --voices lists them)\n"},
        {{"speak", "Hello", dir / "x.mp3", "--lead-in", "6"},
         "vornctl speak: the lead-in must lie between 0 and 5 seconds\n"},
        {{"speak", "Hello", dir / "x.mp3", "--speed", "20"}, "vornctl speak: --speed wants words per minute"},
        {{"convert", chime, dir / "x.mp3", "--lead-in", "6"}, "the lead-in must lie between 0 and 5 seconds"},
    };
    for (const Refusal& r : refusals) {
        run = test::vornctl(r.args, options);
        EXPECT_EQ(run.status, 2) << r.said;
        EXPECT_NE(run.out.find(r.said), std::string::npos) << run.out;
    }
    // Each refusal named this same output, so one look at the end covers the whole table.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.mp3"));
}

}  // namespace
}  // namespace vorn
