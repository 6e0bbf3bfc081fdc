#include "download/downloadworkflow.h"

#include "project/eventkinds.h"
#include "download/compresswav.h"
#include "download/downloadhistory.h"
#include "base/civildate.h"

#include "audio/playablefile.h"
#include "download/downloadtexts.h"
#include "download/flashimage.h"
#include "edit/completeness.h"
#include "edit/incompleteline.h"
#include "history/unitregistry.h"
#include "link/statustext.h"
#include "link/linktexts.h"
#include "base/atomicfile.h"
#include "link/portaccess.h"
#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/translatable.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorn {

namespace {

// Whether the file that will be sent is there. One that exists but is no
// regular file (a FIFO, a folder) would hang or fail the download: a file
// error, said at once.
bool sendableFileExists(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode))
        throw vorn::FileError(path, openErrorText(S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile));
    return true;
}

// Reads up to size bytes of a regular file; fewer when it is shorter.
std::vector<std::uint8_t> readHead(const std::string& path, std::size_t size)
{
    Fd fd(openRegular(path, O_RDONLY));
    std::vector<std::uint8_t> bytes(size);
    const auto got = readUpTo(fd.get(), bytes.data(), size);
    if (!got)
        throwFileError(path);
    bytes.resize(*got);
    return bytes;
}

std::string dateTimeLine(std::string_view label, const LocalDateTime& t)
{
    return localText(label) + shortDateText(t) + " " + longTimeText(t) + localText(texts::kDay)
           + std::to_string(t.weekday);
}

// After a connection failure: why the program has no port access and what
// to do, when that is the cause.
void addPortProblem(DownloadReport& report, Link& link)
{
    const std::string problem = link.port().accessProblem();
    if (!problem.empty())
        report.addLine(problem);
}

}  // namespace

PrecheckResult runPrechecks(const ProjectRecord& record, DownloadReport& report, Messages& messages, Pump& pump,
                            Clock& clock)
{
    PrecheckResult result;
    report.setText({});
    report.progress(ProgressPhase::Download, 0, 1);
    report.progress(ProgressPhase::Transfer, 0, 1);

    // An event in use without an audio file, per slot hardware trigger
    // first, then RS-485 trigger, then timer.
    const auto problems = eventProblems(record, kDownloadCheck);
    if (!problems.empty()) {
        static constexpr std::string_view kWithoutAudio[3] = {texts::kTriggerWithoutAudio, texts::kTimerWithoutAudio,
                                                              texts::kRs485WithoutAudio};
        const EventProblem& p = problems.front();
        messages.beep();
        // Under the text, which event it is and what it lacks.
        report.setText({localText(kWithoutAudio[p.kind]), incompleteEventLine(record, p.kind, p.slot)});
        result.failed = true;
        return result;
    }

    std::vector<std::string> missing;
    std::vector<std::string> toCompress;
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const AudioFileEntry& e = record.audio(i);
        if (e.path.empty())
            continue;
        ++result.audioFileCount;
        // The file that will be sent: a WAV entry's MP3 namesake, which the
        // download makes when it is missing or older than the recording.
        const std::string own = recordPath(e);
        std::string path = audioFileUsed(own);
        const bool wav = lowerExtension(own) == "wav";
        if (wav && namesakeNeedsMaking(own, path))
            toCompress.push_back(own);
        else if (!sendableFileExists(path))
            missing.push_back(wav ? own : path);
    }
    if (result.audioFileCount == 0) {
        messages.beep();
        report.setText({localText(texts::kNothingToDownload)});
        result.failed = true;
        return result;
    }
    if (missing.empty()) {
        // A file the unit cannot play (a project made elsewhere may bind one).
        std::vector<std::string> notMpeg;
        for (std::size_t i = 1; i <= kAudioSlots; ++i) {
            const AudioFileEntry& e = record.audio(i);
            if (e.path.empty())
                continue;
            std::string path = audioFileUsed(recordPath(e));
            if (checkPlayable(path) == Playability::NotMpeg)
                notMpeg.push_back(path);
        }
        if (!notMpeg.empty()) {
            messages.beep();
            std::vector<std::string> lines{localText(texts::kNotMp3), localText(texts::kFollowingNotMpeg)};
            lines.insert(lines.end(), notMpeg.begin(), notMpeg.end());
            report.setText(lines);
            result.failed = true;
            return result;
        }
        result.failed = !checkMemoryCapacity(record, report, messages).passed;
        if (!result.failed && !toCompress.empty()) {
            toCompress.insert(toCompress.begin(), localText(kWillCompress));
            report.setText(toCompress);
        }
        return result;
    }
    messages.beep();
    pump.pump();
    clock.sleepMs(100);
    std::vector<std::string> lines{localText(texts::kFilesNotFound), localText(texts::kFollowingMissing)};
    lines.insert(lines.end(), missing.begin(), missing.end());
    report.setText(lines);
    result.failed = true;
    return result;
}

