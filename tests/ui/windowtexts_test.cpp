// The dialogs show the whole of their texts (the tips panels above all): at
// the size they open with and at their smallest, with the test font and with
// a large one, fitted to the screen as the program fits them. CTest runs these
// once more at scale 2, and on a 1366x768 screen at scale 1 and 1.5.
#include "app/aboutform.h"
#include "app/mainform.h"
#include "app/programoptionsform.h"
#include "app/startupform.h"
#include "backup/compare.h"
#include "backup/readunitform.h"
#include "download/compileform.h"
#include "details/move_rs485form.h"
#include "details/move_triggerform.h"
#include "details/triggerdetailsform.h"
#include "download/downloadfixture.h"
#include "download/stationform.h"
#include "download/verifyform.h"
#include "history/historyform.h"
#include "history/unitsform.h"
#include "link/advancedform.h"
#include "link/fakeportsystem.h"
#include "link/link.h"
#include "link/linktexts.h"
#include "link/parportform.h"
#include "link/portaccess.h"
#include "link/portcheck.h"
#include "link/portcheckform.h"
#include "link/statusform.h"
#include "project/appstate.h"
#include "link/linkmemorydetector.h"
#include "project/newprojectform.h"
#include "project/settings.h"
#include "report/printreportform.h"
#include "schedule/weekviewform.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/gui/accessiblenames.h"
#include "support/gui/liketheprogram.h"
#include "support/gui/textfits.h"
#include "support/gui/waituntil.h"
#include "support/recordingmessages.h"
#include "ui/helpwindow.h"
#include "ui/translation.h"
#include "ui/shell.h"
#include "ui/tipspanel.h"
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

