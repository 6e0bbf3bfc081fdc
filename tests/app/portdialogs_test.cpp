/*
 * Drives the welcome, program options and about dialogs over a simulated unit and checks what a
 * user's choice does to the dialog, the link and the settings file. Port accesses run from the
 * link through a watching wrapper to the unit, so a test can see in which order the ports were
 * tried. The fixture gives each test its own folder with default settings; the unit has to be
 * plugged in before a port is stored or a dialog is made, since the link does not exist until
 * then. Stored values are read back from disk through a second settings object. The parameterised
 * tests run once for each of the two port dialogs, and message boxes are recorded instead of
 * shown.
 */
#include "app/aboutform.h"
#include "app/programoptionsform.h"
#include "app/startupform.h"

#include "ui/shell.h"
#include "link/fakeportsystem.h"
#include "link/link.h"
#include "link/linktexts.h"
#include "link/pcports.h"
#include "link/portcheck.h"
#include "link/portcheckform.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace vorn {
namespace {

// Forwards to the unit and notes which port (base address) each access is for.
class WatchedPort : public PortIo {
public:
    explicit WatchedPort(PortIo& inner) : inner_(inner) {}
    std::uint8_t in(std::uint16_t address) override
    {
        note(address);
        return inner_.in(address);
    }
    void out(std::uint16_t address, std::uint8_t value) override
    {
        note(address);
        inner_.out(address, value);
    }
    std::string describe() const override { return inner_.describe(); }

    // Holds one entry for each change of base, not for each access: a port that is tried, left and
    // tried again appears twice. A test that counts ports has to drop the repeats itself.
    std::vector<std::uint16_t> basesInOrder;

private:
    void note(std::uint16_t address)
    {
        // Clearing the two low bits folds the registers of a port onto its base: 0x378, 0x379 and
        // 0x37A all give 0x378, and 0x3BE gives 0x3BC. This holds for bases that are multiples of
        // four.
        const auto base = static_cast<std::uint16_t>(address & ~0x3u);
        if (basesInOrder.empty() || basesInOrder.back() != base)
            basesInOrder.push_back(base);
    }
    // Only a reference is kept, so the wrapped port has to outlive this object.
    PortIo& inner_;
};

class PortDialogs : public ::testing::Test {
protected:
    PortDialogs()
    {
        // A parameterised test's name holds a "/" ("Name/0"): kept, it would
        // make a nested folder whose parent the clean-up leaves behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process number keeps test programs that run at the same time apart, and the test
        // name keeps the tests of one program apart.
        dir = fs::temp_directory_path() / ("vorn_ports_" + std::to_string(::getpid()) + "_" + name);
        // A folder left by an earlier run that had the same process number would bring its old
        // settings along, so it goes first.
        fs::remove_all(dir);
        fs::create_directories(dir);
        settings = std::make_unique<Settings>((dir / "console.ini").string(), dir.string());
        settings->writeDefaultSettings();
    }
    ~PortDialogs() override { fs::remove_all(dir); }

