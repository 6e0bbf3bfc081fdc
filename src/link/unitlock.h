// One program at a time per unit. A unit is reached through a real port or a
// simulated unit's folder; whoever talks to it holds its lock, so that a
// second program cannot mix its commands into a running transfer. Locks are
// per port and per folder: programs on different ports, or on different
// simulated units, run side by side.
//   real port:       <lock folder>/vorn-console-port-0x378.lock, one per port
//                    (by its data register), whatever the backend (with
//                    ppdev the device itself is locked as well, see PpdevPortIo)
//   simulated unit:  DIR/unit.lock
#pragma once

#include "base/filelock.h"
#include "link/link.h"
#include "link/portbackends.h"
#include "link/portio.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

inline constexpr const char* kSimulatedUnitLockName = "unit.lock";

// What a second program is told.
std::string portBusyText(int lpt);
std::string portBusyText(const PortAddresses& port);
std::string simulatedUnitBusyText(const std::string& folder);

// Locks the simulated unit kept in folder, making the folder when it is
// missing. On Busy or Failed, message says why in words for the user.
FileLock::Result lockSimulatedUnit(const std::string& folder, std::string& message);

// The folder for the locks of real ports: one that every user of the machine
// can write (/run/lock, else /var/lock, else the temporary folder), so that
// programs of different users exclude each other too.
std::string portLockFolder();
std::string portLockPath(const std::string& lockFolder, int lpt);
std::string portLockPath(const std::string& lockFolder, const PortAddresses& port);

// A real port that this program reaches only while it holds the lock of the
// port in use. The port that a register access falls in (one of the six
// rows, the PC's other ports, or a port the link chose) is locked first, and
// the lock of the port used before is given back. A port that another
// program holds reads as nothing connected and takes no writes, so that a
// command fails at once at its idle test (detection passes over it) instead
// of disturbing the other program's transfer.
class LockedPort : public PortIo {
public:
    // ports: the ports known besides the six rows (the PC's other ports).
    LockedPort(std::unique_ptr<PortIo> inner, std::string lockFolder, const std::vector<PortAddresses>& ports = {});

    // Locks row lpt (1..6), or port, now; false with the reason in message
    // when another program holds it or the lock cannot be made.
    bool acquire(int lpt, std::string& message);
    bool acquire(const PortAddresses& port, std::string& message);
    // The row whose lock is held (0: none, or a port outside the rows), the
    // port whose lock is held, and the rows and ports found busy since.
    int lockedRow() const { return locked_ ? lptNumber(port_) : 0; }
    std::optional<PortAddresses> lockedPort() const;
    std::vector<int> busyRows() const;
    const std::vector<PortAddresses>& busyPorts() const { return busy_; }

    std::uint8_t in(std::uint16_t address) override
    {
        return reach(address) ? inner_->in(address) : 0xFF;
    }
    void out(std::uint16_t address, std::uint8_t value) override
    {
        if (reach(address))
            inner_->out(address, value);
    }
    bool requestAccess() override { return inner_->requestAccess(); }
    void portChosen(std::uint16_t dataPort, std::uint16_t controlPort, std::uint16_t statusPort) override;
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override { return inner_->reachText(dataPort); }
    std::string accessProblem() const override { return inner_->accessProblem(); }

private:
    // True when an access to address may pass: it lies in the locked port,
    // in no known port at all (the backend drops it), or its port could be
    // locked.
    bool reach(std::uint16_t address)
    {
        if (locked_ && (address == port_.dataPort || address == port_.statusPort || address == port_.controlPort))
            return true;
        return reachOther(address);
    }
    bool reachOther(std::uint16_t address);
    FileLock::Status lockPort(const PortAddresses& port, std::string* error);

    std::unique_ptr<PortIo> inner_;
    std::string folder_;
    std::vector<PortAddresses> known_;  // the chosen ports first, then the rows and the PC's other ports
    std::unique_ptr<FileLock> lock_;
    bool locked_ = false;
    PortAddresses port_{};
    std::optional<PortAddresses> wanted_;  // the port last asked for
    std::vector<PortAddresses> busy_;
};

// openPort with locking: a real backend comes inside a LockedPort (with its
// locks in lockFolder); the empty port, which reaches nothing, comes as it is.
OpenedPort openLockedPort(const PortAddresses& chosen, PortSystem& system, const std::string& lockFolder);

}  // namespace vorn
