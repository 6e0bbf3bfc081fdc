/*
 * Builds the port choice that two dialogs share, and the welcome dialog on top of it. Each showing
 * refreshes the tips, rebuilds the list of extra ports and then selects the item whose address
 * triple equals the stored one, in that order. A click on a port takes effect at once: the triple
 * goes into the settings record, is written out and is handed to the link. Detect runs a search
 * and then reads the selection back from the settings. The button ids double as indexes into
 * ports_, so the list and the radio buttons must be rebuilt together.
 */
#include "app/startupform.h"

#include "ui/tipspanel.h"
#include "ui/translation.h"
#include "ui/working.h"
#include "base/readabletext.h"
#include "link/detect.h"
#include "link/link.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "link/portcheck.h"
#include "base/messages.h"
#include "project/settings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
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

// Marked for the PortChoiceDialog context because that class passes it to tr(); the texts below
// are looked up by TStartupForm and carry its context instead.
constexpr const char* kDetectHint = QT_TRANSLATE_NOOP(
    "vorn::PortChoiceDialog",
    "Detect will search all the installed/configured ports on your PC to find the VORN Hardware");

constexpr const char* kWelcomeTip1 = QT_TRANSLATE_NOOP(
    "vorn::TStartupForm",
    "Before you continue, please select the default hardware port that will be used to communicate with the "
    "VORN Hardware (This setting can always be changed again, by selecting the Options Menu, and Ports);");
constexpr const char* kWelcomeTip2 = QT_TRANSLATE_NOOP(
    "vorn::TStartupForm",
    "If you are not sure to which Port your Hardware is connected to, please use the Detect option provided "
    "below.");

constexpr const char* kIntroduction = QT_TRANSLATE_NOOP(
    "vorn::TStartupForm",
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
    "Projects can be prepared without the VORN Hardware connected and downloaded later.");

// The scale multiplies the label's own point size, so headings follow the application font: 10
// points at 1.8 give 18.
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

// Creates the shared widgets but gives the dialog itself no layout; only the inside of the port
// group is arranged here. The derived class must place portused_, the two buttons and the tips,
// and must set the text of butcancel_.
PortChoiceDialog::PortChoiceDialog(Settings& settings, Link& link, Messages& messages, const char* portHint,
                                   int columns, QWidget* parent)
    : QDialog(parent), settings_(settings), link_(link), messages_(messages)
{
    portused_ = new QGroupBox(tr("Port Used"), this);
    portused_->setObjectName("portused");
    portused_->setToolTip(tr(portHint));
    portItems_ = new QButtonGroup(this);
    auto* column = new QVBoxLayout(portused_);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    // Rounds up so that every item gets a cell, filling column by column: six ports in 2 columns
    // give 3 rows, and item 4 lands in row 1, column 1.
    const int rows = (kLptCount + columns - 1) / columns;
    for (int i = 0; i < kLptCount; ++i) {
        auto* item = new QRadioButton(QString("LPT%1").arg(i + 1), portused_);
        item->setObjectName(QString("portused%1").arg(i));
        portItems_->addButton(item, i);
        grid->addWidget(item, i % rows, i / rows);
    }
    // The PC's other ports after LPT6, then a port at any address.
    otherItems_ = new QVBoxLayout;
    column->addLayout(otherItems_);
    otherAddress_ = new QRadioButton(coreText(linktext::kOtherAddress), portused_);
    otherAddress_->setObjectName("otheraddress");
    portItems_->addButton(otherAddress_, kOtherAddressItem);
    column->addWidget(otherAddress_);
    // idClicked comes from user clicks only, so selecting an item from code never writes the
    // settings.
    connect(portItems_, &QButtonGroup::idClicked, this, &PortChoiceDialog::portusedClick);
    // Gives ports_ its fixed rows before the first showing, so that offeredPorts() and the button
    // ids already agree.
    ports_ = pcPorts(std::vector<KernelPort>{});

    detectbut_ = new QPushButton(tr("Detect ..."), this);
    detectbut_->setObjectName("detectbut");
    // Together with the default close button below, this keeps Enter from starting a search when
    // the focus is elsewhere.
    detectbut_->setAutoDefault(false);
    detectbut_->setToolTip(tr(kDetectHint));
    connect(detectbut_, &QPushButton::clicked, this, &PortChoiceDialog::detectbutClick);

    butcancel_ = new QPushButton(this);
    butcancel_->setObjectName("butcancel");
    butcancel_->setDefault(true);
    // Closing has nothing left to save, since each choice was stored when it was made.
    connect(butcancel_, &QPushButton::clicked, this, &QDialog::accept);

    tip1_ = tipLabel("tip1", this);
    tip2_ = tipLabel("tip2", this);
}

