/*
 * Shows a window that compares the unit with the open project when a button is clicked. Each fresh
 * opening resets the window to the current project; a click then calls verifyUnit directly, with
 * this object as its observer, so progress figures arrive through progress() and a wish to stop is
 * read through cancelled(). The inherited running_ flag keeps a run in progress from being
 * restarted or having its report wiped. The outcome stays in lastResult_, from which the report
 * lines, the progress display's end state and the beep are derived.
 */
#include "download/verifyform.h"

#include "link/clockdrift.h"
#include "download/downloadtexts.h"
#include "base/messages.h"
#include "ui/accessible.h"
#include "ui/elidedlabel.h"
#include "ui/keyboard.h"
#include "ui/tipspanel.h"
#include "ui/translation.h"
#include "ui/working.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vorn {

Tverifyform::Tverifyform(const ProjectDocument& doc, Link& link, Messages& messages, Pump& pump, QWidget* parent)
    : JobDialog(parent), doc_(doc), link_(link), messages_(messages), pump_(pump)
{
    setObjectName("verifyform");
    setWindowTitle(coreText(texts::kVerifyCaption));

    auto* heading = new QLabel(coreText(texts::kVerifyCaption), this);
    QFont hf = heading->font();
    hf.setPointSizeF(hf.pointSizeF() * 1.4);
    hf.setBold(true);
    heading->setFont(hf);

    projectname_ = new ElidedLabel(this);
    projectname_->setObjectName("projectname");

    auto* reportLabel = new QLabel(tr("&Status Report"), this);
    resultinfo_ = new QPlainTextEdit(this);
    resultinfo_->setObjectName("resultinfo");
    resultinfo_->setReadOnly(true);
    resultinfo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    reportLabel->setBuddy(resultinfo_);

    auto* progressLabel = new QLabel(tr("Progress"), this);
    verifyprogress_ = new QProgressBar(this);
    verifyprogress_->setObjectName("verifyprogress");
    progressinfo_ = new QLabel(this);
    progressinfo_->setObjectName("progressinfo");
    // ProgressDisplay is built from the bar and the label, so it can only be made once both exist;
    // that is why display_ is an optional. The other methods use it without testing it, so it must
    // be filled here.
    display_.emplace(verifyprogress_, progressinfo_, link_.clock());
    display_->clear();

    auto* tips = tipsPanel(this);
    auto* tip = tipLabel("tip1", tips);
    tip->setText(coreText(texts::kVerifyTip));
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->addWidget(tip);
    tipsLayout->addStretch();

    verifybut_ = new QPushButton(coreText(texts::kVerifyButton), this);
    verifybut_->setObjectName("verifybut");
    verifybut_->setToolTip(coreText(texts::kVerifyHint));
    verifybut_->setDefault(true);
    closebut_ = new QPushButton(coreText(texts::kCloseCaption), this);
    closebut_->setObjectName("closebut");
    // An auto-default button in a QDialog takes over the default role when it gets the focus;
    // switching this off leaves that role with the verify button.
    closebut_->setAutoDefault(false);
    connect(verifybut_, &QPushButton::clicked, this, &Tverifyform::verifybutClick);
    connect(closebut_, &QPushButton::clicked, this, &Tverifyform::closebutClick);

    auto* left = new QVBoxLayout;
    left->addWidget(projectname_);
    left->addWidget(reportLabel);
    left->addWidget(resultinfo_, 1);
    left->addWidget(progressLabel);
    left->addWidget(verifyprogress_);
    left->addWidget(progressinfo_);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addWidget(tips);
    tips->setFixedWidth(220);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(verifybut_);
    buttons->addWidget(closebut_);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(heading);
    outer->addLayout(body, 1);
    outer->addLayout(buttons);
    resize(700, 480);
}

void Tverifyform::showEvent(QShowEvent* event)
{
    JobDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They must not erase a finished report, nor may a show during a run reset the
    // display.
    if (event->spontaneous() || running_)
        return;
    resultinfo_->clear();
    display_->clear();
    closebut_->setText(coreText(texts::kCloseCaption));
    if (!doc_.projectOpen) {
        projectname_->setText(QString());
        resultinfo_->appendPlainText(coreText(texts::kVerifyNoProject));
        verifybut_->setEnabled(false);
        // The verify button has just been disabled and cannot hold the focus, so the keyboard goes
        // to the one button that still works.
        closebut_->setFocus();
        return;
    }
    projectname_->setText(tr("Project: %1").arg(QString::fromStdString(doc_.projectPath)));
    verifybut_->setEnabled(true);
    verifybut_->setFocus();
}

void Tverifyform::progress(ProgressPhase, std::uint64_t done, std::uint64_t total)
{
    display_->blocks(done, total);
}

void Tverifyform::verifybutClick()
{
    // The pump lets window messages run inside verifyUnit, so this slot can be entered again
    // before the first call has returned. It is also public, so the project test cannot rest on
    // the disabled button alone.
    if (running_ || !doc_.projectOpen)
        return;
    running_ = true;
    // cancelled() returns this flag, so a request left over from an earlier run would stop the new
    // one.
    abortRequested_ = false;
    verifybut_->setEnabled(false);
    // One button serves two purposes: it reads as Abort during the run and gets its Close caption
    // back at the end.
    closebut_->setText(coreText(texts::kAbortCaption));
    resultinfo_->clear();
    display_->start();
    resultinfo_->appendPlainText(QString::fromStdString(verifyStartLine(doc_)));
    {
        // The inner block limits the busy cursor to the verify itself; it is gone before the
        // report is written. Pumping once first gives the start line and the changed buttons a
        // chance to appear.
        BusyCursor busy;
        pump_.pump();
        lastResult_ = verifyUnit(doc_, link_, pump_, this);
    }
    // A verify that found differences still ran to a result, so it counts as finished just like a
    // match. Other outcomes, such as NoConnection, pass false.
    display_->finish(lastResult_.matches() || lastResult_.outcome == VerifyOutcome::Differs);
    const std::vector<std::string> lines = verifyReportLines(lastResult_, link_.port().accessProblem(), LineFor::Screen);
    for (const std::string& line : lines)
        resultinfo_->appendPlainText(QString::fromStdString(line));
    // The first line is the verdict: said to a screen reader as the verify ends.
    if (!lines.empty())
        announce(resultinfo_, QString::fromStdString(lines.front()));
    // The verify read the unit's clock along with its status.
    if (const std::string drift = clockDriftReportLine(link_.clockDrift());
        !drift.empty() && lastResult_.outcome != VerifyOutcome::NoConnection)
        resultinfo_->appendPlainText(QString::fromStdString(drift));
    running_ = false;
    closebut_->setText(coreText(texts::kCloseCaption));
    verifybut_->setEnabled(true);
    // This has to follow setEnabled(true), as a disabled button cannot take the focus.
    focusBack(verifybut_);
    if (!lastResult_.matches())
        messages_.beep();
}

}  // namespace vorn
