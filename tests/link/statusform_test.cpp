/*
 * Drives the status, advanced and port test dialogs through their real widgets, over a Link to a
 * simulated unit in fake time. A test plugs in a unit, builds a form on the link, clicks its
 * buttons and compares the fields, the message boxes recorded and what the unit then holds.
 * Answers to questions have to be queued before the click, because the click returns only after
 * the whole action has run. The status dialog reads the unit from a timer, so its tests wait for
 * that read before they look at any field.
 */
#include "link/advancedform.h"
#include "link/parportform.h"
#include "link/statusform.h"

#include "ui/shell.h"
#include "link/fakeportsystem.h"
#include "link/link.h"
#include "link/linktexts.h"
#include "link/portbackends.h"
#include "link/portcheck.h"
#include "link/portcheckform.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace vorn {
namespace {

class LinkDialogs : public ::testing::Test {
protected:
    // Replaces the unit and then the link that refers to it. A form built on the old link must be
    // gone by then, since it would be left with a dangling reference.
    void plugUnit(sim::SimConfig config = {})
    {
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        link = std::make_unique<Link>(*unit, clock, pump);
    }
    // A wrong name is reported as a failure and gives an empty text, so the test goes on instead
    // of following a null pointer.
    QString field(QWidget* form, const char* name)
    {
        auto* e = form->findChild<QLineEdit*>(name);
        EXPECT_NE(e, nullptr) << name;
        return e ? e->text() : QString();
    }
    static QPushButton* button(QWidget* form, const char* name) { return form->findChild<QPushButton*>(name); }
    // The status read runs from ShowTimer a moment after the dialog is shown.
    static bool waitForRead(QWidget* form)
    {
        // CLOSE is disabled during the read and enabled when it ends, also when it fails. The wait
        // runs the event loop, without which the timer would never fire, and gives up after 10 s
        // of real time.
        return QTest::qWaitFor([&] { return button(form, "Button3")->isEnabled(); }, 10000);
    }

    Shell shell;  // never asked: no link is clicked
    test::FakeClock clock;
    test::CountingPump pump;
    // Paths that do not exist keep the user's own settings out of the tests.
    Settings settings{"/nonexistent/console.ini", "/nonexistent"};
    test::RecordingMessages messages;
    // Declared before the link so that it is destroyed after it.
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<Link> link;
};

TEST_F(LinkDialogs, StatusDialogShowsTheUnitAndSaysWhichPortItReads)
{
    sim::SimConfig config;
    config.memoryMB = 64;
    config.firmwareMajor = 3;
    config.firmwareMinor = 12;
    // The dialog writes each byte in decimal, one after the other without padding: 0, 12, five
    // zeros and 255 make "01200000255".
    const std::uint8_t serial[8] = {0, 12, 0, 0, 0, 0, 0, 255};
    std::copy(std::begin(serial), std::end(serial), config.serial);
    plugUnit(config);
    Tstatusform form(*link, messages, shell);
    form.show();
    EXPECT_EQ(form.windowTitle(), "VORN Status");
    EXPECT_EQ(form.findChild<QLabel*>("portinfo")->text(), "Port: LPT1 (0x378): the simulated unit, not real hardware");
    // Nothing is asked before the dialog is drawn.
    EXPECT_FALSE(button(&form, "Button3")->isEnabled());
    EXPECT_FALSE(button(&form, "BitBtn1")->isEnabled());
    ASSERT_TRUE(waitForRead(&form));

    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(field(&form, "productcode"), "VORN-MP3");
    EXPECT_EQ(field(&form, "serialnum"), "01200000255");
    EXPECT_EQ(field(&form, "firmwareversion"), "v 3.12");
    // The date and weekday come from the fake clock's default time, which the simulated unit
    // starts with.
    EXPECT_EQ(field(&form, "hardwaredt"), "16/12/2026 10:15:30  Wednesday");
    EXPECT_EQ(field(&form, "memorysize"), "64 MByte");
    EXPECT_EQ(field(&form, "hardtriggers"), "Installed");
    EXPECT_EQ(field(&form, "onboardtimers"), "Installed");
    EXPECT_EQ(field(&form, "softtriggers"), "Installed");
    EXPECT_EQ(field(&form, "lastdownload"), "Downloaded on ");  // never downloaded: erased flash
    EXPECT_EQ(field(&form, "lastproject"), "");
    EXPECT_TRUE(button(&form, "BitBtn1")->isEnabled());
    EXPECT_TRUE(button(&form, "updatebut")->isEnabled());

    // Known text goes in first, so a copy that does nothing cannot pass on what an earlier test
    // left behind.
    QGuiApplication::clipboard()->setText("old");
    QTest::mouseClick(button(&form, "BitBtn1"), Qt::LeftButton);
    // One line for each field: label, two tabs, value and CR LF. Empty values keep their line, so
    // the number of lines does not depend on the unit.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "Product Code\t\tVORN-MP3\r\n"
              "Serial Number\t\t01200000255\r\n"
              "Firmware version\t\tv 3.12\r\n"
              "Unit date/time\t\t16/12/2026 10:15:30  Wednesday\r\n"
              "Memory Size\t\t64 MByte\r\n"
              "Hardware Triggers\t\tInstalled\r\n"
              "RS485 Triggers\t\tInstalled\r\n"
              "Onboard Timers\t\tInstalled\r\n"
              "Last Download\t\tDownloaded on \r\n"
              "Last Project\t\t\r\n");
}

