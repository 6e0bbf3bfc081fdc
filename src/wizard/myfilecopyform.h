// The small progress window that copies an audio file into the project
// folder. The copy starts from the window's 100 ms timer, so that the window
// is painted first, and lets window messages run as the bar moves.
#pragma once

#include "base/systemclock.h"
#include "ui/working.h"
#include "edit/filecopy.h"
#include "edit/soundbinding.h"

#include <QDialog>

class QProgressBar;
class QTimer;

namespace vorn {

class Tmyfilecopyform : public QDialog, public AudioCopier, private ProgressObserver {
    Q_OBJECT
public:
    explicit Tmyfilecopyform(QWidget* parent = nullptr);

    // Shows the window modally and copies source over target; returns when
    // the copy has ended and the window has closed.
    CopyResult copy(const std::string& source, const std::string& target) override;

    // The system calls the copy makes (tests make them fail); null: the real ones.
    void setCopySystem(CopySystem* system) { system_ = system; }

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Escape and the window's close wait for the copy

private:
    void FormShow();
    void Timer1Timer();
    void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override;

    QProgressBar* ProgressBar1;
    QTimer* Timer1;
    SystemClock clock_;
    QtPump pump_{clock_};
    CopySystem* system_ = nullptr;
    std::string source_;
    std::string target_;
    CopyResult result_;
    bool copying_ = false;
};

}  // namespace vorn
