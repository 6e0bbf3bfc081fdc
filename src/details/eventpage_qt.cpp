/*
 * Builds one page of the details view from two tables, the kind's row (which controls exist) and
 * kPageLooks (how they are named and captioned), then fills those controls with ready-made values.
 * The constructor runs once; afterwards showRow writes grid rows, showPanel writes the panel, and
 * setMenuStates and lockEdits decide what the user may operate. Controls a kind does not have stay
 * null, so the filling methods test the pointer first. No signal is connected here: that is left
 * to the code that holds the page. The key filter at the top is independent of the page and works
 * on a window's text fields.
 */
#include "details/eventpage_qt.h"
#include "details/cp1252text_qt.h"

#include "details/detailstexts.h"
#include "details/gridtext.h"
#include "project/codepage.h"
#include "project/eventfields.h"
#include "ui/commandicons.h"
#include "ui/fontscale.h"
#include "ui/starttimeedit.h"
#include "ui/translation.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace vorn {

namespace {

namespace dt = detailstext;


// The names and captions of one kind's page, in the order of the kind table.
struct PageLook {
    // An object name, set on the page itself. The grid, priority, description, count, file,
    // browse, menu and action strings are object names too; title, gridHint and the two captions
    // are texts that go through coreText.
    const char* sheet;
    const char* title;
    const char* grid;
    const char* gridHint;  // none for RS-485
    const char* const* headers;
    const int* widths;
    int columns;
    const char* priority;
    const char* description;
    const char* count;
    const char* file;
    const char* browse;
    const char* menu;
    const char* enable;
    const char* remove;
    const char* play;
    const char* stop;
    // Read only when the kind's row is movable, so a kind that cannot be moved may have nullptr
    // here.
    const char* reassign;
    const char* enableCaption;
    const char* deleteCaption;
    // Before font scaling; the constructor passes it through scaled().
    int descriptionHeight;
};

// Indexed directly with the EventKind value, so the rows must stay in the order of that enum.
constexpr std::array<PageLook, 3> kPageLooks = {{
    {"HardwareTabSheet", dt::kHardwarePage, "Triggergrid", dt::kTriggerGridHint, dt::kHardwareHeaders.data(),
     dt::kHardwareWidths.data(), static_cast<int>(dt::kHardwareHeaders.size()), "triggerpriority",
     "triggerDESCRIPTION", "triggerDESCRIPTIONcount", "triggerfiletoplay", "trigbrowsebut", "popuptriggers",
     "enableselectedtrigger", "DeleteSelectedTrigger", "PlaySelectedTrigger", "StopPlay1",
     "Movetoanothertriggerinput1", dt::kEnableTrigger, dt::kDeleteTrigger, 56},
    {"ScheduleTabSheet", dt::kTimerPage, "timergrid", dt::kTimerGridHint, dt::kTimerHeaders.data(),
     dt::kTimerWidths.data(), static_cast<int>(dt::kTimerHeaders.size()), "timerpriority", "timerdescription",
     "timerdescriptioncount", "timerfiletoplay", "timerbrowsebut", "popupschedule", "EnableSchedule",
     "DeleteSelectedSchedule", "playselectedschedule", "StopPlay2", nullptr, dt::kEnableSchedule,
     dt::kDeleteSchedule, 44},
    {"RS485Tabsheet", dt::kRs485Page, "rs485grid", nullptr, dt::kRs485Headers.data(), dt::kRs485Widths.data(),
     static_cast<int>(dt::kRs485Headers.size()), "rs485priority", "rs485description", "rs485descriptioncount",
     "rs485filetoplay", "rs485browsebut", "popuprs485", "enableselectedrs485", "deleteselectedrs485",
     "playselectedrs485", "stopplay3", "Movetoanotherrs485", dt::kEnableTrigger, dt::kDeleteTrigger, 56},
}};

// For each grid column but the last, the widest texts it shows.
std::vector<std::vector<const char*>> widestTexts(EventKind kind)
{
    // The four lists match cells 0 to 3 of hardwareRowCells; the file name, cell 4, has none.
    // Polarity and type list both of their texts because which one is wider depends on the
    // program's language.
    if (kind == kKindHardwareTrigger)
        return {{"16"}, {dt::kInverted, dt::kNormal}, {dt::kLoop, dt::kPulse}, {"250"}};
    // Nine lists for cells 0 to 8 of timerRowCells: number, time and seven days.
    if (kind == kKindTimer)
        return {{"62"}, {"23:59"}, {dt::kDayActive}, {dt::kDayActive}, {dt::kDayActive},
                {dt::kDayActive}, {dt::kDayActive}, {dt::kDayActive}, {dt::kDayActive}};
    return {{"62"}, {"62"}, {"250"}};
}

// A label, and the control it names for a screen reader.
QLabel* label(const char* text, QWidget* parent, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(coreText(text), parent);
    l->setBuddy(buddy);
    return l;
}

// Ctrl+Z and the redo keys in a text field undo the field's own typing first;
// once that is spent they reach the window and take back the saved change.
class FieldUndoKeys : public QObject {
public:
    using QObject::QObject;

protected:
    // Before it tries its shortcuts, Qt sends the focused widget a ShortcutOverride; a widget that
    // accepts it gets the key as ordinary typing. Only that event is of interest, so all other
    // events pass through untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo);
        if (!undo && !redo)
            return false;
        // Stays true for a watched object that is neither kind of field, which then keeps its
        // keys.
        bool own = true;
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            own = undo ? line->isUndoAvailable() : line->isRedoAvailable();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
            own = undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable();
        if (own)
            return false;
        event->ignore();  // not the field's: the window's shortcut takes it
        // True keeps the event from the field, whose own handler would otherwise accept it and
        // hold on to the key.
        return true;
    }
};

}  // namespace

