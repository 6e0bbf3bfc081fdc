#include "details/triggerdetailsform.h"

#include "edit/completeness.h"
#include "details/detailstexts.h"
#include "details/griddrop_qt.h"
#include "details/gridtext.h"
#include "edit/memoryusage.h"
#include "details/move_rs485form.h"
#include "details/move_triggerform.h"
#include "details/testplayback.h"
#include "edit/incompleteline.h"
#include "base/fileerror.h"
#include "link/link.h"
#include "project/codepage.h"
#include "project/eventkinds.h"
#include "project/eventtime.h"
#include "project/projectops.h"
#include "ui/altkeys.h"
#include "ui/commandicons.h"
#include "ui/readablecolour.h"
#include "ui/fontscale.h"
#include "ui/messagebox.h"
#include "ui/tipspanel.h"
#include "ui/working.h"
#include "ui/windowfit.h"
#include "ui/starttimeedit.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace vorn {

namespace {

namespace dt = detailstext;

// A text of this window (Windows-1252) on screen.
QString qt(std::string_view cp1252)
{
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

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
    p.translate(width / 2 + 8, height - 16);
    p.rotate(-90);
    p.drawText(0, 0, QStringLiteral("VORN - Triggers"));
    return pm;
}

// The memory box: the button face with its text; over full, a red box with
// blue text, both of the palette's lightness so that the text reads.
QString memUsageStyle(const QPalette& palette)
{
    const bool dark = palette.color(QPalette::Button).lightness() < 128;
    const QColor full = QColor::fromHsl(kWarningHue, 255, dark ? 70 : 200);
    const QColor text = readableOn(full, kBlueHue);
    return QStringLiteral("QLineEdit { background-color: palette(button); color: palette(button-text); }"
                          "QLineEdit[overFull=\"true\"] { background-color: %1; color: %2; }")
        .arg(full.name(), text.name());
}

// A label, and the control it names for a screen reader.
QLabel* label(const char* text, QWidget* parent, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(qt(text), parent);
    l->setBuddy(buddy);
    return l;
}

// The lower part of a page's panel: the priority (where it stands here), the
// description, and the file with its Browse button.
QGridLayout* panelGrid(QWidget* parent, QComboBox* priority, QPlainTextEdit* description, QLabel* counter,
                       QLineEdit* file, QPushButton* browse)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    int row = 0;
    if (priority) {
        grid->addWidget(label(dt::kPriorityLabel, parent, priority), row, 0);
        grid->addWidget(priority, row++, 1, Qt::AlignLeft);
    }
    grid->addWidget(label(dt::kDescriptionLabel, parent, description), row, 0, Qt::AlignTop);
    file->setAccessibleName(qt(dt::kAudioFileLabel));
    grid->addWidget(counter, row, 0, Qt::AlignBottom | Qt::AlignLeft);
    grid->addWidget(description, row++, 1, 1, 2);
    grid->addWidget(file, row, 0, 1, 2);
    grid->addWidget(browse, row, 2);
    grid->setColumnStretch(1, 1);
    return grid;
}

// Ctrl+Z and the redo keys in a text field undo the field's own typing first;
// once that is spent they reach the window and take back the saved change.
class FieldUndoKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo);
        if (!undo && !redo)
            return false;
        bool own = true;
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            own = undo ? line->isUndoAvailable() : line->isRedoAvailable();
        else if (auto* text = qobject_cast<QPlainTextEdit*>(watched))
            own = undo ? text->document()->isUndoAvailable() : text->document()->isRedoAvailable();
        if (own)
            return false;
        event->ignore();  // not the field's: the window's shortcut takes it
        return true;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Ttriggerdetailsform

struct Ttriggerdetailsform::PageControls {
    EventKind kind;
    DetailsGrid* grid = nullptr;
    QComboBox* priority = nullptr;
    QPlainTextEdit* description = nullptr;
    QLabel* descriptionCount = nullptr;  // "12 of 254"
    QLineEdit* fileToPlay = nullptr;
    QPushButton* browse = nullptr;
    QList<QWidget*> editControls;  // enabled for a slot in use
    QMenu* popup = nullptr;
    QAction* enable = nullptr;
    QAction* remove = nullptr;
    QAction* play = nullptr;
    QAction* stop = nullptr;
    QAction* reassign = nullptr;  // none on the timer page
    QString lastGoodDescription;  // what the memo held before a refused change
    int shownRow = 0;             // the slot the panel shows, and the one its edits change (0: none)
    void (Ttriggerdetailsform::*showRow)(int) = nullptr;  // draws row n of the grid
};

