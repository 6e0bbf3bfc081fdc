/*
 * Reads the history file back into entries and prepares them for display, search and export.
 * readHistoryInto feeds the file in blocks to HistoryParser, which cuts lines, parses them and
 * joins the two lines of an operation by id. Entries wait in held_ until handOut passes them, in
 * the order they first appeared, to the sink or into read_. Damaged lines are counted and noted,
 * and reading goes on. finish has to follow the last feed, or the last unended line and the held
 * entries are lost.
 */
#include "history/historyfile.h"

#include "history/unitregistry.h"

#include "base/civildate.h"
#include "base/jsonreader.h"
#include "base/posixfile.h"
#include "base/regularfile.h"
#include "base/terminaltext.h"
#include "base/translatable.h"

#include <fcntl.h>

#include <algorithm>
#include <cctype>

namespace vorn {

namespace {

// What one line may hold: a flat object of strings and whole numbers.
const JsonLimits kLineLimits{kMaxHistoryLine, 2, 64};

// Fails on a wrong type alone, and then leaves out as it was and names the field in why, which
// becomes the note for the skipped line.
bool takeString(const JsonValue& obj, std::string_view key, std::string& out, std::string& why)
{
    const JsonValue* v = obj.find(key);
    if (!v)
        return true;  // a field a line lacks stays empty
    if (v->type != JsonValue::Type::String) {
        why = std::string(key) + " is " + jsonTypeName(v->type);
        return false;
    }
    out = v->text;
    return true;
}

template <typename T>
bool takeNumber(const JsonValue& obj, std::string_view key, T& out, std::int64_t lo, std::int64_t hi,
                std::string& why)
{
    // A missing field leaves out unchanged, so the caller's starting value stands for "not given".
    // The range check comes before the cast and has to fit T: with a limit of 0xFFFF, 70000 is
    // refused rather than cut down.
    const JsonValue* v = obj.find(key);
    if (!v)
        return true;
    if (v->type != JsonValue::Type::Number || !v->fitsInt64 || v->intValue < lo || v->intValue > hi) {
        why = std::string(key) + " is not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        return false;
    }
    out = static_cast<T>(v->intValue);
    return true;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    // Works byte by byte. The cast matters because tolower is undefined for a negative char, which
    // bytes above 127 can be.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool contains(const std::string& haystack, const std::string& lowerNeedle)
{
    // The needle must be in lower case already; matches lowers it once and then tries it on
    // several fields.
    return lower(haystack).find(lowerNeedle) != std::string::npos;
}

// A plain decimal number, such as a drift of "-90": a spreadsheet reads it
// as a number and never as a formula.
bool plainNumber(const std::string& s)
{
    // At most one sign, one point and at least one digit: "-90" and "+1.5" pass, while "-",
    // "1.2.3" and "-1e5" do not.
    std::size_t i = (s.starts_with('-') || s.starts_with('+')) ? 1 : 0;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i])))
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

}  // namespace

// A cell of the CSV: control characters shown as \xNN by the terminal's
// rule (line breaks kept, then quoted), so that neither a terminal nor a
// spreadsheet takes them as commands; and a cell that a spreadsheet would
// run as a formula (starting with =, +, - or @; a leading tab or carriage
// return is shown as \xNN already) starts with an apostrophe, which shows it
// as text.

