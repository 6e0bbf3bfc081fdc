// Reading the history back, choosing lines from it and writing it as CSV.
// The file is outside input: a line that is not what this program writes
// (cut short by a crash, edited, garbage) is skipped with a note, never
// trusted, and no line can make the reader use unbounded memory.
#pragma once

#include "history/history.h"

#include <cstddef>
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

// Joins started and finished lines by their id, fed in pieces of any size, so
// that a window can read a long history a slice at a time.
class HistoryParser {
public:
    void feed(std::string_view bytes);
    // Takes the last line when the file does not end in a line break.
    void finish();
    const HistoryRead& result() const { return read_; }
    HistoryRead take() { return std::move(read_); }
    std::size_t lineCount() const { return lineNo_; }

private:
    void line(std::string_view text);
    void skip(std::string_view why);

    HistoryRead read_;
    std::unordered_map<std::string, std::size_t> byId_;
    std::string partial_;
    bool overlong_ = false;  // the current line passed kMaxHistoryLine
    std::size_t lineNo_ = 0;
};

// Reads a whole history file. A missing file reads as empty.
HistoryRead readHistory(const std::string& path);

// "line N skipped: ... (and M more)" summarising the notes, for a front end.
std::vector<std::string> historyNotes(const HistoryRead& read);

struct HistoryFilter {
    std::string serial;     // exact; empty: any
    std::string since;      // ISO 8601 UTC start ("2026-12-01" or longer); empty: any
    std::string operation;  // exact; empty: any
    std::string text;       // found (ignoring case) in the project, reason, serial or product; empty: any
};
bool matches(const HistoryEntry& e, const HistoryFilter& filter);
std::vector<HistoryEntry> filterHistory(const std::vector<HistoryEntry>& entries, const HistoryFilter& filter);

// A date as --since takes it: YYYY-MM-DD, optionally followed by THH:MM or
// THH:MM:SS (UTC), checked for a real calendar date. Nothing when it is not one.
std::optional<std::string> parseSinceDate(std::string_view text);

// The columns of the history table and of its CSV export.
enum class HistoryColumn {
    Time, Operation, Result, Serial, Product, Firmware, Memory, Project, Image, Bytes, Stamp, Duration,
    Port, Backend, Reason, Version, Id,
};
inline constexpr int kHistoryColumnCount = 17;
std::string_view historyColumnTitle(HistoryColumn c);
std::string historyCell(const HistoryEntry& e, HistoryColumn c);
// Stable sort by one column (numbers as numbers).
void sortHistory(std::vector<HistoryEntry>& entries, HistoryColumn c, bool ascending);

// RFC 4180 CSV with a header line, CRLF line ends.
std::string historyCsv(const std::vector<HistoryEntry>& entries);

// The last successful download of the project at projectPath, if any.
std::optional<HistoryEntry> lastDownloadOf(const std::vector<HistoryEntry>& entries, const std::string& projectPath);
// That download in a line for the report's header: "2026-12-16 18:20 UTC to
// unit 00012345 (VORN-MP3)"; empty when the history holds none.
std::string lastDownloadLine(const std::string& historyPath, const std::string& projectPath);

}  // namespace vorn
