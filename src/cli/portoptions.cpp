#include "cli/portoptions.h"

#include "cli/numbers.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "sim/simbackend.h"
#include "base/terminaltext.h"
#include "buildconfig.h"

#include <iostream>

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace vorn::cli {

const char* portOptionsHelp()
{
    return "Port options (anywhere on the line):\n"
           "  --port LPT1..LPT6     use that parallel port (direct I/O, else ppdev, else none)\n"
           "  --port 0xD010         the port at that base address (a PCI or PCIe card; control at\n"
           "                        base + 2, status at base + 1)\n"
           "  --port /dev/parportN  the port of that kernel device, at the base address the kernel gives\n"
           "  --port sim            a simulated unit, fresh for this run\n"
           "  --port sim:DIR        a simulated unit whose flash, clock and set-up are kept in DIR\n"
           "                        (default: the port stored in the settings file)\n"
           "  --settings FILE       use this settings file instead of the program's console.ini\n"
           "Simulated unit (with --port sim or sim:DIR):\n"
           "  --sim-memory MB       flash size: 8, 16, 32 or 64 (a unit kept in DIR keeps its own)\n"
           "  --sim-options N       installed options: bit 0 hardware triggers, bit 1 RS-485, bit 2 clock\n"
           "  --sim-lpt N           the port (1..6) the simulated unit hangs on\n"
           "  --sim-fault F         absent | busy | ack-stuck | silent=N (after N bytes) | bad-checksum |\n"
           "                        bad-echo | bad-ack-checksum | eof=X (end-of-file status X: a character\n"
           "                        or a number) | flip=BLOCK (that block reads back with a bit\n"
           "                        flipped); repeatable\n"
           "  --sim-trace FILE      write every byte of the link, both ways, to FILE\n";
}

namespace {

// Each call sets one fault and leaves the others alone, so repeated --sim-fault options add up in
// the same config. A second silent= or eof= replaces the first, while flip= collects its blocks.
bool parseFault(const std::string& f, sim::SimConfig& c, std::string& error)
{
    if (f == "absent")
        c.absent = true;
    else if (f == "busy")
        c.busy = true;
    else if (f == "ack-stuck")
        c.ackStuck = true;
    else if (f == "bad-checksum")
        c.badReplyChecksum = true;
    else if (f == "bad-echo")
        c.badReplyEcho = true;
    else if (f == "bad-ack-checksum")
        c.badAckChecksum = true;
    else if (f.starts_with("silent=")) {
        if (!parseNumber(std::string_view(f).substr(7), 0, 1LL << 40, c.silentAfterBytes)) {
            error = "--sim-fault silent=N wants a byte count, not '" + f.substr(7) + "'";
            return false;
        }
    } else if (f.starts_with("eof=")) {
        const std::string x = f.substr(4);
        // A single character stands for its own code, even a digit: "eof=6" stores 54, the code of
        // the character 6. The number 6 has to be written "eof=06" or "eof=0x6".
        if (x.size() == 1)
            c.endOfFileStatus = static_cast<std::uint8_t>(x[0]);
        else if (!parseNumber(x, 0, 255, c.endOfFileStatus)) {
            error = "--sim-fault eof=X wants one character or a number 0..255, not '" + x + "'";
            return false;
        }
    } else if (f.starts_with("flip=")) {
        std::uint32_t block = 0;
        // The upper limit is the largest 32-bit value, so the cast inside parseNumber loses
        // nothing.
        if (!parseNumber(std::string_view(f).substr(5), 0, 0xFFFFFFFFLL, block)) {
            error = "--sim-fault flip=BLOCK wants a block number, not '" + f.substr(5) + "'";
            return false;
        }
        c.flipBlocks.push_back(block);
    } else {
        error = "unknown --sim-fault '" + f + "'";
        return false;
    }
    return true;
}

}  // namespace

bool parsePortOptions(Args& args, PortOptions& o, std::string& error)
{
    static constexpr std::string_view kNames[] = {"--port",        "--settings",  "--sim-memory", "--sim-options",
                                                  "--sim-lpt",     "--sim-fault", "--sim-trace"};
    Args rest;
    bool simOptionSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string name = a, value;
        bool hasValue = false;
        if (auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            hasValue = true;
        }
        bool known = false;
        for (auto n : kNames)
            known = known || n == name;
        if (!known) {
            rest.push_back(a);
            continue;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                error = name + " wants a value";
                return false;
            }
            value = args[++i];
        }

        if (name == "--port") {
            std::string upper = value;
            for (char& ch : upper)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (upper.size() == 4 && upper.starts_with("LPT") && upper[3] >= '1' && upper[3] <= '6') {
                o.kind = PortOptions::Kind::Lpt;
                o.lpt = upper[3] - '0';
            } else if (value == "sim") {
                o.kind = PortOptions::Kind::Simulated;
                o.simFolder.clear();
            } else if (value.starts_with("sim:") && value.size() > 4) {
                o.kind = PortOptions::Kind::Simulated;
                o.simFolder = value.substr(4);
            } else if (value.starts_with("/dev/parport") && value.size() > 12 && value.size() <= 16
                       && value.find_first_not_of("0123456789", 12) == std::string::npos) {
                o.kind = PortOptions::Kind::Device;
                o.device = value;
            } else if (!value.empty() && std::isxdigit(static_cast<unsigned char>(value[0]))) {
                std::string why;
                if (!parseBaseAddress(value, o.base, why)) {
                    error = "--port " + value + ": " + why;
                    return false;
                }
                o.kind = PortOptions::Kind::Address;
            } else {
                error = "--port wants LPT1..LPT6, a base address such as 0xD010, /dev/parportN, sim or sim:DIR, not '"
                        + value + "'";
                return false;
            }
        } else if (name == "--settings") {
            if (value.empty()) {
                error = "--settings wants a file name";
                return false;
            }
            o.settingsPath = value;
        } else {
            simOptionSeen = true;
            if (name == "--sim-memory") {
                int mb = 0;
                if (!parseNumber(value, 8, 64, mb) || (mb != 8 && mb != 16 && mb != 32 && mb != 64)) {
                    error = "--sim-memory wants 8, 16, 32 or 64, not '" + value + "'";
                    return false;
                }
                o.simMemoryMB = mb;
            } else if (name == "--sim-options") {
                std::uint8_t bits = 0;
                if (!parseNumber(value, 0, 255, bits)) {
                    error = "--sim-options wants a number 0..255, not '" + value + "'";
                    return false;
                }
                o.simOptions = bits;
            } else if (name == "--sim-lpt") {
                int lpt = 0;
                if (!parseNumber(value, 1, kLptCount, lpt)) {
                    error = "--sim-lpt wants 1..6, not '" + value + "'";
                    return false;
                }
                o.simLpt = lpt;
            } else if (name == "--sim-fault") {
                if (!parseFault(value, o.simFaults, error))
                    return false;
            } else if (name == "--sim-trace") {
                o.simFaults.tracePath = value;
            }
        }
    }
    if (simOptionSeen && o.kind != PortOptions::Kind::Simulated) {
        error = "the --sim-... options need --port sim or --port sim:DIR";
        return false;
    }
    args = std::move(rest);
    return true;
}

