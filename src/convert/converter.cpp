#include "convert/converter.h"

#include "base/atomicfile.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/translatable.h"
#include "convert/loudness.h"
#include "convert/mp3end.h"
#include "project/codepage.h"
#include "base/pathparts.h"

#include <lame/lame.h>
#include <sndfile.h>
#include <soxr.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace vorn {

namespace {

// Frames decoded per block: small enough that memory stays flat for any
// length, large enough that the libraries' per-call cost does not matter.
constexpr sf_count_t kBlockFrames = 4096;
// The title field of an ID3v1 tag.
constexpr std::size_t kTitleBytes = 30;

// The reasons a conversion fails, each following the file's name
// ("/tmp/a.wav: holds no sound (0 s)"), in the program's language; the
// units stay as they are.
constexpr std::string_view kCouldNotDecode = VORN_TR_NOOP("vorn", "could not be decoded: ");
constexpr std::string_view kNotNumbers =
    VORN_TR_NOOP("vorn", "is damaged: it holds samples that are not numbers (NaN or infinity)");
// "is cut short: it ends after 100 of its 200 sample frames"
constexpr std::string_view kEndsAfterStart = VORN_TR_NOOP("vorn", "is cut short: it ends after ");
constexpr std::string_view kEndsAfterMiddle = VORN_TR_NOOP("vorn", " of its ");
constexpr std::string_view kEndsAfterEnd = VORN_TR_NOOP("vorn", " sample frames");
constexpr std::string_view kEmpty = VORN_TR_NOOP("vorn", "is empty");
// "is not a recording that can be decoded (9 channels at 44100 Hz)"
constexpr std::string_view kNotDecodable = VORN_TR_NOOP("vorn", "is not a recording that can be decoded");
constexpr std::string_view kChannelsAt = VORN_TR_NOOP("vorn", " channels at ");
// "has the sample rate 3000 Hz; recordings below 4000 Hz are not converted"
constexpr std::string_view kRateStart = VORN_TR_NOOP("vorn", "has the sample rate ");
constexpr std::string_view kRecordingsBelow = VORN_TR_NOOP("vorn", " Hz; recordings below ");
constexpr std::string_view kSoundsBelow = VORN_TR_NOOP("vorn", " Hz; sounds below ");
constexpr std::string_view kNotConverted = VORN_TR_NOOP("vorn", " Hz are not converted");
constexpr std::string_view kNoSound = VORN_TR_NOOP("vorn", "holds no sound (0 s)");
constexpr std::string_view kHeaderCutShort =
    VORN_TR_NOOP("vorn", "is cut short: its header announces more sound than the file holds");
constexpr std::string_view kOggCutShort =
    VORN_TR_NOOP("vorn", "is damaged or cut short: its last Ogg page is missing or incomplete");
constexpr std::string_view kDamaged = VORN_TR_NOOP("vorn", "is damaged: ");
constexpr std::string_view kSameAsInput =
    VORN_TR_NOOP("vorn", "is the recording being converted; choose another name for the MP3");
// "is too long for the unit: its MP3 would take about 9000 kByte, and one file may take at most 8000 kByte"
constexpr std::string_view kTooLongStart = VORN_TR_NOOP("vorn", "is too long for the unit: its MP3 would take ");
constexpr std::string_view kAbout = VORN_TR_NOOP("vorn", "about ");
constexpr std::string_view kMoreThan = VORN_TR_NOOP("vorn", "more than ");
constexpr std::string_view kTooLongMiddle = VORN_TR_NOOP("vorn", " kByte, and one file may take at most ");
// "holds only silence below -50.0 dBFS"
constexpr std::string_view kOnlySilenceStart = VORN_TR_NOOP("vorn", "holds only silence below ");
constexpr std::string_view kEncoderFailed = VORN_TR_NOOP("vorn", "the MP3 encoder failed");
// "the MP3 encoder refused 320 kbit/s at 22050 Hz"
constexpr std::string_view kEncoderRefusedStart = VORN_TR_NOOP("vorn", "the MP3 encoder refused ");
constexpr std::string_view kEncoderRefusedMiddle = VORN_TR_NOOP("vorn", " kbit/s at ");
constexpr std::string_view kNotResampled = VORN_TR_NOOP("vorn", "cannot be resampled: ");
constexpr std::string_view kNoMemory = VORN_TR_NOOP("vorn", "no memory");
// "cannot be decoded at 22050 Hz"
constexpr std::string_view kNotDecodedAtStart = VORN_TR_NOOP("vorn", "cannot be decoded at ");
// "is longer than 30.0 s"
constexpr std::string_view kLongerThanStart = VORN_TR_NOOP("vorn", "is longer than ");

std::string L(std::string_view english)
{
    return localText(english);
}

std::string dbText(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Decoded sound as the conversion reads it: interleaved floats in blocks,
// from the start again for the second pass.
class PcmSource {
public:
    virtual ~PcmSource() = default;
    virtual const SF_INFO& info() const = 0;
    // Reads up to count frames (interleaved) into buffer; 0 at the end.
    virtual sf_count_t read(float* buffer, sf_count_t count) = 0;
    virtual void rewind() = 0;
    // Whether info().frames is the sound's true length.
    virtual bool knownLength() const = 0;
    // The title for the tag, as stored (often UTF-8); "" when none.
    virtual std::string title() const = 0;
};

// An open recording: the descriptor (checked to be a regular file before
// anything reads from it) and the decoder on it.
class Source : public PcmSource {
public:
    explicit Source(const std::string& path) : path_(path)
    {
        int error = 0;
        fd_ = tryOpenRegular(path, O_RDONLY, error);
        if (fd_ < 0)
            throw ConvertError(path, openErrorText(error));
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            const int e = errno;
            ::close(fd_);
            throw ConvertError(path, openErrorText(e));
        }
        identity_ = {st.st_dev, st.st_ino};
        fileSize_ = static_cast<std::uint64_t>(st.st_size);
        try {
            // libsndfile's own MP3 decoder warns on stderr while it opens a
            // cut file, so a file that begins like MP3 is checked first.
            // MP3 is decoded by libmpg123 itself, quietly: libsndfile's
            // decoder prints notes on stderr for damaged frames and tags.
            if (looksLikeMpeg()) {
                checkMp3End();
                mpeg_ = true;
            }
            open();
        } catch (...) {
            release();  // no destructor runs for an object that was never made
            throw;
        }
    }
    ~Source() override { release(); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Starts decoding from the beginning again.
    void rewind() override
    {
        if (sf_)
            sf_close(sf_);
        sf_ = nullptr;
        if (mp3_) {
            try {
                mp3_->rewind();
            } catch (const std::runtime_error& e) {
                throw ConvertError(path_, L(kCouldNotDecode) + e.what());
            }
            read_ = 0;
            return;
        }
        if (::lseek(fd_, 0, SEEK_SET) != 0)
            throw ConvertError(path_, openErrorText(errno));
        open();
    }

    // Reads up to count frames (interleaved) into buffer; 0 at the end.
    // A decoding error or a file that ends before its header says throws.
    sf_count_t read(float* buffer, sf_count_t count) override
    {
        sf_count_t got = 0;
        if (mp3_) {
            try {
                got = static_cast<sf_count_t>(mp3_->read(buffer, static_cast<std::size_t>(count)));
            } catch (const std::runtime_error& e) {
                throw ConvertError(path_, L(kCouldNotDecode) + e.what());
            }
        } else {
            got = sf_readf_float(sf_, buffer, count);
            if (got < 0 || sf_error(sf_) != SF_ERR_NO_ERROR)
                throw ConvertError(path_, L(kCouldNotDecode) + sf_strerror(sf_));
        }
        // A float file can hold NaN or infinity, which no later stage can
        // take (the encoder aborts on them): such a file is damaged.
        for (sf_count_t i = 0, n = got * info_.channels; i < n; ++i)
            if (!std::isfinite(buffer[i]))
                throw ConvertError(path_, L(kNotNumbers));
        read_ += got;
        if (got == 0 && knownLength() && read_ < info_.frames)
            throw cutShort();
        return got;
    }

    ConvertError cutShort() const
    {
        return ConvertError(path_, L(kEndsAfterStart) + std::to_string(read_) + L(kEndsAfterMiddle)
                                       + std::to_string(info_.frames) + L(kEndsAfterEnd));
    }

    const SF_INFO& info() const override { return info_; }
    const FileIdentity& identity() const { return identity_; }
    std::int64_t framesRead() const { return read_; }

    // Whether the header's length can be trusted as the recording's length
    // (not for formats whose decoder only estimates it).
    bool knownLength() const override
    {
        const int major = info_.format & SF_FORMAT_TYPEMASK;
        return major != SF_FORMAT_MPEG && major != SF_FORMAT_OGG && info_.frames > 0 && info_.frames < SF_COUNT_MAX;
    }

    std::string title() const override
    {
        if (mp3_)
            return mp3_->title();
        const char* t = sf_get_string(sf_, SF_STR_TITLE);
        return t ? std::string(t) : std::string();
    }

    std::string formatName() const
    {
        SF_FORMAT_INFO f{};
        f.format = info_.format & SF_FORMAT_TYPEMASK;
        // This query is about a format and not about an open file, hence the null handle.
        if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &f, sizeof f) == 0 && f.name)
            return f.name;
        return "audio";
    }

private:
    void release()
    {
        if (sf_)
            sf_close(sf_);
        sf_ = nullptr;
        mp3_.reset();
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    void open()
    {
        info_ = SF_INFO{};
        read_ = 0;
        if (mpeg_) {
            openMp3();
            return;
        }
        sf_ = sf_open_fd(fd_, SFM_READ, &info_, SF_FALSE);
        if (!sf_)
            throw ConvertError(path_, fileSize_ == 0 ? L(kEmpty)
                                                     : L(kNotDecodable) + " (" + sf_strerror(nullptr) + ")");
        checkShape();
        if (headerLongerThanFile())
            throw ConvertError(path_, L(kHeaderCutShort));
        checkEnd();
        // Decoded floats in -1..1 for every format, integer ones included.
        sf_command(sf_, SFC_SET_NORM_FLOAT, nullptr, SF_TRUE);
    }

    // A file cut off inside its last MP3 frame or Ogg page decodes without
    // an error, as a shorter recording. For Ogg, the decoder then cannot find
    // the length, which it reads from the last page; for MP3, libmpg123 finds
    // a piece of a frame after the last whole one. Checked once per file.
    void checkEnd()
    {
        if (endChecked_)
            return;
        const int major = info_.format & SF_FORMAT_TYPEMASK;
        if (major == SF_FORMAT_OGG && info_.frames == SF_COUNT_MAX)
            throw ConvertError(path_, L(kOggCutShort));
        if (major == SF_FORMAT_MPEG)
            checkMp3End();
        endChecked_ = true;
    }

    void checkMp3End()
    {
        // Shared by two callers: the constructor, for files that begin like MP3, and checkEnd, for
        // files that the decoder recognises as MPEG although they begin otherwise. The flag is set
        // after a good result, so one file is not scanned twice, even after a rewind.
        if (mp3Checked_)
            return;
        const std::string problem = mp3EndProblem(fd_, fileSize_);
        if (!problem.empty())
            throw ConvertError(path_, problem);
        mp3Checked_ = true;
    }

    void openMp3()
    {
        try {
            mp3_ = std::make_unique<Mp3Decoder>(fd_, fileSize_);
        } catch (const std::runtime_error& e) {
            throw ConvertError(path_, L(kDamaged) + e.what());
        }
        info_.samplerate = mp3_->sampleRate();
        info_.channels = mp3_->channels();
        info_.frames = mp3_->frames();
        info_.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
        checkShape();
        endChecked_ = true;
    }

    // Channels, rate and length as the decoder found them.
    void checkShape() const
    {
        if (info_.channels < 1 || info_.samplerate < 1 || info_.samplerate > 768000)
            throw ConvertError(path_, L(kNotDecodable) + " (" + std::to_string(info_.channels) + L(kChannelsAt)
                                          + std::to_string(info_.samplerate) + " Hz)");
        if (info_.samplerate < kMinSourceRate)
            throw ConvertError(path_, L(kRateStart) + std::to_string(info_.samplerate) + L(kRecordingsBelow)
                                          + std::to_string(kMinSourceRate) + L(kNotConverted));
        if (info_.frames <= 0)
            throw ConvertError(path_, L(kNoSound));
    }

    // An ID3v2 tag or an MPEG frame's sync bits at the start.
    bool looksLikeMpeg() const
    {
        unsigned char head[3] = {};
        // pread leaves the descriptor's offset alone, so the decoder still starts at the first
        // byte. A file of fewer than three bytes does not count as MPEG.
        if (::pread(fd_, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head))
            return false;
        // An MPEG frame starts with eleven set bits: 0xFF and then the top three bits of the next
        // byte. 0xFB passes, since 0xFB & 0xE0 is 0xE0.
        return (head[0] == 'I' && head[1] == 'D' && head[2] == '3') || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0);
    }

