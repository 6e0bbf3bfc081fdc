/*
 * Takes one event of the project from being picked in a list, through its priority and
 * description, to the sound page or back out. A derived page calls build(), which asks virtual
 * methods for that page's own steps; formShow() then settles the starting event and
 * showEventFields() fills the controls from the record. Edits go to the record at once through
 * setEventFields(), and NEXT > and CLOSE check the page and save before they let it go. Four flags
 * tell a user's choice from the page's own filling and from mere browsing.
 */
#include "wizard/eventsetuppage_qt.h"

#include "edit/wizardrules.h"

#include "edit/incompleteline.h"
#include "ui/keyboard.h"
#include "ui/messagebox.h"
#include "ui/tipspanel.h"
#include "ui/translation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QHideEvent>
#include <QVBoxLayout>

#include <string_view>

namespace vorn {

namespace {

constexpr const char* kCaption = QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Event Type & Details");
// %1: the priorities, as core names them.
constexpr const char* kPriorityHint = QT_TRANSLATE_NOOP("vorn::EventSetupPage", "Select the priority level, from %1");
constexpr const char* kMemoHint = QT_TRANSLATE_NOOP(
    "vorn::EventSetupPage",
    "Enter information or details describing this unique event. Details entered will be used in the Printed "
    "report as well.");
constexpr const char* kNextHint = QT_TRANSLATE_NOOP(
    "vorn::EventSetupPage",
    "The NEXT > option allows you to select a specific audio file to associate with this unique event.");
constexpr const char* kCloseHint = QT_TRANSLATE_NOOP(
    "vorn::EventSetupPage",
    "Click to CLOSE and return. Any changes or options selected will be shown in the Trigger Details dialog.");
constexpr int kVisibleRows = 16;

}  // namespace

EventSetupPage::EventSetupPage(AppState& state, Messages& messages, const Design& design, QWidget* parent)
    : WizardPage(state, messages, parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      design_(design)
{
    setObjectName(design.formName);
    setWindowTitle(captionText(tr(kCaption).toStdString()));
}

// Needs the derived object: stepOneExtras(), addOwnSteps() and ownTabOrder() are virtual, and
// called from this class's constructor they would run the base versions, leaving out the page's
// own steps.
void EventSetupPage::build()
{
    auto* steps = new QWidget(this);
    auto* grid = new QGridLayout(steps);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    grid->setColumnStretch(2, 1);

    // row counts grid rows from 0, step the printed numbers from 1. Without own steps the list is
    // row 0 and step 1, the priority row 1 and step 2; own steps push the priority and what
    // follows further down.
    int row = 0;
    int step = 1;
    // tr() here is this class's, so the texts that the pages give in Design are looked up in the
    // vorn::EventSetupPage context and have to be marked for translation under it.
    QLabel* listLabel = addStepLabels(grid, row, step, tr(design_.listLabel), steps);
    auto* stepOne = new QHBoxLayout;
    list_ = new QComboBox(steps);
    listLabel->setBuddy(list_);
    list_->setObjectName(design_.listName);
    list_->setToolTip(tr(design_.listHint));
    list_->setMaxVisibleItems(kVisibleRows);
    list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    stepOne->addWidget(list_);
    const std::vector<QWidget*> extras = stepOneExtras();
    for (QWidget* w : extras)
        stepOne->addWidget(w);
    stepOne->addSpacing(12);
    reset_ = new QPushButton(tr("&Reset/Clear Trigger"), steps);
    reset_->setObjectName(design_.resetName);
    reset_->setToolTip(tr(design_.resetHint));
    reset_->setAutoDefault(false);
    stepOne->addWidget(reset_);
    stepOne->addStretch();
    grid->addLayout(stepOne, row, 2);
    ++row;
    ++step;

    std::tie(row, step) = addOwnSteps(grid, row, step);

    QLabel* priorityLabel = addStepLabels(grid, row, step, tr("Set Event Priority:"), steps);
    priority_ = new QComboBox(steps);
    priorityLabel->setBuddy(priority_);
    priority_->setObjectName(design_.priorityName);
    priority_->setToolTip(tr(kPriorityHint).arg(coreText(kPriorityRange)));
    priority_->setMaxVisibleItems(kVisibleRows);
    priority_->setMinimumContentsLength(4);
    grid->addWidget(priority_, row, 2, Qt::AlignLeft);
    ++row;
    ++step;

    QLabel* memoLabel = addStepLabels(grid, row, step, tr(design_.memoLabel), steps);
    memo_ = new DescriptionMemo(steps);
    memoLabel->setBuddy(memo_);
    memo_->setObjectName(design_.memoName);
    memo_->setToolTip(tr(kMemoHint));
    memo_->setMinimumHeight(memo_->fontMetrics().lineSpacing() * 4 + 12);
    memo_->setMaximumHeight(memo_->fontMetrics().lineSpacing() * 8 + 12);
    memo_->counter()->setObjectName(QStringLiteral("%1count").arg(QString::fromLatin1(design_.memoName)));
    auto* memoColumn = new QVBoxLayout;
    memoColumn->setSpacing(2);
    memoColumn->addWidget(memo_);
    memoColumn->addWidget(memo_->counter(), 0, Qt::AlignRight);
    grid->addLayout(memoColumn, row, 2);
    ++row;
    ++step;

    addStepLabels(grid, row, step, tr("Select Audio File to play:"), steps);
    Button1_ = new QPushButton(tr("&NEXT >"), steps);
    Button1_->setObjectName("Button1");
    Button1_->setToolTip(tr(kNextHint));
    Button1_->setAutoDefault(false);
    // Enter goes to NEXT > (which checks the page first), never to Reset.
    Button1_->setDefault(true);
    grid->addWidget(Button1_, row, 2, Qt::AlignLeft);
    grid->setRowStretch(row + 1, 1);  // spare height goes below the steps

    Button2_ = new QPushButton(tr("&CLOSE"), this);
    Button2_->setObjectName("Button2");
    Button2_->setToolTip(tr(kCloseHint));
    Button2_->setAutoDefault(false);

    auto* tips = tipsPanel(this);
    auto* tipsLayout = new QVBoxLayout(tips);
    tip1_ = tipLabel("tip1", tips);
    tip1_->setTextFormat(Qt::PlainText);
    tipsLayout->addWidget(tip1_);
    tipsLayout->addStretch();
    tips->setFixedWidth(280);

    auto* left = new QVBoxLayout;
    left->addWidget(headingLabel(tr(design_.title), this));
    left->addSpacing(8);
    left->addWidget(steps, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button2_);
    left->addLayout(bottom);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(tips);

    // Reading order: the steps, then CLOSE.
    std::vector<QWidget*> order{list_};
    order.insert(order.end(), extras.begin(), extras.end());
    order.push_back(reset_);
    const std::vector<QWidget*> own = ownTabOrder();
    order.insert(order.end(), own.begin(), own.end());
    for (QWidget* w : {static_cast<QWidget*>(priority_), static_cast<QWidget*>(memo_),
                       static_cast<QWidget*>(Button1_), static_cast<QWidget*>(Button2_)})
        order.push_back(w);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    enterPressesFocusedButton(this);

    list_->installEventFilter(this);
    // QComboBox sends activated for the user's actions, not for setCurrentIndex(), so refilling
    // the list picks nothing. It also comes when the chosen row is already the current one.
    connect(list_, &QComboBox::activated, this, [this](int r) {
        guarded([&] {
            if (browsing_)
                eventHighlighted(r);
            else
                eventPicked(r);
        });
    });
    connect(reset_, &QPushButton::clicked, this, [this] { guarded([&] { resetClick(); }); });
    connect(priority_, &QComboBox::activated, this, [this](int r) { priorityChange(r); });
    connect(memo_, &DescriptionMemo::edited, this, [this] { descriptionChange(); });
    connect(Button1_, &QPushButton::clicked, this, [this] { guarded([&] { Button1Click(); }); });
    connect(Button2_, &QPushButton::clicked, this, [this] { guarded([&] { Button2Click(); }); });
}

void EventSetupPage::formShow()
{
    tip1_->setText(tr(design_.tip).arg(coreText(kPriorityRange)));
    state_.nextPage = kPageEnd;
    // pageStart() settles which event the page opens on and whether a free one starts with its
    // editors enabled. openOnFreeEvent is a request for one showing: cleared here, it does not
    // influence the return from the sound page.
    const PageStart start = pageStart(record(), design_.kind, state_.currentEvent, state_.openOnFreeEvent);
    state_.openOnFreeEvent = false;
    choicePending_ = false;
    state_.currentEvent = start.event;
    state_.currentKind = design_.kind;
    readyToEdit_ = start.readyToEdit;
    updating_ = true;
    fillPriorityList(priority_);
    updating_ = false;
    showEventFields(current());
    // The old focus is taken up only for the same event and while the widget can still take it. A
    // widget deleted meanwhile reads as null through the QPointer.
    QWidget* back = leftFocus_;
    if (back && leftEvent_ == current() && back->isEnabled() && back->isVisibleTo(this))
        back->setFocus(Qt::OtherFocusReason);
    else
        list_->setFocus();
    leftFocus_ = nullptr;
}

void EventSetupPage::hideEvent(QHideEvent* event)
{
    QWidget* focus = focusWidget();
    leftFocus_ = focus && isAncestorOf(focus) ? focus : nullptr;
    leftEvent_ = current();
    WizardPage::hideEvent(event);
}

// A closed list moves by the arrow and page keys, Home and End, typed text
// and the wheel, and says each row it passes as activated; the user has chosen
// none of them. Those go through here marked as browsing. Enter or Space on a
// free event reached so chooses it.
bool EventSetupPage::eventFilter(QObject* watched, QEvent* event)
{
    // With the list open, keys and wheel belong to its popup, and the row the user settles on
    // there counts as a pick.
    if (watched != list_ || list_->view()->isVisible())
        return WizardPage::eventFilter(watched, event);
    bool browse = event->type() == QEvent::Wheel;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;  // Alt+Down opens the list; Alt letters belong to the page
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Without a pending choice the key goes on to its usual handling; with one, it
            // programs the event shown and goes no further.
            if (!choicePending_)
                return false;
            guarded([&] { eventPicked(list_->currentIndex()); });
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            browse = true;
            break;
        default:
            // A printing character makes the closed list search for a matching row, so it counts
            // as browsing; F4 or Tab carries no printing text and is passed on as usual.
            browse = !key->text().isEmpty() && key->text().at(0).isPrint();
        }
    }
    if (!browse)
        return false;
    // The list handles the event inside this call, so the activated signal it sends finds
    // browsing_ set. Calling event() directly does not pass through this filter again, and
    // returning true keeps Qt from delivering the same event a second time.
    browsing_ = true;
    static_cast<QObject*>(list_)->event(event);
    browsing_ = false;
    return true;
}

