// Conversion of recordings to the unit's MP3, checked through the program's
// own MP3 analysis and a loudness meter on the result.
#include "convert/audiofixture.h"
#include "convert/converter.h"
#include "download/downloadfixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace vorn;
using namespace vorn::convtest;
using vorn::dltest::TempFolder;
using vorn::dltest::readBytes;

namespace {

// A directory is read in no fixed order, so the names are sorted to make two listings comparable.
// Hidden names are included, which is how a scratch file starting with a dot would be noticed.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The encoder adds its delay and pads the last frame: the MP3 is at most
// this much longer than the sound given to it.
double encoderOverhead(const Mp3Facts& f)
{
    // At 32000 Hz this is 1728 / 32000 = 0.054 s plus a frame of 0.036 s, so 0.09 s in all.
    return (576.0 + 1152.0) / f.rate + f.frameSeconds;
}

// Watches a conversion from outside: it notes whether progress ever runs backwards, counts how
// often the conversion asks about cancelling, and can answer yes from a chosen question on.
class Recorder : public ProgressObserver {
public:
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t total) override
    {
        ++calls;
        // Equal values in a row are allowed; only a step back clears the flag, and nothing sets it
        // again.
        if (static_cast<std::int64_t>(done) < last)
            monotonic = false;
        last = static_cast<std::int64_t>(done);
        lastTotal = static_cast<std::int64_t>(total);
    }
    bool cancelled() override
    {
        // Questions are numbered from 0, so cancelAt = 0 cancels at the very first one. Once the
        // number is reached the answer stays yes, and a negative cancelAt never cancels.
        const int at = asked++;
        return cancelAt >= 0 && at >= cancelAt;
    }
    int calls = 0;
    // The -1 lasts until the first report, so it cannot be mistaken for a total that was reported.
    std::int64_t last = 0, lastTotal = -1;
    bool monotonic = true;
    int cancelAt = -1;
    int asked = 0;
};

}  // namespace

