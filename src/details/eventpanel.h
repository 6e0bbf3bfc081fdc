// What the details view's panel shows for one event, and which of its
// controls fixes the first thing an incomplete event lacks. The window sets
// its controls from this and decides nothing itself.
#pragma once

#include "project/eventkinds.h"
#include "project/projectrecord.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vorn {

struct EventPanel {
    bool inUse = false;        // the edit controls are enabled
    int priorityItem = 0;      // the priority list's item (priority - 1); -1 none
    std::string description;   // UTF-8, as the memo shows it
    std::string file;          // Windows-1252, the audio file's full path
    // Hardware triggers in use: the polarity and input type items (0 or 1);
    // a free trigger leaves the groups as they are.
    std::optional<int> polarityItem;
    std::optional<int> inputTypeItem;
    // Timers: the start time's text (empty for a free timer) and the days
    // ticked, Monday first.
    std::string startTime;
    std::array<bool, 7> days{};
};

// The panel of event n of kind; n must be a valid event of the kind.
EventPanel eventPanel(const ProjectRecord& record, EventKind kind, std::size_t n);

// The cells of slot n's grid row, as the kind's row function gives them.
std::vector<std::string> rowCellsOf(const ProjectRecord& record, EventKind kind, std::size_t n);

// The control that fixes what an incomplete event lacks first: a priority,
// then (timers) a day, else the audio file.
enum class PanelFix { AudioFile, Priority, FirstDay };
PanelFix firstFix(const ProjectRecord& record, EventKind kind, std::size_t n);

}  // namespace vorn
