// Pictures of the windows for a look by eye, in the desktop's own font as a
// user sees them; not a check. Run under a display with VORN_SHOTS=folder and
// --gtest_also_run_disabled_tests (see README). VORN_SHOTS_ONLY=a,b,c saves
// only the pictures of those names, and VORN_SHOTS_FIT=WIDTH also saves each
// as NAME.fit.png, smoothly scaled down to at most WIDTH pixels (the help
// window would scale a wide picture without smoothing); the build makes the
// help's pictures so.
#include "app/aboutform.h"
#include "app/mainform.h"
#include "app/programoptionsform.h"
#include "app/startupform.h"
#include "details/triggerdetailsform.h"
#include "download/compileform.h"
#include "backup/readunitform.h"
#include "download/verifyform.h"
#include "download/downloadfixture.h"
#include "download/downloadtexts.h"
#include "download/stationfixture.h"
#include "download/stationform.h"
#include "history/history.h"
#include "history/historyform.h"
#include "history/unitsform.h"
#include "link/advancedform.h"
#include "link/fakeportsystem.h"
#include "link/link.h"
#include "link/portcheck.h"
#include "link/portcheckform.h"
#include "link/parportform.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "link/portbackends.h"
#include "link/statusform.h"
#include "project/appstate.h"
#include "link/linkmemorydetector.h"
#include "project/newprojectform.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/gui/darkpalette.h"
#include "support/gui/liketheprogram.h"
#include "support/gui/waituntil.h"
#include "support/recordingmessages.h"
#include "details/move_rs485form.h"
#include "details/move_triggerform.h"
#include "report/printreportform.h"
#include "schedule/weekviewform.h"
#include "wizard/choosesoundform.h"
#include "wizard/choosetriggertypeform.h"
#include "wizard/myfilecopyform.h"
#include "convert/audiofixture.h"
#include "convert/convertprogressform.h"
#include "convert/importsoundform.h"
#include "wizard/rs485setupform.h"
#include "wizard/schedulesetupform.h"
#include "wizard/triggersetupform.h"
#include "wizard/wizardfixture.h"
#include "ui/helpwindow.h"
#include "ui/messagebox.h"
#include "ui/shell.h"
#include "audio/playablefile.h"
#include "details/detailstexts.h"
#include "edit/leavewarning.h"
#include "edit/incompleteline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTabWidget>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>