// Rows start at 0 and events at 1, so event 5 is row 4. The flag goes back to its former value
// rather than to false, because showEventFields() calls this in the middle of its own filling.
void EventSetupPage::fillEventList()
{
    const bool wasUpdating = updating_;
    updating_ = true;
    list_->clear();
    for (std::size_t t = 1; t <= eventCount(design_.kind); ++t)
        list_->addItem(QString::fromStdString(eventRowText(design_.kind, t, isProgrammed(record(), design_.kind, t))));
    list_->setCurrentIndex(static_cast<int>(current()) - 1);
    // The list's rows are whole even where the page is narrow.
    list_->setMinimumWidth(list_->sizeHint().width());
    updating_ = wasUpdating;
}

void EventSetupPage::setEditorsEnabled(bool on)
{
    priority_->setEnabled(on);
    memo_->setEnabled(on);
}

// updating_ covers the whole filling, so that changes to the controls are not stored as edits, and
// it ends as false whatever it was before. A free event shows priority row 0, which stands for no
// choice.
void EventSetupPage::showEventFields(std::size_t n)
{
    updating_ = true;
    fillEventList();
    const bool programmed = isProgrammed(record(), design_.kind, n);
    setEditorsEnabled(editorsOn(n));
    priority_->setCurrentIndex(programmed ? priorityRow(priorityOf(record(), design_.kind, n)) : 0);
    memo_->showStored(memoDescription(descriptionOf(record(), design_.kind, n)));
    updating_ = false;
}

