#include "download/compileform.h"

#include "ui/accessible.h"
#include "ui/altkeys.h"
#include "ui/services.h"
#include "ui/translation.h"
#include "download/stationform.h"
#include "link/linktexts.h"
#include "link/statustext.h"
#include "download/downloadtexts.h"
#include "project/codepage.h"
#include "project/settings.h"
#include "base/translatable.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace vorn {

namespace {

// A string_view need not end in a null character, so the length goes along.
QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A designed caption in the program's language, its key before the letter
// where the caption has it (the others get a free letter afterwards).
QString keyedCaption(std::string_view caption, char key)
{
    return captionWithKey(coreText(caption).toStdString(), key);
}

// A one-line label as high as its font needs (a larger font, a language
// with taller letters), its bottom kept on the control it names.
void fitAbove(QLabel* label)
{
    const int height = std::max(label->height(), label->fontMetrics().height());
    label->setGeometry(label->x(), label->y() + label->height() - height, label->width(), height);
}

// Geometry of the download button in its two modes.
constexpr int kButtonTop = 456;
constexpr int kButtonHeight = 28;
constexpr int kDownloadLeft = 320;
constexpr int kDownloadWidth = 96;
constexpr int kDetailsLeft = 280;
constexpr int kDetailsExtraWidth = 40;
constexpr int kUpdateWidth = 200;
constexpr int kNextUnitWidth = 150;
constexpr int kCloseWidth = 96;
constexpr int kButtonGap = 8;
constexpr int kMargin = 16;
// The status report's width; the tips panel takes the rest, room enough for
// its texts in the designed client area.
constexpr int kReportWidth = 380;
// The designed size, and how much lower the window may become on a short
// screen (the report and the tips give up the height).
constexpr int kDesignedWidth = 699;
constexpr int kDesignedHeight = 498;
constexpr int kReportHeight = 290;
constexpr int kTipsHeight = 394;
constexpr int kMostShortBy = 160;

}  // namespace

