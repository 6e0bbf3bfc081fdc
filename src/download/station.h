// Station mode: programming unit after unit with one project. The station
// polls the port for a unit; a unit is told from the one before by its
// serial number. A new unit is downloaded, then every block is verified;
// a unit whose serial number was already programmed in this run is a
// duplicate and is skipped. The counts run until the user ends the run.
// The windows and vornctl both drive it; its rules live only here.
#pragma once

#include "download/downloadreport.h"
#include "download/downloadworkflow.h"
#include "download/unitverify.h"
#include "link/link.h"
#include "base/messages.h"
#include "project/project.h"

#include <set>
#include <string>

namespace vorn {

struct StationCounts {
    int programmed = 0;
    int failed = 0;
    int skipped = 0;
    bool operator==(const StationCounts&) const = default;
};

struct StationStep {
    enum class Kind {
        NoUnit,     // nothing answers on the port: waiting for a unit
        SameUnit,   // the unit handled last is still connected: waiting for a swap
        Duplicate,  // a unit already programmed in this run: skipped
        Passed,     // downloaded and every block verified
        Failed,     // the download or the verify failed (reason says why)
        ProjectChanged,  // the project file on disk is no longer the run's project: the run stops
    };
    Kind kind = Kind::NoUnit;
    std::string serial;
    std::string reason;
    bool operator==(const StationStep&) const = default;
};

// The texts a front end shows for a step.
std::string stationStepText(const StationStep& step, const std::string& unitName = {});
// "Programmed 3, failed 1, skipped 0".
std::string stationCountsText(const StationCounts& counts);

class Station {
public:
    // The project is downloaded from projectFolder (with its trailing '/').
    Station(ProjectDocument& doc, std::string projectFolder, Clock& clock, Pump& pump, Messages& messages,
            DownloadReport& report, ProgressObserver* verifyProgress = nullptr);

    // Looks once for a unit on link and programs it when it is a new one,
    // after checking that the project file on disk still builds the image
    // the run began with; when it does not, the run stops (ProjectChanged)
    // rather than program the unit with a project that no longer exists.
    StationStep poll(Link& link);

    // The run begins after the download of the unit with this serial number
    // (a compile dialog's): it counts as programmed and is not downloaded again.
    void startAfter(const std::string& serial);

    // Ends the run: a download under way stops after its current block.
    void requestStop();
    bool stopRequested() const { return stop_; }

    const StationCounts& counts() const { return counts_; }

private:
    ProjectDocument& doc_;
    std::string folder_;
    Clock& clock_;
    Pump& pump_;
    Messages& messages_;
    DownloadReport& report_;
    ProgressObserver* verifyProgress_;
    StationCounts counts_;
    std::set<std::string> done_;  // serial numbers programmed in this run
    std::string current_;         // the serial number of the unit handled last, while it stays connected
    DownloadWorkflow* flow_ = nullptr;  // the download under way
    bool stop_ = false;
};

}  // namespace vorn
