// Reading the history back, choosing lines from it and writing it as CSV.
// The file is outside input: a line that is not what this program writes
// (cut short by a crash, edited, garbage) is skipped with a note, never
// trusted, and no line can make the reader use unbounded memory.
#pragma once

#include "history/history.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorn {

// Longer lines are skipped: this program writes lines of well under 8 KiB.
inline constexpr std::size_t kMaxHistoryLine = 64 * 1024;
// Notes kept about skipped lines; further ones are only counted.
inline constexpr std::size_t kMaxHistoryNotes = 20;

struct HistoryRead {
    std::vector<HistoryEntry> entries;  // in the order they started
    std::vector<std::string> notes;     // "line 12 skipped: ..."
    std::size_t skippedLines = 0;
    std::string error;                  // the file could not be read (a missing file is no error)
};

// An operation still unfinished after this many later ones have started is
// handed out as unfinished when the entries stream (see HistoryParser::setSink).
inline constexpr std::size_t kHistorySettleOperations = 4096;

// Joins started and finished lines by their id, fed in pieces of any size, so
// that a window can read a long history a slice at a time.
class HistoryParser {
public:
    // Without a sink, the entries collect in result().entries. With one, each
    // entry goes to it in the order the operations started, as soon as its
    // finished line has come (or kHistorySettleOperations later operations
    // have started, or at finish()), so that a reader need not hold them all.
    using Sink = std::function<void(HistoryEntry&&)>;
    void setSink(Sink sink) { sink_ = std::move(sink); }

    void feed(std::string_view bytes);
    // Takes the last line when the file does not end in a line break, and
    // hands out every entry still held.
    void finish();
    const HistoryRead& result() const { return read_; }
    HistoryRead take() { return std::move(read_); }
    std::size_t lineCount() const { return lineNo_; }

private:
    void line(std::string_view text);
    void skip(std::string_view why);
    void handOut(bool all);

    HistoryRead read_;
    Sink sink_;
    // Operations started and not yet handed out, in the order they started;
    // the first has the sequence number handedOut_.
    std::deque<HistoryEntry> held_;
    std::uint64_t handedOut_ = 0;
    // Every id seen, with its operation's sequence number.
    std::unordered_map<std::string, std::uint64_t> byId_;
    // Operations handed out as unfinished before their finished line came.
    std::unordered_map<std::uint64_t, bool> handedUnfinished_;
    std::string partial_;
    bool overlong_ = false;  // the current line passed kMaxHistoryLine
    std::size_t lineNo_ = 0;
};

// Reads a whole history file. A missing file reads as empty.
HistoryRead readHistory(const std::string& path);
// Reads a history file through parser (with its sink, if any) and finishes
// it; returns why the file could not be read to its end ("" when it could,
// or when it is missing).
std::string readHistoryInto(const std::string& path, HistoryParser& parser);

// "line N skipped: ... (and M more)" summarising the notes, for a front end.
std::vector<std::string> historyNotes(const HistoryRead& read);

struct HistoryFilter {
    std::string serial;     // exact; empty: any
    std::string since;      // ISO 8601 UTC start ("2026-12-01" or longer); empty: any
    std::string operation;  // exact; empty: any
    std::string text;       // found (ignoring case) in the project, reason, serial, name or product; empty: any
};
bool matches(const HistoryEntry& e, const HistoryFilter& filter);
std::vector<HistoryEntry> filterHistory(const std::vector<HistoryEntry>& entries, const HistoryFilter& filter);

// A date as --since takes it: YYYY-MM-DD, optionally followed by THH:MM or
// THH:MM:SS (UTC), checked for a real calendar date. Nothing when it is not one.
std::optional<std::string> parseSinceDate(std::string_view text);

// The columns of the history table and of its CSV export.
enum class HistoryColumn {
    Time, Operation, Result, Serial, Product, Firmware, Memory, Project, Image, Bytes, Stamp, Duration,
    Port, Backend, Reason, Version, Id, Name, ClockDrift,
};
inline constexpr int kHistoryColumnCount = 19;
std::string_view historyColumnTitle(HistoryColumn c);
std::string historyCell(const HistoryEntry& e, HistoryColumn c);
// Stable sort by one column (numbers as numbers).
void sortHistory(std::vector<HistoryEntry>& entries, HistoryColumn c, bool ascending);

// One CSV cell: control characters shown as \xNN, no formula, quoted when needed.
std::string historyCsvCell(const std::string& raw);
// RFC 4180 CSV with a header line, CRLF line ends.
std::string historyCsv(const std::vector<HistoryEntry>& entries);
// Its header line and one entry's line, each with its CRLF.
std::string historyCsvHeader();
std::string historyCsvLine(const HistoryEntry& e);

// The last successful download of the project at projectPath, if any.
std::optional<HistoryEntry> lastDownloadOf(const std::vector<HistoryEntry>& entries, const std::string& projectPath);
// A history time to the minute: "2026-12-16 18:20 UTC" from
// "2026-12-16T18:20:05.120Z"; a shorter text as it is.
std::string historyMinuteText(const std::string& time);
// That download in a line for the report's header: "2026-12-16 18:20 UTC to
// unit 00012345 (Hall A, VORN-MP3)", with the unit's name when it has one;
// empty when the history holds none.
std::string lastDownloadLine(const std::string& historyPath, const std::string& projectPath);

}  // namespace vorn
