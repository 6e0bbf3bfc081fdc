#include "link/linkhistory.h"

#include "history/unitregistry.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "link/statustext.h"

namespace vorn {

HistoryUnit historyUnit(const UnitStatus& s)
{
    HistoryUnit u;
    u.product = productCodeText(s);
    while (!u.product.empty() && u.product.back() == ' ')
        u.product.pop_back();
    u.serial = serialText(s);
    u.firmware = std::to_string(s.firmwareMajor) + "." + std::to_string(s.firmwareMinor);
    u.memoryKB = s.memoryKB;
    return u;
}

std::string eraseFailureText(int k)
{
    // k counts from 0 but the text from 1: k = 0 gives "erase command 1 of 1024".
    return "the unit did not answer erase command " + std::to_string(k + 1) + " of " + std::to_string(kEraseCount);
}

bool readUnitReport(Link& link)
{
    UnitRecord record(link, historyop::kStatus);
    const bool ok = link.readUnitStatus() && link.readDownloadRecord();
    record.finish(ok, ok ? "" : linktext::kNoConnection);
    return ok;
}

std::string registeredUnitName(const Link& link, const std::string& serial)
{
    if (!link.history() || serial.empty())
        return {};
    return readUnitRegistry(unitRegistryPath(link.history()->path())).nameOf(serial);
}

UnitRecord::UnitRecord(Link& link, std::string_view operation, std::string project)
    : OperationRecord(link.history(), operation, portName(link.addresses()), link.port().describe(),
                      std::move(project)),
      link_(link),
      statusReadsAtStart_(link.statusReads())
{
}

void UnitRecord::readUnitFirst()
{
    // One successful read in the run is enough, because finish can fall back on it.
    if (!active() || link_.statusReads() > 0)
        return;
    const UnitStatus before = link_.unitStatus();
    if (!link_.readUnitStatus()) {
        statusUnread_ = true;
        return;
    }
    // The read has replaced the clock fields too. They are put back because setUnitClock sends
    // them, and would otherwise send the unit its own time.
    UnitStatus& s = link_.unitStatus();
    s.year = before.year;
    s.month = before.month;
    s.day = before.day;
    s.weekday = before.weekday;
    s.hour = before.hour;
    s.minute = before.minute;
    s.second = before.second;
}

void UnitRecord::finish(std::string_view result, std::string reason)
{
    if (!active())
        return;
    if (statusUnread_)
        reason = reason.empty() ? kStatusUnreadNote : reason + "; " + kStatusUnreadNote;
    const bool readNow = link_.statusReads() > statusReadsAtStart_;
    const bool readBefore = link_.statusReads() > 0 && result == historyresult::kOk;
    if (readNow || readBefore)
        setUnit(historyUnit(link_.unitStatus()));
    // A clock command's own read shows the clock before it was set.
    const bool setsClock = entry().operation == historyop::kClockSet || entry().operation == historyop::kClockZero;
    if (readNow && !setsClock)
        entry().clockDriftS = link_.clockDrift();
    OperationRecord::finish(result, std::move(reason));
}

void UnitRecord::finish(bool ok, std::string reason)
{
    finish(ok ? historyresult::kOk : historyresult::kFailed, std::move(reason));
}

}  // namespace vorn
