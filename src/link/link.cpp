// Port lines, byte handshake and command protocol of the link.
#include "link/link.h"

#include "base/fileerror.h"
#include "base/posixfile.h"
#include "base/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace vorn {

std::optional<PortAddresses> lptAddresses(int lpt)
{
    if (lpt < 1 || lpt > kLptCount)
        return std::nullopt;
    return kLptTable[lpt - 1];
}

int lptNumber(const PortAddresses& addresses)
{
    for (int i = 0; i < kLptCount; ++i)
        if (kLptTable[i] == addresses)
            return i + 1;
    return 0;
}

Link::Link(PortIo& port, Clock& clock, Pump& pump, PortAddresses addresses)
    : port_(port), clock_(clock), pump_(pump), addresses_(addresses)
{
    port_.portChosen(addresses_.dataPort, addresses_.controlPort, addresses_.statusPort);
}

bool Link::selectPort(int lpt)
{
    auto row = lptAddresses(lpt);
    if (!row)
        return false;
    setAddresses(*row);
    return true;
}

void Link::setAddresses(const PortAddresses& addresses)
{
    addresses_ = addresses;
    controlKnown_ = false;
    port_.portChosen(addresses_.dataPort, addresses_.controlPort, addresses_.statusPort);
}

// The control register is never read: every change goes through the shadow,
// and a write that would leave the register as it is does not go out. Until
// the first write (and again after a port change or at each command, when
// another program may have used the port meanwhile) the register is unknown
// and the write goes out whatever the value.
void Link::writeControl(std::uint8_t value)
{
    if (controlKnown_ && value == controlShadow_)
        return;
    controlShadow_ = value;
    controlKnown_ = true;
    port_.out(addresses_.controlPort, controlShadow_);
}

void Link::strobeLow()
{
    writeControl(controlShadow_ | kControlStrobe);
}

void Link::strobeHigh()
{
    writeControl(controlShadow_ & static_cast<std::uint8_t>(~kControlStrobe));
}

void Link::rwHigh()
{
    writeControl(controlShadow_ | kControlReadWrite);
}

void Link::rwLow()
{
    writeControl(controlShadow_ & static_cast<std::uint8_t>(~kControlReadWrite));
}

std::uint8_t Link::readStatusRegister()
{
    return port_.in(addresses_.statusPort);
}

bool Link::ackActive()
{
    return (readStatusRegister() & kStatusAck) == 0;
}

// Polls the acknowledge until it is active (or released) or more than
// kLinkTimeoutMs have passed since start. The clock is read only when the
// condition did not hold, so a quick unit costs one status read per edge.
bool Link::waitAck(bool active, std::int64_t start, bool pumpEachTurn)
{
    for (;;) {
        if (pumpEachTurn)
            pump_.pump();
        if (ackActive() == active)
            return true;
        if (clock_.nowMs() - start > kLinkTimeoutMs)
            return false;
    }
}

bool Link::sendByte(std::uint8_t value)
{
    rwLow();
    port_.out(addresses_.dataPort, value);
    std::int64_t start = clock_.nowMs();
    strobeLow();
    pump_.pump();
    bool taken = waitAck(true, start, false);
    strobeHigh();
    if (!taken) {
        strobeHigh();
        return false;
    }
    start = clock_.nowMs();
    pump_.pump();
    if (!waitAck(false, start, false)) {
        strobeHigh();
        return false;
    }
    return true;
}

namespace {

// Half a byte from the status lines: bits 3, 4, 5 as they are, bit 7
// inverted by the port.
std::uint8_t nibble(std::uint8_t status)
{
    return static_cast<std::uint8_t>(((status >> 3) & 0x07) | ((status & 0x80) ? 0x00 : 0x08));
}

}  // namespace