std::string historyCsvCell(const std::string& raw)
{
    std::string s = terminalSafeLines(raw);
    // Tested after the control characters are replaced, so the first character is the one the cell
    // will show. "-90" stays as it is, "-A1" becomes "'-A1".
    if (!s.empty() && std::string_view("=+-@").find(s[0]) != std::string_view::npos && !plainNumber(s))
        s.insert(0, 1, '\'');
    if (s.find_first_of(",\"\r\n") == std::string::npos)
        return s;
    // Quotes inside a quoted cell are doubled: a"b becomes "a""b".
    std::string out = "\"";
    for (char c : s) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

void HistoryParser::skip(std::string_view why)
{
    // The count goes on after the notes are full, so historyNotes can tell how many lines went
    // without one.
    ++read_.skippedLines;
    if (read_.notes.size() < kMaxHistoryNotes)
        read_.notes.push_back("line " + std::to_string(lineNo_) + " skipped: " + std::string(why));
}

void HistoryParser::line(std::string_view text)
{
    // Counted before the checks, so blank and refused lines keep the numbers in the notes equal to
    // those in the file.
    ++lineNo_;
    if (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    if (text.find_first_not_of(" \t") == std::string_view::npos)
        return;  // blank lines carry nothing
    const JsonParse p = parseJson(text, kLineLimits);
    if (!p.ok)
        return skip("not JSON (" + p.message() + ")");
    const JsonValue& v = p.value;
    if (v.type != JsonValue::Type::Object)
        return skip("not an object");
    std::string event, why;
    HistoryEntry e;
    // A new entry starts as "unfinished"; cleared, it shows below whether the line brought a
    // result of its own.
    e.result.clear();
    std::int64_t duration = -1;
    // Wider than any two dates a unit's clock and the PC's can show.
    constexpr std::int64_t kMaxDrift = std::int64_t(1) << 40;
    // One past the largest value accepted, so it can only mean that the field was missing. A drift
    // of 0 is a real reading and could not serve for that.
    std::int64_t drift = kMaxDrift + 1;
    // The chain stops at the first bad field, so why describes that one. One bad field drops the
    // whole line.
    const bool ok = takeString(v, "event", event, why) && takeString(v, "id", e.id, why)
                    && takeString(v, "time", e.time, why) && takeString(v, "version", e.version, why)
                    && takeString(v, "operation", e.operation, why) && takeString(v, "port", e.port, why)
                    && takeString(v, "backend", e.backend, why) && takeString(v, "product", e.unit.product, why)
                    && takeString(v, "serial", e.unit.serial, why) && takeString(v, "firmware", e.unit.firmware, why)
                    && takeNumber(v, "memoryKB", e.unit.memoryKB, 0, 0xFFFF, why)
                    && takeString(v, "name", e.unit.name, why) && takeString(v, "project", e.project, why)
                    && takeString(v, "projectSha256", e.projectSha256, why)
                    && takeNumber(v, "clockDriftS", drift, -kMaxDrift, kMaxDrift, why)
                    && takeString(v, "imageSha256", e.imageSha256, why)
                    && takeNumber(v, "imageBytes", e.imageBytes, 0, std::int64_t(1) << 40, why)
                    && takeNumber(v, "stamp", e.stamp, 0, 0xFFFF, why)
                    && takeNumber(v, "durationMs", duration, -1, std::int64_t(1) << 40, why)
                    && takeString(v, "result", e.result, why) && takeString(v, "reason", e.reason, why);
    if (!ok)
        return skip(why);
    if (e.id.empty())
        return skip("no id");
    if (e.operation.empty())
        return skip("no operation");
    if (drift <= kMaxDrift)
        e.clockDriftS = drift;
    if (event == "started") {
        // The first start wins; a repeated id must not add a second entry or move the index of the
        // first.
        if (byId_.count(e.id))
            return skip("a second start of operation " + e.id);
        e.result = std::string(historyresult::kUnfinished);
        e.durationMs = -1;
        // The index counts from the first entry of the file, not of held_, so it stays right when
        // entries leave the front. With 10 handed out and 3 held, the new one gets 13 and is found
        // at held_[13 - 10].
        byId_.emplace(e.id, handedOut_ + held_.size());
        held_.push_back(std::move(e));
    } else if (event == "finished") {
        if (e.result.empty())
            return skip("a finished line without a result");
        e.durationMs = duration;
        auto it = byId_.find(e.id);
        if (it == byId_.end()) {
            // Its start was lost or cut off: the finished line says it all.
            byId_.emplace(e.id, handedOut_ + held_.size());
            held_.push_back(std::move(e));
        } else if (it->second < handedOut_) {
            // The entry has already gone out, so this line can no longer change it. erase reports
            // whether it left unfinished and also forgets that, so a further end of the same
            // operation is noted as a second one.
            if (handedUnfinished_.erase(it->second))
                return skip("the end of operation " + e.id + " came after " +
                            std::to_string(kHistorySettleOperations) + " later operations had started");
            return skip("a second end of operation " + e.id);
        } else {
            HistoryEntry& known = held_[it->second - handedOut_];
            if (known.result != historyresult::kUnfinished)
                return skip("a second end of operation " + e.id);
            // The finished line replaces the whole entry, so what it lacks is lost, except the
            // time, which is taken from the start.
            if (e.time.empty())
                e.time = known.time;
            known = std::move(e);
        }
    } else {
        return skip(event.empty() ? "no event" : "unknown event");
    }
    // Without a sink nothing is released until finish, so an end can still meet its start however
    // far apart they are.
    if (sink_)
        handOut(false);
}

void HistoryParser::handOut(bool all)
{
    // Looks at the front alone, which keeps the order: a finished entry waits behind an unfinished
    // one. With a sink, an unfinished front is given up once kHistorySettleOperations others stand
    // behind it, which bounds the memory held for a crashed operation.
    while (!held_.empty() && (all || held_.front().result != historyresult::kUnfinished ||
                              (sink_ && held_.size() > kHistorySettleOperations))) {
        // Remembered so that an end arriving later gets a fitting note. On the final pass no more
        // lines can come, so nothing is recorded.
        if (!all && held_.front().result == historyresult::kUnfinished)
            handedUnfinished_.emplace(handedOut_, true);
        if (sink_)
            sink_(std::move(held_.front()));
        else
            read_.entries.push_back(std::move(held_.front()));
        held_.pop_front();
        ++handedOut_;
    }
}

void HistoryParser::feed(std::string_view bytes)
{
    // Blocks may break anywhere, even inside a character; partial_ carries the unended line over
    // to the next call.
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        // With no line break left, nl is npos and the piece is the rest of the block.
        const std::string_view piece = bytes.substr(0, nl);
        // Checked before appending, so partial_ cannot grow past the limit, even on a file without
        // line breaks. The rest of such a line is dropped up to its line break.
        if (!overlong_ && partial_.size() + piece.size() > kMaxHistoryLine) {
            overlong_ = true;
            partial_.clear();
            partial_.shrink_to_fit();
        }
        if (nl == std::string_view::npos) {
            if (!overlong_)
                partial_.append(piece);
            return;
        }
        if (overlong_) {
            // line is not called for an overlong line, so its number is counted here.
            ++lineNo_;
            skip("longer than " + std::to_string(kMaxHistoryLine) + " bytes");
            overlong_ = false;
        } else if (partial_.empty()) {
            // A line that lies whole in the block is parsed in place, without a copy.
            line(piece);
        } else {
            partial_.append(piece);
            line(partial_);
            partial_.clear();
        }
        bytes.remove_prefix(nl + 1);
    }
}

void HistoryParser::finish()
{
    // The last line may lack its line break, for instance after a cut-off write; it is still
    // parsed or noted.
    if (overlong_) {
        ++lineNo_;
        skip("longer than " + std::to_string(kMaxHistoryLine) + " bytes");
    } else if (!partial_.empty()) {
        line(partial_);
    }
    partial_.clear();
    overlong_ = false;
    // Comes after the last line, which may be the end that completes a held entry.
    handOut(true);
}

std::string readHistoryInto(const std::string& path, HistoryParser& parser)
{
    int error = 0;
    const int raw = tryOpenRegular(path, O_RDONLY, error);
    if (raw < 0) {
        // finish runs on every way out, so the caller gets what was read before an error. A file
        // that does not exist counts as an empty history and not as an error.
        parser.finish();
        return error == ENOENT ? std::string() : path + ": " + openErrorText(error);
    }
    Fd fd(raw);
    std::vector<char> buf(256 * 1024);
    for (;;) {
        const auto got = readUpTo(fd.get(), buf.data(), buf.size());
        if (!got) {
            // Kept before finish runs, since the work done there may change errno.
            const int e = errno;
            parser.finish();
            return path + ": " + openErrorText(e);
        }
        if (*got == 0)
            break;
        parser.feed(std::string_view(buf.data(), *got));
    }
    parser.finish();
    return {};
}

HistoryRead readHistory(const std::string& path)
{
    // No sink is set here, so the entries gather in the result. They are returned together with
    // the error, not instead of it.
    HistoryParser parser;
    const std::string error = readHistoryInto(path, parser);
    HistoryRead r = parser.take();
    r.error = error;
    return r;
}

std::vector<std::string> historyNotes(const HistoryRead& read)
{
    std::vector<std::string> out = read.notes;
    // With 12 lines skipped and 10 notes kept, the last line says "(and 2 more lines skipped)".
    if (read.skippedLines > read.notes.size())
        out.push_back("(and " + std::to_string(read.skippedLines - read.notes.size()) + " more lines skipped)");
    return out;
}

bool matches(const HistoryEntry& e, const HistoryFilter& f)
{
    // Serial and operation must match exactly, letter case included; an empty filter field lets
    // everything through.
    if (!f.serial.empty() && e.unit.serial != f.serial)
        return false;
    // Text order is time order for these fixed-width UTC times. A shorter since sorts before the
    // times it begins, so "2026-12-16" takes in that whole day. An entry without a time fails
    // here.
    if (!f.since.empty() && e.time < f.since)
        return false;
    if (!f.operation.empty() && e.operation != f.operation)
        return false;
    if (!f.text.empty()) {
        const std::string needle = lower(f.text);
        if (!contains(e.project, needle) && !contains(e.reason, needle) && !contains(e.unit.serial, needle)
            && !contains(e.unit.name, needle) && !contains(e.unit.product, needle) && !contains(e.result, needle) && !contains(e.operation, needle))
            return false;
    }
    return true;
}

std::vector<HistoryEntry> filterHistory(const std::vector<HistoryEntry>& entries, const HistoryFilter& filter)
{
    std::vector<HistoryEntry> out;
    for (const HistoryEntry& e : entries)
        if (matches(e, filter))
            out.push_back(e);
    return out;
}

std::optional<std::string> parseSinceDate(std::string_view t)
{
    // Checks its own bounds, so it may be called before the length of the text is known.
    auto digits = [&](std::size_t at, std::size_t n, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i])))
                return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y, m, d, hh = 0, mm = 0, ss = 0;
    // The order matters: the length test stands before t[4] and t[7] are read.
    if (!digits(0, 4, y) || t.size() < 10 || t[4] != '-' || !digits(5, 2, m) || t[7] != '-' || !digits(8, 2, d))
        return std::nullopt;
    if (d < 1 || d > daysInMonth(y, m))
        return std::nullopt;
    if (t.size() == 10)
        return std::string(t);
    // 16 characters reach the minutes, as in "2026-12-16T18:20", and 19 the seconds. Other lengths
    // are refused, so a trailing "Z" is not accepted.
    if (!(t.size() == 16 || t.size() == 19) || (t[10] != 'T' && t[10] != ' ') || !digits(11, 2, hh) || t[13] != ':'
        || !digits(14, 2, mm) || hh > 23 || mm > 59)
        return std::nullopt;
    if (t.size() == 19 && (t[16] != ':' || !digits(17, 2, ss) || ss > 59))
        return std::nullopt;
    std::string out(t);
    // The stored times have a 'T' here. A blank sorts before it, so leaving one would let in
    // earlier hours of the same day.
    out[10] = 'T';
    return out;
}