#include <QMenuBar>
#include <QToolButton>

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vorn {
namespace {

// Puts the line break and indent in front of each entry, so the result can directly follow a
// heading such as "compileform as it opens:" in a failure message. An empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& l : lines)
        text += "\n  " + l;
    return text;
}

// Gives each test a project on disk in a temporary folder and a simulated unit behind a real Link,
// from which the test builds its dialogs. The parameter is the point size of the application's
// font. A test brings its window into the state to be judged, then hands it to check() or
// checkWhole(), which show it, let it settle and collect its faults as non-fatal failures, so one
// run reports on all the windows of a test. A new fixture is made for each test; only the
// application's font outlives it, and the destructor puts that back.
class WindowTexts : public ::testing::TestWithParam<int> {
protected:
    // The old font is taken in the initializer list, before the body replaces it.
    WindowTexts() : oldFont_(QApplication::font())
    {
        test::likeTheProgram();
        // Must be set before a test builds its window, as the size hints and the wrapping of the
        // texts follow from the font.
        QApplication::setFont(QFont("Liberation Sans", GetParam()));
        settings.writeDefaultSettings();
        settings.readSettings();
        state.programFolder = dir.path();
        state.doc.record = dltest::newRecord(8192);
        state.doc.projectPath = dir / "p.psf";
        state.doc.projectFolder = dir.path();
        state.doc.projectOpen = true;
        // The file has to exist, not only its path: the read-only case changes its permissions and
        // opens it.
        createProjectFile(state.doc.projectPath, state.doc.record);
    }
    ~WindowTexts() override { QApplication::setFont(oldFont_); }

    // Shows the window, lets it lay itself out and reports what cannot be read
    // and which control a screen reader would announce without a name, then
    // the texts again at its smallest size unless its size is fixed.
    void check(QWidget& window, const char* name)
    {
        // Calling this on a window that is already visible does no harm, so callers may show a
        // window themselves first, for instance to wait for a value or to stop a timer.
        window.show();
        // A layout that has not come to rest would make the findings below depend on the moment
        // they are taken. The failure is not fatal, so the other checks still run.
        EXPECT_TRUE(test::settle(&window)) << name << " keeps changing its layout";
        // Both rectangles are in Qt's device-independent pixels, so a scale factor makes the
        // screen smaller: 1366x768 at scale 1.5 leaves about 910x512, less whatever the desktop
        // keeps for its own bars.
        const QRect area = window.screen()->availableGeometry();
        EXPECT_TRUE(area.contains(window.geometry()))
            << name << " opens at " << window.width() << "x" << window.height() << "+" << window.x() << "+"
            << window.y() << ", beyond the screen's " << area.width() << "x" << area.height();
        expectReadable(window, std::string(name) + " as it opens");
        EXPECT_TRUE(test::namelessControls(&window).empty())
            << name << ", controls without an accessible name:" << joined(test::namelessControls(&window));
        // Equal limits are what setFixedSize() leaves behind; such a window has no smaller size to
        // look at.
        if (window.minimumSize() == window.maximumSize())
            return;
        // The window is left at this size. One that is checked again, such as the details view on
        // its second page, starts from here and not from its first size, unless something has
        // resized it in between.
        window.resize(1, 1);  // held at its minimum size
        EXPECT_TRUE(test::settle(&window)) << name << " keeps changing its layout at its smallest";
        // The size is put into the message because the minimum is not a constant: it changes with
        // the font, the language and the page on show.
        expectReadable(window, std::string(name) + " at its smallest (" + std::to_string(window.width()) + "x"
                                   + std::to_string(window.height()) + ")");
    }
    // The windows that came with the wizard, the details view, the verify and
    // the report are held to their one-line texts too.
    void checkWhole(QWidget& window, const char* name)
    {
        // The flag reaches expectReadable() through check(), which calls it up to twice. It is
        // cleared again so that a later plain check() in the same test is not held to the stricter
        // rule.
        oneLineToo_ = true;
        check(window, name);
        oneLineToo_ = false;
    }
    void expectReadable(QWidget& window, const std::string& where)
    {
        // The text after << is evaluated only when the expectation fails, so the second search of
        // the window costs nothing in a passing run.
        EXPECT_TRUE(test::unreadableTexts(&window).empty()) << where << ":" << joined(test::unreadableTexts(&window));
        if (oneLineToo_) {
            EXPECT_TRUE(test::clippedTexts(&window).empty()) << where << ":" << joined(test::clippedTexts(&window));
        }
    }
    // An event of each kind in the last slot the pages offer, with a long
    // description and a file in a deep folder.
    void addEvents()
    {
        namespace fs = std::filesystem;
        // The closing slash matters: the file name is appended to this string as it stands.
        const std::string folder = dir / "Sound files for the front lobby/Announcements and chimes/2026 winter/";
        fs::create_directories(folder);
        const std::string file = wiztest::writeMp3(folder + "Closing time announcement, second version.mp3");
        dltest::bindAudio(state.doc.record, 1, file);
        // The w is among the widest letters of a proportional font, so what assignCut keeps of
        // these 200 is a hard case for the width of a description.
        const std::string text(200, 'w');
        // Events are numbered from 1 here, while the grids of the details view count rows from 0:
        // hardware trigger 16 is row 15, and RS485 trigger 62 is row 61. checkDetailsView() relies
        // on these numbers, so change them together.
        state.doc.record.hardware(16) = {1, 1, 250, 1, 1, 0, {}};
        state.doc.record.hardware(16).description.assignCut(text);
        state.doc.record.timer(62) = {1, 250, 0x7f, 23, 59, 1, 0, {}};
        state.doc.record.rs485(62) = {1, 250, 0, 1, 0, {}};
        // The constructor wrote the file before these events were in the record; writing it again
        // keeps disk and memory alike.
        createProjectFile(state.doc.projectPath, state.doc.record);
    }

    // The details view's three pages, then its reassign dialogs on the last
    // events; more (if given) is done in the hardware trigger's dialog, which
    // is checked again afterwards.
    void checkDetailsView(Ttriggerdetailsform& details, const std::function<void()>& more = {})
    {
        details.show();
        // Found by object name, here and throughout the tests: renaming a widget in its form makes
        // findChild return null, and the next line would then follow that null pointer.
        auto* pages = details.findChild<QTabWidget*>("TriggerPageform");
        for (int page = 0; page < pages->count(); ++page) {
            // A tab widget shows only its current page, so each has to be brought to the front to
            // be checked.
            pages->setCurrentIndex(page);
            // The temporary string lives until the end of the full statement, so the pointer from
            // c_str() stays valid during the whole check.
            checkWhole(details, ("triggerdetailsform, page " + std::to_string(page)).c_str());
        }
        // The kind serves as the page index, so the values of these constants and the order of the
        // tabs must agree.
        pages->setCurrentIndex(kKindHardwareTrigger);
        details.findChild<QTableWidget*>("Triggergrid")->setCurrentCell(15, 1);
        checkWhole(details.moveTriggerForm(), "move_triggerform");
        // A default std::function is empty and tests as false; without a callback the dialog is
        // checked just once.
        if (more) {
            more();
            checkWhole(details.moveTriggerForm(), "move_triggerform, afterwards");
        }
        details.moveTriggerForm().hide();
        pages->setCurrentIndex(kKindRs485Trigger);
        details.findChild<QTableWidget*>("rs485grid")->setCurrentCell(61, 1);
        checkWhole(details.moveRs485Form(), "move_rs485form");
        details.moveRs485Form().hide();
    }
    // The set-up pages, the sound page with its copy window, and the import
    // window with its progress window, each checked whole after look has
    // seen it (the German cases find a translated text there).
    using Look = std::function<void(QWidget& window, const std::string& name)>;
    // Works through the pages one at a time: build, look, check, hide. The names handed to look
    // are also what the German case chooses its expected text by, so a page renamed or added here
    // needs a matching branch there.
    void checkWizardPages(const Look& look)
    {
        const auto lookAndCheck = [&](QWidget& page, const char* name) {
            look(page, name);
            checkWhole(page, name);
            page.hide();
        };
        addEvents();
        Tchoosetriggertypeform chooser(state, messages);
        lookAndCheck(chooser, "choosetriggertypeform");
        // The page is handed only the shared state, not an event number, so the number must be set
        // before the page is built. The same holds for the two pages below.
        state.currentEvent = 16;
        Ttriggersetupform hardware(state, messages);
        lookAndCheck(hardware, "triggersetupform");
        state.currentEvent = 62;
        Tschedulesetupform timer(state, messages);
        lookAndCheck(timer, "schedulesetupform");
        // Set again although the number is the same, so this page does not depend on what the
        // timer page has left in the state.
        state.currentEvent = 62;
        Trs485setupform rs485(state, messages);
        lookAndCheck(rs485, "rs485setupform");
    }
    void checkSoundPageAndCopyWindow(const Look& look)
    {
        addEvents();
        TAudioInfo info;
        // The sound page is given info and copier, so both are declared before it; locals are
        // destroyed in reverse order, and the page goes first.
        Tmyfilecopyform copier;
        state.currentKind = kKindHardwareTrigger;
        state.currentEvent = 16;
        Tchoosesoundform sound(state, messages, shell, info, copier);
        look(sound, "choosesoundform");
        checkWhole(sound, "choosesoundform");
        sound.hide();
        copier.show();
        // Timeouts are delivered by the event loop, so the timer has to be stopped here, before
        // the check waits for the layout and lets events through.
        copier.findChild<QTimer*>("Timer1")->stop();  // no copy, only the window
        look(copier, "myfilecopyform");
        checkWhole(copier, "myfilecopyform");
    }
    void checkImportAndConvertProgress(const Look& look)
    {
        convtest::Recording r;
        r.seconds = 0.5;
        const std::string wav = convtest::makeRecording(dir / "Closing time announcement, second version.wav", r);
        Timportsoundform import(wav, dir.path(), 65535, messages);
        // Runs before the window is first shown, so whatever look expects must already be there
        // once the form is built.
        look(import, "importsoundform");
        checkWhole(import, "importsoundform");
        import.findChild<QToolButton*>("butAdvanced")->setChecked(true);
        // The same window is checked three times: as it opens, with butAdvanced pressed, and on
        // its second tab with the button still pressed.
        checkWhole(import, "importsoundform advanced");
        import.findChild<QTabWidget*>("tabSource")->setCurrentIndex(1);
        checkWhole(import, "importsoundform speak text");
        import.hide();
        Tconvertprogressform progress;
        progress.show();
        // Stopped before the check lets events through, as with the copy window.
        progress.findChild<QTimer*>("Timer1")->stop();  // no conversion, only the window
        look(progress, "convertprogressform");
        checkWhole(progress, "convertprogressform");
    }
    // Stands in for look where there is no translated text to find, so the English and German
    // cases share the same helpers.
    static void noLook(QWidget&, const std::string&) {}

    // While false, expectReadable() asks only for unreadable texts; while true, also for clipped
    // ones.
    bool oneLineToo_ = false;

    QFont oldFont_;
    // The order of these members counts, as they are initialized from top to bottom: settings
    // needs dir, state needs settings, unit needs clock, and link needs unit, clock and pump. They
    // are destroyed the other way round, so link goes before what it refers to.
    dltest::TempFolder dir;
    test::FakeClock clock;
    test::CountingPump pump;
    test::RecordingMessages messages;
    Shell shell;
    Settings settings{dir / "console.ini", dir.path()};
    AppState state{settings};
    sim::SimulatedUnit unit{sim::SimConfig{}, clock};
    Link link{unit, clock, pump};
};

TEST_P(WindowTexts, CompileDialog)
{
    Tcompileform form(state.doc, settings, link, messages, clock, pump);
    check(form, "compileform");
}

TEST_P(WindowTexts, StatusDialog)
{
    Tstatusform form(link, messages, shell);
    form.show();
    // The window is judged only once Button3 is enabled. On a timeout the ASSERT ends the test,
    // instead of checking a window in a passing state.
    ASSERT_TRUE(test::waitUntil([&] { return form.findChild<QPushButton*>("Button3")->isEnabled(); }));
    check(form, "statusform");
}

TEST_P(WindowTexts, ProjectProperties)
{
    LinkMemoryDetector detector(link);
    Tnewprojectform form(state, messages, detector, clock, shell);
    // Called before the window is shown, so the size it opens with is that of the prepared form.
    form.prepare(true);
    check(form, "newprojectform");
}

TEST_P(WindowTexts, TriggerDetailsAndVerify)
{
    addEvents();
    state.currentKind = kKindHardwareTrigger;
    state.currentEvent = 16;
    Ttriggerdetailsform details(state, link, messages);
    checkDetailsView(details);
    details.hide();

    // Only the path is long: no file is made there. It is changed after the details view is done,
    // so that the windows below have a long path to show.
    state.doc.projectPath = dir / "A project with a long name in a folder of its own/lobby and hall.psf";
    Tverifyform verify(state.doc, link, messages, pump);
    checkWhole(verify, "verifyform");
    Treadunitform read(Treadunitform::Mode::Read, state.doc, link, messages, pump, {});
    checkWhole(read, "readunitform");
    // The same class in its other mode, checked under a name of its own so a failure tells which
    // of the two it was.
    Treadunitform compare(Treadunitform::Mode::Compare, state.doc, link, messages, pump, {});
    checkWhole(compare, "compareunitform");

    Tstationform station(state.doc, dir.path(), link, messages, clock, pump);
    // This call and the next come before the check, so the window is judged in the state they
    // leave it in and not as it was built.
    station.setPollInterval(-1);
    station.startAfter("00012345");
    checkWhole(station, "stationform");
    // The file is not created in the temporary folder, so this window and the next are checked
    // with no history to list.
    THistoryform history(dir / "no history.jsonl", messages);
    checkWhole(history, "historyform");
    TUnitsform units(dir / "no history.jsonl", messages);
    checkWhole(units, "unitsform");
}

TEST_P(WindowTexts, WizardPages)
{
    checkWizardPages(noLook);
}

TEST_P(WindowTexts, SoundPageCopyWindowAndReport)
{
    checkSoundPageAndCopyWindow(noLook);
    Tprintreportform report(state.doc, messages);
    checkWhole(report, "printreportform");
}

TEST_P(WindowTexts, WeekView)
{
    addEvents();
    test::RecordingMessages weekMessages;
    Tweekviewform week(state.doc, weekMessages);
    // Called by hand before the check, after addEvents() has filled the record. The window is held
    // to unreadable texts only here; the German case also asks for clipped ones.
    week.refresh();
    check(week, "weekviewform");
}

TEST_P(WindowTexts, ImportAndConvertProgressWindows)
{
    checkImportAndConvertProgress(noLook);
}

TEST_P(WindowTexts, AdvancedWelcomeOptionsAndAbout)
{
    // A PC with two cards beside its own port: the port dialogs list them.
    test::FakePortSystem pc;
    pc.kernelPort(0, 0x378);
    pc.kernelPort(1, 0xD010);
    pc.kernelPort(2, 0xCC00);
    // The surveyor looks at the fake ports, so the dialogs list the same ones on whatever machine
    // the tests run.
    PortSurveyor surveyor(pc, "");
    Tparportform parport(link, messages, settings);
    Tadvancedform advanced(link, messages, parport);
    check(advanced, "advancedform");
    TStartupForm welcome(settings, link, messages);
    // Handed over before the window is shown, so it is the fake ports whose texts are measured.
    welcome.setPortSurveyor(surveyor);
    check(welcome, "StartupForm");
    Tprogramoptionsform options(settings, link, messages);
    options.setPortSurveyor(surveyor);
    check(options, "programoptionsform");
    options.hide();
    Tportcheckform portcheck;
    // The German port check expects a line about a USB printer adapter from this same entry. It is
    // added before the survey whose result the dialog shows.
    pc.files["/dev/usb/lp0"] = "";
    portcheck.setCheck(surveyor.check(kLptTable[0]));
    check(portcheck, "portcheckform");
    Taboutform about(settings, shell);
    check(about, "aboutform");
}

// The main window lays out its own tool bar and buttons (nothing to clip);
// a screen reader must still find a name on each of them, the icon-only
// tool buttons above all.
TEST_P(WindowTexts, MainWindowNamesItsControls)
{
    // check() is left out on purpose of scope: neither the window's place on the screen nor its
    // smallest size is tested here, only the names of its controls.
    Tmainform main(state, messages, shell);
    main.hooks().projectSummary = [] { return false; };
    main.updateCommands();
    main.show();
    ASSERT_TRUE(test::settle(&main));
    EXPECT_TRUE(test::namelessControls(&main).empty())
        << "mainform, controls without an accessible name:" << joined(test::namelessControls(&main));
}

// Each test of the suite runs once per font size, and the size becomes the end of its name:
// CompileDialog runs as Fonts/WindowTexts.CompileDialog/Points9 and again as Points14.
INSTANTIATE_TEST_SUITE_P(Fonts, WindowTexts, ::testing::Values(9, 14),
                         [](const auto& info) { return "Points" + std::to_string(info.param); });

// The translated windows in German, whose texts run longer than the English.
class WindowTextsInGerman : public WindowTexts {
protected:
    // The base constructor has run by now, so project and settings exist; no window does yet,
    // which matters because a form that sets its texts while it is built takes the language
    // installed at that moment.
    WindowTextsInGerman() { installTranslations(*qApp, VORN_BINARY_DIR "/translations", {"de"}); }
    // The translations are installed in the application object, which outlives the test; left
    // there, they would turn the English cases that run afterwards German.
    ~WindowTextsInGerman() override { removeTranslations(); }
};

TEST_P(WindowTextsInGerman, AboutProjectPropertiesOptionsAndHelp)
{
    // Ends the test at once if the German texts did not load. Without this, here and in the cases
    // below, the layout checks could pass on English texts and say nothing about the German ones.
    ASSERT_EQ(programLanguage(), "de");
    LinkMemoryDetector detector(link);
    Tnewprojectform project(state, messages, detector, clock, shell);
    project.prepare(true);
    // Shows that this form itself is translated; the language asserted above only tells what was
    // installed.
    EXPECT_EQ(project.windowTitle(), "Projekteigenschaften");
    checkWhole(project, "newprojectform");
    project.hide();
    Taboutform about(settings, shell);
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8("Über: VORN-Console"));
    checkWhole(about, "aboutform");
    about.hide();
    Tprogramoptionsform options(settings, link, messages);
    EXPECT_EQ(options.windowTitle(), "Programmoptionen");
    checkWhole(options, "programoptionsform");
    options.hide();
    HelpWindow help;
    help.showPage(QUrl::fromLocalFile(VORN_SOURCE_DIR "/HTMLHelp/" + QString::fromLatin1(kHelpStartPage)));
    // The window has not been shown yet, so isVisible() would be false whatever the label's state.
    // isVisibleTo() tells whether it would be seen once the window is.
    EXPECT_TRUE(help.findChild<QLabel*>("helpinenglish")->isVisibleTo(&help));
    checkWhole(help, "helpwindow");
}

