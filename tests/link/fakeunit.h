// A small scripted device at register level for the link's tests: it takes
// the bytes the PC strobes in and hands out queued reply bytes a nibble at a
// time. It knows nothing of frames; tests queue whole replies themselves.
#pragma once

#include "link/link.h"
#include "link/portio.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vorn::test {

class FakeUnit : public PortIo {
public:
    explicit FakeUnit(PortAddresses at = kLptTable[0]) : at_(at) {}

    // Faults.
    bool absent = false;          // nothing on the cable: every read 0xFF
    bool busy = false;            // the idle pattern is wrong
    bool ackStuck = false;        // the acknowledge is never released
    long silentAfterBytes = -1;   // no more acknowledge after this many bytes (either way)
    bool accessGranted = true;

    std::vector<std::uint8_t> received;   // bytes the PC sent
    std::deque<std::uint8_t> replies;     // bytes to hand out, in order
    // When not empty, handed out instead of nibbles of `replies`: the raw
    // status value to show while the acknowledge is active.
    std::deque<std::uint8_t> rawStatus;
    long statusReads = 0;
    long accesses = 0;

    void queue(const std::vector<std::uint8_t>& bytes) { replies.insert(replies.end(), bytes.begin(), bytes.end()); }

    std::uint8_t in(std::uint16_t address) override
    {
        ++accesses;
        if (absent || address != at_.statusPort)
            return 0xFF;
        ++statusReads;
        if (!ack_)
            return busy ? 0xF8 : 0x78;
        return shown_;
    }

    void out(std::uint16_t address, std::uint8_t value) override
    {
        ++accesses;
        if (absent)
            return;
        if (address == at_.dataPort)
            data_ = value;
        if (address != at_.controlPort)
            return;
        const bool strobe = value & kControlStrobe;
        const bool readDirection = value & kControlReadWrite;
        if (strobe && !strobe_)
            request(readDirection);
        else if (!strobe && strobe_ && !ackStuck)
            ack_ = false;
        strobe_ = strobe;
    }

    bool requestAccess() override { return accessGranted; }
    std::string describe() const override { return "fake unit"; }

    bool strobeIsHigh() const { return !strobe_; }  // on the cable: register bit clear

private:
    bool silent() const { return silentAfterBytes >= 0 && bytes_ >= silentAfterBytes; }

    void request(bool readDirection)
    {
        if (silent())
            return;
        if (!readDirection) {
            received.push_back(data_);
            ++bytes_;
            ack_ = true;
            shown_ = 0x38;  // acknowledge active, the rest as idle
            return;
        }
        if (!rawStatus.empty()) {
            shown_ = rawStatus.front();
            rawStatus.pop_front();
            ack_ = true;
            return;
        }
        if (replies.empty())
            return;  // nothing to say: no acknowledge
        const std::uint8_t byte = replies.front();
        const std::uint8_t half = secondHalf_ ? byte >> 4 : byte & 0x0F;
        // Nibble bits 0..2 on status bits 3..5, bit 3 inverted on bit 7;
        // bit 6 (acknowledge) at 0.
        shown_ = static_cast<std::uint8_t>(((half & 0x07) << 3) | ((half & 0x08) ? 0x00 : 0x80));
        ack_ = true;
        if (secondHalf_) {
            replies.pop_front();
            ++bytes_;
        }
        secondHalf_ = !secondHalf_;
    }

    PortAddresses at_;
    std::uint8_t data_ = 0;
    std::uint8_t shown_ = 0x78;
    bool strobe_ = false;
    bool ack_ = false;
    bool secondHalf_ = false;
    long bytes_ = 0;
};

// A reply frame with its checksum.
inline std::vector<std::uint8_t> replyFrame(std::uint8_t code, std::uint8_t status,
                                            const std::vector<std::uint8_t>& data)
{
    std::vector<std::uint8_t> f{0xE2, code, status, static_cast<std::uint8_t>(data.size())};
    f.insert(f.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    for (auto b : f)
        sum = static_cast<std::uint8_t>(sum + b);
    f.push_back(sum);
    return f;
}

// A block acknowledgement or end-of-file reply.
inline std::vector<std::uint8_t> blockReply(std::uint8_t status = 0x4F)
{
    std::vector<std::uint8_t> f{0xE2, 0x46, status, 0x00};
    f.push_back(static_cast<std::uint8_t>(f[0] + f[1] + f[2] + f[3]));
    return f;
}

}  // namespace vorn::test
