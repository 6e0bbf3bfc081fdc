/*
 * Shows the week plan in a modal dialog: a canvas with the firings as blocks, and beside it the
 * next firings, the findings and the clock change. The dialog owns the sounds and the plan;
 * refresh() fills them and hands the canvas pointers to them, then fills the lists from the same
 * data. The canvas keeps one selected firing as an index into the plan, moved by mouse or keys,
 * and signals the timer to open. That signal closes the dialog, and showWeek() returns the timer
 * to its caller.
 */
#include "schedule/weekviewform.h"

#include "schedule/weeklayout.h"
#include "schedule/weekpicture_qt.h"
#include "ui/accessible.h"
#include "schedule/icalexport.h"
#include "ui/projectfiledialog.h"
#include "ui/translation.h"
#include "ui/working.h"

#include "base/fileerror.h"
#include "base/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace vorn {

using namespace schedule;

namespace {

QString qt(const std::string& s)
{
    return QString::fromStdString(s);
}

// A text of the window in the program's language.
QString weekText(const char* text)
{
    // The canvas uses this too, since the header marks all of these texts for the dialog's
    // translation context.
    return Tweekviewform::tr(text);
}

QLabel* heading(const char* text, QWidget* parent)
{
    auto* label = new QLabel(weekText(text), parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

// --- WeekCanvas -------------------------------------------------------------

WeekCanvas::WeekCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Hovering needs no tracking: the tool tip event brings its own position.
    setMouseTracking(false);
    setToolTip(weekText(kWeekCanvasHint));
    setAccessibleName(weekText(kWeekCaption));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

// The selection goes back to the first firing, because an index into the former plan may mean
// another firing in the new one or lie past its end.
void WeekCanvas::setPlan(const WeekPlan* plan, const ProjectRecord* record, const SoundTable* sounds)
{
    plan_ = plan;
    record_ = record;
    sounds_ = sounds;
    selected_ = plan_ && !plan_->firings.empty() ? 0 : -1;
    nameSelected();
    update();
}

void WeekCanvas::nameSelected()
{
    if (!plan_ || selected_ < 0 || selected_ >= static_cast<int>(plan_->firings.size())) {
        setAccessibleName(weekText(kWeekCaption));
        return;
    }
    // The record and the sounds are set together with the plan, so the check of plan_ above covers
    // all three.
    setAccessibleName(qt(spokenFiring(*record_, *sounds_, *plan_, plan_->firings[static_cast<std::size_t>(selected_)])));
}

QSize WeekCanvas::sizeHint() const
{
    // Sizes are counted in text lines, so the canvas grows with the font.
    const int line = fontMetrics().height();
    return {line * 48, line * 30};
}

QSize WeekCanvas::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 26, line * 16};
}

// The picture is built with the same rectangle, font and palette as in paintEvent, so the result
// matches what is on the screen. Firings are sorted by week minute, so the first match is the
// timer's earliest block in the week.
QRect WeekCanvas::timerBlock(int n) const
{
    if (!plan_)
        return {};
    const WeekPicture picture(*plan_, QRectF(rect()).adjusted(4, 4, -4, -4), font(),
                              WeekColours::fromPalette(palette()), this);
    for (std::size_t i = 0; i < plan_->firings.size(); ++i)
        if (plan_->firings[i].timer == n)
            return picture.blockRect(i).toAlignedRect();
    return {};
}

// Gives an index into plan_->firings, or a negative value when no block is hit. The 4 pixel margin
// must stay equal to the one in paintEvent, or clicks would land beside the painted blocks.
int WeekCanvas::firingAt(const QPoint& point) const
{
    if (!plan_)
        return -1;
    const WeekPicture picture(*plan_, QRectF(rect()).adjusted(4, 4, -4, -4), font(),
                              WeekColours::fromPalette(palette()), this);
    return picture.firingAt(point);
}

void WeekCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!plan_)
        return;
    const WeekPicture picture(*plan_, QRectF(rect()).adjusted(4, 4, -4, -4), font(),
                              WeekColours::fromPalette(palette()), this);
    picture.paint(painter);
    // The dashed frame shows the keyboard's position, so it is left out while the focus is
    // elsewhere.
    if (hasFocus() && selected_ >= 0) {
        const QRectF r = picture.blockRect(static_cast<std::size_t>(selected_));
        if (!r.isEmpty()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            // The frame lies one pixel outside the block and is cut at the grid, so a block at the
            // edge does not draw over the labels.
            painter.drawRect(r.adjusted(-1, -1, 1, 1).intersected(picture.gridRect()));
        }
    }
}