    // The decoder reads a WAV or AIFF file whose sound data was cut off as
    // a shorter recording, saying so only in its log: "data : 176400
    // (should be 88162)".
    bool headerLongerThanFile()
    {
        std::vector<char> log(16384);
        sf_command(sf_, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size()));
        // Ends the text even when the log filled the whole buffer.
        log.back() = 0;
        const std::string text(log.data());
        std::size_t at = 0;
        while (at < text.size()) {
            std::size_t eol = text.find('\n', at);
            if (eol == std::string::npos)
                eol = text.size();
            const std::string line = text.substr(at, eol - at);
            at = eol + 1;
            // "data" is the sound chunk of a WAV file and "SSND" that of an AIFF file; notes on
            // other chunks do not matter here.
            if (!(line.starts_with("data") || line.starts_with("SSND")))
                continue;
            unsigned long long declared = 0, actual = 0;
            const std::size_t colon = line.find(':');
            const std::size_t should = line.find("(should be ");
            if (colon == std::string::npos || should == std::string::npos)
                continue;
            // The 11 skips the text "(should be ". In the line quoted above, declared is 176400
            // and actual is 88162, so the file is cut short. When the second number is the larger
            // one, the file holds more than was declared and passes.
            if (std::sscanf(line.c_str() + colon + 1, "%llu", &declared) == 1 &&
                std::sscanf(line.c_str() + should + 11, "%llu", &actual) == 1 && actual < declared)
                return true;
        }
        return false;
    }

    std::string path_;
    int fd_ = -1;
    SNDFILE* sf_ = nullptr;
    SF_INFO info_{};
    FileIdentity identity_;
    std::uint64_t fileSize_ = 0;
    std::int64_t read_ = 0;
    bool endChecked_ = false;
    bool mp3Checked_ = false;
    bool mpeg_ = false;                 // decoded by mp3_ rather than by libsndfile
    std::unique_ptr<Mp3Decoder> mp3_;
};

