// The compile and download dialog: pre-checks on show, then the download with
// its status report and two progress bars. The workflow itself is core code
// (DownloadWorkflow); this window shows what it reports.
#pragma once

#include "project/appstate.h"
#include "download/downloadreport.h"
#include "download/downloadworkflow.h"

#include "download/downloadprogress.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vorn {

class Tcompileform : public QDialog, private DownloadReport, private DownloadActionsListener {
    Q_OBJECT
public:
    Tcompileform(ProjectDocument& doc, Settings& settings, Link& link, Messages& messages, Clock& clock,
                 Pump& pump, QWidget* parent = nullptr);
    ~Tcompileform() override;

    // After the dialog closed: 6 back to the main window, 4 the trigger details.
    int nextPage() const { return workflow_.nextPage(); }
    DownloadWorkflow& workflow() { return workflow_; }
    // Outcome of the last download started here.
    const DownloadResult& lastResult() const { return lastResult_; }

public slots:
    void downloadbutClick();
    void closebutClick();
    void updatebutClick();
    // After a successful download: the station for the units that follow.
    void nextunitbutClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;  // Escape and the window's close act as CLOSE

private:
    void FormShow();
    std::string projectFolder() const;

    // DownloadReport
    void addLine(const std::string& line) override;
    void setText(const std::vector<std::string>& lines) override;
    void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override;
    void showTotalProgress(int position, int maximum);
    void showFileProgress(int position, int maximum);
    void showEraseProgress(int done, int total);
    // DownloadActionsListener: the buttons show what the workflow allows.
    void actionsChanged(const DownloadActions& actions) override;
    void showRate(bool force);
    void placeButtons();

    ProjectDocument& doc_;
    Settings& settings_;
    Link& link_;
    Messages& messages_;
    Clock& clock_;
    Pump& pump_;
    DownloadWorkflow workflow_;
    std::unique_ptr<DownloadProgress> bytes_;  // of the download under way
    QElapsedTimer rateShown_;
    std::int64_t startMs_ = 0;
    DownloadResult lastResult_;
    bool closePending_ = false;
    bool busyShown_ = false;
    bool detailsMode_ = false;  // the download button leads to the trigger details

    QPlainTextEdit* resultinfo_;
    // Below the report: each control with its designed top. On a short screen
    // the window is lower, the report and the tips shorter, and these move up.
    std::vector<std::pair<QWidget*, int>> below_;
    QWidget* tips_ = nullptr;
    int shortBy_ = 0;  // how much lower than designed the window is
    QProgressBar* Totalprogress_;
    QProgressBar* Fileprogress_;
    QPushButton* downloadbut_;
    QPushButton* closebut_;
    QPushButton* updatebut_;
    QPushButton* nextunitbut_;
    QLabel* progressinfo_;
    QLabel* tip1_;
    QLabel* tip3_;
};

// The dialog as page 5 of the main window's page loop: shows it modally and
// hands its nextPage to the application state.
class CompilePage : public Page {
public:
    CompilePage(Tcompileform& form, AppState& state) : form_(form), state_(state) {}
    void showPage() override
    {
        form_.exec();
        state_.nextPage = static_cast<std::uint8_t>(form_.nextPage());
    }

private:
    Tcompileform& form_;
    AppState& state_;
};

}  // namespace vorn
