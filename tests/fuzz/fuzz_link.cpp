// The unit's replies as the link reads them: a scripted device end hands out
// the input as reply bytes (or, in raw mode, as status register values), and
// the link runs its commands against it. A fake clock makes every time-out
// pass at once.
//
// Input: a flags byte (bit 0 busy unit, bit 1 acknowledge stuck, bit 2 raw
// status values, bit 3 falls silent after the byte count in the next byte),
// then a count byte and that many operation bytes (taken mod 10), then the
// bytes the unit answers with.
#include "fuzztarget.h"

#include "base/terminaltext.h"
#include "link/fakeunit.h"
#include "link/link.h"
#include "link/statustext.h"
#include "project/codepage.h"
#include "support/fakeclock.h"

using namespace vorn;

namespace {

class Observer : public ProgressObserver {
public:
    explicit Observer(std::uint8_t abortAfter) : abortAfter_(abortAfter) {}
    void progress(ProgressPhase, std::uint64_t done, std::uint64_t blocks) override
    {
        if (blocks > 3)
            __builtin_trap();  // the file below has three blocks
        if (done > 0)
            ++sent_;
    }
    bool cancelled() override { return abortAfter_ != 0 && sent_ >= abortAfter_; }

private:
    std::uint8_t abortAfter_;
    int sent_ = 0;
};

std::string sendFilePath()
{
    static const std::string path = [] {
        std::uint8_t bytes[1300];
        for (std::size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 13);
        return fuzz::scratch().write("send.bin", bytes, sizeof bytes);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
    const std::uint8_t flags = next();
    const std::uint8_t silent = (flags & 0x08) ? next() : 0;
    std::vector<std::uint8_t> ops(next() % 8 + 1);
    for (auto& op : ops)
        op = next();

    test::FakeUnit unit;
    unit.busy = flags & 0x01;
    unit.ackStuck = flags & 0x02;
    if (flags & 0x08)
        unit.silentAfterBytes = silent;
    for (; at < size; ++at)
        (flags & 0x04 ? unit.rawStatus : unit.replies).push_back(data[at]);

    test::FakeClock clock(100000);
    test::CountingPump pump;
    Link link(unit, clock, pump);
    std::size_t shown = 0;
    for (std::uint8_t op : ops) {
        switch (op % 10) {
        case 0:
            link.linkTest();
            break;
        case 1:
            if (link.readUnitStatus()) {
                StatusTexts t = statusTexts(link.unitStatus(), DownloadRecord{});
                shown += terminalSafe(cp1252ToUtf8(copyReport(t))).size();
            }
            break;
        case 2:
            if (link.readDownloadRecord()) {
                const DownloadRecord& r = link.downloadRecord();
                if (r.lastDownloadText.size() > 80 || r.lastProjectName.size() > 80)
                    __builtin_trap();
                shown += terminalSafe(cp1252ToUtf8(lastDownloadText(r))).size();
            }
            break;
        case 3: {
            Block block;
            link.readBlock(static_cast<std::uint16_t>(op * 257), block);
            break;
        }
        case 4:
            link.sendDataBlock();
            break;
        case 5:
            link.fillClockRecord(op & 0x10 ? ClockSource::PcClock : ClockSource::ZeroDate);
            link.setUnitClock();
            break;
        case 6:
            link.playFile(op);
            break;
        case 7:
            link.findUnitPort();
            break;
        case 8: {
            Observer observer(op >> 5);
            link.sendFile(static_cast<std::uint16_t>(op), sendFilePath(), &observer);
            break;
        }
        case 9:
            link.eraseFlash();
            break;
        }
        if (link.replyLength() > 255)
            __builtin_trap();
    }
    return static_cast<int>(shown & 0);
}