std::string_view historyColumnTitle(HistoryColumn c)
{
    // Indexed by the enum's value, so the titles must stand in the order of HistoryColumn. A
    // column added without its title would get an empty one.
    static constexpr std::string_view kTitles[kHistoryColumnCount] = {
        VORN_TR_NOOP("vorn", "Time (UTC)"),
        VORN_TR_NOOP("vorn", "Operation"),
        VORN_TR_NOOP("vorn", "Result"),
        VORN_TR_NOOP("vorn", "Serial Number"),
        VORN_TR_NOOP("vorn", "Product Code"),
        VORN_TR_NOOP("vorn", "Firmware"),
        VORN_TR_NOOP("vorn", "Memory (kByte)"),
        VORN_TR_NOOP("vorn", "Project"),
        VORN_TR_NOOP("vorn", "Image SHA-256"),
        VORN_TR_NOOP("vorn", "Image Bytes"),
        VORN_TR_NOOP("vorn", "Stamp"),
        VORN_TR_NOOP("vorn", "Duration (ms)"),
        VORN_TR_NOOP("vorn", "Port"),
        VORN_TR_NOOP("vorn", "Backend"),
        VORN_TR_NOOP("vorn", "Reason"),
        VORN_TR_NOOP("vorn", "Version"),
        VORN_TR_NOOP("vorn", "Id"),
        VORN_TR_NOOP("vorn", "Unit Name"),
        VORN_TR_NOOP("vorn", "Clock Drift (s)")};
    return kTitles[static_cast<int>(c)];
}

