// vornctl's global port options and the objects a unit command works with:
// the settings, the clock, the port backend (or the simulated unit) and the
// Link over them. The download commands use the same.
#pragma once

#include "cli/commands.h"
#include "history/history.h"
#include "link/link.h"
#include "link/pcports.h"
#include "link/portbackends.h"
#include "link/portsession.h"
#include "base/systemclock.h"
#include "project/settings.h"
#include "sim/simulatedunit.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorn::cli {

struct PortOptions {
    enum class Kind { Stored, Lpt, Address, Device, Simulated };
    Kind kind = Kind::Stored;
    int lpt = 0;              // with Kind::Lpt
    std::uint16_t base = 0;   // with Kind::Address: the port's base address
    std::string device;       // with Kind::Device: /dev/parportN, found by its base address
    std::string simFolder;    // with Kind::Simulated: state kept here when not empty
    std::string settingsPath; // --settings FILE; empty: the program's console.ini

    // Simulated unit: the fields given on the command line.
    std::optional<int> simMemoryMB;
    std::optional<std::uint8_t> simOptions;
    std::optional<int> simLpt;
    sim::SimConfig simFaults;  // only the fault fields and tracePath are used
};

// Takes the port options out of args (both "--opt VALUE" and "--opt=VALUE")
// and leaves the command's own arguments. False with a message in error for
// bad usage.
bool parsePortOptions(Args& args, PortOptions& options, std::string& error);

// Whether a command talks to the one port in use, or tries every port
// (detection), which passes over the ports that other programs hold.
enum class PortUse { OnePort, EveryPort };

// Everything one unit command needs, built from the options.
class LinkSession {
public:
    // Reads the settings (a missing file leaves LPT1), opens the port and
    // builds the Link on the stored port, or on --port LPTn. With the
    // simulated unit and a folder, its state is loaded from there. Returns
    // nothing and says why in error when the simulated unit's folder cannot
    // be used.
    // pump: what the link's waits call (nothing happens when none is given).
    // The unit is locked for this program: the simulated unit's folder, or
    // the real port in use (with PortUse::OnePort); when another program
    // holds it, nothing is returned and error says so.
    static std::unique_ptr<LinkSession> open(const PortOptions& options, std::string& error, Pump* pump = nullptr,
                                             PortUse use = PortUse::OnePort);
    ~LinkSession();

    Link& link() { return *link_; }
    Settings& settings() { return *settings_; }
    Clock& clock() { return clock_; }
    Pump& pump() { return *pumpInUse_; }
    // The real port with its locks, when one is in use.
    LockedPort* lockedPort() { return port_->lockedPort(); }
    // The ports detection tries: the PC's ports, or the six rows for the
    // simulated unit.
    std::vector<PcPort> ports();
    // Said once on standard error when not empty: the settings file was
    // damaged and has been replaced by the defaults.
    const std::string& notice() const { return notice_; }
    // The backend in use, for the user ("port: ...").
    std::string describe() const;
    // Makes sure there is a settings record to store a port in: when no
    // settings file could be read, the defaults are written first (throws
    // FileError when that fails).
    void prepareSettings();
    // Saves the simulated unit's state to its folder (if any). False with a
    // message when it could not be saved.
    bool finish(std::string& error);

private:
    LinkSession() = default;
    SystemClock clock_;
    NoPump pump_;
    Pump* pumpInUse_ = &pump_;
    HostPortSystem system_;
    std::unique_ptr<Settings> settings_;
    bool settingsRead_ = false;
    std::string notice_;
    std::unique_ptr<PortSession> port_;
    std::unique_ptr<Link> link_;
    std::unique_ptr<HistoryLog> history_;  // every unit operation of this run appends to it
};

// The folder of the running program (from /proc/self/exe), with a trailing '/'.
std::string programFolder();

}  // namespace vorn::cli
