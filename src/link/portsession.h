// The one way both programs open the unit's port: the table of backends and
// the session that picks a row once at start and holds what it opened (the
// port, its locks, the simulated unit and its folder).
//
// link/ knows the simulated unit only as a PortIo: its row is served by a
// factory that the caller hands in (sim/simbackend.h makes one).
#pragma once

#include "base/clock.h"
#include "base/filelock.h"
#include "link/link.h"
#include "link/pcports.h"
#include "link/portbackends.h"
#include "link/portio.h"
#include "link/portsystem.h"
#include "link/unitlock.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

struct PortBackendRow {
    PortBackend backend;
    std::string_view name;
    bool real;  // reaches a port of this PC (the port check and the port list apply)
};

// In the order a real port is tried: direct I/O, else ppdev, else the empty
// port; the simulated unit only when asked for.
inline constexpr PortBackendRow kPortBackends[] = {
    {PortBackend::Simulated, "simulated unit", false},
    {PortBackend::Direct, "direct port I/O", true},
    {PortBackend::Ppdev, "Linux ppdev", true},
    {PortBackend::Empty, "empty port", true},
};

const PortBackendRow& portBackendRow(PortBackend backend);

// The simulated unit as a session holds it.
class SimulatedPort {
public:
    virtual ~SimulatedPort() = default;
    virtual PortIo& port() = 0;
    // Why the unit cannot run (its trace cannot be written); empty when it can.
    virtual std::string problem() const = 0;
    // Takes the state kept in folder (none there: a new unit) and keeps it
    // there as it changes, so that a killed run leaves what a real unit holds.
    virtual bool keepIn(const std::string& folder, std::string& error) = 0;
    virtual bool save(const std::string& folder, std::string& error) const = 0;
    // The row (1..6) the unit hangs on.
    virtual void hangOn(int lpt) = 0;
};
// Makes the unit (never nothing) on the session's clock.
using SimulatedPortFactory = std::function<std::unique_ptr<SimulatedPort>(Clock&)>;

// What to open.
struct PortRequest {
    // Empty: a real port (direct I/O, ppdev or the empty port).
    SimulatedPortFactory simulated;
    // With the simulated unit: where its state is kept (empty: fresh for this run).
    std::string simFolder;
    // With a real port: the port in use, and whether its lock is taken now
    // (a command on the one port) or only when each port is reached.
    PortAddresses chosen = kLptTable[0];
    bool lockChosenNow = false;
};

class PortSession {
public:
    // Opens the request's row. Returns nothing, with the reason in error, when
    // the simulated unit cannot run or its folder cannot be locked or read, or
    // (with lockChosenNow) another program holds the chosen port.
    static std::unique_ptr<PortSession> open(const PortRequest& request, PortSystem& system, Clock& clock,
                                             std::string& error);
    ~PortSession();

    PortIo& port() { return *port_; }
    const PortIo& port() const { return *port_; }
    PortBackend backend() const { return backend_; }
    bool simulated() const { return simulated_ != nullptr; }
    // The real port with its locks, when one is in use.
    LockedPort* lockedPort() { return lockedPort_; }
    // The ports detection tries: the PC's ports, or the six rows for the
    // simulated unit.
    std::vector<PcPort> ports(PortSystem& system) const;
    // A fresh simulated unit hangs on the port in use (one of the six rows).
    void followPort(const PortAddresses& addresses);
    // Saves the simulated unit's state to its folder (if any). False with a
    // message when it could not be saved.
    bool finish(std::string& error);

private:
    PortSession() = default;
    std::unique_ptr<SimulatedPort> simulated_;
    std::unique_ptr<PortIo> realPort_;
    PortIo* port_ = nullptr;
    PortBackend backend_ = PortBackend::Empty;
    LockedPort* lockedPort_ = nullptr;
    std::unique_ptr<FileLock> unitLock_;  // the simulated unit's folder
    std::string simFolder_;
};

}  // namespace vorn