Ttriggerdetailsform::Ttriggerdetailsform(AppState& state, Link& link, Messages& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      link_(link),
      messages_(messages),
      saver_(messages)
{
    setObjectName("triggerdetailsform");
    setWindowTitle(qt(dt::kCaption));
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

    // Each page draws its grid's rows with its own function.
    constexpr void (Ttriggerdetailsform::*kShowRow[3])(int) = {
        &Ttriggerdetailsform::showTriggerRow, &Ttriggerdetailsform::showTimerRow, &Ttriggerdetailsform::showRs485Row};
    for (const EventKindRow& row : kEventKinds) {
        pages_[row.kind] = new PageControls;
        pages_[row.kind]->kind = row.kind;
        pages_[row.kind]->showRow = kShowRow[row.kind];
    }

    // Undo and redo: items in every page's pop-up menu (enabled when there is
    // a step), and the keys, which are always there.
    const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z), redoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    undo_ = new QAction(commandIcon("edit-undo", "undo"),
                        qt(dt::kUndo) + '\t' + undoKey.toString(QKeySequence::NativeText), this);
    undo_->setObjectName("UndoChange");
    redo_ = new QAction(commandIcon("edit-redo", "redo"),
                        qt(dt::kRedo) + '\t' + redoKey.toString(QKeySequence::NativeText), this);
    redo_->setObjectName("RedoChange");
    connect(undo_, &QAction::triggered, this, &Ttriggerdetailsform::undoClick);
    connect(redo_, &QAction::triggered, this, &Ttriggerdetailsform::redoClick);
    const QKeySequence redoKeyToo(Qt::CTRL | Qt::Key_Y);
    for (const auto& [key, slot] : {std::pair{undoKey, &Ttriggerdetailsform::undoClick},
                                    std::pair{redoKey, &Ttriggerdetailsform::redoClick},
                                    std::pair{redoKeyToo, &Ttriggerdetailsform::redoClick}}) {
        auto* a = new QAction(this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, slot);
    }

    TriggerPageform_ = new QTabWidget(this);
    TriggerPageform_->setObjectName("TriggerPageform");
    TriggerPageform_->setAccessibleName(qt(dt::kCaption));
    TriggerPageform_->setGeometry(scaledRect(48, 8, 436, 414));
    auto* hardwarePage = new QWidget;
    hardwarePage->setObjectName("HardwareTabSheet");
    auto* timerPage = new QWidget;
    timerPage->setObjectName("ScheduleTabSheet");
    auto* rs485Page = new QWidget;
    rs485Page->setObjectName("RS485Tabsheet");
    TriggerPageform_->addTab(hardwarePage, qt(dt::kHardwarePage));
    TriggerPageform_->addTab(timerPage, qt(dt::kTimerPage));
    TriggerPageform_->addTab(rs485Page, qt(dt::kRs485Page));
    buildHardwarePage(hardwarePage);
    buildTimerPage(timerPage);
    buildRs485Page(rs485Page);
    auto* fieldUndo = new FieldUndoKeys(this);
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(fieldUndo);
    for (QPlainTextEdit* field : findChildren<QPlainTextEdit*>())
        field->installEventFilter(fieldUndo);
    connect(TriggerPageform_, &QTabWidget::currentChanged, this, [this](int index) {
        if (!changingPage_)
            TriggerPageformChange(index);
    });

    memusagebox_ = new QLineEdit(this);
    memusagebox_->setObjectName("memusagebox");
    memusagebox_->setReadOnly(true);
    memusagebox_->setFocusPolicy(Qt::ClickFocus);
    memusagebox_->setToolTip(qt(dt::kMemUsageHint));
    memusagebox_->setAccessibleName(qt(dt::kMemUsageName));
    memusagebox_->setGeometry(scaledRect(48, 430, 436, 24));
    memusagebox_->setProperty("overFull", false);
    memusagebox_->setStyleSheet(memUsageStyle(palette()));
    usagebar_ = new QProgressBar(this);
    usagebar_->setObjectName("usagebar");
    usagebar_->setTextVisible(false);
    usagebar_->setRange(0, 1);
    usagebar_->setValue(0);
    usagebar_->setToolTip(qt(dt::kMemUsageHint));
    usagebar_->setAccessibleName(qt(dt::kMemUsageName));
    usagebar_->setGeometry(scaledRect(48, 458, 436, 16));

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

    Button1_ = new QPushButton(qt(dt::kNewCaption), this);
    Button1_->setObjectName("Button1");
    Button1_->setToolTip(qt(dt::kNewHint));
    Button1_->setGeometry(scaledRect(492, 440, 96, 30));
    Button1_->setAutoDefault(false);
    Button2_ = new QPushButton(qt(dt::kCloseCaption), this);
    Button2_->setObjectName("Button2");
    Button2_->setToolTip(qt(dt::kCloseHint));
    Button2_->setGeometry(scaledRect(595, 440, 96, 30));
    Button2_->setAutoDefault(false);
    connect(Button1_, &QPushButton::clicked, this, &Ttriggerdetailsform::Button1Click);
    connect(Button2_, &QPushButton::clicked, this, &Ttriggerdetailsform::Button2Click);
    giveFreeKeys(this, {Button1_, Button2_, timerday_[0], timerday_[1], timerday_[2], timerday_[3], timerday_[4],
                        timerday_[5], timerday_[6]});

    // The priority lists never change: items "1" to "250".
    QStringList priorities;
    for (int i = 1; i <= kLowestPriority; ++i)
        priorities << QString::number(i);
    for (PageControls* p : pages_)
        p->priority->addItems(priorities);

    // On a short screen the window may be lower than designed: the lists give
    // up the height, so that the tab bar and the buttons stay in sight and
    // nothing needs to scroll. Laid out at the lowest height, the anchors
    // grow it back to the designed one.
    const int mayBeShortBy = scaled(this, 100);
    setMinimumSize(width(), height() - mayBeShortBy);
    resize(minimumSize());
    for (QWidget* w : std::initializer_list<QWidget*>{strip, TriggerPageform_, tips})
        w->resize(w->width(), w->height() - mayBeShortBy);
    for (QWidget* w : std::initializer_list<QWidget*>{memusagebox_, usagebar_, Button1_, Button2_})
        w->move(w->x(), w->y() - mayBeShortBy);
    anchorToWindow(this, {{strip, kGrowHeight},
                          {TriggerPageform_, kGrowWidth | kGrowHeight},
                          {memusagebox_, kGrowWidth | kFollowBottom},
                          {usagebar_, kGrowWidth | kFollowBottom},
                          {tips, kFollowRight | kGrowHeight},
                          {Button1_, kFollowRight | kFollowBottom},
                          {Button2_, kFollowRight | kFollowBottom}});
    resize(width(), height() + mayBeShortBy);

    auto afterMove = [this](EventKind kind) {
        return [this, kind](bool filesChanged) {
            kind == kKindHardwareTrigger ? fillTriggerGrid() : fillRs485Grid();
            if (filesChanged)
                updateMemoryUsage();
        };
    };
    move_triggerform_ = new Tmove_triggerform(
        state_.doc, messages_, ReassignView{[this] { return Triggergrid_->selectedSlot(); }, afterMove(kKindHardwareTrigger),
                                         [this] { rememberChange(); }},
        this);
    move_rs485form_ = new Tmove_rs485form(
        state_.doc, messages_, ReassignView{[this] { return rs485grid_->selectedSlot(); }, afterMove(kKindRs485Trigger),
                                         [this] { rememberChange(); }},
        this);

    // A recording dropped onto a row goes to that row's event.
    for (const EventKind kind : {kKindHardwareTrigger, kKindTimer, kKindRs485Trigger})
        new GridDropWatcher(page(kind).grid,
                            [this, kind](int row, const std::string& file) { soundDropped(kind, row + 1, file); });
}