bool WeekCanvas::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && plan_) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int i = firingAt(help->pos());
        // Between the blocks the canvas's general hint is shown instead of a firing's tip.
        if (i >= 0)
            QToolTip::showText(help->globalPos(),
                               qt(firingTip(*record_, *sounds_, *plan_, plan_->firings[static_cast<std::size_t>(i)])),
                               this);
        else
            QToolTip::showText(help->globalPos(), toolTip(), this);
        return true;
    }
    return QWidget::event(e);
}

void WeekCanvas::mousePressEvent(QMouseEvent* e)
{
    const int i = firingAt(e->pos());
    // A press beside the blocks leaves the selection as it is.
    if (i >= 0) {
        selected_ = i;
        nameSelected();
        update();
    }
    QWidget::mousePressEvent(e);
}

// Qt sends an ordinary press before the double-click, so the block is already selected here.
void WeekCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int i = firingAt(e->pos());
    if (i >= 0 && plan_)
        emit timerActivated(plan_->firings[static_cast<std::size_t>(i)].timer);
}

// Arrow keys walk the firings in the plan's order, by time through the week, not by their place on
// the screen. Keys not used here go to QWidget, which passes them on to the dialog, so Escape
// still closes it.
void WeekCanvas::keyPressEvent(QKeyEvent* e)
{
    const int count = plan_ ? static_cast<int>(plan_->firings.size()) : 0;
    if (count == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // Stops at the ends without wrapping: with 5 firings, Right on index 4 gives min(5, 4) =
        // 4, and Left on index 0 gives max(-1, 0) = 0.
        selected_ = std::min(selected_ + 1, count - 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        selected_ = std::max(selected_ - 1, 0);
        break;
    case Qt::Key_Home:
        selected_ = 0;
        break;
    case Qt::Key_End:
        selected_ = count - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selected_ >= 0)
            emit timerActivated(plan_->firings[static_cast<std::size_t>(selected_)].timer);
        // Leaves before the tip is shown, since the signal has the dialog close.
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // Every case that gets here has set an index from 0 to count - 1, so the accesses below need
    // no check.
    nameSelected();
    // The selected block's tip, where the keyboard user can read it.
    const Firing& f = plan_->firings[static_cast<std::size_t>(selected_)];
    const WeekPicture picture(*plan_, QRectF(rect()).adjusted(4, 4, -4, -4), font(),
                              WeekColours::fromPalette(palette()), this);
    QToolTip::showText(mapToGlobal(picture.blockRect(static_cast<std::size_t>(selected_)).center().toPoint()),
                       qt(firingTip(*record_, *sounds_, *plan_, f)), this);
    update();
}

// --- Tweekviewform ----------------------------------------------------------

Tweekviewform::Tweekviewform(const ProjectDocument& doc, Messages& messages, QWidget* parent)
    : QDialog(parent), doc_(doc), messages_(messages), now_(pcNow), sounds_(std::make_unique<SoundTable>()),
      plan_(std::make_unique<WeekPlan>())
{
    setObjectName("weekviewform");
    setWindowTitle(weekText(kWeekCaption));
    setSizeGripEnabled(true);

    weekcanvas_ = new WeekCanvas(this);
    weekcanvas_->setObjectName("weekcanvas");
    connect(weekcanvas_, &WeekCanvas::timerActivated, this, &Tweekviewform::openTimer);

    auto* side = new QWidget(this);
    auto* v = new QVBoxLayout(side);
    v->setContentsMargins(0, 0, 0, 0);
    QLabel* nextTitle = heading(kWeekNextTitle, side);
    v->addWidget(nextTitle);
    nextfrom_ = new QLabel(side);
    nextfrom_->setObjectName("nextfrom");
    nextfrom_->setWordWrap(true);
    v->addWidget(nextfrom_);
    unitclockbut_ = new QPushButton(weekText(kWeekUnitClockCaption), side);
    unitclockbut_->setObjectName("unitclockbut");
    unitclockbut_->setToolTip(weekText(kWeekUnitClockHint));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in one of the
    // lists would then press one.
    unitclockbut_->setAutoDefault(false);
    // Hidden until setUnitClock() brings a way to read the clock.
    unitclockbut_->setVisible(false);
    connect(unitclockbut_, &QPushButton::clicked, this, &Tweekviewform::useUnitClock);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(unitclockbut_);
    unitRow->addStretch();
    v->addLayout(unitRow);
    nextlist_ = new QListWidget(side);
    nextlist_->setObjectName("nextlist");
    nameByLabel(nextTitle, nextlist_);
    v->addWidget(nextlist_, 3);
    QLabel* findingsTitle = heading(kWeekFindingsTitle, side);
    v->addWidget(findingsTitle);
    findinglist_ = new QListWidget(side);
    findinglist_->setObjectName("findinglist");
    nameByLabel(findingsTitle, findinglist_);
    findinglist_->setWordWrap(true);
    // Together with the word wrap this shows long findings whole instead of ending them in dots.
    findinglist_->setTextElideMode(Qt::ElideNone);
    v->addWidget(findinglist_, 3);
    v->addWidget(heading(kWeekClockTitle, side));
    clocknote_ = new QLabel(side);
    clocknote_->setObjectName("clocknote");
    clocknote_->setWordWrap(true);
    clocknote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    clocknote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    v->addWidget(clocknote_, 2);
    closebut_ = new QPushButton(weekText(kWeekCloseCaption), side);
    closebut_->setObjectName("closebut");
    closebut_->setAutoDefault(false);
    // Closing by reject leaves chosen_ at the 0 that showWeek() set, which means no timer to open.
    connect(closebut_, &QPushButton::clicked, this, &QDialog::reject);
    calendarbut_ = new QPushButton(weekText(kWeekCalendarCaption), side);
    calendarbut_->setObjectName("calendarbut");
    calendarbut_->setToolTip(weekText(kWeekCalendarHint));
    calendarbut_->setAutoDefault(false);
    connect(calendarbut_, &QPushButton::clicked, this, &Tweekviewform::exportCalendar);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calendarbut_);
    buttons->addStretch();
    buttons->addWidget(closebut_);
    v->addLayout(buttons);

    const int line = fontMetrics().height();
    side->setMinimumWidth(line * 16);
    // With its width limited, the side column leaves the extra room of a larger window to the
    // canvas.
    side->setMaximumWidth(line * 24);

    auto* h = new QHBoxLayout(this);
    h->addWidget(weekcanvas_, 1);
    h->addWidget(side);
    // Set by hand because the close button is created before the calendar button; by creation
    // order, Tab would reach them against their order on the screen.
    setTabOrder(weekcanvas_, unitclockbut_);
    setTabOrder(unitclockbut_, nextlist_);
    setTabOrder(nextlist_, findinglist_);
    setTabOrder(findinglist_, calendarbut_);
    setTabOrder(calendarbut_, closebut_);
    resize(line * 66, line * 36);
}

