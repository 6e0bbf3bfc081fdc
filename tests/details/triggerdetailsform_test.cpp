// The trigger details view, offscreen, through its named controls.
#include "support/gui/waituntil.h"
#include "details/detailsformfixture.h"
#include "ui/readablecolour.h"
#include "project/eventtime.h"

#include "app/pageloop.h"
#include "edit/completeness.h"
#include "details/move_rs485form.h"
#include "details/move_triggerform.h"
#include "project/eventfields.h"
#include "download/compileform.h"
#include "sim/flashmemory.h"
#include "ui/altkeys.h"
#include "ui/starttimeedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <cstring>
#include <functional>

using namespace vorn;
using namespace vorn::test;

namespace {

// The playback test expects this text word for word from both the stop and the play action once
// the unit is absent.
constexpr const char* kNoConnection = "VORN-Console was unable to establish a connection with your VORN Hardware!";

// Adds helpers that drive the view as a user would, on top of the fixture's record, form and
// message recorder. Slot numbers passed to the helpers count from 1 as on screen, while grid rows
// count from 0, hence the n - 1 in them.
class TriggerDetailsFormTest : public DetailsFormTest {
protected:
    QTabWidget* tabs() const { return child<QTabWidget>("TriggerPageform"); }
    QAction* action(const char* name) const { return child<QAction>(name); }
    // The item is the button's position among the group's children: in invertONOFF 0 is Normal and
    // 1 is Inverted, in inputtype 0 is Pulse and 1 is Loop. Adding another button to a group, or
    // changing their order, would shift these numbers.
    QAbstractButton* radio(const char* group, int item) const
    {
        return child<QWidget>(group)->findChildren<QAbstractButton*>().at(item);
    }
    // Opens the grid's pop-up on slot n, as a right-click on that row does.
    void popupOn(const char* gridName, const char* menuName, int n)
    {
        // The row is scrolled into sight first, because the item's rectangle is given in viewport
        // coordinates and a row far down, such as slot 62, would otherwise lie outside the
        // viewport. The signal is emitted directly with the centre of column 1, so the view's own
        // handler selects the row and sets the actions. The menu is hidden again at once; its
        // actions keep their state and can still be checked or triggered.
        QTableWidget* g = grid(gridName);
        g->scrollToItem(g->item(n - 1, 0));
        emit g->customContextMenuRequested(g->visualItemRect(g->item(n - 1, 1)).center());
        child<QMenu>(menuName)->hide();
    }
    // Scrolls slot n into sight, clicks it once and then double-clicks the same point, so the row
    // is current before the double-click acts on it. On a free slot this programs the event, on
    // one in use it browses for a sound.
    void doubleClick(const char* gridName, int n)
    {
        QTableWidget* g = grid(gridName);
        g->scrollToItem(g->item(n - 1, 0));
        const QPoint at = g->visualItemRect(g->item(n - 1, 1)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    }
    // Runs body once the modal dialog is up, and returns when it has closed.
    void withDialog(QDialog& dialog, const std::function<void()>& open, const std::function<void()>& body)
    {
        // The timer must be set before open() is called: a modal dialog blocks there in its own
        // event loop, and that loop is what runs the zero-delay timer and with it the body. The
        // flag tells a dialog that never came up from a body that ran and passed.
        bool ran = false;
        QTimer::singleShot(0, &dialog, [&] {
            ran = true;
            EXPECT_TRUE(dialog.isVisible());
            body();
        });
        QTimer guard;  // a broken test must not hang
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] { dialog.done(QDialog::Rejected); });
        // Ten seconds after the start the guard rejects the dialog, which ends its event loop and
        // lets open() return. As a local object the timer is gone when the helper returns, so it
        // can't close a dialog opened later.
        guard.start(10000);
        open();
        EXPECT_TRUE(ran) << "the dialog did not open";
    }
    bool visibleAndOpen() const { return form->isVisible(); }
};

