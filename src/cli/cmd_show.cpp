// vornctl show: prints a project file's summary, audio files and events.
#include "cli/commands.h"
#include "base/terminaltext.h"
#include "cli/portoptions.h"
#include "cli/projectcli.h"
#include "project/codepage.h"
#include "base/fileerror.h"
#include "project/project.h"
#include "project/projectjson.h"
#include "project/projectmessages.h"
#include "project/projectops.h"
#include "edit/wizardrules.h"

#include <cstdio>
#include <memory>
#include <ostream>

namespace vorn::cli {

namespace {

// Loads one project file and prints it as JSON or as readable text. cmdShow takes out the port
// options, sorts the rest into flags and exactly one path, and fills a ProjectRecord completely
// before either writer runs, so a failed load prints nothing on out. printText walks that record
// from the summary through the audio slots to the event lists. Exit status 2 means wrong
// arguments, 1 a file that could not be loaded.
constexpr const char* kShowUsage = "Usage: vornctl show [--json] PROJECT.psf\n";

// Pairs a label with a pointer to a member of ProjectRecord, so that one loop can print the whole
// table. The pointer type fixes the text size at 100; a member of another size cannot be listed
// here.
struct SummaryField {
    const char* label;
    const CountedText<100> ProjectRecord::*text;
};

constexpr SummaryField kSummaryFields[] = {
    {"Title", &ProjectRecord::title},
    {"Subject", &ProjectRecord::subject},
    {"Author", &ProjectRecord::author},
    {"Manager", &ProjectRecord::manager},
    {"Company", &ProjectRecord::company},
    {"Category", &ProjectRecord::category},
    {"Keywords", &ProjectRecord::keywords},
};

template <std::size_t N>
std::string shown(const CountedText<N>& t)
{
    return terminalSafe(toUtf8(t));
}

void printText(const ProjectRecord& r, const std::string& path, std::ostream& out)
{
    out << "Project:          " << terminalSafe(path) << "\n";
    // Label, colon and blanks fill 18 columns: "Title" has 5 letters and gets 12 blanks. A label
    // longer than 17 letters would make the unsigned subtraction wrap to a huge count.
    for (const auto& f : kSummaryFields)
        out << f.label << ":" << std::string(17 - std::string(f.label).size(), ' ') << shown(r.*f.text) << "\n";
    out << "Comments:         " << terminalSafeLines(toUtf8(r.comments), std::string(18, ' ')) << "\n";
    out << "Summary date:     " << shown(r.summaryDate) << "\n";
    const std::int32_t kb = r.memorySizeKB.get();
    out << "Memory size:      " << kb << " KB";
    // Only whole megabytes get the second figure: 2048 KB adds "(2 MByte)", 1536 KB adds nothing,
    // and neither does zero or a negative size.
    if (kb > 0 && kb % 1024 == 0)
        out << " (" << kb / 1024 << " MByte)";
    out << "\n";
    // Only a stored 1 reads as yes, while the stereo value further down counts as stereo whenever
    // it is not 0.
    out << "Copy audio files: " << (r.copyAudioFiles == 1 ? "yes" : "no") << "\n";
    out << "Download stamp:   " << r.downloadStamp.get() << "\n";

    out << "\nAudio files:\n";
    bool any = false;
    // Slots count from 1. Empty ones are skipped without renumbering, so the number printed is the
    // slot number and may have gaps.
    for (std::size_t k = 1; k <= kAudioSlots; ++k) {
        const auto& a = r.audio(k);
        if (a.path.empty())
            continue;
        any = true;
        out << "  " << (k < 10 ? " " : "") << k << "  " << shown(a.path) << "\n"
            << "      " << a.sampleRate.get() << " Hz, " << a.bitRate.get() << " kbit/s, "
            << (a.stereo == 0 ? "mono" : "stereo") << ", file kind " << unsigned(a.fileKind) << "\n";
    }
    if (!any)
        out << "  (none)\n";

    for (const EventKindRow& list : kEventKinds) {
        out << "\n" << list.name << "s:\n";
        any = false;
        for (std::size_t n = 1; n <= kEventSlots; ++n) {
            if (!isProgrammed(r, list.kind, n))
                continue;
            any = true;
            out << "  " << (n < 10 ? " " : "") << n << "  " << eventDetails(r, list.kind, n) << "\n";
        }
        if (!any)
            out << "  (none)\n";
    }
}

}  // namespace

int cmdShow(const Args& args, std::ostream& out, std::ostream& err)
{
    // Global port options travel with every command; show has no use for them.
    Args rest = args;
    PortOptions ignored;
    std::string error;
    if (!parsePortOptions(rest, ignored, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 2;
    }
    bool json = false;
    Args words;
    for (const auto& a : rest) {
        // Arguments are judged from left to right: --help wins over a wrong option after it, but
        // not over one before it. A lone "-" is taken as a path.
        if (a == "--json") {
            json = true;
        } else if (a == "--help" || a == "-h") {
            out << kShowUsage;
            return 0;
        } else if (a.starts_with("-") && a != "-") {
            err << "vornctl: unknown option '" << terminalSafe(a) << "'\n" << kShowUsage;
            return 2;
        } else {
            words.push_back(a);
        }
    }
    if (words.size() != 1) {
        err << kShowUsage;
        return 2;
    }
    const std::string& path = words[0];

    auto record = std::make_unique<ProjectRecord>();
    try {
        // Loading fails in two ways: a result that loadProblemText turns into a message, with null
        // meaning success, or a thrown FileError.
        if (const char* problem = loadProblemText(loadProjectFile(path, *record))) {
            err << "vornctl: " << terminalSafe(path) << ": " << problem << "\n";
            return 1;
        }
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
    if (json)
        writeProjectJson(*record, out);
    else
        printText(*record, path, out);
    return 0;
}

}  // namespace vorn::cli