TEST_P(WindowTextsInGerman, Welcome)
{
    ASSERT_EQ(programLanguage(), "de");
    test::FakePortSystem pc;
    pc.kernelPort(0, 0x378);
    pc.kernelPort(1, 0xD010);
    PortSurveyor surveyor(pc, "");
    TStartupForm welcome(settings, link, messages);
    welcome.setPortSurveyor(surveyor);
    EXPECT_EQ(welcome.windowTitle(), "Willkommen");
    checkWhole(welcome, "StartupForm");
}

TEST_P(WindowTextsInGerman, MainWindow)
{
    ASSERT_EQ(programLanguage(), "de");
    Tmainform main(state, messages, shell);
    main.hooks().projectSummary = [] { return false; };
    main.updateCommands();
    main.show();
    ASSERT_TRUE(test::settle(&main));
    EXPECT_EQ(main.findChild<QPushButton*>("bignewbut")->text(), "Ein neues Projekt anlegen ...");
    // When a menu bar is narrower than its size hint, Qt moves the titles that do not fit behind
    // an extension button. The text searches need not notice that, so the widths are compared: a
    // bar of 580 that wants 600 fails.
    EXPECT_GE(main.menuBar()->width(), main.menuBar()->sizeHint().width()) << "a menu title is out of sight";
    // Asked directly and not through checkWhole(), so the main window is judged only at the size
    // it opens with.
    EXPECT_TRUE(test::unreadableTexts(&main).empty()) << joined(test::unreadableTexts(&main));
    EXPECT_TRUE(test::clippedTexts(&main).empty()) << joined(test::clippedTexts(&main));
    EXPECT_TRUE(test::namelessControls(&main).empty()) << joined(test::namelessControls(&main));
}