namespace vorn {
namespace {

// Whether the picture of this name is to be saved: VORN_SHOTS names the
// folder, and VORN_SHOTS_ONLY, when set, the pictures wanted.
bool wanted(const char* name)
{
    // Without a folder no picture is wanted, so save() can count on VORN_SHOTS being set once this
    // has returned true.
    if (!std::getenv("VORN_SHOTS"))
        return false;
    const char* only = std::getenv("VORN_SHOTS_ONLY");
    // An unset list wants every picture. A set one must hold the whole name, so
    // "mainform,aboutform" does not bring mainform_open; blanks beside a comma count as part of a
    // name, and an empty list wants nothing.
    return !only || QString::fromLocal8Bit(only).split(',').contains(QLatin1String(name));
}

// Whether any of these pictures is wanted; a test whose pictures are all
// unwanted under VORN_SHOTS_ONLY skips its (long) work.
bool anyWanted(std::initializer_list<const char*> names)
{
    // Looks at the list alone: without one the test does its work, and whether a file is written
    // is left to save().
    if (!std::getenv("VORN_SHOTS_ONLY"))
        return true;
    for (const char* name : names)
        if (wanted(name))
            return true;
    return false;
}

// Takes one window's picture. An unwanted name returns before the wait and so costs no time, and a
// failed write marks the test as failed but lets the other pictures follow.
void save(QWidget& w, const char* name)
{
    if (!wanted(name))
        return;
    // Keeps the event loop running for 200 ms, so that layout, fitting and repainting can settle
    // before the grab. The window's own timers run on during this time too.
    QTest::qWait(200);
    // The folder must exist already, because QImage::save() does not create one.
    const QString path = QString("%1/%2").arg(QString::fromLocal8Bit(std::getenv("VORN_SHOTS")), name);
    const QImage image = w.grab().toImage();
    EXPECT_TRUE(image.save(path + ".png")) << path.toStdString();
    if (const char* fit = std::getenv("VORN_SHOTS_FIT")) {
        // atoi() gives 0 for text that is not a number, and the picture is then stored unscaled,
        // as is one that is narrow enough. With VORN_SHOTS_FIT=700 a picture 1024 pixels wide
        // becomes 700 wide, and one of 500 stays at 500.
        const int width = std::atoi(fit);
        const QImage fitted = width > 0 && image.width() > width
                                  ? image.scaledToWidth(width, Qt::SmoothTransformation)
                                  : image;
        EXPECT_TRUE(fitted.save(path + ".fit.png")) << path.toStdString();
    }
}

// The desktop's own font while a test takes its pictures, and the windows
// fitted and framed as the program does it; the test font again afterwards.
// VORN_SHOTS_DARK=1 takes them on a dark desktop (Fusion, dark palette).
class AsTheUserSeesIt {
public:
    // The initialisers run before the body, so the font and palette kept here are those from
    // before the changes below.
    AsTheUserSeesIt() : testFont_(QApplication::font()), testPalette_(QApplication::palette())
    {
        test::likeTheProgram();
        QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        if (std::getenv("VORN_SHOTS_DARK")) {
            testStyle_ = QApplication::style()->name();
            // Style first and palette second, here and in the destructor, because setting a style
            // can bring in that style's own colours.
            QApplication::setStyle("Fusion");
            QApplication::setPalette(test::darkPalette());
        }
    }
    ~AsTheUserSeesIt()
    {
        QApplication::setFont(testFont_);
        if (!testStyle_.isEmpty()) {
            QApplication::setStyle(testStyle_);
            QApplication::setPalette(testPalette_);
        }
    }

private:
    QFont testFont_;
    QPalette testPalette_;
    // Stays empty unless the dark look was applied, which tells the destructor whether style and
    // palette have to be put back.
    QString testStyle_;
};

// Each block builds its windows, shows them and saves them, and the closing brace destroys them
// before the next block. What a block changes in state stays: the project opened for the compile
// window is still open for the details, verify and read windows after it.
TEST(DISABLED_WindowShots, All)
{
    // Declared first and so destroyed last: the test font returns only after the windows have
    // gone.
    const AsTheUserSeesIt look;
    dltest::TempFolder dir;
    test::FakeClock clock;
    test::CountingPump pump;
    test::RecordingMessages messages;
    Shell shell;
    Settings settings(dir / "console.ini", dir.path());
    // The folder is new, so the defaults are written first to give readSettings() a file to read.
    settings.writeDefaultSettings();
    settings.readSettings();
    AppState state(settings);
    state.programFolder = dir.path();
    sim::SimulatedUnit unit(sim::SimConfig{}, clock);
    Link link(unit, clock, pump);

    {
        // A page that does nothing, so that the main window can be shown without the real ones. It
        // is declared before main and so outlives the form it is registered with.
        struct NoPage : Page {
            void showPage() override {}
        } page;
        Tmainform main(state, messages, shell);
        MainHooks& h = main.hooks();
        h.projectSummary = [] { return false; };
        // The assignment runs from right to left: about takes the empty action, and the others
        // copy it one from the next.
        h.printPreview = h.print = h.hardwareStatus = h.portOptions = h.advanced = h.about = [] {};
        // Runs when the form asks, not here. The link and the unit it refers to are declared
        // outside the block and outlive the form.
        h.portInUse = [&] { return portInUseText(link.addresses(), unit); };
        for (std::uint8_t code : {0, 1, 2, 3, 4, 5, 7})
            main.pages().registerPage(code, page);
        main.resize(1024, 720);
        main.show();
        // The condition stays false, so this is a plain wait up to the limit while events go on
        // being handled.
        test::waitUntil([&] { return false; }, 300);
        save(main, "mainform");
        state.doc.projectOpen = true;
        // Called after the flag has changed, so that the commands in the second picture match an
        // open project.
        main.updateCommands();
        save(main, "mainform_open");
        // Closed again, so that the new project window in the next block starts without an open
        // project.
        state.doc.projectOpen = false;
    }
    {
        LinkMemoryDetector detector(link);
        Tnewprojectform f(state, messages, detector, clock, shell);
        f.prepare(false);
        f.show();
        save(f, "newprojectform");
        // A second picture at the smallest size that the layout asks for, to see whether the texts
        // and buttons still have room. The other names ending in _min are made the same way.
        f.resize(f.minimumSizeHint());
        save(f, "newprojectform_min");
    }
    {
        state.doc.record = dltest::newRecord(8192);
        state.doc.projectPath = dir / "p.psf";
        state.doc.projectFolder = dir.path();
        state.doc.projectOpen = true;
        // Made from the path and the record, so both are set before it.
        createProjectFile(state.doc.projectPath, state.doc.record);
        Tcompileform f(state.doc, settings, link, messages, clock, pump);
        f.show();
        save(f, "compileform");
    }
    {
        Ttriggerdetailsform f(state, link, messages);
        f.show();
        save(f, "triggerdetailsform");
        // The details window stays open behind this one and the two after it. grab() draws only
        // the widget it is called on, so they do not get into each other's pictures.
        Tverifyform v(state.doc, link, messages, pump);
        v.show();
        save(v, "verifyform");
        // Reading and comparing share one form class, and the mode decides which of the two it is.
        Treadunitform r(Treadunitform::Mode::Read, state.doc, link, messages, pump, {});
        r.show();
        save(r, "readunitform");
        Treadunitform c(Treadunitform::Mode::Compare, state.doc, link, messages, pump, {});
        c.show();
        save(c, "compareunitform");
    }
    {
        Tstatusform f(link, messages, shell);
        f.show();
        // Waits until Button3 can be pressed, so that the picture shows the form in that state and
        // not on its way there.
        test::waitUntil([&] { return f.findChild<QPushButton*>("Button3")->isEnabled(); });
        save(f, "statusform");
        f.resize(f.minimumSizeHint());
        save(f, "statusform_min");
    }
    {
        // A port that carries only the reason why there is none. It gets a link of its own, and
        // the shared link to the simulated unit stays as it was.
        EmptyPort empty("direct I/O not permitted and no usable /dev/parport device");
        Link none(empty, clock, pump);
        Tstatusform f(none, messages, shell);
        f.show();
        test::waitUntil([&] { return f.findChild<QPushButton*>("Button3")->isEnabled(); });
        save(f, "statusform_noport");
    }
    {
        Taboutform f(settings, shell);
        f.show();
        save(f, "aboutform");
    }
    {
        // A PC with a PCIe card beside its own port, a USB printer adapter
        // and a card without its driver.
        test::FakePortSystem pc;
        pc.kernelPort(0, 0x378);
        pc.deviceNode(0, 10);
        pc.kernelPort(1, 0xD010);
        pc.files["/dev/usb/lp0"] = "";
        // The fake holds system files as path and content. No kernelPort() call goes with this
        // card, so the system lists it without having a port for it.
        pc.files["/sys/bus/pci/devices/0000:04:00.0/class"] = "0x070100\n";
        pc.files["/sys/bus/pci/devices/0000:04:00.0/vendor"] = "0x9710\n";
        pc.files["/sys/bus/pci/devices/0000:04:00.0/device"] = "0x9805\n";
        // One surveyor over this invented PC serves the four windows below, so that their pictures
        // agree whatever machine takes them.
        PortSurveyor surveyor(pc, "");
        {
            TStartupForm f(settings, link, messages);
            // Given before show(), so that the form has it by the time it comes up.
            f.setPortSurveyor(surveyor);
            f.show();
            save(f, "startupform");
        }
        {
            Tprogramoptionsform f(settings, link, messages);
            f.setPortSurveyor(surveyor);
            f.show();
            save(f, "programoptionsform");
        }
        {
            Tportcheckform f;
            f.setCheck(surveyor.check(kLptTable[0]));
            f.show();
            save(f, "portcheckform");
        }
        {
            Tstatusform f(link, messages, shell);
            f.setPortSurveyor(surveyor);
            f.show();
            test::waitUntil([&] { return f.findChild<QPushButton*>("Button3")->isEnabled(); });
            save(f, "statusform_checkports");
        }
    }
    {
        QFileDialog* open = nullptr;
        Tmainform main(state, messages, shell);
        open = main.findChild<QFileDialog*>("OpenDialog1");
        open->setDirectory(QString::fromStdString(dir.path()));
        // show() does not hold up the caller as exec() would, so the picture can follow directly.
        // Only the dialog is shown; the main window that owns it stays hidden.
        open->show();
        save(*open, "opendialog");
        open->hide();
    }
    {
        QtMessages boxes;
        // show() on a real box returns only when the box is closed, so the picture is taken from a
        // timer that fires in the box's event loop. Closing the box there lets the test go on.
        QTimer::singleShot(300, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                save(*box, "clockbox");
                box->close();
            }
        });
        boxes.show(MessageIcon::Warning, std::string(texts::kClockDiffers));
    }
    {
        // This machine's own reason, where it has no port access.
        HostPortSystem host;
        // opened is kept in a variable because the box's text is made from the port it holds.
        OpenedPort opened = openPort(1, host);
        QtMessages boxes;
        QTimer::singleShot(300, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                save(*box, "noportbox");
                box->close();
            }
        });
        boxes.show(MessageIcon::Error, withPortAdvice(*opened.port, linktext::kNoConnection));
    }
    {
        Tparportform p(link, messages, settings);
        // Takes the port form p, which is therefore declared first and destroyed last.
        Tadvancedform f(link, messages, p);
        f.show();
        save(f, "advancedform");
    }
}

