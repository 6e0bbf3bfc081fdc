/*
 * Programs units one after another. Each poll() looks once at the port and takes at most one unit
 * through recognition by serial number, a comparison of the project with its file on disk, the
 * download and the verify. It returns a step, which the text functions turn into a line for the
 * user. Between polls the station remembers the serial numbers already programmed, the unit
 * handled last, the counts and a stop flag that is never cleared once set.
 */
#include "download/station.h"

#include "base/translatable.h"
#include "download/downloadhistory.h"
#include "download/downloadstamp.h"
#include "history/unitregistry.h"
#include "link/linkhistory.h"
#include "link/statustext.h"

#include <memory>

namespace vorn {

namespace {

// The station's lines, each put together around the unit's name.
constexpr std::string_view kWaitingForUnit = VORN_TR_NOOP("vorn", "Waiting for a unit . . .");
// The blanks at the ends of these pieces matter: the unit's label is inserted between them without
// any added space.
constexpr std::string_view kUnitStart = VORN_TR_NOOP("vorn", "Unit ");
constexpr std::string_view kSameUnitEnd = VORN_TR_NOOP("vorn", " done: connect the next unit.");
constexpr std::string_view kDuplicateEnd = VORN_TR_NOOP("vorn", " was already programmed in this run: skipped.");
constexpr std::string_view kPassedStart = VORN_TR_NOOP("vorn", "PASS: unit ");
constexpr std::string_view kPassedEnd = VORN_TR_NOOP("vorn", " programmed and verified.");
constexpr std::string_view kFailedStart = VORN_TR_NOOP("vorn", "FAIL: unit ");
constexpr std::string_view kChangedStart =
    VORN_TR_NOOP("vorn", "The project file was changed since the station started; unit ");
constexpr std::string_view kChangedEnd = VORN_TR_NOOP(
    "vorn", " was not programmed and the station stops. Start it again to program the changed project.");
constexpr std::string_view kCountsProgrammed = VORN_TR_NOOP("vorn", "Programmed ");
constexpr std::string_view kCountsFailed = VORN_TR_NOOP("vorn", ", failed ");
constexpr std::string_view kCountsSkipped = VORN_TR_NOOP("vorn", ", skipped ");
constexpr std::string_view kVerifyFailedReason = VORN_TR_NOOP("vorn", "the verify failed");

}  // namespace

std::string stationStepText(const StationStep& s, const std::string& unitName)
{
    const std::string unit = unitLabel(s.serial, unitName);
    switch (s.kind) {
    case StationStep::Kind::NoUnit:
        return localText(kWaitingForUnit);
    case StationStep::Kind::SameUnit:
        return localText(kUnitStart) + unit + localText(kSameUnitEnd);
    case StationStep::Kind::Duplicate:
        return localText(kUnitStart) + unit + localText(kDuplicateEnd);
    case StationStep::Kind::Passed:
        return localText(kPassedStart) + unit + localText(kPassedEnd);
    case StationStep::Kind::Failed:
        return localText(kFailedStart) + unit + ": " + s.reason;
    case StationStep::Kind::ProjectChanged:
        return localText(kChangedStart) + unit + localText(kChangedEnd);
    }
    return {};
}

std::string stationCountsText(const StationCounts& c)
{
    return localText(kCountsProgrammed) + std::to_string(c.programmed) + localText(kCountsFailed)
           + std::to_string(c.failed) + localText(kCountsSkipped) + std::to_string(c.skipped);
}

Station::Station(ProjectDocument& doc, std::string projectFolder, Clock& clock, Pump& pump, Messages& messages,
                 DownloadReport& report, ProgressObserver* verifyProgress)
    : doc_(doc),
      folder_(std::move(projectFolder)),
      clock_(clock),
      pump_(pump),
      messages_(messages),
      report_(report),
      verifyProgress_(verifyProgress)
{
}

// Setting current_ makes poll() answer SameUnit while that unit stays connected, instead of
// counting it as a skipped duplicate. An empty or already known serial number changes nothing, so
// no unit is counted twice.
void Station::startAfter(const std::string& serial)
{
    if (serial.empty() || done_.count(serial))
        return;
    done_.insert(serial);
    current_ = serial;
    ++counts_.programmed;
}

// flow_ is set only while poll() prepares or downloads, so only then is there work to abort.
// During the verify the flag alone is set, and the next poll() obeys it.
void Station::requestStop()
{
    stop_ = true;
    if (flow_)
        flow_->requestAbort();
}

StationStep Station::poll(Link& link)
{
    StationStep step;
    if (stop_)
        return step;
    if (!link.linkTest() || !link.readUnitStatus()) {
        // Unplugged: the next unit may be any, even this one again.
        current_.clear();
        return step;
    }
    step.serial = serialText(link.unitStatus());
    // This holds after a failure too: the unit is tried again only when a poll in between found no
    // unit or a different one.
    if (step.serial == current_) {
        step.kind = StationStep::Kind::SameUnit;
        return step;
    }
    current_ = step.serial;
    // current_ is already set, so a duplicate left connected is counted as skipped once; the polls
    // after that report SameUnit.
    if (done_.count(step.serial)) {
        ++counts_.skipped;
        step.kind = StationStep::Kind::Duplicate;
        return step;
    }

    // Compared anew before each download, since the file can change during a run. A file that
    // cannot be loaded counts as changed.
    auto onDisk = std::make_unique<ProjectRecord>();
    if (loadProjectFile(doc_.projectPath, *onDisk) != LoadResult::Ok || !sameImageContent(*onDisk, doc_.record)) {
        current_.clear();  // the unit was not handled
        stop_ = true;
        step.kind = StationStep::Kind::ProjectChanged;
        return step;
    }

    DownloadWorkflow flow(doc_, link, clock_, pump_, messages_, report_);
    flow_ = &flow;
    // The station programs every unit it is given: what a unit held is a note.
    flow.setOtherProjectCheck([this](const std::string& notice) {
        messages_.show(MessageIcon::Information, notice);
        return true;
    });
    DownloadResult result;
    if (flow.prepare(folder_)) {
        if (stop_)
            flow.requestAbort();
        result = flow.download();
    }
    // flow is local to this call, so the pointer must not outlive it: a later requestStop() would
    // otherwise reach a destroyed object.
    flow_ = nullptr;
    step.kind = StationStep::Kind::Failed;
    if (!result.successful()) {
        step.reason = localText(downloadReason(result));
    } else {
        const VerifyResult verified = verifyUnit(doc_, link, pump_, verifyProgress_);
        if (verified.matches()) {
            step.kind = StationStep::Kind::Passed;
        } else {
            const std::vector<std::string> lines = verifyReportLines(verified, "", LineFor::Screen);
            step.reason = lines.empty() ? localText(kVerifyFailedReason) : lines.front();
        }
    }
    // Only a pass enters done_, so a unit that failed is not taken for a duplicate when it is
    // connected again.
    if (step.kind == StationStep::Kind::Passed) {
        ++counts_.programmed;
        done_.insert(step.serial);
    } else {
        ++counts_.failed;
    }
    return step;
}

}  // namespace vorn