TEST_P(WindowTextsInGerman, WizardPages)
{
    ASSERT_EQ(programLanguage(), "de");
    // The last branch takes every name not listed before it, at present only rs485setupform. Names
    // are compared as checkWizardPages() spells them. text() keeps the & that marks the shortcut
    // key, so the expected captions contain it.
    checkWizardPages([](QWidget& window, const std::string& name) {
        if (name == "choosetriggertypeform")
            EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Auslöser einrichten"));
        else if (name == "triggersetupform")
            EXPECT_EQ(window.findChild<QPushButton*>("Button1")->text(), "&WEITER >");
        else if (name == "schedulesetupform")
            EXPECT_EQ(window.findChild<QLabel*>("heading")->text(), "Einrichtung eines Zeitgebers");
        else
            EXPECT_EQ(window.windowTitle(), "Ereignisart & Details") << name;
    });
}

TEST_P(WindowTextsInGerman, SoundPageAndCopyWindow)
{
    ASSERT_EQ(programLanguage(), "de");
    checkSoundPageAndCopyWindow([](QWidget& window, const std::string& name) {
        EXPECT_EQ(window.windowTitle(), name == "choosesoundform" ? "Audiodatei einrichten"
                                                                  : "Datei wird in den VORN-Projektordner kopiert");
    });
}

