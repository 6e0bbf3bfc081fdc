// The unit registry: a name, a site and notes for each unit, keyed by its
// serial number, in units.jsonl beside the history. Each change is one JSON
// line appended under the history's lock, carrying only the fields it sets,
// so that two programs setting fields at once never lose each other's
// change; reading takes each field's last value.
//
// With the history it gives the table of units: every unit seen, what it
// last received and whether that project file has changed since.
#pragma once

#include "history/history.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Longest name and site, and longest notes, in characters of UTF-8.
inline constexpr std::size_t kMaxUnitNameLength = 80;
inline constexpr std::size_t kMaxUnitNotesLength = 1000;

struct UnitInfo {
    std::string serial, name, site, notes;
    bool operator==(const UnitInfo&) const = default;
};

// The fields one change sets; the others stay as they were.
struct UnitInfoChange {
    std::optional<std::string> name, site, notes;
};

// units.jsonl in the history file's folder; empty without a history path.
std::string unitRegistryPath(const std::string& historyPath);

// Why serial is no serial number as the status report shows it (up to 24
// digits); empty when it is one.
std::string unitSerialProblem(std::string_view serial);
// Why a field's value cannot be stored (not UTF-8, a control character, too
// long); empty when it can. label names the field in the text.
std::string unitFieldProblem(std::string_view label, std::string_view value, std::size_t maxLength);

class UnitRegistry {
public:
    // Applies one change (the reader's and the tests' way in).
    void apply(const std::string& serial, const UnitInfoChange& change);
    const UnitInfo* find(const std::string& serial) const;
    std::string nameOf(const std::string& serial) const;
    const std::map<std::string, UnitInfo>& units() const { return units_; }

    std::vector<std::string> notes;  // lines skipped, as the history's notes
    std::string error;               // the file could not be read (a missing file is no error)

private:
    std::map<std::string, UnitInfo> units_;
};

// Reads the registry; a missing file reads as empty. Damaged lines are
// skipped with a note.
UnitRegistry readUnitRegistry(const std::string& path);
// Why the change cannot be stored for serial (the serial number or a field
// is refused); empty when it can.
std::string unitChangeProblem(const std::string& serial, const UnitInfoChange& change);
// Checks serial and the change and appends it to the registry at path.
// Returns why it was refused or could not be written, or "".
std::string writeUnitChange(const std::string& path, const std::string& serial, const UnitInfoChange& change);

// How a message names a unit: "00012345 (Hall A)", or the serial alone when
// it has no name.
std::string unitLabel(const std::string& serial, const std::string& name);

// Whether the project last downloaded to a unit is still the file on disk.
enum class ProjectState { None, Current, Behind, Missing };
// "", "no", "behind", "file missing": the Behind column's texts.
std::string_view projectStateText(ProjectState state);

// One row of the units table.
struct UnitSummary {
    UnitInfo info;
    std::string product;
    std::string lastSeen;         // start of the last operation that named the unit
    std::string lastProject;      // the last successful download's project file
    std::string lastImageSha256;
    std::string lastDownloadTime;  // its start
    std::string lastProjectSha256;
    std::int64_t lastDownloadEndMs = 0;  // its end, ms since 1970
    std::optional<std::int64_t> clockDriftS;  // the last drift read (0 after a clock set)
    ProjectState state = ProjectState::None;
};

// Collects the units from history entries fed in the order they started.
class UnitTable {
public:
    void add(const HistoryEntry& e);
    // The rows, by serial: every unit the history names and every unit the
    // registry knows, with the registry's fields and the project's state.
    std::vector<UnitSummary> rows(const UnitRegistry& registry) const;
    const UnitSummary* find(const std::string& serial) const;

private:
    std::map<std::string, UnitSummary> units_;
};

// The project state of a row: by the project file's SHA-256 when the
// download recorded it, else by the file's modification time.
ProjectState projectState(const UnitSummary& row);

// Milliseconds since 1970 from a history time ("2026-12-16T18:20:05.120Z");
// nothing when the text is no such time.
std::optional<std::int64_t> parseIsoUtc(std::string_view text);

// Reads the history and the registry beside it into rows; errors and notes
// go to problems.
std::vector<UnitSummary> readUnitTable(const std::string& historyPath, std::vector<std::string>& problems);

// The columns of the units table and of its CSV.
enum class UnitColumn { Serial, Name, Site, Product, Project, Image, Downloaded, Drift, Behind, LastSeen, Notes };
inline constexpr int kUnitColumnCount = 11;
std::string_view unitColumnTitle(UnitColumn c);
std::string unitCell(const UnitSummary& row, UnitColumn c);
// The table as CSV by the history's rule (CRLF, no formulas, no control characters).
std::string unitsCsv(const std::vector<UnitSummary>& rows);

// What the history says about a unit that is about to be erased for
// projectPath: "Unit 00012345 (Hall A) holds /srv/old.psf, written
// 2026-12-16 18:20 UTC." when its last download was another project; empty
// otherwise (no history, no download, the same project).
std::string otherProjectNotice(const std::string& historyPath, const std::string& serial,
                               const std::string& projectPath);

}  // namespace vorn
