/*
 * Runs one dialog for two jobs: reading a unit into a backup folder, or comparing it with the open
 * project. The constructor builds only the widgets its mode needs, so either folder_ or content_
 * stays null. startbutClick runs runRead or runCompare to its end within the click and then
 * restores the buttons. Meanwhile the core code calls back through ProgressObserver: progress
 * moves the bar, and cancelled hands it abortRequested_.
 */
#include "backup/readunitform.h"

#include "link/clockdrift.h"
#include "backup/backup.h"
#include "backup/backuptexts.h"
#include "backup/compare.h"
#include "link/statustext.h"
#include "project/codepage.h"
#include "base/messages.h"
#include "ui/accessible.h"
#include "ui/fontscale.h"
#include "ui/keyboard.h"
#include "ui/tipspanel.h"
#include "ui/translation.h"
#include "ui/projectfiledialog.h"
#include "ui/working.h"

#include "ui/altkeys.h"
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <optional>

namespace vorn {

namespace {

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Counts decimal megabytes: 1,500,000 bytes give "1.5 MB". The product is formed in floating
// point, so it cannot overflow an integer.
std::string megabytes(std::uint64_t blocks)
{
    char s[32];
    std::snprintf(s, sizeof s, "%.1f MB", double(blocks) * kBlockSize / 1e6);
    return s;
}

}  // namespace

// The document, link, messages and pump are kept as references and must outlive the window. The
// document is therefore read as it stands when a job starts, not as it was when the window was
// built. openProject may be empty; the question about opening is then left out.
Treadunitform::Treadunitform(Mode mode, const ProjectDocument& doc, Link& link, Messages& messages, Pump& pump,
                             std::function<void(const std::string&)> openProject, QWidget* parent)
    : JobDialog(parent), mode_(mode), doc_(doc), link_(link), messages_(messages), pump_(pump),
      openProject_(std::move(openProject))
{
    const bool read = mode == Mode::Read;
    setObjectName(read ? "readunitform" : "compareunitform");
    setWindowTitle(coreText(read ? texts::kReadUnitCaption : texts::kCompareUnitCaption));

    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;

    if (read) {
        auto* folderLabel = new QLabel(coreText(texts::kBackupFolderLabel), this);
        folder_ = new QLineEdit(this);
        folder_->setObjectName("folderedit");
        folderLabel->setBuddy(folder_);
        browse_ = new QPushButton(coreText(texts::kBrowseButton), this);
        browse_->setObjectName("browsebut");
        // An auto-default button would take over the default role from start_ while it has the
        // focus.
        browse_->setAutoDefault(false);
        connect(browse_, &QPushButton::clicked, this, [this] {
            const QString dir = chooseFolder(this, coreText(texts::kReadUnitCaption), folder_->text());
            // An empty answer keeps the folder that was entered before.
            if (!dir.isEmpty())
                folder_->setText(dir);
        });
        auto* row = new QHBoxLayout;
        row->addWidget(folderLabel);
        row->addWidget(folder_, 1);
        row->addWidget(browse_);
        left->addLayout(row);
    } else {
        content_ = new QCheckBox(coreText(texts::kContentCheck), this);
        content_->setObjectName("contentcheck");
        left->addWidget(content_);
    }

    report_ = new QPlainTextEdit(this);
    report_->setObjectName("resultinfo");
    report_->setAccessibleName(coreText(texts::kReportName));
    report_->setReadOnly(true);
    left->addWidget(report_, 1);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("readprogress");
    bar_->setRange(0, 100);
    bar_->setValue(0);
    left->addWidget(bar_);
    timeleft_ = new QLabel(this);
    timeleft_->setObjectName("timeleft");
    left->addWidget(timeleft_);
    // Built only here because it needs the bar and the label, which do not exist yet in the
    // initialiser list. The other methods use it without a test.
    display_.emplace(bar_, timeleft_, link_.clock());

    auto* tips = tipsPanel(this);
    auto* tip = tipLabel("tip1", tips);
    tip->setText(coreText(read ? texts::kReadUnitTip : texts::kCompareUnitTip));
    auto* tipsLayout = new QVBoxLayout(tips);
    tipsLayout->addWidget(tip);
    tipsLayout->addStretch();
    tips->setFixedWidth(scaled(this, 220));

    body->addLayout(left, 1);
    body->addWidget(tips);

    start_ = new QPushButton(coreText(read ? texts::kReadButton : texts::kCompareButton), this);
    start_->setObjectName("startbut");
    start_->setDefault(true);
    close_ = new QPushButton(coreText(texts::kCloseButton), this);
    close_->setObjectName("closebut");
    close_->setAutoDefault(false);
    connect(start_, &QPushButton::clicked, this, &Treadunitform::startbutClick);
    connect(close_, &QPushButton::clicked, this, &Treadunitform::closebutClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(close_);

    outer->addLayout(body, 1);
    outer->addLayout(buttons);
    enterPressesFocusedButton(this);
    // Repeated each time the text of close_ changes between Close and Cancel.
    giveFreeKeys(this, {close_});
    resize(scaled(this, 720), scaled(this, 440));
}

void Treadunitform::showEvent(QShowEvent* event)
{
    JobDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They must not wipe the report, and neither may a show during a job.
    if (event->spontaneous() || running_)
        return;
    report_->clear();
    display_->clear();
    // Suggested only for an empty field, so a folder the user chose survives closing and showing
    // the window again. The time in the name keeps one suggestion apart from the next.
    if (folder_ && folder_->text().isEmpty())
        folder_->setText(QDir::homePath() + "/vorn-backup-"
                         + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
    // Checked at each show, as a project may have been opened or closed since the last one.
    if (mode_ == Mode::Compare && !doc_.projectOpen) {
        say(coreText(texts::kNoProjectToCompare));
        start_->setEnabled(false);
        close_->setFocus();
        return;
    }
    // Takes back the disabling above from an earlier show without a project.
    start_->setEnabled(true);
    (folder_ ? static_cast<QWidget*>(folder_) : start_)->setFocus();
}

void Treadunitform::say(const QString& line)
{
    report_->appendPlainText(line);
}

// How the read or the comparison ended, also said to a screen reader, so that
// its user need not search the report for it.
void Treadunitform::sayVerdict(const QString& line)
{
    say(line);
    announce(report_, line);
}

// The phase is ignored: one bar serves both jobs, and only the block counts matter to it.
void Treadunitform::progress(ProgressPhase, std::uint64_t done, std::uint64_t total)
{
    display_->blocks(done, total);
}

// The job runs inside this call. running_ turns away a second start until it has ended and also
// keeps showEvent from clearing the report.
void Treadunitform::startbutClick()
{
    if (running_)
        return;
    running_ = true;
    // Cleared before the job starts, or a cancel left from the previous run would stop this one at
    // once.
    abortRequested_ = false;
    report_->clear();
    display_->clear();
    start_->setEnabled(false);
    if (mode_ == Mode::Read)
        runRead();
    else
        runCompare();
    // Every early return of the two jobs leads here, so they need not put the buttons back
    // themselves. This is also where Cancel turns into Close again.
    running_ = false;
    close_->setText(coreText(texts::kCloseButton));
    giveFreeKeys(this, {close_});
    start_->setEnabled(mode_ == Mode::Read || doc_.projectOpen);
    focusBack(start_);
}

void Treadunitform::runRead()
{
    // The trailing slash matters because recover.cpp forms its paths by plain joining of folder
    // and file name.
    std::string folder = folder_->text().trimmed().toStdString();
    if (!folder.ends_with('/'))
        folder += '/';
    // Optional so that the run can be made under the busy cursor and still live on after it: the
    // question below appears with the normal cursor, and the same run then writes the backup.
    std::optional<BackupRun> run;
    {
        BusyCursor busy;
        pump_.pump();
        run.emplace(link_, folder);
    }
    const UnitSetup& unit = run->unit();
    if (!unit.ok()) {
        sayVerdict(coreText(unit.message));
        messages_.beep();
        return;
    }
    // The image's size and the blocks to read are separate numbers: the first gives the size
    // shown, the second the time.
    const std::uint64_t blocks = unit.layout.imageBlocks();
    // All values go into a single arg call, which replaces the placeholders in one pass. With
    // chained calls, a project name containing "%3" would be filled in by the next value.
    const QString estimate =
        tr("Unit %1, project %2, %3 files: an image of %4 blocks (%5), %6 to read.")
            .arg(qs(serialText(unit.status)), qs(cp1252ToUtf8(unit.layout.projectName)),
                 QString::number(unit.layout.files.size()), QString::number(blocks), qs(megabytes(blocks)),
                 qs(readTimeText(readSeconds(unit.layout.blocksToRead(), unit.msPerBlock))));
    say(estimate);
    if (const std::string drift = clockDriftReportLine(link_.clockDrift()); !drift.empty())
        say(qs(drift));
    // Asked before the folder is prepared, so a No leaves the disk as it was.
    if (!messages_.askYesDefault(MessageIcon::Confirmation,
                                 estimate.toStdString() + coreTextUtf8(texts::kReadQuestionEnd)))
        return;
    offerCancel();
    // An empty text means that the folder can be used; anything else is the reason for refusing
    // it.
    const std::string refused = prepareBackupFolder(folder, false);
    if (!refused.empty()) {
        run->refuse(refused);
        sayVerdict(coreText(refused));
        messages_.show(MessageIcon::Error, refused);
        return;
    }
    // Declared outside the inner block, so that the result is still there once the busy cursor is
    // gone.
    BackupResult b;
    {
        BusyCursor busy;
        display_->start();
        b = run->write(pump_, this);
    }
    display_->finish(b.complete);
    if (!b.complete) {
        // English in the history; a marked message shows in the program's language.
        say(coreText(b.message));
        sayVerdict(tr("The backup in %1 is incomplete (it has no manifest).").arg(qs(folder)));
        messages_.beep();
        return;
    }
    // A complete backup can carry this note too; it concerns where a later download would place
    // the files.
    if (!b.recovery.placementNote.empty())
        say(qs(b.recovery.placementNote));
    sayVerdict(tr("Backup complete: %1").arg(qs(folder)));
    say(tr("Recovered project: %1").arg(qs(b.recovery.projectPath)));
    // The window is accepted before the project is opened, so it is out of the way by then.
    // Control still returns to startbutClick afterwards.
    if (openProject_ && messages_.ask(MessageIcon::Confirmation, texts::kOpenRecoveredQuestion)) {
        accept();
        openProject_(b.recovery.projectPath);
    }
}

void Treadunitform::offerCancel()
{
    // Cancel only while the unit is being read, not while the question before it is open.
    close_->setText(coreText(texts::kCancelButton));
    giveFreeKeys(this, {close_});
}

// No question comes first here, as nothing is written, so Cancel is offered at once. The busy
// cursor stays until the method returns.
void Treadunitform::runCompare()
{
    offerCancel();
    BusyCursor busy;
    pump_.pump();
    const UnitSetup unit = readUnitSetup(link_);
    if (!unit.ok()) {
        sayVerdict(coreText(unit.message));
        messages_.beep();
        return;
    }
    display_->start();
    // content_ exists because this method runs only in Compare mode.
    const Comparison c =
        compareWithUnit(doc_.record, doc_.projectPath, link_, unit, content_->isChecked(), pump_, this);
    display_->finish(c.ok);
    // After a failure or a cancel only the message is shown; lines collected up to then are
    // dropped, as they would look like a full result.
    if (!c.ok) {
        sayVerdict(coreText(c.message));
        messages_.beep();
        return;
    }
    for (const auto& line : c.lines)
        say(qs(line));
    sayVerdict(c.differs ? tr("A download would change the unit.") : tr("Unit and project are equal."));
}

}  // namespace vorn