Ttriggerdetailsform::~Ttriggerdetailsform()
{
    for (PageControls* p : pages_)
        delete p;
}

void Ttriggerdetailsform::buildHardwarePage(QWidget* w)
{
    PageControls& p = page(kKindHardwareTrigger);
    Triggergrid_ = new DetailsGrid("Triggergrid", static_cast<int>(kHardwareInputs), dt::kHardwareHeaders.data(),
                                   dt::kHardwareWidths.data(), 5,
                                   {{"16"}, {dt::kInverted, dt::kNormal}, {dt::kLoop, dt::kPulse}, {"250"}}, w);
    Triggergrid_->setToolTip(qt(dt::kTriggerGridHint));
    Triggergrid_->setAccessibleDescription(qt(dt::kTriggerGridHint));  // a view's description does not follow its tip
    Triggergrid_->setAccessibleName(qt(dt::kHardwarePage));
    p.grid = Triggergrid_;

    invertONOFF_ = new RadioGroup("invertONOFF", qt(dt::kPolarityCaption),
                                  {qt(dt::kPolarityItems[0]), qt(dt::kPolarityItems[1])}, w);
    invertONOFF_->setToolTip(qt(dt::kPolarityHint));
    inputtype_ = new RadioGroup("inputtype", qt(dt::kInputTypeCaption),
                                {qt(dt::kInputTypeItems[0]), qt(dt::kInputTypeItems[1])}, w);
    inputtype_->setToolTip(qt(dt::kInputTypeHint));
    connect(invertONOFF_, &RadioGroup::itemClicked, this, &Ttriggerdetailsform::invertONOFFClick);
    connect(invertONOFF_, &RadioGroup::entered, this, &Ttriggerdetailsform::invertONOFFClick);
    connect(inputtype_, &RadioGroup::itemClicked, this, &Ttriggerdetailsform::inputtypeClick);

    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(5);
    v->addWidget(Triggergrid_, 1);
    auto* groups = new QHBoxLayout;
    groups->addWidget(invertONOFF_);
    groups->addWidget(inputtype_);
    v->addLayout(groups);

    p.priority = new QComboBox(w);
    p.priority->setObjectName("triggerpriority");
    p.description = new QPlainTextEdit(w);
    p.description->setObjectName("triggerDESCRIPTION");
    p.descriptionCount = new QLabel(w);
    p.descriptionCount->setObjectName("triggerDESCRIPTIONcount");
    p.fileToPlay = new QLineEdit(w);
    p.fileToPlay->setObjectName("triggerfiletoplay");
    p.browse = new QPushButton(qt(dt::kBrowseCaption), w);
    p.browse->setObjectName("trigbrowsebut");
    p.editControls = {invertONOFF_, inputtype_, p.priority, p.description, p.browse};

    v->addLayout(panelGrid(w, p.priority, p.description, p.descriptionCount, p.fileToPlay, p.browse));
    buildPopup(p, kKindHardwareTrigger);
}