// Without the clock option the date shows "-" and the synchronize button stays disabled even
// though the read succeeded.
TEST_F(LinkDialogs, StatusDialogWithoutClockHidesTheDateAndItsButton)
{
    sim::SimConfig config;
    config.options = 0x02;  // RS-485 only
    plugUnit(config);
    Tstatusform form(*link, messages, shell);
    form.show();
    ASSERT_TRUE(waitForRead(&form));
    EXPECT_EQ(field(&form, "hardwaredt"), "-");
    EXPECT_EQ(field(&form, "hardtriggers"), "Not Installed");
    EXPECT_EQ(field(&form, "onboardtimers"), "Not Installed");
    // This field is the one the copied text calls "RS485 Triggers", so it follows the option that
    // is set.
    EXPECT_EQ(field(&form, "softtriggers"), "Installed");
    EXPECT_FALSE(button(&form, "updatebut")->isEnabled());
}

// A failed read gives one error box and one beep, leaves the fields empty and enables nothing but
// CLOSE, so the user is never locked in.
TEST_F(LinkDialogs, StatusDialogWithoutAUnitCanOnlyBeClosed)
{
    sim::SimConfig config;
    config.absent = true;
    plugUnit(config);
    Tstatusform form(*link, messages, shell);
    form.show();
    ASSERT_TRUE(waitForRead(&form));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text, "VORN-Console was unable to establish a connection with your VORN Hardware!");
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(field(&form, "productcode"), "");
    EXPECT_FALSE(button(&form, "BitBtn1")->isEnabled());
    EXPECT_FALSE(button(&form, "updatebut")->isEnabled());
    QTest::mouseClick(button(&form, "Button3"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LinkDialogs, StatusDialogNamesThePortInPlainWordsAndKeepsItsCaption)
{
    // The port read and how, whatever the backend; the caption never changes.
    struct Case {
        const char* lpt;
        bool emptyPort;
        const char* line;
        const char* box;  // nullptr: the unit answered
    };
    const char* noConnection = "VORN-Console was unable to establish a connection with your VORN Hardware!";
    const Case cases[] = {
        {"LPT1", false, "Port: LPT1 (0x378): the simulated unit, not real hardware", nullptr},
        {"LPT2", false, "Port: LPT2 (0x278): nothing there (the simulated unit hangs on LPT1)", noConnection},
        {"LPT3", true, "Port: LPT3 (0x3BC): no access to the parallel port",
         "VORN-Console was unable to establish a connection with your VORN Hardware!\r\n\r\n"
         "VORN-Console has no access to the parallel port: you may not open /dev/parport0."},
    };
    for (const Case& c : cases) {
        // A new unit and link for each case, so the port chosen in the last round does not carry
        // over.
        plugUnit();
        // The text given to the empty port is its reason; the dialog adds it to the error box
        // after a blank line.
        EmptyPort empty("VORN-Console has no access to the parallel port: you may not open /dev/parport0.");
        Link emptyLink(empty, clock, pump);
        Link& used = c.emptyPort ? emptyLink : *link;
        // The fourth character is the port's digit: "LPT2" gives 2. The simulated unit stays on
        // LPT1, so choosing 2 finds nothing there.
        used.selectPort(c.lpt[3] - '0');
        messages.boxes.clear();
        Tstatusform form(used, messages, shell);
        form.show();
        ASSERT_TRUE(waitForRead(&form));
        EXPECT_EQ(form.windowTitle(), "VORN Status") << c.lpt;
        EXPECT_EQ(form.findChild<QLabel*>("portinfo")->text().toStdString(), c.line);
        // A failure on the empty port says why, after the designed text.
        std::vector<std::string> texts;
        for (const auto& box : messages.boxes)
            texts.push_back(box.text);
        // Expects one box or none. The inner choice is needed because the string is built even
        // when the count is 0, and building one from a null pointer is undefined.
        EXPECT_EQ(texts, std::vector<std::string>(c.box ? 1 : 0, c.box ? c.box : "")) << c.lpt;
    }
}

TEST_F(LinkDialogs, StatusDialogTabsInReadingOrderAndKeepsTheFocusOnSynchronize)
{
    plugUnit();
    Tstatusform form(*link, messages, shell);
    form.show();
    // Qt reports a focus widget only for the active window, so without this the Tab keys would
    // have no target.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(waitForRead(&form));
    // The copy row left to right, the support link in the tips, CLOSE last.
    // (The link label takes a second Tab to move on from its link.)
    const std::vector<QWidget*> order{button(&form, "BitBtn1"), button(&form, "updatebut"),
                                      form.findChild<QLabel*>("tip2"), button(&form, "Button3")};
    order[0]->setFocus();
    std::vector<QWidget*> seen{QApplication::focusWidget()};
    // Three moves and the label's second Tab need four presses. The limit of six ends the loop if
    // the focus gets stuck, and the comparison below then fails.
    for (int i = 0; i < 6 && seen.size() < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A Tab that stays on the same widget is not recorded twice.
        if (QApplication::focusWidget() != seen.back())
            seen.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(seen, order);

    // The button is disabled while it works; the focus comes back to it, so a
    // following key does not act on the next control.
    button(&form, "updatebut")->setFocus();
    // Space presses the focused button, and the synchronisation is over when this call returns.
    QTest::keyClick(button(&form, "updatebut"), Qt::Key_Space);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(QApplication::focusWidget(), button(&form, "updatebut"));
}

TEST_F(LinkDialogs, StatusDialogChecksThePortsWithAltP)
{
    plugUnit();
    test::FakePortSystem pc;  // nothing but the six rows, and no access to them
    // The surveyor works on the fake PC, so the result does not depend on the ports of the machine
    // that runs the test.
    PortSurveyor surveyor(pc, "");
    Tstatusform form(*link, messages, shell);
    form.setPortSurveyor(surveyor);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(waitForRead(&form));
    auto* check = button(&form, "checkportsbut");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isEnabled());
    // A shortcut such as Alt+P is delivered only in an active window, so the test waits for the
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Before CLOSE in the tab order.
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(&form, "Button3"));
    // Declared before the timer whose handler writes to them, so they outlive it.
    QString verdict, lines;
    // The Alt key presses the button a moment later (as a click shows):
    // the window is closed once it is there.
    QTimer closer;  // goes with this test, whatever happens
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Gives null while no modal window is open or another kind is; the handler then tries
        // again 10 ms later.
        auto* window = qobject_cast<Tportcheckform*>(QApplication::activeModalWidget());
        if (!window)
            return;
        // Stopped first, so that the handler cannot run a second time while the window closes.
        closer.stop();
        verdict = window->findChild<QLabel*>("verdict")->text();
        lines = window->findChild<QPlainTextEdit*>("portlines")->toPlainText();
        // The texts are read before this, as accept() ends the window and its widgets may go with
        // it.
        window->accept();
    });
    closer.start();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // A verdict that is no longer empty shows that the window did open and was read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !verdict.isEmpty(); }, 5000));
    EXPECT_EQ(verdict.toStdString(), linktext::kPortCheckNoneUsable);
    EXPECT_TRUE(lines.startsWith("LPT1 (0x378): cannot be used: the PC shows no port at this address.")) << lines.toStdString();
    EXPECT_TRUE(lines.endsWith("\"sudo modprobe parport_pc ppdev\".")) << lines.toStdString();
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(LinkDialogs, StatusDialogSynchronisesTheClock)
{
    plugUnit();
    Tstatusform form(*link, messages, shell);
    form.show();
    ASSERT_TRUE(waitForRead(&form));
    // The PC's time moves only after the first read, so the new date in the field can come from
    // nothing but the synchronisation.
    clock.local = LocalDateTime{2027, 1, 4, 8, 30, 0, 1};
    QTest::mouseClick(button(&form, "updatebut"), Qt::LeftButton);
    EXPECT_TRUE(messages.boxes.empty());
    // The last digit of the seconds is left open because the unit's clock runs on between setting
    // and reading.
    EXPECT_TRUE(field(&form, "hardwaredt").startsWith("04/01/2027 08:30:0")) << field(&form, "hardwaredt").toStdString();
    EXPECT_TRUE(button(&form, "updatebut")->isEnabled());
}

