// A dialog that runs a long job on the window's thread (a unit read back or
// compared): while the job runs, its Close button, Escape and the window's
// close ask the job to stop after its current step instead of closing.
#pragma once

#include <QDialog>

namespace vorn {

class JobDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    bool running() const { return running_; }

public slots:
    // Closes the dialog, or asks the running job to stop.
    void closebutClick();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

    bool running_ = false;
    bool abortRequested_ = false;
};

}  // namespace vorn
