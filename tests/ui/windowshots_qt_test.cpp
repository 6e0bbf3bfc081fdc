// Pictures of the windows for a look by eye, in the desktop's own font as a
// user sees them; not a check. Run under a display with VORN_SHOTS=folder and
// --gtest_also_run_disabled_tests (see README).
#include "app/aboutform.h"
#include "app/mainform.h"
#include "app/programoptionsform.h"
#include "app/startupform.h"
#include "details/triggerdetailsform.h"
#include "download/compileform.h"
#include "download/verifyform.h"
#include "download/downloadfixture.h"
#include "download/downloadtexts.h"
#include "link/advancedform.h"
#include "link/link.h"
#include "link/parportform.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "link/portbackends.h"
#include "link/statusform.h"
#include "project/appstate.h"
#include "project/newprojectform.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/gui/waituntil.h"
#include "support/recordingmessages.h"
#include "details/move_rs485form.h"
#include "details/move_triggerform.h"
#include "report/printreportform.h"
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

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QTabWidget>
#include <QFontDatabase>
#include <QTimer>
#include <QPushButton>
#include <QProgressBar>
#include <QToolButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>

namespace vorn {
namespace {

void save(QWidget& w, const char* name)
{
    const char* folder = std::getenv("VORN_SHOTS");
    if (!folder)
        return;
    QTest::qWait(200);
    w.grab().save(QString("%1/%2.png").arg(folder, name));
}

TEST(DISABLED_WindowShots, All)
{
    const QFont testFont = QApplication::font();
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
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

    {
        struct NoPage : Page {
            void showPage() override {}
        } page;
        Tmainform main(state, messages, shell);
        MainHooks& h = main.hooks();
        h.projectSummary = [] { return false; };
        h.printPreview = h.print = h.hardwareStatus = h.portOptions = h.advanced = h.about = [] {};
        h.portInUse = [&] { return portInUseText(link.addresses(), unit); };
        for (std::uint8_t code : {0, 1, 2, 3, 4, 5, 7})
            main.pages().registerPage(code, page);
        main.resize(1024, 720);
        main.show();
        test::waitUntil([&] { return false; }, 300);
        save(main, "mainform");
        state.doc.projectOpen = true;
        main.updateCommands();
        save(main, "mainform_open");
        state.doc.projectOpen = false;
    }
    {
        Tnewprojectform f(state, messages, link, clock, shell);
        f.prepare(false);
        f.show();
        save(f, "newprojectform");
        f.resize(f.minimumSizeHint());
        save(f, "newprojectform_min");
    }
    {
        state.doc.record = dltest::newRecord(8192);
        state.doc.projectPath = dir / "p.psf";
        state.doc.projectFolder = dir.path();
        state.doc.projectOpen = true;
        createProjectFile(state.doc.projectPath, state.doc.record);
        Tcompileform f(state.doc, settings, link, messages, clock, pump);
        f.show();
        save(f, "compileform");
    }
    {
        Ttriggerdetailsform f(state, link, messages);
        f.show();
        save(f, "triggerdetailsform");
        Tverifyform v(state.doc, link, messages, pump);
        v.show();
        save(v, "verifyform");
    }
    {
        Tstatusform f(link, messages, shell);
        f.show();
        test::waitUntil([&] { return f.findChild<QPushButton*>("Button3")->isEnabled(); });
        save(f, "statusform");
        f.resize(f.minimumSizeHint());
        save(f, "statusform_min");
    }
    {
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
        TStartupForm f(settings, link, messages);
        f.show();
        save(f, "startupform");
    }
    {
        Tprogramoptionsform f(settings, link, messages);
        f.show();
        save(f, "programoptionsform");
    }
    {
        QFileDialog* open = nullptr;
        Tmainform main(state, messages, shell);
        open = main.findChild<QFileDialog*>("OpenDialog1");
        open->setDirectory(QString::fromStdString(dir.path()));
        open->show();
        save(*open, "opendialog");
        open->hide();
    }
    {
        QtMessages boxes;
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
        Tadvancedform f(link, messages, p);
        f.show();
        save(f, "advancedform");
    }
    QApplication::setFont(testFont);
}

// The wizard's pages, the sound page and its copy window, the details view
// with its pop-up menu and reassign dialogs, and the report preview.
TEST(DISABLED_WindowShots, WizardDetailsAndReport)
{
    const QFont testFont = QApplication::font();
    QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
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
    dltest::bindAudio(state.doc.record, 1, dir / "music/chime.mp3");
    state.doc.record.hardware(2) = {1, 1, 7, 1, 1, 0, {}};
    state.doc.record.hardware(2).description.assignCut("Front door bell");
    state.doc.record.timer(3).programmed = 1;
    state.doc.record.timer(3).priority = 4;
    state.doc.record.timer(3).days = 0x1f;
    state.doc.record.timer(3).hour = 7;
    state.doc.record.timer(3).minute = 30;
    state.doc.record.timer(3).audioIndex = 1;
    state.doc.record.rs485(5).programmed = 1;
    state.doc.record.rs485(5).priority = 2;
    state.doc.record.rs485(5).audioIndex = 1;
    createProjectFile(state.doc.projectPath, state.doc.record);
    (void)settings.record.lastAudioFolder.assign(dir / "music/");

    {
        Tchoosetriggertypeform f(state, messages);
        f.show();
        save(f, "choosetriggertypeform");
        f.resize(f.minimumSizeHint());
        save(f, "choosetriggertypeform_min");
    }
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
        state.currentKind = kKindHardwareTrigger;
        state.currentEvent = 1;
        Tchoosesoundform f(state, messages, shell, info, copier);
        f.show();
        save(f, "choosesoundform");
        f.resize(f.minimumSizeHint());
        save(f, "choosesoundform_min");
        f.hide();
        copier.show();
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
        f.hide();
        Tconvertprogressform progress;
        progress.show();
        if (auto* timer = progress.findChild<QTimer*>("Timer1"))
            timer->stop();
        progress.findChild<QProgressBar*>("ProgressBar1")->setValue(420);
        save(progress, "convertprogressform");
        progress.hide();
        // The sound page as an import leaves it: the new MP3 chosen in the list.
        const std::string mp3 = convertedName(wav, dir.path());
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
        state.currentKind = kKindHardwareTrigger;
        state.currentEvent = 2;
        f.show();
        auto* pages = f.findChild<QTabWidget*>("TriggerPageform");
        for (int i = 0; i < 3; ++i) {
            pages->setCurrentIndex(i);
            save(f, QStringLiteral("triggerdetailsform_%1").arg(i).toLatin1().constData());
        }
        pages->setCurrentIndex(0);
        auto* menu = f.findChild<QMenu*>("popuptriggers");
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
        Tprintreportform f(state.doc, messages);
        QTimer::singleShot(600, [&f] {
            save(f, "printreportform");
            f.reject();
        });
        f.preview();
    }
    QApplication::setFont(testFont);
}

}  // namespace
}  // namespace vorn