std::uint64_t unitMemoryBytes(const UnitStatus& status)
{
    return (status.memoryKB == 0xFFFF ? 65536ull : status.memoryKB) * 1024ull;
}

// Passes the link's progress on to the report and hands the abort request to
// the link.
class DownloadWorkflow::Observer : public ProgressObserver {
public:
    explicit Observer(DownloadWorkflow& w) : w_(w) {}
    void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        w_.report_.progress(phase, done, total);
    }
    bool cancelled() override { return w_.abortRequested_; }

private:
    DownloadWorkflow& w_;
};

DownloadWorkflow::DownloadWorkflow(ProjectDocument& doc, Link& link, Clock& clock, Pump& pump, Messages& messages,
                                   DownloadReport& report)
    : doc_(doc), link_(link), clock_(clock), pump_(pump), messages_(messages), report_(report)
{
}

void DownloadWorkflow::setActions(const DownloadActions& a)
{
    actions_ = a;
    if (actionsListener_)
        actionsListener_->actionsChanged(a);
}

void DownloadWorkflow::idle(bool clockUpdateOffered)
{
    setActions(downloadActions(clockUpdateOffered ? DownloadPhase::EndedClockDiffers : DownloadPhase::Ended));
}

DownloadResult DownloadWorkflow::finish(DownloadOutcome outcome)
{
    DownloadResult r;
    r.outcome = outcome;
    r.errorText = std::exchange(stepError_, {});
    return r;
}

bool DownloadWorkflow::prepare(const std::string& projectFolder)
{
    folder_ = projectFolder;
    setActions(downloadActions(DownloadPhase::Checking));
    PrecheckResult pre;
    try {
        pre = runPrechecks(doc_.record, report_, messages_, pump_, clock_);
    } catch (const vorn::FileError& e) {
        // A file that exists but cannot be read: say which, and offer nothing.
        messages_.beep();
        report_.addLine(e.what());
        pre.failed = true;
    }
    precheckFailed_ = pre.failed;
    audioFileCount_ = pre.audioFileCount;
    DownloadPhase phase = DownloadPhase::Ready;
    nextPage_ = kPageEnd;
    if (precheckFailed_ && doc_.readOnly) {
        phase = DownloadPhase::IncompleteReadOnly;
        messages_.beep();
    } else if (precheckFailed_) {
        phase = DownloadPhase::Incomplete;
        nextPage_ = kPageTriggerDetails;
    }
    setActions(downloadActions(phase));
    return !precheckFailed_;
}

DownloadResult DownloadWorkflow::download()
{
    if (precheckFailed_ || running_)
        return finish(DownloadOutcome::NotOffered);
    running_ = true;
    unitErased_ = false;
    UnitRecord history(link_, historyop::kDownload, doc_.projectPath);
    DownloadResult r;
    try {
        r = run();
    } catch (const vorn::FileError& e) {
        // Ends the download without a message of its own; the caller may show
        // the text (vornctl prints it).
        idle(true);
        r.outcome = DownloadOutcome::FileError;
        r.errorText = e.what();
        if (unitErased_)
            report_.addLine(localText(texts::kUnitIncomplete));
    }
    running_ = false;
    r.unitIncomplete = unitErased_ && !r.successful();
    recordDownload(history, doc_, folder_, r);
    return r;
}

