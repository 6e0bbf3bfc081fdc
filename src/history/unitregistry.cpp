/*
 * Keeps the names, sites and notes of units in a file of JSON lines and joins them with the
 * history into a table of units. Changes are checked and appended by writeUnitChange(), and
 * readUnitRegistry() replays them in file order, so a later value replaces an earlier one.
 * UnitTable folds history entries into one summary per serial number, and rows() lays the
 * registry's fields over these and works out each project's state. readUnitTable() runs the whole
 * path, and unitCell() and unitsCsv() turn its rows into text.
 */
#include "history/unitregistry.h"

#include "base/civildate.h"
#include "base/fileerror.h"
#include "base/jsonreader.h"
#include "base/jsonwriter.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/sha256.h"
#include "base/utf8.h"
#include "history/historyfile.h"
#include "base/translatable.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cctype>

namespace vorn {

namespace {

const JsonLimits kRegistryLineLimits{kMaxHistoryLine, 2, 16};

// The fields a change may set: each one's key in the file, its place in the
// change and its longest length.
struct UnitField {
    std::string_view key;
    std::optional<std::string> UnitInfoChange::*value;
    std::size_t maxLength;
};
// The reader, the check and the writer all loop over this table, reaching each value as
// change.*field.value. UnitRegistry::apply() names its fields itself, so a new row here needs a
// matching step there.
constexpr UnitField kUnitFields[] = {
    {"name", &UnitInfoChange::name, kMaxUnitNameLength},
    {"site", &UnitInfoChange::site, kMaxUnitNameLength},
    {"notes", &UnitInfoChange::notes, kMaxUnitNotesLength},
};

// Why a unit's name, site or notes are refused (the field's key before each).
constexpr std::string_view kSerialLength = VORN_TR_NOOP("vorn", "a serial number has 1 to 24 digits");
constexpr std::string_view kSerialDigits = VORN_TR_NOOP("vorn", "a serial number has only digits");
constexpr std::string_view kNotUtf8 = VORN_TR_NOOP("vorn", " is not UTF-8 text");
constexpr std::string_view kControlCharacter = VORN_TR_NOOP("vorn", " holds a control character");
constexpr std::string_view kLongerThan = VORN_TR_NOOP("vorn", " is longer than ");
constexpr std::string_view kCharacter = VORN_TR_NOOP("vorn", "character");
constexpr std::string_view kCharacters = VORN_TR_NOOP("vorn", "characters");
constexpr std::string_view kNoRegistry =
    VORN_TR_NOOP("vorn", "no unit registry: neither XDG_STATE_HOME nor HOME names a folder");
constexpr std::string_view kRegistryNotWritten = VORN_TR_NOOP("vorn", "the unit registry could not be written to ");

// The count with its noun, singular only for 1: "1 character", but "80 characters" and "0
// characters".
std::string ending(std::size_t n, std::string_view one, std::string_view many)
{
    return std::to_string(n) + " " + localText(n == 1 ? one : many);
}

}  // namespace

// "/data/history.jsonl" gives "/data/units.jsonl". A bare file name without a slash gives an empty
// path, which readUnitRegistry() takes as an empty registry and writeUnitChange() refuses.
std::string unitRegistryPath(const std::string& historyPath)
{
    const std::size_t slash = historyPath.rfind('/');
    if (historyPath.empty() || slash == std::string::npos)
        return {};
    return historyPath.substr(0, slash + 1) + "units.jsonl";
}

// Serial numbers stay text throughout, so leading zeros count: "007" and "7" are two units.
std::string unitSerialProblem(std::string_view serial)
{
    if (serial.empty() || serial.size() > 24)
        return localText(kSerialLength);
    for (char c : serial)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return localText(kSerialDigits);
    return {};
}

// Walks the text one UTF-8 sequence at a time, so the limit counts code points and not bytes: "é"
// takes two bytes but adds one to chars. The length is tested last, so bad encoding or a control
// character is reported before excess length.
std::string unitFieldProblem(std::string_view label, std::string_view value, std::size_t maxLength)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < value.size(); ++chars) {
        char32_t cp = 0;
        const std::size_t n = utf8Sequence(value, i, cp);
        if (n == 0)
            return std::string(label) + localText(kNotUtf8);
        // Refuses both control ranges and DEL; tab and newline fall in the first, so notes are a
        // single line.
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0))
            return std::string(label) + localText(kControlCharacter);
        i += n;
    }
    if (chars > maxLength)
        return std::string(label) + localText(kLongerThan) + ending(maxLength, kCharacter, kCharacters);
    return {};
}