std::string historyCell(const HistoryEntry& e, HistoryColumn c)
{
    // Zero stands for "not known" in memory, bytes and stamp and gives an empty cell. A duration
    // of 0 is shown, as -1 marks the missing one, and so is a drift of 0, which is an optional.
    switch (c) {
    case HistoryColumn::Time: return e.time;
    case HistoryColumn::Operation: return e.operation;
    case HistoryColumn::Result: return e.result;
    case HistoryColumn::Serial: return e.unit.serial;
    case HistoryColumn::Product: return e.unit.product;
    case HistoryColumn::Firmware: return e.unit.firmware;
    case HistoryColumn::Memory: return e.unit.memoryKB ? std::to_string(e.unit.memoryKB) : std::string();
    case HistoryColumn::Project: return e.project;
    case HistoryColumn::Image: return e.imageSha256;
    case HistoryColumn::Bytes: return e.imageBytes ? std::to_string(e.imageBytes) : std::string();
    case HistoryColumn::Stamp: return e.stamp ? std::to_string(e.stamp) : std::string();
    case HistoryColumn::Duration: return e.durationMs >= 0 ? std::to_string(e.durationMs) : std::string();
    case HistoryColumn::Port: return e.port;
    case HistoryColumn::Backend: return e.backend;
    case HistoryColumn::Reason: return e.reason;
    case HistoryColumn::Version: return e.version;
    case HistoryColumn::Id: return e.id;
    case HistoryColumn::Name: return e.unit.name;
    case HistoryColumn::ClockDrift: return e.clockDriftS ? std::to_string(*e.clockDriftS) : std::string();
    }
    return {};
}