// What the steps of one run share.
struct DownloadWorkflow::RunState {
    UnitStatus unit;                      // the status read when connecting
    std::optional<SetupFileBuild> setup;  // the setup file built for this run
    std::unique_ptr<ReplacementFile> readBack;
    bool readBackMade = false;            // "readfile.dat" is made by the read-back step only
    std::uint64_t totalSteps = 1;         // the setup file and each audio file
    std::uint64_t totalDone = 0;

    // The scratch files are read under this run's own names and put in
    // place ("temp1.dat", "readfile.dat") however the download ends, so that
    // two runs never read each other's files.
    ~RunState()
    {
        try {
            if (setup)
                setup->commit();
            if (readBack && readBackMade)
                readBack->commit();
        } catch (const vorn::FileError&) {
            // By-products of the download: their fate does not change its outcome.
        }
    }
};

std::string downloadAnnouncement(const DownloadResult& result, const std::string& lastReportLine)
{
    return result.successful() ? localText(texts::kSuccessful) : lastReportLine;
}

bool clockWithinTolerance(std::int64_t differenceSeconds)
{
    return !clockDriftTooLarge(differenceSeconds);
}

DownloadResult DownloadWorkflow::run()
{
    setActions(downloadActions(DownloadPhase::Running));
    report_.setText({});
    abortRequested_ = false;

    RunState run;
    using Step = std::optional<DownloadOutcome> (DownloadWorkflow::*)(RunState&);
    static constexpr Step kSteps[] = {&DownloadWorkflow::connectStep,   &DownloadWorkflow::checkOptionsStep,
                                      &DownloadWorkflow::buildStep,     &DownloadWorkflow::eraseStep,
                                      &DownloadWorkflow::sendSetupStep, &DownloadWorkflow::sendFilesStep,
                                      &DownloadWorkflow::readBackStep,  &DownloadWorkflow::compareStep};
    for (Step step : kSteps)
        if (const auto end = (this->*step)(run))
            return finish(*end);
    return finish(clockStep(run));
}

// Connect: the link test and the unit's status.
std::optional<DownloadOutcome> DownloadWorkflow::connectStep(RunState& run)
{
    report_.addLine(localText(texts::kEstablishing));
    if (!link_.linkTest() || !link_.readUnitStatus())
        return connectionLost(DownloadOutcome::NoConnection);
    run.unit = link_.unitStatus();
    if (otherProjectCheck_ && link_.history()) {
        const std::string notice =
            otherProjectNotice(link_.history()->path(), serialText(run.unit), doc_.projectPath);
        if (!notice.empty()) {
            report_.addLine(notice);
            if (!otherProjectCheck_(notice)) {
                report_.addLine(localText(texts::kOtherProjectKept));
                idle();
                return DownloadOutcome::Declined;
            }
        }
    }
    return std::nullopt;
}

// The unit must have the options the project's events need.
std::optional<DownloadOutcome> DownloadWorkflow::checkOptionsStep(RunState& run)
{
    const ProjectRecord& rec = doc_.record;
    bool anyRs485 = false, anyTimer = false;
    for (std::size_t n = 1; n <= kEventSlots; ++n) {
        anyRs485 = anyRs485 || isProgrammed(rec.rs485(n));
        anyTimer = anyTimer || isProgrammed(rec.timer(n));
    }
    std::string_view missing;
    if (anyRs485 && (run.unit.options & kOptionRs485Triggers) == 0)
        missing = texts::kNoRs485Option;
    else if (anyTimer && (run.unit.options & kOptionTimers) == 0)
        missing = texts::kNoTimerOption;
    if (missing.empty())
        return std::nullopt;
    messages_.beep();
    messages_.show(MessageIcon::Warning, std::string(missing));
    idle();
    return DownloadOutcome::OptionMissing;
}