// Sound already decoded into memory: one channel at one rate.
class MemorySource : public PcmSource {
public:
    MemorySource(const MonoSound& sound, std::string title) : sound_(sound), title_(std::move(title))
    {
        info_.samplerate = sound.sampleRate;
        info_.channels = 1;
        info_.frames = static_cast<sf_count_t>(sound.samples.size());
    }
    const SF_INFO& info() const override { return info_; }
    sf_count_t read(float* buffer, sf_count_t count) override
    {
        const std::size_t n = std::min(static_cast<std::size_t>(count), sound_.samples.size() - at_);
        for (std::size_t i = 0; i < n; ++i) {
            const float v = sound_.samples[at_ + i];
            buffer[i] = std::isfinite(v) ? v : 0.0f;
        }
        at_ += n;
        return static_cast<sf_count_t>(n);
    }
    void rewind() override { at_ = 0; }
    bool knownLength() const override { return true; }
    std::string title() const override { return title_; }

private:
    const MonoSound& sound_;
    std::string title_;
    SF_INFO info_{};
    std::size_t at_ = 0;
};

// Turns a decoded block of the source's channels into the output's channels:
// the mean of all channels for mono, the first two for stereo (a mono source
// stays mono).
int outputChannels(int sourceChannels, bool mono)
{
    return (mono || sourceChannels == 1) ? 1 : 2;
}

