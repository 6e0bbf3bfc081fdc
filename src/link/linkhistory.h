// The history record of an operation on the unit behind a link: the port
// and its backend come from the link, the unit from the status the link read.
#pragma once

#include "history/operationrecord.h"
#include "link/link.h"

#include <string>
#include <string_view>

namespace vorn {

// The unit's fields as the history holds them (serial and product code as
// the status report shows them).
HistoryUnit historyUnit(const UnitStatus& status);

// Why the erase stopped at command k (0-based).
std::string eraseFailureText(int k);

// The note a line carries when the unit's status could not be read for it.
inline constexpr const char* kStatusUnreadNote = "the unit's status could not be read, so the unit is not named";

// The status read of the status dialog and vornctl status: the status and
// the download record, as one history operation whose line carries the
// unit's clock drift.
bool readUnitReport(Link& link);
// The unit's name in the registry beside the link's history, or "".
std::string registeredUnitName(const Link& link, const std::string& serial);

class UnitRecord : public OperationRecord {
public:
    UnitRecord(Link& link, std::string_view operation, std::string project = {});
    // For an operation that reads no status of its own (erase, clock, test
    // play): when this record writes lines and the link has read no status
    // yet, reads it once to name the unit. The clock fields of the link's
    // status stay those the caller filled in. When the read fails the line
    // says so; the operation goes on as before.
    void readUnitFirst();
    // Fills in the unit: the status read during the operation; without one,
    // the status read before when the operation reached the unit; else none.
    void finish(bool ok, std::string reason);
    void finish(std::string_view result, std::string reason);

private:
    Link& link_;
    std::uint64_t statusReadsAtStart_;
    bool statusUnread_ = false;
};

}  // namespace vorn