// Build: before anything changes, the image must be one the setup file can
// describe and must end within the unit's own memory; then the setup file.
std::optional<DownloadOutcome> DownloadWorkflow::buildStep(RunState& run)
{
    const ProjectRecord& rec = doc_.record;
    // A WAV entry's MP3 is made first, so that the image is built from it.
    const CompressResult compressed = compressWavEntries(rec, report_, pump_, [this] { return abortRequested_; });
    if (compressed.outcome != CompressOutcome::Done) {
        report_.addLine(localText(kCompressFailedNothingErased));
        idle();
        messages_.beep();
        stepError_ = compressed.errorText;
        return compressed.outcome == CompressOutcome::Aborted ? DownloadOutcome::Aborted : DownloadOutcome::FileError;
    }

    ImagePlan plan = planImage(rec);
    std::string refusal;
    if (const AudioPlacement* bad = plan.firstUndescribable()) {
        refusal = localText(texts::kFileTooLargeStart) + bad->path
                  + localText(bad->size >= kAudioSizeLimit ? texts::kFileTooLargeEnd : texts::kStartBlockEnd);
    } else if (plan.endByte > unitMemoryBytes(run.unit)) {
        refusal = localText(texts::kImageExceedsUnitStart) + std::to_string((plan.endByte + 1023) / 1024)
                  + localText(texts::kImageExceedsUnitMiddle) + std::to_string(unitMemoryBytes(run.unit) / 1024)
                  + localText(texts::kImageExceedsUnitEnd);
    }
    if (!refusal.empty()) {
        report_.addLine(refusal);
        idle();
        messages_.beep();
        return DownloadOutcome::ImageRefused;
    }

    report_.addLine(localText(texts::kPreparing));
    pump_.pump();
    clock_.sleepMs(10);
    run.setup.emplace(buildSetupFile(doc_, folder_, clock_, report_));
    // Before the unit is touched, so that a name that cannot take the
    // read-back (a FIFO, a folder) ends the download while the unit still
    // holds its project.
    run.readBack = std::make_unique<ReplacementFile>(folder_ + kReadBackFileName);

    run.totalSteps = static_cast<std::uint64_t>(audioFileCount_) + 1;
    report_.progress(ProgressPhase::Download, 0, run.totalSteps);
    report_.progress(ProgressPhase::Transfer, 0, 1);
    return std::nullopt;
}

std::optional<DownloadOutcome> DownloadWorkflow::eraseStep(RunState&)
{
    report_.addLine(localText(texts::kErasing));
    pump_.pump();
    // From the erase command on the unit may have lost its project, even
    // when it then goes silent: every failure from here says so.
    unitErased_ = true;
    // The erase is not stopped halfway: a report that would stop other work
    // sees only its progress.
    struct EraseProgress : ProgressObserver {
        DownloadReport& report;
        explicit EraseProgress(DownloadReport& r) : report(r) {}
        void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override
        {
            report.progress(phase, done, total);
        }
    } eraseProgress(report_);
    if (!link_.eraseFlash(&eraseProgress)) {
        idle();
        messages_.beep();
        report_.addLine(localText(linktext::kNoConnection));
        addPortProblem(report_, link_);
        report_.addLine(localText(texts::kUnitIncomplete));
        return DownloadOutcome::EraseFailed;
    }
    return std::nullopt;
}

std::optional<DownloadOutcome> DownloadWorkflow::sendSetupStep(RunState& run)
{
    report_.addLine(localText(texts::kDownloadingSetup));
    pump_.pump();
    Observer observer(*this);
    if (!link_.sendFile(0, run.setup->writtenPath, &observer))
        return transferFailed();
    report_.progress(ProgressPhase::Download, ++run.totalDone, run.totalSteps);
    return std::nullopt;
}

std::optional<DownloadOutcome> DownloadWorkflow::sendFilesStep(RunState& run)
{
    Observer observer(*this);
    for (std::size_t i = 1; i <= kAudioSlots; ++i) {
        const AudioFileEntry& e = doc_.record.audio(i);
        if (e.path.empty())
            continue;
        const std::uint16_t start = fileStartBlock(run.setup->writtenPath, i);
        const std::string used = audioFileUsed(recordPath(e));
        report_.addLine(localText(texts::kDownloadingFile) + fileNameOf(used));
        pump_.pump();
        if (!link_.sendFile(start, used, &observer))
            return transferFailed();
        report_.progress(ProgressPhase::Download, ++run.totalDone, run.totalSteps);
    }
    return std::nullopt;
}

