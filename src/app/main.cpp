// vorn-console: the desktop program. Builds the settings, the application
// state, the services and the windows once, wires them together and runs the
// message loop until the main window closes.
#include "project/appstate.h"
#include "base/systemclock.h"
#include "app/sounddrop.h"
#include "app/commandline.h"
#include "backup/readunitform.h"
#include "app/mainform.h"
#include "app/aboutform.h"
#include "app/programoptionsform.h"
#include "ui/services.h"
#include "ui/crispframes.h"
#include "ui/helpwindow.h"
#include "ui/translation.h"
#include "base/installlayout.h"
#include "project/programlanguage.h"
#include "ui/windowfit.h"
#include "app/startupform.h"
#include "download/compileform.h"
#include "download/downloadtexts.h"
#include "download/verifyform.h"
#include "link/advancedform.h"
#include "link/parportform.h"
#include "link/statusform.h"
#include "link/linkmemorydetector.h"
#include "project/newprojectform.h"
#include "report/printreportform.h"
#include "buildconfig.h"
#include "history/historyform.h"
#include "history/unitsform.h"
#include "link/link.h"
#include "link/portaccess.h"
#include "link/portbackends.h"
#include "link/portcheck.h"
#include "link/portsession.h"
#include "link/unitlock.h"
#include "project/settings.h"
#include "sim/simbackend.h"
#include "edit/completeness.h"
#include "details/triggerdetailsform.h"
#include "schedule/weekviewform.h"
#include "audio/audioinfo.h"
#include "wizard/choosesoundform.h"
#include "wizard/choosetriggertypeform.h"
#include "wizard/myfilecopyform.h"
#include "wizard/rs485setupform.h"
#include "wizard/schedulesetupform.h"
#include "wizard/triggersetupform.h"

#include <QApplication>
#include <QDir>

