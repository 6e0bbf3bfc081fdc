/*
 * Builds the welcome dialog on top of a reusable LPT port picker, and keeps the checked radio
 * button, the stored port addresses and the addresses the link uses in step. A click on an item
 * runs from the button to the settings and then to the link. Showing the dialog runs the other
 * way, from the stored addresses to the checked item. The base constructor creates the shared
 * widgets and the derived one only places them, so the widgets must exist before the layout is
 * built.
 */
#include "app/startupform.h"

#include "ui/services.h"
#include "base/readabletext.h"
#include "link/detect.h"
#include "link/link.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "base/messages.h"
#include "project/settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

namespace {

constexpr const char* kDetectHint =
    "Detect will search all the installed/configured ports on your PC to find the VORN Hardware";

constexpr const char* kWelcomeTip1 =
    "Before you continue, please select the default hardware port that will be used to communicate with the "
    "VORN Hardware (This setting can always be changed again, by selecting the Options Menu, and Ports);";
constexpr const char* kWelcomeTip2 =
    "If you are not sure to which Port your Hardware is connected to, please use the Detect option provided "
    "below.";

constexpr const char* kIntroduction =
    "VORN-Console sets up, configures and programs your VORN Hardware. Working with it takes three steps:\n"
    "\n"
    "1. Create a new project file (\".psf\"). It holds your whole configuration and can be re-opened later "
    "to edit and reconfigure it.\n"
    "\n"
    "2. Use the Trigger Setup Wizard to create hardware triggers, scheduled (timed) triggers or RS-485 "
    "triggered playback, each with its own MP3 file.\n"
    "\n"
    "3. When you are satisfied, download the project to the VORN Hardware.\n"
    "\n"
    "Projects can be prepared without the VORN Hardware connected and downloaded later.";

// Scales whatever point size the label starts with, so headings follow the application font: 10 pt
// at 1.2 becomes 12 pt. The parent owns the label.
QLabel* heading(const QString& text, QWidget* parent, double scale)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * scale);
    label->setFont(f);
    return label;
}

}  // namespace

PortChoiceDialog::PortChoiceDialog(Settings& settings, Link& link, Messages& messages, const char* portHint,
                                   int columns, QWidget* parent)
    : QDialog(parent), settings_(settings), link_(link), messages_(messages)
{
    portused_ = new QGroupBox("Port Used", this);
    portused_->setObjectName("portused");
    portused_->setToolTip(portHint);
    portItems_ = new QButtonGroup(this);
    auto* grid = new QGridLayout(portused_);
    // Rounds up so that a last, partly filled column still fits: six items in one column need 6
    // rows, in two columns (6 + 2 - 1) / 2 = 3. As the divisor, columns must not be 0.
    const int rows = (kLptCount + columns - 1) / columns;
    for (int i = 0; i < kLptCount; ++i) {
        auto* item = new QRadioButton(QString("LPT%1").arg(i + 1), portused_);
        item->setObjectName(QString("portused%1").arg(i));
        // The button id equals the row in kLptTable, so the id from a click can index the table
        // directly; LPT1 has id 0.
        portItems_->addButton(item, i);
        // Fills downwards first: with 3 rows, item 4 (LPT5) goes to row 4 % 3 = 1, column 4 / 3 =
        // 1.
        grid->addWidget(item, i % rows, i / rows);
    }
    // idClicked is not raised by setChecked, so select() can move the mark without writing the
    // settings.
    connect(portItems_, &QButtonGroup::idClicked, this, &PortChoiceDialog::portusedClick);

    detectbut_ = new QPushButton("Detect ...", this);
    detectbut_->setObjectName("detectbut");
    // An auto-default button becomes the dialog's default once it has the focus; Enter would then
    // start a search instead of closing.
    detectbut_->setAutoDefault(false);
    detectbut_->setToolTip(kDetectHint);
    connect(detectbut_, &QPushButton::clicked, this, &PortChoiceDialog::detectbutClick);

    butcancel_ = new QPushButton(this);
    butcancel_->setObjectName("butcancel");
    butcancel_->setDefault(true);
    // Closing has nothing to apply or undo, because a port click is saved at once.
    connect(butcancel_, &QPushButton::clicked, this, &QDialog::accept);

    tip1_ = tipLabel("tip1", this);
    tip2_ = tipLabel("tip2", this);
}

// The tips are set here and not in the constructor because setTips is pure virtual in this class
// and could not reach the derived version during construction. Repeating both steps at each show
// also picks up a port stored in the meantime.
void PortChoiceDialog::showEvent(QShowEvent* event)
{
    setTips();
    selectStoredPort();
    QDialog::showEvent(event);
}

void PortChoiceDialog::select(int item)
{
    // A button group cannot be emptied while it is exclusive.
    portItems_->setExclusive(false);
    // An item of -1 matches no id, so this pass clears the whole group.
    for (QAbstractButton* b : portItems_->buttons())
        b->setChecked(portItems_->id(b) == item);
    portItems_->setExclusive(true);
}