// Reads the setup blocks back into "readfile.dat".
std::optional<DownloadOutcome> DownloadWorkflow::readBackStep(RunState& run)
{
    report_.addLine(localText(texts::kTesting));
    pump_.pump();
    clock_.sleepMs(100);
    run.readBackMade = true;
    Block block{};
    for (std::uint16_t k = 0; k < kSetupBlocks; ++k) {
        if (!link_.readBlock(k, block)) {
            messages_.beep();
            messages_.show(MessageIcon::Error, withPortAdvice(link_.port(), linktext::kNoConnection));
            break;
        }
        run.readBack->write(block.data(), block.size());
    }
    run.readBack->finish();
    return std::nullopt;
}

// Compares what was sent with what was read back. Reading past the end of
// either file is a file error, as when the read-back stopped early.
std::optional<DownloadOutcome> DownloadWorkflow::compareStep(RunState& run)
{
    const std::vector<std::uint8_t> written = readHead(run.setup->writtenPath, kVerifiedBytes);
    const std::vector<std::uint8_t> read = readHead(run.readBack->tempPath(), kVerifiedBytes);
    for (std::size_t i = 0; i < kVerifiedBytes; ++i) {
        if (i >= written.size())
            throw vorn::FileError(run.setup->path, "shorter than " + std::to_string(kVerifiedBytes) + " bytes");
        if (i >= read.size())
            throw vorn::FileError(run.readBack->path(), "shorter than " + std::to_string(kVerifiedBytes) + " bytes");
        if (written[i] != read[i]) {
            report_.addLine(localText(texts::kUnsuccessful));
            report_.addLine(localText(texts::kUnitIncomplete));
            idle();
            messages_.beep();
            return DownloadOutcome::VerifyFailed;
        }
    }
    report_.addLine(localText(texts::kSuccessful));
    pump_.pump();
    idle();
    return std::nullopt;
}

// Clock: a unit with timers has its clock compared with the PC's.
DownloadOutcome DownloadWorkflow::clockStep(RunState& run)
{
    if ((run.unit.options & kOptionTimers) == 0)
        return DownloadOutcome::Success;
    if (!link_.readUnitStatus())
        return connectionLost(DownloadOutcome::SuccessClockUnread);
    idle(true);
    return compareClocks(link_.unitStatus()) ? DownloadOutcome::Success : DownloadOutcome::SuccessClockDiffers;
}

DownloadOutcome DownloadWorkflow::connectionLost(DownloadOutcome outcome)
{
    report_.addLine(localText(texts::kNoConnection));
    report_.addLine(localText(linktext::kCheckCable));
    addPortProblem(report_, link_);
    idle();
    messages_.beep();
    return outcome;
}

DownloadOutcome DownloadWorkflow::transferFailed()
{
    idle();
    messages_.beep();
    report_.addLine(localText(texts::kUnsuccessful));
    report_.addLine(localText(texts::kUnitIncomplete));
    return abortRequested_ ? DownloadOutcome::Aborted : DownloadOutcome::TransferFailed;
}

bool DownloadWorkflow::compareClocks(const UnitStatus& unit)
{
    const LocalDateTime u = unitDateTime(unit);
    LocalDateTime pc = clock_.localNow();
    report_.addLine(dateTimeLine(texts::kUnitDateTime, u));
    report_.addLine(dateTimeLine(texts::kPcDateTime, pc));
    const std::int64_t diff = secondsFromCivil(u.year, u.month, u.day, u.hour, u.minute, u.second)
                              - secondsFromCivil(pc.year, pc.month, pc.day, pc.hour, pc.minute, pc.second);
    if (clockWithinTolerance(diff) && u.weekday == pc.weekday)
        return true;
    idle(true);
    messages_.beep();
    messages_.show(MessageIcon::Warning, std::string(texts::kClockDiffers));
    return false;
}

bool DownloadWorkflow::synchronizeClock()
{
    link_.fillClockRecord(ClockSource::PcClock);
    if (link_.setUnitClock()) {
        messages_.beep();
        report_.addLine(localText(linktext::kUpdateSuccessful));
        return true;
    }
    idle(true);
    messages_.beep();
    report_.addLine(localText(linktext::kNoConnection));
    addPortProblem(report_, link_);
    return false;
}

}  // namespace vorn
