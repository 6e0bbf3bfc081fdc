// vornctl-report: the drawing half of `vornctl report`, the only part of
// vornctl that needs Qt Gui. vornctl checks the command and its files, then
// runs this program in its place as
//     vornctl-report PROJECT.psf FILE.pdf --force|--keep
// It starts Qt on its offscreen platform only (no display is needed), writes
// the PDF and prints the command's line; errors read as vornctl's own.
#include "base/fileerror.h"
#include "base/terminaltext.h"
#include "history/historyfile.h"
#include "project/project.h"
#include "project/projectmessages.h"
#include "report/reportpainter_qt.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

// Qt's own chatter (platform and path notes) is not the command's output.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "vornctl: %s\n", qPrintable(text));
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace vorn;
    const std::string mode = argc == 4 ? argv[3] : "";
    if (mode != "--force" && mode != "--keep") {
        std::cerr << "vornctl-report draws for vornctl report: run vornctl report PROJECT.psf -o FILE.pdf\n";
        return 2;
    }
    const std::string project = argv[1];
    const std::string output = argv[2];
    auto record = std::make_unique<ProjectRecord>();
    try {
        if (loadProjectFile(project, *record) != LoadResult::Ok) {
            // vornctl checked it a moment ago; it changed since.
            std::cerr << kInvalidProjectFileText << "\n";
            return 1;
        }
    } catch (const FileError& e) {
        std::cerr << "vornctl: " << terminalSafe(e.what()) << "\n";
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
        report::writeReportPdf(*record, output, &pages, lastDownloadLine(defaultHistoryPath(), project),
                               mode == "--force");
    } catch (const FileError& e) {
        std::cerr << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
    std::cout << "Report written to " << terminalSafe(output) << " (" << pages << (pages == 1 ? " page" : " pages")
              << ")\n";
    return 0;
}