void Ttriggerdetailsform::buildTimerPage(QWidget* w)
{
    PageControls& p = page(kKindTimer);
    timergrid_ = new DetailsGrid("timergrid", static_cast<int>(kEventSlots), dt::kTimerHeaders.data(),
                                 dt::kTimerWidths.data(), 10,
                                 {{"62"}, {"23:59"}, {dt::kDayActive}, {dt::kDayActive}, {dt::kDayActive},
                                  {dt::kDayActive}, {dt::kDayActive}, {dt::kDayActive}, {dt::kDayActive}},
                                 w);
    timergrid_->setToolTip(qt(dt::kTimerGridHint));
    timergrid_->setAccessibleDescription(qt(dt::kTimerGridHint));  // a view's description does not follow its tip
    timergrid_->setAccessibleName(qt(dt::kTimerPage));
    p.grid = timergrid_;

    starttime_ = new StartTimeEdit(w);
    starttime_->setObjectName("starttime");
    starttime_->setToolTip(qt(dt::kStartTimeHint));
    starttime_->setFixedWidth(scaled(this, 56));
    connect(starttime_, &StartTimeEdit::applyRequested, this, &Ttriggerdetailsform::starttimeApply);
    p.priority = new QComboBox(w);
    p.priority->setObjectName("timerpriority");

    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(5);
    v->addWidget(timergrid_, 1);

    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(label(dt::kTimeLabel, w, starttime_));
    timeRow->addWidget(starttime_);
    timeRow->addSpacing(16);
    timeRow->addWidget(label(dt::kPriorityLabel, w, p.priority));
    timeRow->addWidget(p.priority);
    timeRow->addStretch();
    weekbut_ = new QPushButton(qt(dt::kWeekCaption), w);
    weekbut_->setObjectName("weekbut");
    weekbut_->setToolTip(qt(dt::kWeekHint));
    weekbut_->setAutoDefault(false);
    weekbut_->setVisible(false);
    connect(weekbut_, &QPushButton::clicked, this, [this] {
        const int n = weekCommand_ ? weekCommand_() : 0;
        if (n < 1 || n > static_cast<int>(kEventSlots))
            return;
        showPage(kKindTimer);
        state_.currentKind = kKindTimer;
        page(kKindTimer).grid->selectSlot(n);
        state_.currentEvent = static_cast<std::uint8_t>(n);
        showPanel(kKindTimer);
        lockReadOnlyControls();
    });
    timeRow->addWidget(weekbut_);
    v->addLayout(timeRow);

    v->addWidget(label(dt::kDaysLabel, w));
    auto* dayRow = new QHBoxLayout;
    dayRow->setSpacing(4);
    for (int d = 0; d < 7; ++d) {
        auto* box = new QCheckBox(qt(dt::kDayCaptions[d]), w);
        box->setObjectName(QStringLiteral("timerday%1").arg(d + 1));
        box->setToolTip(qt(dt::kDayHint));
        connect(box, &QCheckBox::clicked, this, [this, d] { timerdayClick(d); });
        timerday_[static_cast<std::size_t>(d)] = box;
        dayRow->addWidget(box);
    }
    dayRow->addStretch();
    v->addLayout(dayRow);

    p.description = new QPlainTextEdit(w);
    p.description->setObjectName("timerdescription");
    p.descriptionCount = new QLabel(w);
    p.descriptionCount->setObjectName("timerdescriptioncount");
    p.fileToPlay = new QLineEdit(w);
    p.fileToPlay->setObjectName("timerfiletoplay");
    p.browse = new QPushButton(qt(dt::kBrowseCaption), w);
    p.browse->setObjectName("timerbrowsebut");
    p.editControls = {starttime_, p.priority, p.description, p.browse};
    for (QCheckBox* box : timerday_)
        p.editControls << box;

    v->addLayout(panelGrid(w, nullptr, p.description, p.descriptionCount, p.fileToPlay, p.browse));  // priority is in the time row
    buildPopup(p, kKindTimer);
}

void Ttriggerdetailsform::buildRs485Page(QWidget* w)
{
    PageControls& p = page(kKindRs485Trigger);
    rs485grid_ = new DetailsGrid("rs485grid", static_cast<int>(kEventSlots), dt::kRs485Headers.data(),
                                 dt::kRs485Widths.data(), 4, {{"62"}, {"62"}, {"250"}}, w);
    rs485grid_->setAccessibleName(qt(dt::kRs485Page));
    p.grid = rs485grid_;

    p.priority = new QComboBox(w);
    p.priority->setObjectName("rs485priority");
    p.description = new QPlainTextEdit(w);
    p.description->setObjectName("rs485description");
    p.descriptionCount = new QLabel(w);
    p.descriptionCount->setObjectName("rs485descriptioncount");
    p.fileToPlay = new QLineEdit(w);
    p.fileToPlay->setObjectName("rs485filetoplay");
    p.browse = new QPushButton(qt(dt::kBrowseCaption), w);
    p.browse->setObjectName("rs485browsebut");
    p.editControls = {p.priority, p.description, p.browse};

    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(5);
    v->addWidget(rs485grid_, 1);
    v->addLayout(panelGrid(w, p.priority, p.description, p.descriptionCount, p.fileToPlay, p.browse));
    buildPopup(p, kKindRs485Trigger);
}

