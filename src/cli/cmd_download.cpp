// vornctl check, compile, download and demo: the compile and download workflow
// on the terminal.
#include "cli/commands.h"

#include "base/atomicfile.h"

#include "cli/portoptions.h"
#include "cli/projectcli.h"
#include "cli/terminalprogress.h"
#include "download/demoproject.h"
#include "download/downloadprogress.h"
#include "download/downloadreport.h"
#include "download/downloadtexts.h"
#include "download/downloadworkflow.h"
#include "download/flashimage.h"
#include "download/unitverify.h"
#include "cli/unitnotes.h"
#include "base/systemclock.h"
#include "base/fileerror.h"
#include "base/interrupt.h"
#include "base/readabletext.h"
#include "base/terminaltext.h"
#include "project/project.h"
#include "project/projectmessages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>

namespace vorn::cli {

namespace {

// Status report lines on standard output, message boxes as lines, and the two
// progress bars on standard error when it is a terminal.
class TerminalReport : public DownloadReport, public Messages {
public:
    TerminalReport(std::ostream& out, bool progress)
        : out_(out),
          progress_(progress),
          fileBar_([this](std::uint64_t, std::uint64_t) { return fileLine(); }, {.shown = progress}),
          eraseBar_(
              [](std::uint64_t done, std::uint64_t total) {
                  char text[120];
                  std::snprintf(text, sizeof text, "  erase %s %4llu/%llu",
                                progressBar(static_cast<long long>(done), static_cast<long long>(total), 40).c_str(),
                                static_cast<unsigned long long>(done), static_cast<unsigned long long>(total));
                  return std::string(text);
              },
              // 1024 commands: redrawn every 16th and at the end.
              {.every = 16, .shown = progress})
    {
    }
    ~TerminalReport() override { clearBar(); }

    void addLine(const std::string& line) override
    {
        // With --verify-all the verdict waits until the whole verify passed.
        if (holdSuccess && line == texts::kSuccessful) {
            successHeld = true;
            lines.push_back(line);
            return;
        }
        clearBar();
        out_ << terminalSafeLines(line) << "\n" << std::flush;
        lines.push_back(line);
    }
    void setText(const std::vector<std::string>& text) override
    {
        clearBar();
        for (const auto& l : text)
            out_ << terminalSafeLines(l) << "\n";
        out_ << std::flush;
        lines = text;
    }
    void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override
    {
        const int d = static_cast<int>(done), t = static_cast<int>(total);
        switch (phase) {
        case ProgressPhase::Download:
            totalProgress(d, t);
            break;
        case ProgressPhase::Erase:
            eraseProgress(done, total);
            break;
        default:
            fileProgress(d, t);
            break;
        }
    }

    void totalProgress(int position, int maximum)
    {
        // Without a terminal: one plain line for each file sent.
        if (!progress_ && bytes_ && position > total_ && position > 0 && bytes_->rate())
            err_ << "  " << position << "/" << maximum << " files, " << progressText(*bytes_->rate()) << "\n"
                 << std::flush;
        total_ = position;
        totalMax_ = maximum;
        drawBar();
    }
    void fileProgress(int position, int maximum)
    {
        file_ = position;
        fileMax_ = maximum;
        if (bytes_)
            bytes_->fileProgress(position, maximum, clock_->nowMs());
        drawBar();
    }
    void eraseProgress(std::uint64_t done, std::uint64_t total)
    {
        eraseBar_.progress(ProgressPhase::Erase, done, total);
        if (done == total)
            eraseBar_.clear();
    }

    // From here on the bars show the bytes of the whole download, the rate
    // and the time left; clock gives the time.
    void trackBytes(std::uint64_t totalBytes, Clock& clock)
    {
        bytes_ = std::make_unique<DownloadProgress>(totalBytes);
        clock_ = &clock;
        startMs_ = clock.nowMs();
    }
    // "Sent 4.0 MB in 0:34 (118 kB/s)" once the download is over.
    void printElapsed()
    {
        if (!bytes_ || !bytes_->rate())
            return;
        clearBar();
        ProgressRate whole(bytes_->rate()->done(), startMs_);
        whole.update(clock_->nowMs(), bytes_->rate()->done());
        err_ << "Sent " << progressDoneText(whole) << "\n" << std::flush;
    }
    void beep() override {}
    void show(MessageIcon icon, const std::string& text) override
    {
        clearBar();
        const char* kind = icon == MessageIcon::Error ? "Error: " : icon == MessageIcon::Warning ? "Warning: " : "";
        out_ << kind << terminalSafeLines(readableText(text)) << "\n" << std::flush;
    }
    // vornctl asks nothing interactively: a question is printed and answered No.
    bool ask(MessageIcon icon, const std::string& text) override
    {
        show(icon, text + " (No)");
        return false;
    }