#include <cctype>
#include <iostream>
#include <memory>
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
    // --help and --version answer at once, without a display.
    if (auto text = vorn::informationRequest(std::vector<std::string>(argv + 1, argv + argc))) {
        std::cout << *text;
        return 0;
    }
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    QApplication::setApplicationName("VORN-Console");
    vorn::handBackKeyboardAfterDialogs();
    vorn::fitWindowsWhenShown();
    vorn::keepFramesAtFractionalScales();

    std::vector<std::string> args(argv + 1, argv + argc);
    const vorn::CommandLine commandLine = vorn::parseCommandLine(args);
    if (!commandLine.error.empty()) {
        std::cerr << "vorn-console: " << commandLine.error << '\n' << vorn::kUsageText << '\n';
        return 2;
    }

    // Settings and application state.
    const std::string programFolder = withSeparator(QCoreApplication::applicationDirPath());
    vorn::Settings settings(vorn::settingsFilePath(programFolder), withSeparator(QDir::homePath()));
    // The windows' language, before any window is made; vornctl stays English.
    vorn::installTranslations(app, QString::fromStdString(vorn::translationsFolder(programFolder)),
                              vorn::wantedLanguages(vorn::languageInSettingsFile(settings.path())));
    vorn::AppState state(settings);
    state.programFolder = programFolder;

    // Services.
    vorn::QtMessages messages;
    settings.reportWriteFailuresTo(&messages);  // a settings file that cannot be written is said once
    vorn::Shell shell(&messages);
    vorn::installHelpKey(shell, programFolder);
    vorn::SystemClock clock;
    vorn::QtPump pump(clock);  // for the link's waits

    // The main window first; its boxes belong to it.
    vorn::Tmainform mainform(state, messages, shell);
    messages.setParent(&mainform);
    if (commandLine.projectPath)
        mainform.setCommandLineProject(*commandLine.projectPath);
    vorn::MainHooks& hooks = mainform.hooks();

    // Link: the port backend is chosen once here. --simulate-unit forces the
    // simulated unit; otherwise only the real backends (direct port I/O, ppdev)
    // or the empty port, never the simulation.
    // The unit is this program's while it runs: the simulated unit's folder is
    // locked for the whole run, a real port while it is the port in use.
    vorn::HostPortSystem portSystem;
    vorn::PortRequest portRequest;  // a real port on LPT1; the stored port follows once the settings are read
    if (commandLine.simulateUnit) {
        portRequest.simulated = vorn::sim::simulatedUnitFactory(vorn::sim::SimConfig{});
        portRequest.simFolder = commandLine.simulateFolder;
    }
    std::string portError;
    std::unique_ptr<vorn::PortSession> portSession = vorn::PortSession::open(portRequest, portSystem, clock, portError);
    if (!portSession) {
        std::cerr << "vorn-console: " << portError << '\n';
        messages.beep();
        messages.show(vorn::MessageIcon::Error, portError);
        return 1;
    }
    vorn::PortIo* port = &portSession->port();
    const bool simulated = portSession->simulated();
    vorn::LockedPort* lockedPort = portSession->lockedPort();
    const bool directAccess = portSession->backend() == vorn::PortBackend::Direct;
    vorn::Link link(*port, clock, pump);
    // Every operation on the unit goes into the programming history; one
    // that cannot be written is said once, and the operation goes on.
    vorn::HistoryLog history(vorn::defaultHistoryPath(), vorn::kVersion);
    history.setFailureCallback([&](const std::string& why) { messages.show(vorn::MessageIcon::Warning, why); });
    link.setHistory(&history);
    vorn::THistoryform historyform(history.path(), messages, &mainform);
    hooks.history = [&] { historyform.exec(); };
    vorn::TUnitsform unitsform(history.path(), messages, &mainform);
    hooks.units = [&] { unitsform.exec(); };
    std::cerr << "vorn-console: port: " << port->describe() << '\n';
    // The windows' port list and port check read this PC's ports afresh.
    vorn::PortSurveyor portSurveyor(portSystem, vorn::portLockFolder(), directAccess);

    hooks.useStoredPort = [&](bool settingsRead) {
        const vorn::SettingsRecord& r = settings.record;
        vorn::PortAddresses stored{r.dataPort.get(), r.controlPort.get(), r.statusPort.get()};
        link.setAddresses(settingsRead ? stored : vorn::kLptTable[0]);
        if (const std::string problem = port->accessProblem(); !problem.empty())
            std::cerr << "vorn-console: " << problem << '\n';
        std::string busy;
        if (lockedPort && !lockedPort->acquire(link.addresses(), busy)) {
            busy[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(busy[0])));
            messages.beep();
            messages.show(vorn::MessageIcon::Warning, busy + ".");
        }
        // A fresh simulated unit hangs on the port the user chose last.
        portSession->followPort(link.addresses());
    };
    // The status bar names the port the program will use and how it is reached.
    hooks.portInUse = [&] { return vorn::portInUseText(link.addresses(), *port); };
    hooks.idleHandshake = [&] {
        link.rwLow();
        link.strobeHigh();
    };

    // Dialogs, each created once, in start-up order, after the main window.
    vorn::LinkMemoryDetector memoryDetector(link);
    vorn::Tnewprojectform newprojectform(state, messages, memoryDetector, clock, shell, &mainform);
    hooks.projectSummary = [&] { return newprojectform.projectSummary(); };
    vorn::Tcompileform compileform(state.doc, settings, link, messages, clock, pump, &mainform);
    vorn::CompilePage compilePage(compileform, state);
    mainform.pages().registerPage(vorn::kPageDownload, compilePage);
    vorn::Taboutform aboutform(settings, shell, &mainform);
    hooks.about = [&] { aboutform.exec(); };
    vorn::Tparportform parportform(link, messages, settings, &mainform);
    vorn::Tstatusform statusform(link, messages, shell, &mainform);
    if (!simulated)
        statusform.setPortSurveyor(portSurveyor);
    hooks.hardwareStatus = [&] { statusform.exec(); };
    vorn::Treadunitform readunitform(vorn::Treadunitform::Mode::Read, state.doc, link, messages, pump,
                                     [&](const std::string& path) { mainform.openProjectByPath(path); }, &mainform);
    hooks.readUnit = [&] { readunitform.exec(); };
    vorn::Treadunitform compareunitform(vorn::Treadunitform::Mode::Compare, state.doc, link, messages, pump, {},
                                        &mainform);
    hooks.compareUnit = [&] { compareunitform.exec(); };
    vorn::Tprintreportform printreportform(state.doc, messages, &mainform);
    hooks.printPreview = [&] { printreportform.preview(); };
    hooks.print = [&] { printreportform.print(); };
    vorn::Tprogramoptionsform programoptionsform(settings, link, messages, &mainform);
    vorn::TStartupForm startupform(settings, link, messages, &mainform);
    // The simulated unit hangs on the six rows only.
    if (!simulated) {
        programoptionsform.setPortSurveyor(portSurveyor);
        startupform.setPortSurveyor(portSurveyor);
    }
    hooks.portOptions = [&] { programoptionsform.exec(); };
    hooks.welcome = [&] { startupform.exec(); };
    vorn::Tadvancedform advancedform(link, messages, parportform, &mainform);
    hooks.advanced = [&] { advancedform.exec(); };
    // The verify of the whole unit sits above the link, so the advanced
    // dialog reaches its window through this command.
    vorn::Tverifyform verifyform(state.doc, link, messages, pump, &advancedform);
    advancedform.setVerifyCommand({std::string(vorn::texts::kVerifyCommand), std::string(vorn::texts::kVerifyHint),
                                   std::string(vorn::texts::kVerifyAdvancedTip), [&] { verifyform.exec(); },
                                   [&] { return state.doc.projectOpen; }});

    // Trigger details view, page 4, with its two reassign dialogs.
    vorn::Ttriggerdetailsform triggerdetailsform(state, link, messages, &mainform);
    vorn::TriggerDetailsPage triggerDetailsPage(triggerdetailsform);
    mainform.pages().registerPage(vorn::kPageTriggerDetails, triggerDetailsPage);
    hooks.selectFirstTrigger = [&] { triggerdetailsform.selectFirstTrigger(); };
    // The compile dialog's "Trigger Details" opens the view on the first incomplete event.
    vorn::OpenDetailsOnIncompleteEvent compileThenDetails(compilePage, state);
    mainform.pages().registerPage(vorn::kPageDownload, compileThenDetails);

    // The timers' week, from the Triggers menu and from the details view's
    // timer page; a timer double-clicked there opens in the details view.
    vorn::Tweekviewform weekviewform(state.doc, messages, &mainform);
    hooks.weekView = [&] {
        vorn::showWeekThenDetails(weekviewform, state, [&](std::uint8_t page) { mainform.runPages(page); });
    };
    triggerdetailsform.setWeekCommand([&] { return weekviewform.showWeek(); });
    weekviewform.setUnitClock([&]() -> std::optional<vorn::schedule::LocalTime> {
        if (!link.readUnitStatus() || !(link.unitStatus().options & vorn::kOptionTimers))
            return std::nullopt;
        const vorn::LocalDateTime u = vorn::unitDateTime(link.unitStatus());
        return vorn::schedule::makeLocalTime(u.year, u.month, u.day, u.hour, u.minute);
    });

    // The trigger set-up wizard and the sound page. The audio information
    // object belongs to the main window's run; the sound page analyses with it.
    vorn::TAudioInfo audioInfo;
    vorn::Ttriggersetupform triggersetupform(state, messages, &mainform);
    mainform.pages().registerPage(vorn::kPageHardwareTrigger, triggersetupform);
    vorn::Tchoosetriggertypeform choosetriggertypeform(state, messages, &mainform);
    mainform.pages().registerPage(vorn::kPageTriggerChooser, choosetriggertypeform);
    vorn::Tmyfilecopyform myfilecopyform(&mainform);
    // A recording dropped onto a row of the details view binds to that event.
    triggerdetailsform.setSoundDropCommand([&](vorn::EventKind kind, std::size_t n, const std::string& file) {
        return vorn::bindDroppedSound(state, messages, myfilecopyform, kind, n, file, &triggerdetailsform);
    });
    vorn::Tchoosesoundform choosesoundform(state, messages, shell, audioInfo, myfilecopyform, &mainform);
    mainform.pages().registerPage(vorn::kPageSound, choosesoundform);
    vorn::Tschedulesetupform schedulesetupform(state, messages, &mainform);
    mainform.pages().registerPage(vorn::kPageTimer, schedulesetupform);
    vorn::Trs485setupform rs485setupform(state, messages, &mainform);
    mainform.pages().registerPage(vorn::kPageRs485Trigger, rs485setupform);

    // A sensible size for desktops that do not maximise (no window manager).
    mainform.resize(1024, 720);
    mainform.showMaximized();
    const int status = app.exec();
    std::string error;
    if (!portSession->finish(error)) {
        std::cerr << "vorn-console: " << error << '\n';
        return 1;
    }
    return status;
}