    // Builds the chain from the inside out, as each layer refers to the one before it: unit,
    // watcher, link. Call it before storePort() or the making of a dialog, because both
    // dereference the link.
    void plugUnit(sim::SimConfig config)
    {
        unit = std::make_unique<sim::SimulatedUnit>(config, clock);
        watched = std::make_unique<WatchedPort>(*unit);
        link = std::make_unique<Link>(*watched, clock, pump);
    }
    void storePort(int lpt)
    {
        // The number counts from 1 as in "LPT1" while the table counts from 0: storePort(2) takes
        // row 1. It has to lie between 1 and kLptCount, as nothing here checks it.
        const PortAddresses& p = kLptTable[lpt - 1];
        settings->record.dataPort.set(p.dataPort);
        settings->record.controlPort.set(p.controlPort);
        settings->record.statusPort.set(p.statusPort);
        settings->writeSettings();
        // The link holds addresses of its own, so it is set along with the settings; a test thus
        // starts with both on the same port.
        link->setAddresses(p);
    }
    // Reads the file anew instead of looking at the fixture's record, so a test that uses it
    // proves that a value reached the disk and not just the memory.
    SettingsRecord reread()
    {
        Settings again(settings->path(), dir.string());
        EXPECT_EQ(again.readSettings(), Settings::ReadResult::Ok);
        return again.record;
    }
    static int storedLpt(const SettingsRecord& r)
    {
        return lptNumber({r.dataPort.get(), r.controlPort.get(), r.statusPort.get()});
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // link goes before the watcher, the watcher before the unit, and the unit before the clock
    // they use.
    fs::path dir;
    test::FakeClock clock;
    test::CountingPump pump;
    test::RecordingMessages messages;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<WatchedPort> watched;
    std::unique_ptr<Link> link;
};

// Both port dialogs behave alike; each test runs on both.
enum class Which { Welcome, Options };

class PortDialog : public PortDialogs, public ::testing::WithParamInterface<Which> {
protected:
    // Returns the dialog under test through the base class both share, so one test body serves
    // both. The dialog refers to the fixture's settings and link, and must not outlive them.
    std::unique_ptr<PortChoiceDialog> make()
    {
        if (GetParam() == Which::Welcome)
            return std::make_unique<TStartupForm>(*settings, *link, messages);
        return std::make_unique<Tprogramoptionsform>(*settings, *link, messages);
    }
    // Finds a radio button by the text the user sees; i counts from 0, so 4 gives "LPT5". The
    // result is null when no button has that text.
    static QRadioButton* item(QWidget* form, int i)
    {
        auto* group = form->findChild<QGroupBox*>("portused");
        for (auto* b : group->findChildren<QRadioButton*>())
            if (b->text() == QString("LPT%1").arg(i + 1))
                return b;
        return nullptr;
    }
};

TEST_P(PortDialog, ShowsTheStoredPortAndStoresAClickedOne)
{
    plugUnit({});
    storePort(2);
    auto form = make();
    form->show();
    // Positions in the dialog count from 0: LPT2 is position 1.
    EXPECT_EQ(form->selectedPort(), 1);
    EXPECT_EQ(form->findChild<QGroupBox*>("portused")->title(), "Port Used");

    auto* lpt5 = item(form.get(), 4);
    // Without a point the click would land in the middle of the widget, which can miss the part
    // that reacts when the button is stretched wider than its text.
    QTest::mouseClick(lpt5, Qt::LeftButton, {}, QPoint(8, lpt5->height() / 2));  // on the round mark
    EXPECT_EQ(form->selectedPort(), 4);
    EXPECT_EQ(link->addresses(), kLptTable[4]);
    EXPECT_EQ(storedLpt(reread()), 5);
}

TEST_P(PortDialog, AStoredTripleOfNoRowSelectsNothing)
{
    plugUnit({});
    // Only the data address changes, and only in memory. The control and status addresses keep
    // their defaults, so the three together fit no row of the table.
    settings->record.dataPort.set(0x3F8);
    auto form = make();
    form->show();
    EXPECT_EQ(form->selectedPort(), -1);
    for (int i = 0; i < kLptCount; ++i)
        EXPECT_FALSE(item(form.get(), i)->isChecked());
}

TEST_P(PortDialog, DetectFindsTheUnitOnLpt3AfterLpt1AndLpt2Failed)
{
    sim::SimConfig config;
    // The unit sits on LPT3 while LPT1 is stored, so the detection has to move on from the stored
    // port to find it.
    config.lpt = 3;
    plugUnit(config);
    storePort(1);
    auto form = make();
    form->show();
    QTest::mouseClick(form->findChild<QPushButton*>("detectbut"), Qt::LeftButton);

    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Confirmation);
    EXPECT_EQ(messages.boxes[0].text, "The VORN Hardware was detected on LPT3");
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(form->selectedPort(), 2);
    EXPECT_EQ(storedLpt(reread()), 3);
    EXPECT_EQ(link->addresses(), kLptTable[2]);
    // At least three, because the order of the first three bases is what counts; the assertion
    // also guards the indexing below.
    ASSERT_GE(watched->basesInOrder.size(), 3u);
    EXPECT_EQ(watched->basesInOrder[0], 0x378);
    EXPECT_EQ(watched->basesInOrder[1], 0x278);
    EXPECT_EQ(watched->basesInOrder[2], 0x3BC);
    EXPECT_TRUE(form->findChild<QPushButton*>("detectbut")->isEnabled());
    EXPECT_TRUE(form->findChild<QGroupBox*>("portused")->isEnabled());
}

TEST_P(PortDialog, DetectWithoutAUnitChangesNothing)
{
    sim::SimConfig config;
    config.absent = true;
    plugUnit(config);
    storePort(2);
    auto form = make();
    form->show();
    QTest::mouseClick(form->findChild<QPushButton*>("detectbut"), Qt::LeftButton);

    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text,
              "The VORN Hardware was not detected!\r\nMake sure that the VORN Hardware is powered, and connected "
              "via the assigned communications port and attached communications cable.");
    // The trials moved the link from port to port, so it has to be put back on LPT2, in step with
    // the selection and the file.
    EXPECT_EQ(form->selectedPort(), 1);
    EXPECT_EQ(storedLpt(reread()), 2);
    EXPECT_EQ(link->addresses(), kLptTable[1]);
    // All six ports were tried.
    std::vector<std::uint16_t> tried;
    // Keeps the first sight of each base, because a return to a port already tried, such as the
    // stored one, adds a second entry to the list.
    for (auto b : watched->basesInOrder)
        if (std::find(tried.begin(), tried.end(), b) == tried.end())
            tried.push_back(b);
    EXPECT_EQ(tried.size(), 6u);
    EXPECT_TRUE(form->findChild<QPushButton*>("detectbut")->isEnabled());
    EXPECT_TRUE(form->findChild<QGroupBox*>("portused")->isEnabled());
}

