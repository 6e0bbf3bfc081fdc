/*
 * Sets or zeroes the unit's clock and erases its flash, each as a blocking call on the link made
 * from a button's handler. Window messages can run during such a call, so disableButtons() holds
 * the command buttons off, and erasing_ keeps the dialog from closing until the erase returns.
 * EraseBar shows the erase's progress and lets those messages through. Once the buttons are back,
 * a beep and a message tell the result. A further command can be added with setVerifyCommand().
 */
#include "link/advancedform.h"

#include "ui/fontscale.h"
#include "ui/keyboard.h"
#include "ui/messagebox.h"
#include "ui/tipspanel.h"
#include "ui/translation.h"
#include "ui/working.h"
#include "link/link.h"
#include "link/linktexts.h"
#include "link/parportform.h"
#include "link/portaccess.h"
#include "base/messages.h"

#include "ui/altkeys.h"
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <array>

namespace vorn {

namespace {

// Only marked for translation here; showEvent() looks it up with tr(), so the context has to stay
// the full name of the class.
constexpr const char* kTip1 = QT_TRANSLATE_NOOP(
    "vorn::Tadvancedform",
    "This dialog serves distribution partners and technical support, to prepare VORN Hardware before it is "
    "shipped.\n\n"
    "Synchronize Date / Time sets the VORN Hardware's clock from your PC's date and time.\n\n"
    "Zero Date / Time resets the VORN Hardware's clock to zero.\n\n"
    "Erase and Reset VORN clears the VORN Hardware's flash memory: every trigger set-up and audio file on it is "
    "lost.");

// The erase's progress in the dialog: the bar, the count beside it, and
// window messages let through every few milliseconds, so that the dialog
// repaints and the cursor moves while the 1024 commands go out.
class EraseBar : public ProgressObserver {
public:
    EraseBar(QProgressBar* bar, QLabel* info) : bar_(bar), info_(info) { shown_.start(); }
    void progress(ProgressPhase, std::uint64_t doneCount, std::uint64_t totalCount) override
    {
        const int done = static_cast<int>(doneCount);
        const int total = static_cast<int>(totalCount);
        if (bar_->maximum() != total)
            bar_->setRange(0, total);
        bar_->setValue(done);
        // The text changes at each 16th count and at the end: a total of 40 gives 16, 32 and 40.
        // The bar itself moves with every call.
        if (done % 16 == 0 || done == total)
            info_->setText(QString::fromStdString(linktext::erasingText(done, total)));
        // Messages are let through at most about every 30 ms, to keep the erase from being slowed
        // by repainting. The last count skips the wait, so the full bar is drawn.
        if (done != total && shown_.elapsed() < 30)
            return;
        shown_.restart();
        // This runs whatever is queued, clicks and close requests included. The disabled buttons
        // and erasing_ exist to make those harmless during the erase.
        QCoreApplication::processEvents();
    }

private:
    QProgressBar* bar_;
    QLabel* info_;
    QElapsedTimer shown_;
};

}  // namespace

Tadvancedform::Tadvancedform(Link& link, Messages& messages, Tparportform& testDialog, QWidget* parent)
    : QDialog(parent), link_(link), messages_(messages), testDialog_(testDialog)
{
    setObjectName("advancedform");
    setWindowTitle(tr("Hardware Advanced Setup"));

    auto* heading = new QLabel(captionText(tr("VORN Tests && Initialization").toStdString()), this);
    heading->setTextFormat(Qt::PlainText);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    heading->setFont(f);

    auto makeButton = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // With auto-default on, Enter would press whichever button has the focus, the erase
        // included. Off, Enter goes to the dialog's default button, which is butcancel_.
        b->setAutoDefault(false);
        return b;
    };
    updatebut_ = makeButton("updatebut", tr("Synchronize Date / Time"));
    connect(updatebut_, &QPushButton::clicked, this, &Tadvancedform::updatebutClick);
    zerodatetime_ = makeButton("zerodatetime", tr("Zero Date / Time"));
    connect(zerodatetime_, &QPushButton::clicked, this, &Tadvancedform::zerodatetimeClick);
    resetbut_ = makeButton("resetbut", tr("Erase and Reset VORN"));
    connect(resetbut_, &QPushButton::clicked, this, &Tadvancedform::resetbutClick);
    butcancel_ = makeButton("butcancel", tr("OK"));
    butcancel_->setDefault(true);
    connect(butcancel_, &QPushButton::clicked, this, &QDialog::accept);
    // Caption and visibility come later, from setVerifyCommand().
    verifybut_ = makeButton("verifybut", QString());
    verifybut_->setVisible(false);
    connect(verifybut_, &QPushButton::clicked, this, &Tadvancedform::verifybutClick);
    eraseprogress_ = new QProgressBar(this);
    eraseprogress_->setObjectName("eraseprogress");
    eraseprogress_->setRange(0, kEraseCount);
    eraseprogress_->setTextVisible(false);
    eraseprogress_->setVisible(false);
    eraseinfo_ = new QLabel(this);
    eraseinfo_->setObjectName("eraseinfo");
    eraseinfo_->setVisible(false);
    Button1_ = makeButton("Button1", tr("Parport Form"));
    Button1_->setVisible(false);
    connect(Button1_, &QPushButton::clicked, this, [this] { testDialog_.exec(); });

