/*
 * Finds the project's WAV recordings whose MP3 is missing or out of date, and converts them one
 * after another while feeding the download's report. Planning the size and making the files go
 * through the same test of file times and the same settings, so both judge a recording alike.
 * Nothing is remembered between calls: the files' times are read anew.
 */
#include "download/compresswav.h"

#include "base/pathparts.h"

#include "convert/converter.h"
#include "download/downloadtexts.h"
#include "download/flashimage.h"
#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace vorn {

namespace {

// The estimate and the conversion both take their settings here; with separate ones the planned
// size could differ from the file made.
ConvertSettings unitSpeech()
{
    ConvertSettings s = presetSettings(ConvertPreset::Speech);
    s.maxOutputBytes = kMaxSendFileSize;
    return s;
}

bool statOf(const std::string& path, struct stat& st)
{
    return ::stat(path.c_str(), &st) == 0;
}

bool olderThan(const struct stat& a, const struct stat& b)
{
    // Nanoseconds count only between equal seconds: 10 s and 900 ns is older than 11 s and 100 ns.
    // Equal times are not older, so an MP3 with exactly the recording's time is kept.
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec)
        return a.st_mtim.tv_sec < b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec < b.st_mtim.tv_nsec;
}

class Progress : public ProgressObserver {
public:
    Progress(DownloadReport& report, Pump& pump, const std::function<bool()>& abort)
        : report_(report), pump_(pump), abort_(abort)
    {
    }
    void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        // Scaled to thousandths: 512 of 2048 gives 250. A total of zero is skipped, as it would
        // divide by zero.
        if (total > 0)
            report_.progress(phase, done * 1000 / total, 1000);
    }
    bool cancelled() override
    {
        // Pumped before the question, so that an abort requested during the pump counts at once.
        // An empty function means no abort; calling it would throw.
        pump_.pump();
        return abort_ && abort_();
    }

private:
    DownloadReport& report_;
    Pump& pump_;
    const std::function<bool()>& abort_;
};

}  // namespace

bool namesakeNeedsMaking(const std::string& wav, const std::string& mp3)
{
    struct stat w {}, m {};
    if (!statOf(wav, w))
        return false;
    return !statOf(mp3, m) || olderThan(m, w);
}

std::vector<WavToCompress> wavEntriesToCompress(const ProjectRecord& record)
{
    std::vector<WavToCompress> list;
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const AudioFileEntry& e = record.audio(i);
        if (e.path.empty() || lowerExtension(e.path.view()) != "wav")
            continue;
        const std::string wav = recordPath(e);
        const std::string mp3 = audioFileUsed(wav);
        if (namesakeNeedsMaking(wav, mp3))
            list.push_back({i, wav, mp3});
    }
    return list;
}

std::uint64_t plannedNamesakeSize(const std::string& wav)
{
    const std::string mp3 = audioFileUsed(wav);
    if (!namesakeNeedsMaking(wav, mp3)) {
        // Also reached when the recording is gone: an MP3 left without its WAV is measured as it
        // stands.
        Fd fd(openRegular(mp3, O_RDONLY));
        return regularFileSize(fd.get(), mp3);
    }
    const SourceInfo info = probeSource(wav);
    return estimateOutput(info.frames, info.sampleRate, unitSpeech()).bytes;
}

CompressResult compressWavEntries(const ProjectRecord& record, DownloadReport& report, Pump& pump,
                                  const std::function<bool()>& abortRequested)
{
    CompressResult result;
    for (const WavToCompress& w : wavEntriesToCompress(record)) {
        report.setText({localText(texts::kCompressing) + fileNameOf(w.wav) + std::string(texts::kEllipsis)});
        report.progress(ProgressPhase::Convert, 0, 1000);
        pump.pump();
        Progress progress(report, pump, abortRequested);
        try {
            // Recordings converted before the abort keep their new MP3s.
            if (convertToMp3(w.wav, w.mp3, unitSpeech(), &progress).cancelled) {
                result.outcome = CompressOutcome::Aborted;
                return result;
            }
        } catch (const FileError& e) {
            result.outcome = CompressOutcome::Failed;
            result.errorText = e.what();
            report.addLine(e.what());
            return result;
        }
    }
    return result;
}

}  // namespace vorn