PageShown EventSetupPage::shown() const
{
    PageShown s;
    s.programmed = isProgrammed(state_.doc.record, design_.kind, current());
    s.priorityChosen = priority_->currentIndex() > 0;
    s.readyToEdit = readyToEdit_;
    return s;
}

// Empty EventFields still mark the event as programmed. currentEvent has to be set first, because
// setFields() works on the current event, and the controls are filled last, from the record as it
// then is. A row without an event number changes nothing.
void EventSetupPage::eventPicked(int row)
{
    const auto n = eventNumberFromRow(design_.kind, list_->itemText(row).toStdString());
    if (!n)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(*n);
    readyToEdit_ = false;
    choicePending_ = false;
    setFields(EventFields{});
    showEventFields(*n);
}

// Stores nothing in the record, unlike eventPicked(). The current event still moves, so that a
// following edit or reset acts on the event shown.
void EventSetupPage::eventHighlighted(int row)
{
    const auto n = eventNumberFromRow(design_.kind, list_->itemText(row).toStdString());
    if (!n)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(*n);
    // A free event passed over stays free; its first edit programs it, as on
    // a page opened on a free event.
    readyToEdit_ = !isProgrammed(record(), design_.kind, *n);
    choicePending_ = readyToEdit_;
    showEventFields(*n);
}