// Searches all descendants as they are now, so call it after the fields have been created; a field
// added later is not covered. The filter is a child of the window and is deleted with it.
void installFieldUndoKeys(QWidget* window)
{
    auto* fieldUndo = new FieldUndoKeys(window);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        field->installEventFilter(fieldUndo);
    for (QPlainTextEdit* field : window->findChildren<QPlainTextEdit*>())
        field->installEventFilter(fieldUndo);
}

// Creates the controls first and places them afterwards, since labels need their buddy to exist.
// Qt's default Tab order follows the order of creation, so moving a block here can also change how
// the keyboard walks through the page.
EventPage::EventPage(EventKind k, QWidget* window, QAction* undo, QAction* redo) : QWidget(window), kind(k)
{
    const EventKindRow& row = kindRow(kind);
    const PageLook& look = kPageLooks[kind];
    setObjectName(look.sheet);
    title = coreText(look.title);
    grid = new DetailsGrid(look.grid, static_cast<int>(row.count), look.headers, look.widths, look.columns,
                           widestTexts(kind), this);
    if (look.gridHint) {
        grid->setToolTip(coreText(look.gridHint));
        grid->setAccessibleDescription(coreText(look.gridHint));  // a view's description does not follow its tip
    }
    grid->setAccessibleName(title);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(5);
    // The stretch gives all spare height to the grid; the controls below keep their own height.
    v->addWidget(grid, 1);

    if (row.hasPolarityAndInput) {
        // The order of the two items matters: showPanel selects by index, 0 or 1.
        polarity = new RadioGroup("invertONOFF", coreText(dt::kPolarityCaption),
                                  {coreText(dt::kPolarityItems[0]), coreText(dt::kPolarityItems[1])}, this);
        polarity->setToolTip(coreText(dt::kPolarityHint));
        inputType = new RadioGroup("inputtype", coreText(dt::kInputTypeCaption),
                                   {coreText(dt::kInputTypeItems[0]), coreText(dt::kInputTypeItems[1])}, this);
        inputType->setToolTip(coreText(dt::kInputTypeHint));
        auto* groups = new QHBoxLayout;
        groups->addWidget(polarity);
        groups->addWidget(inputType);
        v->addLayout(groups);
        // Disabling a group disables the buttons in it, so the groups alone are enough in this
        // list.
        editControls << polarity << inputType;
    }
    if (row.hasTimeAndDays) {
        startTime = new StartTimeEdit(this);
        startTime->setObjectName("starttime");
        startTime->setToolTip(coreText(dt::kStartTimeHint));
        startTime->setFixedWidth(scaled(window, 56));
        editControls << startTime;
    }
    // Made here for every kind, but placed later: in the time row of a timer, otherwise in the
    // first row of the lower panel.
    priority = new QComboBox(this);
    priority->setObjectName(look.priority);
    priority->setToolTip(coreText(dt::kPriorityHintStart) + coreText(kPriorityRange) + coreText(dt::kPriorityHintEnd));
    priority->setMinimumContentsLength(3);
    // The priority lists never change: items "1" to "250".
    QStringList priorities;
    // Item index is priority - 1: "1" is item 0 and "250" is item 249. The priorityItem that
    // showPanel receives counts the same way.
    for (int i = 1; i <= kLowestPriority; ++i)
        priorities << QString::number(i);
    priority->addItems(priorities);
    editControls << priority;
    if (row.hasTimeAndDays) {
        // The time row holds the priority too.
        auto* timeRow = new QHBoxLayout;
        timeRow->addWidget(label(dt::kTimeLabel, this, startTime));
        timeRow->addWidget(startTime);
        timeRow->addSpacing(16);
        timeRow->addWidget(label(dt::kPriorityLabel, this, priority));
        timeRow->addWidget(priority);
        timeRow->addStretch();
        week = new QPushButton(coreText(dt::kWeekCaption), this);
        week->setObjectName("weekbut");
        week->setToolTip(coreText(dt::kWeekHint));
        // Inside a dialog an auto-default button would be pressed by Enter while the focus is
        // elsewhere.
        week->setAutoDefault(false);
        week->setVisible(false);
        timeRow->addWidget(week);
        v->addLayout(timeRow);

        v->addWidget(label(dt::kDaysLabel, this));
        auto* dayRow = new QHBoxLayout;
        dayRow->setSpacing(4);
        // days[0] is Monday, but the object names count from 1, so days[0] is "timerday1". For the
        // other kinds the array keeps its null pointers.
        for (std::size_t d = 0; d < days.size(); ++d) {
            auto* box = new QCheckBox(coreText(dt::kDayCaptions[d]), this);
            box->setObjectName(QStringLiteral("timerday%1").arg(d + 1));
            box->setToolTip(coreText(dt::kDayHint));
            days[d] = box;
            dayRow->addWidget(box);
        }
        dayRow->addStretch();
        v->addLayout(dayRow);
    }

    description = new QPlainTextEdit(this);
    description->setObjectName(look.description);
    description->setToolTip(coreText(dt::kDescriptionHint));
    // Tab leaves the memo instead of typing a tab character into the description.
    description->setTabChangesFocus(true);
    description->setFixedHeight(scaled(window, look.descriptionHeight));
    descriptionCount = new QLabel(this);
    descriptionCount->setObjectName(look.count);
    fileToPlay = new QLineEdit(this);
    fileToPlay->setObjectName(look.file);
    fileToPlay->setReadOnly(true);
    // Focus by mouse only: the path can be clicked, selected and copied, while Tab skips the
    // field.
    fileToPlay->setFocusPolicy(Qt::ClickFocus);
    fileToPlay->setToolTip(coreText(dt::kFileHint));
    fileToPlay->setAccessibleName(coreText(dt::kAudioFileLabel));
    browse = new QPushButton(coreText(dt::kBrowseCaption), this);
    browse->setObjectName(look.browse);
    browse->setToolTip(coreText(dt::kBrowseHint));
    browse->setAutoDefault(false);
    // fileToPlay is left out on purpose of the list's use: it is read-only and stays enabled for a
    // free slot as well.
    editControls << description << browse;
    // The null test matters: showPanel and lockEdits use each entry of editControls without
    // checking it.
    for (QCheckBox* box : days)
        if (box)
            editControls << box;

    // The lower part of the panel: the priority (where it stands here), the
    // description with its counter, and the file with its Browse button.
    auto* panel = new QGridLayout;
    panel->setHorizontalSpacing(6);
    panel->setVerticalSpacing(5);
    // Counts the panel's rows, as the priority row is optional. With it, the description is in row
    // 1 and the file in row 2; for a timer they are in rows 0 and 1.
    int line = 0;
    if (!row.hasTimeAndDays) {
        panel->addWidget(label(dt::kPriorityLabel, this, priority), line, 0);
        panel->addWidget(priority, line++, 1, Qt::AlignLeft);
    }
    panel->addWidget(label(dt::kDescriptionLabel, this, description), line, 0, Qt::AlignTop);
    // Shares the cell with the label above: the label sits at its top, the counter at its bottom.
    panel->addWidget(descriptionCount, line, 0, Qt::AlignBottom | Qt::AlignLeft);
    panel->addWidget(description, line++, 1, 1, 2);
    panel->addWidget(fileToPlay, line, 0, 1, 2);
    panel->addWidget(browse, line, 2);
    panel->setColumnStretch(1, 1);
    v->addLayout(panel);
    // Gives the counter its text for the still empty memo.
    showDescriptionCount();

    // Pop-up menu: items in their order, all but Stop disabled at first.
    popup = new QMenu(window);
    popup->setObjectName(look.menu);
    // The order of the calls is the order in the menu.
    auto add = [this](const char* name, const char* caption, const QIcon& icon) {
        QAction* a = popup->addAction(icon, coreText(caption));
        a->setObjectName(name);
        a->setEnabled(false);
        return a;
    };
    enable = add(look.enable, look.enableCaption, commandIcon("list-add", "enable"));
    remove = add(look.remove, look.deleteCaption, commandIcon("edit-delete", "delete"));
    play = add(look.play, dt::kTestPlayback, commandIcon("media-playback-start", "play"));
    stop = add(look.stop, dt::kStopPlay, commandIcon("media-playback-stop", "stop"));
    stop->setEnabled(true);
    if (row.movable)
        reassign = add(look.reassign, dt::kReassign, commandIcon("go-jump", "reassign"));
    popup->addSeparator();
    // Both actions belong to the caller and are only shown here, so their text and enabled state
    // follow the caller's changes.
    popup->addAction(undo);
    popup->addAction(redo);
}

