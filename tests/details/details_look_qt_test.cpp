// Pictures of the trigger details view and its reassign dialogs, for a look
// by eye; not a test. Run under a display or offscreen:
//   xvfb-run -a -s "-screen 0 1600x1200x24" env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5
//     build/tests/vorn_gui_tests --gtest_also_run_disabled_tests --gtest_filter='DetailsLook.*'
// The pictures go to $VORN_SHOTS (default /tmp/vorn-details-shots).
#include "details/detailsformfixture.h"

#include "details/move_rs485form.h"
#include "details/move_triggerform.h"

#include <QDir>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>

using namespace vorn;
using namespace vorn::test;

namespace {

// Saves pictures of the details view, its popup menu and its two reassign dialogs, and prints the
// order in which Tab reaches the controls. SetUp binds the files and fills the events before
// open(), which writes the project file from the record and then builds and shows the view. The
// tests then drive the view through its tabs, rows and handlers; no picture is compared with
// anything, so a person has to look at the results.
class DetailsLook : public DetailsFormTest {
protected:
    void SetUp() override
    {
        const char* env = std::getenv("VORN_SHOTS");
        folder = env ? env : "/tmp/vorn-details-shots";
        QDir().mkpath(folder);
        bindFile(1, "Front Door Chime.mp3", 3 * 1024 * 1024);
        bindFile(2, "fire alarm evacuation announcement.mp3", 2 * 1024 * 1024);
        record().hardware(1) = {1, 0, 1, 0, 1, 0, {}};
        record().hardware(1).description.assign("Front door bell push");
        record().hardware(2) = {1, 1, 12, 1, 2, 0, {}};
        record().hardware(5) = {1, 0, 250, 0, 1, 0, {}};
        // Timer 40 runs on all seven days. The others have 0x15, bits 0, 2 and 4, which fills the
        // first, third and fifth day columns.
        for (std::size_t n : {1, 2, 3, 40})
            record().timer(n) = {1, 3, static_cast<std::uint8_t>(n == 40 ? 0x7F : 0x15), 7, 30, 2, 0, {}};
        record().rs485(1) = {1, 7, 0, 1, 0, {}};
        record().rs485(62) = {1, 250, 0, 2, 0, {}};
        open();
        // Lets the event loop run so that the window is laid out and painted before the first
        // picture.
        QTest::qWait(50);
    }
    void shot(QWidget* w, const char* name) { w->grab().save(folder + "/" + name + ".png"); }
    QString folder;
};

TEST_F(DetailsLook, DISABLED_Pages)
{
    auto* tabs = child<QTabWidget>("TriggerPageform");
    shot(form.get(), "1-hardware");
    tabs->setCurrentIndex(1);
    clickRow("timergrid", 2);
    shot(form.get(), "2-timers");
    tabs->setCurrentIndex(2);
    shot(form.get(), "3-rs485");
}

TEST_F(DetailsLook, DISABLED_PopupAndFullMemory)
{
    // With the 3 MB and 2 MB files of SetUp this makes 14 MB against a memory of 8 MB. No event
    // uses the file; being bound is enough to count. The view is already open, so the usage must
    // be refreshed by hand.
    bindFile(3, "big.mp3", 9 * 1024 * 1024);
    form->updateMemoryUsage();
    QTableWidget* g = grid("Triggergrid");
    const QPoint pos = g->visualItemRect(g->item(1, 2)).center();
    // Stands in for a right click on the row of trigger 2.
    emit g->customContextMenuRequested(pos);
    auto* menu = form->findChild<QMenu*>("popuptriggers");
    QTest::qWait(50);
    shot(menu, "4-popup");
    menu->hide();
    shot(form.get(), "5-red-memory");
}

TEST_F(DetailsLook, DISABLED_ReassignDialogs)
{
    clickRow("Triggergrid", 2);
    // Must be set before the handler below is called, because the dialog holds that call until it
    // is closed. After 100 ms the timer fires inside the dialog, takes the picture and rejects it;
    // without the reject the test would hang.
    QTimer::singleShot(100, [this] {
        shot(&form->moveTriggerForm(), "6-move-trigger");
        form->moveTriggerForm().reject();
    });
    form->Movetoanothertriggerinput1Click();
    child<QTabWidget>("TriggerPageform")->setCurrentIndex(2);
    clickRow("rs485grid", 62);
    QTimer::singleShot(100, [this] {
        shot(&form->moveRs485Form(), "7-move-rs485");
        form->moveRs485Form().reject();
    });
    form->Movetoanotherrs485Click();
}

}  // namespace

namespace {

// The order Tab walks through the view's controls, page by page.
TEST_F(DetailsLook, DISABLED_TabOrder)
{
    auto* tabs = child<QTabWidget>("TriggerPageform");
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        QStringList chain;
        QWidget* w = tabs;
        // The focus chain is a ring, so the walk ends when it is back at the tabs. Testing at the
        // bottom lets the tabs themselves be listed first.
        do {
            // The ring also holds the widgets of the other two pages; isVisibleTo drops those,
            // since their page is not the current one.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form.get()) && w->isEnabled())
                chain << (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName());
            w = w->nextInFocusChain();
        } while (w != tabs);
        std::printf("page %d: %s\n", page, chain.join(" > ").toStdString().c_str());
    }
}

}  // namespace