// Makes the unit on its first mention, then copies only the fields that are set. After {name "Hall
// A"}, a change with just a site keeps the name, while one with an empty name clears it.
void UnitRegistry::apply(const std::string& serial, const UnitInfoChange& change)
{
    UnitInfo& u = units_[serial];
    u.serial = serial;
    if (change.name)
        u.name = *change.name;
    if (change.site)
        u.site = *change.site;
    if (change.notes)
        u.notes = *change.notes;
}

const UnitInfo* UnitRegistry::find(const std::string& serial) const
{
    const auto it = units_.find(serial);
    return it == units_.end() ? nullptr : &it->second;
}

// Returns a copy, so it can be called on a temporary registry, as otherProjectNotice() does. An
// unknown unit and one without a name both give an empty string.
std::string UnitRegistry::nameOf(const std::string& serial) const
{
    const UnitInfo* u = find(serial);
    return u ? u->name : std::string();
}

// Reads the file in 64 KiB chunks, cuts them into lines and applies each good line as it comes.
// Trouble is reported in the result: error for the file as a whole, notes for single lines. What
// was applied before a read error stays.
UnitRegistry readUnitRegistry(const std::string& path)
{
    UnitRegistry reg;
    if (path.empty())
        return reg;
    int error = 0;
    const int raw = tryOpenRegular(path, O_RDONLY, error);
    if (raw < 0) {
        if (error != ENOENT)
            reg.error = path + ": " + openErrorText(error);
        return reg;
    }
    Fd fd(raw);
    std::size_t lineNo = 0, skipped = 0;
    // Counts every line it is given but keeps a limited number of notes, so a badly damaged file
    // cannot flood the list. With a limit of 5, 8 skipped lines would give 5 notes and a closing
    // "(and 3 more lines skipped)".
    auto skip = [&](const std::string& why) {
        if (++skipped <= kMaxHistoryNotes)
            reg.notes.push_back("line " + std::to_string(lineNo) + " skipped: " + why);
    };
    auto line = [&](std::string_view text) {
        ++lineNo;
        // Blank lines are passed over without a note, but they have been counted, so the numbers
        // in later notes match the file.
        if (text.find_first_not_of(" \t\r") == std::string_view::npos)
            return;
        const JsonParse p = parseJson(text, kRegistryLineLimits);
        if (!p.ok || p.value.type != JsonValue::Type::Object)
            return skip("not a JSON object");
        const JsonValue* serial = p.value.find("serial");
        if (!serial || serial->type != JsonValue::Type::String || !unitSerialProblem(serial->text).empty())
            return skip("no serial number");
        // Fields are gathered here first and applied together, so a line with one bad field
        // changes nothing. Keys outside kUnitFields, such as the time the writer adds, are
        // ignored.
        UnitInfoChange change;
        for (const UnitField& field : kUnitFields) {
            const JsonValue* v = p.value.find(field.key);
            if (!v)
                continue;
            if (v->type != JsonValue::Type::String || !unitFieldProblem(field.key, v->text, field.maxLength).empty())
                return skip(std::string(field.key) + " is not a text this program writes");
            change.*field.value = v->text;
        }
        reg.apply(serial->text, change);
    };
    // Holds the start of a line whose end has not been read yet. If one chunk ends with 40 bytes
    // of a line and the next begins with its last 20, the 60 are joined here before parsing.
    std::string partial;
    bool overlong = false;
    std::vector<char> buf(64 * 1024);
    for (;;) {
        const auto got = readUpTo(fd.get(), buf.data(), buf.size());
        if (!got) {
            reg.error = path + ": " + openErrorText(errno);
            break;
        }
        if (*got == 0)
            break;
        std::string_view bytes(buf.data(), *got);
        while (!bytes.empty()) {
            const std::size_t nl = bytes.find('\n');
            const std::string_view piece = bytes.substr(0, nl);
            // Once a line passes the limit its text is dropped and the rest is discarded up to the
            // newline, so memory stays bounded however long the line is. A line of exactly
            // kMaxHistoryLine bytes still passes.
            if (!overlong && partial.size() + piece.size() > kMaxHistoryLine) {
                overlong = true;
                partial.clear();
            }
            if (!overlong)
                partial.append(piece);
            if (nl == std::string_view::npos)
                break;
            if (overlong) {
                // line() is not called for an overlong line, so it is counted here to keep the
                // numbering right.
                ++lineNo;
                skip("too long");
                overlong = false;
            } else {
                line(partial);
            }
            partial.clear();
            bytes.remove_prefix(nl + 1);
        }
    }
    // The last line may lack its newline and is still read.
    if (!partial.empty() && !overlong)
        line(partial);
    if (skipped > kMaxHistoryNotes)
        reg.notes.push_back("(and " + std::to_string(skipped - kMaxHistoryNotes) + " more lines skipped)");
    return reg;
}

