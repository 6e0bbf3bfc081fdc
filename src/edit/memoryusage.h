// How much of the unit's memory the project's audio files take, as the trigger
// details view shows it in its memory box and bar. The computation is here;
// a window or vornctl only shows the result.
#pragma once

#include "base/messages.h"
#include "project/projectrecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vorn {

enum class UsageOutcome {
    Shown,        // the usage is known: text, bar and colours
    MissingFile,  // an audio slot names a file that is not there: box empty, bar at 0
    NotAudio,     // a file is neither ".wav" nor ".mp3": the text, the bar as it was
    UnknownSize,  // memorySizeKB is not a memory size (damaged file): a clear text, bar at 0
};

// What the memory box and bar show. Fields left empty keep the control's
// present state.
struct MemoryUsage {
    UsageOutcome outcome = UsageOutcome::Shown;
    std::string text;                 // the box's text (Windows-1252)
    std::optional<int> barMaximum;    // memorySizeKB
    std::optional<int> barPosition;   // usedKB, never above barMaximum
    std::optional<bool> overFull;     // true: 100% or more, red box with blue text

    // Figures, for a front end that prints them.
    std::uint64_t totalBytes = 0;     // summed sizes of the files counted so far
    std::int64_t usedKB = 0;          // totalBytes / 1024, nearest, halves to even
    unsigned percent = 0;             // whole percent of the memory size (saturates at 65535)
    std::size_t audioSlot = 0;        // MissingFile, NotAudio: the audio slot that stopped it
    std::string path;                 // and its path (Windows-1252)
};

// Goes through audio slots 1..62 in order: a slot whose file is missing stops
// with MissingFile, a slot whose path does not end in "wav" or "mp3" (any
// case) stops with NotAudio; otherwise the file sizes add up. Then, with
// m = memorySizeKB: percent = total / 1024 / m * 100 in single precision,
// nearest whole number with halves to even ("<1" for a non-zero total under
// half a percent); text "<usedKB>kB used, <percent>%". A memorySizeKB that is
// not a memory size gives UnknownSize with the used kilobytes and a hint to
// set the size, and the bar at 0: nothing is divided by it.
MemoryUsage memoryUsage(const ProjectRecord& record);

// memoryUsage, and for a missing file the warning beep and the error box
// that tells the user the files have moved.
MemoryUsage updateMemoryUsage(const ProjectRecord& record, Messages& messages);

}  // namespace vorn
