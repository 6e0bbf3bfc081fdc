/*
 * Shows a project's events on three tabbed grids in a modal dialog, and leaves through done() with
 * state_.nextPage naming the page to show next. Rows, panels and the memory gauge are drawn from
 * state_.doc.record, while state_.currentKind and state_.currentEvent carry the selection to other
 * pages and back. The handlers that edit call rememberChange() before they touch the record,
 * because undo needs its earlier state, and redraw afterwards. FormShow() sets the view up afresh
 * at each showing; New, CLOSE and Escape go through closeChecked(), which keeps the view open
 * while an event is incomplete.
 */
#include "details/triggerdetailsform.h"

#include "edit/completeness.h"
#include "details/detailstexts.h"
#include "details/griddrop_qt.h"
#include "details/gridtext.h"
#include "details/memorygauge_qt.h"
#include "details/paneledits_qt.h"
#include "details/undocommands_qt.h"
#include "edit/memoryusage.h"
#include "details/move_rs485form.h"
#include "details/move_triggerform.h"
#include "details/testplayback.h"
#include "edit/incompleteline.h"
#include "link/link.h"
#include "project/codepage.h"
#include "project/eventkinds.h"
#include "project/projectops.h"
#include "ui/altkeys.h"
#include "ui/fontscale.h"
#include "ui/messagebox.h"
#include "ui/tipspanel.h"
#include "ui/working.h"
#include "ui/windowfit.h"
#include "ui/translation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace vorn {

namespace {

namespace dt = detailstext;


// The picture strip down the left edge.
QPixmap stripPicture(int width, int height)
{
    QPixmap pm(width, height);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0x10, 0x2a, 0x5c));
    g.setColorAt(1, QColor(0x3c, 0x78, 0xc8));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(255, 255, 255, 200));
    QFont f("Liberation Sans");
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    // The origin moves near the lower edge and the axes turn a quarter to the left, so that the
    // text runs upwards. For a strip 40 wide and 498 high the baseline stands at x = 40 / 2 + 8 =
    // 28 and the text starts at y = 482.
    p.translate(width / 2 + 8, height - 16);
    p.rotate(-90);
    p.drawText(0, 0, Ttriggerdetailsform::tr("VORN - Triggers"));
    return pm;
}

}  // namespace

// ---------------------------------------------------------------------------
// Ttriggerdetailsform