// Expects an item in every cell, the description column included, since item() is used without a
// null test. Selecting the slot does not run the click handler, so the caller has to refresh the
// panel itself.
void EventPage::clearGrid(int n)
{
    for (int r = 0; r < grid->rowCount(); ++r) {
        grid->item(r, 0)->setText(QString::number(r + 1));
        for (int c = 1; c < grid->columnCount(); ++c)
            grid->item(r, c)->setText(QString());
    }
    grid->selectSlot(n >= 1 && n <= grid->rowCount() ? n : 1);
}

// n counts from 1. The description is set separately because rowCellsOf ends with the file name.
void EventPage::showRow(const ProjectRecord& record, int n)
{
    const auto slot = static_cast<std::size_t>(n);
    grid->setRowCells(n, rowCellsOf(record, kind, slot));
    grid->setDescription(n, descriptionCell(record, kind, slot));
    grid->setSpokenRow(n, spokenRow(record, kind, slot));
}

// Signals are not blocked: Qt still emits textChanged, currentIndexChanged and toggled when a
// value changes. Handlers for user edits need signals such as activated or clicked, or a guard
// around this call.
void EventPage::showPanel(const EventPanel& panel)
{
    for (QWidget* w : editControls)
        w->setEnabled(panel.inUse);
    priority->setCurrentIndex(panel.priorityItem);
    const QString text = QString::fromStdString(panel.description);
    // setPlainText would move the cursor to the start and drop the undo history, so a memo that
    // already holds the text is left alone, for instance when it is shown again during typing.
    if (description->toPlainText() != text)
        description->setPlainText(text);
    // The path is Windows-1252, unlike the UTF-8 description, hence the different conversion.
    fileToPlay->setText(qt(panel.file));
    // The pointer is null for other kinds, and the item is empty for a free trigger, which keeps
    // the last choice visible.
    if (polarity && panel.polarityItem)
        polarity->setItemIndex(*panel.polarityItem);
    if (inputType && panel.inputTypeItem)
        inputType->setItemIndex(*panel.inputTypeItem);
    // The time field and the day boxes are created under the same flag, so this one test covers
    // both.
    if (startTime) {
        startTime->setFieldText(panel.startTime);
        for (std::size_t d = 0; d < days.size(); ++d)
            days[d]->setChecked(panel.days[d]);
    }
    // Read back from the memo, so it has exactly the form toPlainText gives, line breaks included.
    lastGoodDescription = description->toPlainText();
}