// For two output channels the input must have at least two, which outputChannels sees to; further
// channels are dropped. For mono, dividing by the channel count keeps the sum in range: 0.8 and
// 0.4 give 0.6.
void mixBlock(const float* in, sf_count_t frames, int inCh, int outCh, std::vector<float>& out)
{
    out.resize(static_cast<std::size_t>(frames) * outCh);
    if (outCh == 1) {
        const float scale = 1.0f / static_cast<float>(inCh);
        for (sf_count_t f = 0; f < frames; ++f) {
            float sum = 0;
            for (int c = 0; c < inCh; ++c)
                sum += in[f * inCh + c];
            out[f] = sum * scale;
        }
    } else {
        for (sf_count_t f = 0; f < frames; ++f) {
            out[2 * f] = in[f * inCh];
            out[2 * f + 1] = in[f * inCh + 1];
        }
    }
}

// A title for the tag: Windows-1252 when the tag's text is UTF-8 that fits
// the code page, otherwise its printable ASCII; at most the field's length.
std::string tagTitle(const std::string& raw)
{
    // Windows-1252 has one byte per character, so cutting at the field's length cannot split a
    // character as it could in UTF-8.
    std::string t;
    if (auto cp = utf8ToCp1252(raw)) {
        t = *cp;
    } else {
        for (char ch : raw)
            if (ch >= 0x20 && ch < 0x7F)
                t += ch;
    }
    std::string clean;
    // The code page text may still hold control characters such as line breaks; they are dropped
    // here. The cast matters because bytes from 0x80 up are negative where char is signed.
    for (char ch : t)
        if (static_cast<unsigned char>(ch) >= 0x20)
            clean += ch;
    while (!clean.empty() && clean.back() == ' ')
        clean.pop_back();
    if (clean.size() > kTitleBytes)
        clean.resize(kTitleBytes);
    return clean;
}

