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

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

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

}  // namespace
}  // namespace vorn