TEST_P(PortDialog, DetectGivesTheFocusBackToItsButton)
{
    sim::SimConfig config;
    config.lpt = 3;
    plugUnit(config);
    auto form = make();
    form->show();
    // Qt reports a focus widget for the application only while one of its windows is active.
    QApplication::setActiveWindow(form.get());
    auto* detect = form->findChild<QPushButton*>("detectbut");
    // A widget that is disabled loses the keyboard focus in Qt. Pressing the button by key shows
    // that the user can go on by keyboard once the detection is over.
    detect->setFocus();
    QTest::keyClick(detect, Qt::Key_Space);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), detect);
}

// A PC with a PCIe card at 0xD010 beside its own port at 0x378.
struct CardPc {
    // Declared before the surveyor, which is built on it.
    test::FakePortSystem system;
    PortSurveyor surveyor{system, ""};
    CardPc()
    {
        system.kernelPort(0, 0x378);
        system.deviceNode(0, 10);
        system.kernelPort(1, 0xD010);
        system.deviceNode(1, 11);
    }
};

// Answers the next "Other address ..." question with text (nothing: Cancel).
void answerAddress(const QString& text)
{
    // Call this before the click that opens the question: the click does not return while the
    // modal question is up, so the answer has to be waiting in the event queue already. The text
    // is captured by value because this function has returned by the time the timer fires.
    QTimer::singleShot(0, [text] {
        auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(ask, nullptr);
        ask->setTextValue(text);
        ask->accept();
    });
}

