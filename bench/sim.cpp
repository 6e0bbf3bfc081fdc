// Cost of the simulated unit per port access and per byte each way, measured
// with a bare handshake (no time-outs, no pumping) so that the figures are the
// unit's share of what the link pays; once with the state in memory only,
// once kept in a folder as the unit changes.
#include "sim/simulatedunit.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Sleeping returns at once, so a wait requested through this clock adds nothing to the measured
// times; the date is a fixed default, while nowMs follows real time.
class WallClock : public vorn::Clock {
public:
    vorn::LocalDateTime localNow() override { return {}; }
    std::int64_t nowMs() override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void sleepMs(int) override {}
};

constexpr std::uint16_t kData = 0x378, kStatus = 0x379, kControl = 0x37A;

// Drives the handshake one register access at a time and checks each acknowledge once instead of
// polling, so the unit has to answer by the next status read.
struct Wire {
    vorn::PortIo& port;
    // Last value written to the control register, kept so that one bit can be changed without
    // disturbing the others.
    std::uint8_t control = 0;
    long accesses = 0;
    void set(std::uint8_t c) { control = c; port.out(kControl, c); ++accesses; }
    // The acknowledge is active low: status bit 0x40 clear means acknowledged.
    bool ack() { ++accesses; return !(port.in(kStatus) & 0x40); }
    // A byte costs six accesses when acknowledged: three control writes, one data write and two
    // status reads. True means the acknowledge came with the strobe and went away after it.
    bool send(std::uint8_t b)
    {
        set(control & ~0x04);
        port.out(kData, b);
        ++accesses;
        set(control | 0x01);
        if (!ack()) return false;
        set(control & ~0x01);
        return !ack();
    }
    // Fetches one nibble as a raw status value, which must be read while the strobe is still set.
    bool half(std::uint8_t& s)
    {
        set(control | 0x01);
        if (!ack()) return false;
        s = port.in(kStatus);
        ++accesses;
        set(control & ~0x01);
        return !ack();
    }
    bool receive(std::uint8_t& b)
    {
        std::uint8_t s1 = 0, s2 = 0;
        set(control | 0x04);
        if (!half(s1) || !half(s2)) return false;
        // Status bits 3 to 5 become nibble bits 0 to 2, and bit 7 arrives inverted as nibble bit
        // 3: 0x38 gives 15, 0x80 gives 0. The low nibble comes first.
        auto n = [](std::uint8_t s) { return std::uint8_t(((s >> 3) & 7) | ((s & 0x80) ? 0 : 8)); };
        b = std::uint8_t(n(s1) | n(s2) << 4);
        return true;
    }
};

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