// Enable and remove are never both available: a slot in use offers remove and reassign, a free one
// enable. Play and stop are not touched.
void EventPage::setMenuStates(bool editable, bool inUse)
{
    remove->setEnabled(editable && inUse);
    enable->setEnabled(editable && !inUse);
    if (reassign)
        reassign->setEnabled(editable && inUse);
}

// Call it after showPanel, which enables the controls again for a slot in use.
void EventPage::lockEdits()
{
    for (QWidget* w : editControls)
        w->setEnabled(false);
    setMenuStates(false, false);
}

void EventPage::showDescriptionCount()
{
    descriptionCount->setText(QString::fromStdString(descriptionCountText(description->toPlainText().toStdString())));
}

void EventPage::keepDescription(const QString& kept)
{
    const QString text = description->toPlainText();
    // Must be read before setPlainText resets the cursor. With "abXcd", the cursor at 3 and "abcd"
    // kept, it gives 3 - (5 - 4) = 2, the place where X was typed.
    const int cursor = description->textCursor().position() - static_cast<int>(text.size() - kept.size());
    description->setPlainText(kept);
    QTextCursor c = description->textCursor();
    // The difference in length can lead outside the text: cursor 1, five characters and two kept
    // give -2, which becomes 0.
    c.setPosition(std::clamp(cursor, 0, static_cast<int>(kept.size())));
    // textCursor() returned a copy, so the new position counts only once it is set.
    description->setTextCursor(c);
}

}  // namespace vorn
