// The verify window: reads every block of the unit's flash image back and
// compares it with the open project, with its own progress bar and the
// report of the differences. The verify itself is core code (verifyUnit).
#pragma once

#include "download/progressdisplay_qt.h"
#include "download/unitverify.h"
#include "project/project.h"
#include "ui/jobdialog.h"

#include <optional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vorn {

class ElidedLabel;

class Messages;

class Tverifyform : public JobDialog, private ProgressObserver {
    Q_OBJECT
public:
    // pump: lets window messages run during the read-back, so that Abort works.
    Tverifyform(const ProjectDocument& doc, Link& link, Messages& messages, Pump& pump, QWidget* parent = nullptr);

    // Outcome of the last verify started here.
    const VerifyResult& lastResult() const { return lastResult_; }

public slots:
    void verifybutClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // ProgressObserver
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t total) override;
    bool cancelled() override { return abortRequested_; }

    const ProjectDocument& doc_;
    Link& link_;
    Messages& messages_;
    Pump& pump_;
    VerifyResult lastResult_;

    ElidedLabel* projectname_;
    QPlainTextEdit* resultinfo_;
    QProgressBar* verifyprogress_;
    QLabel* progressinfo_;
    std::optional<ProgressDisplay> display_;
    QPushButton* verifybut_;
    QPushButton* closebut_;
};

}  // namespace vorn