// Long work on a unit while it runs (the download's bytes and time left, the
// erase's count, a unit read back), station mode's pass and fail.
TEST(DISABLED_WindowShots, ProgressAndStation)
{
    // These eight names are the ones that the blocks below pass to save() or shotOnce(). A picture
    // added there has to be added here too, or a run that wants only that one skips the test.
    if (!anyWanted({"compileform_progress", "compileform_done", "readunitform_progress", "readunitform_done",
                    "advancedform_erase", "advancedform_erased", "stationform_pass", "stationform_fail"}))
        GTEST_SKIP() << "none of its pictures is wanted";
    const AsTheUserSeesIt look;
    dltest::TempFolder dir;
    test::FakeClock clock{50};
    test::RecordingMessages messages;
    Settings settings{dir / "console.ini", dir.path()};
    ProjectDocument doc = dltest::stationProject(dir, {600'000}, "lobby");
    sim::SimulatedUnit a(dltest::unitConfig(1), clock), b(dltest::unitConfig(2), clock);
    // Calls hook after every byte that goes out, to take a picture mid-way.
    struct HookedSocket : dltest::Socket {
        // While this is empty a byte goes out without further work.
        std::function<void()> hook;
        void out(std::uint16_t address, std::uint8_t value) override
        {
            // The byte is delivered before the hook runs, so taking a picture does not hold back
            // the byte that set it off.
            Socket::out(address, value);
            if (hook)
                hook();
        }
    } socket;
    // The unit that is plugged in. The station block changes this pointer to swap units, and null
    // stands for an empty socket.
    socket.unit = &a;
    // The jobs below run in the same thread as the windows, so labels and bars are redrawn only
    // when a pump call handles the waiting events.
    struct WindowPump : Pump {
        void pump() override { QCoreApplication::processEvents(); }
    } pump;
    Link link(socket, clock, pump);
    // Prepares one picture of w, to be taken during the job that follows, at the first byte after
    // which when() holds. The hook refers to the window, so the caller clears it before the window
    // goes.
    auto shotOnce = [&](QWidget& w, const char* name, std::function<bool()> when) {
        // Removes an earlier hook first, so that an unwanted picture leaves none behind.
        socket.hook = nullptr;
        if (!wanted(name))
            return;  // no look at the window after every byte
        // On the heap because the hook runs after shotOnce() has returned, and shared so that
        // copies of the hook use the same flag.
        auto shot = std::make_shared<bool>(false);
        socket.hook = [&w, name, when, shot] {
            if (!*shot && when()) {
                *shot = true;
                // The flag is set before this call because save() runs the event loop, and a byte
                // sent from there would start the same picture again.
                save(w, name);
            }
        };
    };

    {
        Tcompileform form(doc, settings, link, messages, clock, pump);
        form.show();
        // Both are needed: the bar past 300 and a label that already speaks of the time left. The
        // label is matched by its English wording, so this picture depends on the windows being in
        // English.
        shotOnce(form, "compileform_progress", [&] {
            return form.findChild<QLabel*>("progressinfo")->text().contains("left")
                   && form.findChild<QProgressBar*>("Fileprogress")->value() > 300;
        });
        // Returns only when the download is over. The picture from the middle is taken inside this
        // call, by the hook.
        form.downloadbutClick();
        socket.hook = nullptr;
        save(form, "compileform_done");
    }
    {
        Treadunitform form(Treadunitform::Mode::Read, doc, link, messages, pump, {});
        form.show();
        form.folderEdit()->setText(QString::fromStdString(dir / "backup"));
        // RecordingMessages opens no box, so the replies to the form's questions are laid down
        // before the job starts.
        messages.answers = {true, false};
        shotOnce(form, "readunitform_progress", [&] {
            return form.findChild<QProgressBar*>("readprogress")->value() >= 40
                   && !form.findChild<QLabel*>("timeleft")->text().isEmpty();
        });
        form.startbutClick();
        socket.hook = nullptr;
        save(form, "readunitform_done");
    }
    {
        Tparportform p(link, messages, settings);
        Tadvancedform form(link, messages, p);
        form.show();
        // A single yes, for the question that comes before the erase.
        messages.answers = {true};
        shotOnce(form, "advancedform_erase",
                 [&] { return form.findChild<QProgressBar*>("eraseprogress")->value() >= 400; });
        form.resetbutClick();
        socket.hook = nullptr;
        save(form, "advancedform_erased");
    }
    {
        // Unit A again holds the project; unit B passes, unit C fails.
        {
            // The erase above left unit A empty, so the project is downloaded to it again. No
            // picture is taken, and the form is not even shown.
            Tcompileform form(doc, settings, link, messages, clock, pump);
            form.downloadbutClick();
        }
        Tstationform station(doc, dir.path(), link, messages, clock, pump);
        // The test calls poll() itself, once after each change of the socket, so that the pictures
        // come at known points.
        station.setPollInterval(-1);
        station.startAfter("00012341");
        // show() is not virtual in QWidget, so the cast makes sure that the base class's version
        // is called, whatever the form declares under that name.
        static_cast<QWidget&>(station).show();
        // B takes A's place, and the one poll() after it does the whole of B's programming, so the
        // pass can be saved at once.
        socket.unit = &b;
        station.poll();
        save(station, "stationform_pass");
        // A poll with an empty socket lets the station see that B was taken out before the next
        // unit is put in.
        socket.unit = nullptr;
        station.poll();
        sim::SimulatedUnit c(dltest::unitConfig(3), clock);
        // Set before C is plugged in. The unit falls silent after 30000 bytes, which is well
        // inside the project, so its programming breaks off and the station shows a failure.
        c.config().silentAfterBytes = 30000;
        socket.unit = &c;
        station.poll();
        save(station, "stationform_fail");
    }
}

// The programming history.
TEST(DISABLED_WindowShots, History)
{
    const AsTheUserSeesIt look;
    dltest::TempFolder dir;
    test::RecordingMessages messages;
    {
        const std::string path = dir / "history.jsonl";
        {
            // The stream lives in a block of its own, so that its 80 lines, two for each of 40
            // entries, are flushed and the file is closed before the window reads it.
            std::ofstream out(path, std::ios::binary);
            const char* ops[] = {"download", "verify", "erase", "clock-set", "test-play", "backup", "restore"};
            // Remainders vary the columns, so the list is the same at each run. Entry 12 is a
            // backup (12 % 7 = 5) of unit 00012340 (12 % 4 = 0) in project Lobby 0, and it failed
            // (12 % 9 = 3).
            for (int i = 0; i < 40; ++i) {
                HistoryEntry e;
                e.id = std::to_string(i);
                e.time = isoUtc(1'797'000'000'000 + std::int64_t(i) * 97'000);
                e.version = "2.0";
                e.operation = ops[i % 7];
                e.port = "LPT1 (0x378)";
                e.backend = "/dev/parport0 (Linux ppdev)";
                e.unit = {"VORN-MP3", "0001234" + std::to_string(i % 4), "2.1", 32768, {}};
                e.project = "/home/ann/Projects/Lobby " + std::to_string(i % 3) + "/lobby.psf";
                e.imageSha256 = i % 5 == 0 ? "9c0376717644eaa4f4d56e4ada09738ace759afe91e9ceb0149220db0a37b38e" : "";
                e.durationMs = 800 + i * 13;
                e.result = i % 9 == 3 ? "failed" : "ok";
                e.reason = i % 9 == 3 ? "the unit did not answer erase command 17 of 1024" : "";
                // Both lines come from the same entry and carry its id, so that start and end can
                // be matched.
                out << startedLine(e) << '\n' << finishedLine(e) << '\n';
            }
        }
        THistoryform history(path, messages);
        history.show();
        // The entries are not all there as soon as the window is shown, so the picture waits until
        // loading is over.
        test::waitUntil([&] { return !history.loading(); });
        save(history, "historyform");

        // The registry's path is derived from the history's. Only two of the four serial numbers
        // in the history get a name, so the window has named and unnamed units to show.
        writeUnitChange(unitRegistryPath(path), "00012340", {"Lobby bell", "Main building", "Relay on input 3"});
        writeUnitChange(unitRegistryPath(path), "00012341", {"Gym", "Sports hall", {}});
        TUnitsform units(path, messages);
        units.show();
        test::waitUntil([&] { return !units.loading(); });
        save(units, "unitsform");
    }
}

// The wizard's pages, the sound page and its copy window, the details view
// with its pop-up menu and reassign dialogs, and the report preview.
TEST(DISABLED_WindowShots, WizardDetailsAndReport)
{
    const AsTheUserSeesIt look;
    dltest::TempFolder dir;
    test::FakeClock clock;
    test::CountingPump pump;
    test::RecordingMessages messages;
    Shell shell;
    Settings settings(dir / "console.ini", dir.path());
    settings.writeDefaultSettings();
    settings.readSettings();
    AppState state(settings);
    state.programFolder = dir.path();
    sim::SimulatedUnit unit(sim::SimConfig{}, clock);
    Link link(unit, clock, pump);
    state.doc.record = dltest::newRecord(8192);
    state.doc.projectPath = dir / "p.psf";
    state.doc.projectFolder = dir.path();
    state.doc.projectOpen = true;
    std::filesystem::create_directory(dir / "music");
    for (const char* name : {"music/Lobby announcement.mp3", "music/chime.mp3", "music/closing time.mp3"})
        wiztest::writeMp3(dir / name, 60);
    // Sound number 1, which the timer and the RS485 event below refer to by audioIndex.
    dltest::bindAudio(state.doc.record, 1, dir / "music/chime.mp3");
    state.doc.record.hardware(2) = {1, 1, 7, 1, 1, 0, {}};
    state.doc.record.hardware(2).description.assignCut("Front door bell");
    state.doc.record.timer(3).programmed = 1;
    state.doc.record.timer(3).priority = 4;
    // Bit 0 is Monday, so 0x1f, bits 0 to 4, means Monday to Friday.
    state.doc.record.timer(3).days = 0x1f;
    state.doc.record.timer(3).hour = 7;
    state.doc.record.timer(3).minute = 30;
    state.doc.record.timer(3).audioIndex = 1;
    state.doc.record.rs485(5).programmed = 1;
    state.doc.record.rs485(5).priority = 2;
    state.doc.record.rs485(5).audioIndex = 1;
    // Written after the events are filled in, so that the file on disk holds them too.
    createProjectFile(state.doc.projectPath, state.doc.record);
    (void)settings.record.lastAudioFolder.assign(dir / "music/");

    {
        Tchoosetriggertypeform f(state, messages);
        f.show();
        save(f, "choosetriggertypeform");
        f.resize(f.minimumSizeHint());
        save(f, "choosetriggertypeform_min");
    }
    // Tells the next form which event to open. Here and below it is set before show() to one of
    // the events filled in above: trigger 2, timer 3 and RS485 event 5.
    state.currentEvent = 2;
    {
        Ttriggersetupform f(state, messages);
        f.show();
        save(f, "triggersetupform");
        f.resize(f.minimumSizeHint());
        save(f, "triggersetupform_min");
    }
    state.currentEvent = 3;
    {
        Tschedulesetupform f(state, messages);
        f.show();
        save(f, "schedulesetupform");
        f.resize(f.minimumSizeHint());
        save(f, "schedulesetupform_min");
        // Hidden and shown once more, so that the form opens afresh with the new flag.
        f.hide();
        state.openOnFreeEvent = true;  // a new timer: the first free one, ready to edit
        // The form is still at its smallest size from the picture before, so it gets a roomier
        // one.
        f.resize(860, 560);
        f.show();
        save(f, "schedulesetupform_new");
        // Opening on a free event may have moved this to another timer, so it is put back.
        state.currentEvent = 3;
    }
    state.currentEvent = 5;
    {
        Trs485setupform f(state, messages);
        f.show();
        save(f, "rs485setupform");
        f.resize(f.minimumSizeHint());
        save(f, "rs485setupform_min");
    }
    {
        TAudioInfo info;
        Tmyfilecopyform copier;
        // The sound page is opened for hardware trigger 1, which the record above leaves without
        // settings.
        state.currentKind = kKindHardwareTrigger;
        state.currentEvent = 1;
        Tchoosesoundform f(state, messages, shell, info, copier);
        f.show();
        save(f, "choosesoundform");
        f.resize(f.minimumSizeHint());
        save(f, "choosesoundform_min");
        f.hide();
        copier.show();
        // save() lets the event loop run, and a running timer could change the window during that
        // wait. The check allows for a form without such a timer.
        if (auto* timer = copier.findChild<QTimer*>("Timer1"))
            timer->stop();
        save(copier, "myfilecopyform");
        copier.hide();
    }
    {
        convtest::Recording r;
        r.seconds = 83;
        r.rate = 8000;
        const std::string wav = convtest::makeRecording(dir / "Welcome announcement.wav", r);
        Timportsoundform f(wav, dir.path(), 8192, messages);
        f.show();
        save(f, "importsoundform");
        f.findChild<QToolButton*>("butAdvanced")->setChecked(true);
        save(f, "importsoundform_advanced");
        // Closed again before the tab is changed, so that the next picture does not show the
        // advanced part as well.
        f.findChild<QToolButton*>("butAdvanced")->setChecked(false);
        f.findChild<QTabWidget*>("tabSource")->setCurrentIndex(1);
        f.findChild<QLineEdit*>("edText")->setText("Fire drill. Please leave the building by the nearest exit.");
        save(f, "importsoundform_speak");
        f.hide();
        Tconvertprogressform progress;
        progress.show();
        // With the timer stopped, the bar keeps the value that is set by hand below.
        if (auto* timer = progress.findChild<QTimer*>("Timer1"))
            timer->stop();
        progress.findChild<QProgressBar*>("ProgressBar1")->setValue(420);
        save(progress, "convertprogressform");
        progress.hide();
        // The sound page as an import leaves it: the new MP3 chosen in the list.
        const std::string mp3 = convertedName(wav, dir.path());
        // A real conversion, so that the file is there under the name from convertedName() before
        // the page is shown and told to select it.
        convertToMp3(wav, mp3, presetSettings(ConvertPreset::Speech));
        TAudioInfo info;
        Tmyfilecopyform copier;
        Tchoosesoundform page(state, messages, shell, info, copier);
        page.show();
        page.selectFile(mp3);
        save(page, "choosesoundform_imported");
    }
    {
        Ttriggerdetailsform f(state, link, messages);
        // Kind and event are set before show(), so that the view opens on hardware trigger 2,
        // which was filled in above.
        state.currentKind = kKindHardwareTrigger;
        state.currentEvent = 2;
        f.show();
        auto* pages = f.findChild<QTabWidget*>("TriggerPageform");
        for (int i = 0; i < 3; ++i) {
            pages->setCurrentIndex(i);
            // The temporary byte array lives until the end of this statement, so its text stays
            // valid throughout save(). The names end in _0, _1 and _2.
            save(f, QStringLiteral("triggerdetailsform_%1").arg(i).toLatin1().constData());
        }
        pages->setCurrentIndex(0);
        auto* menu = f.findChild<QMenu*>("popuptriggers");
        // popup() returns at once, where exec() would wait for a choice, so the menu can be saved
        // and hidden right here.
        menu->popup(f.mapToGlobal(QPoint(120, 120)));
        save(*menu, "triggerdetailsform_popup");
        menu->hide();
        f.moveTriggerForm().show();
        save(f.moveTriggerForm(), "move_triggerform");
        f.moveTriggerForm().hide();
        pages->setCurrentIndex(2);
        f.moveRs485Form().show();
        save(f.moveRs485Form(), "move_rs485form");
        f.moveRs485Form().hide();
    }
    {
        // The week: a school's plan (12 bells Monday to Friday, 2 on
        // Saturday), then with clashes, then in a dark palette.
        ProjectRecord& r = state.doc.record;
        // r refers to the shared document, so this replaces the wizard's events for good, and the
        // report at the end shows the school's plan.
        r = dltest::newRecord(8192);
        // 128 kbit/s is 16000 bytes a second, and a frame is counted as 417 bytes. For 8 seconds
        // that is 128000 / 417 = 306, and one more makes 307 frames, just over the time asked for.
        const auto seconds = [](int s) { return s * 16000 / 417 + 1; };  // 128 kbit/s frames
        dltest::bindAudio(r, 1, wiztest::writeMp3(dir / "school bell.mp3", seconds(8)));
        dltest::bindAudio(r, 2, wiztest::writeMp3(dir / "break gong.mp3", seconds(20)));
        dltest::bindAudio(r, 3, wiztest::writeMp3(dir / "announcement.mp3", seconds(150)));
        // Hour and minute of each bell; entry i becomes timer i + 1, so {9, 30} at index 2 is
        // timer 3.
        const int times[12][2] = {{7, 55}, {8, 40}, {9, 30}, {9, 45}, {10, 35}, {11, 25},
                                  {11, 40}, {12, 30}, {13, 20}, {14, 10}, {15, 0}, {15, 50}};
        for (int i = 0; i < 12; ++i) {
            TimerEntry& t = r.timer(static_cast<std::size_t>(i + 1));
            // Sound 2, the gong, goes to indexes 3 and 6, which are timer 4 at 9:45 and timer 7 at
            // 11:40. The other ten ring with sound 1.
            t = {1, static_cast<std::uint8_t>(i == 0 ? 1 : 60), 0x1F, static_cast<std::uint8_t>(times[i][0]),
                 static_cast<std::uint8_t>(times[i][1]), static_cast<std::uint8_t>(i == 3 || i == 6 ? 2 : 1), 0, {}};
            t.description.assignCut(i == 0 ? "First lesson" : "Lesson bell");
        }
        // 0x20 is bit 5, Saturday, with bells at 8:00 here and at 11:30 in the next line.
        r.timer(13) = {1, 20, 0x20, 8, 0, 1, 0, {}};
        r.timer(14) = {1, 20, 0x20, 11, 30, 2, 0, {}};
        test::RecordingMessages weekMessages;
        Tweekviewform f(state.doc, weekMessages);
        // The view is brought up to date by refresh(), so the calls after the new timers and after
        // the palette change are needed as well.
        f.refresh();
        f.show();
        save(f, "weekview_school");
        r.timer(15) = {1, 5, 0x01, 9, 30, 1, 0, {}};    // the same minute as timer 3 on Monday
        // Sound 3 lasts 150 seconds, so from 10:34 on Wednesday it runs until 10:36:30, past the
        // bell at 10:35.
        r.timer(16) = {1, 200, 0x04, 10, 34, 3, 0, {}};  // still speaking when timer 5 rings
        r.timer(17) = {1, 3, 0, 12, 0, 1, 0, {}};       // no day
        f.refresh();
        save(f, "weekview_clash");
        // Whatever palette is in force, dark or not, is kept and put back, so that the report
        // below is not drawn in the week view's dark colours.
        const QPalette oldPalette = QApplication::palette();
        QApplication::setPalette(test::darkPalette());
        f.refresh();
        save(f, "weekview_dark");
        QApplication::setPalette(oldPalette);
    }
    {
        Tprintreportform f(state.doc, messages);
        // Queued before preview(), which keeps the test waiting while the window is open. The
        // callback saves the picture and then closes the window, so that preview() returns.
        QTimer::singleShot(600, [&f] {
            save(f, "printreportform");
            f.reject();
        });
        f.preview();
    }
}

// The help window on the details view's page, as F1 there opens it: the
// build's copy of the help, with the pictures the build made.
TEST(DISABLED_WindowShots, Help)
{
    if (!anyWanted({"helpwindow"}))
        GTEST_SKIP() << "its picture is not wanted";
    const AsTheUserSeesIt look;
    test::RecordingMessages messages;
    // Given the recorder, so that a page that cannot be opened is noted there and no real box
    // stops the test.
    Shell shell(&messages);
    ASSERT_TRUE(openHelpPage(shell, VORN_BINARY_DIR "/", kHelpDetailsPage));
    // The window is opened through the shell, which gives the test no pointer to it, so it is
    // looked up here. The list is a copy, so closing the window does not disturb the loop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<HelpWindow*>(w); help && help->isVisible()) {
            save(*help, "helpwindow");
            help->close();
        }
}

// The questions asked before an erase, a zero clock, a delete and leaving an
// incomplete project; the refused file; the compile dialog naming the first
// incomplete event and listing a file that is not MPEG audio.
TEST(DISABLED_WindowShots, QuestionsAndRefusals)
{
    const AsTheUserSeesIt look;
    dltest::TempFolder dir;
    // Shows a real box, saves it from the timer and closes it. ask chooses between a question and
    // a plain message; the answer to a question is dropped.
    auto box = [](const char* name, MessageIcon icon, const std::string& text, bool ask) {
        QtMessages boxes;
        QTimer::singleShot(300, [name] {
            if (QWidget* b = QApplication::activeModalWidget()) {
                save(*b, name);
                b->close();
            }
        });
        if (ask)
            boxes.ask(icon, text);
        else
            boxes.show(icon, text);
    };
    box("erasequestion", MessageIcon::Confirmation, linktext::kEraseQuestion, true);
    box("zeroquestion", MessageIcon::Confirmation, linktext::kZeroClockQuestion, true);
    box("erasedone", MessageIcon::Information, linktext::kEraseSuccessful, false);
    box("deletequestion", MessageIcon::Confirmation,
        deleteEventQuestion(kKindTimer, 3),
        true);
    ProjectDocument doc;
    doc.projectOpen = true;
    doc.record = dltest::newRecord(8192);
    // Marked as programmed but with neither a day nor a sound: the incomplete event that the
    // question about leaving and the first compile dialog are about.
    doc.record.timer(3) = {1, 5, 0, 0, 0, 0, 0, {}};
    box("quitquestion", MessageIcon::Confirmation, leaveProjectQuestion(doc, true), true);
    // The file need not exist, because only the text of the refusal is shown. The same holds for
    // the long path below.
    box("notmpegrefused", MessageIcon::Error, dir / "music/renamed.mp3" + kNotMpegAudioText, false);
    box("notmpeglongpath", MessageIcon::Error,
        "/home/school/Recordings/" + std::string(3, 'x') + "/announcements-for-the-autumn-term-2026-final-version/"
            "fire-alarm-trigger-recorded-in-the-main-hall-with-the-new-microphone.wav" + kNotMpegAudioText,
        false);

    test::FakeClock clock;
    test::CountingPump pump;
    test::RecordingMessages messages;
    Settings settings(dir / "console.ini", dir.path());
    sim::SimulatedUnit unit(sim::SimConfig{}, clock);
    Link link(unit, clock, pump);
    doc.projectPath = dir / "p.psf";
    doc.projectFolder = dir.path();
    dltest::bindAudio(doc.record, 1, dltest::makeFile(dir / "a.mp3", 2000));
    // A complete event beside the incomplete timer 3: sound 1 at 6:00 on all seven days, as 0x7F
    // sets bits 0 to 6.
    doc.record.timer(1) = {1, 5, 0x7F, 6, 0, 1, 0, {}};
    createProjectFile(doc.projectPath, doc.record);
    {
        Tcompileform f(doc, settings, link, messages, clock, pump);
        f.show();
        save(f, "compileform_incomplete");
    }
    // Empties the incomplete event, so that the second dialog is left with the file that is not
    // MPEG audio.
    doc.record.timer(3) = {};
    // Noise under the name of an MP3. Timer 2 below plays it, so the file is one that the project
    // uses.
    dltest::bindAudio(doc.record, 2, wiztest::writeNoise(dir / "renamed.mp3"));
    doc.record.timer(2) = {1, 5, 0x7F, 7, 0, 2, 0, {}};
    {
        Tcompileform f(doc, settings, link, messages, clock, pump);
        f.show();
        save(f, "compileform_notmpeg");
    }
}

}  // namespace
}  // namespace vorn
