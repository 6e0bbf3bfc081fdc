// vorn-console: the desktop program. Builds the settings, the application
// state, the services and the windows once, wires them together and runs the
// message loop until the main window closes.
#include "app/appstate.h"
#include "app/commandline.h"
#include "app/mainform.h"
#include "app/services.h"
#include "project/settings.h"

#include <QApplication>
#include <QDir>

#include <iostream>
#include <string>
#include <vector>

namespace {

std::string withSeparator(const QString& folder)
{
    std::string s = QDir::toNativeSeparators(folder).toStdString();
    if (s.empty() || s.back() != '/')
        s += '/';
    return s;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    QApplication::setApplicationName("VORN-Console");

    std::vector<std::string> args(argv + 1, argv + argc);
    const vorn::CommandLine commandLine = vorn::parseCommandLine(args);
    if (!commandLine.error.empty()) {
        std::cerr << "vorn-console: " << commandLine.error << '\n' << vorn::kUsageText << '\n';
        return 2;
    }

    // Settings and application state.
    const std::string programFolder = withSeparator(QCoreApplication::applicationDirPath());
    vorn::Settings settings(vorn::settingsFilePath(programFolder), withSeparator(QDir::homePath()));
    vorn::AppState state(settings);
    state.programFolder = programFolder;

    // Services.
    vorn::QtMessages messages;
    vorn::Shell shell;
    vorn::QtClock clock;
    vorn::QtPump pump(clock);  // for the link's waits

    // The main window first; its boxes belong to it.
    vorn::Tmainform mainform(state, messages, shell);
    messages.setParent(&mainform);
    if (commandLine.projectPath)
        mainform.setCommandLineProject(*commandLine.projectPath);
    vorn::MainHooks& hooks = mainform.hooks();
    (void)hooks;
    (void)pump;

    // --- Link: the port backend is chosen once here. --simulate-unit forces the
    // simulated unit (state in commandLine.simulateFolder); otherwise only the
    // real backends (direct port I/O, ppdev) or the empty port, never the
    // simulation. Then: hooks.useStoredPort, hooks.idleHandshake.

    // --- Dialogs, each created once, in start-up order, after the main window:
    // project summary (hooks.projectSummary), compile and download (page
    // kPageDownload), about (hooks.about), hardware status
    // (hooks.hardwareStatus), report (hooks.printPreview, hooks.print),
    // hardware trigger page (kPageHardwareTrigger), trigger type chooser
    // (kPageTriggerChooser), program options (hooks.portOptions), sound page
    // (kPageSound), timer page (kPageTimer), trigger details
    // (kPageTriggerDetails, hooks.selectFirstTrigger), welcome (hooks.welcome),
    // advanced set-up (hooks.advanced), RS-485 trigger page (kPageRs485Trigger).
    // Pages register with mainform.pages().registerPage(code, page).

    mainform.showMaximized();
    return app.exec();
}