// Asks Linux's /proc link for the running program's own path, so the result does not depend on the
// current folder: "/usr/bin/vornctl" gives "/usr/bin/". If the link cannot be read, the current
// folder serves instead.
std::string programFolder()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "./";
    return exe.parent_path().string() + "/";
}

namespace {

// An unset or empty HOME gives "/". The result ends in a slash in either case, so names can be
// appended directly.
std::string homeFolder()
{
    const char* home = std::getenv("HOME");
    std::string h = home && *home ? home : "/";
    if (!h.ends_with('/'))
        h += '/';
    return h;
}

}  // namespace

std::unique_ptr<LinkSession> LinkSession::open(const PortOptions& o, std::string& error, Pump* pump, PortUse use)
{
    std::unique_ptr<LinkSession> s(new LinkSession());
    if (pump)
        s->pumpInUse_ = pump;
    const std::string path = o.settingsPath.empty() ? settingsFilePath(programFolder()) : o.settingsPath;
    s->settings_ = std::make_unique<Settings>(path, homeFolder());
    s->settings_->setNamedByUser(!o.settingsPath.empty());
    PortAddresses addresses = kLptTable[0];
    const Settings::ReadResult read = s->settings_->readSettings();
    // A file named with --settings that exists but cannot serve is refused;
    // the program's own file is set aside when damaged (said as a notice).
    if (read == Settings::ReadResult::NotSettings
        || (read == Settings::ReadResult::Unreadable && !o.settingsPath.empty() && !s->settings_->problem().empty())) {
        error = s->settings_->problem();
        return nullptr;
    }
    if (read == Settings::ReadResult::Damaged)
        s->notice_ = "the settings file " + path + " was damaged and has been reset to the defaults. "
                     + s->settings_->problem();
    if (read != Settings::ReadResult::Unreadable) {
        s->settingsRead_ = true;
        const auto& r = s->settings_->record;
        addresses = {r.dataPort.get(), r.controlPort.get(), r.statusPort.get()};
    }
    if (o.kind == PortOptions::Kind::Lpt)
        addresses = kLptTable[o.lpt - 1];
    if (o.kind == PortOptions::Kind::Address)
        addresses = *portAtBase(o.base);
    if (o.kind == PortOptions::Kind::Device) {
        // The kernel's base address of the device: /proc/sys/dev/parport/parportN.
        if (auto port = portOfDevice(s->system_, o.device)) {
            addresses = *port;
        } else {
            error = o.device + ": " + linktext::kNoSuchKernelPort;
            return nullptr;
        }
    }

    PortRequest request;
    request.chosen = addresses;
    request.lockChosenNow = use == PortUse::OnePort;
    if (o.kind == PortOptions::Kind::Simulated) {
        // A new unit gets the set-up given on the command line; a unit kept in
        // a folder keeps its own memory size, while options and port follow
        // the command line. Faults and the trace hold for this run only.
        sim::SimConfig config = o.simFaults;
        if (o.simMemoryMB)
            config.memoryMB = *o.simMemoryMB;
        request.simulated = sim::simulatedUnitFactory(config, o.simOptions, o.simLpt);
        request.simFolder = o.simFolder;
    }
    s->port_ = PortSession::open(request, s->system_, s->clock_, error);
    if (!s->port_)
        return nullptr;
    s->link_ = std::make_unique<Link>(s->port_->port(), s->clock_, *s->pumpInUse_, addresses);
    s->history_ = std::make_unique<HistoryLog>(defaultHistoryPath(), kVersion);
    s->history_->setFailureCallback([](const std::string& why) { std::cerr << "vornctl: " << terminalSafe(why) << "\n"; });
    s->link_->setHistory(s->history_.get());
    return s;
}

LinkSession::~LinkSession() = default;

std::string LinkSession::describe() const
{
    // The desktop program's words for the port in use, then the backend's
    // own details (the simulated unit's folder and size, the device).
    return portInUseText(link_->addresses(), port_->port()) + " [" + port_->port().describe() + "]";
}

std::vector<PcPort> LinkSession::ports()
{
    return port_->ports(system_);
}

// Writes the defaults only if open could not read a settings file, and at most once in a session,
// as the flag is set afterwards.
void LinkSession::prepareSettings()
{
    if (settingsRead_)
        return;
    settings_->writeDefaultSettings();
    settingsRead_ = true;
}

bool LinkSession::finish(std::string& error)
{
    return port_->finish(error);
}

}  // namespace vorn::cli
