// One program at a time per unit. A unit is reached through a real port or a
// simulated unit's folder; whoever talks to it holds its lock, so that a
// second program cannot mix its commands into a running transfer. Locks are
// per port and per folder: programs on different ports, or on different
// simulated units, run side by side.
//   real port:       <lock folder>/vorn-console-port-0x378.lock, one per LPT
//                    row, whatever the backend (with ppdev the device itself
//                    is locked as well, see PpdevPortIo)
//   simulated unit:  DIR/unit.lock
#pragma once

#include "base/filelock.h"
#include "link/link.h"
#include "link/portbackends.h"
#include "link/portio.h"

#include <memory>
#include <string>
#include <vector>

namespace vorn {

inline constexpr const char* kSimulatedUnitLockName = "unit.lock";

// What a second program is told.
std::string portBusyText(int lpt);
std::string simulatedUnitBusyText(const std::string& folder);

// Locks the simulated unit kept in folder, making the folder when it is
// missing. On Busy or Failed, message says why in words for the user.
FileLock::Result lockSimulatedUnit(const std::string& folder, std::string& message);

// The folder for the locks of real ports: one that every user of the machine
// can write (/run/lock, else /var/lock, else the temporary folder), so that
// programs of different users exclude each other too.
std::string portLockFolder();
std::string portLockPath(const std::string& lockFolder, int lpt);

// A real port that this program reaches only while it holds the lock of the
// LPT row in use. The row that a register access falls in is locked first,
// and the lock of the row used before is given back. A row that another
// program holds reads as nothing connected and takes no writes, so that a
// command fails at once at its idle test (detection passes over it) instead
// of disturbing the other program's transfer.
class LockedPort : public PortIo {
public:
    LockedPort(std::unique_ptr<PortIo> inner, std::string lockFolder);

    // Locks row lpt (1..6) now; false with the reason in message when another
    // program holds it or the lock cannot be made.
    bool acquire(int lpt, std::string& message);
    // The row whose lock is held (0: none), and the rows found busy since.
    int lockedRow() const { return locked_; }
    const std::vector<int>& busyRows() const { return busyRows_; }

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
    std::string describe() const override;
    std::string reachText(std::uint16_t dataPort) const override { return inner_->reachText(dataPort); }
    std::string accessProblem() const override { return inner_->accessProblem(); }

private:
    // True when an access to address may pass: it lies in the locked row,
    // in no row at all (the backend drops it), or its row could be locked.
    bool reach(std::uint16_t address)
    {
        if (locked_ && (address == row_.dataPort || address == row_.statusPort || address == row_.controlPort))
            return true;
        return reachOther(address);
    }
    bool reachOther(std::uint16_t address);
    FileLock::Status lockRow(int lpt, std::string* error);

    std::unique_ptr<PortIo> inner_;
    std::string folder_;
    std::unique_ptr<FileLock> lock_;
    int locked_ = 0;
    PortAddresses row_{};
    int wanted_ = 0;  // the row last asked for
    std::vector<int> busyRows_;
};

// openPort with locking: a real backend comes inside a LockedPort (with its
// locks in lockFolder); the empty port, which reaches nothing, comes as it is.
OpenedPort openLockedPort(int lpt, PortSystem& system, const std::string& lockFolder);

}  // namespace vorn