void Ttriggerdetailsform::buildPopup(PageControls& p, EventKind kind)
{
    // What the three pages' panels share.
    p.priority->setToolTip(qt(dt::kPriorityHint));
    p.priority->setMinimumContentsLength(3);
    p.description->setToolTip(qt(dt::kDescriptionHint));
    p.description->setTabChangesFocus(true);
    p.description->setFixedHeight(scaled(this, kind == kKindTimer ? 44 : 56));
    p.fileToPlay->setReadOnly(true);
    p.fileToPlay->setFocusPolicy(Qt::ClickFocus);
    p.fileToPlay->setToolTip(qt(dt::kFileHint));
    p.browse->setToolTip(qt(dt::kBrowseHint));
    p.browse->setAutoDefault(false);
    connect(p.priority, &QComboBox::activated, this, [this, kind] { priorityChange(kind); });
    connect(p.description, &QPlainTextEdit::textChanged, this, [this, kind] {
        showDescriptionCount(page(kind));
        descriptionChange(kind);
    });
    showDescriptionCount(p);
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

    // Pop-up menu: items in their order, all but Stop disabled at first.
    static const char* const kMenuNames[3] = {"popuptriggers", "popupschedule", "popuprs485"};
    static const char* const kEnableNames[3] = {"enableselectedtrigger", "EnableSchedule", "enableselectedrs485"};
    static const char* const kDeleteNames[3] = {"DeleteSelectedTrigger", "DeleteSelectedSchedule",
                                                "deleteselectedrs485"};
    static const char* const kPlayNames[3] = {"PlaySelectedTrigger", "playselectedschedule", "playselectedrs485"};
    static const char* const kStopNames[3] = {"StopPlay1", "StopPlay2", "stopplay3"};
    static const char* const kReassignNames[3] = {"Movetoanothertriggerinput1", nullptr, "Movetoanotherrs485"};

    p.popup = new QMenu(this);
    p.popup->setObjectName(kMenuNames[kind]);
    auto add = [&](const char* name, const char* caption, const QIcon& icon) {
        QAction* a = p.popup->addAction(icon, qt(caption));
        a->setObjectName(name);
        a->setEnabled(false);
        return a;
    };
    p.enable = add(kEnableNames[kind], kind == kKindTimer ? dt::kEnableSchedule : dt::kEnableTrigger,
                   commandIcon("list-add", "enable"));
    p.remove = add(kDeleteNames[kind], kind == kKindTimer ? dt::kDeleteSchedule : dt::kDeleteTrigger,
                   commandIcon("edit-delete", "delete"));
    p.play = add(kPlayNames[kind], dt::kTestPlayback, commandIcon("media-playback-start", "play"));
    p.stop = add(kStopNames[kind], dt::kStopPlay, commandIcon("media-playback-stop", "stop"));
    p.stop->setEnabled(true);
    if (kReassignNames[kind])
        p.reassign = add(kReassignNames[kind], dt::kReassign, commandIcon("go-jump", "reassign"));
    p.popup->addSeparator();
    p.popup->addAction(undo_);
    p.popup->addAction(redo_);

    connect(p.stop, &QAction::triggered, this, &Ttriggerdetailsform::stopPlayClick);
    connect(p.enable, &QAction::triggered, this, [this, kind] { enableClick(kind); });
    connect(p.remove, &QAction::triggered, this, [this, kind] { deleteClick(kind); });
    connect(p.play, &QAction::triggered, this, [this, kind] { playClick(kind); });
    if (kind == kKindHardwareTrigger)
        connect(p.reassign, &QAction::triggered, this, &Ttriggerdetailsform::Movetoanothertriggerinput1Click);
    else if (kind == kKindRs485Trigger)
        connect(p.reassign, &QAction::triggered, this, &Ttriggerdetailsform::Movetoanotherrs485Click);
}

// --- Record access ---------------------------------------------------------------

int Ttriggerdetailsform::audioFileCount() const
{
    int count = 0;
    for (std::size_t k = 1; k <= kAudioSlots; ++k)
        count += state_.doc.record.audio(k).path.empty() ? 0 : 1;
    return count;
}

// --- Opening -----------------------------------------------------------------

void Ttriggerdetailsform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Ttriggerdetailsform::FormShow()
{
    const QString tips = qt(dt::kTip1).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (tip1_->toPlainText() != tips)  // laying the text out again costs more than the rest of the opening
        tip1_->setPlainText(tips);
    state_.nextPage = kPageEnd;
    saver_.reset();
    // Undo takes back what this view changed: another project, or a change
    // made in another window, ends the steps before it.
    if (state_.doc.projectPath != leftPath_
        || (!leftByBrowse_ && leftRecord_
            && std::memcmp(leftRecord_.get(), &state_.doc.record, sizeof(ProjectRecord)) != 0))
        history_.clear();
    leftByBrowse_ = false;
    history_.endRun();
    if (state_.currentEvent == 0)
        state_.currentEvent = 1;
    Button1_->setEnabled(true);

    initGrid(kKindHardwareTrigger);
    fillTriggerGrid();
    initGrid(kKindTimer);
    fillTimerGrid();
    initGrid(kKindRs485Trigger);
    fillRs485Grid();

    const EventKind kind = state_.currentKind <= kKindRs485Trigger ? static_cast<EventKind>(state_.currentKind)
                                                                    : kKindHardwareTrigger;
    showPage(kind);
    state_.currentEvent = static_cast<std::uint8_t>(page(kind).grid->selectedSlot());
    updateMemoryUsage();
    lockReadOnlyControls();
}

void Ttriggerdetailsform::showPage(EventKind kind)
{
    changingPage_ = true;
    TriggerPageform_->setCurrentIndex(kind);
    changingPage_ = false;
}

void Ttriggerdetailsform::initGrid(EventKind kind)
{
    PageControls& p = page(kind);
    for (int r = 0; r < p.grid->rowCount(); ++r) {
        p.grid->item(r, 0)->setText(QString::number(r + 1));
        for (int c = 1; c < p.grid->columnCount(); ++c)
            p.grid->item(r, c)->setText(QString());
    }
    const int n = state_.currentKind == kind ? state_.currentEvent : 1;
    p.grid->selectSlot(n >= 1 && n <= p.grid->rowCount() ? n : 1);
}

void Ttriggerdetailsform::setWeekCommand(std::function<int()> command)
{
    weekCommand_ = std::move(command);
    weekbut_->setVisible(bool(weekCommand_));
}

void Ttriggerdetailsform::soundDropped(EventKind kind, int n, const std::string& file)
{
    if (!soundDropCommand_ || state_.doc.readOnly)
        return;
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
    Triggergrid_->selectSlot(1);
    showTriggerPanel();  // the panel edits the row it shows selected
}

// --- Rows and panels ----------------------------------------------------------