Tweekviewform::~Tweekviewform() = default;

void Tweekviewform::refresh()
{
    {
        BusyCursor busy;
        *sounds_ = analyseSounds(doc_.record, info_);
        *plan_ = buildWeekPlan(doc_.record, *sounds_);
    }
    // The plan was overwritten in place, so the canvas must be told at once: its selected index
    // may no longer fit.
    weekcanvas_->setPlan(plan_.get(), &doc_.record, sounds_.get());

    // One moment serves the caption, the next firings and the clock change, so the three agree. A
    // clock read from the unit goes before now_.
    const LocalTime now = unitNow_ ? *unitNow_ : now_();
    nextfrom_->setText((unitFailed_ ? weekText(kWeekNoUnitClock) : QString())
                       + weekText(unitNow_ ? kWeekFromUnit : kWeekFromPc).arg(qt(localTimeText(now))));
    nextlist_->clear();
    const auto upcoming = nextFirings(*plan_, now, 10);
    if (upcoming.empty())
        nextlist_->addItem(weekText(kWeekNothingNext));
    for (const UpcomingFiring& u : upcoming) {
        // The first arg call fills %1 and %2 in one go, which leaves %3 for the timer. The list
        // given as parent takes the item and deletes it at the next clear().
        auto* item = new QListWidgetItem(weekText(kWeekNextLine)
                                             .arg(qt(localTimeText(u.at)), coreText(dayShortName(u.firing.day)))
                                             .arg(u.firing.timer),
                                         nextlist_);
        item->setToolTip(qt(firingTip(doc_.record, *sounds_, *plan_, u.firing)));
    }
    findinglist_->clear();
    if (plan_->findings.empty())
        findinglist_->addItem(weekText(kWeekNoFindings));
    for (const Finding& f : plan_->findings)
        findinglist_->addItem(qt(f.text));

    // Asks for a single change. An error text comes first, then the sentence for no change, then
    // the change found; a known zone name is put before whichever it is.
    const ZoneChanges zone = nextClockChanges(*plan_, "", now, 1);
    QString note;
    if (!zone.error.empty())
        note = qt(zone.error);
    else if (zone.changes.empty())
        note = coreText(kNoClockChangeText);
    else
        note = qt(zone.changes.front().text);
    if (!zone.zone.empty())
        note = qt(zone.zone) + QStringLiteral(": ") + note;
    clocknote_->setText(note);
}