Tcompileform::Tcompileform(ProjectDocument& doc, Settings& settings, Link& link, Messages& messages, Clock& clock,
                           Pump& pump, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      doc_(doc),
      settings_(settings),
      link_(link),
      messages_(messages),
      clock_(clock),
      pump_(pump),
      workflow_(doc, link, clock, pump, messages, *this)
{
    setObjectName("compileform");
    setWindowTitle(coreText(texts::kCompileCaption));
    setFixedWidth(kDesignedWidth);
    setMinimumHeight(kDesignedHeight - kMostShortBy);
    setMaximumHeight(kDesignedHeight);

    auto* heading = new QLabel(coreText(texts::kCompileHeading), this);
    QFont hf = heading->font();
    hf.setPointSize(hf.pointSize() + 5);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setGeometry(16, 8, 440, 30);

    auto* reportLabel = new QLabel(tr("Status Report"), this);
    reportLabel->setGeometry(16, 44, 200, 18);
    resultinfo_ = new QPlainTextEdit(this);
    resultinfo_->setObjectName("resultinfo");
    resultinfo_->setReadOnly(true);
    resultinfo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resultinfo_->setGeometry(16, 62, kReportWidth, kReportHeight);
    reportLabel->setBuddy(resultinfo_);

    auto* totalLabel = new QLabel(tr("Total Progress"), this);
    totalLabel->setGeometry(16, 360, 200, 18);
    Totalprogress_ = new QProgressBar(this);
    Totalprogress_->setObjectName("Totalprogress");
    Totalprogress_->setGeometry(16, 378, kReportWidth, 18);
    Totalprogress_->setTextVisible(false);
    totalLabel->setBuddy(Totalprogress_);
    auto* fileLabel = new QLabel(tr("File Progress"), this);
    fileLabel->setGeometry(16, 402, 200, 18);
    Fileprogress_ = new QProgressBar(this);
    Fileprogress_->setObjectName("Fileprogress");
    Fileprogress_->setGeometry(16, 420, kReportWidth, 18);
    Fileprogress_->setTextVisible(false);
    fileLabel->setBuddy(Fileprogress_);
    // Bytes, rate and time left of the whole download, beside the total bar
    // (the file bar only counts the file being sent); the erase's own count.
    progressinfo_ = new QLabel(this);
    progressinfo_->setObjectName("progressinfo");
    progressinfo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progressinfo_->setGeometry(116, 360, kReportWidth - 100, 18);

    auto* tips = tipsPanel(this);
    tips->setGeometry(16 + kReportWidth + 16, 44, 683 - (16 + kReportWidth + 16), kTipsHeight);
    tips_ = tips;
    auto* tipsLayout = new QVBoxLayout(tips);
    tip1_ = new QLabel(tips);
    tip1_->setObjectName("tip1");
    tip1_->setWordWrap(true);
    tip1_->setTextFormat(Qt::PlainText);
    auto* important = importantLabel(tips);
    tip3_ = new QLabel(tips);
    tip3_->setObjectName("tip3");
    tip3_->setWordWrap(true);
    tip3_->setTextFormat(Qt::PlainText);
    for (QLabel* l : {tip1_, tip3_}) {
        QFont f = l->font();
        f.setPointSize(f.pointSize() - 1);
        l->setFont(f);
    }
    tipsLayout->addWidget(tip1_);
    tipsLayout->addWidget(important);
    tipsLayout->addWidget(tip3_);
    tipsLayout->addStretch();

    updatebut_ = new QPushButton(keyedCaption(texts::kUpdateCaption, 'S'), this);
    updatebut_->setObjectName("updatebut");
    updatebut_->setToolTip(coreText(texts::kUpdateHint));
    updatebut_->setEnabled(false);
    downloadbut_ = new QPushButton(keyedCaption(texts::kDownloadCaption, 'D'), this);
    downloadbut_->setObjectName("downloadbut");
    downloadbut_->setToolTip(coreText(texts::kDownloadHint));
    downloadbut_->setAutoDefault(false);
    closebut_ = new QPushButton(keyedCaption(texts::kCloseCaption, 'C'), this);
    closebut_->setObjectName("closebut");
    closebut_->setToolTip(coreText(texts::kCloseHint));
    closebut_->setAutoDefault(false);
    updatebut_->setAutoDefault(false);

    nextunitbut_ = new QPushButton(keyedCaption(texts::kNextUnitCaption, 'P'), this);
    nextunitbut_->setObjectName("nextunitbut");
    nextunitbut_->setToolTip(coreText(texts::kNextUnitHint));
    nextunitbut_->setAutoDefault(false);
    nextunitbut_->hide();
    giveFreeKeys(this, {updatebut_, downloadbut_, closebut_, nextunitbut_});
    for (QLabel* l : {reportLabel, totalLabel, fileLabel, progressinfo_})
        fitAbove(l);
    placeButtons();
    for (QWidget* w : std::initializer_list<QWidget*>{totalLabel, Totalprogress_, fileLabel, Fileprogress_, progressinfo_,
                                                      updatebut_, downloadbut_, closebut_, nextunitbut_})
        below_.emplace_back(w, w->y());
    resize(kDesignedWidth, kDesignedHeight);
    setTabOrder(downloadbut_, nextunitbut_);
    setTabOrder(nextunitbut_, closebut_);
    connect(nextunitbut_, &QPushButton::clicked, this, &Tcompileform::nextunitbutClick);
    connect(downloadbut_, &QPushButton::clicked, this, &Tcompileform::downloadbutClick);
    connect(closebut_, &QPushButton::clicked, this, &Tcompileform::closebutClick);
    connect(updatebut_, &QPushButton::clicked, this, &Tcompileform::updatebutClick);
    workflow_.setActionsListener(this);
    // A unit that last received another project is erased only when the user says so.
    workflow_.setOtherProjectCheck([this](const std::string& notice) {
        return messages_.ask(MessageIcon::Confirmation, notice + "\n\n" + localText(texts::kOtherProjectQuestion));
    });
}

Tcompileform::~Tcompileform()
{
    // Override cursors are a stack of the whole application; one left pushed would outlive the
    // dialog.
    if (busyShown_)
        QApplication::restoreOverrideCursor();
}

std::string Tcompileform::projectFolder() const
{
    // The scratch files go into the folder the open and new commands keep in
    // the settings; before any was kept, the project's own folder.
    std::string folder = cp1252ToUtf8(settings_.record.lastProjectFolder.view());
    if (folder.empty())
        folder = doc_.projectFolder;
    // With neither folder known the result stays empty; a slash added to it would name the root of
    // the file system.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

void Tcompileform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; they must not run the pre-checks again.
    if (!event->spontaneous())
        FormShow();
}

// The buttons left to right along the bottom, each at least as wide as
// designed and as its caption needs; when the row needs more than the
// window's width, the window widens (it never narrows again while open, so
// that a caption that changes does not make it jump).
void Tcompileform::placeButtons()
{
    const auto wide = [](QPushButton* b, int designed) { return std::max(designed, b->sizeHint().width()); };
    int height = kButtonHeight;
    for (QPushButton* b : {updatebut_, downloadbut_, nextunitbut_, closebut_})
        height = std::max(height, b->sizeHint().height());
    const int top = kButtonTop - shortBy_;
    const int updateWidth = wide(updatebut_, kUpdateWidth);
    updatebut_->setGeometry(kMargin, top, updateWidth, height);
    const int downloadWidth = wide(downloadbut_, detailsMode_ ? kDownloadWidth + kDetailsExtraWidth : kDownloadWidth);
    const int nextWidth = wide(nextunitbut_, kNextUnitWidth);
    const int closeWidth = wide(closebut_, kCloseWidth);
    // The download button as designed, or further left, up to the clock
    // button, where the row would not fit the window otherwise.
    const int packedLeft = kMargin + updateWidth + kButtonGap;
    const int designedLeft = std::max(detailsMode_ ? kDetailsLeft : kDownloadLeft, packedLeft);
    // The controls' own parent: the window, or the scrolled content that a
    // screen too small for the window puts them in.
    QWidget* host = closebut_->parentWidget();
    const int rowRight = designedLeft + downloadWidth + 12 + nextWidth + kButtonGap + closeWidth + kMargin;
    const int downloadLeft = std::max(packedLeft, designedLeft - std::max(0, rowRight - host->width()));
    downloadbut_->setGeometry(downloadLeft, top, downloadWidth, height);
    const int nextLeft = downloadLeft + downloadWidth + 12;
    nextunitbut_->setGeometry(nextLeft, top, nextWidth, height);
    // Where the next unit's button is hidden it still keeps its room, so
    // that the window is as wide after a download as before.
    const int closeLeft = std::max(host->width() - kMargin - closeWidth, nextLeft + nextWidth + kButtonGap);
    closebut_->setGeometry(closeLeft, top, closeWidth, height);
    const int needed = closeLeft + closeWidth + kMargin;
    if (needed > host->width()) {
        if (host == this) {
            setFixedWidth(needed);
        } else {
            host->setMinimumWidth(needed);
            host->resize(needed, host->height());
        }
        tips_->resize(needed - kMargin - tips_->x(), tips_->height());
    }
}

void Tcompileform::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    shortBy_ = std::clamp(kDesignedHeight - height(), 0, kMostShortBy);
    resultinfo_->resize(resultinfo_->width(), kReportHeight - shortBy_);
    tips_->resize(tips_->width(), kTipsHeight - shortBy_);
    for (const auto& [w, top] : below_)
        w->move(w->x(), top - shortBy_);
}

