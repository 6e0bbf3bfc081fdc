/*
 * Turns one operation into a pair of lines in a HistoryLog. The constructor claims the log by
 * counting itself open and appends the started line, callers then fill the entry, and finish()
 * appends the finished line and gives the log up. A record that finds the log already claimed
 * keeps a null log_, and its finish() does nothing.
 */
#include "history/operationrecord.h"

#include "history/unitregistry.h"

namespace vorn {

OperationRecord::OperationRecord(HistoryLog* log, std::string_view operation, std::string port, std::string backend,
                                 std::string project)
    : log_(log && log->openOperations() == 0 ? log : nullptr), start_(std::chrono::steady_clock::now())
{
    if (!log_)
        return;
    log_->operationOpened();
    entry_.id = log_->newId();
    entry_.time = isoUtc(unixNowMs());
    entry_.version = log_->version();
    entry_.operation = std::string(operation);
    entry_.port = std::move(port);
    entry_.backend = std::move(backend);
    entry_.project = historyProjectPath(project);
    log_->append(startedLine(entry_));
}

OperationRecord::~OperationRecord()
{
    if (log_ && !finished_)
        finish(historyresult::kFailed, "ended without a result");
}

void OperationRecord::setImage(std::string sha256, std::uint64_t bytes, std::uint32_t stamp)
{
    entry_.imageSha256 = std::move(sha256);
    entry_.imageBytes = bytes;
    entry_.stamp = stamp;
}

void OperationRecord::finish(std::string_view result, std::string reason)
{
    if (!log_ || finished_)
        return;
    finished_ = true;
    // The steady clock keeps the duration right even if the system clock is changed meanwhile.
    entry_.durationMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    entry_.result = std::string(result);
    entry_.reason = std::move(reason);
    // Looked up only now because the serial number may be set at any time before finish(); a name
    // already in the entry stays.
    if (!entry_.unit.serial.empty() && entry_.unit.name.empty())
        entry_.unit.name = readUnitRegistry(unitRegistryPath(log_->path())).nameOf(entry_.unit.serial);
    log_->append(finishedLine(entry_));
    log_->operationClosed();
}

}  // namespace vorn