std::string unitChangeProblem(const std::string& serial, const UnitInfoChange& change)
{
    if (std::string why = unitSerialProblem(serial); !why.empty())
        return why;
    for (const UnitField& field : kUnitFields)
        if (const auto& value = change.*field.value)
            if (std::string why = unitFieldProblem(field.key, *value, field.maxLength); !why.empty())
                return why;
    return {};
}

// Nothing is written unless the whole change passes the checks the reader applies, so a line
// written here is not skipped for its serial number or fields when read back.
std::string writeUnitChange(const std::string& path, const std::string& serial, const UnitInfoChange& change)
{
    if (std::string why = unitChangeProblem(serial, change); !why.empty())
        return why;
    if (path.empty())
        return localText(kNoRegistry);
    std::string line = "{\"serial\":" + jsonQuote(serial) + ",\"time\":" + jsonQuote(isoUtc(unixNowMs()));
    for (const UnitField& field : kUnitFields)
        if (const auto& value = change.*field.value)
            line += "," + jsonQuote(field.key) + ":" + jsonQuote(*value);
    line += '}';
    int error = 0;
    if (!appendLockedLine(path, line, error))
        return localText(kRegistryNotWritten) + path + ": " + openErrorText(error);
    return {};
}

std::string unitLabel(const std::string& serial, const std::string& name)
{
    return name.empty() ? serial : serial + " (" + name + ")";
}

// Gives the source texts, untranslated. Current reads "no" because the column answers whether the
// unit is behind.
std::string_view projectStateText(ProjectState state)
{
    switch (state) {
    case ProjectState::None: return "";
    case ProjectState::Current: return VORN_TR_NOOP("vorn", "no");
    case ProjectState::Behind: return VORN_TR_NOOP("vorn", "behind");
    case ProjectState::Missing: return VORN_TR_NOOP("vorn", "file missing");
    }
    return "";
}

// Folds one entry into its unit's summary. Entries without a valid serial number make no row, and
// an entry with no product code leaves the known one in place.
void UnitTable::add(const HistoryEntry& e)
{
    if (e.unit.serial.empty() || !unitSerialProblem(e.unit.serial).empty())
        return;
    UnitSummary& u = units_[e.unit.serial];
    u.info.serial = e.unit.serial;
    if (!e.unit.product.empty())
        u.product = e.unit.product;
    // Times are compared as text, which for ISO times of one format is also their order in time.
    if (e.time > u.lastSeen)
        u.lastSeen = e.time;
    const bool ok = e.result == historyresult::kOk;
    // A measured drift wins whatever the operation or its result. Otherwise a successful clock set
    // makes it 0, and a successful clock zero makes it unknown, which shows as an empty cell.
    if (e.clockDriftS)
        u.clockDriftS = e.clockDriftS;
    else if (ok && e.operation == historyop::kClockSet)
        u.clockDriftS = 0;  // set from the PC's clock
    else if (ok && e.operation == historyop::kClockZero)
        u.clockDriftS.reset();
    // A failed download leaves the previous project in place. With equal start times the entry
    // added later wins.
    if (ok && e.operation == historyop::kDownload && e.time >= u.lastDownloadTime) {
        u.lastProject = e.project;
        u.lastImageSha256 = e.imageSha256;
        u.lastDownloadTime = e.time;
        u.lastProjectSha256 = e.projectSha256;
        // A start of 18:20:05.120 and a duration of 30000 ms give an end of 18:20:35.120; a
        // negative duration counts as 0.
        u.lastDownloadEndMs = parseIsoUtc(e.time).value_or(0) + std::max<std::int64_t>(e.durationMs, 0);
    }
}

