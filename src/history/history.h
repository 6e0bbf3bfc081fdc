// The programming history: one JSON line per event in
// $XDG_STATE_HOME/vorn-console/history.jsonl. Every operation that touches a
// unit writes a "started" line before it begins and a "finished" line after,
// both carrying the operation's id, so that a crash in between still leaves
// an honest record. Lines are only ever appended: each goes out in one
// O_APPEND write under an exclusive lock, so two programs never interleave.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

// Operation names as the lines hold them.
namespace historyop {
inline constexpr std::string_view kDownload = "download";
inline constexpr std::string_view kVerify = "verify";
inline constexpr std::string_view kErase = "erase";
inline constexpr std::string_view kClockSet = "clock-set";
inline constexpr std::string_view kClockZero = "clock-zero";
inline constexpr std::string_view kBackup = "backup";
inline constexpr std::string_view kRestore = "restore";
inline constexpr std::string_view kTestPlay = "test-play";
inline constexpr std::string_view kStatus = "status";
}  // namespace historyop

// Results of a finished operation; an operation without its finished line
// reads as kUnfinished.
namespace historyresult {
inline constexpr std::string_view kOk = "ok";
inline constexpr std::string_view kFailed = "failed";
inline constexpr std::string_view kAborted = "aborted";
inline constexpr std::string_view kUnfinished = "unfinished";
}  // namespace historyresult

// What a line tells about the unit (empty when the unit did not answer).
struct HistoryUnit {
    std::string product;   // product code, as the unit gives it
    std::string serial;    // serial number, 16 hex digits
    std::string firmware;  // "2.13"
    std::uint32_t memoryKB = 0;
    std::string name;      // the unit's name in the registry when the line was written
    bool operator==(const HistoryUnit&) const = default;
};

// One operation, as written and as read back (a started and a finished line
// joined by their id).
struct HistoryEntry {
    std::string id;
    std::string time;     // start, UTC, ISO 8601 ("2026-12-16T18:20:05.120Z")
    std::string version;  // the program's
    std::string operation;
    std::string port;     // "LPT1 (0x378)"
    std::string backend;  // how the port is reached
    HistoryUnit unit;
    std::string project;  // the project file's path
    std::string imageSha256;
    std::uint64_t imageBytes = 0;
    std::uint32_t stamp = 0;
    std::string projectSha256;  // of the project file as the download left it
    // The unit's clock minus the PC's, in seconds, when the operation read it.
    std::optional<std::int64_t> clockDriftS;
    std::int64_t durationMs = -1;  // -1 while unfinished
    std::string result = std::string(historyresult::kUnfinished);
    std::string reason;
    bool operator==(const HistoryEntry&) const = default;
};

// The history file: $XDG_STATE_HOME/vorn-console/history.jsonl, with
// $HOME/.local/state when XDG_STATE_HOME is unset or not absolute. Empty when
// neither gives an absolute folder.
std::string defaultHistoryPath();

// The two lines of an operation, without their line breaks.
std::string startedLine(const HistoryEntry& e);
std::string finishedLine(const HistoryEntry& e);

// Appends line and a line break to the file at path in one write under an
// exclusive lock, creating the file (private to the user) and its missing
// folders, but never HOME itself. False with errno's value in error when it failed.
bool appendLockedLine(const std::string& path, std::string_view line, int& error);

// Appends to one history file. A line that cannot be written is reported
// once, through the failure callback; the operation goes on regardless.
class HistoryLog {
public:
    explicit HistoryLog(std::string path, std::string version);

    const std::string& path() const { return path_; }
    const std::string& version() const { return version_; }

    // Called with the reason the first time a line cannot be written.
    void setFailureCallback(std::function<void(const std::string&)> callback) { onFailure_ = std::move(callback); }

    // Appends one line (a line break is added) in one write under the lock;
    // creates the file and its folder when missing. False when it failed.
    bool append(std::string_view line);

    // A fresh id for an operation: unique across programs and runs.
    std::string newId();

    // Nesting: the erase inside a download is part of the download, not an
    // operation of its own. A record that starts while another is open on
    // this log writes nothing.
    int openOperations() const { return open_; }
    void operationOpened() { ++open_; }
    void operationClosed() { --open_; }

    bool failed() const { return failed_; }

private:
    std::string path_;
    std::string version_;
    std::function<void(const std::string&)> onFailure_;
    bool failed_ = false;
    int open_ = 0;
    std::uint64_t counter_ = 0;
};

// A project's path as the history holds it: absolute, so that a line names
// the file wherever the program was started.
std::string historyProjectPath(const std::string& path);

// UTC time in ISO 8601 with milliseconds, from milliseconds since 1970.
std::string isoUtc(std::int64_t unixMs);
// Milliseconds since 1970 now, from the system's wall clock.
std::int64_t unixNowMs();

}  // namespace vorn