void PortChoiceDialog::showEvent(QShowEvent* event)
{
    // The tips are set here and not in the constructor, where the call could not reach the derived
    // class's override.
    setTips();
    // Must come before the selection, which searches ports_ and checks the buttons made here.
    listOtherPorts();
    selectStoredPort();
    QDialog::showEvent(event);
}

void PortChoiceDialog::listOtherPorts()
{
    ports_ = surveyor_ ? surveyor_->ports() : pcPorts(std::vector<KernelPort>{});
    for (QRadioButton* b : otherPortItems_) {
        portItems_->removeButton(b);
        delete b;
    }
    // The pointers are dangling after the deletes, so the list is emptied before new buttons are
    // added.
    otherPortItems_.clear();
    // Starts behind the LPT rows, whose buttons are permanent; the first extra port gets id 6, its
    // index in ports_.
    for (std::size_t i = kLptCount; i < ports_.size(); ++i) {
        auto* item = new QRadioButton(QString::fromStdString(portName(ports_[i])), portused_);
        item->setObjectName(QString("portused%1").arg(i));
        portItems_->addButton(item, static_cast<int>(i));
        otherItems_->addWidget(item);
        otherPortItems_.push_back(item);
    }
    // Tab order: the rows, the PC's other ports, then "Other address ...".
    QWidget* previous = portItems_->button(kLptCount - 1);
    for (QRadioButton* b : otherPortItems_) {
        setTabOrder(previous, b);
        previous = b;
    }
    setTabOrder(previous, otherAddress_);
}

// Checks the button with this id and clears all the others; -1 matches no button and leaves the
// group empty.
void PortChoiceDialog::select(int item)
{
    // A button group cannot be emptied while it is exclusive.
    portItems_->setExclusive(false);
    for (QAbstractButton* b : portItems_->buttons())
        b->setChecked(portItems_->id(b) == item);
    portItems_->setExclusive(true);
}

void PortChoiceDialog::selectStoredPort()
{
    const PortAddresses stored{settings_.record.dataPort.get(), settings_.record.controlPort.get(),
                               settings_.record.statusPort.get()};
    int item = -1;  // no row and no port of the PC: nothing selected
    // Compares all three addresses, so a port that shares only the data address does not match.
    // The loop runs to the end, so the last of several equal entries wins.
    for (std::size_t i = 0; i < ports_.size(); ++i)
        if (ports_[i].addresses == stored)
            item = static_cast<int>(i);
    select(item);
}

int PortChoiceDialog::selectedPort() const
{
    return portItems_->checkedId();
}

void PortChoiceDialog::store(const PortAddresses& port)
{
    settings_.record.dataPort.set(port.dataPort);
    settings_.record.controlPort.set(port.controlPort);
    settings_.record.statusPort.set(port.statusPort);
    settings_.writeSettings();
    // The link receives the values read back from the record, so it works with exactly what the
    // settings hold.
    link_.setAddresses(PortAddresses{settings_.record.dataPort.get(), settings_.record.controlPort.get(),
                                     settings_.record.statusPort.get()});
}

void PortChoiceDialog::portusedClick(int item)
{
    // Handled first because 1000 is a marker and not an index into ports_. Any other id outside
    // the list falls back to entry 0.
    if (item == kOtherAddressItem) {
        otherAddressClick();
        return;
    }
    const std::size_t row = (item >= 0 && static_cast<std::size_t>(item) < ports_.size()) ? item : 0;
    store(ports_[row].addresses);
}