struct LameDeleter {
    void operator()(lame_global_flags* g) const { lame_close(g); }
};
struct SoxrDeleter {
    void operator()(soxr* s) const { soxr_delete(s); }
};

// What the first pass finds: where the sound starts and ends, and the gain.
struct Analysis {
    std::int64_t first = 0;   // first frame kept
    std::int64_t end = -1;    // one past the last frame kept; -1 all
    std::int64_t frames = 0;  // frames decoded
    double gainDb = 0.0;
};

class Conversion {
public:
    Conversion(const std::string& input, const std::string& output, const ConvertSettings& settings,
               ProgressObserver* observer, const WriteFault& writeFault)
        : input_(input), output_(output), settings_(settings), observer_(observer), writeFault_(writeFault)
    {
    }

    ConvertOutcome run()
    {
        const std::string problem = settingsProblem(settings_);
        if (!problem.empty())
            throw ConvertError(input_, problem);
        if (cancelled())
            return cancelledOutcome();
        Source source(input_);
        if (auto out = fileIdentity(output_); out && *out == source.identity())
            throw ConvertError(output_, L(kSameAsInput));
        return run(source);
    }

    ConvertOutcome run(const MonoSound& sound, const std::string& title)
    {
        const std::string problem = settingsProblem(settings_);
        if (!problem.empty())
            throw ConvertError(input_, problem);
        if (sound.samples.empty())
            throw ConvertError(input_, L(kNoSound));
        if (sound.sampleRate < kMinSourceRate || sound.sampleRate > 768000)
            throw ConvertError(input_, L(kRateStart) + std::to_string(sound.sampleRate) + L(kSoundsBelow)
                                           + std::to_string(kMinSourceRate) + L(kNotConverted));
        if (cancelled())
            return cancelledOutcome();
        MemorySource source(sound, title);
        return run(source);
    }

private:
    ConvertOutcome run(PcmSource& source)
    {
        const SF_INFO& info = source.info();
        inCh_ = info.channels;
        outCh_ = outputChannels(inCh_, settings_.mono);
        passes_ = (settings_.trimDbfs || settings_.loudnessLufs) ? 2 : 1;
        total_ = source.knownLength() && info.frames <= INT64_MAX / passes_ ? info.frames * passes_ : 0;
        // With trimming, the estimate waits for what the trim keeps: a long
        // recording of a short sound in silence may well fit.
        if (!settings_.trimDbfs)
            checkSize(estimateOutput(info.frames, info.samplerate, settings_).bytes, true);

        Analysis analysis;
        if (passes_ == 2) {
            if (!analyse(source, analysis))
                return cancelledOutcome();
            if (settings_.trimDbfs)
                checkSize(estimateOutput(analysis.end - analysis.first, info.samplerate, settings_).bytes, true);
            source.rewind();
        }
        outcome_.gainDb = analysis.gainDb;
        outcome_.trimmedStart = analysis.first;
        outcome_.trimmedEnd = analysis.end < 0 ? 0 : analysis.frames - analysis.end;
        outcome_.title = tagTitle(source.title());

        removeStaleTemporaries(output_);  // those of runs that were killed
        ReplacementFile file(output_);
        if (!encode(source, analysis, file))
            return cancelledOutcome();  // the temporary file goes with `file`
        if (cancelled())
            return cancelledOutcome();
        file.commit();
        return outcome_;
    }

    bool cancelled() { return observer_ && observer_->cancelled(); }
    ConvertOutcome cancelledOutcome()
    {
        ConvertOutcome o;
        o.cancelled = true;
        return o;
    }
    void progress()
    {
        if (observer_)
            observer_->progress(ProgressPhase::Convert, static_cast<std::uint64_t>(done_), static_cast<std::uint64_t>(total_));
    }