// A unit whose clock runs 90 s ahead: the dialog shows the drift in seconds,
// says so and offers to synchronise; No leaves the clock, Yes sets it.
TEST_F(LinkDialogs, StatusDialogShowsTheClockDriftAndOffersToSynchronise)
{
    plugUnit();
    // Starts from the PC's time and changes only the minute and second, so the date stays equal
    // and the drift is exactly 90 s.
    link->fillClockRecord(ClockSource::PcClock);
    link->unitStatus().minute = 17;  // 10:17:00 against the PC's 10:15:30
    link->unitStatus().second = 0;
    ASSERT_TRUE(link->setUnitClock());
    // No comes first: the same unit is used in both rounds, and Yes would remove the drift that
    // the second one needs.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // Clears the boxes of the last round, so that each round counts its own single question.
        messages = {};
        messages.answers = {yes};
        Tstatusform form(*link, messages, shell);
        form.show();
        ASSERT_TRUE(waitForRead(&form));
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(messages.boxes[0].question);
        EXPECT_EQ(messages.boxes[0].text,
                  "The unit's clock is 90 s ahead of the PC.\n\nSynchronize the unit's clock with the PC's now?");
        // After Yes the display comes from a new read, by which time the unit is one second past
        // the PC's 10:15:30.
        EXPECT_EQ(field(&form, "clockdrift"), yes ? "1 s ahead of the PC" : "90 s ahead of the PC");
        // The first 19 characters are the date and time without the weekday.
        EXPECT_EQ(field(&form, "hardwaredt").left(19), yes ? "16/12/2026 10:15:31" : "16/12/2026 10:17:00");
    }
}