    tip1_ = tipLabel("tip1", this);
    auto* tips = tipsPanel(this);
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->addWidget(tip1_);
    tipsLayout->addStretch();
    // Wide enough for the longest words of the tip, which cannot wrap.
    tips->setMinimumWidth(scaled(this, 220));

    giveFreeKeys(this, {updatebut_, zerodatetime_, resetbut_, butcancel_, Button1_});

    auto* actions = new QVBoxLayout;
    actions->addWidget(updatebut_);
    actions->addWidget(zerodatetime_);
    actions->addSpacing(16);
    actions->addWidget(resetbut_);
    actions->addWidget(eraseprogress_);
    actions->addWidget(eraseinfo_);
    actions->addSpacing(16);
    actions->addWidget(verifybut_);
    actions->addStretch();
    actions->addWidget(Button1_);

    auto* body = new QHBoxLayout;
    body->addLayout(actions);
    body->addWidget(tips, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(butcancel_);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading);
    outer->addLayout(body, 1);
    outer->addLayout(bottom);
    resize(525, 405);
}

void Tadvancedform::showEvent(QShowEvent* event)
{
    // Built from kTip1 again on each show, so the extra paragraph is not appended twice.
    QString tip = tr(kTip1);
    if (verify_.run) {
        tip += "\n\n" + coreText(verify_.tip);
        // A command without an available function counts as available.
        verifybut_->setEnabled(!verify_.available || verify_.available());
    }
    tip1_->setText(tip);
    // After an erase the bar and its count stay in view until the dialog is next shown. A show
    // event that arrives during the erase, as on restoring the window, must not hide them.
    if (!erasing_) {
        eraseprogress_->setVisible(false);
        eraseinfo_->setVisible(false);
    }
    QDialog::showEvent(event);
}

void Tadvancedform::reject()
{
    // Escape ends up here, and would otherwise close the dialog in the middle of the erase.
    if (!erasing_)
        QDialog::reject();
}

void Tadvancedform::closeEvent(QCloseEvent* event)
{
    if (erasing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Tadvancedform::setVerifyCommand(ExtraCommand command)
{
    verify_ = std::move(command);
    // Read from verify_, since command has just been moved from.
    verifybut_->setText(coreText(verify_.caption));
    verifybut_->setToolTip(coreText(verify_.hint));
    // A command with an empty run hides the button again.
    verifybut_->setVisible(static_cast<bool>(verify_.run));
}

void Tadvancedform::verifybutClick()
{
    if (verify_.run)
        verify_.run();
}

// No second command may start while the link waits and lets window messages
// run: the buttons stay disabled until the returned guard ends. The keyboard
// focus then goes back to the button that had it.
auto Tadvancedform::disableButtons()
{
    // The return type is deduced, so this body has to stand above the functions that call it.
    const std::array<QWidget*, 4> buttons{updatebut_, zerodatetime_, resetbut_, butcancel_};
    // Taken before the buttons are disabled, because a widget loses the focus when it is disabled.
    // The QPointer turns null if the widget is deleted in the meantime.
    QPointer<QWidget> focus = QApplication::focusWidget();
    for (QWidget* b : buttons)
        b->setEnabled(false);
    // The array is captured by value: the guard runs after this function's locals are gone.
    return qScopeGuard([buttons, focus] {
        for (QWidget* b : buttons)
            b->setEnabled(true);
        focusBack(focus);
    });
}

void Tadvancedform::setClock(bool zeroDate)
{
    // Declared outside the block, whose end enables the buttons and then drops the busy cursor, so
    // that both are back to normal before the message box opens.
    bool ok;
    {
        BusyCursor busy;
        const auto enableAgain = disableButtons();
        link_.fillClockRecord(zeroDate ? ClockSource::ZeroDate : ClockSource::PcClock);
        ok = link_.setUnitClock();
    }
    messages_.beep();
    if (ok)
        messages_.show(MessageIcon::Information, linktext::kUpdateSuccessful);
    else
        messages_.show(MessageIcon::Error, withPortAdvice(link_.port(), linktext::kNoConnection));
}

void Tadvancedform::updatebutClick()
{
    setClock(false);
}

void Tadvancedform::zerodatetimeClick()
{
    // Only zeroing asks first; synchronizing starts at once.
    if (messages_.ask(MessageIcon::Confirmation, linktext::kZeroClockQuestion))
        setClock(true);
}

void Tadvancedform::resetbutClick()
{
    if (!messages_.ask(MessageIcon::Confirmation, linktext::kEraseQuestion))
        return;
    bool ok;
    {
        BusyCursor busy;
        const auto enableAgain = disableButtons();
        // Reset while still hidden, so that the end state of an earlier erase does not show.
        eraseprogress_->setValue(0);
        eraseinfo_->clear();
        eraseprogress_->setVisible(true);
        eraseinfo_->setVisible(true);
        // Set only around eraseFlash(), the stretch in which EraseBar lets messages through. It is
        // cleared before the guard enables the OK button again.
        erasing_ = true;
        EraseBar bar(eraseprogress_, eraseinfo_);
        ok = link_.eraseFlash(&bar);
        erasing_ = false;
    }
    messages_.beep();
    if (ok)
        messages_.show(MessageIcon::Information, linktext::kEraseSuccessful);
    else
        messages_.show(MessageIcon::Error, withPortAdvice(link_.port(), linktext::kEraseFailed));
}

}  // namespace vorn