    // Takes the progress bars off the terminal before another line is printed.
    void clearProgress() { clearBar(); }

    std::vector<std::string> lines;
    bool holdSuccess = false;  // keep "Download Successful!" back (--verify-all)
    bool successHeld = false;  // it came and was kept back

private:
    // Redrawn at most once per whole per cent of the file, so a large
    // transfer costs nothing noticeable, and whenever the next file starts.
    void drawBar()
    {
        if (totalMax_ <= 0)
            return;
        if (total_ != lastTotal_)
            fileBar_.redrawNext();
        lastTotal_ = total_;
        // An unknown file size draws as 0 %.
        fileBar_.progress(ProgressPhase::Transfer, static_cast<std::uint64_t>(file_),
                          static_cast<std::uint64_t>(fileMax_ > 0 ? fileMax_ : 1));
    }
    std::string fileLine() const
    {
        const int pct = fileMax_ > 0 ? static_cast<int>(100LL * file_ / fileMax_) : 0;
        std::string rate;
        if (bytes_ && bytes_->rate())
            rate = "  " + progressText(*bytes_->rate());
        char text[200];
        std::snprintf(text, sizeof text, "  file %d/%d %s %3d%%%s\033[K", std::min(total_ + 1, totalMax_), totalMax_,
                      progressBar(file_, fileMax_, 20).c_str(), pct, rate.c_str());
        return text;
    }
    void clearBar()
    {
        fileBar_.clear();
        eraseBar_.clear();
    }