// The radio button is already checked when this runs, so cancelling or a bad entry must put the
// selection back to the stored port. Nothing is stored until the text has been parsed.
void PortChoiceDialog::otherAddressClick()
{
    const PortAddresses stored{settings_.record.dataPort.get(), settings_.record.controlPort.get(),
                               settings_.record.statusPort.get()};
    bool ok = false;
    const QString text = QInputDialog::getText(this, coreText(linktext::kOtherAddressTitle), coreText(linktext::kOtherAddressPrompt),
                                               QLineEdit::Normal,
                                               "0x" + QString::number(stored.dataPort, 16).toUpper(),
                                               &ok);
    if (!ok) {
        selectStoredPort();
        return;
    }
    std::uint16_t base = 0;
    std::string error;
    if (!parseBaseAddress(text.toStdString(), base, error)) {
        messages_.beep();
        messages_.show(MessageIcon::Error, error);
        selectStoredPort();
        return;
    }
    store(*portAtBase(base));
    // If the address typed belongs to a listed port, that port's item ends up selected instead of
    // the address item.
    selectStoredPort();
    if (selectedPort() < 0)
        select(kOtherAddressItem);  // the address the user gave, outside the ports shown
}

void PortChoiceDialog::detectbutClick()
{
    std::optional<PcPort> found;
    try {
        // Both guards live only inside the try block, so the cursor and the controls are restored
        // before any message box opens, whether the search returns or throws.
        BusyCursor busy;
        DisabledWhileWorking working{detectbut_, portused_};
        found = detectUnit(link_, settings_, ports_);
    } catch (const std::exception& e) {
        // The search ended early; the controls and the cursor are back.
        messages_.beep();
        messages_.show(MessageIcon::Error, asDesignedText(e.what()));
        return;
    }
    messages_.beep();
    if (found) {
        // The selection follows the settings and not the found value, so it shows what is really
        // stored.
        selectStoredPort();
        messages_.show(MessageIcon::Confirmation, detectedText(*found));
    } else {
        messages_.show(MessageIcon::Error, withPortAdvice(link_.port(), linktext::kNotDetected));
    }
}

// The port hint is marked for the base class's context, since the base constructor translates it.
// The body then arranges the inherited widgets: introduction on the left, port setup on the right,
// check box and close button below.
TStartupForm::TStartupForm(Settings& settings, Link& link, Messages& messages, QWidget* parent)
    : PortChoiceDialog(settings, link, messages,
                       QT_TRANSLATE_NOOP("vorn::PortChoiceDialog",
                                         "Please select the Port to which the VORN Hardware is connected."),
                       1, parent)
{
    setObjectName("StartupForm");
    setWindowTitle(tr("Welcome"));
    butcancel_->setText(tr("CLOSE"));
    butcancel_->setToolTip(tr("Click to CLOSE and return"));

    auto* intro = new QPlainTextEdit(tr(kIntroduction), this);
    intro->setObjectName("introduction");
    intro->setReadOnly(true);
    // Keeps the read-only text out of the tab order, so the keyboard goes to the controls.
    intro->setFocusPolicy(Qt::NoFocus);
    intro->setMinimumSize(340, 300);

    CheckBox1_ = new QCheckBox(tr("Do not show Welcome Dialog again"), this);
    CheckBox1_->setObjectName("CheckBox1");
    CheckBox1_->setToolTip(
        tr("This dialog can be shown again at Startup, if enabled from the Help Menu: About VORN - Console"));
    connect(CheckBox1_, &QCheckBox::clicked, this, &TStartupForm::CheckBox1Click);

    auto* left = new QVBoxLayout;
    left->addWidget(heading(tr("Welcome to:"), this, 1.2));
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
    right->addWidget(heading(tr("VORN Hardware Interface Setup"), this, 1.2));
    right->addWidget(tip1_);
    right->addWidget(tip2_);
    right->addLayout(portRow);
    right->addStretch();

    // The dialog takes its size from its content, so this minimum secures the width of the right
    // column.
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
    setTabOrder(portused_, detectbut_);
    setTabOrder(detectbut_, CheckBox1_);
    setTabOrder(CheckBox1_, butcancel_);
}

void TStartupForm::setTips()
{
    tip1_->setText(tr(kWelcomeTip1));
    tip2_->setText(tr(kWelcomeTip2));
}

// The stored flag has the opposite sense of the box: checked stores 0, unchecked stores 1. It is
// written at once, however the dialog is closed afterwards.
void TStartupForm::CheckBox1Click(bool checked)
{
    settings_.record.showWelcome = checked ? 0 : 1;
    settings_.writeSettings();
}

}  // namespace vorn
