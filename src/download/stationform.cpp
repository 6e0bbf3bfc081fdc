/*
 * Runs a station dialog around a Station: a single-shot timer calls poll(), which lets the station
 * look once for a unit and perhaps download to it, shows the step that comes back and starts the
 * timer again. The form hands itself to the station to receive progress and notes, which arrive
 * while poll() is still on the stack. last_ keeps the last verdict on the screen between units,
 * polling_ bars a second look inside the first, and a stop asked for during a look is carried out
 * at its end through closePending_.
 */
#include "download/stationform.h"

#include "download/downloadtexts.h"
#include "link/linkhistory.h"
#include "link/linktexts.h"
#include "link/statustext.h"
#include "ui/accessible.h"
#include "ui/translation.h"
#include "ui/working.h"
#include "base/translatable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace vorn {

namespace {

QString qs(std::string_view s)
{
    // A string_view need not end in a zero byte, so its length goes along.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

constexpr int kPollMs = 300;

}  // namespace

// station_ is given this form as a receiver before the body has made the labels, so nothing may be
// reported to the form until the constructor is through.
Tstationform::Tstationform(ProjectDocument& doc, const std::string& projectFolder, Link& link, Messages& messages,
                           Clock& clock, Pump& pump, QWidget* parent)
    : QDialog(parent),
      doc_(doc),
      link_(link),
      messages_(messages),
      clock_(clock),
      station_(doc, projectFolder, clock, pump, *this, *this, this)
{
    setObjectName("stationform");
    setWindowTitle(coreText(texts::kStationCaption));
    // At least this size; wider where a text in one line needs it.
    setMinimumHeight(380);

    verdict_ = new QLabel(coreText(texts::kStationWaiting), this);
    verdict_->setObjectName("verdict");
    verdict_->setAlignment(Qt::AlignCenter);
    // Without this the label would not paint its Window colour, which is how showStep() shows pass
    // and fail.
    verdict_->setAutoFillBackground(true);
    verdict_->setMinimumHeight(120);
    QFont big = verdict_->font();
    // Four times the normal size: 9 points become 36.
    big.setPointSize(big.pointSize() * 4);
    big.setBold(true);
    verdict_->setFont(big);

    unitinfo_ = new QLabel(this);
    unitinfo_->setObjectName("unitinfo");
    unitinfo_->setWordWrap(true);
    // Plain text, so that a "<" in a name or a reason is shown and not read as markup.
    unitinfo_->setTextFormat(Qt::PlainText);
    unitinfo_->setAlignment(Qt::AlignCenter);
    unitinfo_->setMinimumHeight(unitinfo_->fontMetrics().lineSpacing() * 3 + 4);  // a reason over three lines

    counts_ = new QLabel(this);
    counts_->setObjectName("counts");
    counts_->setAlignment(Qt::AlignCenter);
    QFont countsFont = counts_->font();
    countsFont.setPointSize(countsFont.pointSize() + 4);
    countsFont.setBold(true);
    counts_->setFont(countsFont);

    progress_ = new QProgressBar(this);
    progress_->setObjectName("stationprogress");
    progress_->setTextVisible(false);
    // A range of 0 to 1 at value 0 draws an empty bar; 0 to 0 would draw a moving busy bar.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progressinfo_ = new QLabel(this);
    progressinfo_->setObjectName("progressinfo");
    progressinfo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    note_ = new QLabel(this);
    note_->setObjectName("note");
    note_->setWordWrap(true);
    note_->setTextFormat(Qt::PlainText);

    stopbut_ = new QPushButton(coreText(texts::kStationEndCaption), this);
    stopbut_->setObjectName("stopbut");
    stopbut_->setToolTip(coreText(texts::kStationEndHint));
    // Push buttons in a dialog are auto-default, so without this the Enter key could press it and
    // end the run.
    stopbut_->setAutoDefault(false);
    connect(stopbut_, &QPushButton::clicked, this, &Tstationform::stopbutClick);

    auto* layout = new QVBoxLayout(this);
    // In a vertical layout a strut sets the least width, here 520 pixels.
    layout->addStrut(520);
    layout->addWidget(verdict_);
    layout->addWidget(unitinfo_);
    layout->addWidget(counts_);
    layout->addStretch();
    layout->addWidget(progress_);
    layout->addWidget(progressinfo_);
    layout->addWidget(note_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(stopbut_);
    layout->addLayout(buttons);

    timer_ = new QTimer(this);
    // Single shot, because poll() starts it again itself: the interval counts from the end of a
    // look, and a long download piles up no timeouts.
    timer_->setSingleShot(true);
    timer_->setInterval(kPollMs);
    connect(timer_, &QTimer::timeout, this, &Tstationform::poll);
    showStep(last_);
}

Tstationform::~Tstationform() = default;

// With a serial, the form shows the SameUnit step at once and does not wait for the first look. An
// empty serial leaves the display as it is.
void Tstationform::startAfter(const std::string& serial)
{
    station_.startAfter(serial);
    if (!serial.empty()) {
        last_ = {StationStep::Kind::SameUnit, serial, ""};
        showStep(last_);
    }
}

// poll() and showEvent() go by the sign of pollMs_, so a negative value given during a look also
// keeps that look from starting the timer again. Going back to 0 or more sets the interval but
// does not start a stopped timer; the next show or poll() does.
void Tstationform::setPollInterval(int ms)
{
    pollMs_ = ms;
    if (ms >= 0)
        timer_->setInterval(ms);
    else
        timer_->stop();
}

void Tstationform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not restart the wait.
    if (!event->spontaneous() && pollMs_ >= 0)
        timer_->start();
}

// Sets the verdict, its colours, the unit text and the counts for a step. The address of step
// matters: passing last_ itself draws it plainly, while another NoUnit or SameUnit step keeps a
// verdict held in last_.
void Tstationform::showStep(const StationStep& step)
{
    QString verdict;
    QColor colour = palette().color(QPalette::Window);
    QColor text = palette().color(QPalette::WindowText);
    switch (step.kind) {
    case StationStep::Kind::NoUnit:
    case StationStep::Kind::SameUnit:
        // The verdict of the last unit stays until the next one is done.
        if (&step != &last_
            && (last_.kind == StationStep::Kind::Passed || last_.kind == StationStep::Kind::Failed
                || last_.kind == StationStep::Kind::Duplicate)) {
            // This call passes last_ itself, so it skips this branch and recurses once only. It
            // also brings the verdict back after the busy text; the unit text is then replaced by
            // two lines, the old verdict's and the present step's.
            showStep(last_);
            unitinfo_->setText(qs(stationStepText(last_, unitName(last_.serial))) + "\n"
                               + qs(stationStepText(step, unitName(step.serial))));
            return;
        }
        verdict = coreText(texts::kStationWaiting);
        break;
    case StationStep::Kind::Duplicate:
        verdict = coreText(texts::kStationSkipped);
        colour = QColor(0xF0, 0xC0, 0x40);
        text = Qt::black;
        break;
    case StationStep::Kind::Passed:
        verdict = coreText(texts::kStationPass);
        colour = QColor(0x1E, 0x8C, 0x3A);
        text = Qt::white;
        break;
    case StationStep::Kind::Failed:
        verdict = coreText(texts::kStationFail);
        colour = QColor(0xC0, 0x1C, 0x1C);
        text = Qt::white;
        break;
    case StationStep::Kind::ProjectChanged:
        verdict = coreText(texts::kStationStopped);
        colour = QColor(0xF0, 0xC0, 0x40);
        text = Qt::black;
        break;
    }
    QPalette p = verdict_->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, text);
    verdict_->setPalette(p);
    verdict_->setText(verdict);
    unitinfo_->setText(qs(stationStepText(step, unitName(step.serial))));
    counts_->setText(qs(stationCountsText(station_.counts())));
}