void Tcompileform::FormShow()
{
    closePending_ = false;
    updatebut_->setEnabled(false);
    nextunitbut_->hide();
    progressinfo_->clear();
    tip1_->setText(captionText(coreText(texts::kTip1).toStdString()) + "\n\n"
                   + captionText(coreText(texts::kTip1Second).toStdString()));
    tip3_->setText(coreText(texts::kTip3));
    workflow_.prepare(projectFolder());
}

void Tcompileform::downloadbutClick()
{
    if (workflow_.nextPage() == kPageTriggerDetails) {
        done(QDialog::Rejected);
        return;
    }
    if (workflow_.running())
        return;
    nextunitbut_->hide();
    progressinfo_->clear();
    bytes_.reset();
    if (const auto blocks = downloadBlocks(doc_.record))
        bytes_ = std::make_unique<DownloadProgress>(*blocks * kBlockSize);
    startMs_ = clock_.nowMs();
    lastResult_ = workflow_.download();
    showRate(true);
    // How the download ended (or why it was refused), said by a screen reader
    // without the user searching the report.
    announce(resultinfo_, qs(downloadAnnouncement(lastResult_, resultinfo_->document()->lastBlock().text().toStdString())));
    nextunitbut_->setVisible(lastResult_.successful());
    // Abort asked for the close; the dialog goes once the download returned,
    // after saying what the abort left on the unit.
    if (closePending_) {
        closePending_ = false;
        if (lastResult_.unitIncomplete)
            messages_.show(MessageIcon::Warning, std::string(texts::kUnitIncomplete));
        done(QDialog::Rejected);
        return;
    }
    focusBack(downloadbut_);
}

// The abort and the next page are set in either case; only the closing waits. During a download
// the dialog stays up until downloadbutClick gets control back and finds closePending_ set.
void Tcompileform::closebutClick()
{
    workflow_.requestAbort();
    workflow_.setNextPage(kPageEnd);
    if (workflow_.running()) {
        closePending_ = true;
        return;
    }
    done(QDialog::Rejected);
}

