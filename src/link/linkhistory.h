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

class UnitRecord : public OperationRecord {
public:
    UnitRecord(Link& link, std::string_view operation, std::string project = {});
    // Fills in the unit: the status read during the operation; without one,
    // the status read before when the operation reached the unit; else none.
    void finish(bool ok, std::string reason);
    void finish(std::string_view result, std::string reason);

private:
    Link& link_;
    std::uint64_t statusReadsAtStart_;
};

}  // namespace vorn
