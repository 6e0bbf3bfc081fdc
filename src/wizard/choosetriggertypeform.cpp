/*
 * Asks which kind of trigger to set up and leaves the answer in the shared application state. A
 * choice can be made by its heading link, its NEXT > button or an Alt shortcut that clicks that
 * button, and the three ways meet in one click handler per kind. The handler hands its page to
 * choose(), which writes the state and accepts the dialog, while CANCEL writes kPageEnd and
 * rejects it. formShow() presets kPageEnd, so the state names a set-up page only after a choice.
 */
#include "wizard/choosetriggertypeform.h"

#include "ui/keyboard.h"
#include "ui/tipspanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace vorn {

namespace {

// The texts are only marked here and are translated when tr() runs on them. The context must stay
// the class's full name, since tr() looks them up under it and would otherwise fall back to the
// English text.
constexpr const char* kCaption = QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform", "Select Trigger Set-up");
constexpr const char* kTitle = QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform", "Trigger Set-up Wizard");

// A choice: its heading (a link, whose first letter with Alt picks it), the
// hint of the heading and its NEXT > button, and what it leads to.
struct Choice {
    const char* labelName;
    const char* link;
    const char* buttonName;
    const char* hint;
    const char* explanation;
};

constexpr Choice kHardware{
    "Label2", QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform", "Hardware Trigger Set-up"), "hardwarenext",
    QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform", "Click to activate the Hardware Trigger Setup"),
    QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform",
                      "Select this option to start the Hardware Trigger Set-up Wizard. This will provide you with "
                      "step-by-step options to guide you through the various settings available.")};
constexpr Choice kSchedule{
    "Label4", QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform", "Schedule Timer Set-up"), "schedulenext",
    QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform", "Click to activate the Schedule Timer Setup dialog"),
    QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform",
                      "Select this option to start the Schedule Timer Set-up Wizard. This will provide you with "
                      "step-by-step options to guide you through the various settings available and schedule "
                      "triggers based on timed (H:M) events.")};
constexpr Choice kRs485{
    "Label6", QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform", "RS-485 Serial Triggers Set-up"), "rs485next",
    QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform", "Click to activate the RS-485 Trigger Setup"),
    QT_TRANSLATE_NOOP("vorn::Tchoosetriggertypeform",
                      "Select this option to start the RS-485 Serial Trigger Set-up Wizard. This will provide you "
                      "with step-by-step options to guide you through the various settings available.")};

// The limits 16, 62 and 250 are written out in the text, so changing a limit elsewhere does not
// reach it. The whole text is the key of its translation, so an edit here needs the translations
// updated too.
constexpr const char* kTip = QT_TRANSLATE_NOOP(
    "vorn::Tchoosetriggertypeform",
    "Select from either a Hardware Trigger, Schedule Timer or RS-485 Trigger Setup to configure. Hardware "
    "Triggers are activated for audio playback by being hardwired to the VORN Hardware, whereas Scheduled Timers "
    "are events that are activated at a specific time at specified day(s) for audio playback. 16 Hardware "
    "Triggers offer various options such as Normal/Inverted hardware signals, Pulse/Loop playback activation as "
    "well up to 250 Priority Levels. \n\n"
    "62 Scheduled Timers offer options for playback at a specific time, at specific selected day(s). Up to 250 "
    "Priority Levels can also be assigned to each Scheduled Timer trigger.\n\n"
    "62 RS485 Triggers can be assigned by interfacing to the VORN Hardware via a RS485 compatible connection. "
    "External triggers can then activate playback as required.\n\n"
    "A maximum of 62 Audio files can be downloaded to the VORN Hardware.");

// A choice's heading: a link that the keyboard reaches as one stop. Tab
// moves on at once, Enter or Space follows it, and it shows the focus frame
// while it has the focus.
class HeadingLink : public QLabel {
public:
    HeadingLink(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        // Setting the interaction flags also resets the focus policy, and mouse-only links leave
        // the label without focus. The Tab policy must therefore come after the flags, or the
        // keyboard could not reach the heading.
        setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    // QLabel would first offer Tab to the links inside its text; going straight to QWidget moves
    // the focus to the next widget.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
            && event->modifiers() == Qt::NoModifier) {
            // Sends the signal that a mouse click on the link sends, so both reach the handler
            // connected in the constructor. The handlers ignore the argument, which repeats the
            // anchor's href.
            emit linkActivated(QStringLiteral("#"));
            return;
        }
        QLabel::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QLabel::focusInEvent(event);
        // paintEvent() draws the frame from hasFocus(), so a change of focus needs a repaint: here
        // to add the frame, in focusOutEvent() to remove it.
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLabel::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = contentsRect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
};

}  // namespace