TEST_P(WindowTextsInGerman, ImportAndConvertProgressWindows)
{
    ASSERT_EQ(programLanguage(), "de");
    // The import window is looked at before it is shown, the progress window after; neither title
    // may depend on the event loop having run.
    checkImportAndConvertProgress([](QWidget& window, const std::string& name) {
        if (name == "importsoundform") {
            EXPECT_EQ(window.windowTitle(), "Ton importieren");
            // put together in core from marked pieces
            EXPECT_TRUE(window.findChild<QLabel*>("lblEstimate")->text().startsWith("Etwa "));
        } else {
            EXPECT_EQ(window.windowTitle(), "Ton wird umgewandelt");
        }
    });
}

// A read-only project open: its caption says so in German, and the open
// dialog names the project files in German too.
TEST_P(WindowTextsInGerman, MainWindowWithAReadOnlyProjectAndTheOpenDialog)
{
    ASSERT_EQ(programLanguage(), "de");
    namespace fs = std::filesystem;
    // Only the read bits stay. The folder keeps its own permissions, so the file can still be
    // deleted with it at the end.
    fs::permissions(state.doc.projectPath, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The fixture leaves a project marked as open; here the window must start without one, so that
    // openProjectByPath() does the opening.
    state.doc.projectOpen = false;
    Tmainform main(state, messages, shell);
    main.hooks().projectSummary = [] { return false; };
    main.show();
    ASSERT_TRUE(test::settle(&main));
    main.openProjectByPath(state.doc.projectPath);
    // Without the read-only state the caption below would rightly lack its ending, so a failure
    // here names the cause and stops.
    ASSERT_TRUE(state.doc.readOnly);
    EXPECT_TRUE(main.windowTitle().endsWith(QString::fromUtf8(" (schreibgeschützt)")))
        << main.windowTitle().toStdString();
    EXPECT_TRUE(test::unreadableTexts(&main).empty()) << joined(test::unreadableTexts(&main));
    EXPECT_TRUE(test::clippedTexts(&main).empty()) << joined(test::clippedTexts(&main));
    EXPECT_TRUE(test::namelessControls(&main).empty()) << joined(test::namelessControls(&main));

    // Qt's own dialog, with Qt's German; the program gives it the filter.
    auto* open = main.findChild<QFileDialog*>("OpenDialog1");
    ASSERT_NE(open, nullptr);
    // The whole list is compared, so a second filter or one left in English fails as well.
    EXPECT_EQ(open->nameFilters(), QStringList{"VORN-Projektdatei (*.psf)"});
}

TEST_P(WindowTextsInGerman, WeekViewAndReport)
{
    ASSERT_EQ(programLanguage(), "de");
    addEvents();
    test::RecordingMessages weekMessages;
    Tweekviewform week(state.doc, weekMessages);
    week.refresh();
    EXPECT_EQ(week.windowTitle(), "Woche");
    EXPECT_EQ(week.findChild<QPushButton*>("calendarbut")->text(), "Kalender &exportieren ...");
    checkWhole(week, "weekviewform");
    week.hide();
    Tprintreportform report(state.doc, messages);
    QAction* exportPdf = report.findChild<QAction*>("exportpdf");
    // The pointer is used in the next line, so a missing action must end the test here.
    ASSERT_NE(exportPdf, nullptr);
    EXPECT_EQ(exportPdf->text(), "Als PDF exportieren ...");
    checkWhole(report, "printreportform");
}

TEST_P(WindowTextsInGerman, StatusAdvancedAndPortCheck)
{
    ASSERT_EQ(programLanguage(), "de");
    Tstatusform status(link, messages, shell);
    status.show();
    // The German text expected below stands beside values read from the unit, so the test waits
    // for the form to be ready first.
    ASSERT_TRUE(test::waitUntil([&] { return status.findChild<QPushButton*>("Button3")->isEnabled(); }));
    EXPECT_EQ(status.windowTitle(), "VORN-Status");
    // The unit's values and the German words beside them, umlauts intact.
    EXPECT_TRUE(status.findChild<QLineEdit*>("lastdownload")->text().startsWith(QString::fromUtf8("Übertragen am ")))
        << status.findChild<QLineEdit*>("lastdownload")->text().toStdString();
    checkWhole(status, "statusform");
    // A unit that does not answer: the message in German, line by line.
    unit.config().absent = true;
    status.statusRead();
    // Must be an ASSERT: calling back() on an empty vector is undefined.
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().text, "VORN-Console konnte keine Verbindung zu Ihrer VORN Hardware herstellen!");
    // The first sentence is compared with its German wording, the second with whatever localText()
    // returns. If that returned the English unchanged, this line alone could not tell; the next
    // expectation rules it out.
    EXPECT_EQ(withPortAdvice(link.port(), linktext::kNotDetected),
              "Die VORN Hardware wurde nicht erkannt!\r\n" + localText(linktext::kCheckCable));
    EXPECT_NE(localText(linktext::kCheckCable), linktext::kCheckCable);
    // The unit answers again before the remaining windows, which use the same link, are built.
    unit.config().absent = false;
    status.hide();

    // Built before the advanced form, which takes it as an argument, and so destroyed after it.
    Tparportform parport(link, messages, settings);
    EXPECT_EQ(parport.findChild<QPushButton*>("StopPlay")->text(), "Wiedergabe anhalten");
    checkWhole(parport, "parportform");
    parport.hide();
    Tadvancedform advanced(link, messages, parport);
    EXPECT_EQ(advanced.windowTitle(), "Erweiterte Hardware-Einrichtung");
    checkWhole(advanced, "advancedform");
    advanced.hide();

    // A port that can be used, one that cannot, and a USB adapter.
    test::FakePortSystem pc;
    pc.kernelPort(0, 0x378);
    pc.kernelPort(1, 0xD010);
    pc.files["/dev/usb/lp0"] = "";
    PortSurveyor surveyor(pc, "");
    Tportcheckform portcheck;
    portcheck.setCheck(surveyor.check(kLptTable[0]));
    EXPECT_EQ(portcheck.windowTitle(), QString::fromUtf8("Anschlussprüfung"));
    EXPECT_TRUE(portcheck.findChild<QPlainTextEdit*>("portlines")->toPlainText().contains("USB-Druckeradapter"));
    checkWhole(portcheck, "portcheckform");
}