bool Link::receiveByte(std::uint8_t& value)
{
    value = 0xFF;
    rwHigh();
    strobeLow();
    std::int64_t start = clock_.nowMs();
    if (!waitAck(true, start, true)) {
        strobeHigh();
        return false;
    }
    std::uint8_t s1 = readStatusRegister();
    start = clock_.nowMs();
    strobeHigh();
    if (!waitAck(false, start, true)) {
        strobeHigh();
        return false;
    }
    strobeLow();
    start = clock_.nowMs();
    if (!waitAck(true, start, true)) {
        strobeHigh();
        return false;
    }
    std::uint8_t s2 = readStatusRegister();
    strobeHigh();
    start = clock_.nowMs();
    if (!waitAck(false, start, true)) {
        strobeHigh();
        return false;
    }
    value = static_cast<std::uint8_t>(nibble(s1) | (nibble(s2) << 4));
    return true;
}

bool Link::sendBytes(std::span<const std::uint8_t> bytes)
{
    for (std::uint8_t b : bytes)
        if (!sendByte(b))
            return false;
    return true;
}

// Waits for the first byte of a reply: receiveByte is tried again until it
// succeeds or kLinkTimeoutMs have passed; the deadline decides even when the
// last try succeeded.
bool Link::firstByteWait(std::uint8_t& value)
{
    std::int64_t start = clock_.nowMs();
    bool deadline = false;
    bool received = false;
    do {
        deadline = clock_.nowMs() - start > kLinkTimeoutMs;
        received = receiveByte(value);
    } while (!received && !deadline);
    return received && !deadline;
}

bool Link::sendCommand(std::uint8_t code, std::uint8_t parameter, std::uint8_t n)
{
    if (!port_.requestAccess())
        return false;
    controlKnown_ = false;
    if ((readStatusRegister() & kIdleMask) != kIdlePattern)
        return false;

    std::array<std::uint8_t, 4 + 255 + 1> frame;
    frame[0] = kFrameStart;
    frame[1] = code;
    frame[2] = parameter;
    frame[3] = n;
    std::memcpy(&frame[4], linkBuffer_.data(), n);
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < 4u + n; ++i)
        sum = static_cast<std::uint8_t>(sum + frame[i]);
    frame[4 + n] = sum;
    if (!sendBytes(std::span(frame.data(), 5u + n)))
        return false;

    std::array<std::uint8_t, 4> header;
    if (!firstByteWait(header[0]))
        return false;
    for (std::size_t i = 1; i < header.size(); ++i)
        if (!receiveByte(header[i]))
            return false;
    if (header[0] != kFrameStart || header[1] != code)
        return false;

    replyLength_ = header[3];
    std::memset(linkBuffer_.data(), 0, 50);
    sum = static_cast<std::uint8_t>(header[0] + header[1] + header[2] + header[3]);
    for (std::uint32_t i = 0; i < replyLength_; ++i) {
        if (!receiveByte(linkBuffer_[i]))
            return false;
        sum = static_cast<std::uint8_t>(sum + linkBuffer_[i]);
    }
    std::uint8_t checksum;
    if (!receiveByte(checksum))
        return false;
    return checksum == sum;
}

bool Link::receiveBlockReply(std::array<std::uint8_t, 5>& reply)
{
    if (!firstByteWait(reply[0]))
        return false;
    // Not tested one by one: a failed read leaves 0xFF, and the checks decide.
    for (std::size_t i = 1; i < reply.size(); ++i)
        receiveByte(reply[i]);
    std::uint8_t sum = static_cast<std::uint8_t>(reply[0] + reply[1] + reply[2] + reply[3]);
    return reply[0] == kFrameStart && reply[1] == command::DataBlock && reply[4] == sum;
}

bool Link::sendDataBlock()
{
    pump_.pump();
    const std::uint8_t head[2] = {kFrameStart, command::DataBlock};
    sendBytes(head);  // its outcome is not used: the data bytes fail on their own
    std::uint32_t sum = kFrameStart + command::DataBlock;
    for (std::size_t i = 0; i < kBlockSize; ++i) {
        if (!sendByte(linkBuffer_[i]))
            return false;
        sum += linkBuffer_[i];
    }
    if (!sendByte(static_cast<std::uint8_t>(sum)))
        return false;
    std::array<std::uint8_t, 5> reply;
    return receiveBlockReply(reply);
}