void sortHistory(std::vector<HistoryEntry>& entries, HistoryColumn c, bool ascending)
{
    // Descending order swaps the operands instead of reversing the result, so equal entries keep
    // their earlier order both ways. Sorting by one column and then another therefore leaves the
    // first as the tie-break.
    auto numeric = [&](auto key) {
        std::stable_sort(entries.begin(), entries.end(), [&](const HistoryEntry& a, const HistoryEntry& b) {
            return ascending ? key(a) < key(b) : key(b) < key(a);
        });
    };
    switch (c) {
    case HistoryColumn::Memory: return numeric([](const HistoryEntry& e) { return e.unit.memoryKB; });
    case HistoryColumn::Bytes: return numeric([](const HistoryEntry& e) { return e.imageBytes; });
    case HistoryColumn::Stamp: return numeric([](const HistoryEntry& e) { return e.stamp; });
    case HistoryColumn::Duration: return numeric([](const HistoryEntry& e) { return e.durationMs; });
    // An empty optional compares less than a value, so entries without a drift come first when
    // ascending.
    case HistoryColumn::ClockDrift: return numeric([](const HistoryEntry& e) { return e.clockDriftS; });
    // The return type is spelled out because a plain lambda would copy the string at each
    // comparison.
    case HistoryColumn::Time: return numeric([](const HistoryEntry& e) -> const std::string& { return e.time; });
    case HistoryColumn::Serial:
        return numeric([](const HistoryEntry& e) -> const std::string& { return e.unit.serial; });
    case HistoryColumn::Project: return numeric([](const HistoryEntry& e) -> const std::string& { return e.project; });
    default:
        break;
    }
    // Other text columns: built once per entry, not once per comparison.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys.emplace_back(historyCell(entries[i], c), i);
    // Compares the text alone; including the index would turn ties around when descending.
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    std::vector<HistoryEntry> sorted;
    sorted.reserve(entries.size());
    // Each index occurs once in keys, so no entry is moved from twice.
    for (auto& k : keys)
        sorted.push_back(std::move(entries[k.second]));
    entries = std::move(sorted);
}

