// A minimal PC end of the cable for the simulated unit's tests, written from
// the line tables alone. The unit answers every edge at once, so one status
// read per wait is enough here.
#pragma once

#include "link/portio.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vorn::simtest {

using Bytes = std::vector<std::uint8_t>;

class Wire {
public:
    Wire(PortIo& port, std::uint16_t base) : port_(port), base_(base) {}

    std::uint8_t status() { return port_.in(std::uint16_t(base_ + 1)); }
    bool ack() { return (status() & 0x40) == 0; }
    bool idle() { return (status() & 0xF8) == 0x78; }
    void strobe(bool active) { setControl(active ? (control_ | 0x01) : (control_ & ~0x01)); }
    void unitSends(bool yes) { setControl(yes ? (control_ | 0x04) : (control_ & ~0x04)); }

    bool send(std::uint8_t b)
    {
        unitSends(false);
        port_.out(base_, b);
        strobe(true);
        const bool taken = ack();
        strobe(false);
        return taken && !ack();
    }

    bool send(const Bytes& bytes)
    {
        for (std::uint8_t b : bytes)
            if (!send(b))
                return false;
        return true;
    }

    // One half byte: request, read the status lines, release. Fills s.
    bool half(std::uint8_t& s)
    {
        strobe(true);
        if (!ack()) {
            strobe(false);
            return false;
        }
        s = status();
        strobe(false);
        return !ack();
    }

    bool receive(std::uint8_t& b)
    {
        std::uint8_t s1 = 0, s2 = 0;
        unitSends(true);
        if (!half(s1) || !half(s2))
            return false;
        auto nibble = [](std::uint8_t s) {
            return std::uint8_t(((s >> 3) & 0x07) | ((s & 0x80) ? 0 : 0x08));
        };
        b = std::uint8_t(nibble(s1) | nibble(s2) << 4);
        return true;
    }

    std::optional<Bytes> receive(std::size_t n)
    {
        Bytes out(n);
        for (auto& b : out)
            if (!receive(b))
                return std::nullopt;
        return out;
    }

    // A reply frame: header, count data bytes, checksum (not checked here).
    std::optional<Bytes> replyFrame()
    {
        auto head = receive(4);
        if (!head)
            return std::nullopt;
        auto rest = receive(std::size_t((*head)[3]) + 1);
        if (!rest)
            return std::nullopt;
        head->insert(head->end(), rest->begin(), rest->end());
        return head;
    }

private:
    void setControl(int value)
    {
        control_ = std::uint8_t(value);
        port_.out(std::uint16_t(base_ + 2), control_);
    }

    PortIo& port_;
    std::uint16_t base_;
    std::uint8_t control_ = 0;
};

inline std::uint8_t sum8(const Bytes& bytes, unsigned start = 0)
{
    for (std::uint8_t b : bytes)
        start += b;
    return std::uint8_t(start);
}

// Command frame with its checksum.
inline Bytes command(std::uint8_t code, std::uint8_t param, const Bytes& params = {})
{
    Bytes f;
    f.reserve(params.size() + 5);
    for (std::uint8_t b : {std::uint8_t(0xE2), code, param, std::uint8_t(params.size())})
        f.push_back(b);
    for (std::uint8_t b : params)
        f.push_back(b);
    f.push_back(sum8(f));
    return f;
}

// Data block frame: E2 46, 512 bytes, checksum.
inline Bytes dataBlock(const Bytes& data512)
{
    Bytes f;
    f.reserve(data512.size() + 3);
    f.push_back(0xE2);
    f.push_back(0x46);
    for (std::uint8_t b : data512)
        f.push_back(b);
    f.push_back(sum8(f));
    return f;
}

}  // namespace vorn::simtest
