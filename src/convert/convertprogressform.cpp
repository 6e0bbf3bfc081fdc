/*
 * Runs one conversion inside a modal dialog. convert() stores the request and enters exec(); the
 * show event starts a one-shot timer, whose handler calls convertToMp3 with the dialog itself as
 * the observer. The converter then calls back into progress(), which moves the bar, and
 * cancelled(), which lets messages run and returns the flag set by the button and by reject().
 * When the handler closes the dialog, exec() returns and convert() hands out the stored outcome
 * and error.
 */
#include "convert/convertprogressform.h"

#include "base/pathparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace vorn {

namespace {
constexpr const char* kCaption = QT_TRANSLATE_NOOP("vorn::Tconvertprogressform", "Converting sound");
constexpr int kStartDelayMs = 100;
constexpr int kBarSteps = 1000;

}  // namespace

Tconvertprogressform::Tconvertprogressform(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("convertprogressform");
    setWindowTitle(tr(kCaption));
    lblFile = new QLabel(this);
    lblFile->setObjectName("lblFile");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, kBarSteps);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(true);
    ProgressBar1->setMinimumWidth(360);
    butCancel = new QPushButton(tr("&Cancel"), this);
    butCancel->setObjectName("butCancel");
    connect(butCancel, &QPushButton::clicked, this, [this] { cancel_ = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFile);
    layout->addWidget(ProgressBar1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butCancel);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kStartDelayMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Tconvertprogressform::Timer1Timer);
}

ConvertOutcome Tconvertprogressform::convert(const std::string& input, const std::string& output,
                                             const ConvertSettings& settings, std::string& error)
{
    input_ = input;
    output_ = output;
    settings_ = settings;
    error_.clear();
    cancel_ = false;
    outcome_ = ConvertOutcome{};
    outcome_.cancelled = true;  // until it has run
    lblFile->setText(tr("Converting %1 to %2 . . .")
                         .arg(QString::fromStdString(fileNameOf(input)), QString::fromStdString(fileNameOf(output))));
    exec();
    error = error_;
    return outcome_;
}

void Tconvertprogressform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt also delivers show events that come from the window system, for instance when a minimised
    // window is restored; starting the timer on those would run the conversion again.
    if (!event->spontaneous()) {
        ProgressBar1->setValue(0);
        Timer1->start();
    }
}

void Tconvertprogressform::reject()
{
    // Before the timer fires there is nothing to interrupt: the dialog closes at once and the
    // outcome still says cancelled, as convert() preset it. During a conversion just the flag is
    // set, because convertToMp3 is still running below Timer1Timer, which closes the dialog
    // afterwards.
    if (converting_ || Timer1->isActive()) {
        cancel_ = true;
        if (!converting_) {
            Timer1->stop();
            QDialog::reject();
        }
        return;
    }
    QDialog::reject();
}

void Tconvertprogressform::Timer1Timer()
{
    Timer1->stop();
    converting_ = true;
    butCancel->setFocus();
    {
        BusyCursor busy;
        try {
            outcome_ = convertToMp3(input_, output_, settings_, this);
        } catch (const FileError& e) {
            error_ = e.what();
            // A failure leaves cancelled false, so a caller has to test the error text before it
            // reads the outcome.
            outcome_ = ConvertOutcome{};
        } catch (const std::bad_alloc&) {
            error_ = tr("%1: out of memory").arg(QString::fromStdString(input_)).toStdString();
            outcome_ = ConvertOutcome{};
        }
    }
    converting_ = false;
    if (error_.empty() && !outcome_.cancelled)
        accept();
    else
        QDialog::reject();
}

void Tconvertprogressform::progress(ProgressPhase, std::uint64_t done, std::uint64_t total)
{
    if (total > 0)
        ProgressBar1->setValue(static_cast<int>(done * kBarSteps / total));
    else
        ProgressBar1->setRange(0, 0);
}

bool Tconvertprogressform::cancelled()
{
    // Messages run before the flag is read, so that a waiting click on Cancel counts for this very
    // question.
    pump_.pump();
    return cancel_;
}

}  // namespace vorn