bool Link::sendFile(std::uint16_t startBlock, const std::string& path, ProgressObserver* observer)
{
    // A regular file only, opened so that the open cannot block (a FIFO in
    // the file's place is refused, not waited on).
    Fd file(openRegular(path, O_RDONLY));
    const std::uint64_t size = regularFileSize(file.get(), path);
    // The write command carries the size in 24 bits: a larger file would be
    // announced with a wrong size and stored cut short.
    if (size > kMaxSendFileSize)
        throw FileError(path, "too large to send to the unit (" + std::to_string(size)
                                  + " bytes; the limit is " + std::to_string(kMaxSendFileSize) + " bytes)");
    bool atEnd = false;
    const bool sent = sendBlocks(startBlock, static_cast<std::uint32_t>(size), observer, [&] {
        std::size_t got = 0;
        while (!atEnd && got < kBlockSize) {
            const ssize_t n = ::read(file.get(), linkBuffer_.data() + got, kBlockSize - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw FileError(path, std::strerror(errno));
            if (n == 0)
                atEnd = true;  // the file shrank or this is its last block
            got += static_cast<std::size_t>(n > 0 ? n : 0);
        }
        return got;
    });
    return sent;
}

bool Link::sendData(std::uint16_t startBlock, std::span<const std::uint8_t> bytes, ProgressObserver* observer)
{
    if (bytes.size() > kMaxSendFileSize)
        return false;
    std::size_t pos = 0;
    return sendBlocks(startBlock, static_cast<std::uint32_t>(bytes.size()), observer, [&] {
        const std::size_t n = std::min(kBlockSize, bytes.size() - pos);
        std::memcpy(linkBuffer_.data(), bytes.data() + pos, n);
        pos += n;
        return n;
    });
}

bool Link::sendBlocks(std::uint16_t startBlock, std::uint32_t size, ProgressObserver* observer,
                      const std::function<std::size_t()>& fillBlock)
{
    const auto blocks = static_cast<std::uint32_t>((size + kBlockSize - 1) / kBlockSize);
    linkBuffer_[0] = static_cast<std::uint8_t>(startBlock >> 8);
    linkBuffer_[1] = static_cast<std::uint8_t>(startBlock);
    linkBuffer_[2] = static_cast<std::uint8_t>(size >> 16);
    linkBuffer_[3] = static_cast<std::uint8_t>(size >> 8);
    linkBuffer_[4] = static_cast<std::uint8_t>(size);
    linkBuffer_[5] = static_cast<std::uint8_t>(blocks);
    linkBuffer_[6] = static_cast<std::uint8_t>(blocks >> 8);
    linkBuffer_[7] = 0;
    if (!sendCommand(command::WriteFile, 0, 8))
        return false;

    if (observer)
        observer->progress(ProgressPhase::Transfer, 0, blocks);
    for (std::uint32_t b = 0; b < blocks; ++b) {
        const std::size_t got = fillBlock();
        std::memset(linkBuffer_.data() + got, 0xFF, kBlockSize - got);
        if (!sendDataBlock())
            return false;
        if (observer)
            observer->progress(ProgressPhase::Transfer, b + 1, blocks);
        pump_.pump();
        if (observer && observer->cancelled())
            return false;
    }

    std::array<std::uint8_t, 5> reply;
    return receiveBlockReply(reply) && reply[2] == command::FileStored;
}

bool Link::readBlock(std::uint32_t block, Block& out)
{
    if (block > 0xFFFFFF)
        return false;
    linkBuffer_[0] = static_cast<std::uint8_t>(block >> 16);
    linkBuffer_[1] = static_cast<std::uint8_t>(block);
    linkBuffer_[2] = static_cast<std::uint8_t>(block >> 8);
    if (!sendCommand(command::ReadBlock, 0, 3))
        return false;
    for (std::uint8_t& b : out)
        if (!receiveByte(b))
            return false;
    return true;
}

}  // namespace vorn
