// How the compile and download workflow shows its progress: the status report
// and, through ProgressObserver, the progress bars (Download: the whole
// download; Transfer and Convert: the file being sent or compressed; Erase). The dialog implements it with its controls, vornctl
// with the terminal, tests with a recorder. Beeps and message boxes go through
// Messages; what the user may do next is told apart (DownloadActionsListener).
#pragma once

#include "base/progress.h"

#include <string>
#include <vector>

namespace vorn {

class DownloadReport : public ProgressObserver {
public:
    virtual ~DownloadReport() = default;
    // Appends one line to the status report.
    virtual void addLine(const std::string& line) = 0;
    // Replaces the whole status report by these lines.
    virtual void setText(const std::vector<std::string>& lines) = 0;
};

// What the user may do at each moment of the workflow. The workflow decides;
// the dialog shows it on its own buttons. A terminal has no buttons and
// listens to none of it.
struct DownloadActions {
    bool downloadOffered = true;
    bool leadsToTriggerDetails = false;  // the download button opens the trigger details instead
    bool closeAllowed = true;
    bool closeAborts = false;            // closing now stops the download that runs
    bool clockUpdateOffered = false;
    bool busy = false;                   // work in progress: busy cursor

    bool operator==(const DownloadActions&) const = default;
};

// The moments of the workflow that decide what the user may do.
enum class DownloadPhase {
    Checking,            // the pre-check runs
    Ready,               // the pre-check passed
    Incomplete,          // the pre-check failed: the download button leads to the trigger details
    IncompleteReadOnly,  // ... in a read-only project: nothing to download, nothing to mend
    Running,             // the download runs: closing stops it
    Ended,               // the download ended, however; it may run again
    EndedClockDiffers,   // ... and the unit's clock may be updated
};

constexpr DownloadActions downloadActions(DownloadPhase phase)
{
    DownloadActions a;  // download offered, close allowed, nothing else
    switch (phase) {
    case DownloadPhase::Checking:
    case DownloadPhase::Ready:
    case DownloadPhase::Ended:
        break;
    case DownloadPhase::Incomplete:
        a.leadsToTriggerDetails = true;
        break;
    case DownloadPhase::IncompleteReadOnly:
        a.downloadOffered = false;
        break;
    case DownloadPhase::Running:
        a.busy = true;
        a.downloadOffered = false;
        a.closeAborts = true;
        break;
    case DownloadPhase::EndedClockDiffers:
        a.clockUpdateOffered = true;
        break;
    }
    return a;
}

class DownloadActionsListener {
public:
    virtual ~DownloadActionsListener() = default;
    virtual void actionsChanged(const DownloadActions& actions) = 0;
};

}  // namespace vorn