// Writes the plan of the last refresh, counted from the same clock the view uses, without
// analysing the sounds again.
void Tweekviewform::exportCalendar()
{
    const LocalTime from = unitNow_ ? *unitNow_ : now_();
    // Checked before a path is asked for, so the user does not choose a file that would not be
    // written.
    if (!firingsFitYears(*plan_, from, plan_->firings.size())) {
        messages_.beep();
        messages_.show(MessageIcon::Error, kPastLastYearText);
        return;
    }
    // Stays empty when the choice is cancelled, and the export then ends without a message.
    std::optional<std::string> path;
    if (chooseCalendarPath) {
        path = chooseCalendarPath();
    } else {
        // Proposed beside the project, named after it.
        const QString stem = QFileInfo(QString::fromStdString(doc_.projectPath)).completeBaseName();
        // A project without a folder, or whose folder is gone, falls back to the home directory.
        // The name is appended directly, so projectFolder has to end in a separator for the
        // proposal to lie inside it.
        const QString folder = doc_.projectFolder.empty() || !QFileInfo(QString::fromStdString(doc_.projectFolder)).isDir()
                                   ? QDir::homePath() + QLatin1Char('/')
                                   : QString::fromStdString(doc_.projectFolder);
        // The stem loses its last extension alone: bells.v2.dat proposes bells.v2.ics, and a
        // project without a path proposes timers.ics.
        const QString chosen = chooseSaveFile(
            this, weekText(kWeekCalendarTitle), folder + (stem.isEmpty() ? QStringLiteral("timers") : stem) + ".ics",
            weekText(kWeekCalendarFilter));
        if (!chosen.isEmpty())
            path = chosen.toStdString();
    }
    if (!path)
        return;
    // The time of writing is in UTC seconds, unlike from, which is local time.
    const std::int64_t stampUtc = QDateTime::currentSecsSinceEpoch();
    try {
        writeCalendarFile(*path, projectCalendar(doc_.record, doc_.projectPath, *plan_, *sounds_, from, stampUtc));
    } catch (const FileError& e) {
        messages_.beep();
        messages_.show(MessageIcon::Error, e.what());
        return;
    }
    messages_.show(MessageIcon::Information, calendarWrittenText(*path, *plan_) + ".");
}

void Tweekviewform::setUnitClock(std::function<std::optional<LocalTime>()> read)
{
    unitClock_ = std::move(read);
    // An empty function hides the button again.
    unitclockbut_->setVisible(bool(unitClock_));
}

// The reading is taken once and does not run on; later refreshes count from the same moment until
// showWeek() clears it. A failed reading also drops an earlier one, so refresh() falls back to
// now_ and says so.
void Tweekviewform::useUnitClock()
{
    {
        BusyCursor busy;
        unitNow_ = unitClock_ ? unitClock_() : std::nullopt;
    }
    unitFailed_ = !unitNow_;
    refresh();
}

// Each showing starts from now_ again, with the former choice and unit reading cleared before the
// refresh uses them. exec() blocks until openTimer() accepts or the user closes the view.
int Tweekviewform::showWeek()
{
    chosen_ = 0;
    unitNow_.reset();
    unitFailed_ = false;
    refresh();
    // Gives the canvas the keyboard, so the arrow keys work at once.
    weekcanvas_->setFocus();
    exec();
    return chosen_;
}

// The choice is stored before accept() ends exec(), after which showWeek() returns it.
void Tweekviewform::openTimer(int timer)
{
    chosen_ = timer;
    accept();
}

// The pages run after the week dialog has closed, not on top of it. Closing without a choice
// leaves the state untouched.
void showWeekThenDetails(Tweekviewform& week, AppState& state, const std::function<void(std::uint8_t)>& runPages)
{
    const int timer = week.showWeek();
    if (timer <= 0)
        return;
    // Kind and number are both set before runPages, so that the details page finds the chosen
    // timer. Timers run from 1 to 62, so the number fits into a byte.
    state.currentKind = kKindTimer;
    state.currentEvent = static_cast<std::uint8_t>(timer);
    runPages(kPageTriggerDetails);
}

}  // namespace vorn