TEST_P(WindowTextsInGerman, ReadAndCompareWithUnit)
{
    ASSERT_EQ(programLanguage(), "de");
    Treadunitform read(Treadunitform::Mode::Read, state.doc, link, messages, pump, {});
    EXPECT_EQ(read.windowTitle(), QString::fromUtf8("Projekt aus dem Gerät lesen"));
    checkWhole(read, "readunitform");
    read.hide();
    Treadunitform compare(Treadunitform::Mode::Compare, state.doc, link, messages, pump, {});
    EXPECT_EQ(compare.windowTitle(), "Mit dem Gerät vergleichen");
    checkWhole(compare, "compareunitform");
    // The compare's lines come in German: a timer the project adds, a file moved.
    std::vector<std::uint8_t> unitSetup(kSetupBytes), projectSetup(kSetupBytes);
    // Entry 3 of the table is reported as number 3, with no shift by one. Its bytes come back in
    // the expected line: 0x1F as the range of days, 7 and 55 as 7:55, then file 2 and priority 1.
    // The unit's entry stays zero and is reported as not set up.
    std::uint8_t* timer = projectSetup.data() + kTimerTableOffset + 3 * kTableEntrySize;
    timer[0] = 0x1F, timer[1] = 7, timer[2] = 55, timer[3] = 2, timer[4] = 1;
    // Marked as used on both sides, so file 2 counts as present in both and only its block
    // differs: 22 in the unit, 0 in the project.
    unitSetup[kFileTableOffset + 2 * kTableEntrySize] = projectSetup[kFileTableOffset + 2 * kTableEntrySize] =
        kFileEntryUsed;
    unitSetup[kFileTableOffset + 2 * kTableEntrySize + 1] = 22;
    const Comparison c = compareSetups(unitSetup, projectSetup);
    // The complete list is compared, so an extra line or another order, with the file before the
    // timer, fails too.
    EXPECT_EQ(c.lines, (std::vector<std::string>{
                           localText(kindNameInSentence(kKindTimer)) + " 3: Gerät nicht eingerichtet, Projekt 7:55 "
                               + daysRangeText(0x1F) + ", Datei 2, Priorität 1",
                           "Datei 2: Gerät Block 22, 0 Bytes; Projekt Block 0, 0 Bytes"}));
    // Core's word on the (erased) simulated unit comes in German too.
    compare.startbutClick();
    EXPECT_EQ(compare.findChild<QPlainTextEdit*>("resultinfo")->toPlainText(),
              QString::fromUtf8("Der Flash-Speicher des Geräts ist gelöscht: Es enthält kein Projekt."));
}