void PortChoiceDialog::selectStoredPort()
{
    const PortAddresses stored{settings_.record.dataPort.get(), settings_.record.controlPort.get(),
                               settings_.record.statusPort.get()};
    // Port numbers count from 1 and items from 0: a stored LPT3 selects item 2.
    select(lptNumber(stored) - 1);  // no row: -1 selects nothing
}

int PortChoiceDialog::selectedPort() const
{
    return portItems_->checkedId();
}

// The record is filled and written first, and the link then receives the values read back from it,
// so both work with the same triple.
void PortChoiceDialog::portusedClick(int item)
{
    // An index outside the table falls back to the first row, which keeps the lookup below in
    // bounds.
    const int row = (item >= 0 && item < kLptCount) ? item : 0;
    const PortAddresses& port = kLptTable[row];
    settings_.record.dataPort.set(port.dataPort);
    settings_.record.controlPort.set(port.controlPort);
    settings_.record.statusPort.set(port.statusPort);
    settings_.writeSettings();
    link_.setAddresses(PortAddresses{settings_.record.dataPort.get(), settings_.record.controlPort.get(),
                                     settings_.record.statusPort.get()});
}

void PortChoiceDialog::detectbutClick()
{
    // Declared outside the try block so the result outlives it; still empty after a completed
    // search means that no port was found.
    std::optional<int> lpt;
    try {
        BusyCursor busy;
        // Both guards end with the try block, so the cursor and the controls are restored before a
        // message is shown, whether the search returns or throws.
        DisabledWhileWorking working{detectbut_, portused_};
        lpt = detectUnit(link_, settings_);
    } catch (const std::exception& e) {
        // The search ended early; the controls and the cursor are back.
        messages_.beep();
        messages_.show(MessageIcon::Error, asDesignedText(e.what()));
        return;
    }
    messages_.beep();
    if (lpt) {
        // Moves just the check mark; portusedClick does not run from here. A result of 2 selects
        // item 1.
        select(*lpt - 1);
        messages_.show(MessageIcon::Confirmation, linktext::kDetectedOn + std::to_string(*lpt));
    } else {
        messages_.show(MessageIcon::Error, withPortAdvice(link_.port(), linktext::kNotDetected));
    }
}

TStartupForm::TStartupForm(Settings& settings, Link& link, Messages& messages, QWidget* parent)
    : PortChoiceDialog(settings, link, messages, "Please select the Port to which the VORN Hardware is connected.",
                       1, parent)
{
    setObjectName("StartupForm");
    setWindowTitle("Welcome");
    butcancel_->setText("CLOSE");
    butcancel_->setToolTip("Click to CLOSE and return");

    auto* intro = new QPlainTextEdit(kIntroduction, this);
    intro->setObjectName("introduction");
    intro->setReadOnly(true);
    // Keeps the read-only text out of the tab chain, so the keyboard focus goes to the working
    // controls.
    intro->setFocusPolicy(Qt::NoFocus);
    intro->setMinimumSize(340, 300);

    CheckBox1_ = new QCheckBox("Do not show Welcome Dialog again", this);
    CheckBox1_->setObjectName("CheckBox1");
    CheckBox1_->setToolTip(
        "This dialog can be shown again at Startup, if enabled from the Help Menu: About VORN - Console");
    connect(CheckBox1_, &QCheckBox::clicked, this, &TStartupForm::CheckBox1Click);

    auto* left = new QVBoxLayout;
    left->addWidget(heading("Welcome to:", this, 1.2));
    left->addWidget(heading("VORN-Console", this, 1.8));
    left->addWidget(intro, 1);

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portused_);
    auto* detectColumn = new QVBoxLayout;
    detectColumn->addStretch();
    detectColumn->addWidget(detectbut_);
    portRow->addLayout(detectColumn);
    portRow->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(heading("VORN Hardware Interface Setup", this, 1.2));
    right->addWidget(tip1_);
    right->addWidget(tip2_);
    right->addLayout(portRow);
    right->addStretch();

    tip1_->setMinimumWidth(300);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addSpacing(12);
    body->addLayout(right, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1_);
    bottom->addStretch();
    bottom->addWidget(butcancel_);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addLayout(bottom);
    // A fixed size, the size its content asks for: nothing to stretch.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    // The order is chained pair by pair, each call starting from the widget the previous one ended
    // on: ports, Detect, check box, CLOSE.
    setTabOrder(portused_, detectbut_);
    setTabOrder(detectbut_, CheckBox1_);
    setTabOrder(CheckBox1_, butcancel_);
}

void TStartupForm::setTips()
{
    tip1_->setText(kWelcomeTip1);
    tip2_->setText(kWelcomeTip2);
}

void TStartupForm::CheckBox1Click(bool checked)
{
    // The stored flag is the reverse of the box: ticked stores 0, cleared stores 1. It is written
    // at once, so it does not depend on how the dialog is closed.
    settings_.record.showWelcome = checked ? 0 : 1;
    settings_.writeSettings();
}

}  // namespace vorn