TEST(Converter, EveryFormatBecomesTheUnitsMp3)
{
    TempFolder dir;
    struct Case {
        const char* name;
        int format, rate, channels;
        ConvertPreset preset;
        int wantRate, wantBitrate, wantVersion;
        const char* wantMode;
    };
    // Rates are converted up as well as down (22050 to 44100, 48000 to 32000). The mode depends on
    // preset and source together: Speech makes mono out of stereo, while a mono source stays mono
    // under HighQuality too.
    const Case cases[] = {
        {"a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, ConvertPreset::Speech, 32000, 64, 1, "Mono"},
        {"b.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 48000, 2, ConvertPreset::Music, 44100, 128, 1, "Joint Stereo"},
        {"c.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, ConvertPreset::HighQuality, 44100, 192, 1, "Mono"},
        {"d.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 32000, 2, ConvertPreset::HighQuality, 44100, 192, 1,
         "Joint Stereo"},
        {"e.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000, 2, ConvertPreset::Speech, 32000, 64, 1, "Mono"},
        {"f.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, ConvertPreset::Speech, 32000, 64, 1, "Mono"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording r;
        r.format = c.format;
        r.rate = c.rate;
        r.channels = c.channels;
        r.seconds = 2.0;
        r.title = "Tone for the lobby";
        const std::string in = makeRecording(dir / c.name, r);
        ConvertSettings s = presetSettings(c.preset);
        Recorder rec;
        const ConvertOutcome o = convertToMp3(in, dir / (std::string(c.name) + ".mp3"), s, &rec);
        ASSERT_FALSE(o.cancelled);
        const Mp3Facts f = analyseMp3(dir / (std::string(c.name) + ".mp3"));
        EXPECT_TRUE(f.valid);
        EXPECT_EQ(f.layer, 3);
        EXPECT_EQ(f.version, c.wantVersion);
        EXPECT_EQ(f.rate, c.wantRate);
        EXPECT_EQ(f.bitrate, c.wantBitrate);
        EXPECT_EQ(f.mode, c.wantMode);
        // The duration in Mp3Facts is worked out from the data size at one constant bit rate, so
        // the two length checks below mean something only for a file without variable bit rate.
        EXPECT_FALSE(f.vbr);
        // Lossy sources (Ogg, Opus, MP3) carry their own codec's delay.
        const bool lossy = (c.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_OGG ||
                           (c.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
        // One frame may be missing at the lower end. At the upper end the encoder's overhead is
        // added, for Speech 2.09 s, and 0.1 s more where the source was lossy itself.
        EXPECT_GE(f.seconds, 2.0 - f.frameSeconds);
        EXPECT_LE(f.seconds, 2.0 + encoderOverhead(f) + (lossy ? 0.1 : 0.0));
        EXPECT_EQ(o.bytes, std::filesystem::file_size(dir / (std::string(c.name) + ".mp3")));
        // The title must survive from the other containers; for the MP3 source none is asked for.
        if ((c.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG) {
            EXPECT_EQ(f.title, "Tone for the lobby");
        }
        EXPECT_TRUE(rec.monotonic);
        EXPECT_GT(rec.calls, 0);
        // Without a known total there is nothing to compare; with one, the last report has to
        // reach it exactly.
        if (rec.lastTotal > 0) {
            EXPECT_EQ(rec.last, rec.lastTotal);
        }
    }
}

// The estimate is made from the frame count alone, before any encoding, and is then held against
// the size of a file really made.
TEST(Converter, EstimateMatchesTheFileMade)
{
    TempFolder dir;
    Recording r;
    r.seconds = 5.0;
    const std::string in = makeRecording(dir / "a.wav", r);
    for (ConvertPreset p : {ConvertPreset::Speech, ConvertPreset::Music}) {
        ConvertSettings s = presetSettings(p);
        const ConvertOutcome o = convertToMp3(in, dir / "a.mp3", s);
        const ConvertEstimate e = estimateOutput(probeSource(in).frames, 44100, s);
        // The 128 bytes are the size of an ID3v1 tag, which the estimate includes. The tolerance
        // is two MP3 frames: for Speech 2 * 144 * 64000 / 32000 = 576 bytes.
        EXPECT_NEAR(double(e.bytes), double(o.bytes + 128), 2.0 * 1152 / 8 * s.bitrateKbps * 1000 / s.sampleRate)
            << presetName(p);
        EXPECT_EQ(e.durationMs, 5000);
    }
}

TEST(Converter, LevelsToTheLoudnessWithinOneLu)
{
    TempFolder dir;
    // Tones: white noise would lose its top octave to the encoder's low-pass
    // filter, which the meter counts (see the ceiling test for noise).
    struct Case {
        double frequency;
        double level, target;
        ConvertPreset preset;
    };
    // The first two tones lie below their target and must be raised, the third lies above it and
    // must be lowered, so both signs of the gain are tried.
    const Case cases[] = {
        {440, 0.05, -16.0, ConvertPreset::Speech},
        {1000, 0.02, -23.0, ConvertPreset::Music},
        {3000, 0.5, -18.0, ConvertPreset::HighQuality},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Recording r;
        r.frequency = c.frequency;
        r.level = c.level;
        r.seconds = 4.0;
        // Both file names serve for each case again, so from the second round on the conversion
        // also replaces an MP3 that is already there.
        const std::string in = makeRecording(dir / "in.wav", r);
        ConvertSettings s = presetSettings(c.preset);
        s.loudnessLufs = c.target;
        convertToMp3(in, dir / "out.mp3", s);
        const Loudness l = measureLoudness(dir / "out.mp3");
        EXPECT_NEAR(l.lufs, c.target, 1.0);
        EXPECT_LE(l.truePeakDb, kTruePeakCeilingDb + 0.5);
    }
}

// Noise has high peaks for its loudness. When target and ceiling cannot both be met, the ceiling
// has to decide and the result stays quieter than asked.
TEST(Converter, TruePeakCeilingWinsOverTheLoudness)
{
    TempFolder dir;
    Recording r;
    r.noise = true;
    r.level = 0.1;
    r.seconds = 3.0;
    const std::string in = makeRecording(dir / "in.wav", r);
    ConvertSettings s = presetSettings(ConvertPreset::Music);
    s.loudnessLufs = -6.0;  // would push noise far over full scale
    const ConvertOutcome o = convertToMp3(in, dir / "out.mp3", s);
    const Loudness l = measureLoudness(dir / "out.mp3");
    // More than 1 LU short of the target shows that the gain was held back; the positive gain
    // below shows that the sound was still raised.
    EXPECT_LT(l.lufs, -7.0);
    EXPECT_LE(l.truePeakDb, kTruePeakCeilingDb + 0.5);
    EXPECT_GT(o.gainDb, 0.0);
}

// The input lasts 1.0 + 2.0 + 1.5 = 4.5 s, of which the trim may keep only the 2 s of tone.
TEST(Converter, TrimsLeadingAndTrailingSilence)
{
    TempFolder dir;
    Recording r;
    r.channels = 1;
    r.silenceBefore = 1.0;
    r.seconds = 2.0;
    r.silenceAfter = 1.5;
    r.level = 0.3;
    const std::string in = makeRecording(dir / "in.wav", r);
    ConvertSettings s = presetSettings(ConvertPreset::Speech);
    s.trimDbfs = -50.0;
    const ConvertOutcome o = convertToMp3(in, dir / "out.mp3", s);
    const Mp3Facts f = analyseMp3(dir / "out.mp3");
    EXPECT_GE(f.seconds, 2.0 - f.frameSeconds);
    EXPECT_LE(f.seconds, 2.0 + encoderOverhead(f));
    // The tone starts at a zero crossing: its first sample above -50 dBFS
    // follows within a few samples.
    EXPECT_NEAR(double(o.trimmedStart), 44100.0, 5.0);
    // The trimmed amounts count frames at the source's 44100 Hz, not at the 32000 Hz of the
    // result: 1.5 s are 66150 frames.
    EXPECT_NEAR(double(o.trimmedEnd), 1.5 * 44100.0, 5.0);

    // An empty threshold turns trimming off, so the same input must now come out with its full 4.5
    // s.
    s.trimDbfs.reset();
    convertToMp3(in, dir / "whole.mp3", s);
    EXPECT_GE(analyseMp3(dir / "whole.mp3").seconds, 4.5 - f.frameSeconds);
}

// First a folder full of unusable inputs is made, then each is converted onto an existing file. A
// refusal must name its input and its reason, leave the old output as it was, and leave behind
// neither a scratch file nor an open descriptor.
TEST(Converter, RefusesBadInputNamingTheFileAndLeavesNothing)
{
    TempFolder dir;
    Recording tone;
    tone.seconds = 1.0;
    const std::string good = makeRecording(dir / "good.wav", tone);
    std::ofstream(dir / "text.wav") << "This is a letter, not a recording.\n";
    std::ofstream(dir / "empty.wav");
    {
        // A WAV whose sound data was cut off halfway.
        const std::string cut = makeRecording(dir / "cut.wav", tone);
        // The header still promises the full length, so the loss shows only when it is compared
        // with what the file holds.
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    }
    // MP3, Ogg Vorbis and Opus files cut off inside their last frame or page:
    // their decoders would give a shorter recording without a word.
    const struct {
        const char* name;
        int format;
        int rate;
    } cutFormats[] = {
        {"cut.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100},
        {"cut.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100},
        {"cut.opus", SF_FORMAT_OGG | SF_FORMAT_OPUS, 48000},
    };
    for (const auto& f : cutFormats) {
        Recording r = tone;
        r.format = f.format;
        r.rate = f.rate;
        const std::string cut = makeRecording(dir / f.name, r);
        // A tenth is cut away, which leaves the start of the file whole and readable.
        std::filesystem::resize_file(cut, std::filesystem::file_size(cut) * 9 / 10);
    }
    {
        // A header with no sound after it.
        Recording none = tone;
        none.seconds = 0;
        makeRecording(dir / "zero.wav", none);
    }
    {
        // Two hours at 8 kHz: a sparse file, so that the test stays small.
        Recording head = tone;
        head.rate = 8000;
        head.channels = 1;
        // Eight frames are enough, since only the header is kept; it is rewritten below to promise
        // two hours.
        head.seconds = 0.001;
        const std::string p = makeRecording(dir / "long.wav", head);
        // Seconds times rate times two bytes per sample: 115200000 bytes. As an MP3 at 8000 bytes
        // a second the two hours would need 57600000 bytes, far above the limit of 16777215 set
        // below.
        const std::uint64_t data = 2ull * 3600 * 8000 * 2;
        std::vector<std::uint8_t> b = readBytes(p);
        // The end is moved back by one because the string literal carries a closing zero that is
        // not part of the chunk's name.
        const auto at = std::search(b.begin(), b.end(), std::begin("data"), std::end("data") - 1) - b.begin();
        ASSERT_LT(std::size_t(at), b.size());
        // WAV numbers are little-endian, so the lowest byte goes first.
        const auto put32 = [&](std::size_t off, std::uint64_t v) {
            for (int i = 0; i < 4; ++i)
                b[off + i] = static_cast<std::uint8_t>(v >> (8 * i));
        };
        // The size of the sound data follows the four letters of the chunk's name.
        put32(std::size_t(at) + 4, data);
        // The RIFF size counts the file without its first 8 bytes. With the sound data named at
        // offset 36 that is 36 + 8 + 115200000 - 8 = 115200036.
        put32(4, std::size_t(at) + 8 + data - 8);
        b.resize(std::size_t(at) + 8);
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        // Growing the file leaves a hole that reads as zeros and takes next to no disk space, yet
        // the length now agrees with both size fields.
        std::filesystem::resize_file(p, b.size() + data);
    }
    {
        // Sample rates far below any a unit plays (the meter crashed on
        // 16 Hz; 1 Hz took gigabytes in the resampler).
        for (int rate : {1, 16, 40, 3999}) {
            Recording low = tone;
            low.rate = rate;
            low.channels = 1;
            // Twenty frames at each rate, so that even the file at 1 Hz stays tiny.
            low.seconds = 20.0 / rate;
            makeRecording(dir / ("rate" + std::to_string(rate) + ".wav"), low);
        }
        // Float recordings holding NaN or infinity.
        for (const auto& [name, bad] : {std::pair{"nan.wav", NAN}, std::pair{"inf.wav", -INFINITY}}) {
            SF_INFO info{};
            info.samplerate = 44100;
            info.channels = 1;
            // Only a float format can hold such values; PCM samples are integers.
            info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
            SNDFILE* sf = sf_open((dir / name).c_str(), SFM_WRITE, &info);
            ASSERT_NE(sf, nullptr);
            std::vector<float> samples(44100, 0.25f);
            // The bad sample sits two thirds into the sound, so looking at the header or the first
            // block does not find it.
            samples[30000] = bad;
            sf_writef_float(sf, samples.data(), static_cast<sf_count_t>(samples.size()));
            sf_close(sf);
        }
    }
    // Opening a pipe for reading waits until someone writes to it. The conversion has to refuse it
    // without getting stuck there, or the test would hang.
    ASSERT_EQ(mkfifo((dir / "pipe.wav").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.wav");

    ConvertSettings unit = presetSettings(ConvertPreset::Speech);
    unit.maxOutputBytes = (1u << 24) - 1;
    struct Case {
        std::string input;
        ConvertSettings settings;
        std::string reason;
    };
    ConvertSettings badRate = unit, badBitrate = unit, badTrim = unit, badLoudness = unit;
    // 48000 Hz is an ordinary MP3 rate, but the settings allow only what the unit plays.
    badRate.sampleRate = 48000;
    badBitrate.bitrateKbps = 8;
    badTrim.trimDbfs = 3.0;
    badLoudness.loudnessLufs = -80.0;
    ConvertSettings silentTrim = unit;
    silentTrim.trimDbfs = -20.0;
    ConvertSettings quiet = unit;
    quiet.loudnessLufs = -16.0;
    Recording faint = tone;
    // A peak of -80 dBFS: under the trim threshold of -20 dBFS, and also under the meter's gate,
    // so one recording serves both refusals.
    faint.level = 0.0001;
    const std::string faintPath = makeRecording(dir / "faint.wav", faint);
    const Case cases[] = {
        {dir / "text.wav", unit, "is not a recording that can be decoded"},
        {dir / "empty.wav", unit, "is empty"},
        {dir / "cut.wav", unit, "is cut short"},
        {dir / "cut.mp3", unit, "is damaged or cut short: its last MPEG frame is incomplete"},
        {dir / "cut.ogg", unit, "is damaged or cut short: its last Ogg page is missing"},
        {dir / "cut.opus", unit, "is damaged or cut short: its last Ogg page is missing"},
        {dir / "zero.wav", unit, "holds no sound (0 s)"},
        {dir / "long.wav", unit, "is too long for the unit: its MP3 would take about 56251 kByte"},
        {dir / "pipe.wav", unit, "not a regular file"},
        {dir / "folder.wav", unit, std::strerror(EISDIR)},
        {dir / "good.wav/x.wav", unit, std::strerror(ENOTDIR)},
        {dir / "missing.wav", unit, std::strerror(ENOENT)},
        {good, badRate, "the sample rate 48000 Hz is not one the unit plays"},
        {good, badBitrate, "the bit rate 8 kbit/s is not offered at 32000 Hz"},
        {good, badTrim, "the trim threshold must lie between -90 and -6 dBFS"},
        {good, badLoudness, "the loudness target must lie between -40 and -6 LUFS"},
        {faintPath, silentTrim, "holds only silence below -20.0 dBFS"},
        {faintPath, quiet, "is too quiet to be levelled"},
        {dir / "rate1.wav", quiet, "has the sample rate 1 Hz; recordings below 4000 Hz are not converted"},
        {dir / "rate16.wav", quiet, "has the sample rate 16 Hz; recordings below 4000 Hz are not converted"},
        {dir / "rate40.wav", quiet, "has the sample rate 40 Hz; recordings below 4000 Hz are not converted"},
        {dir / "rate3999.wav", unit, "has the sample rate 3999 Hz; recordings below 4000 Hz are not converted"},
        {dir / "nan.wav", unit, "is damaged: it holds samples that are not numbers (NaN or infinity)"},
        {dir / "inf.wav", quiet, "is damaged: it holds samples that are not numbers (NaN or infinity)"},
    };
    // Taken before the old output is written, which is why that file is removed again before the
    // two listings are compared.
    const auto before = namesIn(dir.path());
    // Listing the folder opens a descriptor of its own, but it does so in both counts and cancels
    // out.
    const std::size_t openFiles = namesIn("/proc/self/fd").size();
    std::ofstream(dir / "out.mp3") << "the old file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input + " " + c.reason);
        try {
            convertToMp3(c.input, dir / "out.mp3", c.settings);
            ADD_FAILURE() << "converted";
        } catch (const ConvertError& e) {
            // The message must start from the path as it was given, so the user can see which of
            // several inputs was meant.
            EXPECT_TRUE(contains(e.what(), c.input + ": ")) << e.what();
            EXPECT_TRUE(contains(e.what(), c.reason)) << e.what();
        }
        // "the old file" is 12 bytes long; any other size means that the refused conversion
        // touched the output.
        EXPECT_EQ(readBytes(dir / "out.mp3").size(), 12u);
    }
    std::filesystem::remove(dir / "out.mp3");
    EXPECT_EQ(namesIn(dir.path()), before);
    EXPECT_EQ(namesIn("/proc/self/fd").size(), openFiles);  // every refusal closed what it opened
}

namespace {

void appendText(std::vector<std::uint8_t>& b, std::string_view text)
{
    b.insert(b.end(), text.begin(), text.end());
}

// Both APE numbers and WAV sizes are little-endian, but this one appends where the helper above
// overwrites in place.
void appendLe32(std::vector<std::uint8_t>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// An APEv2 tag of one item, with its header (as most taggers write it) or
// without (as APEv1 is).
std::vector<std::uint8_t> apeTag(bool withHeader)
{
    // An item is the size of its value, its flags, the key with a closing zero, and the value
    // without one: 4 + 4 + 5 + 1 + 5 = 19 bytes.
    std::vector<std::uint8_t> item;
    appendLe32(item, 5);
    appendLe32(item, 0);
    appendText(item, "Title");
    item.push_back(0);
    appendText(item, "Bells");
    // Header and footer share one layout of 32 bytes: 8 for the mark, four numbers of 4, and 8
    // reserved zeros.
    const auto part = [&](bool header) {
        std::vector<std::uint8_t> p;
        appendText(p, "APETAGEX");
        appendLe32(p, 2000);
        // The size covers the items and the footer but not the header: 19 + 32 = 51 in both forms.
        // A reader that wants the start of the tag must take off 32 more when a header is present.
        appendLe32(p, static_cast<std::uint32_t>(item.size() + 32));
        appendLe32(p, 1);
        // The top bit says that the tag has a header, bit 29 that this part is the header. The
        // footer of a full tag therefore carries the first without the second.
        appendLe32(p, (withHeader ? 0x80000000u : 0) | (header ? 0x20000000u : 0));
        p.insert(p.end(), 8, 0);
        return p;
    };
    std::vector<std::uint8_t> tag = withHeader ? part(true) : std::vector<std::uint8_t>{};
    tag.insert(tag.end(), item.begin(), item.end());
    const auto footer = part(false);
    tag.insert(tag.end(), footer.begin(), footer.end());
    return tag;
}

// Version 2 is built of fields, each with a name, a five-digit length and its content, and states
// its size near the end. Version 1 has only the bare text between its two marks, with no size to
// step back by.
std::vector<std::uint8_t> lyrics3Tag(int version)
{
    std::vector<std::uint8_t> tag;
    appendText(tag, "LYRICSBEGIN");
    appendText(tag, version == 2 ? "IND00002" "10" "LYR00012" "Ring, bells." : "Ring, bells.");
    if (version == 2) {
        char size[7];
        // The size counts from LYRICSBEGIN up to this point, so it must be taken before the digits
        // are appended: 11 + 10 + 20 gives "000041".
        std::snprintf(size, sizeof size, "%06zu", tag.size());
        appendText(tag, size);
        appendText(tag, "LYRICS200");
    } else {
        appendText(tag, "LYRICSEND");
    }
    return tag;
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& b)
{
    // The stream is a temporary and closes at the end of the statement, so the bytes are on disk
    // before a conversion opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace

// APE and Lyrics3 tags at the end, before an ID3v1 tag or without one, are
// tags and not a cut frame; an MP3 cut inside its first frames is refused in
// one line with that cause; and the decoding libraries print nothing.
TEST(Converter, TagsAtTheEndAreSkippedAndACutStartIsNamed)
{
    TempFolder dir;
    Recording tone;
    // The title makes the conversion write an ID3v1 tag, the 128 bytes that are split off below.
    tone.title = "Doors open";
    const ConvertSettings speech = presetSettings(ConvertPreset::Speech);
    convertToMp3(makeRecording(dir / "tone.wav", tone), dir / "tagged.mp3", speech);
    const std::vector<std::uint8_t> tagged = readBytes(dir / "tagged.mp3");
    const std::vector<std::uint8_t> frames(tagged.begin(), tagged.end() - 128);
    const std::vector<std::uint8_t> id3v1(tagged.end() - 128, tagged.end());
    struct Case {
        const char* what;
        // The parts follow the frames in this order, so an ID3v1 tag comes last, where readers
        // expect it.
        std::vector<std::vector<std::uint8_t>> tail;
    };
    const Case cases[] = {
        {"APEv2", {apeTag(true)}},
        {"APEv2 and ID3v1", {apeTag(true), id3v1}},
        {"APEv1 and ID3v1", {apeTag(false), id3v1}},
        {"Lyrics3 v2 and ID3v1", {lyrics3Tag(2), id3v1}},
        {"Lyrics3 v1 and ID3v1", {lyrics3Tag(1), id3v1}},
        {"Lyrics3 v2, APEv2 and ID3v1", {lyrics3Tag(2), apeTag(true), id3v1}},
    };
    // One capture spans the three parts of this test and is read once at the end, so a line
    // printed by a library in any of them fails it.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> file = frames;
        for (const auto& part : c.tail)
            file.insert(file.end(), part.begin(), part.end());
        writeBytes(dir / "in.mp3", file);
        EXPECT_NO_THROW(convertToMp3(dir / "in.mp3", dir / "out.mp3", speech));
    }
    // A frame at 64 kbit/s and 32000 Hz takes 288 bytes, so the cuts fall into the first, second
    // and third frame.
    for (const std::size_t cut : {std::size_t(100), std::size_t(300), std::size_t(600)}) {
        SCOPED_TRACE(cut);
        writeBytes(dir / "cut.mp3", std::vector<std::uint8_t>(frames.begin(), frames.begin() + std::ptrdiff_t(cut)));
        try {
            convertToMp3(dir / "cut.mp3", dir / "cut-out.mp3", speech);
            ADD_FAILURE() << "converted";
        } catch (const ConvertError& e) {
            EXPECT_TRUE(contains(e.what(), "cut.mp3: is damaged or cut short: ")) << e.what();
            EXPECT_FALSE(contains(e.what(), "\n")) << e.what();
        }
    }
    // Junk inside the frames: converted or refused in one line, but the
    // decoder says nothing of its own about resyncing.
    std::vector<std::uint8_t> junk = frames;
    // The byte 0xAA cannot begin a frame, since a frame's sync starts with 0xFF; the decoder loses
    // its place and has to search for the next one.
    junk.insert(junk.begin() + std::ptrdiff_t(frames.size() / 2), 100, 0xAA);
    writeBytes(dir / "junk.mp3", junk);
    // Unlike the cuts above, a conversion that succeeds is no failure here, so nothing is reported
    // after the call.
    try {
        convertToMp3(dir / "junk.mp3", dir / "junk-out.mp3", speech);
    } catch (const ConvertError& e) {
        EXPECT_TRUE(contains(e.what(), "junk.mp3: ")) << e.what();
        EXPECT_FALSE(contains(e.what(), "\n")) << e.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The size limit is checked against what the trim keeps, so a long
// recording of a short sound fits; and a scratch file that a killed run left
// beside the output is removed.
TEST(Converter, TrimRescuesALongRecordingAndKilledRunsLeaveNoScratch)
{
    TempFolder dir;
    Recording r;
    r.channels = 1;
    r.seconds = 1.0;
    r.silenceAfter = 9.0;
    r.level = 0.3;
    const std::string in = makeRecording(dir / "in.wav", r);
    ConvertSettings s = presetSettings(ConvertPreset::Speech);  // 8 kByte a second
    // The whole 10 s need about 80000 bytes and break this limit of 20480; the 1 s of sound needs
    // about 8000 and fits. The same call is refused without the trim and accepted with it.
    s.maxOutputBytes = 20 * 1024;
    EXPECT_THROW(convertToMp3(in, dir / "out.mp3", s), ConvertError);
    s.trimDbfs = -50.0;

    // A child that ends at once and is waited for gives a process number that belongs to no
    // running process. Without the wait it would remain as a zombie, and its number would still
    // count as taken. The child leaves through _exit, so it runs none of the test program's exit
    // handlers.
    const pid_t dead = ::fork();
    if (dead == 0)
        ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    // The name is made the way a conversion names its scratch file: a dot, the output's name, the
    // process number and a counter. If that pattern changes, this line must follow.
    const std::string stale = ".out.mp3." + std::to_string(dead) + "-0.tmp";
    std::ofstream(dir / stale) << "half an MP3";

    const ConvertOutcome o = convertToMp3(in, dir / "out.mp3", s);
    EXPECT_LE(o.bytes, s.maxOutputBytes);
    // Neither the stale file nor a scratch file of this run may be left.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"in.wav", "out.mp3"}));
}

// A sound shorter than the meter's 400 ms block is levelled by its loudness
// over its whole length: it gets the gain that a long sound of the same tone,
// which the meter measures as usual, gets. Only silence, or a sound too
// short for any measure, is refused.
TEST(Converter, ShortSoundsAreLevelledLikeLongOnes)
{
    TempFolder dir;
    struct Case {
        int rate;
        double frequency, level, seconds;
    };
    const Case cases[] = {
        {44100, 1000, 0.5, 0.3},   // a beep at -6 dBFS
        {8000, 2000, 1.0, 0.3},    // a full-scale tone at a quarter of an 8 kHz rate
        {22050, 660, 0.1, 0.15},   // a chime of 150 ms
    };
    ConvertSettings s = presetSettings(ConvertPreset::Speech);
    // A low target keeps the levelled tones well under full scale, so the gain comes from the
    // loudness alone and the peak ceiling takes no part in the comparison.
    s.loudnessLufs = -23.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.seconds) + " s");
        Recording r;
        r.rate = c.rate;
        r.channels = 1;
        r.frequency = c.frequency;
        r.level = c.level;
        r.seconds = 3.0;
        // The 3 s version gives the reference gain; afterwards only the length changes, so any
        // difference comes from the way short sounds are measured.
        const double longGain = convertToMp3(makeRecording(dir / "long.wav", r), dir / "long.mp3", s).gainDb;
        r.seconds = c.seconds;
        const ConvertOutcome o = convertToMp3(makeRecording(dir / "short.wav", r), dir / "short.mp3", s);
        EXPECT_NEAR(o.gainDb, longGain, 0.5);
        EXPECT_TRUE(analyseMp3(dir / "short.mp3").valid);
    }

    Recording silence;
    silence.level = 0;
    silence.seconds = 0.3;
    Recording blip;
    // At 44100 Hz this is 22 frames, half a millisecond, at a level that is loud enough; only the
    // length is the reason to refuse it.
    blip.seconds = 0.0005;
    const std::pair<std::string, std::string> refused[] = {
        {makeRecording(dir / "silence.wav", silence), "is too quiet to be levelled (below the meter's -70 LUFS gate)"},
        {makeRecording(dir / "blip.wav", blip), "is too short to measure its loudness (under 1 ms of sound)"},
    };
    for (const auto& [input, reason] : refused) {
        try {
            convertToMp3(input, dir / "out.mp3", s);
            ADD_FAILURE() << input << " converted";
        } catch (const ConvertError& e) {
            // The whole message is compared, so silence and a too short sound must not be given
            // each other's reason.
            EXPECT_EQ(std::string(e.what()), input + ": " + reason);
        }
    }
}

// An MP3 that ends in an ID3v1 tag (as the program's own do) is whole; the
// same file cut off inside a frame is refused, and libmpg123 prints nothing.
TEST(Converter, AnMp3EndingInItsTagIsWholeAndACutOneIsRefused)
{
    TempFolder dir;
    Recording tone;
    tone.title = "Doors open";
    const std::string wav = makeRecording(dir / "tone.wav", tone);
    const ConvertSettings speech = presetSettings(ConvertPreset::Speech);
    // A reported title shows that the file really ends in a tag; without it the next conversion
    // would prove nothing.
    ASSERT_FALSE(convertToMp3(wav, dir / "tagged.mp3", speech).title.empty());
    EXPECT_FALSE(convertToMp3(dir / "tagged.mp3", dir / "again.mp3", speech).cancelled);

    const std::uint64_t size = std::filesystem::file_size(dir / "tagged.mp3");
    std::filesystem::copy_file(dir / "tagged.mp3", dir / "cut.mp3");
    // Of the last 288-byte frame 238 bytes remain, so the file now ends inside a frame with no tag
    // behind it.
    std::filesystem::resize_file(dir / "cut.mp3", size - 128 - 50);  // the tag and part of the last frame
    testing::internal::CaptureStderr();
    try {
        convertToMp3(dir / "cut.mp3", dir / "out.mp3", speech);
        ADD_FAILURE() << "converted";
    } catch (const ConvertError& e) {
        EXPECT_TRUE(contains(e.what(), "cut.mp3: is damaged or cut short")) << e.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.mp3"));
}

// Two ways of failing while an older output exists: a write that fails and a result that grows too
// large. In both the old file must survive and no scratch file may stay.
TEST(Converter, AFullDiskOrAnOverlongResultLeavesNoFile)
{
    TempFolder dir;
    Recording r;
    r.seconds = 3.0;
    const std::string in = makeRecording(dir / "in.wav", r);
    std::ofstream(dir / "out.mp3") << "the old file";
    int writes = 0;
    // The hook lets two calls pass and fails the third, so the conversion is already under way
    // when the error comes.
    const WriteFault diskFull = [&](std::size_t) {
        if (++writes == 3) {
            // errno must be set just before the call, since the text of the error is taken from
            // it, as the comparison below expects.
            errno = ENOSPC;
            throwFileError(dir / "out.mp3");
        }
    };
    try {
        convertToMp3(in, dir / "out.mp3", presetSettings(ConvertPreset::Speech), nullptr, diskFull);
        ADD_FAILURE() << "converted";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), (dir / "out.mp3") + ": " + std::strerror(ENOSPC));
    }
    // An input whose length the decoder only guesses is held to the limit while it is written.
    ConvertSettings small = presetSettings(ConvertPreset::Speech);
    // Half a second of sound at 8000 bytes a second, while the input lasts 3 s and needs about
    // 24000.
    small.maxOutputBytes = 4000;
    EXPECT_THROW(convertToMp3(in, dir / "out.mp3", small), ConvertError);
    EXPECT_EQ(readBytes(dir / "out.mp3").size(), 12u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"in.wav", "out.mp3"}));
}

TEST(Converter, CancelAtAnyMomentLeavesNothing)
{
    TempFolder dir;
    Recording r;
    r.seconds = 1.0;
    const std::string in = makeRecording(dir / "in.wav", r);
    ConvertSettings s = presetSettings(ConvertPreset::Music);
    // Trim and loudness are both set because they need the sound examined before it can be
    // encoded; the cancel points are then spread over that work and the encoding.
    s.trimDbfs = -60.0;
    s.loudnessLufs = -16.0;
    // A first run that is never cancelled counts the questions, which gives the numbers at which
    // the later runs are stopped.
    Recorder all;
    convertToMp3(in, dir / "all.mp3", s, &all);
    std::filesystem::remove(dir / "all.mp3");
    // With at least five questions the five points below are all different: for five they are 0,
    // 1, 2, 3 and 4.
    ASSERT_GT(all.asked, 4);
    for (int at : {0, 1, all.asked / 2, all.asked / 2 + 1, all.asked - 1}) {
        SCOPED_TRACE(at);
        Recorder rec;
        rec.cancelAt = at;
        const ConvertOutcome o = convertToMp3(in, dir / "out.mp3", s, &rec);
        // Cancelling is an outcome and not an error, so it is returned in a flag and nothing is
        // thrown.
        EXPECT_TRUE(o.cancelled);
        EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"in.wav"});
    }
}

// Four ways to name the input as the output: the same path, a hard link, a symbolic link and a
// detour through a subfolder. Three of them differ as text, so comparing the paths alone would
// miss them.
TEST(Converter, NeverWritesOverItsInput)
{
    TempFolder dir;
    Recording r;
    r.seconds = 0.5;
    r.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    const std::string in = makeRecording(dir / "in.mp3", r);
    std::filesystem::create_hard_link(in, dir / "hard.mp3");
    std::filesystem::create_symlink(in, dir / "soft.mp3");
    std::filesystem::create_directory(dir / "sub");
    const auto bytes = readBytes(in);
    for (const std::string& out : {in, dir / "hard.mp3", dir / "soft.mp3", dir / "sub/../in.mp3"}) {
        SCOPED_TRACE(out);
        try {
            convertToMp3(in, out, presetSettings(ConvertPreset::Speech));
            ADD_FAILURE() << "converted";
        } catch (const ConvertError& e) {
            // The message begins with the output as the caller wrote it, not with the file it
            // leads to.
            EXPECT_EQ(std::string(e.what()),
                      out + ": is the recording being converted; choose another name for the MP3");
        }
    }
    EXPECT_EQ(readBytes(in), bytes);
    // Putting a new file in the link's place would leave the input's bytes intact but turn the
    // link into a regular file, which the comparison above cannot see.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "soft.mp3"));
}