TEST_P(WindowTextsInGerman, TriggerDetailsAndReassignDialogs)
{
    ASSERT_EQ(programLanguage(), "de");
    addEvents();
    state.currentKind = kKindHardwareTrigger;
    state.currentEvent = 16;
    Ttriggerdetailsform details(state, link, messages);
    // Runs between two checks of the reassign dialog, so the second one measures it with the hint
    // on show. The reference to details is good because the callback is used only during this
    // call.
    checkDetailsView(details, [&details] {
        Tmove_triggerform& reassign = details.moveTriggerForm();
        EXPECT_EQ(reassign.windowTitle(), QString::fromUtf8("Einem anderen Auslöser zuordnen"));
        // The hint beside a number that APPLY does not take.
        reassign.findChild<QComboBox*>("trigavailable")->setEditText("99");
        // An ASSERT inside a lambda leaves only the lambda: checkDetailsView() goes on with its
        // second check even if the hint is empty.
        ASSERT_FALSE(reassign.findChild<QLabel*>("trigavailablehint")->text().isEmpty());
    });
    EXPECT_EQ(details.windowTitle(), QString::fromUtf8("Auslöser-Details"));
}

TEST_P(WindowTextsInGerman, CompileVerifyAndStation)
{
    ASSERT_EQ(programLanguage(), "de");
    Tcompileform compile(state.doc, settings, link, messages, clock, pump);
    EXPECT_EQ(compile.windowTitle(), "Daten kompilieren und übertragen");
    checkWhole(compile, "compileform");
    // Each button keeps a key of its own, also where its German caption
    // lacks the English letter.
    QSet<QChar> keys;
    for (const char* name : {"updatebut", "downloadbut", "nextunitbut", "closebut"}) {
        const QString text = compile.findChild<QPushButton*>(name)->text();
        // Finds the letter after the first &: in "&WEITER >" the & is at 0 and the key is W. A
        // caption without one gives -1, and one that ends in & has no letter to follow; both fail
        // below before text[at + 1] is read.
        const qsizetype at = text.indexOf('&');
        ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << name << ": " << text.toStdString();
        // Compared in lower case, since a shortcut key does not tell S from s, and before the
        // insert, so a button cannot clash with itself.
        EXPECT_FALSE(keys.contains(text[at + 1].toLower())) << name << ": " << text.toStdString();
        keys.insert(text[at + 1].toLower());
    }
    compile.hide();
    // As in the English case, a long path for the windows that follow, with no file behind it.
    state.doc.projectPath = dir / "A project with a long name in a folder of its own/lobby and hall.psf";
    Tverifyform verify(state.doc, link, messages, pump);
    EXPECT_EQ(verify.windowTitle(), QString::fromUtf8("Gerät gegen das Projekt prüfen"));
    checkWhole(verify, "verifyform");
    verify.hide();
    Tstationform station(state.doc, dir.path(), link, messages, clock, pump);
    station.setPollInterval(-1);
    station.startAfter("00012345");
    EXPECT_EQ(station.windowTitle(), QString::fromUtf8("Station: Gerät für Gerät programmieren"));
    checkWhole(station, "stationform");
}

