// vornctl report: writes the project report as a PDF file, through the same
// painter as the desktop program's preview and print. The drawing needs Qt
// Gui, which costs every command its start-up when linked in, so vornctl
// checks the command here and then runs the small program vornctl-report
// (src/cli/reportdraw_qt.cpp) in its place to draw; every other command
// starts without Qt.
#include "base/terminaltext.h"
#include "cli/commands.h"

#include "buildconfig.h"
#include "cli/portoptions.h"
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "project/project.h"
#include "project/projectmessages.h"
#include "project/projectops.h"
#include "base/regularfile.h"
#include "report/reporttexts.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <ostream>
#include <sys/stat.h>

namespace vorn::cli {

namespace {

constexpr const char* kReportUsage = "Usage: vornctl report PROJECT.psf -o FILE.pdf [--force]\n"
                                     "  --force  replace an existing FILE.pdf\n";

// The drawing program: beside vornctl (a build folder), else where the
// install puts it.
std::string reportProgram()
{
    const std::string folder = programFolder();
    struct stat st {};
    const std::string beside = folder + kReportProgramName;
    if (::stat(beside.c_str(), &st) == 0)
        return beside;
    return folder + kInstalledReportProgram;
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
        if (const char* problem = loadProblemText(loadProjectFile(project, *record))) {
            err << problem << "\n";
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

    // The drawing program takes over this process: its output and exit
    // status are the command's.
    const std::string program = reportProgram();
    std::string force = replace ? "--force" : "--keep";
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(project.c_str()),
                    const_cast<char*>(output.c_str()), force.data(), nullptr};
    out.flush();
    err.flush();
    std::cout.flush();
    std::cerr.flush();
    ::execv(argv[0], argv);
    const int why = errno;
    err << "vornctl: the report cannot be drawn: its program " << terminalSafe(program)
        << " cannot be started: " << std::strerror(why) << "\n";
    return 1;
}

}  // namespace vorn::cli