void Ttriggerdetailsform::showTriggerRow(int n)
{
    Triggergrid_->setRowCells(n, hardwareRowCells(state_.doc.record, static_cast<std::size_t>(n)));
    Triggergrid_->setDescription(n, descriptionCell(state_.doc.record, kKindHardwareTrigger, static_cast<std::size_t>(n)));
    Triggergrid_->setSpokenRow(n, spokenRow(state_.doc.record, kKindHardwareTrigger, static_cast<std::size_t>(n)));
}

void Ttriggerdetailsform::showTimerRow(int n)
{
    timergrid_->setRowCells(n, timerRowCells(state_.doc.record, static_cast<std::size_t>(n)));
    timergrid_->setDescription(n, descriptionCell(state_.doc.record, kKindTimer, static_cast<std::size_t>(n)));
    timergrid_->setSpokenRow(n, spokenRow(state_.doc.record, kKindTimer, static_cast<std::size_t>(n)));
}

void Ttriggerdetailsform::showRs485Row(int n)
{
    rs485grid_->setRowCells(n, rs485RowCells(state_.doc.record, static_cast<std::size_t>(n)));
    rs485grid_->setDescription(n, descriptionCell(state_.doc.record, kKindRs485Trigger, static_cast<std::size_t>(n)));
    rs485grid_->setSpokenRow(n, spokenRow(state_.doc.record, kKindRs485Trigger, static_cast<std::size_t>(n)));
}

void Ttriggerdetailsform::showRow(EventKind kind, int n)
{
    (this->*page(kind).showRow)(n);
}

void Ttriggerdetailsform::fillTriggerGrid()
{
    for (int n = 1; n <= static_cast<int>(kHardwareInputs); ++n)
        showTriggerRow(n);
    showTriggerPanel();
}

void Ttriggerdetailsform::fillTimerGrid()
{
    for (int n = 1; n <= static_cast<int>(kEventSlots); ++n)
        showTimerRow(n);
    showTimerPanel();
}

void Ttriggerdetailsform::fillRs485Grid()
{
    for (int n = 1; n <= static_cast<int>(kEventSlots); ++n)
        showRs485Row(n);
    showRs485Panel();
}

void Ttriggerdetailsform::setPopupStates(EventKind kind, bool inUse)
{
    PageControls& p = page(kind);
    const bool editable = !state_.doc.readOnly;
    p.remove->setEnabled(editable && inUse);
    p.enable->setEnabled(editable && !inUse);
    if (p.reassign)
        p.reassign->setEnabled(editable && inUse);
}

void Ttriggerdetailsform::showPanel(EventKind kind)
{
    PageControls& p = page(kind);
    const int row = p.shownRow = p.grid->selectedSlot();
    if (row < 1)
        return;
    const ProjectRecord& r = state_.doc.record;
    const auto slot = static_cast<std::size_t>(row);
    const bool inUse = isProgrammed(r, kind, slot);
    loading_ = true;
    for (QWidget* w : p.editControls)
        w->setEnabled(inUse);
    if (inUse) {
        const int prio = priorityOf(r, kind, slot);
        p.priority->setCurrentIndex(prio >= 1 && prio <= kLowestPriority ? prio - 1 : -1);
        const QString text = QString::fromStdString(memoDescription(descriptionOf(r, kind, slot)));
        if (p.description->toPlainText() != text)
            p.description->setPlainText(text);
        p.fileToPlay->setText(qt(audioFilePath(r, audioIndexOf(r, kind, slot))));
        if (kindRow(kind).hasPolarityAndInput) {
            const auto& e = r.hardware(slot);
            invertONOFF_->setItemIndex(e.polarity == 1 ? 1 : 0);
            inputtype_->setItemIndex(e.inputType);
        }
        if (kindRow(kind).hasTimeAndDays) {
            const auto& e = r.timer(slot);
            starttime_->setFieldText(startTimeText(e.hour, e.minute));
            for (std::size_t d = 0; d < timerday_.size(); ++d)
                timerday_[d]->setChecked((e.days & kDayBits[d]) != 0);
        }
    } else {
        p.priority->setCurrentIndex(0);
        p.description->clear();
        p.fileToPlay->clear();
        if (kindRow(kind).hasTimeAndDays) {
            for (QCheckBox* box : timerday_)
                box->setChecked(false);
            starttime_->setFieldText(std::string());
        }
    }
    p.lastGoodDescription = p.description->toPlainText();
    loading_ = false;
    setPopupStates(kind, inUse);
}

void Ttriggerdetailsform::showTriggerPanel()
{
    showPanel(kKindHardwareTrigger);
}

void Ttriggerdetailsform::showTimerPanel()
{
    showPanel(kKindTimer);
}

void Ttriggerdetailsform::showRs485Panel()
{
    showPanel(kKindRs485Trigger);
}

void Ttriggerdetailsform::lockReadOnlyControls()
{
    if (!state_.doc.readOnly)
        return;
    for (PageControls* p : pages_) {
        for (QWidget* w : p->editControls)
            w->setEnabled(false);
        p->enable->setEnabled(false);
        p->remove->setEnabled(false);
        if (p->reassign)
            p->reassign->setEnabled(false);
    }
    Button1_->setEnabled(false);
}

void Ttriggerdetailsform::updateMemoryUsage()
{
    const MemoryUsage u = vorn::updateMemoryUsage(state_.doc.record, messages_);
    memusagebox_->setText(qt(u.text));
    if (u.barMaximum)
        usagebar_->setRange(0, std::max(1, *u.barMaximum));
    if (u.barPosition)
        usagebar_->setValue(std::clamp(*u.barPosition, 0, usagebar_->maximum()));
    if (u.overFull && memusagebox_->property("overFull").toBool() != *u.overFull) {
        memusagebox_->setProperty("overFull", *u.overFull);
        memusagebox_->style()->unpolish(memusagebox_);
        memusagebox_->style()->polish(memusagebox_);
    }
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
    if (index < 0 || index > kKindRs485Trigger)
        return;
    state_.currentKind = static_cast<std::uint8_t>(index);
    state_.currentEvent = 1;
}