std::string historyCsvHeader()
{
    std::string out;
    for (int c = 0; c < kHistoryColumnCount; ++c) {
        if (c)
            out += ',';
        out += historyCsvCell(std::string(historyColumnTitle(static_cast<HistoryColumn>(c))));
    }
    out += "\r\n";
    return out;
}

std::string historyCsvLine(const HistoryEntry& e)
{
    std::string out;
    // The same loop as in historyCsvHeader, so cells and titles stay in step when a column is
    // added.
    for (int c = 0; c < kHistoryColumnCount; ++c) {
        if (c)
            out += ',';
        out += historyCsvCell(historyCell(e, static_cast<HistoryColumn>(c)));
    }
    out += "\r\n";
    return out;
}

std::string historyCsv(const std::vector<HistoryEntry>& entries)
{
    std::string out = historyCsvHeader();
    for (const HistoryEntry& e : entries)
        out += historyCsvLine(e);
    return out;
}

std::optional<HistoryEntry> lastDownloadOf(const std::vector<HistoryEntry>& entries, const std::string& projectPath)
{
    // Points into the caller's entries and is copied on return. With equal times the later entry
    // wins, because of the >=.
    const HistoryEntry* best = nullptr;
    for (const HistoryEntry& e : entries)
        if (e.operation == historyop::kDownload && e.result == historyresult::kOk && e.project == projectPath
            && (!best || e.time >= best->time))
            best = &e;
    if (!best)
        return std::nullopt;
    return *best;
}

std::string historyMinuteText(const std::string& time)
{
    if (time.size() < 16)
        return time;
    // "2026-12-16T18:20:05.120Z" becomes "2026-12-16 18:20 UTC"; the length test above keeps both
    // substr calls in range.
    return time.substr(0, 10) + " " + time.substr(11, 5) + " UTC";
}

std::string lastDownloadLine(const std::string& historyPath, const std::string& projectPath)
{
    if (historyPath.empty() || projectPath.empty())
        return {};
    // The path is made absolute as the history holds it, since lastDownloadOf compares plain text.
    // Read errors are dropped here: an unreadable history gives an empty line. The whole file is
    // read on each call.
    const std::optional<HistoryEntry> e =
        lastDownloadOf(readHistory(historyPath).entries, historyProjectPath(projectPath));
    if (!e || e->time.size() < 16)
        return {};
    std::string line = historyMinuteText(e->time);
    if (!e->unit.serial.empty()) {
        // The unit's name as the registry has it now, else as the line had it.
        std::string name = readUnitRegistry(unitRegistryPath(historyPath)).nameOf(e->unit.serial);
        if (name.empty())
            name = e->unit.name;
        // Name "Hall" and product "X1" give " (Hall, X1)"; with one of them missing the comma
        // goes, with both the brackets too.
        std::string about = name;
        if (!e->unit.product.empty())
            about += (about.empty() ? "" : ", ") + e->unit.product;
        line += " to unit " + e->unit.serial + (about.empty() ? "" : " (" + about + ")");
    }
    return line;
}

}  // namespace vorn
