// vornctl ports: the port check. One line per candidate (the six LPT rows,
// every port the kernel shows, USB printer adapters, PCI parallel cards
// without a driver): what it is, its address and modes, and whether the
// program can use it, and if not why and what to do.
#include "base/jsonwriter.h"
#include "base/terminaltext.h"
#include "cli/commands.h"
#include "cli/portoptions.h"
#include "link/portcheck.h"
#include "link/portsystem.h"
#include "link/unitlock.h"

#include <ostream>

namespace vorn::cli {

namespace {

constexpr const char* kUsage = "Usage: vornctl ports [--json]\n";

const char* kindName(CandidateKind kind)
{
    switch (kind) {
    case CandidateKind::LptRow:
        return "lpt";
    case CandidateKind::OtherPort:
        return "port";
    case CandidateKind::UsbPrinter:
        return "usb-printer";
    case CandidateKind::PciCard:
        return "pci-card";
    }
    return "port";
}

}  // namespace

int cmdPorts(const Args& args, std::ostream& out, std::ostream& err)
{
    // The port options may stand on the line as for every command; the check
    // looks at every port whatever they say.
    Args rest = args;
    PortOptions options;
    std::string error;
    if (!parsePortOptions(rest, options, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 2;
    }
    bool json = false;
    for (const std::string& a : rest) {
        if (a == "--json") {
            json = true;
        } else {
            err << "vornctl ports: unknown argument '" << terminalSafe(a) << "'\n" << kUsage;
            return 2;
        }
    }

    HostPortSystem system;
    const PortCheck check = checkPorts(system, {portLockFolder(), std::nullopt, std::nullopt});
    if (json) {
        JsonWriter j(out);
        j.beginObject();
        j.field("usable", check.anyUsable());
        j.key("ports");
        j.beginArray();
        for (const PortCheckLine& line : check.lines) {
            j.beginObject();
            j.field("kind", kindName(line.kind));
            j.field("name", line.name);
            j.key("address");
            if (line.address.empty())
                j.null();
            else
                j.value(line.address);
            j.key("device");
            if (line.device.empty())
                j.null();
            else
                j.value(line.device);
            j.field("modes", line.modes);
            j.field("usable", line.usable);
            j.field("detail", line.detail);
            j.field("line", line.text());
            j.endObject();
        }
        j.endArray();
        j.key("summary");
        if (check.summary.empty())
            j.null();
        else
            j.value(check.summary);
        j.endObject();
    } else {
        for (const PortCheckLine& line : check.lines)
            out << terminalSafe(line.text()) << "\n";
        if (!check.summary.empty())
            out << terminalSafe(check.summary) << "\n";
    }
    out.flush();
    return check.anyUsable() ? 0 : 1;
}

}  // namespace vorn::cli