// Escape and the window's close button are easily hit by accident: while a
// download runs they ask before stopping it.
void Tcompileform::reject()
{
    if (workflow_.running()
        && (closePending_ || !messages_.ask(MessageIcon::Confirmation, std::string(texts::kAbortQuestion))))
        return;
    closebutClick();
}

void Tcompileform::updatebutClick()
{
    // This cursor is a pair of its own, apart from busyShown_; as override cursors nest, the two
    // do not disturb each other.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    updatebut_->setEnabled(false);
    workflow_.synchronizeClock();  // enables the button again on failure
    QApplication::restoreOverrideCursor();
    focusBack(updatebut_);
}

void Tcompileform::nextunitbutClick()
{
    // The station runs modally on this same link and gets the serial text of the present unit
    // before it opens.
    Tstationform station(doc_, projectFolder(), link_, messages_, clock_, pump_, this);
    station.startAfter(serialText(link_.unitStatus()));
    station.exec();
    // The station is offered once for each successful download. The focus moves to the close
    // button since a hidden button cannot hold it.
    nextunitbut_->hide();
    focusBack(closebut_);
}

void Tcompileform::addLine(const std::string& line)
{
    // Report lines are shown as they are: none of the designed ones holds a
    // "&&", and a file name in them keeps its every "&".
    resultinfo_->appendPlainText(qs(line));
}

// Replaces the whole report, where addLine adds to its end.
void Tcompileform::setText(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const auto& l : lines)
        list << qs(l);
    resultinfo_->setPlainText(list.join('\n'));
}

void Tcompileform::progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total)
{
    const int d = static_cast<int>(done), t = static_cast<int>(total);
    switch (phase) {
    case ProgressPhase::Download:
        showTotalProgress(d, t);
        break;
    case ProgressPhase::Erase:
        showEraseProgress(d, t);
        break;
    default:
        showFileProgress(d, t);
        break;
    }
}

void Tcompileform::showTotalProgress(int position, int maximum)
{
    if (Totalprogress_->maximum() != maximum)
        Totalprogress_->setRange(0, maximum);
    Totalprogress_->setValue(position);
}

void Tcompileform::showFileProgress(int position, int maximum)
{
    if (Fileprogress_->maximum() != maximum)
        Fileprogress_->setRange(0, maximum);
    // The bar repaints itself at once whenever the step shows on screen;
    // forcing a repaint for every 512 bytes would cost more than the transfer.
    Fileprogress_->setValue(position);
    if (bytes_) {
        bytes_->fileProgress(position, maximum, clock_.nowMs());
        showRate(false);
    }
}

void Tcompileform::showEraseProgress(int done, int total)
{
    if (Fileprogress_->maximum() != total)
        Fileprogress_->setRange(0, total);
    Fileprogress_->setValue(done);
    if (done % 64 == 0 || done == total)
        progressinfo_->setText(QString::fromStdString(linktext::erasingText(done, total)));
}

// The rate line, redrawn a few times a second; force: now, and at the end
// the whole download's bytes and time.
void Tcompileform::showRate(bool force)
{
    if (!bytes_ || !bytes_->rate())
        return;
    if (!force && rateShown_.isValid() && rateShown_.elapsed() < 250)
        return;
    rateShown_.start();
    if (workflow_.running()) {
        progressinfo_->setText(qs(progressText(*bytes_->rate())));
        return;
    }
    ProgressRate whole(bytes_->rate()->done(), startMs_);
    whole.update(clock_.nowMs(), bytes_->rate()->done());
    progressinfo_->setText(tr("Sent %1").arg(qs(progressDoneText(whole))));
}

void Tcompileform::actionsChanged(const DownloadActions& b)
{
    downloadbut_->setEnabled(b.downloadOffered);
    detailsMode_ = b.leadsToTriggerDetails;
    if (b.leadsToTriggerDetails)
        downloadbut_->setText(keyedCaption(texts::kTriggerDetailsCaption, 'T'));
    else
        downloadbut_->setText(keyedCaption(texts::kDownloadCaption, 'D'));
    closebut_->setEnabled(b.closeAllowed);
    if (b.closeAborts)
        closebut_->setText(keyedCaption(texts::kAbortCaption, 'A'));
    else
        closebut_->setText(keyedCaption(texts::kCloseCaption, 'C'));
    // Enter closes the dialog; it never starts a download (which erases the
    // unit) nor aborts one.
    giveFreeKeys(this, {downloadbut_, closebut_});
    placeButtons();
    closebut_->setDefault(!b.closeAborts);
    updatebut_->setEnabled(b.clockUpdateOffered);
    if (b.busy != busyShown_) {
        if (b.busy)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
        busyShown_ = b.busy;
    }
}

}  // namespace vorn
