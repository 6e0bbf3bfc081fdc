// vornctl units: every unit the history names, with its name, site and
// notes from the registry; units set stores those fields. Also the notes
// that the unit commands print about the unit in hand.
#include "cli/commands.h"
#include "cli/unitnotes.h"

#include "base/terminaltext.h"
#include "history/unitregistry.h"
#include "link/clockdrift.h"
#include "link/link.h"
#include "link/linkhistory.h"
#include "link/statustext.h"

#include <ostream>

namespace vorn::cli {

namespace {

constexpr const char* kUsage =
    "Usage: vornctl units [--csv]\n"
    "       vornctl units set SERIAL [--name NAME] [--site SITE] [--notes NOTES]\n";

int setUnit(const Args& args, std::ostream& out, std::ostream& err)
{
    if (args.empty() || args[0].starts_with("--")) {
        err << kUsage;
        return 2;
    }
    const std::string serial = args[0];
    UnitInfoChange change;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string a = args[i], value;
        if (const auto eq = a.find('='); a.starts_with("--") && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a.resize(eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            err << "vornctl: " << terminalSafe(a) << " needs a value\n" << kUsage;
            return 2;
        }
        std::optional<std::string>* slot = a == "--name" ? &change.name
                                           : a == "--site" ? &change.site
                                           : a == "--notes" ? &change.notes
                                                            : nullptr;
        if (!slot) {
            err << "vornctl: unknown argument '" << terminalSafe(a) << "'\n" << kUsage;
            return 2;
        }
        *slot = value;
    }
    if (!change.name && !change.site && !change.notes) {
        err << "vornctl: units set: give --name, --site or --notes\n" << kUsage;
        return 2;
    }
    if (const std::string refused = unitChangeProblem(serial, change); !refused.empty()) {
        err << "vornctl: units set: " << terminalSafe(refused) << "\n";
        return 2;
    }
    const std::string registry = unitRegistryPath(defaultHistoryPath());
    if (const std::string error = writeUnitChange(registry, serial, change); !error.empty()) {
        err << "vornctl: units set: " << terminalSafe(error) << "\n";
        return 1;
    }
    const UnitRegistry reg = readUnitRegistry(registry);
    const UnitInfo* u = reg.find(serial);
    out << "Unit " << terminalSafe(unitLabel(serial, u ? u->name : "")) << ": site '"
        << terminalSafe(u ? u->site : "") << "', notes '" << terminalSafe(u ? u->notes : "") << "'\n";
    return 0;
}

}  // namespace

int cmdUnits(const Args& args, std::ostream& out, std::ostream& err)
{
    if (!args.empty() && args[0] == "set")
        return setUnit(Args(args.begin() + 1, args.end()), out, err);
    bool csv = false;
    for (const std::string& a : args) {
        if (a == "--csv") {
            csv = true;
        } else {
            err << "vornctl: unknown argument '" << terminalSafe(a) << "'\n" << kUsage;
            return 2;
        }
    }
    const std::string path = historyPathOrSay(err);
    if (path.empty())
        return 1;
    std::vector<std::string> problems;
    const std::vector<UnitSummary> rows = readUnitTable(path, problems);
    for (const std::string& p : problems)
        err << "vornctl: " << terminalSafe(p) << "\n";
    if (csv) {
        out << unitsCsv(rows);
        return 0;
    }
    if (rows.empty()) {
        out << "No units in the history.\n";
        return 0;
    }
    // One block per unit: its fields, one to a line, only those it has.
    for (const UnitSummary& r : rows) {
        out << "Unit " << terminalSafe(unitLabel(r.info.serial, r.info.name)) << "\n";
        for (UnitColumn c : {UnitColumn::Site, UnitColumn::Product, UnitColumn::Project, UnitColumn::Image,
                             UnitColumn::Downloaded, UnitColumn::Drift, UnitColumn::Behind, UnitColumn::LastSeen,
                             UnitColumn::Notes}) {
            const std::string cell = unitCell(r, c);
            if (!cell.empty())
                out << "  " << unitColumnTitle(c) << ": " << terminalSafe(cell) << "\n";
        }
    }
    return 0;
}

void printUnitNotes(const Link& link, std::ostream& out, std::ostream& err)
{
    if (link.statusReads() == 0)
        return;
    const std::string serial = serialText(link.unitStatus());
    const std::string name = registeredUnitName(link, serial);
    if (!name.empty())
        out << "Unit: " << terminalSafe(unitLabel(serial, name)) << "\n";
    if (const auto& drift = link.clockDrift()) {
        out << "Clock drift: " << clockDriftText(*drift) << "\n";
        if (clockDriftTooLarge(*drift))
            err << "vornctl: " << clockDriftWarning(*drift) << " " << kClockSyncAdvice << "\n";
    }
}

}  // namespace vorn::cli
