// vornctl report: writes the project report as a PDF file, through the same
// painter as the desktop program's preview and print. The only command that
// starts Qt, and then only its offscreen platform: no display is needed.
#include "base/terminaltext.h"
#include "cli/commands.h"

#include "history/historyfile.h"
#include "cli/portoptions.h"
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "project/project.h"
#include "project/projectmessages.h"
#include "base/regularfile.h"
#include "report/reportpainter_qt.h"
#include "report/reporttexts.h"

#include <QGuiApplication>

#include <cstdio>
#include <memory>
#include <ostream>

namespace vorn::cli {

namespace {

constexpr const char* kReportUsage = "Usage: vornctl report PROJECT.psf -o FILE.pdf [--force]\n"
                                     "  --force  replace an existing FILE.pdf\n";

// Qt's own chatter (platform and path notes) is not the command's output.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "vornctl: %s\n", qPrintable(text));
}

}  // namespace

int cmdReport(const Args& given, std::ostream& out, std::ostream& err)
{
    // Global port options may stand anywhere; the report has no use for them.
    Args args = given;
    PortOptions ignored;
    std::string error;
    if (!parsePortOptions(args, ignored, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n" << kReportUsage;
        return 2;
    }
    std::string project;
    std::string output;
    bool twoProjects = false;
    bool replace = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << kReportUsage;
            return 0;
        }
        if (a == "-o" || a == "--output") {
            if (i + 1 >= args.size()) {
                err << "vornctl: " << terminalSafe(a) << " wants a file name\n" << kReportUsage;
                return 2;
            }
            output = args[++i];
        } else if (a.starts_with("--output=")) {
            output = a.substr(9);
        } else if (a == "--force") {
            replace = true;
        } else if (a.starts_with("-")) {
            err << "vornctl: report has no option '" << terminalSafe(a) << "'\n" << kReportUsage;
            return 2;
        } else {
            twoProjects = twoProjects || !project.empty();
            project = a;
        }
    }
    if (project.empty() || output.empty() || twoProjects) {
        err << kReportUsage;
        return 2;
    }
    // A dash would mean standard output to a script; the report is a file
    // (its line names it), so "-" is refused rather than taken as a name.
    if (output == "-") {
        err << "vornctl: report writes a PDF file, not standard output: -o wants a file name (./- for a file "
               "named -)\n"
            << kReportUsage;
        return 2;
    }

    auto record = std::make_unique<ProjectRecord>();
    try {
        switch (loadProjectFile(project, *record)) {
        case LoadResult::Ok:
            break;
        case LoadResult::NotFound:
            err << kProjectNotFoundText << "\n";
            return 1;
        case LoadResult::WrongSize:
        case LoadResult::BadMagic:
            err << kInvalidProjectFileText << "\n";
            return 1;
        }
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
    if (sameFile(output, project)) {
        err << "vornctl: " << report::kReportOverProjectText << "\n";
        return 2;
    }
    try {
        checkOutputFree(output, replace);
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }

    // The offscreen platform, whatever the environment asks for.
    qInstallMessageHandler(quietQt);
    int qtArgc = 3;
    char name[] = "vornctl";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArgv[] = {name, platformOption, platform, nullptr};
    QGuiApplication app(qtArgc, qtArgv);

    int pages = 0;
    try {
        report::writeReportPdf(*record, output, &pages, lastDownloadLine(defaultHistoryPath(), project), replace);
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
    out << "Report written to " << terminalSafe(output) << " (" << pages << (pages == 1 ? " page" : " pages") << ")\n";
    return 0;
}

}  // namespace vorn::cli
