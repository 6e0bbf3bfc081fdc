// The "Week" view: the timers of the open project as a week picture (seven
// day columns against the hours in use), with the next firings, the findings
// and the coming clock change beside it. Hovering a block tells its timer; a
// double-click (or Enter on the selected block) opens that timer in the
// trigger details view. The window shows what the core in this folder decided.
#pragma once

#include "audio/audioinfo.h"
#include "base/messages.h"
#include "project/appstate.h"
#include "schedule/calendar.h"
#include "schedule/weekplan.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace vorn {

// The window's texts, translated in context vorn::Tweekviewform.
inline constexpr const char* kWeekCaption = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "Week");
inline constexpr const char* kWeekNextTitle = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "Next firings");
inline constexpr const char* kWeekFindingsTitle = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "Findings");
inline constexpr const char* kWeekClockTitle = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "Clock change");
inline constexpr const char* kWeekNoFindings =
    QT_TRANSLATE_NOOP("vorn::Tweekviewform", "No findings: every timer has a day, a sound and a minute of its own.");
inline constexpr const char* kWeekNothingNext = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "No timer fires.");
// %1: the moment the next firings are counted from.
inline constexpr const char* kWeekFromPc = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "From the PC's clock, %1:");
inline constexpr const char* kWeekFromUnit = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "From the unit's clock, %1:");
inline constexpr const char* kWeekNoUnitClock =
    QT_TRANSLATE_NOOP("vorn::Tweekviewform", "The unit did not answer, or has no clock. ");
// A next firing: %1 the moment, %2 the day, %3 the timer.
inline constexpr const char* kWeekNextLine = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "%1  %2  Timer %3");
inline constexpr const char* kWeekUnitClockCaption = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "From the &unit's clock");
inline constexpr const char* kWeekUnitClockHint =
    QT_TRANSLATE_NOOP("vorn::Tweekviewform", "Read the unit's clock and count the next firings from it.");
inline constexpr const char* kWeekCanvasHint =
    QT_TRANSLATE_NOOP("vorn::Tweekviewform",
                      "Each block is a timer's sound, as long as it plays. Double-click a block (or press Enter on it) "
                      "to open that timer in the trigger details.");
inline constexpr const char* kWeekCloseCaption = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "CLOSE");
inline constexpr const char* kWeekCalendarCaption = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "&Export Calendar ...");
inline constexpr const char* kWeekCalendarHint = QT_TRANSLATE_NOOP(
    "vorn::Tweekviewform",
    "Write the timers to an iCalendar file (.ics), one weekly event per timer, for a calendar program.");
inline constexpr const char* kWeekCalendarTitle = QT_TRANSLATE_NOOP("vorn::Tweekviewform", "Export Calendar");
inline constexpr const char* kWeekCalendarFilter =
    QT_TRANSLATE_NOOP("vorn::Tweekviewform", "iCalendar files (*.ics);;All files (*)");

// The picture as a widget: paints, tells the timer under the mouse, and lets
// the keyboard walk the blocks (arrow keys, Home, End) and open one (Enter).
class WeekCanvas : public QWidget {
    Q_OBJECT
public:
    explicit WeekCanvas(QWidget* parent = nullptr);
    // plan, record and sounds must outlive the canvas or the next call.
    void setPlan(const schedule::WeekPlan* plan, const ProjectRecord* record, const schedule::SoundTable* sounds);
    // The rectangle of the first block of timer n; empty when it has none.
    QRect timerBlock(int n) const;
    int selectedFiring() const { return selected_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void timerActivated(int timer);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int firingAt(const QPoint& point) const;
    // Names the canvas after its selected block, so that a screen reader
    // says the block the keys moved to.
    void nameSelected();

    const schedule::WeekPlan* plan_ = nullptr;
    const ProjectRecord* record_ = nullptr;
    const schedule::SoundTable* sounds_ = nullptr;
    int selected_ = -1;
};

class Tweekviewform : public QDialog {
    Q_OBJECT
public:
    Tweekviewform(const ProjectDocument& doc, Messages& messages, QWidget* parent = nullptr);
    ~Tweekviewform() override;

    // Where "now" comes from for the next firings and the clock change
    // (the PC's clock unless set).
    void setNow(std::function<schedule::LocalTime()> now) { now_ = std::move(now); }

    // How to read the unit's clock: nothing when no unit answers or it has
    // no clock. With it the view offers to count from the unit's clock.
    void setUnitClock(std::function<std::optional<schedule::LocalTime>()> read);

    // Reads the project again (the sounds with the busy cursor) and redraws.
    void refresh();
    // Shows the view modally; returns the timer to open in the details view,
    // 0 when the view was closed.
    int showWeek();

    const schedule::WeekPlan& plan() const { return *plan_; }

    // Where Export Calendar writes; the file dialog unless set (tests).
    std::function<std::optional<std::string>()> chooseCalendarPath;

private:
    void openTimer(int timer);
    void useUnitClock();
    void exportCalendar();

    const ProjectDocument& doc_;
    Messages& messages_;
    std::function<schedule::LocalTime()> now_;
    std::function<std::optional<schedule::LocalTime>()> unitClock_;
    std::optional<schedule::LocalTime> unitNow_;  // read by the user's request, until the view closes
    bool unitFailed_ = false;
    TAudioInfo info_;
    std::unique_ptr<schedule::SoundTable> sounds_;
    std::unique_ptr<schedule::WeekPlan> plan_;
    int chosen_ = 0;

    WeekCanvas* weekcanvas_;
    QLabel* nextfrom_;
    QListWidget* nextlist_;
    QListWidget* findinglist_;
    QLabel* clocknote_;
    QPushButton* unitclockbut_;
    QPushButton* calendarbut_;
    QPushButton* closebut_;
};

// The main window's command: shows the week, and opens the timer the user
// double-clicked in the trigger details view through runPages.
void showWeekThenDetails(Tweekviewform& week, AppState& state, const std::function<void(std::uint8_t)>& runPages);

}  // namespace vorn
