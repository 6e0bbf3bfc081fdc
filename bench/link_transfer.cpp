// Cost of the link per transferred byte.
//   1. sendFile of a file (default 4 MiB) into the simulated unit: the whole
//      exchange, the simulated unit's own work included.
//   2. sendBytes of the same number of bytes into a minimal device that
//      acknowledges at once: the link's own work per byte (the handshake's
//      register accesses cost next to nothing here; on a real port each one
//      takes about 1 us).
// Register accesses and pump calls are counted by wrapping the port and pump.
// Usage: bench_link_transfer [MiB]
#include "link/link.h"
#include "base/systemclock.h"
#include "sim/simulatedunit.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace vorn;

class CountingPort : public PortIo {
public:
    explicit CountingPort(PortIo& inner) : inner_(inner) {}
    std::uint8_t in(std::uint16_t a) override
    {
        ++accesses;
        return inner_.in(a);
    }
    void out(std::uint16_t a, std::uint8_t v) override
    {
        ++accesses;
        inner_.out(a, v);
    }
    bool requestAccess() override { return inner_.requestAccess(); }
    std::string describe() const override { return inner_.describe(); }
    long long accesses = 0;

private:
    PortIo& inner_;
};

// Acknowledges every strobe at once and releases with it.
class InstantDevice : public PortIo {
public:
    std::uint8_t in(std::uint16_t) override { return strobe_ ? 0x38 : 0x78; }
    void out(std::uint16_t a, std::uint8_t v) override
    {
        if (a == 0x37A)
            strobe_ = v & kControlStrobe;
        else if (a == 0x378)
            sum_ += v;
    }
    std::string describe() const override { return "instant device"; }
    unsigned sum_ = 0;

private:
    bool strobe_ = false;
};

class CountingPump : public Pump {
public:
    void pump() override { ++count; }
    long long count = 0;
};

double seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const long mib = argc > 1 ? std::atol(argv[1]) : 4;
    if (mib < 1 || mib > 15) {
        std::fprintf(stderr, "usage: bench_link_transfer [MiB 1..15]\n");
        return 2;
    }
    const std::size_t size = static_cast<std::size_t>(mib) << 20;
    const std::string path = "/tmp/bench_link_transfer_" + std::to_string(::getpid()) + ".bin";
    {
        std::vector<char> data(size);
        for (std::size_t i = 0; i < size; ++i)
            data[i] = static_cast<char>(i * 31 + (i >> 9));
        std::ofstream(path, std::ios::binary).write(data.data(), static_cast<std::streamsize>(size));
    }

    SystemClock clock;

    // 1. Whole transfer into the simulated unit.
    {
        sim::SimConfig config;
        config.memoryMB = 32;
        sim::SimulatedUnit unit(config, clock);
        CountingPort port(unit);
        CountingPump pump;
        Link link(port, clock, pump);
        if (!link.eraseFlash()) {
            std::fprintf(stderr, "erase failed\n");
            return 1;
        }
        port.accesses = 0;
        pump.count = 0;
        auto t0 = std::chrono::steady_clock::now();
        const bool ok = link.sendFile(5, path);
        auto t1 = std::chrono::steady_clock::now();
        const double bytes = double(size);
        std::printf("sendFile %ld MiB into the simulated unit: %s\n", mib, ok ? "ok" : "FAILED");
        std::printf("  %.1f ns/byte (%.2f MB/s), %.2f register accesses/byte, %.2f pump calls/byte\n",
                    seconds(t0, t1) * 1e9 / bytes, bytes / seconds(t0, t1) / 1e6, double(port.accesses) / bytes,
                    double(pump.count) / bytes);
        std::printf("  on a real port at ~1 us per access that is ~%.1f us/byte, %.0f s for the file\n",
                    double(port.accesses) / bytes, double(port.accesses) * 1e-6);
        if (!ok)
            return 1;
    }

    // 2. The link's own work per byte.
    {
        InstantDevice device;
        CountingPort port(device);
        CountingPump pump;
        Link link(port, clock, pump);
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(i);
        auto t0 = std::chrono::steady_clock::now();
        const bool ok = link.sendBytes(bytes);
        auto t1 = std::chrono::steady_clock::now();
        std::printf("sendBytes %ld MiB into an instant device: %s\n", mib, ok ? "ok" : "FAILED");
        std::printf("  %.1f ns/byte, %.2f register accesses/byte, %.2f pump calls/byte (checksum %u)\n",
                    seconds(t0, t1) * 1e9 / double(size), double(port.accesses) / double(size),
                    double(pump.count) / double(size), device.sum_);
    }

    // 3. One pump call of vornctl's empty pump, and one reading of the clock.
    {
        NoPump none;
        Pump* volatile pump = &none;  // keeps the virtual call in the loop
        const int n = 10'000'000;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i)
            pump->pump();
        auto t1 = std::chrono::steady_clock::now();
        std::int64_t sink = 0;
        for (int i = 0; i < n; ++i)
            sink += clock.nowMs();
        auto t2 = std::chrono::steady_clock::now();
        std::printf("empty pump call: %.2f ns; clock reading: %.1f ns (%lld)\n", seconds(t0, t1) * 1e9 / n,
                    seconds(t1, t2) * 1e9 / n, static_cast<long long>(sink & 1));
    }
    std::remove(path.c_str());
    return 0;
}