TEST_P(WindowTextsInGerman, HistoryAndUnits)
{
    ASSERT_EQ(programLanguage(), "de");
    THistoryform history(dir / "no history.jsonl", messages);
    EXPECT_EQ(history.windowTitle(), "Verlauf");
    checkWhole(history, "historyform");
    history.hide();
    TUnitsform units(dir / "no history.jsonl", messages);
    EXPECT_EQ(units.windowTitle(), QString::fromUtf8("Geräte"));
    checkWhole(units, "unitsform");
}

// The instantiation above belongs to the other suite and does not cover this one, although its
// class is derived from it. Nor are the tests of the base suite run again in German: only those
// declared for this class are.
INSTANTIATE_TEST_SUITE_P(Fonts, WindowTextsInGerman, ::testing::Values(9, 14),
                         [](const auto& info) { return "Points" + std::to_string(info.param); });

// Where the dialog cannot give the panel the height its text needs, the text
// scrolls; where it can, the panel takes that height.
TEST(TipsPanel, ScrollsInAFixedPlaceAndGrowsInALayout)
{
    const QString sentence = QString("A tip that takes many lines in a narrow panel. ");
    {
        QDialog fixed;
        // The dialog cannot grow and the panel is placed by hand at 180x120, so twelve repeats of
        // the sentence cannot fit and have to scroll.
        fixed.setFixedSize(300, 200);
        QGroupBox* panel = tipsPanel(&fixed);
        panel->setGeometry(10, 10, 180, 120);
        // Made as a child of the dialog and moved when it is added to the panel's layout, as a
        // widget takes the parent of the layout it joins.
        QLabel* tip = tipLabel("tip1", &fixed);
        tip->setText(sentence.repeated(12));
        (new QVBoxLayout(panel))->addWidget(tip);
        fixed.show();
        test::settle(&fixed);
        // findChild searches all levels, so the label must still be found by its name from the
        // dialog, however deep it now lies in the panel.
        EXPECT_EQ(fixed.findChild<QLabel*>("tip1"), tip);
        auto* scroll = panel->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        // Text that can be scrolled into view counts as readable, although part of it is out of
        // sight at this moment.
        EXPECT_TRUE(test::unreadableTexts(&fixed).empty()) << joined(test::unreadableTexts(&fixed));
    }
    {
        QDialog grown;
        auto* layout = new QVBoxLayout(&grown);
        QGroupBox* panel = tipsPanel(&grown);
        // Only the width is held, so the text has to wrap while the layout is free to give the
        // panel more height.
        panel->setFixedWidth(200);
        QLabel* tip = tipLabel("tip1", &grown);
        tip->setText(sentence.repeated(5));  // well within a small screen
        (new QVBoxLayout(panel))->addWidget(tip);
        layout->addWidget(panel);
        grown.show();
        test::settle(&grown);
        EXPECT_FALSE(panel->findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
        // heightForWidth() is the height the wrapped text needs at the width it was given: if it
        // needs 150 at that width, a label 140 high would cut off its last line.
        EXPECT_GE(tip->height(), tip->heightForWidth(tip->width()));
        EXPECT_TRUE(test::unreadableTexts(&grown).empty()) << joined(test::unreadableTexts(&grown));
    }
}

}  // namespace
}  // namespace vorn