void EventSetupPage::resetClick()
{
    // Clearing a programmed event cannot be undone here: asked first, as the
    // details view's Delete asks, No by default.
    if (isProgrammed(record(), design_.kind, current())) {
        if (!messages_.ask(MessageIcon::Confirmation, deleteEventQuestion(design_.kind, current())))
            return;
    }
    // With the flag off, an event that has been cleared is free and not ready, so
    // showEventFields() disables its editors.
    readyToEdit_ = false;
    saver_.show(clearEvent(state_.doc, design_.kind, current()));
    showEventFields(current());
}

// The row number is the priority itself: row 7 stores priority 7. Row 0 is no choice, so it stores
// nothing and cannot take a priority back.
void EventSetupPage::priorityChange(int row)
{
    if (updating_ || row <= 0 || !validEvent(design_.kind, current()))
        return;
    EventFields fields;
    fields.priority = row;
    setFields(fields);
}

void EventSetupPage::descriptionChange()
{
    if (updating_ || !validEvent(design_.kind, current()))
        return;
    EventFields fields;
    fields.description = memo_->typed();
    // Typing stops at the limit with a beep; the counter says why, and no box
    // takes the next keys. A paste too long is said in a box.
    if (memo_->gainedSinceKept() <= 1 && descriptionTooLong(*fields.description)) {
        memo_->undoTyped();
        messages_.defaultBeep();
        return;
    }
    // Called directly instead of through setFields(), which would show the outcome before the memo
    // could be put back.
    const OpOutcome outcome = setEventFields(state_.doc, design_.kind, current(), fields);
    // The memo goes back before the box shows, so that it never shows what was refused.
    if (outcome.status == OpStatus::Refused)
        memo_->undoTyped();
    else
        memo_->keepTyped();
    saver_.show(outcome);
    markEdited();
}

void EventSetupPage::markEdited()
{
    // The first edit of the event the page opened on programs it: its row
    // gets the programmed mark.
    if (readyToEdit_ && isProgrammed(record(), design_.kind, current())) {
        readyToEdit_ = false;
        choicePending_ = false;
        // Only the list is refilled: showEventFields() would also reload the memo the user may be
        // typing in.
        fillEventList();
    }
}

OpOutcome EventSetupPage::setFields(const EventFields& fields)
{
    const OpOutcome outcome = setEventFields(state_.doc, design_.kind, current(), fields);
    saver_.show(outcome);
    markEdited();
    return outcome;
}

// After a refusal the keys go on where the missing choice is made.
void EventSetupPage::focusWhatIsMissing(const char* problem)
{
    // string_view compares the texts and not the two pointers. Other problems leave the focus
    // where it is.
    if (std::string_view(problem) == kNoPriorityText && priority_ && priority_->isEnabled())
        priority_->setFocus(Qt::OtherFocusReason);
}

// A missing choice is refused before anything is saved, and nextPage is set only after the save
// succeeds, so a step that fails leaves the page open with the kPageEnd from formShow() still in
// place.
void EventSetupPage::Button1Click()
{
    if (const char* problem = pageLeaveProblem(design_.kind, PageExit::Next, shown())) {
        refuse(problem);
        focusWhatIsMissing(problem);
        return;
    }
    if (!saver_.save(state_.doc))
        return;
    state_.returnPage = returnPageOf(design_.kind);
    state_.nextPage = kPageSound;
    state_.currentKind = design_.kind;
    accept();
}

void EventSetupPage::Button2Click()
{
    if (const char* problem = pageLeaveProblem(design_.kind, PageExit::Close, shown())) {
        refuse(problem, design_.closeUsesDefaultBeep);
        focusWhatIsMissing(problem);
        return;
    }
    if (!saver_.save(state_.doc))
        return;
    state_.nextPage = kPageEnd;
    accept();
}

// QDialog's own reject() is not called, so Escape cannot close a page that a check or a failed
// save holds open.
void EventSetupPage::reject()
{
    guarded([&] { Button2Click(); });
}

}  // namespace vorn
