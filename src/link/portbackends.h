// The real ways to reach a parallel port, and the choice between them:
//   direct port I/O (x86 Linux, needs root: ioperm, inb, outb),
//   Linux ppdev (/dev/parportN, matched to an LPT by its base address),
//   the empty port (no access: reads as nothing connected).
// The simulated unit is not among them; it is only used when asked for.
#pragma once

#include "link/portio.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// The system calls the backends make. HostPortSystem makes them for real;
// tests put a recorder in its place.
class PortSystem {
public:
    virtual ~PortSystem() = default;
    // 0 on success, as the system call.
    virtual int ioperm(unsigned long from, unsigned long count, int turnOn) = 0;
    virtual std::uint8_t inb(std::uint16_t address) = 0;
    virtual void outb(std::uint8_t value, std::uint16_t address) = 0;
    // A file descriptor, or -1.
    virtual int open(const std::string& path, int flags) = 0;
    // 0 on success, as the system call.
    virtual int ioctl(int fd, unsigned long request, void* argument) = 0;
    virtual void close(int fd) = 0;
    // An exclusive lock on fd without waiting (on), or its release; 0 on
    // success, as flock.
    virtual int lock(int fd, bool on) = 0;
    // Names of the entries of a folder (empty when it cannot be read).
    virtual std::vector<std::string> listFolder(const std::string& path) = 0;
    // A small text file's content, or nothing.
    virtual std::optional<std::string> readTextFile(const std::string& path) = 0;
    // The name of the group that owns a file, or empty when unknown.
    virtual std::string fileGroup(const std::string& path)
    {
        (void)path;
        return {};
    }
};

class HostPortSystem : public PortSystem {
public:
    int ioperm(unsigned long from, unsigned long count, int turnOn) override;
    std::uint8_t inb(std::uint16_t address) override;
    void outb(std::uint8_t value, std::uint16_t address) override;
    int open(const std::string& path, int flags) override;
    int ioctl(int fd, unsigned long request, void* argument) override;
    void close(int fd) override;
    int lock(int fd, bool on) override;
    std::vector<std::string> listFolder(const std::string& path) override;
    std::optional<std::string> readTextFile(const std::string& path) override;
    std::string fileGroup(const std::string& path) override;
};

// Direct register access to the three registers of all six LPT rows.
class DirectPortIo : public PortIo {
public:
    // Nothing when the system refuses the access (not root, not x86).
    static std::unique_ptr<DirectPortIo> open(PortSystem& system);
    ~DirectPortIo() override;

    std::uint8_t in(std::uint16_t address) override;
    void out(std::uint16_t address, std::uint8_t value) override;
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override;

private:
    explicit DirectPortIo(PortSystem& system) : system_(system) {}
    PortSystem& system_;
};

// One /dev/parportN per LPT row whose base address the kernel reports.
struct PpdevDevice {
    int lpt = 0;           // 1..6
    std::string path;      // /dev/parportN
    std::uint16_t base = 0;
};

// The ppdev devices that match an LPT row, from /proc/sys/dev/parport/*/base-addr.
std::vector<PpdevDevice> findPpdevDevices(PortSystem& system);

class PpdevPortIo : public PortIo {
public:
    // Opens every device found; nothing when none could be opened, and then,
    // when problem is given, why not and what the user can do. lpt is the
    // port in use, named in the description when it has no device.
    static std::unique_ptr<PpdevPortIo> open(PortSystem& system, int lpt, std::string* problem = nullptr);
    ~PpdevPortIo() override;

    // Register addresses of an LPT row map to the device's data, status and
    // control requests; addresses of a row without a device read 0xFF.
    // Only the device in use is claimed, and locked against other programs
    // (a lock on the device itself), when its registers are first reached;
    // the one used before is given back. So programs on other ports are not
    // kept waiting, and a device another program holds reads 0xFF.
    std::uint8_t in(std::uint16_t address) override;
    void out(std::uint16_t address, std::uint8_t value) override;
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override;
    // Why the device last asked for could not be claimed, when it could not.
    std::string accessProblem() const override { return problem_; }

private:
    struct Open {
        PpdevDevice device;
        int fd = -1;
        bool claimed = false;
        bool refused = false;  // the last attempt to lock or claim it failed
    };
    bool claim(Open& d);
    void release(Open& d);
    explicit PpdevPortIo(PortSystem& system) : system_(system) {}
    Open* deviceFor(std::uint16_t address, int& registerIndex);
    PortSystem& system_;
    std::vector<Open> devices_;
    int lpt_ = 1;
    std::string problem_;
};

// Nothing connected: every read gives 0xFF (fails the idle test at once),
// writes go nowhere. problem says why the program has no port access and what
// the user can do; every connection failure repeats it.
class EmptyPort : public PortIo {
public:
    explicit EmptyPort(std::string problem = "") : problem_(std::move(problem)) {}
    std::uint8_t in(std::uint16_t) override { return 0xFF; }
    void out(std::uint16_t, std::uint8_t) override {}
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override;
    std::string accessProblem() const override { return problem_; }

private:
    std::string problem_;
};

enum class PortBackend { Direct, Ppdev, Empty };

struct OpenedPort {
    std::unique_ptr<PortIo> port;
    PortBackend backend = PortBackend::Empty;
};

// Picks direct I/O, else ppdev (when it has a device for some LPT row), else
// the empty port. lpt (1..6) is the port in use, named in the descriptions.
OpenedPort openPort(int lpt, PortSystem& system);

}  // namespace vorn