TEST_F(TriggerDetailsFormTest, OpensWithItsGridsPagesAndTexts)
{
    // The starting kind and event are chosen away from the first page and the first row, so that a
    // view ignoring them would fail the checks on the tab, the row and the current event.
    state.currentKind = kKindRs485Trigger;
    state.currentEvent = 40;
    open();
    EXPECT_EQ(form->windowTitle(), "Triggers Detail");
    EXPECT_EQ(form->size(), QSize(699, 498));
    // Showing the view sets the next page to the end, so leaving it without choosing another page
    // ends the page loop.
    EXPECT_EQ(state.nextPage, kPageEnd);
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_EQ(tabs()->tabText(0), "Hardware Triggers");
    EXPECT_EQ(tabs()->tabText(1), "Scheduled Triggers");
    EXPECT_EQ(tabs()->tabText(2), "RS485 Triggers");
    EXPECT_EQ(state.currentEvent, 40);

    // The RS485 grid opens on the current event 40; the two grids of the other kinds have no
    // current event of their own and stand on row 1.
    const struct {
        const char* name;
        int rows;
        QStringList headers;
        QList<int> widths;
        int selected;
    } grids[] = {
        {"Triggergrid", 16, {"#", "Polarity", "Type", "Priority", "Audio File"}, {21, 53, 60, 64, 191}, 1},
        {"timergrid", 62, {"#", "Time", "M", "T", "W", "T", "F", "S", "S", "Audio File"},
         {21, 46, 24, 24, 23, 23, 25, 24, 25, 149}, 1},
        {"rs485grid", 62, {"#", "RS485 ID", "Priority", "Audio File"}, {21, 81, 87, 201}, 40},
    };
    for (const auto& g : grids) {
        QTableWidget* t = grid(g.name);
        ASSERT_EQ(t->rowCount(), g.rows) << g.name;
        // The description column follows, hidden at the view's smallest size.
        ASSERT_EQ(t->columnCount(), g.headers.size() + 1) << g.name;
        // The file name column takes the room the page has beyond the design.
        for (int c = 0; c < g.headers.size(); ++c) {
            EXPECT_EQ(t->horizontalHeaderItem(c)->text(), g.headers[c]) << g.name << c;
            // The columns before the file name must have their exact widths. The last designed
            // column stretches, so for it the width is a lower limit.
            if (c + 1 < g.headers.size())
                EXPECT_EQ(t->columnWidth(c), g.widths[c]) << g.name << c;
            else
                EXPECT_GE(t->columnWidth(c), g.widths[c]) << g.name << c;
        }
        EXPECT_EQ(t->horizontalHeaderItem(g.headers.size())->text(), "Description") << g.name;
        EXPECT_TRUE(t->isColumnHidden(g.headers.size())) << g.name;
        for (int r = 0; r < t->rowCount(); ++r) {
            EXPECT_EQ(t->rowHeight(r), 22);
            EXPECT_EQ(t->item(r, 0)->text(), QString::number(r + 1)) << g.name;
        }
        EXPECT_EQ(t->selectionBehavior(), QAbstractItemView::SelectRows);
        // The current row counts from 0, so slot 40 is row 39 and one is added before comparing.
        EXPECT_EQ(t->currentRow() + 1, g.selected) << g.name;
        EXPECT_EQ(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    EXPECT_EQ(grid("Triggergrid")->toolTip(), "Configure any one of up to 16 Hardware triggers to program.");
    EXPECT_EQ(child<QPushButton>("Button1")->text(), "&New ...");
    EXPECT_EQ(child<QPushButton>("Button2")->text(), "&CLOSE");
    // Each Alt letter is the window's own: the day boxes take letters Week and the buttons left.
    const char* days[] = {"&Mon.", "&Tue.", "W&ed.", "T&hu.", "&Fri.", "&Sat.", "S&un."};
    // The day boxes are named timerday1 to timerday7, starting with Monday. The ampersand marks
    // the Alt letter, which is why it stands at different places in the captions.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(child<QCheckBox>(qPrintable(QStringLiteral("timerday%1").arg(d + 1)))->text(), days[d]);
    EXPECT_EQ(child<QLineEdit>("memusagebox")->toolTip(),
              "Shows the amount & percentage of memory used by configured triggers & associated audio files.");
    // With no file bound the percentage is a plain 0%. The form \"<1%\" is kept for a use above
    // zero that rounds to less than one.
    EXPECT_EQ(child<QLineEdit>("memusagebox")->text(), "0kB used, 0%");
    const QString tip = child<QPlainTextEdit>("tip1")->toPlainText();
    EXPECT_TRUE(tip.startsWith("By using the options available in the \"Hardware Triggers\""));
    EXPECT_TRUE(tip.contains(QString::fromUtf8("The New\u2026 Icon will open the New Trigger Wizard Dialog, which "
                                               "allows a step-by-step configuration  of new triggers.")))
        << tip.toStdString();
    // Three blank lines part the tip into four paragraphs.
    EXPECT_EQ(tip.count("\n\n"), 3);
    for (const char* name : {"popuptriggers", "popupschedule", "popuprs485"}) {
        const QList<QAction*> items = child<QMenu>(name)->actions();
        for (QAction* a : items) {
            // Separators are actions too but have no icon, so they are passed over before the icon
            // check.
            if (a->isSeparator())
                continue;
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        }
    }
    EXPECT_EQ(action("Movetoanothertriggerinput1")->text(), "&Reassign Trigger");
    EXPECT_EQ(action("DeleteSelectedSchedule")->text(), "&Delete Selected Schedule Item");

    // Opened again with no current event: row 1 of the page of currentKind.
    form->hide();
    // The same form object is shown again, so the state must be read at each show and not just
    // when the form is built. Event 0 means no current event: the view picks row 1 and writes 1
    // back to the state.
    state.currentKind = kKindTimer;
    state.currentEvent = 0;
    form->show();
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(grid("timergrid")->currentRow(), 0);
    EXPECT_EQ(state.currentEvent, 1);
}

TEST_F(TriggerDetailsFormTest, RowsAndPanelsShowTheRecord)
{
    // The records cover the edges: trigger 1 is in use with neither priority nor file, trigger 2
    // has a description with a line break and a Windows-1252 letter, and timer 5 runs on Monday
    // and Sunday, 0x01 + 0x40 = 0x41. The three with a file share entry 3.
    bindFile(3, "chime.mp3");
    record().hardware(1) = {1, 1, 0, 1, 0, 0, {}};
    record().hardware(2) = {1, 0, 17, 0, 3, 0, {}};
    record().hardware(2).description.assign("Door\r\nbell \xE9");
    record().timer(5) = {1, 200, 0x41, 9, 5, 3, 0, {}};
    record().rs485(62) = {1, 250, 0, 3, 0, {}};
    open();

    EXPECT_EQ(row("Triggergrid", 1), QStringList({"1", "Inverted", "Loop", "0", ""}));
    EXPECT_EQ(row("Triggergrid", 2), QStringList({"2", "Normal", "Pulse", "17", "chime.mp3"}));
    EXPECT_EQ(row("Triggergrid", 3), QStringList({"3", "", "", "", ""}));
    EXPECT_EQ(row("timergrid", 5), QStringList({"5", "09:05", "Yes", "", "", "", "", "", "Yes", "chime.mp3"}));
    EXPECT_EQ(row("rs485grid", 62), QStringList({"62", "62", "250", "chime.mp3"}));

    // Slot 1: in use, no priority chosen: the list selects nothing.
    EXPECT_EQ(child<QComboBox>("triggerpriority")->currentIndex(), -1);
    EXPECT_TRUE(radio("invertONOFF", 1)->isChecked());
    EXPECT_TRUE(radio("inputtype", 1)->isChecked());
    for (const char* name : {"invertONOFF", "inputtype", "triggerpriority", "triggerDESCRIPTION", "trigbrowsebut"})
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;

    // Choosing another row must move the current event and refill the whole panel. The stored CR
    // LF shows as a single line feed in the field, and the byte E9 as é.
    clickRow("Triggergrid", 2);
    EXPECT_EQ(state.currentEvent, 2);
    EXPECT_EQ(child<QComboBox>("triggerpriority")->currentText(), "17");
    EXPECT_EQ(child<QPlainTextEdit>("triggerDESCRIPTION")->toPlainText(), QString::fromUtf8("Door\nbell \u00E9"));
    EXPECT_EQ(child<QLineEdit>("triggerfiletoplay")->text(), QString::fromStdString(dir / "chime.mp3"));
    EXPECT_TRUE(radio("invertONOFF", 0)->isChecked());

    // A free slot locks the panel and also empties it; text left over from trigger 2 would look
    // like settings of slot 3.
    clickRow("Triggergrid", 3);  // free
    for (const char* name : {"invertONOFF", "inputtype", "triggerpriority", "triggerDESCRIPTION", "trigbrowsebut"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(child<QPlainTextEdit>("triggerDESCRIPTION")->toPlainText(), "");
    EXPECT_EQ(child<QLineEdit>("triggerfiletoplay")->text(), "");

    // A page change alone moves the state: the kind follows the tab and the event becomes the row
    // selected there, here row 1, before a row has been clicked.
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(state.currentKind, kKindTimer);
    EXPECT_EQ(state.currentEvent, 1);
    clickRow("timergrid", 5);
    EXPECT_EQ(child<StartTimeEdit>("starttime")->fieldText(), "09:05");
    EXPECT_EQ(child<QComboBox>("timerpriority")->currentText(), "200");
    // Bits 0 and 6 of 0x41 tick the first and the last box, Monday and Sunday.
    const bool days[7] = {true, false, false, false, false, false, true};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(child<QCheckBox>(("timerday" + std::to_string(d + 1)).c_str())->isChecked(), days[d]) << d;
}

// Widened, each grid adds the descriptions' first lines; the other columns
// keep their widths. Back at its smallest size, the column goes again.
TEST_F(TriggerDetailsFormTest, AWideViewShowsTheDescriptions)
{
    // Trigger 2 has a description of two lines, of which the grid shows the first. RS485 trigger
    // 62 is in use without a description, so its cell must be empty like that of a free slot.
    record().hardware(2) = {1, 0, 17, 0, 0, 0, {}};
    record().hardware(2).description.assign("Door\r\nbell \xE9");
    record().timer(5) = {1, 200, 0x41, 9, 5, 0, 0, {}};
    record().timer(5).description.assign("Caf\xE9 opens");
    record().rs485(62) = {1, 250, 0, 0, 0, {}};
    open();
    // The size after opening counts as the smallest, the one at which the description column is
    // hidden. The 300 pixels added are enough to bring the column up on each of the three pages.
    const QSize smallest = form->size();
    form->resize(smallest.width() + 300, smallest.height());
    QCoreApplication::processEvents();

    const struct {
        int page;
        const char* name;
        int slot;
        QString description;
        int fileColumn, fileWidth;
    } cases[] = {
        {0, "Triggergrid", 2, "Door", 4, 191},
        {1, "timergrid", 5, QString::fromUtf8("Caf\u00E9 opens"), 9, 149},
        {2, "rs485grid", 62, "", 3, 201},
    };
    for (const auto& c : cases) {
        tabs()->setCurrentIndex(c.page);  // a page is laid out when it shows
        QCoreApplication::processEvents();
        QTableWidget* t = grid(c.name);
        const int last = t->columnCount() - 1;
        EXPECT_FALSE(t->isColumnHidden(last)) << c.name;
        EXPECT_EQ(t->item(c.slot - 1, last)->text(), c.description) << c.name;
        EXPECT_EQ(t->item(0, last)->text(), "") << c.name;  // a free slot
        // While the description column is hidden, the file column may be wider than designed
        // because it takes the spare room. Once the description shows, the file column has exactly
        // its designed width and the new column gets the rest, at least 120 pixels.
        EXPECT_EQ(t->columnWidth(c.fileColumn), c.fileWidth) << c.name;
        EXPECT_GE(t->columnWidth(last), 120) << c.name;
    }

    // An edit of the description shows in its row at once.
    tabs()->setCurrentIndex(0);
    // Trigger 2 is row 1, and column 5 is the description, after the five designed columns of this
    // grid.
    clickRow("Triggergrid", 2);
    child<QPlainTextEdit>("triggerDESCRIPTION")->setPlainText("Front door");
    EXPECT_EQ(grid("Triggergrid")->item(1, 5)->text(), "Front door");

    // Shrinking must hide the column on all three pages. Each page is brought to the front first,
    // since it gets its new layout when it shows.
    form->resize(smallest);
    for (const auto& c : cases) {
        tabs()->setCurrentIndex(c.page);
        QCoreApplication::processEvents();
        EXPECT_TRUE(grid(c.name)->isColumnHidden(grid(c.name)->columnCount() - 1)) << c.name;
    }
}

TEST_F(TriggerDetailsFormTest, ReadOnlyProjectCanBeBrowsedButNotChanged)
{
    // One complete event of each kind is set up, so the controls are off because of the read-only
    // project and not because the selected slot is free.
    bindFile(1, "a.mp3");
    record().hardware(1) = {1, 0, 3, 0, 1, 0, {}};
    record().timer(1) = {1, 3, 1, 8, 0, 1, 0, {}};
    record().rs485(1) = {1, 3, 0, 1, 0, {}};
    state.doc.readOnly = true;
    open();
    // The file is kept here for the comparison at the end, after clicks, a double-click and CLOSE
    // have all had their chance to write.
    const auto before = onDisk();

    // The whole list is checked on each of the three pages, so a page change can't unlock the
    // controls of the page it leaves or of the one it opens.
    for (int kind = 0; kind < 3; ++kind) {
        tabs()->setCurrentIndex(kind);
        for (const char* name :
             {"invertONOFF", "inputtype", "triggerpriority", "triggerDESCRIPTION", "trigbrowsebut", "starttime",
              "timerday1", "timerday7", "timerpriority", "timerdescription", "timerbrowsebut", "rs485priority",
              "rs485description", "rs485browsebut", "Button1"})
            EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    }
    popupOn("Triggergrid", "popuptriggers", 1);
    for (const char* name : {"enableselectedtrigger", "DeleteSelectedTrigger", "Movetoanothertriggerinput1"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    // Playing and stopping change nothing in the project, so they stay available while enabling,
    // deleting and moving are off.
    EXPECT_TRUE(action("PlaySelectedTrigger")->isEnabled());
    EXPECT_TRUE(action("StopPlay1")->isEnabled());

    // A grid click re-locks what the panel enabled.
    tabs()->setCurrentIndex(2);
    // Row 2 is free and row 1 in use. Going there and back makes the panel fill itself for a
    // programmed event, the moment at which it would normally enable its controls.
    clickRow("rs485grid", 2);
    clickRow("rs485grid", 1);
    EXPECT_FALSE(child<QWidget>("rs485description")->isEnabled());
    EXPECT_FALSE(action("deleteselectedrs485")->isEnabled());

    // On a project that can be changed, a double-click on a free slot programs it. Here slot 5
    // must stay free and the view open.
    doubleClick("rs485grid", 5);
    EXPECT_EQ(record().rs485(5).programmed, 0);
    EXPECT_TRUE(form->isVisible());

    // CLOSE checks completeness but does not save.
    record().rs485(1).priority = 0;
    // With priority 0 the RS485 trigger is incomplete, so CLOSE shows one box and the view stays
    // open, just as in a project that can be changed.
    form->Button2Click();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(messages.boxes.size(), 1u);
    // The priority goes to 9 and not back to the original 3, so the record in memory now differs
    // from the file. If CLOSE saved, the comparison below would show it.
    record().rs485(1).priority = 9;
    form->Button2Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(onDisk(), before);
}

TEST_F(TriggerDetailsFormTest, DaysAndStartTimeAreSavedAsTheyChange)
{
    bindFile(1, "a.mp3");
    // Timer 3 starts with Monday alone, 0x01, at 06:00. The kind and the event are set before
    // opening so that the panel shows it from the start.
    record().timer(3) = {1, 5, 0x01, 6, 0, 1, 0, {}};
    state.currentKind = kKindTimer;
    state.currentEvent = 3;
    open();
    const auto before = onDisk();

    // Wednesday is bit 2, so the days go from 0x01 to 0x05, and with Monday off to 0x04. In the
    // grid a day's column is its number plus one: timerday3 is column 4, timerday1 column 2.
    QTest::mouseClick(child<QCheckBox>("timerday3"), Qt::LeftButton);  // Wednesday
    EXPECT_EQ(cell("timergrid", 3, 4), "Yes");
    QTest::mouseClick(child<QCheckBox>("timerday1"), Qt::LeftButton);  // Monday off
    EXPECT_EQ(cell("timergrid", 3, 2), "");
    EXPECT_EQ(record().timer(3).days, 0x04);

    auto* time = child<StartTimeEdit>("starttime");
    // Focus can be checked only in an active window, so the window is made active and waited for
    // before the field gets the focus.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    time->setFocus();
    // One bad hour is left with Enter and one bad minute with Tab, as both keys end the input.
    // Each must bring the message, a beep and the old time 06:00 in the record.
    for (const auto& [bad, key] : {std::pair{"2400", Qt::Key_Return}, std::pair{"1260", Qt::Key_Tab}}) {
        time->setFieldText("");
        QTest::keyClicks(time, bad);
        QTest::keyClick(time, key);
        ASSERT_FALSE(messages.boxes.empty());
        EXPECT_EQ(messages.boxes.back().text, invalidStartTimeText());
        EXPECT_EQ(record().timer(3).hour, 6) << bad;
        EXPECT_EQ(record().timer(3).minute, 0) << bad;
        // The focus stays in the field, also after Tab: never on the button next to it.
        EXPECT_TRUE(time->hasFocus()) << bad;
    }
    EXPECT_EQ(messages.beeps, 2);
    // A single digit for the hour and a colon are accepted. The record gets 7 and 30, and both the
    // cell and the field then show the time with two digits each, 07:30.
    time->setFieldText("");
    QTest::keyClicks(time, "7:30");
    QTest::keyClick(time, Qt::Key_Return);
    EXPECT_EQ(record().timer(3).hour, 7);
    EXPECT_EQ(record().timer(3).minute, 30);
    EXPECT_EQ(cell("timergrid", 3, 1), "07:30");
    EXPECT_EQ(time->fieldText(), "07:30");

    // The file is compared after the time has been accepted and before CLOSE, so by then the day
    // changes as well as the time must have reached it. CLOSE must leave it equal to the record.
    EXPECT_NE(onDisk(), before);
    EXPECT_TRUE(diskEqualsRecord());
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.nextPage, kPageEnd);
    EXPECT_TRUE(diskEqualsRecord());
}

TEST_F(TriggerDetailsFormTest, DoubleClickOnAFreeSlotProgramsItAndCloseNamesIt)
{
    open();
    // Programming a free slot fills in Normal and Pulse but no priority and no file, so the new
    // trigger is incomplete at first.
    doubleClick("Triggergrid", 4);
    EXPECT_EQ(record().hardware(4).programmed, 1);
    EXPECT_EQ(row("Triggergrid", 4), QStringList({"4", "Normal", "Pulse", "0", ""}));
    EXPECT_TRUE(child<QWidget>("triggerDESCRIPTION")->isEnabled());
    // Enabling is off because the slot is already programmed, and playing because there is no file
    // to play.
    popupOn("Triggergrid", "popuptriggers", 4);
    EXPECT_TRUE(action("DeleteSelectedTrigger")->isEnabled());
    EXPECT_FALSE(action("enableselectedtrigger")->isEnabled());
    EXPECT_FALSE(action("PlaySelectedTrigger")->isEnabled());

    // The row and the page are changed on purpose, so that CLOSE has to find trigger 4 by itself
    // and bring the view back to it.
    clickRow("Triggergrid", 1);
    tabs()->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              "Trigger 4 is incomplete, please follow the steps required to complete this trigger configuration,or "
              "alternatively delete this trigger!\r\nTrigger 4: no priority, no audio file");
    // The box names what is missing, and its control takes the focus.
    EXPECT_EQ(form->focusWidget(), child<QWidget>("triggerpriority"));
    // The view shows the incomplete trigger.
    EXPECT_EQ(tabs()->currentIndex(), 0);
    // Slot 4 is row 3. The state must follow the selection too, or the next edit would go to the
    // event chosen before CLOSE.
    EXPECT_EQ(grid("Triggergrid")->currentRow(), 3);
    EXPECT_EQ(state.currentEvent, 4);
    EXPECT_EQ(state.currentKind, kKindHardwareTrigger);

    // Timers: a double-click (or Enter) on a free slot starts it at 00:00.
    tabs()->setCurrentIndex(1);
    // The last timer slot is used with the keyboard this time. The new timer starts at 00:00, a
    // valid time, and its start time field can be edited at once.
    clickRow("timergrid", 62);
    QTest::keyClick(grid("timergrid"), Qt::Key_Return);
    EXPECT_EQ(cell("timergrid", 62, 1), "00:00");
    EXPECT_TRUE(child<QWidget>("starttime")->isEnabled());
}

TEST_F(TriggerDetailsFormTest, EnableFromThePopUp)
{
    open();
    tabs()->setCurrentIndex(2);
    // Slot 9 is free, so the pop-up offers enabling but neither deleting nor moving. After the
    // action these states swap without the pop-up being opened again.
    popupOn("rs485grid", "popuprs485", 9);
    EXPECT_TRUE(action("enableselectedrs485")->isEnabled());
    EXPECT_FALSE(action("deleteselectedrs485")->isEnabled());
    EXPECT_FALSE(action("Movetoanotherrs485")->isEnabled());
    action("enableselectedrs485")->trigger();
    EXPECT_EQ(record().rs485(9).programmed, 1);
    EXPECT_EQ(row("rs485grid", 9), QStringList({"9", "9", "0", ""}));
    EXPECT_TRUE(action("deleteselectedrs485")->isEnabled());
    EXPECT_TRUE(action("Movetoanotherrs485")->isEnabled());
    EXPECT_TRUE(child<QWidget>("rs485priority")->isEnabled());
}

// A keyboard user reaches the pop-up menu with the Menu key, Shift+F10 or the
// keyboard's context-menu event, always on the selected row, and deletes the
// selected event with Delete after its question.
TEST_F(TriggerDetailsFormTest, TheKeyboardOpensThePopUpOnTheSelectedRowAndDeletes)
{
    // Two programmed triggers are needed: trigger 5 for opening the menu, and trigger 2 for
    // deleting, after which 5 must still be there.
    record().hardware(2) = {1, 0, 1, 0, 1, 0, {}};
    record().hardware(5) = {1, 0, 1, 0, 1, 0, {}};
    open();
    QTableWidget* g = grid("Triggergrid");
    g->setFocus();
    // The current cell is set without a click. Row 4 is slot 5, and the current event must follow
    // it as it follows the mouse.
    g->setCurrentCell(4, 1);
    auto* menu = child<QMenu>("popuptriggers");
    // The keyboard's context-menu event, with the pointer far from row 5.
    QContextMenuEvent keyboardMenu(QContextMenuEvent::Keyboard, QPoint(2, 2), g->viewport()->mapToGlobal(QPoint(2, 2)));
    // The first two ways send keys to the grid; the third sends the event itself to the viewport.
    // Its position near the top left corner would hit another row if the view went by the position
    // and not by the selection.
    const std::vector<std::function<void()>> ways = {
        [&] { QTest::keyClick(g, Qt::Key_Menu); },
        [&] { QTest::keyClick(g, Qt::Key_F10, Qt::ShiftModifier); },
        [&] { QCoreApplication::sendEvent(g->viewport(), &keyboardMenu); },
    };
    for (std::size_t way = 0; way < ways.size(); ++way) {
        ways[way]();
        // The menu may come up a little later through the event loop, so the check waits for up to
        // two seconds and doesn't look just once.
        EXPECT_TRUE(test::waitUntil([&] { return menu->isVisible(); }, 2000)) << way;
        EXPECT_EQ(g->currentRow(), 4) << way;
        EXPECT_EQ(state.currentEvent, 5) << way;
        EXPECT_TRUE(action("DeleteSelectedTrigger")->isEnabled()) << way;
        // The menu is closed before the next way is tried. If it stayed open, the next wait would
        // succeed without that way having done anything.
        menu->hide();
    }

    // Delete on a free row asks nothing; on a programmed one it asks, No keeps it.
    g->setCurrentCell(2, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_TRUE(messages.boxes.empty());
    g->setCurrentCell(1, 1);
    // No answer has been queued, and the question then counts as answered with No: trigger 2 stays
    // programmed.
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Delete Trigger 2 with all its settings?");
    EXPECT_EQ(record().hardware(2).programmed, 1);
    // One queued true answers the next question with Yes, so the same key now deletes.
    messages.answers.push_back(true);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(record().hardware(2).programmed, 0);
    EXPECT_TRUE(diskEqualsRecord());
    EXPECT_EQ(record().hardware(5).programmed, 1);
}

TEST_F(TriggerDetailsFormTest, DeletingTheLastUserOfAFileFreesItAndTheMemory)
{
    // Both events point to audio entry 1, so the file counts once: 2 MiB are 2048 kB, and 2048 of
    // 8192 kB make 25%.
    bindFile(1, "shared.mp3", 2 * 1024 * 1024);
    record().hardware(2) = {1, 0, 1, 0, 1, 0, {}};
    record().timer(8) = {1, 1, 1, 0, 0, 1, 0, {}};
    open();
    EXPECT_EQ(child<QLineEdit>("memusagebox")->text(), "2048kB used, 25%");
    EXPECT_EQ(child<QProgressBar>("usagebar")->value(), 2048);
    EXPECT_EQ(child<QProgressBar>("usagebar")->maximum(), 8192);

    // The delete asks first, naming the event; No keeps it.
    popupOn("Triggergrid", "popuptriggers", 2);
    // The file is kept from before the question, so the No can be shown to leave both the record
    // and the disk as they were.
    const auto kept = onDisk();
    action("DeleteSelectedTrigger")->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].question);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Confirmation);
    EXPECT_EQ(messages.boxes[0].text, "Delete Trigger 2 with all its settings?");
    EXPECT_EQ(record().hardware(2).programmed, 1);
    EXPECT_EQ(onDisk(), kept);

    messages.answers.push_back(true);
    // The first delete takes away one of the two users of entry 1, so the path and the 2048 kB
    // must stay.
    action("DeleteSelectedTrigger")->trigger();
    EXPECT_EQ(row("Triggergrid", 2), QStringList({"2", "", "", "", ""}));
    EXPECT_EQ(record().audio(1).path.view(), dir / "shared.mp3");  // the timer still uses it
    EXPECT_EQ(child<QLineEdit>("memusagebox")->text(), "2048kB used, 25%");
    EXPECT_TRUE(diskEqualsRecord());
    // The actions follow the emptied slot straight after the delete, without another right-click:
    // nothing is left to delete, and the slot can be enabled again.
    EXPECT_FALSE(action("DeleteSelectedTrigger")->isEnabled());
    EXPECT_TRUE(action("enableselectedtrigger")->isEnabled());

    tabs()->setCurrentIndex(1);
    popupOn("timergrid", "popupschedule", 8);
    messages.answers.push_back(true);
    action("DeleteSelectedSchedule")->trigger();
    // With the timer gone no event uses entry 1. Its path is cleared, and the text and the bar
    // fall back to zero.
    EXPECT_TRUE(record().audio(1).path.empty());
    EXPECT_EQ(child<QLineEdit>("memusagebox")->text(), "0kB used, 0%");
    EXPECT_EQ(child<QProgressBar>("usagebar")->value(), 0);
    EXPECT_TRUE(diskEqualsRecord());
}

TEST_F(TriggerDetailsFormTest, PanelEditsSaveAtOnce)
{
    // The hardware trigger and the RS485 trigger are both complete and share one file. Opening
    // shows trigger 1, so the first edits need no click on a row.
    bindFile(1, "a.mp3");
    record().hardware(1) = {1, 0, 3, 0, 1, 0, {}};
    record().rs485(2) = {1, 9, 0, 1, 0, {}};
    open();

    // For each control the record, the grid cell and the file are checked in turn, without CLOSE.
    // A change that reached just one or two of them would fail here.
    QTest::mouseClick(radio("invertONOFF", 1), Qt::LeftButton);
    EXPECT_EQ(record().hardware(1).polarity, 1);
    EXPECT_EQ(cell("Triggergrid", 1, 1), "Inverted");
    EXPECT_TRUE(diskEqualsRecord());

    QTest::mouseClick(radio("inputtype", 1), Qt::LeftButton);
    EXPECT_EQ(record().hardware(1).inputType, 1);
    EXPECT_EQ(cell("Triggergrid", 1, 2), "Loop");
    EXPECT_TRUE(diskEqualsRecord());

    // Key Down takes the next item of the list, so priority 3 becomes 4.
    QTest::keyClick(child<QComboBox>("triggerpriority"), Qt::Key_Down);
    EXPECT_EQ(record().hardware(1).priority, 4);
    EXPECT_EQ(cell("Triggergrid", 1, 3), "4");
    EXPECT_TRUE(diskEqualsRecord());

    tabs()->setCurrentIndex(2);
    clickRow("rs485grid", 2);
    auto* memo = child<QPlainTextEdit>("rs485description");
    QTest::keyClicks(memo, "Lobby");
    EXPECT_EQ(record().rs485(2).description.view(), "Lobby");
    EXPECT_TRUE(diskEqualsRecord());
    // Enter puts one line break into the field but two characters, CR LF, into the record, which
    // is what the length counts.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "2");
    EXPECT_EQ(record().rs485(2).description.view(), "Lobby\r\n2");
    EXPECT_TRUE(diskEqualsRecord());

    // At most 254 characters, and only what the file's code page holds:
    // typing stops at the limit with a beep, the counter says why, and no box
    // takes the keys that follow.
    auto* count = child<QLabel>("rs485descriptioncount");
    EXPECT_EQ(count->text(), "8 of 254");  // "Lobby", a line break (two), "2"
    // The field is filled to 250 characters in one go, leaving room for four. The cursor goes to
    // the end because setting the text puts it back at the start.
    memo->setPlainText(QString(250, 'x'));
    memo->moveCursor(QTextCursor::End);
    // The boxes and beeps so far are dropped, so that the counts below belong to the six keys
    // typed next.
    messages.boxes.clear();
    messages.defaultBeeps = 0;
    // Of the six keys 1 to 4 fit, 250 + 4 = 254. The 5 and the 6 are refused with one beep each,
    // and the text keeps its first 254 characters.
    QTest::keyClicks(memo, "123456");
    EXPECT_EQ(record().rs485(2).description.length(), 254u);
    EXPECT_EQ(memo->toPlainText(), QString(250, 'x') + "1234");
    EXPECT_EQ(count->text(), "254 of 254");
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(messages.defaultBeeps, 2);
    memo->setPlainText("ok");
    memo->moveCursor(QTextCursor::End);
    // The letter ł, U+0142, has no place in Windows-1252. It is refused as a whole: field and
    // record keep \"ok\", and unlike at the length limit a box tells why.
    memo->insertPlainText(QString::fromUtf8("\u0142"));  // typed or pasted
    EXPECT_EQ(memo->toPlainText(), "ok");
    EXPECT_EQ(record().rs485(2).description.view(), "ok");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_NE(messages.boxes[0].text.find("Windows-1252"), std::string::npos);
}

TEST_F(TriggerDetailsFormTest, AFailingSaveIsSaidOnceWhileTyping)
{
    bindFile(1, "a.mp3");
    record().hardware(1) = {1, 0, 3, 0, 1, 0, {}};
    open();
    // The good path is kept so that saving can work again later in the test.
    const std::string good = state.doc.projectPath;
    // An ordinary file takes the place of a folder, so no path below it can be created. Taking
    // away write permission would not stop a test run as root.
    dltest::makeFile(dir / "plain", 1);
    state.doc.projectPath = dir / "plain/project.psf";  // cannot be written, also by root

    auto* memo = child<QPlainTextEdit>("triggerDESCRIPTION");
    // Four keys mean four edits and a save that can't succeed, yet there is one box and one beep.
    // The text still goes into the record, so no typing is lost.
    QTest::keyClicks(memo, "Gate");
    EXPECT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_EQ(record().hardware(1).description.view(), "Gate");

    // Once the path is good again the next key saves the whole record, so the four letters typed
    // during the failure reach the disk along with the fifth.
    state.doc.projectPath = good;
    QTest::keyClicks(memo, "s");
    EXPECT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(diskEqualsRecord());
    EXPECT_EQ(record().hardware(1).description.view(), "Gates");
}

TEST_F(TriggerDetailsFormTest, TestPlaybackFromThePopUp)
{
    // The file is entry 5 while the timer is number 2, so the number the unit plays can't be
    // mistaken for the number of the event. Timer 3 has no file.
    bindFile(5, "five.mp3");
    record().timer(2) = {1, 1, 1, 0, 0, 5, 0, {}};
    record().timer(3) = {1, 1, 1, 0, 0, 0, 0, {}};
    // The project's stamp is 3 * 255 + 10 = 775, and the unit's flash gets its two parts, 10 first
    // and then 3. This makes the unit hold the same stamp as the project before playback is tried.
    record().downloadStamp.set(3 * 255 + 10);
    unit->flashMemory().program(4 * 512, 10);
    unit->flashMemory().program(4 * 512 + 1, 3);
    state.currentKind = kKindTimer;
    open();

    // A timer without a file has nothing to play, so the action is off for it. Opening the pop-up
    // on timer 2 switches it on again and makes that timer the current event.
    popupOn("timergrid", "popupschedule", 3);
    EXPECT_FALSE(action("playselectedschedule")->isEnabled());
    popupOn("timergrid", "popupschedule", 2);
    ASSERT_TRUE(action("playselectedschedule")->isEnabled());
    // The unit is told the audio entry, 5, and not the timer's number, which appears in the
    // message. Stopping sets the unit back to 0 and adds no box of its own.
    action("playselectedschedule")->trigger();
    EXPECT_EQ(unit->playing(), 5);
    EXPECT_EQ(state.currentEvent, 2);
    action("StopPlay2")->trigger();
    EXPECT_EQ(unit->playing(), 0);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Playing timer 2 on the unit");
    messages.boxes.clear();

    // With the unit gone each action must say so by itself, giving two boxes with the same text.
    unit->config().absent = true;
    action("StopPlay2")->trigger();
    action("playselectedschedule")->trigger();
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text, kNoConnection);
    EXPECT_EQ(messages.boxes[1].text, kNoConnection);
}

TEST_F(TriggerDetailsFormTest, MemoryBoxColoursAndAnUnknownSize)
{
    // 8 MiB are 8192 kB, the whole memory, so the box must already warn at exactly 100%.
    bindFile(1, "full.mp3", 8 * 1024 * 1024);
    open();
    auto* box = child<QLineEdit>("memusagebox");
    EXPECT_EQ(box->text(), "8192kB used, 100%");
    EXPECT_TRUE(box->property("overFull").toBool());
    // A red box with blue text, in shades that read on each other.
    const QColor full = box->palette().color(QPalette::Base), text = box->palette().color(QPalette::Text);
    // Hue 0 at full saturation is red and hue 240 is blue. The lightness is left open here, since
    // it is what the view may vary to reach the contrast checked below.
    EXPECT_EQ(full.hue(), 0);
    EXPECT_EQ(full.hslSaturation(), 255);
    EXPECT_EQ(text.hue(), 240);
    EXPECT_GE(contrastRatio(text, full), kReadableContrast);

    form->hide();
    // Doubling the memory halves the share to 50%. The warning must then go, both the property and
    // the colours, although it is the same box as before.
    record().memorySizeKB.set(16384);
    form->show();
    EXPECT_EQ(box->text(), "8192kB used, 50%");
    EXPECT_FALSE(box->property("overFull").toBool());
    EXPECT_EQ(box->palette().color(QPalette::Text), form->palette().color(QPalette::ButtonText));

    form->hide();
    // With size 0 no percentage can be worked out, so the text asks for the size and the bar stays
    // at 0. No box may come up for this.
    record().memorySizeKB.set(0);
    form->show();
    EXPECT_EQ(box->text(), "8192kB used; memory size unknown: set it in the Properties");
    EXPECT_EQ(child<QProgressBar>("usagebar")->value(), 0);
    EXPECT_TRUE(messages.boxes.empty());

    // A file gone: the box, an empty text and an empty bar.
    form->hide();
    record().memorySizeKB.set(8192);
    // The memory size is valid again here, so the empty text and bar come from the missing file
    // alone.
    std::filesystem::remove(dir / "full.mp3");
    form->show();
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(child<QProgressBar>("usagebar")->value(), 0);
    ASSERT_EQ(messages.boxes.size(), 1u);
    // A result of 0 from rfind with start position 0 means that the text begins with these words;
    // what follows them is left open.
    EXPECT_EQ(messages.boxes[0].text.rfind("It seems that the original location", 0), 0u);
}

TEST_F(TriggerDetailsFormTest, BrowseAndNewLeaveForTheirPages)
{
    bindFile(1, "a.mp3");
    // Trigger 7 is complete and trigger 8 has no file. The view opens on 8, the one that would
    // hold up a way out that checks for completeness.
    record().rs485(7) = {1, 4, 0, 1, 0, {}};
    record().rs485(8) = {1, 4, 0, 0, 0, {}};  // incomplete: Browse does not check
    state.currentKind = kKindRs485Trigger;
    state.currentEvent = 8;
    open();
    const auto before = onDisk();
    // The description is written straight into the record, past the panel that would save it. If
    // Browse saved on leaving, the file would change and the comparison below would fail.
    record().rs485(8).description.assign("unsaved");
    QTest::mouseClick(child<QPushButton>("rs485browsebut"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.nextPage, kPageSound);
    EXPECT_EQ(state.returnPage, 3);
    EXPECT_EQ(state.currentKind, kKindRs485Trigger);
    EXPECT_EQ(state.currentEvent, 8);
    EXPECT_EQ(onDisk(), before);

    // A double-click on a slot in use browses for it too.
    form->show();
    // Slot 7 is in use, so the double-click leaves for the sound page and does not program
    // anything. The current event must be 7 by then, as it is the one the sound is for.
    doubleClick("rs485grid", 7);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.nextPage, kPageSound);
    EXPECT_EQ(state.currentEvent, 7);

    // New ...: refused while slot 8 is incomplete, then to the wizard chooser.
    form->show();
    // The check looks at all events and not just the current one: trigger 7 is selected, and the
    // view goes to row 7, which is slot 8.
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(grid("rs485grid")->currentRow(), 7);
    // The missing file is filled in, so New can leave. Unlike Browse it saves: the description set
    // directly above is now on disk too.
    record().rs485(8).audioIndex = 1;
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(state.nextPage, kPageTriggerChooser);
    EXPECT_TRUE(diskEqualsRecord());
}

// Ctrl+Z takes back the view's changes one by one, each undo saving the
// project as it was before that change; Ctrl+Shift+Z redoes them.
TEST_F(TriggerDetailsFormTest, UndoAndRedoTakeBackEachChangeAndSave)
{
    // File 2 is used by trigger 4 and RS485 trigger 3 alone. The steps delete both, so undoing the
    // later delete must also bring back what was freed with the last user.
    bindFile(1, "a.mp3");
    bindFile(2, "b.mp3");
    record().hardware(1) = {1, 0, 3, 0, 1, 0, {}};
    record().hardware(4) = {1, 0, 9, 0, 2, 0, {}};
    record().timer(2) = {1, 5, 0x01, 6, 0, 1, 0, {}};
    record().rs485(3) = {1, 7, 0, 2, 0, {}};
    open();
    // The window has to be active for its key shortcuts and the focus changes to work as they do
    // for a user.
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // The steps build on each other and their order matters: the first five edit trigger 1,
    // selected at opening, and the later ones change page and row themselves. Each entry stands
    // for one undo, so the four letters of \"Hall\" must count as one change while the two
    // priority keys count as two.
    const struct {
        const char* name;
        bool held;  // kept in memory until CLOSE, as days and enabling are
        std::function<void()> change;
    } steps[] = {
        {"polarity", false, [&] { QTest::mouseClick(radio("invertONOFF", 1), Qt::LeftButton); }},
        {"input type", false, [&] { QTest::mouseClick(radio("inputtype", 1), Qt::LeftButton); }},
        {"priority 4", false, [&] { QTest::keyClick(child<QComboBox>("triggerpriority"), Qt::Key_Down); }},
        {"priority 5", false, [&] { QTest::keyClick(child<QComboBox>("triggerpriority"), Qt::Key_Down); }},
        {"description", false, [&] { QTest::keyClicks(child<QPlainTextEdit>("triggerDESCRIPTION"), "Hall"); }},
        {"delete trigger 4", false,
         [&] {
             popupOn("Triggergrid", "popuptriggers", 4);
             messages.answers.push_back(true);
             action("DeleteSelectedTrigger")->trigger();
         }},
        {"rs485 priority", false,
         [&] {
             tabs()->setCurrentIndex(2);
             clickRow("rs485grid", 3);
             QTest::keyClick(child<QComboBox>("rs485priority"), Qt::Key_Up);
         }},
        {"rs485 description", false, [&] { QTest::keyClicks(child<QPlainTextEdit>("rs485description"), "Gate"); }},
        {"delete rs485 3", false,
         [&] {
             popupOn("rs485grid", "popuprs485", 3);
             messages.answers.push_back(true);
             action("deleteselectedrs485")->trigger();
         }},
        {"enable trigger 7", true,
         [&] {
             tabs()->setCurrentIndex(0);
             popupOn("Triggergrid", "popuptriggers", 7);
             action("enableselectedtrigger")->trigger();
         }},
        {"timer day", true,
         [&] {
             tabs()->setCurrentIndex(1);
             clickRow("timergrid", 2);
             QTest::mouseClick(child<QCheckBox>("timerday5"), Qt::LeftButton);
         }},
    };
    // Three snapshots are taken per step: the file and the record before it, and the record after
    // it. The first two serve the undo loop, the last one the redo loop.
    std::vector<std::vector<std::uint8_t>> before;
    std::vector<ProjectRecord> recordBefore, recordAfter;
    // The record is compared byte by byte, which covers every field and the text behind a
    // description's end. It also allows a comparison with the file, which holds the same bytes.
    auto asBytes = [](const ProjectRecord& r) {
        const auto* b = reinterpret_cast<const std::uint8_t*>(&r);
        return std::vector<std::uint8_t>(b, b + sizeof r);
    };
    for (const auto& step : steps) {
        before.push_back(onDisk());
        recordBefore.push_back(record());
        step.change();
        // Each step must really change the record, or undoing it would prove nothing.
        EXPECT_NE(asBytes(recordBefore.back()), asBytes(record())) << step.name;
        recordAfter.push_back(record());
    }
    // The focus goes to the grid before the key, because a text field would use Ctrl+Z for its own
    // typing first.
    auto press = [&](Qt::KeyboardModifiers modifiers) {
        grid("timergrid")->setFocus();
        QTest::keyClick(grid("timergrid"), Qt::Key_Z, modifiers);
    };
    const int count = static_cast<int>(std::size(steps));
    // The undo loop runs from the last step to the first, one press for each. After each press
    // both the record and the file must be as they were before that step.
    for (int i = count - 1; i >= 0; --i) {
        press(Qt::ControlModifier);
        EXPECT_EQ(asBytes(record()), asBytes(recordBefore[i])) << steps[i].name;
        EXPECT_EQ(onDisk(), asBytes(recordBefore[i])) << steps[i].name;
        // The file as it was before the change, unless a change before it was held.
        if (i == 0 || !steps[i - 1].held) {
            // The day change is the step left out here: enabling trigger 7 came before it and was
            // still held in memory, so the file from that moment lacks the trigger. The undo of
            // the day saves the record with it.
            EXPECT_EQ(onDisk(), before[i]) << steps[i].name;
        }
    }
    EXPECT_EQ(cell("Triggergrid", 4, 3), "9");  // the grids show what was put back
    EXPECT_EQ(messages.defaultBeeps, 0);
    // One press more than there are changes must do nothing but beep.
    press(Qt::ControlModifier);  // nothing left to take back
    EXPECT_EQ(messages.defaultBeeps, 1);
    // Redo runs forwards, and each press saves the state after its step.
    for (int i = 0; i < count; ++i) {
        press(Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(onDisk(), asBytes(recordAfter[i])) << steps[i].name;
    }
    // Day 5 is bit 4, so 0x01 and 0x10 give 0x11.
    EXPECT_EQ(record().timer(2).days, 0x11);

    // A new change forgets what could be redone; the pop-up offers Undo.
    press(Qt::ControlModifier);
    // The day change has just been undone and could be redone. Ticking another day starts a new
    // course, so Redo goes off and Undo stays on.
    QTest::mouseClick(child<QCheckBox>("timerday7"), Qt::LeftButton);
    popupOn("timergrid", "popupschedule", 2);
    EXPECT_TRUE(action("UndoChange")->isEnabled());
    EXPECT_FALSE(action("RedoChange")->isEnabled());
}

TEST_F(TriggerDetailsFormTest, OnAShortScreenTheListsGiveUpTheHeightAndTheTabBarAndButtonsStayInSight)
{
    bindFile(1, "a.mp3");
    record().timer(3) = {1, 5, 0x01, 6, 0, 1, 0, {}};
    open();
    const QSize designed = form->size();
    // The smallest height must lie below the designed one, otherwise the three heights tried next
    // would be the same.
    EXPECT_LT(form->minimumHeight(), designed.height());
    // The designed height, the middle between it and the smallest, and the smallest are tried. The
    // width stays as designed, so just the sharing of the height is tested.
    for (const int height : {designed.height(), (designed.height() + form->minimumHeight()) / 2, form->minimumHeight()}) {
        form->resize(designed.width(), height);
        for (int page = 0; page < 3; ++page) {
            tabs()->setCurrentIndex(page);
            // A layout is redone through posted events. They are delivered here, so that the
            // positions measured next belong to the new height.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QWidget* bar = tabs()->tabBar();
            const QRect barRect(bar->mapTo(form.get(), QPoint()), bar->size());
            EXPECT_TRUE(form->rect().contains(barRect)) << height;
            for (QWidget* w : tabs()->currentWidget()->findChildren<QWidget*>()) {
                // Hidden controls and those inside another control are passed over. For the latter
                // the position within their own parent is what counts, not the page.
                if (!w->isVisibleTo(tabs()->currentWidget()) || w->parentWidget() != tabs()->currentWidget())
                    continue;
                const QRect r(w->mapTo(tabs()->currentWidget(), QPoint()), w->size());
                EXPECT_TRUE(tabs()->currentWidget()->rect().contains(r))
                    << w->objectName().toStdString() << " on page " << page << " at " << height;
            }
        }
        // These three lie below the pages and belong to the form itself, so their geometry can be
        // compared with the form's rectangle directly.
        for (const char* name : {"Button1", "Button2", "memusagebox"})
            EXPECT_TRUE(form->rect().contains(child<QWidget>(name)->geometry())) << name << " at " << height;
    }
    form->resize(designed);
    EXPECT_EQ(child<QWidget>("Button2")->geometry().bottom() < form->height(), true);
}

TEST_F(TriggerDetailsFormTest, CtrlYRedoesAndCtrlZInAFieldReachesTheSavedChangeOnceItsTypingIsSpent)
{
    bindFile(1, "a.mp3");
    record().hardware(1) = {1, 0, 3, 0, 1, 0, {}};
    open();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* memo = child<QPlainTextEdit>("triggerDESCRIPTION");

    // This makes the one saved change that the window can take back, priority 3 to 4, while the
    // description field has no typing to undo.
    QTest::keyClick(child<QComboBox>("triggerpriority"), Qt::Key_Down);
    ASSERT_EQ(record().hardware(1).priority, 4);
    // The description field has typed nothing yet: the keys are the window's.
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(record().hardware(1).priority, 3);
    EXPECT_TRUE(diskEqualsRecord());
    QTest::keyClick(memo, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(record().hardware(1).priority, 4);
    // Ctrl+Shift+Z must redo just like Ctrl+Y, so the change is undone once more and brought back
    // the other way.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(record().hardware(1).priority, 4);

    // Typed text is taken back in the field first, then the window's change.
    QTest::keyClicks(memo, "Hall");
    ASSERT_EQ(record().hardware(1).description.view(), "Hall");
    // How many presses the field needs depends on how it groups its typing, so the loop runs until
    // its history is empty. The limit of eight keeps a field that never empties from hanging the
    // test.
    for (int press = 0; press < 8 && memo->document()->isUndoAvailable(); ++press)
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), "");
    EXPECT_EQ(record().hardware(1).description.view(), "");
    // Taking back the typing must not reach past it: the priority still has the value the window's
    // change gave it.
    EXPECT_EQ(record().hardware(1).priority, 4);
    // The field's history is spent, so these keys go to the window again. By the second press the
    // priority is back at 3.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(record().hardware(1).priority, 3);
    EXPECT_TRUE(diskEqualsRecord());

    // The same in the start time field, whose time was saved by Enter.
    record().timer(3) = {1, 5, 0x01, 6, 0, 1, 0, {}};
    // The timer was written straight into the record, so it is no change the window could undo.
    // Going to its page and row loads it into the panel.
    tabs()->setCurrentIndex(1);
    clickRow("timergrid", 3);
    auto* time = child<StartTimeEdit>("starttime");
    time->setFocus();
    // All of the field is selected, so the typed time replaces 06:00.
    time->selectAll();
    QTest::keyClicks(time, "8:15");
    QTest::keyClick(time, Qt::Key_Return);
    ASSERT_EQ(record().timer(3).hour, 8);
    // The field's own history is used up first, as with the description. The press after the loop
    // is then the one that takes back the saved time.
    for (int press = 0; press < 8 && time->isUndoAvailable(); ++press)
        QTest::keyClick(time, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(time, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(record().timer(3).hour, 6);
    // The undo has to refresh the field too, not just the record, so 06:00 shows again.
    EXPECT_EQ(time->fieldText(), "06:00");
    QTest::keyClick(time, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(record().timer(3).hour, 8);
    EXPECT_TRUE(diskEqualsRecord());
}

// --- Reassign dialogs ------------------------------------------------------

class ReassignFormTest : public TriggerDetailsFormTest {
protected:
    void SetUp() override
    {
        // Trigger 2 is the one to be moved. Trigger 5 occupies a possible target and is the only
        // user of file 2, so overwriting it must free that file.
        bindFile(1, "one.mp3");
        bindFile(2, "two.mp3");
        record().hardware(2) = {1, 1, 42, 1, 1, 0, {}};
        record().hardware(2).description.assign("moved");
        record().hardware(5) = {1, 0, 7, 0, 2, 0, {}};
        open();
        clickRow("Triggergrid", 2);
    }
    // The controls have the same names in the hardware and the RS485 dialog, so these helpers take
    // either of them.
    QComboBox* available(QDialog& d) { return d.findChild<QComboBox*>("trigavailable"); }
    QPushButton* apply(QDialog& d) { return d.findChild<QPushButton*>("Button1"); }
    // The old text is cleared first, then the keys go one by one to the line edit, so the APPLY
    // button and the hint react as they do to a user.
    void type(QDialog& d, const char* text)
    {
        available(d)->setEditText("");
        QTest::keyClicks(available(d)->lineEdit(), text);
    }
};

TEST_F(ReassignFormTest, ShowsTheTriggerAndTheFreeNumbers)
{
    // The view owns the dialog and hands out a reference, so it can be looked up before the action
    // shows it.
    Tmove_triggerform& d = form->moveTriggerForm();
    withDialog(d, [&] { action("Movetoanothertriggerinput1")->trigger(); }, [&] {
        EXPECT_EQ(d.windowTitle(), "Assign to another Trigger");
        EXPECT_EQ(d.size(), QSize(352, 263));
        EXPECT_EQ(d.reassignSource(), 2);
        EXPECT_EQ(d.findChild<QLabel*>("trignumber")->text(), "2");
        EXPECT_EQ(d.findChild<QLabel*>("trigpolarity")->text(), "Inverted");
        EXPECT_EQ(d.findChild<QLabel*>("trigpriority")->text(), "42");
        EXPECT_EQ(d.findChild<QLabel*>("trigtype")->text(), "Loop");
        // The label has zero-width spaces in the path, which let a long path wrap. They are taken
        // out before the comparison with the real path.
        EXPECT_EQ(d.findChild<QLabel*>("trigfile")->text().remove(QChar(0x200B)),
                  QString::fromStdString(dir / "one.mp3"));
        QStringList items;
        for (int i = 0; i < available(d)->count(); ++i)
            items << available(d)->itemText(i);
        // These are the 16 inputs without 2, the trigger itself, and 5, which is in use: 14
        // numbers, with the first one already chosen.
        EXPECT_EQ(items, QStringList({"1", "3", "4", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}));
        EXPECT_EQ(available(d)->currentText(), "1");
        EXPECT_TRUE(apply(d)->isEnabled());
        // APPLY is on for 0 to 62 and so also for 0, 17 and 62, which are no hardware inputs.
        // Those are refused with a message when APPLY is pressed; here just the button and its
        // hint are checked.
        for (auto [text, enabled] : {std::pair{"", false}, {"abc", false}, {"0", true}, {"62", true},
                                     {"63", false}, {"17", true}}) {
            type(d, text);
            EXPECT_EQ(apply(d)->isEnabled(), enabled) << text;
            // Greyed, it says why beside the field.
            EXPECT_EQ(d.findChild<QLabel*>("trigavailablehint")->text(), enabled ? "" : "APPLY takes 0 to 62") << text;
        }
        // The dialog is closed without APPLY, so trigger 2 must still be in its place.
        d.Button2Click();
    });
    EXPECT_EQ(record().hardware(2).programmed, 1);
}

TEST_F(ReassignFormTest, MovesTwoToFiveAfterTheOverwriteQuestion)
{
    Tmove_triggerform& d = form->moveTriggerForm();
    // This is a copy and not a reference: the move clears slot 2, and the copy is what slot 5 is
    // compared with afterwards.
    const HardwareTriggerEntry moved = record().hardware(2);
    withDialog(d, [&] { action("Movetoanothertriggerinput1")->trigger(); }, [&] {
        // Out of range: refused, nothing changes, the dialog stays.
        type(d, "17");
        QTest::mouseClick(apply(d), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text,
                  "Please choose a trigger number from 1 to 16: the VORN Hardware has 16 trigger inputs.");
        // Onto itself: nothing changes, the dialog closes.
        type(d, "2");
        QTest::mouseClick(apply(d), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(record().hardware(2).programmed, 1);
    EXPECT_EQ(record().hardware(2).description.view(), "moved");

    withDialog(d, [&] { action("Movetoanothertriggerinput1")->trigger(); }, [&] {
        type(d, "5");
        // With No the dialog stays open for another choice and trigger 5 keeps its priority 7. The
        // number typed stays too, so a second press of APPLY asks again.
        messages.answers = {false};
        QTest::mouseClick(apply(d), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(messages.boxes.back().text, "The selected trigger already exists, do you want to overwrite it?");
        EXPECT_EQ(record().hardware(5).priority, 7);
        messages.answers = {true};
        QTest::mouseClick(apply(d), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
    });
    // The whole entry is compared, description included, so a field left behind in the move would
    // show.
    EXPECT_EQ(std::memcmp(&record().hardware(5), &moved, sizeof moved), 0);
    EXPECT_EQ(record().hardware(2).programmed, 0);
    EXPECT_EQ(row("Triggergrid", 5), QStringList({"5", "Inverted", "Loop", "42", "one.mp3"}));
    EXPECT_EQ(row("Triggergrid", 2), QStringList({"2", "", "", "", ""}));
    EXPECT_TRUE(record().audio(2).path.empty());  // only the overwritten trigger used it
    // What is left is one.mp3 with 4 kB. Of 8192 kB that is about 0.05%, shown as <1% and not as
    // 0%.
    EXPECT_EQ(child<QLineEdit>("memusagebox")->text(), "4kB used, <1%");
    EXPECT_TRUE(diskEqualsRecord());
}

TEST_F(ReassignFormTest, Rs485DialogMovesAcrossSixtyTwo)
{
    // The fixture has already opened the view, so the trigger is added behind its back. Hiding and
    // showing the form makes the grids read the record again.
    record().rs485(1) = {1, 3, 0, 2, 0, {}};
    form->hide();
    form->show();
    tabs()->setCurrentIndex(2);
    clickRow("rs485grid", 1);
    Tmove_rs485form& d = form->moveRs485Form();
    withDialog(d, [&] { action("Movetoanotherrs485")->trigger(); }, [&] {
        EXPECT_EQ(d.windowTitle(), "Assign to another RS485 Trigger");
        // An RS485 trigger has no polarity, so the dialog must not have that label at all.
        EXPECT_EQ(d.findChild<QLabel*>("trigpolarity"), nullptr);
        // Of the 62 slots all but the source are free, which leaves 61.
        EXPECT_EQ(available(d)->count(), 61);
        type(d, "0");
        QTest::mouseClick(apply(d), Qt::LeftButton);
        EXPECT_EQ(messages.boxes.back().text, "Please choose an RS485 trigger number from 1 to 62.");
        // Slot 62 is the last one and far above the 16 hardware inputs, so the limit must come
        // from the kind. The slot is free, and the move goes through without a question.
        type(d, "62");
        QTest::mouseClick(apply(d), Qt::LeftButton);
    });
    EXPECT_EQ(record().rs485(62).priority, 3);
    EXPECT_EQ(record().rs485(1).programmed, 0);
    EXPECT_EQ(row("rs485grid", 62), QStringList({"62", "62", "3", "two.mp3"}));
    EXPECT_TRUE(diskEqualsRecord());
}

// Enter in the number field applies, as the framed APPLY says; an unusable
// number leaves APPLY off and the dialog open.
TEST_F(ReassignFormTest, EnterInTheNumberFieldApplies)
{
    Tmove_triggerform& d = form->moveTriggerForm();
    withDialog(d, [&] { action("Movetoanothertriggerinput1")->trigger(); }, [&] {
        // While the number is unusable APPLY is off, and Enter must not get round it or close the
        // dialog.
        type(d, "abc");
        QTest::keyClick(available(d)->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        type(d, "9");
        QTest::keyClick(available(d)->lineEdit(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    // The priority 42 tells that it is the same trigger that has arrived in slot 9.
    EXPECT_EQ(record().hardware(9).priority, 42);
    // The number offered first, taken as it stands, selected as the focus
    // that comes with the window selects it.
    clickRow("Triggergrid", 9);
    // Now the trigger in slot 9 is moved on. Slot 1 is free and comes first in the list, so Enter
    // alone is enough to move it there.
    withDialog(d, [&] { action("Movetoanothertriggerinput1")->trigger(); }, [&] {
        ASSERT_EQ(available(d)->currentText(), "1");
        available(d)->lineEdit()->selectAll();
        QTest::keyClick(available(d)->lineEdit(), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(record().hardware(1).priority, 42);
    EXPECT_EQ(record().hardware(2).programmed, 0);
    // Both targets were free, so neither the overwrite question nor any other box may have come
    // up.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ReassignFormTest, AFailingSaveIsSaidAndTheGridShowsTheMove)
{
    dltest::makeFile(dir / "plain", 1);
    // The path is broken after the view has opened, so just the save that belongs to the move
    // fails.
    state.doc.projectPath = dir / "plain/project.psf";  // cannot be written, also by root
    Tmove_triggerform& d = form->moveTriggerForm();
    withDialog(d, [&] { action("Movetoanothertriggerinput1")->trigger(); }, [&] {
        type(d, "9");
        QTest::mouseClick(apply(d), Qt::LeftButton);
        // The dialog closes in spite of the failed save, because the move itself has been made in
        // the record. The one box names the path that could not be written.
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_NE(messages.boxes[0].text.find("plain/project.psf"), std::string::npos);
    // The grid shows the record in memory and not the file, so source and target both appear as
    // after the move.
    EXPECT_EQ(row("Triggergrid", 9), QStringList({"9", "Inverted", "Loop", "42", "one.mp3"}));
    EXPECT_EQ(row("Triggergrid", 2), QStringList({"2", "", "", "", ""}));
}

// A damaged file's programmed hardware slot above 16: the check names it and
// clearing it lets the user leave.
TEST_F(TriggerDetailsFormTest, AHiddenIncompleteSlotCanBeCleared)
{
    // The record has room for slot 30, but the grid ends at 16, so the user can neither select nor
    // delete it there. CLOSE has to offer a way out by a question.
    record().hardware(30).programmed = 1;
    open();
    // With No nothing is cleared and the view stays open. With Yes, further down, the slot is
    // cleared, the record is saved and the view closes.
    messages.answers = {false};
    form->Button2Click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(messages.boxes.back().question);
    messages.answers = {true};
    form->Button2Click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(record().hardware(30).programmed, 0);
    EXPECT_TRUE(diskEqualsRecord());
}

}  // namespace

// --- From the compile dialog ---------------------------------------------------

namespace {

// The compile dialog finds a timer without a file and offers "Trigger Details";
// the page loop then opens the view on that timer, wherever the user was last.
TEST_F(TriggerDetailsFormTest, CompileErrorModeOpensTheViewOnTheIncompleteEvent)
{
    bindFile(1, "a.mp3");
    record().hardware(1) = {1, 0, 1, 0, 1, 0, {}};
    record().timer(7) = {1, 2, 0x01, 8, 15, 0, 0, {}};  // no file
    // The last place is RS485 trigger 40, far from the faulty timer, so the view can show timer 7
    // only if the way through the compile dialog set it.
    state.currentKind = kKindRs485Trigger;
    state.currentEvent = 40;
    // The view must not be open before the loop shows it, so the project file and the form are
    // made here by hand and not with open().
    createProjectFile(state.doc.projectPath, state.doc.record);
    form = std::make_unique<Ttriggerdetailsform>(state, *link, messages);
    Tcompileform compileform(state.doc, settings, *link, messages, clock, pump);
    CompilePage compilePage(compileform, state);
    // This page wraps the compile page and passes the incomplete event on to the state. It is
    // registered in place of the compile page, and the loop then goes to the details page, which
    // reads that state.
    OpenDetailsOnIncompleteEvent compileThenDetails(compilePage, state);
    TriggerDetailsPage detailsPage(*form);
    PageLoop loop(state, pump);
    loop.registerPage(kPageDownload, compileThenDetails);
    loop.registerPage(kPageTriggerDetails, detailsPage);

    bool sawCompile = false, sawDetails = false;
    QTimer driver;
    // The loop blocks in the dialogs it shows, so the user's part is played by a timer that also
    // fires inside their event loops. Each flag is set before its clicks: a click may run another
    // event loop in which the timer fires again.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (compileform.isVisible() && !sawCompile) {
            sawCompile = true;
            auto* button = compileform.findChild<QPushButton*>("downloadbut");
            EXPECT_EQ(shownCaption(button->text()), "Trigger Details");
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (form->isVisible() && !sawDetails) {
            sawDetails = true;
            EXPECT_EQ(tabs()->currentIndex(), 1);
            // Timer 7 is row 6. The page, the start time and the empty file field all have to
            // belong to it, not to the RS485 trigger chosen before.
            EXPECT_EQ(grid("timergrid")->currentRow(), 6);
            EXPECT_EQ(child<StartTimeEdit>("starttime")->fieldText(), "08:15");
            EXPECT_EQ(child<QLineEdit>("timerfiletoplay")->text(), "");
            // The Yes is queued for the question of the delete. With the incomplete timer gone
            // CLOSE finds nothing to complain about, and the loop can end.
            messages.answers.push_back(true);
            action("DeleteSelectedSchedule")->trigger();
            QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
        }
    });
    driver.start(10);
    // The watchdog ends with the test: a later test's event loop must not run it.
    QTimer::singleShot(20000, &compileform, [&] {
        // After twenty seconds both windows are rejected, which lets the page loop end and the
        // checks below report the failure.
        compileform.done(QDialog::Rejected);
        form->done(QDialog::Rejected);
    });
    // The call returns when a page leaves the next page at the end, so all checks after it see the
    // final state.
    loop.run(kPageDownload);
    EXPECT_TRUE(sawCompile);
    EXPECT_TRUE(sawDetails);
    EXPECT_EQ(state.nextPage, kPageEnd);
    EXPECT_EQ(record().timer(7).programmed, 0);
}


// Timers 1 and 2 are complete, timer 3 has neither days nor a file. The
// compile dialog's "Trigger Details" button opens the view on timer 3; a time
// typed there and left with Tab goes to timer 3, not to the first timer.
TEST_F(TriggerDetailsFormTest, ATimeTypedAfterTheCompileDialogsButtonGoesToTheTimerShown)
{
    bindFile(1, "a.mp3");
    // The first two timers are complete and have times of their own, so a time that went to the
    // wrong timer would show in timer 1.
    record().timer(1) = {1, 5, 0x7F, 6, 0, 1, 0, {}};
    record().timer(2) = {1, 5, 0x7F, 7, 0, 1, 0, {}};
    record().timer(3) = {1, 5, 0, 0, 0, 0, 0, {}};
    createProjectFile(state.doc.projectPath, state.doc.record);
    form = std::make_unique<Ttriggerdetailsform>(state, *link, messages);
    Tcompileform compileform(state.doc, settings, *link, messages, clock, pump);
    CompilePage compilePage(compileform, state);
    OpenDetailsOnIncompleteEvent compileThenDetails(compilePage, state);
    TriggerDetailsPage detailsPage(*form);
    PageLoop loop(state, pump);
    loop.registerPage(kPageDownload, compileThenDetails);
    loop.registerPage(kPageTriggerDetails, detailsPage);

    bool sawDetails = false;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // There is no flag for this dialog: the button is clicked at each tick for as long as the
        // dialog is visible.
        if (compileform.isVisible()) {
            QTest::mouseClick(compileform.findChild<QPushButton*>("downloadbut"), Qt::LeftButton);
        } else if (form->isVisible() && !sawDetails) {
            sawDetails = true;
            // Timer 3 is row 2. The selection is checked before typing, as the rest of the test
            // makes sense only on this row.
            ASSERT_EQ(grid("timergrid")->currentRow(), 2);
            QApplication::setActiveWindow(form.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            auto* time = child<StartTimeEdit>("starttime");
            time->setFocus();
            ASSERT_TRUE(time->hasFocus());
            time->setFieldText("");
            QTest::keyClicks(time, "18:45");
            // The time is valid, so Tab may leave the field, unlike after a refused time, when the
            // focus stays.
            QTest::keyClick(time, Qt::Key_Tab);
            EXPECT_FALSE(time->hasFocus());
            EXPECT_EQ(record().timer(3).hour, 18);
            EXPECT_EQ(record().timer(3).minute, 45);
            // Timer 1 is the one a panel still standing on the first row would have changed, so
            // its record and its cell are both checked.
            EXPECT_EQ(record().timer(1).hour, 6);
            EXPECT_EQ(record().timer(1).minute, 0);
            EXPECT_EQ(time->fieldText(), "18:45");
            EXPECT_EQ(cell("timergrid", 3, 1), "18:45");
            EXPECT_EQ(cell("timergrid", 1, 1), "06:00");
            // The view is left without CLOSE, because timer 3 still has no day and no file and the
            // check for completeness would hold it open.
            form->done(QDialog::Rejected);
        }
    });
    driver.start(10);
    QTimer::singleShot(20000, &compileform, [&] {
        compileform.done(QDialog::Rejected);
        form->done(QDialog::Rejected);
    });
    state.nextPage = kPageDownload;
    loop.run(kPageDownload);
    EXPECT_TRUE(sawDetails);
}

// Every other way that moves the view's selection also moves what its panel
// edits: the main window's refresh, a page change, a delete.
TEST_F(TriggerDetailsFormTest, ThePanelEditsTheRowItShowsSelected)
{
    bindFile(1, "a.mp3");
    // Each kind has two events with different values, so an edit that goes to the wrong one can be
    // seen in the other. Their files and priorities are complete.
    record().hardware(1) = {1, 0, 3, 0, 1, 0, {}};
    record().hardware(5) = {1, 0, 7, 0, 1, 0, {}};
    record().timer(2) = {1, 5, 0x01, 6, 0, 1, 0, {}};
    record().timer(9) = {1, 5, 0x01, 9, 0, 1, 0, {}};
    state.currentKind = kKindHardwareTrigger;
    state.currentEvent = 5;
    open();

    // The main window's command refresh selects trigger 1.
    form->selectFirstTrigger();
    // The key must raise trigger 1 from 3 to 4. Had the panel stayed on trigger 5, its 7 would
    // have become 8.
    QTest::keyClick(child<QComboBox>("triggerpriority"), Qt::Key_Down);
    EXPECT_EQ(record().hardware(1).priority, 4);
    EXPECT_EQ(record().hardware(5).priority, 7);

    // Timer page reached by a page change, then a day ticked.
    tabs()->setCurrentIndex(1);
    clickRow("timergrid", 9);
    // Leaving the page and coming back must keep timer 9 both selected and edited. Tuesday is bit
    // 1, so its days go from 0x01 to 0x03, while timer 2 keeps 0x01.
    tabs()->setCurrentIndex(0);
    tabs()->setCurrentIndex(1);
    QTest::mouseClick(child<QCheckBox>("timerday2"), Qt::LeftButton);
    EXPECT_EQ(record().timer(9).days, 0x03);
    EXPECT_EQ(record().timer(2).days, 0x01);

    // After deleting timer 9 the panel shows the empty slot 9 and edits nothing else.
    popupOn("timergrid", "popupschedule", 9);
    messages.answers.push_back(true);
    action("DeleteSelectedSchedule")->trigger();
    EXPECT_EQ(record().timer(9).programmed, 0);
    EXPECT_EQ(record().timer(2).days, 0x01);
    // The selection stays on the emptied slot, so its panel must be locked; otherwise a time typed
    // now would have no timer to go to.
    EXPECT_FALSE(child<QWidget>("starttime")->isEnabled());
}

}  // namespace