    std::ostream& out_;
    std::ostream& err_ = std::cerr;
    bool progress_;
    TerminalProgress fileBar_, eraseBar_;
    std::unique_ptr<DownloadProgress> bytes_;
    Clock* clock_ = nullptr;
    std::int64_t startMs_ = 0;
    int total_ = 0, totalMax_ = 0, file_ = 0, fileMax_ = 0;
    int lastTotal_ = -1;
};

// The link's waits call this between bytes, as the dialog's waits let its
// Abort button run: a Ctrl+C becomes the download's abort request, which the
// transfer reads after its current block.
class InterruptPump : public Pump {
public:
    InterruptPump(std::ostream& err, TerminalReport& report) : err_(err), report_(report) {}
    void pump() override
    {
        if (!flow || !interruptRequested() || !flow->running() || flow->abortRequested())
            return;
        flow->requestAbort();
        report_.clearProgress();
        err_ << "vornctl: " << interruptName()
             << ": the download stops after the current block (Ctrl+C again stops at once)\n"
             << std::flush;
    }
    DownloadWorkflow* flow = nullptr;

private:
    std::ostream& err_;
    TerminalReport& report_;
};

// Splits the arguments into words and the value of --image; false on a word
// it does not know. Global port options, which travel with every command,
// are taken out (the commands without a unit have no use for them).
bool parseArgs(const Args& all, std::vector<std::string>& words, std::string* image, std::ostream& err)
{
    Args args = all;
    PortOptions ignored;
    std::string error;
    if (!parsePortOptions(args, ignored, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (image && (a == "--image" || a.starts_with("--image="))) {
            if (a == "--image") {
                if (i + 1 >= args.size()) {
                    err << "vornctl: --image needs a file name\n";
                    return false;
                }
                *image = args[++i];
            } else {
                *image = a.substr(8);
            }
        } else if (a.starts_with("-") && a != "-") {
            err << "vornctl: unknown option '" << terminalSafe(a) << "'\n";
            return false;
        } else {
            words.push_back(a);
        }
    }
    return true;
}

// What check and compile share: their arguments, the project, and a report
// that prints to the terminal, without a unit.
struct OfflineRun {
    explicit OfflineRun(std::ostream& out) : report(out, false) {}
    // 0 when the project is open; else the exit status (2 usage, 1 file).
    int open(const Args& args, std::string* image, const char* usage, std::ostream& err)
    {
        std::vector<std::string> words;
        if (!parseArgs(args, words, image, err) || words.size() != 1) {
            err << usage;
            return 2;
        }
        return openProject(words[0], doc, err) ? 0 : 1;
    }

    ProjectDocument doc;
    SystemClock clock;
    NoPump pump;
    TerminalReport report;
};

// Verifies the unit against the project and prints the report; true when
// every block matches.
bool runVerify(const ProjectDocument& doc, LinkSession& session, std::ostream& out)
{
    out << terminalSafeLines(verifyStartLine(doc)) << "\n" << std::flush;
    // The verify's progress bar, redrawn once per whole per cent.
    TerminalProgress bar(
        [](std::uint64_t done, std::uint64_t total) {
            const int pct = static_cast<int>(100 * done / total);
            char text[120];
            std::snprintf(text, sizeof text, "  verify %s %llu/%llu blocks %3d%%", progressBar(pct, 100, 40).c_str(),
                          static_cast<unsigned long long>(done), static_cast<unsigned long long>(total), pct);
            return std::string(text);
        },
        {});
    VerifyResult result = verifyUnit(doc, session.link(), session.pump(), &bar);
    bar.clear();
    for (const auto& line : verifyReportLines(result, session.link().port().accessProblem()))
        out << terminalSafeLines(line) << "\n";
    out << std::flush;
    return result.matches();
}

}  // namespace

int cmdCheck(const Args& args, std::ostream& out, std::ostream& err)
{
    OfflineRun run(out);
    if (int status = run.open(args, nullptr, "Usage: vornctl check PROJECT.psf\n", err))
        return status;
    ProjectDocument& doc = run.doc;
    PrecheckResult r;
    try {
        r = runPrechecks(doc.record, run.report, run.report, run.pump, run.clock);
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
    if (r.failed) {
        out << "The download would not be offered"
            << (doc.readOnly ? " (read-only project)." : "; the trigger details would open next.") << "\n";
        return 1;
    }
    out << "The download would be offered: " << r.audioFileCount << " audio file"
        << (r.audioFileCount == 1 ? "" : "s") << ", " << doc.record.memorySizeKB.get() << " kByte memory.\n";
    return 0;
}

int cmdCompile(const Args& given, std::ostream& out, std::ostream& err)
{
    OfflineRun run(out);
    std::string image;
    Args args = given;
    const auto force = std::find(args.begin(), args.end(), std::string("--force"));
    const bool replace = force != args.end();
    if (replace)
        args.erase(force);
    if (int status = run.open(args, &image,
                              "Usage: vornctl compile PROJECT.psf [--image FILE [--force]]\n"
                              "  --force  replace an existing FILE\n",
                              err))
        return status;
    ProjectDocument& doc = run.doc;
    try {
        if (runPrechecks(doc.record, run.report, run.report, run.pump, run.clock).failed) {
            out << "Not compiled: the pre-checks failed.\n";
            return 1;
        }
        SetupFileBuild setup = buildSetupFile(doc, doc.projectFolder, run.clock, run.report, false);
        setup.commit();
        out << "Wrote " << terminalSafe(setup.path) << " (stamp " << setup.stamp << ", " << setup.plan.files.size()
            << " audio files); the project file is unchanged.\n";
        if (!image.empty()) {
            if (std::string conflict = imageOutputConflict(doc, setup, image); !conflict.empty()) {
                err << "vornctl: " << terminalSafe(conflict) << "\n";
                return 1;
            }
            const std::uint64_t size =
                writeFlashImage(doc.record, setup, doc.record.memorySizeKB.get(), image, replace);
            out << "Wrote the flash image " << terminalSafe(image) << " (" << size << " bytes).\n";
        }
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
    return 0;
}

int cmdDownload(const Args& args, std::ostream& out, std::ostream& err)
{
    if (std::find(args.begin(), args.end(), "--station") != args.end())
        return cmdStation(args, out, err);
    Args rest = args;
    PortOptions options;
    std::string error;
    if (!parsePortOptions(rest, options, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 2;
    }
    const auto verifyAll = std::find(rest.begin(), rest.end(), "--verify-all");
    const bool verify = verifyAll != rest.end();
    if (verify)
        rest.erase(verifyAll);
    std::vector<std::string> words;
    if (!parseArgs(rest, words, nullptr, err) || words.size() != 1) {
        err << "Usage: vornctl [--port PORT] download [--verify-all] PROJECT.psf\n";
        return 2;
    }
    ProjectDocument doc;
    if (!openProject(words[0], doc, err))
        return 1;
    TerminalReport report(out, isatty(STDERR_FILENO) == 1);
    InterruptPump pump(err, report);
    std::unique_ptr<LinkSession> session = LinkSession::open(options, error, &pump);
    if (!session) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 1;
    }
    if (!session->notice().empty())
        err << "vornctl: " << terminalSafe(session->notice()) << "\n";
    out << "Programming " << terminalSafe(session->describe()) << "\n" << std::flush;

    report.holdSuccess = verify;
    DownloadWorkflow flow(doc, session->link(), session->clock(), session->pump(), report, report);
    pump.flow = &flow;
    // What the unit held goes out as a report line; vornctl goes on.
    flow.setOtherProjectCheck([](const std::string&) { return true; });
    // The scratch files go beside the project, the folder that opening the
    // project makes the settings' project folder.
    DownloadResult result;
    if (!flow.prepare(doc.projectFolder)) {
        out << "Not downloaded: the pre-checks failed.\n";
    } else {
        // From here on the first Ctrl+C asks for the abort; the state of the
        // unit is still saved below.
        installInterruptHandler();
        if (const auto blocks = downloadBlocks(doc.record))
            report.trackBytes(*blocks * kBlockSize, session->clock());
        result = flow.download();
        report.clearProgress();
        report.printElapsed();
        printUnitNotes(session->link(), out, err);
        if (result.outcome == DownloadOutcome::FileError)
            err << "vornctl: " << terminalSafe(result.errorText) << "\n";
        if (interruptRequested() && result.successful())
            err << "vornctl: " << interruptName() << " came after the last block: the download is complete\n";
        // Every block read back after the download's own check of the
        // setup file; a difference fails the download.
        if (verify && result.successful() && !runVerify(doc, *session, out)) {
            out << texts::kUnsuccessful << "\n";
            result.outcome = DownloadOutcome::VerifyFailed;
        } else if (report.successHeld && result.successful()) {
            out << texts::kSuccessful << "\n";
        }
    }
    if (!session->finish(error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 1;
    }
    return result.successful() ? 0 : 1;
}

int cmdDemo(const Args& args, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> words;
    if (!parseArgs(args, words, nullptr, err) || words.size() != 1) {
        err << "Usage: vornctl demo DIR\n";
        return 2;
    }
    if (words[0].empty()) {
        err << "vornctl: demo wants the name of a folder to write the sample project into, not an empty name\n"
            << "Usage: vornctl demo DIR\n";
        return 2;
    }
    SystemClock clock;
    DemoResult r;
    try {
        r = writeDemoProject(words[0], clock);
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
    if (!r.ok) {
        err << "vornctl: " << terminalSafe(r.error) << "\n";
        return 1;
    }
    out << "Wrote the demo project (files of an earlier demo are replaced):\n";
    for (const auto& f : r.written)
        out << "  " << terminalSafe(f) << "\n";
    return 0;
}

int cmdVerify(const Args& args, std::ostream& out, std::ostream& err)
{
    Args rest = args;
    PortOptions options;
    std::string error;
    if (!parsePortOptions(rest, options, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 2;
    }
    std::vector<std::string> words;
    if (!parseArgs(rest, words, nullptr, err) || words.size() != 1) {
        err << "Usage: vornctl [--port PORT] verify PROJECT.psf\n";
        return 2;
    }
    ProjectDocument doc;
    if (!openProject(words[0], doc, err))
        return 1;
    std::unique_ptr<LinkSession> session = LinkSession::open(options, error);
    if (!session) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 1;
    }
    out << "Port: " << terminalSafe(session->describe()) << "\n" << std::flush;
    const bool match = runVerify(doc, *session, out);
    printUnitNotes(session->link(), out, err);
    if (!session->finish(error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 1;
    }
    return match ? 0 : 1;
}

}  // namespace vorn::cli
