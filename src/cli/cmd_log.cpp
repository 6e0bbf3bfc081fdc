// vornctl log: the programming history, as a table or as CSV.
#include "cli/commands.h"

#include "base/terminaltext.h"
#include "history/historyfile.h"
#include "history/unitregistry.h"

#include <ostream>

namespace vorn::cli {

namespace {

// Prints the programming history as a padded table or as CSV, filtered by unit serial and start
// time. cmdLog turns the arguments into one HistoryFilter, finds the history path, and gives a
// HistoryParser a sink that tests, formats and writes an entry as it is parsed. The sink must be
// set before readHistoryInto runs, and the counters it updates choose the closing message. Wrong
// arguments give exit status 2; a missing path or a failed read gives 1.
std::string padded(std::string s, std::size_t width)
{
    if (s.size() < width)
        s.resize(width, ' ');
    return s;
}

}  // namespace

// An empty return means that the reason is already on err, so the caller only has to stop.
std::string historyPathOrSay(std::ostream& err)
{
    const std::string path = defaultHistoryPath();
    if (path.empty())
        err << "vornctl: no history: neither XDG_STATE_HOME nor HOME names a folder\n";
    return path;
}

int cmdLog(const Args& args, std::ostream& out, std::ostream& err)
{
    static constexpr const char* kUsage = "Usage: vornctl log [--csv] [--unit SERIAL] [--since DATE]\n";
    bool csv = false;
    HistoryFilter filter;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        const bool wantsValue = a == "--unit" || a == "--since" || a.starts_with("--unit=") || a.starts_with("--since=");
        if (wantsValue) {
            // The equals form is cut in two so that the comparisons below see a bare option name:
            // "--unit=A7" becomes a = "--unit" and value = "A7". Otherwise ++i consumes the next
            // argument, even one that starts with a dash.
            if (const auto eq = a.find('='); eq != std::string::npos) {
                value = a.substr(eq + 1);
                a.resize(eq);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                err << "vornctl: " << a << " needs a value\n" << kUsage;
                return 2;
            }
        }
        if (a == "--csv") {
            csv = true;
        } else if (a == "--unit") {
            filter.serial = value;
        } else if (a == "--since") {
            const auto since = parseSinceDate(value);
            if (!since) {
                err << "vornctl: --since wants a date YYYY-MM-DD (optionally THH:MM[:SS], UTC), not '"
                    << terminalSafe(value) << "'\n";
                return 2;
            }
            filter.since = *since;
        } else {
            err << "vornctl: unknown argument '" << terminalSafe(a) << "'\n" << kUsage;
            return 2;
        }
    }
    const std::string path = historyPathOrSay(err);
    if (path.empty())
        return 1;
    // The lines go out as the operations are read, so that a long history
    // is never held whole.
    std::size_t total = 0, shown = 0;
    std::string line;
    if (csv)
        out << historyCsvHeader();
    HistoryParser parser;
    parser.setSink([&](HistoryEntry&& e) {
        ++total;
        if (!matches(e, filter))
            return;
        ++shown;
        if (csv) {
            out << historyCsvLine(e);
            return;
        }
        line.clear();
        line += padded(e.time, 25);
        line += padded(e.operation, 11);
        line += padded(e.result, 11);
        line += padded(e.unit.serial.empty() ? "-" : unitLabel(e.unit.serial, e.unit.name), 18);
        line += e.project;
        if (!e.reason.empty())
            line += (e.project.empty() ? "" : "  ") + std::string("(") + e.reason + ")";
        // With no project and no reason the line would end in the padding of the unit column,
        // which is cut here.
        line.erase(line.find_last_not_of(' ') + 1);
        out << terminalSafe(line) << '\n';
    });
    // Entries parsed before a failure are already printed, so an error can follow a partial
    // listing.
    const std::string error = readHistoryInto(path, parser);
    out << std::flush;
    for (const std::string& note : historyNotes(parser.result()))
        err << "vornctl: " << terminalSafe(path) << ": " << terminalSafe(note) << "\n";
    if (!error.empty()) {
        err << "vornctl: the history cannot be read: " << terminalSafe(error) << "\n";
        return 1;
    }
    // With total 0 the text ends at "history."; when the filter refused every entry it ends in
    // "history match." CSV output stays a bare header.
    if (!csv && shown == 0)
        out << "No operations in the history" << (total == 0 ? "" : " match") << ".\n";
    return 0;
}

}  // namespace vorn::cli
