// The real ways to reach a parallel port, and the choice between them:
//   direct port I/O (x86 Linux, needs root: ioperm, inb, outb),
//   Linux ppdev (/dev/parportN, found by its base address),
//   the empty port (no access: reads as nothing connected).
// The simulated unit is not among them; it is only used when asked for
// (link/portsession.h holds the table of every backend).
#pragma once

#include "link/link.h"
#include "link/portcheck.h"
#include "link/portio.h"
#include "link/portsystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

// Direct register access to the registers of the ports it was given (the
// six LPT rows and the PC's other ports) and of every port the link
// chooses; nothing else is ever touched.
class DirectPortIo : public PortIo {
public:
    // Nothing when the system refuses the access (not root, not x86, kernel
    // lockdown). The six rows must be granted; the other ports are granted
    // where the system lets them be.
    static std::unique_ptr<DirectPortIo> open(PortSystem& system, const std::vector<PortAddresses>& more = {});
    ~DirectPortIo() override;

    std::uint8_t in(std::uint16_t address) override;
    void out(std::uint16_t address, std::uint8_t value) override;
    // Grants the chosen port's registers too.
    void portChosen(std::uint16_t dataPort, std::uint16_t controlPort, std::uint16_t statusPort) override;
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override;

private:
    explicit DirectPortIo(PortSystem& system) : system_(system) {}
    bool grant(const PortAddresses& port);
    void revoke(const PortAddresses& port);
    bool granted(std::uint16_t address) const;
    PortSystem& system_;
    std::vector<PortAddresses> granted_;
};

class PpdevPortIo : public PortIo {
public:
    // Opens the device of every port the kernel shows; nothing when none
    // could be opened, and then, when facts is given, what was met (for the
    // empty port's advice). chosen is the port in use.
    static std::unique_ptr<PpdevPortIo> open(PortSystem& system, const PortAddresses& chosen,
                                             PortFacts* facts = nullptr);
    ~PpdevPortIo() override;

    // A port's registers map to its device's data, status and control
    // requests; addresses of a port without a device read 0xFF.
    // Only the device in use is claimed, and locked against other programs
    // (a lock on the device itself), when its registers are first reached;
    // the one used before is given back. So programs on other ports are not
    // kept waiting, and a device another program holds reads 0xFF.
    std::uint8_t in(std::uint16_t address) override;
    void out(std::uint16_t address, std::uint8_t value) override;
    void portChosen(std::uint16_t dataPort, std::uint16_t controlPort, std::uint16_t statusPort) override;
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override;
    // Why the port in use cannot be used, when it cannot, from the port
    // check's rules and what the devices did.
    std::string accessProblem() const override;

private:
    struct Open {
        std::size_t index = 0;  // in facts_.survey.kernel
        std::uint16_t base = 0;
        std::string path;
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
    PortFacts facts_;
    PortAddresses chosen_;
};

// Nothing connected: every read gives 0xFF (fails the idle test at once),
// writes go nowhere. Its access problem says why the program cannot use the
// port in use and what the user can do; every connection failure repeats it.
class EmptyPort : public PortIo {
public:
    explicit EmptyPort(std::string problem = "") : problem_(std::move(problem)) {}
    // The problem follows the port in use, from the port check's rules.
    EmptyPort(PortFacts facts, const PortAddresses& chosen) : facts_(std::move(facts)), chosen_(chosen) {}
    std::uint8_t in(std::uint16_t) override { return 0xFF; }
    void out(std::uint16_t, std::uint8_t) override {}
    void portChosen(std::uint16_t dataPort, std::uint16_t controlPort, std::uint16_t statusPort) override
    {
        chosen_ = {dataPort, controlPort, statusPort};
    }
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override;
    std::string accessProblem() const override;

private:
    std::string problem_;
    std::optional<PortFacts> facts_;
    PortAddresses chosen_;
};

enum class PortBackend { Simulated, Direct, Ppdev, Empty };

struct OpenedPort {
    std::unique_ptr<PortIo> port;
    PortBackend backend = PortBackend::Empty;
};

// Picks direct I/O, else ppdev (when a device of the PC's ports opens), else
// the empty port. chosen is the port in use, named in the descriptions.
OpenedPort openPort(const PortAddresses& chosen, PortSystem& system);
// The same with LPT lpt (1..6) in use.
OpenedPort openPort(int lpt, PortSystem& system);

}  // namespace vorn