    void checkSize(std::uint64_t bytes, bool estimated)
    {
        if (settings_.maxOutputBytes == 0 || bytes <= settings_.maxOutputBytes)
            return;
        throw ConvertError(input_, L(kTooLongStart) + L(estimated ? kAbout : kMoreThan)
                                       + std::to_string((bytes + 1023) / 1024) + L(kTooLongMiddle)
                                       + std::to_string(settings_.maxOutputBytes / 1024) + " kByte");
    }

    // First pass: the frames above the trim threshold and the loudness of
    // what will be kept, as the output's channels.
    bool analyse(PcmSource& source, Analysis& a)
    {
        std::unique_ptr<LoudnessMeter> meter;
        if (settings_.loudnessLufs)
            meter = std::make_unique<LoudnessMeter>(outCh_, source.info().samplerate);
        const float threshold =
            settings_.trimDbfs ? static_cast<float>(std::pow(10.0, *settings_.trimDbfs / 20.0)) : 0.0f;
        std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * inCh_);
        std::vector<float> mixed;
        std::int64_t first = -1, last = -1, pos = 0;
        for (;;) {
            const sf_count_t got = source.read(block.data(), kBlockFrames);
            if (got == 0)
                break;
            if (settings_.trimDbfs) {
                for (sf_count_t f = 0; f < got; ++f) {
                    for (int c = 0; c < inCh_; ++c) {
                        if (std::fabs(block[f * inCh_ + c]) >= threshold) {
                            if (first < 0)
                                first = pos + f;
                            last = pos + f;
                            break;
                        }
                    }
                }
            }
            if (meter) {
                mixBlock(block.data(), got, inCh_, outCh_, mixed);
                meter->add(mixed.data(), static_cast<std::size_t>(got));
            }
            pos += got;
            done_ += got;
            progress();
            if (cancelled())
                return false;
        }
        if (pos == 0)
            throw ConvertError(input_, L(kNoSound));
        a.frames = pos;
        if (settings_.trimDbfs) {
            if (first < 0)
                throw ConvertError(input_, L(kOnlySilenceStart) + dbText(*settings_.trimDbfs) + " dBFS");
            a.first = first;
            a.end = last + 1;
        }
        if (meter) {
            const LoudnessReading reading = meter->reading();
            if (const std::string problem = levellingProblem(reading); !problem.empty())
                throw ConvertError(input_, problem);
            a.gainDb = levellingGainDb(reading, *settings_.loudnessLufs, kTruePeakCeilingDb);
        }
        return true;
    }

    void write(ReplacementFile& file, const unsigned char* data, int size)
    {
        if (size < 0)
            throw ConvertError(output_, L(kEncoderFailed) + " (" + std::to_string(size) + ")");
        if (size == 0)
            return;
        if (writeFault_)
            writeFault_(static_cast<std::size_t>(size));
        file.write(data, static_cast<std::size_t>(size));
        outcome_.bytes += static_cast<std::uint64_t>(size);
        checkSize(outcome_.bytes, false);
    }

    void encodePlanar(lame_global_flags* lame, const float* interleaved, std::size_t frames, ReplacementFile& file)
    {
        if (frames == 0)
            return;
        left_.resize(frames);
        right_.resize(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            // Gain and resampling can both push samples slightly past full scale, so they are
            // limited here, after both. For mono the right buffer repeats the left one.
            left_[f] = std::clamp(interleaved[f * outCh_], -1.0f, 1.0f);
            right_[f] = outCh_ == 2 ? std::clamp(interleaved[f * outCh_ + 1], -1.0f, 1.0f) : left_[f];
        }
        // LAME's stated worst case, 1.25 bytes per sample plus 7200: 4096 frames need 12320 bytes.
        // A smaller buffer could make the encoder fail.
        mp3_.resize(frames * 5 / 4 + 7200);
        const int n = lame_encode_buffer_ieee_float(lame, left_.data(), right_.data(), static_cast<int>(frames),
                                                    mp3_.data(), static_cast<int>(mp3_.size()));
        write(file, mp3_.data(), n);
        outcome_.framesOut += static_cast<std::int64_t>(frames);
    }

    // Second pass: cut, gain, mix, resample, encode, write.
    bool encode(PcmSource& source, const Analysis& a, ReplacementFile& file)
    {
        const int outRate = settings_.sampleRate;
        std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
        if (!lame)
            throw std::bad_alloc();
        lame_set_num_channels(lame.get(), outCh_);
        lame_set_in_samplerate(lame.get(), outRate);
        lame_set_out_samplerate(lame.get(), outRate);
        lame_set_mode(lame.get(), outCh_ == 1 ? MONO : JOINT_STEREO);
        lame_set_VBR(lame.get(), vbr_off);
        lame_set_brate(lame.get(), settings_.bitrateKbps);
        lame_set_bWriteVbrTag(lame.get(), 0);  // no Xing frame: the file is plain constant bit rate
        if (!outcome_.title.empty()) {
            id3tag_init(lame.get());
            id3tag_v1_only(lame.get());
            id3tag_set_title(lame.get(), outcome_.title.c_str());
        }
        if (lame_init_params(lame.get()) < 0)
            throw ConvertError(output_, L(kEncoderRefusedStart) + std::to_string(settings_.bitrateKbps)
                                            + L(kEncoderRefusedMiddle) + std::to_string(outRate) + " Hz");

        // The lead-in: silence at the output's rate, before the first sound kept.
        {
            const std::vector<float> silence(static_cast<std::size_t>(kBlockFrames) * outCh_, 0.0f);
            for (std::int64_t left = leadInFrames(settings_); left > 0;) {
                const std::int64_t n = std::min<std::int64_t>(left, kBlockFrames);
                encodePlanar(lame.get(), silence.data(), static_cast<std::size_t>(n), file);
                left -= n;
            }
        }

        std::unique_ptr<soxr, SoxrDeleter> resampler;
        const int inRate = source.info().samplerate;
        if (inRate != outRate) {
            soxr_error_t err = nullptr;
            const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
            const soxr_quality_spec_t q = soxr_quality_spec(SOXR_HQ, 0);
            resampler.reset(soxr_create(inRate, outRate, static_cast<unsigned>(outCh_), &err, &io, &q, nullptr));
            if (!resampler || err)
                throw ConvertError(input_, L(kNotResampled) + (err ? std::string(err) : L(kNoMemory)));
        }

        const float gain = static_cast<float>(std::pow(10.0, a.gainDb / 20.0));
        const std::size_t maxOut =
            static_cast<std::size_t>(std::ceil(double(kBlockFrames) * outRate / inRate)) + 64;
        std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * inCh_);
        std::vector<float> mixed;
        std::vector<float> resampled(maxOut * outCh_);
        auto resampleAndEncode = [&](const float* in, std::size_t frames) {
            if (!resampler) {
                encodePlanar(lame.get(), in, frames, file);
                return;
            }
            // in == nullptr flushes the resampler's tail.
            std::size_t used = 0;
            do {
                std::size_t idone = 0, odone = 0;
                const soxr_error_t err = soxr_process(resampler.get(), in ? in + used * outCh_ : nullptr,
                                                      in ? frames - used : 0, &idone, resampled.data(), maxOut, &odone);
                if (err)
                    throw ConvertError(input_, L(kNotResampled) + err);
                encodePlanar(lame.get(), resampled.data(), odone, file);
                used += idone;
                if (!in && odone == 0)
                    break;
            } while (in ? used < frames : true);
        };

        std::int64_t pos = 0;
        const std::int64_t end = a.end < 0 ? INT64_MAX : a.end;
        for (;;) {
            const sf_count_t got = source.read(block.data(), kBlockFrames);
            if (got == 0)
                break;
            const std::int64_t from = std::max<std::int64_t>(a.first, pos);
            const std::int64_t to = std::min<std::int64_t>(end, pos + got);
            if (from < to) {
                mixBlock(block.data() + (from - pos) * inCh_, to - from, inCh_, outCh_, mixed);
                if (gain != 1.0f)
                    for (float& v : mixed)
                        v *= gain;
                resampleAndEncode(mixed.data(), static_cast<std::size_t>(to - from));
            }
            pos += got;
            done_ += got;
            progress();
            if (cancelled())
                return false;
        }
        if (pos == 0)
            throw ConvertError(input_, L(kNoSound));
        if (resampler)
            resampleAndEncode(nullptr, 0);
        mp3_.resize(7200);
        write(file, mp3_.data(), lame_encode_flush(lame.get(), mp3_.data(), static_cast<int>(mp3_.size())));
        return true;
    }

    std::string input_;
    std::string output_;
    ConvertSettings settings_;
    ProgressObserver* observer_;
    WriteFault writeFault_;
    int inCh_ = 1;
    int outCh_ = 1;
    int passes_ = 1;
    std::int64_t done_ = 0;
    std::int64_t total_ = 0;
    ConvertOutcome outcome_;
    // Work buffers kept between blocks, so that their memory is reused.
    std::vector<float> left_, right_;
    std::vector<unsigned char> mp3_;
};

}  // namespace

