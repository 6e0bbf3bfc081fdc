// The compile and download workflow: the pre-checks run when the dialog opens,
// and the download with its read-back and clock comparison. The dialog and
// vornctl both drive it; it reports through DownloadReport and Messages.
#pragma once

#include "download/downloadreport.h"
#include "base/clock.h"
#include "link/clockdrift.h"
#include "link/link.h"
#include "base/messages.h"
#include "project/appstate.h"
#include "project/project.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vorn {

struct PrecheckResult {
    bool failed = false;
    int audioFileCount = 0;  // non-empty audio entries 1..62
};

// The unit's memory in bytes (65535 kByte stands for 64 MByte).
std::uint64_t unitMemoryBytes(const UnitStatus& status);

// The pre-checks: events without audio file, nothing to download, missing
// files, then the capacity rule. Failures become the status report's text.
PrecheckResult runPrechecks(const ProjectRecord& record, DownloadReport& report, Messages& messages, Pump& pump,
                            Clock& clock);

enum class DownloadOutcome {
    Success,              // "Download Successful!" and, with a clock, the clocks agree
    SuccessClockDiffers,  // successful, then the clock warning
    SuccessClockUnread,   // successful, then the unit did not answer the clock read
    NotOffered,           // the pre-checks failed; nothing was done
    NoConnection,         // link test or status read failed
    OptionMissing,        // RS-485 triggers or timers the unit cannot run
    ImageRefused,         // the image does not fit the unit or the setup file
    EraseFailed,
    TransferFailed,       // the setup file or an audio file was not stored
    Aborted,              // the user stopped a transfer
    Declined,             // the unit holds another project and the user kept it; nothing was erased
    VerifyFailed,         // the read-back differs
    FileError,            // a file could not be read or written
};

struct DownloadResult {
    DownloadOutcome outcome = DownloadOutcome::NotOffered;
    std::string errorText;  // the file error's text, for FileError
    // The erase had begun and the project did not arrive whole: the unit
    // holds no complete project until a new download.
    bool unitIncomplete = false;
    bool successful() const
    {
        return outcome == DownloadOutcome::Success || outcome == DownloadOutcome::SuccessClockDiffers
               || outcome == DownloadOutcome::SuccessClockUnread;
    }
};

// The clocks agree by the drift rule (clockdrift.h), on the same weekday.
inline constexpr std::int64_t kClockToleranceSeconds = kClockDriftLimitSeconds;
bool clockWithinTolerance(std::int64_t differenceSeconds);

// What a screen reader is told as a download ends: "Download Successful!"
// (the clock lines that follow it in the report are not the news), else the
// report's last line, which says why it failed or was refused.
std::string downloadAnnouncement(const DownloadResult& result, const std::string& lastReportLine);

class DownloadWorkflow {
public:
    // The link's own clock and pump serve the workflow's waits too.
    DownloadWorkflow(ProjectDocument& doc, Link& link, Clock& clock, Pump& pump, Messages& messages,
                     DownloadReport& report);

    // Runs the pre-checks for the project whose scratch files go into
    // projectFolder (with its trailing '/') and sets the actions and nextPage.
    // Returns true when the download is offered.
    bool prepare(const std::string& projectFolder);
    bool precheckFailed() const { return precheckFailed_; }
    int audioFileCount() const { return audioFileCount_; }
    // kPageEnd: back to the main window; kPageTriggerDetails: open the
    // trigger details next.
    int nextPage() const { return nextPage_; }
    void setNextPage(int page) { nextPage_ = page; }

    // The download. Call after prepare; refused (NotOffered) when it failed.
    // Asked with the notice (otherProjectNotice) when the history says that
    // the unit last received another project, before anything on the unit
    // changes; false ends the download with the outcome Declined. Without a
    // check the download goes on without a word.
    void setOtherProjectCheck(std::function<bool(const std::string& notice)> check)
    {
        otherProjectCheck_ = std::move(check);
    }
    DownloadResult download();
    bool running() const { return running_; }
    // Seen by the transfer after its current block.
    void requestAbort() { abortRequested_ = true; }
    bool abortRequested() const { return abortRequested_; }

    // Sets the unit's clock from the PC's; true on success.
    bool synchronizeClock();

    // What the user may do now; the listener hears of each change.
    const DownloadActions& actions() const { return actions_; }
    void setActionsListener(DownloadActionsListener* listener) { actionsListener_ = listener; }
    const std::string& projectFolder() const { return folder_; }

private:
    class Observer;
    struct RunState;
    // The download as its steps, in order: each either goes through (nothing)
    // or ends the download with an outcome.
    DownloadResult run();
    std::optional<DownloadOutcome> connectStep(RunState& run);
    std::optional<DownloadOutcome> checkOptionsStep(RunState& run);
    std::optional<DownloadOutcome> buildStep(RunState& run);
    std::optional<DownloadOutcome> eraseStep(RunState& run);
    std::optional<DownloadOutcome> sendSetupStep(RunState& run);
    std::optional<DownloadOutcome> sendFilesStep(RunState& run);
    std::optional<DownloadOutcome> readBackStep(RunState& run);
    std::optional<DownloadOutcome> compareStep(RunState& run);
    DownloadOutcome clockStep(RunState& run);
    DownloadOutcome connectionLost(DownloadOutcome outcome);
    DownloadOutcome transferFailed();
    void setActions(const DownloadActions& a);
    void idle(bool clockUpdateOffered = false);
    DownloadResult finish(DownloadOutcome outcome);
    bool compareClocks(const UnitStatus& unit);

    ProjectDocument& doc_;
    Link& link_;
    Clock& clock_;
    Pump& pump_;
    std::function<bool(const std::string&)> otherProjectCheck_;
    Messages& messages_;
    DownloadReport& report_;

    std::string folder_;
    bool precheckFailed_ = true;
    int audioFileCount_ = 0;
    int nextPage_ = kPageEnd;
    bool abortRequested_ = false;
    bool running_ = false;
    bool unitErased_ = false;  // the unit's project is gone from here on
    std::string stepError_;    // the reason a step gave for ending the run, for the result
    DownloadActions actions_;
    DownloadActionsListener* actionsListener_ = nullptr;
};

}  // namespace vorn
