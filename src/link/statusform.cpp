/*
 * Shows the report of the connected unit in a dialog, copies it and sets the unit's clock. Each
 * showing disables the buttons and starts ShowTimer_, whose timeout leads through statusRead to
 * readAndShow; that reads over link_, fills the rows and may offer to synchronise the clock.
 * updatebutClick sets the clock and returns to readAndShow with the offer switched off, so the
 * question is not asked twice. The rows are tied together by index alone: kRows, reportFields,
 * rows_ and rowLabels_ have to keep the same order.
 */
#include "link/statusform.h"

#include "ui/keyboard.h"
#include "ui/shell.h"
#include "ui/tipspanel.h"
#include "ui/translation.h"
#include "ui/working.h"
#include "link/clockdrift.h"
#include "link/link.h"
#include "link/linkhistory.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "link/portcheck.h"
#include "link/portcheckform.h"
#include "link/statustext.h"
#include "project/codepage.h"
#include "project/makerinfo.h"
#include "base/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <array>

namespace vorn {

namespace {

// Time for the dialog to be drawn before the read, which runs in the GUI thread and holds up
// painting.
constexpr int kShowDelayMs = 60;
// Pause between setting the unit's clock and reading the unit again.
constexpr int kAfterClockMs = 100;

constexpr const char* kTip1 = QT_TRANSLATE_NOOP(
    "vorn::Tstatusform",
    "The Hardware Status dialog provides information by communicating with your connected VORN Hardware. All "
    "the details are read from the VORN Hardware, and by using the \"Copy to Clipboard\" Icon you can "
    "conveniently copy it's contents to the clipboard and paste it into a fault report or e-mail for support at:");
constexpr const char* kTip3 = QT_TRANSLATE_NOOP(
    "vorn::Tstatusform",
    "The Synchronize Date Time Option is used to make sure that the VORN Hardware's onboard clock is "
    "synchronized with your PC's current BIOS date/time.");
constexpr const char* kTip5 = QT_TRANSLATE_NOOP(
    "vorn::Tstatusform",
    "Do not assume your PC's clock is accurate or correct. Always verify that the time on your PC is in fact "
    "correct, before using the Synchronize Date/Time option. Inaccuracy might have unintended consequences in "
    "time critical/safety 'applications'.");

// The rows top to bottom: label and edit name.
struct RowDef {
    const char* label;
    const char* name;
};
// Below the ten rows of the report: the unit's name in the registry and how
// far its clock is from the PC's.
constexpr const char* kLabelUnitName = QT_TRANSLATE_NOOP("vorn::Tstatusform", "Unit Name");
constexpr const char* kLabelClockDrift = QT_TRANSLATE_NOOP("vorn::Tstatusform", "Clock Drift");
// Has to match the array sizes of rows_ and rowLabels_ in the class, which are written there as
// plain 12.
constexpr int kRowCount = 12;
// The rows of the report before these two carry core's labels.
constexpr int kReportRows = 10;
// readAndShow fills rows 0 to 9 from reportFields and addresses the last two as rows_[10] and
// rows_[11], so a row inserted or moved here needs the same change in both places.
constexpr RowDef kRows[kRowCount] = {
    {linktext::kLabelProductCode, "productcode"},     {linktext::kLabelSerialNumber, "serialnum"},
    {linktext::kLabelFirmwareVersion, "firmwareversion"}, {linktext::kLabelUnitDateTime, "hardwaredt"},
    {linktext::kLabelMemorySize, "memorysize"},       {linktext::kLabelHardwareTriggers, "hardtriggers"},
    {linktext::kLabelOnboardTimers, "onboardtimers"}, {linktext::kLabelRs485Triggers, "softtriggers"},
    {linktext::kLabelLastDownload, "lastdownload"},   {linktext::kLabelLastProject, "lastproject"},
    {kLabelUnitName, "unitname"},                     {kLabelClockDrift, "clockdrift"},
};

QString shown(const std::string& cp1252)
{
    // The report's values are Windows-1252 while QString::fromStdString expects UTF-8; without the
    // conversion, characters above 0x7F would come out wrong.
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

// The texts of the report's rows, in the order of kRows.
std::array<std::string*, kReportRows> reportFields(StatusTexts& t)
{
    // The pointers lead into t, so t must outlive the array. They serve both directions:
    // readAndShow reads the values through them, BitBtn1Click writes through them.
    return {&t.productcode, &t.serialnum,     &t.firmwareversion, &t.hardwaredt,   &t.memorysize,
            &t.hardtriggers, &t.onboardtimers, &t.softtriggers,    &t.lastdownload, &t.lastproject};
}

}  // namespace

Tstatusform::Tstatusform(Link& link, Messages& messages, Shell& shell, QWidget* parent)
    : QDialog(parent), link_(link), messages_(messages), shell_(shell)
{
    setObjectName("statusform");
    setWindowTitle(tr("VORN Status"));

    auto* heading = new QLabel(tr("Hardware Status Report"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    heading->setFont(f);

    portinfo_ = new QLabel(this);
    portinfo_->setObjectName("portinfo");
    portinfo_->setWordWrap(true);

    auto* grid = new QGridLayout;
    for (int i = 0; i < kRowCount; ++i) {
        // The ten report labels are looked up with coreText, the last two with tr in this class's
        // own context, the one their QT_TRANSLATE_NOOP names.
        rowLabels_[i] = new QLabel(i < kReportRows ? coreText(kRows[i].label) : tr(kRows[i].label), this);
        rows_[i] = new QLineEdit(this);
        rows_[i]->setObjectName(kRows[i].name);
        rows_[i]->setReadOnly(true);
        rows_[i]->setFocusPolicy(Qt::ClickFocus);  // no tab stop
        rowLabels_[i]->setBuddy(rows_[i]);
        grid->addWidget(rowLabels_[i], i, 0);
        grid->addWidget(rows_[i], i, 1);
    }
    grid->setColumnStretch(1, 1);

    updatebut_ = new QPushButton(tr("Synchronize Date / Time"), this);
    updatebut_->setObjectName("updatebut");
    // Without this the button would become the dialog's default while it has the focus, and Enter
    // would press it instead of CLOSE.
    updatebut_->setAutoDefault(false);
    connect(updatebut_, &QPushButton::clicked, this, &Tstatusform::updatebutClick);
    BitBtn1_ = new QPushButton(tr("Copy"), this);
    BitBtn1_->setObjectName("BitBtn1");
    BitBtn1_->setAutoDefault(false);
    connect(BitBtn1_, &QPushButton::clicked, this, &Tstatusform::BitBtn1Click);
    auto* copyLabel = new QLabel(tr("Copy Report to Clipboard ..."), this);
    copyLabel->setBuddy(BitBtn1_);
    Button3_ = new QPushButton(tr("CLOSE"), this);
    Button3_->setObjectName("Button3");
    Button3_->setDefault(true);
    connect(Button3_, &QPushButton::clicked, this, &QDialog::accept);

    checkportsbut_ = checkPortsButton(this);
    connect(checkportsbut_, &QPushButton::clicked, this, &Tstatusform::checkportsbutClick);
    // Made once as a child of this dialog and used again for each port check.
    portcheckform_ = new Tportcheckform(this);

    tip1_ = tipLabel("tip1", this);
    tip2_ = tipLabel("tip2", this);
    // arg replaces both places marked %1, the link's target and its visible text.
    tip2_->setText(QString("<a href=\"mailto:%1\">%1</a>").arg(QString(kSupportEmail).toHtmlEscaped()));
    tip2_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label does not open links by itself, so the click arrives here and goes through shell_.
    connect(tip2_, &QLabel::linkActivated, this, [this] {
        shell_.openUrl(QUrl(QString("mailto:") + kSupportEmail));
    });
    tip3_ = tipLabel("tip3", this);
    auto* important = importantLabel(this);
    tip5_ = tipLabel("tip5", this);

    auto* tips = tipsPanel(this);
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->addWidget(tip1_);
    tipsLayout->addWidget(tip2_);
    tipsLayout->addSpacing(6);
    tipsLayout->addWidget(tip3_);
    tipsLayout->addSpacing(6);
    tipsLayout->addWidget(important);
    tipsLayout->addWidget(tip5_);
    tipsLayout->addStretch();
    tips->setFixedWidth(250);

    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(copyLabel);
    copyRow->addWidget(BitBtn1_);
    copyRow->addStretch();
    copyRow->addWidget(updatebut_);

    auto* left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(portinfo_);
    left->addLayout(grid);
    left->addLayout(copyRow);
    left->addStretch();

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(tips);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(checkportsbut_);
    bottom->addStretch();
    bottom->addWidget(Button3_);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addLayout(bottom);
    resize(699, 499);

    // Reading order: the copy row left to right, the support link in the
    // tips beside it, then CLOSE at the bottom.
    setTabOrder(BitBtn1_, updatebut_);
    setTabOrder(updatebut_, tip2_);
    setTabOrder(tip2_, checkportsbut_);
    setTabOrder(checkportsbut_, Button3_);

    // Nothing has been read yet; readAndShow enables these buttons as its results allow.
    for (QPushButton* b : {updatebut_, BitBtn1_, Button3_})
        b->setEnabled(false);

    ShowTimer_ = new QTimer(this);
    ShowTimer_->setObjectName("ShowTimer");
    ShowTimer_->setInterval(kShowDelayMs);
    ShowTimer_->setSingleShot(true);
    connect(ShowTimer_, &QTimer::timeout, this, [this] {
        ShowTimer_->stop();
        statusRead();
    });
}

// Runs at each showing, so the port line follows a port changed since the last time, and the unit
// is read afresh.
void Tstatusform::showEvent(QShowEvent* event)
{
    // Say which port is read and how, so a simulated unit is never taken for
    // a real one.
    portinfo_->setText(
        QString::fromStdString(localText(linktext::kPortPrefix) + portInUseText(link_.addresses(), link_.port())));
    tip1_->setText(tr(kTip1));
    tip3_->setText(tr(kTip3));
    tip5_->setText(tr(kTip5));
    // The dialog can be shown again with the buttons still enabled from the last reading; they
    // wait for the new one.
    for (QPushButton* b : {updatebut_, BitBtn1_, Button3_})
        b->setEnabled(false);
    // Decided here and not in the constructor, because setPortSurveyor can only be called after
    // construction.
    checkportsbut_->setEnabled(surveyor_ != nullptr);
    ShowTimer_->start();
    QDialog::showEvent(event);
}

void Tstatusform::statusRead()
{
    readAndShow(true);
}

// Clears the rows, reads the unit and fills them again. On failure the rows stay empty and an
// error is shown. offerSync is false when the call comes from updatebutClick, which keeps the two
// methods from calling each other in a circle.
void Tstatusform::readAndShow(bool offerSync)
{
    bool ok;
    std::optional<std::int64_t> drift;
    {
        // The inner block ends the busy cursor before a message box waits for the user.
        BusyCursor busy;
        // Lets pending painting happen before the read blocks the event loop.
        QCoreApplication::processEvents();
        for (QLineEdit* e : rows_)
            e->clear();
        ok = readUnitReport(link_);
        if (ok) {
            BitBtn1_->setEnabled(true);
            StatusTexts t = statusTexts(link_.unitStatus(), link_.downloadRecord());
            const auto values = reportFields(t);
            for (int i = 0; i < kReportRows; ++i)
                rows_[i]->setText(shown(*values[i]));
            // The name is looked up by the serial number's text, so t.serialnum has to be filled
            // first.
            rows_[10]->setText(QString::fromStdString(registeredUnitName(link_, t.serialnum)));
            drift = link_.clockDrift();
            rows_[11]->setText(QString::fromStdString(drift ? clockDriftText(*drift) : linktext::kNoDate));
            // A unit without the timers option has no clock to set. The offer below tests this
            // button too, so such a unit is not asked about either.
            updatebut_->setEnabled((link_.unitStatus().options & kOptionTimers) != 0);
        }
    }
    // Enabled after success and failure alike, so that CLOSE is usable when no unit answers.
    Button3_->setEnabled(true);
    if (!ok) {
        messages_.beep();
        messages_.show(MessageIcon::Error, withPortAdvice(link_.port(), linktext::kNoConnection));
        return;
    }
    // drift has no value when none could be worked out; it is tested before it is dereferenced.
    if (offerSync && drift && clockDriftTooLarge(*drift) && updatebut_->isEnabled()) {
        messages_.beep();
        if (messages_.ask(MessageIcon::Warning, clockDriftWarning(*drift) + "\n\n" + localText(kClockSyncQuestion)))
            updatebutClick();
    }
}

void Tstatusform::updatebutClick()
{
    bool ok;
    {
        BusyCursor busy;
        // Enabled again afterwards whatever happened, with the focus back on it.
        DisabledWhileWorking working{updatebut_};
        // fillClockRecord puts the PC's time into the link's status record and setUnitClock sends
        // it from there, so the order matters.
        link_.fillClockRecord(ClockSource::PcClock);
        ok = link_.setUnitClock();
        if (ok) {
            link_.clock().sleepMs(kAfterClockMs);
            // Events queued during the work are handled while the button is still disabled, so a
            // second click made meanwhile does not set the clock again.
            QCoreApplication::processEvents();
        }
    }
    if (ok) {
        // Shows what the unit holds now. The call can change the button's state, so the button is
        // enabled after it, and only then given the focus, which a disabled widget cannot take.
        readAndShow(false);
        updatebut_->setEnabled(true);
        focusBack(updatebut_);
    } else {
        messages_.beep();
        messages_.show(MessageIcon::Error, withPortAdvice(link_.port(), linktext::kNoConnection));
    }
}

void Tstatusform::checkportsbutClick()
{
    // The method is public and can be called without the button, so the surveyor is tested here as
    // well.
    if (surveyor_)
        portcheckform_->runAndShow(*surveyor_, link_.addresses());
}

void Tstatusform::BitBtn1Click()
{
    StatusTexts t;
    // The report is rebuilt from the rows as shown, without talking to the unit. The values are
    // therefore UTF-8 here, not Windows-1252, which suits copyReport's labels and fromStdString
    // below. Unit name and clock drift are not part of it.
    const auto values = reportFields(t);
    for (int i = 0; i < kReportRows; ++i)
        *values[i] = rows_[i]->text().toStdString();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(copyReport(t)));
}

}  // namespace vorn
