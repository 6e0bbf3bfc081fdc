// The history record of one operation on a unit: writes the "started" line
// when made and the "finished" line at finish(). Made while another record is
// open on the same log (the erase inside a download) it writes nothing. With
// no log it writes nothing either, so callers need no checks of their own.
#pragma once

#include "history/history.h"

#include <chrono>
#include <string>
#include <string_view>

namespace vorn {

class OperationRecord {
public:
    OperationRecord(HistoryLog* log, std::string_view operation, std::string port, std::string backend,
                    std::string project);
    // An operation left without finish() (an exception went through it) is
    // finished as failed.
    ~OperationRecord();
    OperationRecord(const OperationRecord&) = delete;
    OperationRecord& operator=(const OperationRecord&) = delete;

    // Whether this record writes lines (a log, and no other record open).
    bool active() const { return log_ != nullptr; }
    HistoryEntry& entry() { return entry_; }

    void setUnit(const HistoryUnit& unit) { entry_.unit = unit; }
    void setImage(std::string sha256, std::uint64_t bytes, std::uint32_t stamp);
    // Writes the finished line once; result is one of historyresult.
    void finish(std::string_view result, std::string reason);
    void finish(bool ok, std::string reason)
    {
        finish(ok ? historyresult::kOk : historyresult::kFailed, std::move(reason));
    }

private:
    HistoryLog* log_;
    HistoryEntry entry_;
    std::chrono::steady_clock::time_point start_;
    bool finished_ = false;
};

}  // namespace vorn