Ttriggerdetailsform::Ttriggerdetailsform(AppState& state, Link& link, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      link_(link),
      messages_(messages),
      saver_(messages)
{
    setObjectName("triggerdetailsform");
    setWindowTitle(coreText(dt::kCaption));
    // The window is laid out in fixed pixels for a 9-point font, and grows
    // with a larger one.
    const auto scaledRect = [this](int x, int y, int w, int h) {
        return QRect(scaled(this, x), scaled(this, y), scaled(this, w), scaled(this, h));
    };
    // That size is also its smallest; it may be resized and maximised, and
    // the lists grow with it (anchorToWindow below).
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setMinimumSize(scaled(this, 699), scaled(this, 498));
    resize(minimumSize());

    auto* strip = new QLabel(this);
    strip->setObjectName("Image1");
    strip->setGeometry(0, 0, scaled(this, 40), height());
    strip->setPixmap(stripPicture(strip->width(), strip->height()));
    strip->setScaledContents(true);

    // The callback runs only after an undo or redo step, so it may use pages_, edits_ and memory_,
    // which are created further down. A step can change an event of another page than the one in
    // sight, hence the redraw of every kind.
    undo_ = new UndoCommands(this, state_.doc, messages_, [this] {
        for (const EventKindRow& row : kEventKinds)
            fillGrid(row.kind);
        updateMemoryUsage();
    });

    TriggerPageform_ = new QTabWidget(this);
    TriggerPageform_->setObjectName("TriggerPageform");
    TriggerPageform_->setAccessibleName(coreText(dt::kCaption));
    TriggerPageform_->setGeometry(scaledRect(48, 8, 436, 414));
    // Must exist before the loop below, since connectPage() hands each page on to edits_. The
    // pointers in pages_ are still null at this point.
    edits_ = new PanelEdits(
        state_, saver_, messages_, pages_, [this](const std::string& key) { rememberChange(key); },
        [this](EventKind kind, int n) { showRow(kind, n); }, this);
    for (const EventKindRow& row : kEventKinds) {
        // showPage() and browseClick() use an EventKind as the tab index, so kEventKinds has to
        // list the kinds in the order of their values. The pages put the undo and redo items into
        // their menus, so undo_ comes first.
        pages_[row.kind] = new EventPage(row.kind, this, undo_->undoItem(), undo_->redoItem());
        TriggerPageform_->addTab(pages_[row.kind], pages_[row.kind]->title);
        connectPage(*pages_[row.kind]);
    }
    installFieldUndoKeys(this);
    // Connected after the tabs are in: adding the first tab moves the current index from -1 to 0,
    // and the handler would then overwrite the shared selection.
    connect(TriggerPageform_, &QTabWidget::currentChanged, this, [this](int index) {
        if (!changingPage_)
            TriggerPageformChange(index);
    });

    memory_ = std::make_unique<MemoryGauge>(this);
    QWidget* memoryBox = memory_->box();
    QWidget* memoryBar = memory_->bar();
    memoryBox->setGeometry(scaledRect(48, 430, 436, 24));
    memoryBar->setGeometry(scaledRect(48, 458, 436, 16));

    auto* tips = tipsPanel(this);
    tips->setGeometry(scaledRect(492, 8, 199, 414));
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->setContentsMargins(4, 4, 4, 4);
    tip1_ = new QPlainTextEdit(tips);
    tip1_->setObjectName("tip1");
    tip1_->setReadOnly(true);
    tip1_->setFocusPolicy(Qt::NoFocus);
    tip1_->setFrameShape(QFrame::NoFrame);
    tip1_->viewport()->setAutoFillBackground(false);
    tip1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QFont tipFont = tip1_->font();
    tipFont.setPointSizeF(tipFont.pointSizeF() - 1);
    tip1_->setFont(tipFont);
    tipsLayout->addWidget(tip1_);

    Button1_ = new QPushButton(coreText(dt::kNewCaption), this);
    Button1_->setObjectName("Button1");
    Button1_->setToolTip(coreText(dt::kNewHint));
    Button1_->setGeometry(scaledRect(492, 440, 96, 30));
    // Push buttons in a QDialog are auto-default, so without this Enter in a panel's field could
    // press New or CLOSE.
    Button1_->setAutoDefault(false);
    Button2_ = new QPushButton(coreText(dt::kCloseCaption), this);
    Button2_->setObjectName("Button2");
    Button2_->setToolTip(coreText(dt::kCloseHint));
    Button2_->setGeometry(scaledRect(595, 440, 96, 30));
    Button2_->setAutoDefault(false);
    connect(Button1_, &QPushButton::clicked, this, &Ttriggerdetailsform::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &Ttriggerdetailsform::Button2Click);
    const auto& days = page(kKindTimer).days;
    // The days first: in German the buttons' letters would leave Sunday ("So.") without a key.
    giveFreeKeys(this, {days[0], days[1], days[2], days[3], days[4], days[5], days[6], Button1_, Button2_});

    // On a short screen the window may be lower than designed: the lists give
    // up the height, so that the tab bar and the buttons stay in sight and
    // nothing needs to scroll. Laid out at the lowest height, the anchors
    // grow it back to the designed one.
    const int mayBeShortBy = scaled(this, 100);
    // The minimum has to drop first, or the resize would stop at the old one. At scale 1 the
    // window goes from 498 to 398, the tab widget from 414 to 314 high, and the buttons from y =
    // 440 to 340.
    setMinimumSize(width(), height() - mayBeShortBy);
    resize(minimumSize());
    for (QWidget* w : std::initializer_list<QWidget*>{strip, TriggerPageform_, tips})
        w->resize(w->width(), w->height() - mayBeShortBy);
    for (QWidget* w : std::initializer_list<QWidget*>{memoryBox, memoryBar, Button1_, Button2_})
        w->move(w->x(), w->y() - mayBeShortBy);
    // The anchors are set while the window and the widgets stand at the lowest height together;
    // setting them before the moves above would tie them to places that do not match the window.
    anchorToWindow(this, {{strip, kGrowHeight},
                          {TriggerPageform_, kGrowWidth | kGrowHeight},
                          {memoryBox, kGrowWidth | kFollowBottom},
                          {memoryBar, kGrowWidth | kFollowBottom},
                          {tips, kFollowRight | kGrowHeight},
                          {Button1_, kFollowRight | kFollowBottom},
                          {Button2_, kFollowRight | kFollowBottom}});
    resize(width(), height() + mayBeShortBy);

    // Makes the callback for one kind. The inner function copies kind, because it is called long
    // after this parameter is gone.
    auto afterMove = [this](EventKind kind) {
        return [this, kind](bool filesChanged) {
            fillGrid(kind);
            if (filesChanged)
                updateMemoryUsage();
        };
    };
    // The dialog gets functions instead of values, so it can ask for the row selected at that
    // moment. rememberChange() runs without a key here, so each move is an undo step of its own.
    move_triggerform_ = new Tmove_triggerform(
        state_.doc, messages_, ReassignView{[this] { return selectedTriggerRow(); }, afterMove(kKindHardwareTrigger),
                                         [this] { rememberChange(); }},
        this);
    move_rs485form_ = new Tmove_rs485form(
        state_.doc, messages_, ReassignView{[this] { return selectedRs485Row(); }, afterMove(kKindRs485Trigger),
                                         [this] { rememberChange(); }},
        this);

    // A recording dropped onto a row goes to that row's event.
    for (const EventKind kind : {kKindHardwareTrigger, kKindTimer, kKindRs485Trigger})
        new GridDropWatcher(page(kind).grid,
                            [this, kind](int row, const std::string& file) { soundDropped(kind, row + 1, file); });
}

// Defined here, where MemoryGauge is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
Ttriggerdetailsform::~Ttriggerdetailsform() = default;

void Ttriggerdetailsform::connectPage(EventPage& p)
{
    // The lambdas capture this copy, so one set of handlers serves all three pages and each call
    // says which page it came from. browseClick() gets no kind and reads it from the current tab.
    const EventKind kind = p.kind;
    connect(p.browse, &QPushButton::clicked, this, &Ttriggerdetailsform::browseClick);
    connect(p.grid, &DetailsGrid::rowClicked, this, [this, kind] { gridClick(kind); });
    connect(p.grid, &DetailsGrid::rowDoubleClicked, this, [this, kind] { gridDblClick(kind); });
    connect(p.grid, &QWidget::customContextMenuRequested, this,
            [this, kind](const QPoint& pos) { popupOpening(kind, pos); });
    connect(p.grid, &DetailsGrid::deleteRequested, this, [this, kind] {
        // As the menu's Delete: only a programmed event, after its question.
        const int n = page(kind).grid->selectedSlot();
        if (n > 0 && isProgrammed(state_.doc.record, kind, static_cast<std::size_t>(n)))
            deleteClick(kind);
    });
    connect(p.stop, &QAction::triggered, this, &Ttriggerdetailsform::stopPlayClick);
    connect(p.enable, &QAction::triggered, this, [this, kind] { enableClick(kind); });
    connect(p.remove, &QAction::triggered, this, [this, kind] { deleteClick(kind); });
    connect(p.play, &QAction::triggered, this, [this, kind] { playClick(kind); });
    if (kind == kKindHardwareTrigger)
        connect(p.reassign, &QAction::triggered, this, &Ttriggerdetailsform::Movetoanothertriggerinput1Click);
    else if (kind == kKindRs485Trigger)
        connect(p.reassign, &QAction::triggered, this, &Ttriggerdetailsform::Movetoanotherrs485Click);
    edits_->connectPage(p);
    if (p.week) {
        connect(p.week, &QPushButton::clicked, this, [this] {
            // The command is looked up at the click, so one set after construction counts too. A
            // result of 0, or one beyond kEventSlots, leaves the selection as it is.
            const int n = weekCommand_ ? weekCommand_() : 0;
            if (n >= 1 && n <= static_cast<int>(kEventSlots))
                goToEvent(kKindTimer, n);
        });
    }
}

// --- Opening -----------------------------------------------------------------

void Ttriggerdetailsform::showEvent(QShowEvent* event)
{
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Running FormShow() then would set up the view again in the middle of the user's
    // work.
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Ttriggerdetailsform::FormShow()
{
    const QString tips = coreText(dt::kTip1).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (tip1_->toPlainText() != tips)  // laying the text out again costs more than the rest of the opening
        tip1_->setPlainText(tips);
    // The way out unless browseClick() or closeChecked() names another page.
    state_.nextPage = kPageEnd;
    saver_.reset();
    undo_->history().viewShown(state_.doc);
    // Slots count from 1, so 0 stands for no choice yet.
    if (state_.currentEvent == 0)
        state_.currentEvent = 1;
    // lockReadOnlyControls() only disables, so a button locked for a read-only project must be
    // enabled again here for the next one.
    Button1_->setEnabled(true);

    for (EventPage* p : pages_) {
        // Only the page of the current kind gets the shared slot. With the timer kind and event 5,
        // the timer grid is given 5 and both trigger grids are given 1.
        p->clearGrid(state_.currentKind == p->kind ? state_.currentEvent : 1);
        fillGrid(p->kind);
    }
    // currentKind is a plain number that may lie beyond the three kinds; the fallback keeps it
    // from indexing past the end of pages_.
    const EventKind kind = state_.currentKind <= kKindRs485Trigger ? static_cast<EventKind>(state_.currentKind)
                                                                    : kKindHardwareTrigger;
    showPage(kind);
    // Read back from the grid, so that the shared slot is the row really selected.
    state_.currentEvent = static_cast<std::uint8_t>(page(kind).grid->selectedSlot());
    updateMemoryUsage();
    lockReadOnlyControls();
}

void Ttriggerdetailsform::showPage(EventKind kind)
{
    // The tab widget emits currentChanged inside setCurrentIndex(), and the handler would set
    // currentEvent back to 1. The flag therefore needs to stand only around that call.
    changingPage_ = true;
    TriggerPageform_->setCurrentIndex(kind);
    changingPage_ = false;
}

void Ttriggerdetailsform::goToEvent(EventKind kind, int n)
{
    // The tab changes before the selection, and the lock comes last, after the panel is filled. n
    // is not checked here: it must be a slot from 1 up that the grid of this kind has.
    showPage(kind);
    state_.currentKind = kind;
    page(kind).grid->selectSlot(n);
    state_.currentEvent = static_cast<std::uint8_t>(n);
    showPanel(kind);
    lockReadOnlyControls();
}

void Ttriggerdetailsform::setWeekCommand(std::function<int()> command)
{
    // An empty function takes the command away again and hides the button.
    weekCommand_ = std::move(command);
    page(kKindTimer).week->setVisible(bool(weekCommand_));
}

void Ttriggerdetailsform::soundDropped(EventKind kind, int n, const std::string& file)
{
    if (!soundDropCommand_ || state_.doc.readOnly)
        return;
    // The target event is selected and shown before the command runs, and the old record is
    // remembered before the command can bind a file. The row and panel are redrawn whatever the
    // command returns; the gauge is recomputed only when a file was bound.
    page(kind).grid->selectSlot(n);
    state_.currentKind = static_cast<std::uint8_t>(kind);
    state_.currentEvent = static_cast<std::uint8_t>(n);
    showPanel(kind);
    rememberChange();
    const bool bound = soundDropCommand_(kind, static_cast<std::size_t>(n), file);
    showRow(kind, n);
    showPanel(kind);
    if (bound)
        updateMemoryUsage();
}

void Ttriggerdetailsform::selectFirstTrigger()
{
    page(kKindHardwareTrigger).grid->selectSlot(1);
    showPanel(kKindHardwareTrigger);  // the panel edits the row it shows selected
}

// --- Rows and panels ----------------------------------------------------------

int Ttriggerdetailsform::selectedTriggerRow() const
{
    // Goes to pages_ directly because page() is not const. Callers take a result below 1 as no
    // selection.
    return pages_[kKindHardwareTrigger]->grid->selectedSlot();
}

int Ttriggerdetailsform::selectedRs485Row() const
{
    return pages_[kKindRs485Trigger]->grid->selectedSlot();
}

void Ttriggerdetailsform::showRow(EventKind kind, int n)
{
    page(kind).showRow(state_.doc.record, n);
}

void Ttriggerdetailsform::fillGrid(EventKind kind)
{
    // Slots run from 1 to eventCount(kind), the last included.
    for (int n = 1; n <= static_cast<int>(eventCount(kind)); ++n)
        showRow(kind, n);
    showPanel(kind);
}

void Ttriggerdetailsform::showPanel(EventKind kind)
{
    edits_->showPanel(kind);
}

void Ttriggerdetailsform::lockReadOnlyControls()
{
    if (!state_.doc.readOnly)
        return;
    for (EventPage* p : pages_)
        p->lockEdits();
    Button1_->setEnabled(false);
}

void Ttriggerdetailsform::updateMemoryUsage()
{
    // The qualifier is needed: the member of the same name hides the free function that does the
    // computing.
    memory_->show(vorn::updateMemoryUsage(state_.doc.record, messages_));
}

// --- Grid actions --------------------------------------------------------------

void Ttriggerdetailsform::gridClick(EventKind kind)
{
    state_.currentEvent = static_cast<std::uint8_t>(page(kind).grid->selectedSlot());
    showPanel(kind);
    lockReadOnlyControls();
}

void Ttriggerdetailsform::TriggerPageformChange(int index)
{
    // A tab widget reports -1 when it has no current page.
    if (index < 0 || index > kKindRs485Trigger)
        return;
    state_.currentKind = static_cast<std::uint8_t>(index);
    // The grid's own selection is left alone. Handlers that act on an event read selectedSlot()
    // and set currentEvent again, and enableClick() relies on popupOpening() having done so.
    state_.currentEvent = 1;
}

void Ttriggerdetailsform::gridDblClick(EventKind kind)
{
    EventPage& p = page(kind);
    const int n = p.grid->selectedSlot();
    if (n < 1)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    if (state_.doc.readOnly)
        return;
    if (kind == kKindTimer)
        showPanel(kind);
    // An event in use goes on to the sound page for its file, and browseClick() closes this
    // dialog. An empty slot is only enabled, and the view stays.
    if (isProgrammed(state_.doc.record, kind, static_cast<std::size_t>(n))) {
        showPanel(kind);
        browseClick();
        return;
    }
    enableEvent(kind, n);
}

void Ttriggerdetailsform::popupOpening(EventKind kind, const QPoint& pos)
{
    EventPage& p = page(kind);
    // The pop-up acts on the row it was opened on.
    const int row = p.grid->rowAt(pos.y());
    // A right click does not by itself decide the row, so it is made current here. Below the last
    // row rowAt() gives -1, and the menu then acts on the row already selected.
    if (row >= 0 && row != p.grid->currentRow())
        p.grid->setCurrentCell(row, 0);
    const int n = p.grid->selectedSlot();
    if (n < 1)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    p.play->setEnabled(audioIndexOf(state_.doc.record, kind, static_cast<std::size_t>(n)) != 0);
    undo_->updateItems();
    // popup() returns at once and the choice arrives later through the actions' signals, so
    // currentEvent and the items' states must be set before it. The position is relative to the
    // viewport, not to the whole grid.
    p.popup->popup(p.grid->viewport()->mapToGlobal(pos));
}

void Ttriggerdetailsform::enableClick(EventKind kind)
{
    // Takes the slot that popupOpening() stored. The grid has one row per slot, so the row count
    // is also the highest slot.
    const int n = state_.currentEvent;
    if (n < 1 || n > page(kind).grid->rowCount() || state_.doc.readOnly)
        return;
    enableEvent(kind, n);
}

void Ttriggerdetailsform::enableEvent(EventKind kind, int n)
{
    // A fresh EventFields carries the default settings for the slot. The row is not redrawn here,
    // as PanelEdits was given showRow() for that.
    rememberChange();
    edits_->setFields(kind, n, EventFields{});
    showPanel(kind);
}

void Ttriggerdetailsform::deleteClick(EventKind kind)
{
    EventPage& p = page(kind);
    const int n = p.grid->selectedSlot();
    if (n < 1 || state_.doc.readOnly)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    // Asked before rememberChange(), so that a refusal leaves both the record and the undo history
    // untouched.
    if (!messages_.ask(MessageIcon::Confirmation, deleteEventQuestion(kind, static_cast<std::size_t>(n))))
        return;
    rememberChange();
    saver_.show(clearEvent(state_.doc, kind, static_cast<std::size_t>(n)));
    showPanel(kind);
    showRow(kind, n);
    // The cleared event may have had an audio file, which counts towards the memory shown.
    updateMemoryUsage();
}

void Ttriggerdetailsform::playClick(EventKind kind)
{
    const int n = page(kind).grid->selectedSlot();
    if (n < 1)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    // Declared outside the block so that the outcome outlives the busy cursor. There is no
    // read-only check, because playing does not change the record.
    PlayOutcome outcome;
    {
        BusyCursor busy;
        outcome = playEventFile(state_.doc.record, link_, kind, static_cast<std::size_t>(n));
    }
    reportPlayOutcome(outcome, messages_, kind, static_cast<std::size_t>(n), &link_.port());
}

void Ttriggerdetailsform::stopPlayClick()
{
    stopPlayback(link_, messages_);
}

void Ttriggerdetailsform::Movetoanothertriggerinput1Click()
{
    // The result of exec() is not needed: the callbacks passed in the constructor remember the
    // record and redraw the grid.
    if (!state_.doc.readOnly && selectedTriggerRow() >= 1)
        move_triggerform_->exec();
}

void Ttriggerdetailsform::Movetoanotherrs485Click()
{
    if (!state_.doc.readOnly && selectedRs485Row() >= 1)
        move_rs485form_->exec();
}

// --- Leaving -------------------------------------------------------------------------

void Ttriggerdetailsform::browseClick()
{
    // The sound page binds its file to the event the panel shows.
    const int kind = TriggerPageform_->currentIndex();
    const int n = page(static_cast<EventKind>(kind)).grid->selectedSlot();
    if (state_.doc.readOnly || n < 1)
        return;
    // FormShow() reads these two on the way back, so the view opens again at the same event. No
    // completeness check is made here, since an event that lacks only its file could then never
    // get one.
    state_.currentKind = static_cast<std::uint8_t>(kind);
    state_.currentEvent = static_cast<std::uint8_t>(n);
    state_.returnPage = kReturnToDetails;
    state_.nextPage = kPageSound;
    rememberChange();  // the new file the sound page binds
    // Has to come before done(), which tells the history that the view was left.
    undo_->history().viewLeavesForSound();
    done(QDialog::Accepted);
}

bool Ttriggerdetailsform::checkEventsComplete()
{
    const int filesBefore = audioFileCount(state_.doc.record);
    std::optional<IncompleteEvent> found;
    // False means that the check itself failed, which is different from an incomplete event: that
    // one arrives in found while checked is true.
    const bool checked = runCommand(messages_, [&] { found = vorn::checkEventsComplete(state_.doc, messages_); });
    if (audioFileCount(state_.doc.record) != filesBefore)  // a hidden slot was cleared with its file
        updateMemoryUsage();
    if (!checked)
        return false;
    if (!found)
        return true;
    if (found->hidden) {
        // For a hidden slot only its page is shown and no row is selected. currentKind is set by
        // hand, as showPage() keeps the tab handler from doing it.
        showPage(found->kind);
        state_.currentKind = found->kind;
        return false;
    }
    goToEvent(found->kind, found->slot);
    // The control that fixes the first thing the event lacks takes the focus.
    EventPage& p = page(found->kind);
    // A timer whose first lack is its days, for example, puts the focus on days[0]; whatever is
    // neither priority nor day leads to the browse button. The cast gives the branches of the
    // conditional one common type.
    const PanelFix what = firstFix(state_.doc.record, found->kind, found->slot);
    QWidget* fix = what == PanelFix::Priority ? p.priority
                   : what == PanelFix::FirstDay ? static_cast<QWidget*>(p.days[0])
                                                : p.browse;
    // The controls may be locked in a read-only project.
    if (fix->isEnabled())
        fix->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Ttriggerdetailsform::closeChecked(std::uint8_t nextPage)
{
    // Runs before the save, because the check can itself clear a hidden slot and the file written
    // should hold that too. On false nextPage keeps its value and the dialog stays open.
    if (!checkEventsComplete())
        return false;
    // A file that cannot be written is said, but does not keep the user in
    // here: the record keeps every change for the next save.
    if (!state_.doc.readOnly)
        runCommand(messages_, [this] { saveProject(state_.doc); });
    state_.nextPage = nextPage;
    done(QDialog::Accepted);
    return true;
}

void Ttriggerdetailsform::Button1Click()
{
    // The disabled button does not cover a direct call of this public slot.
    if (state_.doc.readOnly)
        return;
    closeChecked(kPageTriggerChooser);
}

void Ttriggerdetailsform::Button2Click()
{
    closeChecked(kPageEnd);
}

void Ttriggerdetailsform::reject()
{
    // QDialog's own reject() would close the window without the completeness check and the save.
    Button2Click();
}

void TriggerDetailsPage::showPage()
{
    // Blocks until done() ends the dialog, by which time nextPage is set. The same form object
    // serves every showing.
    form_.exec();
}

// --- Undo ------------------------------------------------------------------------------

void Ttriggerdetailsform::rememberChange(const std::string& key)
{
    // The history is given the record as it stands now, so a call made after the change would
    // remember the wrong state.
    undo_->history().remember(state_.doc.record, key);
}

void Ttriggerdetailsform::undoClick()
{
    undo_->undo();
}

void Ttriggerdetailsform::redoClick()
{
    undo_->redo();
}

void Ttriggerdetailsform::done(int result)
{
    // The document is noted before the base class hides the window and ends exec(); viewShown() is
    // given the document again at the next showing.
    undo_->history().viewLeft(state_.doc);
    QDialog::done(result);
}

}  // namespace vorn