struct AdvancedCase {
    const char* button;
    // False plugs in a unit that is absent, which is how the failure texts are reached.
    bool unitPresent;
    MessageIcon icon;
    const char* text;
};

class AdvancedDialog : public LinkDialogs, public ::testing::WithParamInterface<AdvancedCase> {};

TEST_P(AdvancedDialog, ReportsTheOutcome)
{
    const AdvancedCase& c = GetParam();
    sim::SimConfig config;
    config.absent = !c.unitPresent;
    plugUnit(config);
    Tparportform test(*link, messages, settings);
    Tadvancedform form(*link, messages, test);
    form.show();
    // This button must stay hidden when the dialog is opened in the ordinary way.
    EXPECT_FALSE(button(&form, "Button1")->isVisible());
    // Setting the clock to the PC's time needs no question; the zero date and the erase do.
    const bool asks = std::string(c.button) != "updatebut";
    // Queued in each case; the update simply leaves it unused.
    messages.answers.push_back(true);
    QTest::mouseClick(button(&form, c.button), Qt::LeftButton);
    // With a question there are two boxes, the question and then the outcome, so the outcome is
    // the last one either way.
    ASSERT_EQ(messages.boxes.size(), asks ? 2u : 1u);
    EXPECT_EQ(messages.boxes[0].question, asks);
    // The outcome beeps and the question does not.
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(messages.boxes.back().icon, c.icon);
    EXPECT_EQ(messages.boxes.back().text, c.text);
    // The buttons must come back after a failure too, or the user could not try again.
    for (const char* name : {"updatebut", "zerodatetime", "resetbut", "butcancel"})
        EXPECT_TRUE(button(&form, name)->isEnabled()) << name;
}

