// The progress window of a conversion: the file's name, a bar and Cancel.
// The conversion starts from the window's timer, so that the window is
// painted first, and lets window messages run as the bar moves.
#pragma once

#include "base/systemclock.h"
#include "convert/converter.h"
#include "ui/working.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace vorn {

class Tconvertprogressform : public QDialog, private ProgressObserver {
    Q_OBJECT
public:
    explicit Tconvertprogressform(QWidget* parent = nullptr);

    // Shows the window modally and converts; returns when the conversion has
    // ended and the window has closed. error: the file and the reason when
    // the conversion failed ("" otherwise).
    ConvertOutcome convert(const std::string& input, const std::string& output, const ConvertSettings& settings,
                           std::string& error);

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Escape and the window's close ask to cancel

private:
    void Timer1Timer();
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t total) override;
    bool cancelled() override;

    QLabel* lblFile;
    QProgressBar* ProgressBar1;
    QPushButton* butCancel;
    QTimer* Timer1;
    SystemClock clock_;
    QtPump pump_{clock_};
    std::string input_, output_, error_;
    ConvertSettings settings_;
    ConvertOutcome outcome_;
    bool converting_ = false;
    bool cancel_ = false;
};

}  // namespace vorn