void Ttriggerdetailsform::gridDblClick(EventKind kind)
{
    PageControls& p = page(kind);
    const int n = p.grid->selectedSlot();
    if (n < 1)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    if (state_.doc.readOnly)
        return;
    if (kind == kKindTimer)
        showPanel(kind);
    if (isProgrammed(state_.doc.record, kind, static_cast<std::size_t>(n))) {
        showPanel(kind);
        browseClick();
        return;
    }
    enableEvent(kind, n);
}

void Ttriggerdetailsform::popupOpening(EventKind kind, const QPoint& pos)
{
    PageControls& p = page(kind);
    // The pop-up acts on the row it was opened on.
    const int row = p.grid->rowAt(pos.y());
    if (row >= 0 && row != p.grid->currentRow())
        p.grid->setCurrentCell(row, 0);
    const int n = p.grid->selectedSlot();
    if (n < 1)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    p.play->setEnabled(audioIndexOf(state_.doc.record, kind, static_cast<std::size_t>(n)) != 0);
    undo_->setEnabled(!state_.doc.readOnly && history_.canUndo(state_.doc.record));
    redo_->setEnabled(!state_.doc.readOnly && history_.canRedo(state_.doc.record));
    p.popup->popup(p.grid->viewport()->mapToGlobal(pos));
}

void Ttriggerdetailsform::enableClick(EventKind kind)
{
    const int n = state_.currentEvent;
    if (n < 1 || n > page(kind).grid->rowCount() || state_.doc.readOnly)
        return;
    enableEvent(kind, n);
}

void Ttriggerdetailsform::enableEvent(EventKind kind, int n)
{
    rememberChange();
    setFields(kind, n, EventFields{});
    showPanel(kind);
}

bool Ttriggerdetailsform::setFields(EventKind kind, int n, const EventFields& fields)
{
    const bool ok = saver_.show(setEventFields(state_.doc, kind, static_cast<std::size_t>(n), fields));
    showRow(kind, n);
    return ok;
}

void Ttriggerdetailsform::deleteClick(EventKind kind)
{
    PageControls& p = page(kind);
    const int n = p.grid->selectedSlot();
    if (n < 1 || state_.doc.readOnly)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    if (!messages_.ask(MessageIcon::Confirmation, deleteEventQuestion(kind, static_cast<std::size_t>(n))))
        return;
    rememberChange();
    saver_.show(clearEvent(state_.doc, kind, static_cast<std::size_t>(n)));
    showPanel(kind);
    showRow(kind, n);
    updateMemoryUsage();
}

void Ttriggerdetailsform::playClick(EventKind kind)
{
    const int n = page(kind).grid->selectedSlot();
    if (n < 1)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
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
    if (!state_.doc.readOnly && Triggergrid_->selectedSlot() >= 1)
        move_triggerform_->exec();
}

void Ttriggerdetailsform::Movetoanotherrs485Click()
{
    if (!state_.doc.readOnly && rs485grid_->selectedSlot() >= 1)
        move_rs485form_->exec();
}

// --- Panel edits ------------------------------------------------------------------

void Ttriggerdetailsform::invertONOFFClick()
{
    const int n = page(kKindHardwareTrigger).shownRow;
    if (loading_ || n < 1 || state_.doc.readOnly)
        return;
    state_.currentEvent = static_cast<std::uint8_t>(n);
    rememberChange();
    EventFields fields;
    fields.inverted = invertONOFF_->itemIndex() == 1;
    setFields(kKindHardwareTrigger, n, fields);
    showTriggerPanel();
}

void Ttriggerdetailsform::inputtypeClick()
{
    const int n = page(kKindHardwareTrigger).shownRow;
    const int item = inputtype_->itemIndex();
    if (loading_ || n < 1 || item < 0 || state_.doc.readOnly)
        return;
    rememberChange();
    EventFields fields;
    fields.loop = item == 1;
    setFields(kKindHardwareTrigger, n, fields);
}

void Ttriggerdetailsform::priorityChange(EventKind kind)
{
    PageControls& p = page(kind);
    const int n = p.shownRow;
    if (loading_ || n < 1 || state_.doc.readOnly)
        return;
    const auto value = parsePriority(p.priority->currentText().toStdString());
    if (!value)
        return;
    rememberChange();
    EventFields fields;
    fields.priority = *value;
    setFields(kind, n, fields);
}

void Ttriggerdetailsform::descriptionChange(EventKind kind)
{
    PageControls& p = page(kind);
    const int n = p.shownRow;
    if (loading_ || n < 1 || state_.doc.readOnly)
        return;
    const QString text = p.description->toPlainText();
    EventFields fields;
    fields.description = text.toStdString();
    // Typing stops at the limit with a beep; the counter says why, and no box
    // takes the next keys. A paste too long is said in a box.
    const bool tooLong = text.size() <= p.lastGoodDescription.size() + 1
                         && descriptionRefusal(*fields.description) == kDescriptionTooLongText;
    OpOutcome outcome{};
    if (!tooLong) {
        // The keystrokes of one description are one step.
        rememberChange("description " + std::to_string(kind) + " " + std::to_string(n));
        outcome = setEventFields(state_.doc, kind, static_cast<std::size_t>(n), fields);
    }
    if (tooLong || outcome.status == OpStatus::Refused) {
        // The memo keeps what it had, with the cursor where the typing was.
        const QString kept = p.lastGoodDescription;
        const int cursor = p.description->textCursor().position() - static_cast<int>(text.size() - kept.size());
        loading_ = true;
        p.description->setPlainText(kept);
        QTextCursor c = p.description->textCursor();
        c.setPosition(std::clamp(cursor, 0, static_cast<int>(kept.size())));
        p.description->setTextCursor(c);
        loading_ = false;
    } else {
        p.lastGoodDescription = text;
    }
    if (tooLong) {
        messages_.defaultBeep();
        return;
    }
    saver_.show(outcome);
    showRow(kind, n);
}

