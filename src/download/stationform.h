// The station window: a large pass or fail for each unit and the running
// counts, while the station (core) polls for units and programs each new one.
// Esc or "End Run" ends the run with a summary.
#pragma once

#include "download/downloadprogress.h"
#include "download/downloadreport.h"
#include "download/station.h"

#include <QDialog>
#include <QElapsedTimer>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace vorn {

class Tstationform : public QDialog, private DownloadReport, private Messages {
    Q_OBJECT
public:
    Tstationform(ProjectDocument& doc, const std::string& projectFolder, Link& link, Messages& messages,
                 Clock& clock, Pump& pump, QWidget* parent = nullptr);
    ~Tstationform() override;

    void startAfter(const std::string& serial);
    Station& station() { return station_; }
    // The last step shown.
    const StationStep& lastStep() const { return last_; }
    // How long the station waits between looks at the port; below 0 it
    // does not look on its own (poll() then looks once).
    void setPollInterval(int ms);

public slots:
    void stopbutClick();
    // One look at the port (the timer calls it).
    void poll();

protected:
    void reject() override;  // Esc ends the run
    void showEvent(QShowEvent* event) override;

private:
    void showStep(const StationStep& step);
    void endRun();
    // The registry's name of a unit, looked up once for each unit handled
    // rather than on every poll while it stays connected.
    std::string unitName(const std::string& serial);

    // DownloadReport
    void addLine(const std::string&) override {}
    void setText(const std::vector<std::string>&) override {}
    // The download's progress and the verify's; cancelled() stops the verify.
    void progress(ProgressPhase phase, std::uint64_t done, std::uint64_t total) override;
    bool cancelled() override { return station_.stopRequested(); }
    void showFileProgress(int position, int maximum);
    void showEraseProgress(int done, int total);
    void showVerifyProgress(std::uint64_t done, std::uint64_t total);
    // Messages: the download's beeps stay quiet; boxes become notes.
    void beep() override {}
    void show(MessageIcon icon, const std::string& text) override;
    bool ask(MessageIcon icon, const std::string& text) override;

    ProjectDocument& doc_;
    Link& link_;
    Messages& messages_;
    Clock& clock_;
    Station station_;
    StationStep last_;
    std::string namedSerial_, unitName_;  // the unit last looked up in the registry, and its name
    std::unique_ptr<DownloadProgress> bytes_;
    QElapsedTimer rateShown_;
    bool polling_ = false;
    int pollMs_ = 300;
    bool closePending_ = false;

    QLabel* verdict_;
    QLabel* unitinfo_;
    QLabel* counts_;
    QLabel* progressinfo_;
    QLabel* note_;
    QProgressBar* progress_;
    QPushButton* stopbut_;
    QTimer* timer_;
};

}  // namespace vorn