const UnitSummary* UnitTable::find(const std::string& serial) const
{
    const auto it = units_.find(serial);
    return it == units_.end() ? nullptr : &it->second;
}

// Works on a copy, so the table can go on collecting afterwards. Units known only to the registry
// get a row too, with no project and so no state. The order is that of text: "10" comes before
// "9".
std::vector<UnitSummary> UnitTable::rows(const UnitRegistry& registry) const
{
    std::map<std::string, UnitSummary> all = units_;
    for (const auto& [serial, info] : registry.units()) {
        all[serial].info = info;
    }
    std::vector<UnitSummary> out;
    out.reserve(all.size());
    // One look at each project file, however many units hold it.
    std::map<std::pair<std::string, std::string>, ProjectState> seen;
    for (auto& [serial, row] : all) {
        row.info.serial = serial;
        if (!row.lastProject.empty()) {
            const auto key = std::make_pair(row.lastProject, row.lastProjectSha256);
            auto it = seen.find(key);
            // With a digest, path and digest settle the state, so units sharing both have the file
            // hashed once. Without one the state also depends on when this unit's download ended,
            // so it is worked out again for each row.
            if (it == seen.end() || row.lastProjectSha256.empty())
                it = seen.insert_or_assign(key, projectState(row)).first;
            row.state = it->second;
        }
        out.push_back(std::move(row));
    }
    return out;
}

// Tests in order: no project, no regular file at the path, then the digest, and the file time only
// when no digest was recorded. With a digest, a file saved again with the same content stays
// Current.
ProjectState projectState(const UnitSummary& row)
{
    if (row.lastProject.empty())
        return ProjectState::None;
    struct stat st {};
    if (::stat(row.lastProject.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return ProjectState::Missing;
    if (!row.lastProjectSha256.empty()) {
        try {
            return sha256OfFile(row.lastProject) == row.lastProjectSha256 ? ProjectState::Current
                                                                           : ProjectState::Behind;
        } catch (const FileError&) {
            // The file can disappear or refuse to be read after stat() succeeded.
            return ProjectState::Missing;
        }
    }
    // A line written before downloads recorded the file's digest: the file
    // changed when it was written after the download had ended (the download
    // itself saves the project's stamp before it ends).
    const std::int64_t mtimeMs = std::int64_t(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    // Allows one second beyond the download's end: for an end at 5000 ms, a file time of 6000 is
    // Current and 6001 is Behind.
    return mtimeMs > row.lastDownloadEndMs + 1000 ? ProjectState::Behind : ProjectState::Current;
}

// The first 19 characters must parse as a full date and time, so the fixed positions read below
// exist. In "2026-12-16T18:20:05.120Z", num(0, 4) is 2026 and num(11, 2) is 18, and the fraction
// adds 100 + 20 + 0 ms. Without three digits after a point the milliseconds are 0.
std::optional<std::int64_t> parseIsoUtc(std::string_view t)
{
    const std::optional<std::string> date = parseSinceDate(t.substr(0, std::min<std::size_t>(t.size(), 19)));
    if (!date || date->size() != 19)
        return std::nullopt;
    auto num = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i)
            v = v * 10 + ((*date)[i] - '0');
        return v;
    };
    std::int64_t ms = secondsFromCivil(num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)) * 1000;
    if (t.size() >= 23 && t[19] == '.' && std::isdigit(static_cast<unsigned char>(t[20]))
        && std::isdigit(static_cast<unsigned char>(t[21])) && std::isdigit(static_cast<unsigned char>(t[22])))
        ms += (t[20] - '0') * 100 + (t[21] - '0') * 10 + (t[22] - '0');
    return ms;
}