void Ttriggerdetailsform::showDescriptionCount(PageControls& p)
{
    p.descriptionCount->setText(qt(descriptionCountText(p.description->toPlainText().toStdString())));
}

void Ttriggerdetailsform::timerdayClick(int day)
{
    const int n = page(kKindTimer).shownRow;
    if (n < 1 || day < 0 || day > 6 || state_.doc.readOnly)
        return;
    rememberChange();
    const std::uint8_t days = state_.doc.record.timer(static_cast<std::size_t>(n)).days;
    EventFields fields;
    fields.days = toggleDay(days, static_cast<std::size_t>(day), timerday_[static_cast<std::size_t>(day)]->isChecked());
    setFields(kKindTimer, n, fields);
}

// Enter and leaving the field both apply to the timer the panel shows.
void Ttriggerdetailsform::starttimeApply(bool /*byEnter*/)
{
    if (state_.doc.readOnly || !starttime_->isEnabled())
        return;
    const int n = page(kKindTimer).shownRow;
    if (n < 1 || n > static_cast<int>(kEventSlots))
        return;
    const auto time = parseStartTime(starttime_->fieldText());
    if (!time) {
        messages_.beep();
        messages_.show(MessageIcon::Error, invalidStartTimeText());
        starttime_->setFocus();
        return;
    }
    const TimerEntry& e = state_.doc.record.timer(static_cast<std::size_t>(n));
    if (!isProgrammed(e) || e.hour != time->hour || e.minute != time->minute)
        rememberChange();
    EventFields fields;
    fields.startTime = *time;
    setFields(kKindTimer, n, fields);
    showTimerPanel();
}

// --- Leaving -------------------------------------------------------------------------

void Ttriggerdetailsform::browseClick()
{
    // The sound page binds its file to the event the panel shows.
    const int kind = TriggerPageform_->currentIndex();
    const int n = page(static_cast<EventKind>(kind)).grid->selectedSlot();
    if (state_.doc.readOnly || n < 1)
        return;
    state_.currentKind = static_cast<std::uint8_t>(kind);
    state_.currentEvent = static_cast<std::uint8_t>(n);
    state_.returnPage = kReturnToDetails;
    state_.nextPage = kPageSound;
    rememberChange();  // the new file the sound page binds
    leftByBrowse_ = true;
    done(QDialog::Accepted);
}

bool Ttriggerdetailsform::checkEventsComplete()
{
    const int filesBefore = audioFileCount();
    std::optional<IncompleteEvent> found;
    const bool checked = runCommand(messages_, [&] { found = vorn::checkEventsComplete(state_.doc, messages_); });
    if (audioFileCount() != filesBefore)  // a hidden slot was cleared with its file
        updateMemoryUsage();
    if (!checked)
        return false;
    if (!found)
        return true;
    showPage(found->kind);
    state_.currentKind = found->kind;
    if (found->hidden)
        return false;
    PageControls& p = page(found->kind);
    p.grid->selectSlot(found->slot);
    state_.currentEvent = found->slot;
    showPanel(found->kind);
    lockReadOnlyControls();
    // The control that fixes the first thing the event lacks takes the focus.
    QWidget* fix = p.browse;
    if (priorityOf(state_.doc.record, found->kind, found->slot) == 0)
        fix = p.priority;
    else if (found->kind == kKindTimer && state_.doc.record.timer(found->slot).days == 0)
        fix = timerday_[0];
    if (fix->isEnabled())
        fix->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Ttriggerdetailsform::closeChecked(std::uint8_t nextPage)
{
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
    Button2Click();
}

void TriggerDetailsPage::showPage()
{
    form_.exec();
}

// --- Undo ------------------------------------------------------------------------------

void Ttriggerdetailsform::rememberChange(const std::string& key)
{
    history_.remember(state_.doc.record, key);
}

void Ttriggerdetailsform::undoClick()
{
    stepHistory(&UndoHistory::undo);
}

void Ttriggerdetailsform::redoClick()
{
    stepHistory(&UndoHistory::redo);
}

void Ttriggerdetailsform::stepHistory(bool (UndoHistory::*step)(ProjectDocument&))
{
    if (state_.doc.readOnly)
        return;
    bool changed = false;
    const bool saved = runCommand(messages_, [&] { changed = (history_.*step)(state_.doc); });
    if (saved && !changed) {  // nothing to put back (a failed save was said, and the record changed)
        messages_.defaultBeep();
        return;
    }
    fillTriggerGrid();
    fillTimerGrid();
    fillRs485Grid();
    updateMemoryUsage();
}

void Ttriggerdetailsform::done(int result)
{
    leftRecord_ = std::make_unique<ProjectRecord>(state_.doc.record);
    leftPath_ = state_.doc.projectPath;
    QDialog::done(result);
}

}  // namespace vorn