// An empty serial returns before the cache is touched, so a step without a serial does not force a
// new lookup for the unit whose verdict is still shown.
std::string Tstationform::unitName(const std::string& serial)
{
    if (serial.empty())
        return {};
    if (serial != namedSerial_) {
        namedSerial_ = serial;
        unitName_ = registeredUnitName(link_, serial);
    }
    return unitName_;
}

void Tstationform::poll()
{
    // Window messages run during a download, so poll() can be entered again from within itself.
    // Returning here leaves the timer alone; the outer call starts it.
    if (polling_ || station_.stopRequested())
        return;
    polling_ = true;
    // The look itself is quick; a download that follows runs with the
    // busy cursor and lets window messages run through the link's pump.
    bytes_.reset();
    const StationStep step = station_.poll(link_);
    polling_ = false;
    if (step.kind != StationStep::Kind::NoUnit && step.kind != StationStep::Kind::SameUnit) {
        last_ = step;
        namedSerial_.clear();  // a unit was handled: its name as the registry has it now
        showStep(step);
        // Comes after showStep(), whose text it reads. The steps that repeat at every look are not
        // announced.
        announce(unitinfo_, unitinfo_->text());  // a unit's verdict, said as it comes
    } else {
        showStep(step);
        // A SameUnit set by startAfter() ends once the unit is gone. A verdict in last_ stays,
        // since showStep() still needs it.
        if (step.kind == StationStep::Kind::NoUnit && last_.kind == StationStep::Kind::SameUnit)
            last_ = step;
    }
    // The cursor is set at most once in a look, at the first progress report, so one restore
    // undoes it. It has to go before endRun() shows its message.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (closePending_ || station_.stopRequested()) {
        endRun();
        return;
    }
    if (pollMs_ >= 0)
        timer_->start();
}

