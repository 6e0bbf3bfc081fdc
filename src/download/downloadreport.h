// How the compile and download workflow shows its progress: the status report,
// the two progress bars and the state of the dialog's buttons. The dialog
// implements it with its controls, vornctl with the terminal, tests with a
// recorder. Beeps and message boxes go through Messages.
#pragma once

#include <string>
#include <vector>

namespace vorn {

// The buttons of the compile and download dialog as the workflow wants them.
struct DownloadButtons {
    bool downloadEnabled = true;
    bool triggerDetailsMode = false;  // the download button leads to the trigger details
    bool closeEnabled = true;
    bool closeIsAbort = false;        // captioned "Abort" while a download runs
    bool updateEnabled = false;
    bool busy = false;                // busy cursor shown

    bool operator==(const DownloadButtons&) const = default;
};

class DownloadReport {
public:
    virtual ~DownloadReport() = default;
    // Appends one line to the status report.
    virtual void addLine(const std::string& line) = 0;
    // Replaces the whole status report by these lines.
    virtual void setText(const std::vector<std::string>& lines) = 0;
    // Total progress: one step per file (the setup file and each audio file).
    virtual void setTotalProgress(int position, int maximum) = 0;
    // File progress: one step per 512-byte block of the file being sent.
    virtual void setFileProgress(int position, int maximum) = 0;
    virtual void setButtons(const DownloadButtons& buttons) = 0;
    // Erase progress: done of total erase commands answered.
    virtual void setEraseProgress(int done, int total)
    {
        (void)done;
        (void)total;
    }
};

}  // namespace vorn