// Entries go from the parser straight into the table. Problems do not stop the work: rows come
// back from whatever could be read, with the history's problems listed before the registry's.
std::vector<UnitSummary> readUnitTable(const std::string& historyPath, std::vector<std::string>& problems)
{
    UnitTable table;
    HistoryParser parser;
    parser.setSink([&](HistoryEntry&& e) { table.add(e); });
    const std::string error = historyPath.empty() ? std::string() : readHistoryInto(historyPath, parser);
    for (const std::string& note : historyNotes(parser.result()))
        problems.push_back(historyPath + ": " + note);
    if (!error.empty())
        problems.push_back("the history cannot be read: " + error);
    const std::string registryPath = unitRegistryPath(historyPath);
    UnitRegistry registry = readUnitRegistry(registryPath);
    for (const std::string& note : registry.notes)
        problems.push_back(registryPath + ": " + note);
    if (!registry.error.empty())
        problems.push_back("the unit registry cannot be read: " + registry.error);
    return table.rows(registry);
}

std::string_view unitColumnTitle(UnitColumn c)
{
    // Indexed by the enum's value, so the titles must stay in the order of UnitColumn.
    static constexpr std::string_view kTitles[kUnitColumnCount] = {
        VORN_TR_NOOP("vorn", "Serial Number"),
        VORN_TR_NOOP("vorn", "Name"),
        VORN_TR_NOOP("vorn", "Site"),
        VORN_TR_NOOP("vorn", "Product Code"),
        VORN_TR_NOOP("vorn", "Last Project"),
        VORN_TR_NOOP("vorn", "Image SHA-256"),
        VORN_TR_NOOP("vorn", "Downloaded (UTC)"),
        VORN_TR_NOOP("vorn", "Clock Drift (s)"),
        VORN_TR_NOOP("vorn", "Behind"),
        VORN_TR_NOOP("vorn", "Last Seen (UTC)"),
        VORN_TR_NOOP("vorn", "Notes")};
    return kTitles[static_cast<int>(c)];
}

std::string unitCell(const UnitSummary& r, UnitColumn c)
{
    switch (c) {
    case UnitColumn::Serial: return r.info.serial;
    case UnitColumn::Name: return r.info.name;
    case UnitColumn::Site: return r.info.site;
    case UnitColumn::Product: return r.product;
    case UnitColumn::Project: return r.lastProject;
    case UnitColumn::Image: return r.lastImageSha256;
    case UnitColumn::Downloaded: return r.lastDownloadTime;
    // Keeps an unknown drift, an empty cell, apart from a drift of 0.
    case UnitColumn::Drift: return r.clockDriftS ? std::to_string(*r.clockDriftS) : std::string();
    case UnitColumn::Behind: return std::string(projectStateText(r.state));
    case UnitColumn::LastSeen: return r.lastSeen;
    case UnitColumn::Notes: return r.info.notes;
    }
    return {};
}

// The title row is written even without units. Titles and cells alike go through historyCsvCell(),
// and the comma goes before each cell but the first.
std::string unitsCsv(const std::vector<UnitSummary>& rows)
{
    std::string out;
    for (int c = 0; c < kUnitColumnCount; ++c)
        out += (c ? "," : "") + historyCsvCell(std::string(unitColumnTitle(static_cast<UnitColumn>(c))));
    out += "\r\n";
    for (const UnitSummary& r : rows) {
        for (int c = 0; c < kUnitColumnCount; ++c)
            out += (c ? "," : "") + historyCsvCell(unitCell(r, static_cast<UnitColumn>(c)));
        out += "\r\n";
    }
    return out;
}

std::string otherProjectNotice(const std::string& historyPath, const std::string& serial,
                               const std::string& projectPath)
{
    if (historyPath.empty() || serial.empty())
        return {};
    UnitTable table;
    HistoryParser parser;
    // Only this unit's entries are added, so the table holds one row at most.
    parser.setSink([&](HistoryEntry&& e) {
        if (e.unit.serial == serial)
            table.add(e);
    });
    readHistoryInto(historyPath, parser);
    const UnitSummary* u = table.find(serial);
    // historyProjectPath() gives the path the form OperationRecord stored it in, so like is
    // compared with like.
    if (!u || u->lastProject.empty() || u->lastProject == historyProjectPath(projectPath))
        return {};
    // The registry's present name is used, not the one recorded with the download.
    const std::string name = readUnitRegistry(unitRegistryPath(historyPath)).nameOf(serial);
    return "Unit " + unitLabel(serial, name) + " holds " + u->lastProject + ", written "
           + historyMinuteText(u->lastDownloadTime) + ".";
}

}  // namespace vorn