// The override cursor doubles as the mark that this look has already reported progress: the first
// report sets it and turns the verdict to busy, later ones move the bar only.
void Tstationform::showFileProgress(int position, int maximum)
{
    if (!QApplication::overrideCursor()) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        verdict_->setText(coreText(texts::kStationBusy));
        QPalette p = verdict_->palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Window));
        p.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        verdict_->setPalette(p);
        unitinfo_->setText(tr("Unit %1").arg(qs(serialText(link_.unitStatus()))));
    }
    if (progress_->maximum() != maximum)
        progress_->setRange(0, maximum);
    progress_->setValue(position);
    // poll() drops bytes_ before each look, so every download measures its own rate. It is made at
    // the first report for which the block count is known.
    if (!bytes_) {
        if (const auto blocks = downloadBlocks(doc_.record))
            bytes_ = std::make_unique<DownloadProgress>(*blocks * kBlockSize);
    }
    if (bytes_) {
        bytes_->fileProgress(position, maximum, clock_.nowMs());
        // The rate text changes at most four times a second; the first rate is shown at once, as
        // the timer is not yet valid.
        if (bytes_->rate() && (!rateShown_.isValid() || rateShown_.elapsed() >= 250)) {
            rateShown_.start();
            progressinfo_->setText(qs(progressText(*bytes_->rate())));
        }
    }
}

void Tstationform::showEraseProgress(int done, int total)
{
    // Called for its busy cursor and verdict; the range and value it sets are replaced right
    // after.
    showFileProgress(0, 1);
    progress_->setRange(0, total);
    progress_->setValue(done);
    // Fewer text changes: with a total of 200, the text is set at 64, 128, 192 and 200, while the
    // bar moves at each report.
    if (done % 64 == 0 || done == total)
        progressinfo_->setText(QString::fromStdString(linktext::erasingText(done, total)));
}

void Tstationform::progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total)
{
    switch (phase) {
    case ProgressPhase::Download:
        break;  // the station shows one bar: the file's
    case ProgressPhase::Erase:
        showEraseProgress(static_cast<int>(done), static_cast<int>(total));
        break;
    case ProgressPhase::Verify:
        showVerifyProgress(done, total);
        break;
    default:
        showFileProgress(static_cast<int>(done), static_cast<int>(total));
        break;
    }
}

void Tstationform::showVerifyProgress(std::uint64_t done, std::uint64_t total)
{
    if (progress_->maximum() != static_cast<int>(total))
        progress_->setRange(0, static_cast<int>(total));
    progress_->setValue(static_cast<int>(done));
    progressinfo_->setText(tr("Verifying: block %1 of %2").arg(done).arg(total));
}

void Tstationform::show(MessageIcon, const std::string& text)
{
    // The workflow's fixed notes come translated, as in a message box.
    note_->setText(coreText(text));
}

// Answers no to every question without waiting, so a question cannot hold up the station; its text
// stays in the note.
bool Tstationform::ask(MessageIcon icon, const std::string& text)
{
    show(icon, text);
    return false;
}

void Tstationform::stopbutClick()
{
    // Asked first in both cases: during a look, cancelled() passes it on to the verify, and poll()
    // sees it when the look returns.
    station_.requestStop();
    if (polling_) {
        closePending_ = true;  // the download stops after its block; the run ends then
        return;
    }
    endRun();
}

// QDialog also comes here when its window is closed, so closing ends the run like the button, and
// during a look the window stays open until the look is over.
void Tstationform::reject()
{
    stopbutClick();
}

void Tstationform::endRun()
{
    // Stopped before the summary, so that no new look starts while the message is open.
    timer_->stop();
    closePending_ = false;
    messages_.show(MessageIcon::Information,
                   localText(texts::kStationEnded) + stationCountsText(station_.counts()) + ".");
    done(QDialog::Accepted);
}

}  // namespace vorn