// Opens the file with the same checks as a conversion, and throws ConvertError just the same, but
// decodes no block of sound. For MP3 and Ogg the frame count is the decoder's own figure and may
// be an estimate.
SourceInfo probeSource(const std::string& path)
{
    Source source(path);
    SourceInfo info;
    info.sampleRate = source.info().samplerate;
    info.channels = source.info().channels;
    info.frames = source.info().frames;
    info.format = source.formatName();
    info.title = source.title();
    return info;
}

ConvertOutcome convertToMp3(const std::string& input, const std::string& output, const ConvertSettings& settings,
                            ProgressObserver* observer, const WriteFault& writeFault)
{
    return Conversion(input, output, settings, observer, writeFault).run();
}

ConvertOutcome convertSoundToMp3(const MonoSound& sound, const std::string& name, const std::string& title,
                                 const std::string& output, const ConvertSettings& settings,
                                 ProgressObserver* observer, const WriteFault& writeFault)
{
    return Conversion(name, output, settings, observer, writeFault).run(sound, title);
}

MonoSound decodeMono(const std::string& path, int rate, double maxSeconds)
{
    if (rate < kMinSourceRate || rate > 768000)
        throw ConvertError(path, L(kNotDecodedAtStart) + std::to_string(rate) + " Hz");
    Source source(path);
    const SF_INFO& info = source.info();
    const int channels = info.channels;
    const double limit = maxSeconds * info.samplerate;
    if (source.knownLength() && double(info.frames) > limit)
        throw ConvertError(path, L(kLongerThanStart) + dbText(maxSeconds) + " s");
    std::unique_ptr<soxr, SoxrDeleter> resampler;
    if (info.samplerate != rate) {
        soxr_error_t err = nullptr;
        const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t q = soxr_quality_spec(SOXR_HQ, 0);
        resampler.reset(soxr_create(info.samplerate, rate, 1, &err, &io, &q, nullptr));
        if (!resampler || err)
            throw ConvertError(path, L(kNotResampled) + (err ? std::string(err) : L(kNoMemory)));
    }
    MonoSound sound;
    sound.sampleRate = rate;
    const std::size_t maxOut = static_cast<std::size_t>(std::ceil(double(kBlockFrames) * rate / info.samplerate)) + 64;
    std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * channels), mixed, out(maxOut);
    auto resample = [&](const float* in, std::size_t frames) {
        std::size_t used = 0;
        do {
            std::size_t idone = 0, odone = 0;
            const soxr_error_t err = soxr_process(resampler.get(), in ? in + used : nullptr, in ? frames - used : 0,
                                                  &idone, out.data(), maxOut, &odone);
            if (err)
                throw ConvertError(path, L(kNotResampled) + err);
            sound.samples.insert(sound.samples.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(odone));
            used += idone;
            if (!in && odone == 0)
                break;
        } while (in ? used < frames : true);
    };
    std::int64_t read = 0;
    for (;;) {
        const sf_count_t got = source.read(block.data(), kBlockFrames);
        if (got == 0)
            break;
        read += got;
        if (double(read) > limit)
            throw ConvertError(path, L(kLongerThanStart) + dbText(maxSeconds) + " s");
        mixBlock(block.data(), got, channels, 1, mixed);
        if (resampler)
            resample(mixed.data(), mixed.size());
        else
            sound.samples.insert(sound.samples.end(), mixed.begin(), mixed.end());
    }
    if (read == 0)
        throw ConvertError(path, L(kNoSound));
    if (resampler)
        resample(nullptr, 0);
    return sound;
}

std::string convertedName(const std::string& input, const std::string& folder)
{
    std::string name = fileNameOf(input);
    const std::size_t dot = name.find_last_of('.');
    // Only the last extension goes: "bell.take2.wav" becomes "bell.take2.mp3". A name whose one
    // dot comes first is kept whole, so ".wav" becomes ".wav.mp3" and not a bare ".mp3". The
    // folder is put in front as it is, so it must end in a '/'.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return folder + name + ".mp3";
}

}  // namespace vorn