// Each button runs once with a unit and once without. The erase has a failure text of its own,
// while both clock buttons share the one for a missing connection.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdvancedDialog,
    ::testing::Values(
        AdvancedCase{"updatebut", true, MessageIcon::Information, "Update Successful!"},
        AdvancedCase{"zerodatetime", true, MessageIcon::Information, "Update Successful!"},
        AdvancedCase{"resetbut", true, MessageIcon::Information, "FLASH memory erased successfully!"},
        AdvancedCase{"updatebut", false, MessageIcon::Error,
                     "VORN-Console was unable to establish a connection with your VORN Hardware!"},
        AdvancedCase{"zerodatetime", false, MessageIcon::Error,
                     "VORN-Console was unable to establish a connection with your VORN Hardware!"},
        AdvancedCase{"resetbut", false, MessageIcon::Error,
                     "VORN-Console was unable to perform the \"Erase and Reset\" command"}),
    [](const auto& info) {
        // The button alone occurs twice, and test names must be unique, so the presence of the
        // unit is added.
        return std::string(info.param.button) + (info.param.unitPresent ? "WithUnit" : "WithoutUnit");
    });

// Erase and zero ask first; No sends nothing to the unit.
TEST_F(LinkDialogs, EraseAndZeroAskFirstAndNoSendsNothing)
{
    const fs::path dir = fs::temp_directory_path() / ("vorn_advanced_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    sim::SimConfig config;
    config.tracePath = (dir / "trace.txt").string();
    // The trace shows what reached the unit, which the boxes alone could not prove.
    plugUnit(config);
    Tparportform test(*link, messages, settings);
    Tadvancedform form(*link, messages, test);
    form.show();
    const struct {
        const char* button;
        const char* question;
    } cases[] = {
        {"resetbut",
         "Erase the whole flash memory of the VORN Hardware? It will hold no project until the next download."},
        {"zerodatetime", "Set the clock of the VORN Hardware to zero? Every timer stops until the clock is set again."},
    };
    for (const auto& c : cases) {
        messages.boxes.clear();
        messages.answers.push_back(false);
        QTest::mouseClick(button(&form, c.button), Qt::LeftButton);
        ASSERT_EQ(messages.boxes.size(), 1u) << c.button;
        EXPECT_TRUE(messages.boxes[0].question);
        EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Confirmation);
        // The full text is compared because it has to tell the user what is lost before he agrees.
        EXPECT_EQ(messages.boxes[0].text, c.question);
    }
    EXPECT_EQ(messages.beeps, 0);
    // The link goes first because it refers to the unit.
    link.reset();
    unit.reset();  // closes the trace
    // Either no trace or an empty one will do: both mean that the unit received nothing.
    EXPECT_EQ(fs::exists(dir / "trace.txt") ? fs::file_size(dir / "trace.txt") : 0u, 0u);
    fs::remove_all(dir);
}