TEST_P(PortDialog, ListsThePCsOtherPortsAfterLpt6AndStoresTheirTriple)
{
    plugUnit({});
    storePort(2);
    CardPc pc;
    auto form = make();
    // Has to come before show(), as the items for further ports are made then.
    form->setPortSurveyor(pc.surveyor);
    form->show();
    QApplication::processEvents();  // the items made on show are laid out and shown
    EXPECT_EQ(form->selectedPort(), 1);
    auto* group = form->findChild<QGroupBox*>("portused");
    // The number in the object name counts from 0, so 6 is the first item after LPT6.
    auto* card = group->findChild<QRadioButton*>("portused6");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->text(), "port 0xD010 (parport1)");
    EXPECT_GT(card->y(), item(form.get(), 5)->y()) << "after LPT6";
    auto* other = group->findChild<QRadioButton*>("otheraddress");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->text(), "Other address ...");
    EXPECT_GT(other->y(), card->y());

    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(8, card->height() / 2));
    EXPECT_EQ(form->selectedPort(), 6);
    // The order is data, control, status, though the status register comes first in the address
    // range: base 0xD010 gives control at base + 2 and status at base + 1.
    const PortAddresses cardPort{0xD010, 0xD012, 0xD011};
    EXPECT_EQ(link->addresses(), cardPort);
    const SettingsRecord stored = reread();
    EXPECT_EQ((PortAddresses{stored.dataPort.get(), stored.controlPort.get(), stored.statusPort.get()}), cardPort);

    // Shown again: the stored card is selected; without the card in the PC
    // the same triple selects nothing.
    form->hide();
    form->show();
    EXPECT_EQ(form->selectedPort(), 6);
    auto plain = make();
    plain->show();
    EXPECT_EQ(plain->selectedPort(), -1);
}

TEST_P(PortDialog, OtherAddressTakesAHexadecimalBaseAndRefusesWhatLeavesNoRoom)
{
    plugUnit({});
    storePort(2);
    auto form = make();
    form->show();
    auto* other = form->findChild<QRadioButton*>("otheraddress");
    // Zero is refused as a base, and 0xFFFF because its control register at base + 2 would be
    // 0x10001, beyond a 16-bit address.
    for (const char* refused : {"0", "0xFFFF"}) {
        answerAddress(refused);
        QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(8, other->height() / 2));
        ASSERT_EQ(messages.boxes.size(), 1u) << refused;
        EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(messages.boxes[0].text, linktext::kBaseOutOfRange);
        EXPECT_EQ(form->selectedPort(), 1) << "the stored port stays";
        EXPECT_EQ(storedLpt(reread()), 2);
        // Emptied so that the next round again finds exactly one box, and the accepted address
        // afterwards none.
        messages.boxes.clear();
    }
    // Small letters without "0x" are still read as hexadecimal: the base is 0x2A0, with control at
    // 0x2A2 and status at 0x2A1.
    answerAddress("2a0");
    QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(8, other->height() / 2));
    EXPECT_TRUE(messages.boxes.empty());
    const SettingsRecord stored = reread();
    EXPECT_EQ((PortAddresses{stored.dataPort.get(), stored.controlPort.get(), stored.statusPort.get()}),
              (PortAddresses{0x2A0, 0x2A2, 0x2A1}));
    EXPECT_EQ(link->addresses(), (PortAddresses{0x2A0, 0x2A2, 0x2A1}));
    EXPECT_EQ(form->selectedPort(), PortChoiceDialog::kOtherAddressItem);
}

// The names replace the bare index, so a failure says which dialog it came from.
INSTANTIATE_TEST_SUITE_P(Both, PortDialog, ::testing::Values(Which::Welcome, Which::Options),
                         [](const auto& info) { return info.param == Which::Welcome ? "Welcome" : "Options"; });

