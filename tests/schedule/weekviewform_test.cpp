// The week view: a programmed timer shows as a block, a double-click on it
// opens the trigger details view on that timer, and a damaged project is
// listed, not drawn outside the grid.
#include "details/detailsformfixture.h"
#include "support/runprogram.h"
#include "schedule/weekpicture_qt.h"
#include "schedule/weekviewform.h"
#include "ui/translation.h"
#include "wizard/wizardfixture.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace vorn {
namespace {

using namespace schedule;

// Drives the week window as a user would and checks what it says, lists, paints and exports. The
// constructor gives the tests one common start: two timers at 07:55 that meet on Monday, held in
// the open record and in a project file on disk. A test that builds the week window fixes its
// clock with setNow() before showing it, so the expected dates hold on whatever day the tests run.
// Results are read back from child widgets found by name, from the shared state and from the boxes
// collected in messages.
class WeekViewTest : public test::DetailsFormTest {
protected:
    // 30 s are 480000 bytes; at 417 bytes a frame that is 1151 whole frames, a little short of 30
    // s, hence the one frame more.
    WeekViewTest()
    {
        // 16000 bytes of 128 kbit/s frames make a second: a 30 s gong.
        dltest::bindAudio(record(), 1, wiztest::writeMp3(dir / "gong.mp3", 30 * 16000 / 417 + 1));
        // Bit 0x01 is Monday, so 0x1F runs from Monday to Friday and the two timers meet on Monday
        // only.
        setTimer(3, 7, 55, 0x1F, 1, 2, "First lesson");
        setTimer(4, 7, 55, 0x01, 1, 9, "Assembly");  // the same minute on Monday
        // Written last so that the file holds both timers. A timer that a test sets afterwards is
        // in the open record alone.
        createProjectFile(state.doc.projectPath, state.doc.record);
    }
    // Replaces the whole entry, so nothing of an earlier setting stays behind. The values are not
    // checked, which lets a test store an hour of 30; they must fit a byte, as the casts would
    // turn 256 into 0.
    void setTimer(int n, int h, int m, std::uint8_t days, int audio, int priority, const char* text)
    {
        TimerEntry& t = record().timer(static_cast<std::size_t>(n));
        t = {1, static_cast<std::uint8_t>(priority), days, static_cast<std::uint8_t>(h),
             static_cast<std::uint8_t>(m), static_cast<std::uint8_t>(audio), 0, {}};
        t.description.assignCut(text);
    }
    // Callers take the first line with value(0), which is an empty string for an empty list: the
    // comparison then fails, but nothing crashes.
    static QStringList items(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

// Opens the window twice, leaving it by a double-click and then by its close button. detailsShown
// counts over both rounds, so it must still be 1 at the end.
TEST_F(WeekViewTest, ShowsABlockAndADoubleClickOpensTheTimerInTheDetailsView)
{
    Tweekviewform week(state.doc, messages);
    // At 09:00 this Friday's 07:55 has passed, so the next firing is on Monday, 2027-03-29.
    week.setNow([] { return LocalTime{2027, 3, 26, 9, 0}; });  // a Friday
    form = std::make_unique<Ttriggerdetailsform>(state, *link, messages);

    int blockSeen = 0;
    // Queued before the window opens, because showWeekThenDetails() returns only once the window
    // is left; the step runs from the event loop inside that call.
    QTimer::singleShot(0, &week, [&] {
        auto* canvas = week.findChild<WeekCanvas*>("weekcanvas");
        ASSERT_NE(canvas, nullptr);
        // Timer 4 gives way to timer 3 on Monday, yet has a block of its own. Clicking that block
        // shows that the click picks the timer under it, not the one that plays.
        const QRect block = canvas->timerBlock(4);
        blockSeen = !block.isEmpty() && canvas->rect().contains(block);
        // What the side panel says.
        EXPECT_EQ(items(week.findChild<QListWidget*>("nextlist")).value(0), "2027-03-29 07:55  Mo  Timer 3");
        EXPECT_EQ(items(week.findChild<QListWidget*>("findinglist")),
                  QStringList{"Timers 3 and 4 are both set to 07:55 on Mo (priorities 2 and 9); timer 3 plays, as "
                              "priority 2 overrides a greater number."});
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, block.center());
    });
    int detailsShown = 0;
    showWeekThenDetails(week, state, [&](std::uint8_t page) {
        EXPECT_EQ(page, kPageTriggerDetails);
        ++detailsShown;
        form->show();
    });
    // Also fails if the queued step never ran, as blockSeen starts at 0.
    EXPECT_TRUE(blockSeen);
    ASSERT_EQ(detailsShown, 1);
    EXPECT_EQ(child<QTabWidget>("TriggerPageform")->currentIndex(), kKindTimer);
    EXPECT_EQ(static_cast<DetailsGrid*>(grid("timergrid"))->selectedSlot(), 4);
    EXPECT_EQ(state.currentEvent, 4);

    // Closed without a choice: the details view is not opened.
    QTimer::singleShot(0, &week, [&] { week.findChild<QPushButton*>("closebut")->click(); });
    showWeekThenDetails(week, state, [&](std::uint8_t) { ++detailsShown; });
    EXPECT_EQ(detailsShown, 1);
}

TEST_F(WeekViewTest, ExportCalendarWritesWhatVornctlWrites)
{
    Tweekviewform week(state.doc, messages);
    // The same moment goes to vornctl as --from below; different starts could give the two files
    // different events.
    const LocalTime now{2027, 3, 26, 9, 0};
    week.setNow([now] { return now; });
    const std::string ics = dir / "bells.ics";
    week.chooseCalendarPath = [&]() -> std::optional<std::string> { return ics; };
    week.refresh();
    week.show();
    auto* button = week.findChild<QPushButton*>("calendarbut");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
    button->click();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Calendar written to " + ics + " (2 timers).");
    const std::string written = test::readWhole(ics);
    // vornctl writes the same events from the same moment.
    const std::string copy = dir / "vornctl.ics";
    // Runs as a separate program, so it knows the timers only from the project file that the
    // constructor wrote.
    const test::ProgramRun run =
        test::vornctl({"schedule", state.doc.projectPath, "--from", "2027-03-26 09:00", "--ics", copy});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Calendar written to " + copy + " (2 timers)\n");
    // DTSTAMP tells when a calendar file was made, so it may differ between the two runs;
    // everything else has to match.
    auto withoutStamps = [](std::string text) {
        std::string out;
        std::size_t at = 0;
        while (at < text.size()) {
            // Without a further line break find() gives npos, and min() makes that the text's end.
            // For "A\nB" the lines end at 1 and 3; at then becomes 4, past the size of 3, and the
            // loop stops.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            const std::string line = text.substr(at, end - at);
            if (line.rfind("DTSTAMP", 0) != 0)
                out += line + "\n";
            at = end + 1;
        }
        return out;
    };
    // Two files without events would be equal as well, so the comparison counts only if there is
    // one.
    EXPECT_NE(written.find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_EQ(withoutStamps(written), withoutStamps(test::readWhole(copy)));

    // A file that cannot be written is said, and nothing else.
    messages.boxes.clear();
    // The folder does not exist, so the file cannot be created. The boxes were emptied before, so
    // the one box found below belongs to this click.
    week.chooseCalendarPath = [&]() -> std::optional<std::string> { return dir / "no such folder/x.ics"; };
    button->click();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
}

// In German the view and its message say what core put together in German;
// the calendar file, like vornctl, stays English.
TEST_F(WeekViewTest, InGermanTheViewIsGermanAndTheCalendarFileEnglish)
{
    // Declared before the window, so it is destroyed after it. The destructor also runs when an
    // ASSERT leaves the test early, which keeps German out of the tests that follow.
    struct German {
        German() { installTranslations(*qApp, VORN_BINARY_DIR "/translations", {"de"}); }
        ~German() { removeTranslations(); }
    } german;
    // Stops here if German did not load, as the German texts below would then all fail for that
    // one reason.
    ASSERT_EQ(programLanguage(), "de");
    Tweekviewform week(state.doc, messages);
    week.setNow([] { return LocalTime{2027, 3, 26, 9, 0}; });
    const std::string ics = dir / "bells.ics";
    week.chooseCalendarPath = [&]() -> std::optional<std::string> { return ics; };
    week.refresh();
    week.show();
    EXPECT_EQ(week.findChild<QLabel*>("nextfrom")->text(), "Nach der Uhr des PCs, ab 2027-03-26 09:00:");
    EXPECT_EQ(items(week.findChild<QListWidget*>("nextlist")).value(0), "2027-03-29 07:55  Mo  Zeitgeber 3");
    EXPECT_EQ(items(week.findChild<QListWidget*>("findinglist")),
              QStringList{QString::fromUtf8("Die Zeitgeber 3 und 4 sind beide am Mo auf 07:55 gestellt (Prioritäten "
                                            "2 und 9); Zeitgeber 3 spielt, da Priorität 2 eine größere Zahl "
                                            "übertrifft.")});
    const QString spoken = week.findChild<WeekCanvas*>("weekcanvas")->accessibleName();
    EXPECT_TRUE(spoken.startsWith("Zeitgeber 3, ") && spoken.contains("Audiodatei: gong.mp3")
                && spoken.contains(QString::fromUtf8("Priorität: 2")))
        << spoken.toStdString();

    week.findChild<QPushButton*>("calendarbut")->click();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "Kalender in " + ics + " geschrieben (2 Zeitgeber).");
    const std::string written = test::readWhole(ics);
    // German is still installed at this point, so English here shows that the export does not
    // follow the window's language.
    EXPECT_NE(written.find("SUMMARY:Timer 3: First lesson"), std::string::npos) << written;
    EXPECT_NE(written.find("Priority 2"), std::string::npos) << written;
    EXPECT_EQ(written.find("Zeitgeber"), std::string::npos) << written;
}

TEST_F(WeekViewTest, CountsFromTheUnitsClockWhenAsked)
{
    Tweekviewform week(state.doc, messages);
    week.setNow([] { return LocalTime{2027, 3, 26, 9, 0}; });
    // A Monday, five minutes after 07:55. From this clock the next firing is Tuesday's, from the
    // PC's it is Monday's, so the list's first line tells which clock was used.
    std::optional<LocalTime> unitTime = LocalTime{2027, 3, 29, 8, 0};
    // Captured by reference: the reset() further down changes what the next click gets.
    week.setUnitClock([&] { return unitTime; });
    week.refresh();
    week.show();
    auto* button = week.findChild<QPushButton*>("unitclockbut");
    auto* from = week.findChild<QLabel*>("nextfrom");
    // Having a unit clock at hand does not switch to it; only the button does.
    EXPECT_EQ(from->text(), "From the PC's clock, 2027-03-26 09:00:");
    button->click();
    EXPECT_EQ(from->text(), "From the unit's clock, 2027-03-29 08:00:");
    EXPECT_EQ(items(week.findChild<QListWidget*>("nextlist")).value(0), "2027-03-30 07:55  Tu  Timer 3");
    unitTime.reset();
    button->click();
    EXPECT_EQ(from->text(), "The unit did not answer, or has no clock. From the PC's clock, 2027-03-26 09:00:");
}

TEST_F(WeekViewTest, TheDetailsViewsTimerPageOpensTheWeekAndShowsTheChosenTimer)
{
    open();
    auto* weekbut = child<QPushButton>("weekbut");
    EXPECT_TRUE(weekbut->isHidden());
    // Takes the place of the week window and answers with timer 3 as the one chosen there.
    form->setWeekCommand([] { return 3; });
    child<QTabWidget>("TriggerPageform")->setCurrentIndex(kKindTimer);
    EXPECT_FALSE(weekbut->isHidden());
    weekbut->click();
    EXPECT_EQ(static_cast<DetailsGrid*>(grid("timergrid"))->selectedSlot(), 3);
    EXPECT_EQ(state.currentEvent, 3);
}

TEST_F(WeekViewTest, ADamagedProjectIsListedAndNothingLeavesTheGrid)
{
    // 0xFF is the seven real days, 0x7F, plus the bit 0x80, so only that one bit is reported.
    setTimer(7, 30, 75, 0xFF, 99, 0, "");          // hour, minute, day bit 0x80, audio slot: all damaged
    // The last minute of a day here and the first minute in timer 9 test both ends of the grid,
    // where a block would stick out first.
    setTimer(8, 23, 59, 0x40, 1, 250, "Late");      // Sunday 23:59 plays into Monday
    setTimer(9, 0, 0, 0x7F, 0, 1, "");              // every day, no sound
    Tweekviewform week(state.doc, messages);
    week.setNow([] { return LocalTime{2027, 3, 26, 9, 0}; });
    week.refresh();
    week.show();
    const QStringList findings = items(week.findChild<QListWidget*>("findinglist"));
    // Looks for single lines, as the list also holds others, such as the clash of timers 3 and 4.
    for (const char* text : {"Timer 7 holds the time 30:75, which no clock has.",
                             "Timer 7 holds the day bit 0x80, which is no day of the week.",
                             "Timer 7 names audio file 99, beyond the 62 the unit holds.",
                             "Timer 9 has no sound file."})
        EXPECT_TRUE(findings.contains(text)) << text << "\n" << findings.join("\n").toStdString();
    // Timer 7 has valid day bits too, but no day has a 30:75, so it must not fire at all.
    for (const Firing& f : week.plan().firings)
        EXPECT_NE(f.timer, 7);

    // Painted small and large, every block lies inside the grid, and nothing
    // is painted outside the picture's area.
    for (const QSize size : {QSize(300, 200), QSize(1400, 900)}) {
        // Leaves a 20 px margin around the area. For 300 x 200 the image is 340 x 240 and the area
        // covers rows 20 to 219.
        QImage image(size + QSize(40, 40), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        const QRectF area(20, 20, size.width(), size.height());
        const WeekPicture picture(week.plan(), area, QFont("Liberation Sans", 9), WeekColours::forPaper(), &image);
        QPainter painter(&image);
        picture.paint(painter);
        painter.end();
        for (std::size_t i = 0; i < week.plan().firings.size(); ++i) {
            const QRectF r = picture.blockRect(i);
            // An empty rectangle is accepted as a firing without a block; the 0.01 allows for
            // rounding in floating-point coordinates.
            EXPECT_TRUE(r.isEmpty() || picture.gridRect().adjusted(-0.01, -0.01, 0.01, 0.01).contains(r)) << i;
        }
        // Checks the outermost rows and those touching the area, 0, 19, 220 and 239 in the small
        // image. ASSERT stops at the first painted pixel instead of reporting hundreds.
        for (int x = 0; x < image.width(); ++x)
            for (int y : {0, 19, image.height() - 20, image.height() - 1})
                ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::magenta)) << x << "," << y;
    }
}

}  // namespace
}  // namespace vorn