// The erase shows its count of commands; the dialog does not close while it runs.
TEST_F(LinkDialogs, EraseShowsItsProgressAndKeepsTheDialogOpen)
{
    plugUnit();
    Tparportform test(*link, messages, settings);
    Tadvancedform form(*link, messages, test);
    form.show();
    auto* bar = form.findChild<QProgressBar*>("eraseprogress");
    auto* info = form.findChild<QLabel*>("eraseinfo");
    ASSERT_TRUE(bar && info);
    EXPECT_FALSE(bar->isVisible());
    bool sawErasing = false;
    // Queued before the click, this runs only when the erase lets the event loop turn. Should it
    // never do so, sawErasing stays false and the test fails.
    QTimer::singleShot(0, &form, [&] {
        sawErasing = form.erasing() && bar->isVisible() && QApplication::overrideCursor() != nullptr;
        // Esc normally closes a dialog; sent in the middle of the erase it must have no effect.
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    messages.answers.push_back(true);
    // Returns after the question, the whole erase and the closing box, so the bar can be checked
    // at its final value.
    QTest::mouseClick(button(&form, "resetbut"), Qt::LeftButton);
    EXPECT_TRUE(sawErasing) << "window messages run while the erase goes on";
    EXPECT_TRUE(form.isVisible()) << "Esc during the erase does not close the dialog";
    EXPECT_EQ(bar->maximum(), 1024);
    EXPECT_EQ(bar->value(), 1024);
    EXPECT_EQ(info->text(), "Erasing: 1024 of 1024");
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[1].text, "FLASH memory erased successfully!");
    // The same key closes the dialog now, which shows that the refusal ended with the erase.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LinkDialogs, ZeroDateSetsTheUnitClockToTheLastDayOf2000)
{
    plugUnit();
    Tparportform test(*link, messages, settings);
    Tadvancedform form(*link, messages, test);
    form.show();
    messages.answers.push_back(true);
    QTest::mouseClick(button(&form, "zerodatetime"), Qt::LeftButton);
    // The status is read from the unit again, so the checks below see the clock as the unit holds
    // it and not what the dialog meant to send.
    ASSERT_TRUE(link->readUnitStatus());
    const UnitStatus& s = link->unitStatus();
    EXPECT_EQ(s.day, 31);
    EXPECT_EQ(s.month, 12);
    EXPECT_EQ(s.year, 0);
    EXPECT_EQ(s.hour, 0);
    EXPECT_EQ(s.minute, 0);
    // 31 December 2000 was a Sunday, which is day 7 when Monday is 1.
    EXPECT_EQ(s.weekday, 7);
}

TEST_F(LinkDialogs, TestDialogKeepsItsScratchFilesInTheGivenFolder)
{
    const fs::path dir = fs::temp_directory_path() / ("vorn_parport_" + std::to_string(::getpid()));
    // Removes what an earlier run with the same process id may have left, because the send below
    // relies on a missing file.
    fs::remove_all(dir);
    fs::create_directories(dir);
    plugUnit();
    Settings beside((dir / "console.ini").string(), dir.string());
    Tparportform form(*link, messages, beside);
    // The folder ends with a slash, so a file name can be added to it directly.
    EXPECT_EQ(form.scratchFolder(), dir.string() + "/");
    form.show();
    QTest::mouseClick(button(&form, "ReadFile"), Qt::LeftButton);
    EXPECT_TRUE(messages.boxes.empty());
    // The dialog reads 51 blocks of 512 bytes, 26112 in all; the exact size shows that the read
    // did not stop early.
    EXPECT_EQ(fs::file_size(dir / "readfile.dat"), 51u * 512u);

    // No sendfile.dat there: the send fails with a message, nothing is sent.
    QTest::mouseClick(button(&form, "SendFile"), Qt::LeftButton);
    // The missing file must end in a box for the user, not in an exception that leaves the click
    // handler.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Unsuccessfull!");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace vorn