// Erases the whole flash, writes 1 MByte and reads it back; prints the
// figures under label.
void measure(vorn::sim::SimulatedUnit& unit, const char* label)
{
    Wire w{unit};
    std::printf("%s\n", label);

    // The 1024 erase commands of a download.
    auto t0 = std::chrono::steady_clock::now();
    std::uint8_t r = 0;
    for (unsigned k = 0; k < 1024; ++k) {
        // The fourth byte counts the bytes between it and the checksum. The address advances by 16
        // per command, low byte first: k = 1023 gives 16368, sent as 0xF0, 0x3F.
        const std::uint8_t frame[] = {0xE2, 'C', 0, 2, std::uint8_t(16 * k), std::uint8_t((16 * k) >> 8)};
        unsigned s = 0;
        for (std::uint8_t b : frame) {
            w.send(b);
            s += b;
        }
        // The checksum is the low byte of the sum over the whole frame, 0xE2 included; for k = 0
        // the sum 0x127 is sent as 0x27.
        w.send(std::uint8_t(s));
        for (int i = 0; i < 5; ++i) w.receive(r);
    }
    const double te = seconds(t0);
    w.accesses = 0;

    // Write 2048 blocks (1 MByte) from block 5: command, blocks, replies.
    const unsigned blocks = 2048;
    const unsigned size = blocks * 512;
    // The size goes high byte first (0x10, 0, 0), but the block count low byte first (0, 8).
    const std::uint8_t head[] = {0xE2, 'W', 0, 8, 0, 5, std::uint8_t(size >> 16), std::uint8_t(size >> 8),
                                 std::uint8_t(size), std::uint8_t(blocks), std::uint8_t(blocks >> 8), 0};
    unsigned sum = 0;
    t0 = std::chrono::steady_clock::now();
    for (std::uint8_t b : head) {
        w.send(b);
        sum += b;
    }
    w.send(std::uint8_t(sum));
    for (int i = 0; i < 5; ++i) w.receive(r);
    // The 12 header bytes and their checksum, and the five reply bytes.
    long sent = 13, received = 5;
    for (unsigned k = 0; k < blocks; ++k) {
        unsigned s = 0xE2 + 0x46;
        w.send(0xE2);
        w.send(0x46);
        for (unsigned i = 0; i < 512; ++i) {
            const std::uint8_t b = std::uint8_t(i * 31 + k);
            w.send(b);
            s += b;
        }
        w.send(std::uint8_t(s));
        // Two lead bytes, 512 data bytes and the checksum.
        sent += 515;
        // The last block is answered with ten bytes instead of five, and all must be taken before
        // the next command.
        for (int i = 0; i < (k + 1 == blocks ? 10 : 5); ++i) w.receive(r);
        received += k + 1 == blocks ? 10 : 5;
    }
    const double tw = seconds(t0);
    // Saved here because the counter restarts for the read pass.
    const long writeAccesses = w.accesses;

    // Read the same blocks back.
    w.accesses = 0;
    t0 = std::chrono::steady_clock::now();
    long readBytes = 0;
    for (unsigned k = 0; k < blocks; ++k) {
        const std::uint16_t blk = std::uint16_t(5 + k);
        const std::uint8_t frame[] = {0xE2, 'R', 0, 3, 0, std::uint8_t(blk), std::uint8_t(blk >> 8)};
        unsigned s = 0;
        for (std::uint8_t b : frame) {
            w.send(b);
            s += b;
        }
        w.send(std::uint8_t(s));
        for (int i = 0; i < 5 + 512; ++i) w.receive(r);
        readBytes += 5 + 512;
    }
    const double tr = seconds(t0);

    std::printf("  erase (1024 commands): %.3f s, %.1f us per command\n", te, te * 1e6 / 1024);
    std::printf("  write 1 MByte: %.3f s, %ld bytes to the unit, %ld back, %.1f ns per byte, %.1f ns per port access\n",
                tw, sent, received, tw * 1e9 / double(sent + received), tw * 1e9 / double(writeAccesses));
    // The time and accesses include sending the read commands, but the byte count holds only what
    // came back.
    std::printf("  read 1 MByte:  %.3f s, %ld bytes from the unit, %.1f ns per byte, %.1f ns per port access\n", tr,
                readBytes, tr * 1e9 / double(readBytes), tr * 1e9 / double(w.accesses));
}

int main()
{
    WallClock clock;
    vorn::sim::SimConfig cfg;
    cfg.memoryMB = 64;
    {
        vorn::sim::SimulatedUnit unit(cfg, clock);
        measure(unit, "simulated unit, state in memory only (--port sim):");
    }
    // The same with the state kept in a folder as it changes (--port sim:DIR).
    char folder[] = "/tmp/vorn-bench-sim-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    {
        vorn::sim::SimulatedUnit unit(cfg, clock);
        std::string error;
        // Set up before measuring, so that every state change of the run reaches the folder.
        if (!unit.persistTo(folder, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        measure(unit, (std::string("simulated unit kept in ") + folder + " as it changes (--port sim:DIR):").c_str());
    }
    // The unit's scope has ended by now, so its folder is removed only after the unit is gone.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