Tchoosetriggertypeform::Tchoosetriggertypeform(AppState& state, Messages& messages, QWidget* parent)
    : WizardPage(state, messages, parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("choosetriggertypeform");
    setWindowTitle(tr(kCaption));

    auto* choices = new QWidget(this);
    auto* grid = new QGridLayout(choices);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    QLabel* links[3] = {};
    QPushButton* buttons[3] = {};
    const Choice* kinds[3] = {&kHardware, &kSchedule, &kRs485};
    // Each choice takes three grid rows: heading, explanation with its button, and gap. The
    // schedule choice (i = 1) fills rows 3, 4 and 5, and the last one ends at row 8, so row 9
    // takes the spare height. A fourth choice would need that number moved.
    for (int i = 0; i < 3; ++i) {
        const Choice& c = *kinds[i];
        // The translated heading is plain text put into HTML, so it is escaped: an ampersand or
        // angle bracket in a translation would otherwise be read as markup.
        auto* link = new HeadingLink(
            QStringLiteral("<a href=\"#\">%1</a>").arg(tr(c.link).toHtmlEscaped()), choices);
        link->setObjectName(c.labelName);
        link->setToolTip(tr(c.hint));
        QFont f = link->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.15);
        link->setFont(f);
        auto* explanation = new QLabel(tr(c.explanation), choices);
        explanation->setWordWrap(true);
        auto* button = new QPushButton(tr("NEXT >"), choices);
        button->setObjectName(c.buttonName);
        button->setToolTip(tr(c.hint));
        button->setAutoDefault(false);  // Enter presses the focused button (below), no other
        grid->addWidget(link, i * 3, 0);
        grid->addWidget(explanation, i * 3 + 1, 0);
        grid->addWidget(button, i * 3 + 1, 1, Qt::AlignTop);
        grid->setRowMinimumHeight(i * 3 + 2, 18);  // space between the three choices
        links[i] = link;
        buttons[i] = button;
    }
    grid->setRowStretch(9, 1);  // spare height below the choices
    // The order of kinds[] decides which member gets which widget, so it and these assignments
    // must change together.
    Label2_ = links[0];
    Label4_ = links[1];
    Label6_ = links[2];
    hardwarenext_ = buttons[0];
    schedulenext_ = buttons[1];
    rs485next_ = buttons[2];

    cancelnext_ = new QPushButton(tr("&CANCEL"), this);
    cancelnext_->setObjectName("cancelnext");
    cancelnext_->setToolTip(tr("Click to CANCEL and return"));
    cancelnext_->setAutoDefault(false);

    auto* tips = tipsPanel(this);
    auto* tipsLayout = new QVBoxLayout(tips);
    tip1_ = tipLabel("tip1", tips);
    tipsLayout->addWidget(tip1_);
    tipsLayout->addStretch();
    tips->setFixedWidth(260);

    // The choices take the height their texts need; with a large font on a
    // small screen they scroll.
    QScrollArea* choicesScroll = scrollWhenShort(choices, this);
    choicesScroll->setObjectName("choices");
    choicesScroll->setAccessibleName(tr(kTitle));  // takes the focus when it scrolls
    // The width leaves room for a vertical scroll bar, so that its appearing does not squeeze the
    // choices below their minimum width.
    choicesScroll->setMinimumWidth(choices->minimumSizeHint().width()
                                   + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* left = new QVBoxLayout;
    left->addWidget(headingLabel(tr(kTitle), this));
    left->addSpacing(8);
    left->addWidget(choicesScroll, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cancelnext_);
    left->addLayout(bottom);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addWidget(tips);
    resize(720, 460);

    connect(Label2_, &QLabel::linkActivated, this, [this] { hardwarenextClick(); });
    connect(Label4_, &QLabel::linkActivated, this, [this] { schedulenextClick(); });
    connect(Label6_, &QLabel::linkActivated, this, [this] { rs485nextClick(); });
    connect(hardwarenext_, &QPushButton::clicked, this, &Tchoosetriggertypeform::hardwarenextClick);
    connect(schedulenext_, &QPushButton::clicked, this, &Tchoosetriggertypeform::schedulenextClick);
    connect(rs485next_, &QPushButton::clicked, this, &Tchoosetriggertypeform::rs485nextClick);
    connect(cancelnext_, &QPushButton::clicked, this, &Tchoosetriggertypeform::cancelnextClick);
    chainTabOrder({Label2_, hardwarenext_, Label4_, schedulenext_, Label6_, rs485next_, cancelnext_});
    // The three NEXT > buttons share one caption: Alt with the first letter
    // of a choice's heading (Hardware, Schedule, RS-485 in English) picks it.
    hardwarenext_->setDefault(true);
    const struct {
        QPushButton* button;
        const Choice& choice;
    } keys[] = {{hardwarenext_, kHardware}, {schedulenext_, kSchedule}, {rs485next_, kRs485}};
    for (const auto& k : keys) {
        // The letter comes from the translated heading, in English Alt+H, Alt+S and Alt+R. A
        // translation has to keep the three letters apart from each other and from CANCEL's,
        // because Qt does not send activated for a key that two enabled shortcuts share.
        const QString heading = tr(k.choice.link);
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(heading.left(1).toUpper())), this);
        QPushButton* button = k.button;
        // animateClick() shows the button pressed and then sends clicked, so the shortcut runs the
        // same handler as the mouse. The pointer is captured by value, since keys[] is gone once
        // the constructor returns.
        connect(shortcut, &QShortcut::activated, button, [button] { button->animateClick(); });
    }
    enterPressesFocusedButton(this);
}

// Both settings are renewed on each showing: nextPage may still hold an earlier choice, and a
// dialog closed without a new one must not lead there.
void Tchoosetriggertypeform::formShow()
{
    tip1_->setText(tr(kTip));
    state_.nextPage = kPageEnd;
    hardwarenext_->setFocus();
}

// The state is complete before accept() closes the dialog. Event 1 is only a starting value: the
// set-up page passes openOnFreeEvent to pageStart(), takes currentEvent from the result and clears
// the flag.
void Tchoosetriggertypeform::choose(std::uint8_t page)
{
    state_.nextPage = page;
    state_.currentEvent = 1;
    state_.openOnFreeEvent = true;
    accept();
}

void Tchoosetriggertypeform::hardwarenextClick()
{
    choose(kPageHardwareTrigger);
}

void Tchoosetriggertypeform::schedulenextClick()
{
    choose(kPageTimer);
}

void Tchoosetriggertypeform::rs485nextClick()
{
    choose(kPageRs485Trigger);
}

void Tchoosetriggertypeform::cancelnextClick()
{
    state_.nextPage = kPageEnd;
    reject();
}

}  // namespace vorn