TEST_F(PortDialogs, CheckPortsShowsTheLinesOfThePortCheck)
{
    plugUnit({});
    CardPc pc;
    // The card's port stays known to the system, but its device node is taken away and opening it
    // is answered with a refusal, which the last line of the check has to explain.
    pc.system.openErrors["/dev/parport1"] = EACCES;
    pc.system.devices.erase("/dev/parport1");
    Tprogramoptionsform options(*settings, *link, messages);
    options.setPortSurveyor(pc.surveyor);
    options.show();
    QApplication::setActiveWindow(&options);
    // The Alt shortcut below is delivered only to an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
    auto* button = options.findChild<QPushButton*>("checkportsbut");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "Check &Ports ...");
    EXPECT_TRUE(button->isEnabled());
    QString shown;
    // The Alt key presses the button a moment later (as a click shows):
    // the window is closed once it is there.
    QTimer closer;  // goes with this test, whatever happens
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* check = qobject_cast<Tportcheckform*>(QApplication::activeModalWidget());
        if (!check)
            return;
        // Stopped first, so that the text is read and the window closed just once.
        closer.stop();
        shown = check->findChild<QPlainTextEdit*>("portlines")->toPlainText();
        check->accept();
    });
    closer.start();
    // Alt+P comes from the "&P" in the button's text. The key goes to the window itself when no
    // widget has the focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &options, Qt::Key_P,
                    Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    // An empty line parts the entries: six for LPT1 to LPT6 and one for the card make seven, with
    // the card last at index 6.
    const QStringList lines = shown.split("\n\n");
    ASSERT_EQ(lines.size(), 7) << shown.toStdString();
    EXPECT_TRUE(lines[0].startsWith("LPT1 (0x378), /dev/parport0, modes PCSPP,TRISTATE: can be used"));
    EXPECT_TRUE(lines[6].startsWith("port 0xD010 (parport1), /dev/parport1, modes PCSPP,TRISTATE: cannot be used: "
                                    "you may not open /dev/parport1"))
        << lines[6].toStdString();

    // Without a port system the button cannot run the check.
    Tprogramoptionsform bare(*settings, *link, messages);
    bare.show();
    EXPECT_FALSE(bare.findChild<QPushButton*>("checkportsbut")->isEnabled());
}

TEST_F(PortDialogs, DialogTexts)
{
    plugUnit({});
    TStartupForm welcome(*settings, *link, messages);
    Tprogramoptionsform options(*settings, *link, messages);
    welcome.show();
    options.show();
    EXPECT_EQ(welcome.windowTitle(), "Welcome");
    EXPECT_EQ(options.windowTitle(), "Program Options");
    EXPECT_EQ(welcome.findChild<QPushButton*>("butcancel")->text(), "CLOSE");
    EXPECT_EQ(options.findChild<QPushButton*>("butcancel")->text(), "OK");
    EXPECT_EQ(welcome.findChild<QPushButton*>("detectbut")->text(), "Detect ...");
    EXPECT_EQ(welcome.findChild<QCheckBox*>("CheckBox1")->text(), "Do not show Welcome Dialog again");
}

TEST_F(PortDialogs, WelcomeAndAboutKeepTheSizeTheirContentNeeds)
{
    plugUnit({});
    Shell shell;
    TStartupForm welcome(*settings, *link, messages);
    Taboutform about(*settings, shell);
    // Equal minimum and maximum sizes are what keeps the user from resizing a window.
    for (QDialog* d : std::initializer_list<QDialog*>{&welcome, &about}) {
        d->show();
        EXPECT_EQ(d->minimumSize(), d->maximumSize()) << d->objectName().toStdString() << " can be resized";
        EXPECT_EQ(d->size(), d->minimumSize()) << d->objectName().toStdString();
    }
}

TEST_F(PortDialogs, WelcomeSwitchSurvivesARestart)
{
    plugUnit({});
    ASSERT_EQ(settings->record.showWelcome, 1);
    {
        // The block destroys the dialog before the file is read, as at the end of a session.
        TStartupForm welcome(*settings, *link, messages);
        welcome.show();
        auto* box = welcome.findChild<QCheckBox*>("CheckBox1");
        EXPECT_FALSE(box->isChecked());  // never taken from the settings
        QTest::mouseClick(box, Qt::LeftButton);
    }
    // The box is worded as a "do not", so ticking it stores 0.
    EXPECT_EQ(reread().showWelcome, 0);

    // Next start: the about box shows the switch off and turns it back on.
    Settings restarted(settings->path(), dir.string());
    ASSERT_EQ(restarted.readSettings(), Settings::ReadResult::Ok);
    Shell shell;  // never asked: no link is clicked
    Taboutform about(restarted, shell);
    about.show();
    auto* show = about.findChild<QCheckBox*>("showwelcome");
    EXPECT_FALSE(show->isChecked());
    QTest::mouseClick(show, Qt::LeftButton);
    // The about box worked on the restarted settings, not on the fixture's record, so only the
    // file can show that the switch was saved.
    EXPECT_EQ(reread().showWelcome, 1);
}

}  // namespace
}  // namespace vorn
