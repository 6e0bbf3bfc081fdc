// Unit functions made of single commands: status, download record, clock,
// erase and the search for the port the unit hangs on.
#include "link/link.h"

#include "link/clockdrift.h"
#include "link/linkhistory.h"
#include "link/linktexts.h"

#include <algorithm>

namespace vorn {

// Reads the status block and takes it apart by fixed offsets. The fields are gathered in a local
// record, so a failed command or short reply leaves unitStatus_, clockDrift_ and statusReads_ as
// they were.
bool Link::readUnitStatus()
{
    if (!sendCommand(command::Status, 0, 0))
        return false;
    if (replyLength_ < kStatusBlockSize)
        return false;
    const auto& b = linkBuffer_;
    UnitStatus s;
    s.day = b[0];
    s.month = b[1];
    s.year = b[2];
    s.hour = b[3];
    s.minute = b[4];
    s.second = b[5];
    s.weekday = b[6];
    // Low byte first: 0x00 then 0x08 gives 0x0800, 2048 KB.
    s.memoryKB = static_cast<std::uint16_t>(b[7] | (b[8] << 8));
    s.firmwareMajor = b[10];
    s.firmwareMinor = b[11];
    s.options = b[12];
    std::copy_n(b.begin() + 13, 8, s.serialBytes.begin());
    std::copy_n(b.begin() + 21, 8, s.productCode.begin());
    unitStatus_ = s;
    // Worked out right after the reply, because the difference means something only against the
    // PC's time at the reading.
    clockDrift_ = clockDriftSeconds(s, clock_.localNow());
    ++statusReads_;
    return true;
}

namespace {

// A text field of the download record: trailing spaces removed, empty when
// the flash there is erased (0xFF), at most 80 characters.
std::string recordText(const Block& block, std::size_t first, std::size_t count)
{
    std::string text(reinterpret_cast<const char*>(block.data()) + first, count);
    // For a field of spaces only, find_last_not_of gives npos; adding 1 wraps to 0 and the whole
    // text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xFF)
        text.clear();
    if (text.size() > 80)
        text.resize(80);
    return text;
}

}  // namespace

bool Link::readDownloadRecord()
{
    Block block;
    if (!readBlock(kDownloadRecordBlock, block))
        return false;
    DownloadRecord r;
    // 255, not 256: the factor the setup file is written with.
    r.unitStamp = static_cast<std::uint16_t>(block[1] * 255 + block[0]);
    // The date field covers bytes 25 to 101 and the project name bytes 102 to 201; of the name's
    // 100 bytes recordText keeps at most 80.
    r.lastDownloadText = recordText(block, 25, 77);
    r.lastProjectName = recordText(block, 102, 100);
    downloadRecord_ = std::move(r);
    return true;
}

void Link::fillClockRecord(ClockSource source)
{
    clockSource_ = source;
    LocalDateTime t = source == ClockSource::PcClock ? clock_.localNow() : LocalDateTime{2000, 12, 31, 0, 0, 0, 7};
    // One second is added, but 59 stays 59 so that no carry into minute, hour or date is needed.
    // The fixed date goes through this too and becomes 00:00:01.
    if (t.second < 59)
        ++t.second;
    setUnitDateTime(unitStatus_, t);
}

// Call fillClockRecord first: it sets the source that names the history entry and the date fields
// sent here.
bool Link::setUnitClock()
{
    UnitRecord record(*this, clockSource_ == ClockSource::ZeroDate ? historyop::kClockZero : historyop::kClockSet);
    record.readUnitFirst();
    const UnitStatus& s = unitStatus_;
    const std::uint8_t params[10] = {s.day, s.month, s.year, s.hour, s.minute, s.second, s.weekday, 0, 0, 0};
    std::copy(std::begin(params), std::end(params), linkBuffer_.begin());
    const bool ok = sendCommand(command::SetClock, 0, 10);
    record.finish(ok, ok ? "" : linktext::kNoConnection);
    return ok;
}

bool Link::eraseFlash(ProgressObserver* observer)
{
    UnitRecord record(*this, historyop::kErase);
    record.readUnitFirst();
    for (int k = 0; k < kEraseCount; ++k) {
        const int address = kEraseStep * k;
        // The address goes low byte first. It is written anew in each round, as linkBuffer_ also
        // receives replies.
        linkBuffer_[0] = static_cast<std::uint8_t>(address);
        linkBuffer_[1] = static_cast<std::uint8_t>(address >> 8);
        if (!sendCommand(command::Erase, 0, 2)) {
            // The first failure ends the loop; areas erased in earlier rounds stay erased.
            record.finish(false, eraseFailureText(k));
            return false;
        }
        if (observer)
            observer->progress(ProgressPhase::Erase, static_cast<std::uint64_t>(k + 1), kEraseCount);
    }
    record.finish(true, "");
    return true;
}

bool Link::playFile(std::uint8_t file)
{
    // File 0 is sent without a UnitRecord, so it leaves no entry of its own.
    if (file == 0)
        return sendCommand(command::Play, 0, 0);
    UnitRecord record(*this, historyop::kTestPlay);
    record.readUnitFirst();
    const bool ok = sendCommand(command::Play, file, 0);
    record.finish(ok, ok ? "played audio file " + std::to_string(file) : linktext::kNoConnection);
    return ok;
}

std::optional<int> Link::findUnitPort()
{
    const auto found = findUnitAmong(kLptTable);
    if (!found)
        return std::nullopt;
    // Index 0 of kLptTable is row 1.
    return static_cast<int>(*found) + 1;
}

// Tries the ports in the order given and stops at the first that answers. The link then stays on
// that port, so a caller need not set it again.
std::optional<std::size_t> Link::findUnitAmong(std::span<const PortAddresses> ports)
{
    const PortAddresses before = addresses_;
    for (std::size_t i = 0; i < ports.size(); ++i) {
        setAddresses(ports[i]);
        if (linkTest())
            return i;
    }
    // Nothing answered: keep the port the user had rather than the last one tried.
    setAddresses(before);
    return std::nullopt;
}

}  // namespace vorn
