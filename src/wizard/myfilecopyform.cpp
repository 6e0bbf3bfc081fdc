/*
 * Runs one file copy inside a modal dialog and hands its result back to the caller. copy() stores
 * the paths and enters exec(); the show event starts the timer, whose handler does the copy on the
 * same thread and then accepts the dialog, which lets copy() return. During the copy, progress()
 * moves the bar and pumps events, so reject() has to refuse to close until the work is over.
 */
#include "wizard/myfilecopyform.h"

#include <QLabel>
#include <QProgressBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace vorn {

namespace {
constexpr const char* kCaption = QT_TRANSLATE_NOOP("vorn::Tmyfilecopyform", "Copying file to VORN project directory");
constexpr int kStartDelayMs = 100;
}  // namespace

Tmyfilecopyform::Tmyfilecopyform(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("myfilecopyform");
    setWindowTitle(tr(kCaption));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    ProgressBar1->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProgressBar1);
    setMinimumWidth(400);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kStartDelayMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &Tmyfilecopyform::Timer1Timer);
}

CopyResult Tmyfilecopyform::copy(const std::string& source, const std::string& target)
{
    source_ = source;
    target_ = target;
    result_ = CopyResult{};
    result_.file = source;
    // This reason stands if the dialog ends before the timer handler has replaced the result.
    result_.reason = "the copy did not start";
    exec();
    return result_;
}

// A spontaneous show comes from the window system, for example when the window is restored, and
// must not start the timer a second time.
void Tmyfilecopyform::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tmyfilecopyform::FormShow()
{
    ProgressBar1->setValue(0);
    Timer1->start();
}

void Tmyfilecopyform::reject()
{
    if (!copying_ && !Timer1->isActive())
        QDialog::reject();
}

void Tmyfilecopyform::Timer1Timer()
{
    Timer1->stop();
    copying_ = true;
    {
        BusyCursor busy;
        result_ = copyFileSafely(source_, target_, this, system_);
    }
    copying_ = false;
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    accept();
}

void Tmyfilecopyform::progress(ProgressPhase, std::uint64_t done, std::uint64_t total)
{
    if (done == 0) {  // the copy starts: the bar runs from 0 to total
        // The bar counts in int, so a total of 3,000,000,000 gives a top of 2,147,483,647, and
        // later values are cut to that. A total of 0 gives the range 0 to 1, because 0 to 0 would
        // turn the bar into a busy indicator.
        const int top = static_cast<int>(std::min<std::uint64_t>(total, std::numeric_limits<int>::max()));
        ProgressBar1->setRange(0, top > 0 ? top : 1);
        ProgressBar1->setValue(0);
    } else {
        ProgressBar1->setValue(static_cast<int>(std::min<std::uint64_t>(done, ProgressBar1->maximum())));
    }
    pump_.pump();
}

}  // namespace vorn
