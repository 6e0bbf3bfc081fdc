/*
 * Turns one event of the project record into plain values for the panel, its grid row, and the
 * choice of the control to fix first. The flags in the kind's row decide which parts of the panel
 * are filled; the rest keep their defaults.
 */
#include "details/eventpanel.h"

#include "details/gridtext.h"
#include "edit/completeness.h"
#include "project/eventfields.h"
#include "project/eventtime.h"

namespace vorn {

EventPanel eventPanel(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    EventPanel panel;
    panel.inUse = isProgrammed(record, kind, n);
    // A free slot returns the defaults: empty texts, no days and no radio items.
    if (!panel.inUse)
        return panel;
    const int priority = priorityOf(record, kind, n);
    // Priority 1 is item 0; 0 or a value above the range selects nothing.
    panel.priorityItem = priority >= 1 && priority <= kLowestPriority ? priority - 1 : -1;
    panel.description = memoDescription(descriptionOf(record, kind, n));
    panel.file = audioFilePath(record, audioIndexOf(record, kind, n));
    if (kindRow(kind).hasPolarityAndInput) {
        const HardwareTriggerEntry& e = record.hardware(n);
        // Any value but 1 counts as item 0, matching polarityText.
        panel.polarityItem = e.polarity == 1 ? 1 : 0;
        panel.inputTypeItem = e.inputType;
    }
    if (kindRow(kind).hasTimeAndDays) {
        const TimerEntry& e = record.timer(n);
        panel.startTime = startTimeText(e.hour, e.minute);
        for (std::size_t d = 0; d < panel.days.size(); ++d)
            panel.days[d] = (e.days & kDayBits[d]) != 0;
    }
    return panel;
}

std::vector<std::string> rowCellsOf(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    // The row functions return arrays of different lengths, so each is copied into a vector.
    const auto cells = [](const auto& row) { return std::vector<std::string>(row.begin(), row.end()); };
    if (kind == kKindHardwareTrigger)
        return cells(hardwareRowCells(record, n));
    if (kind == kKindTimer)
        return cells(timerRowCells(record, n));
    return cells(rs485RowCells(record, n));
}

PanelFix firstFix(const ProjectRecord& record, EventKind kind, std::size_t n)
{
    const EventLacks lacks = eventLacks(record, kind, n);
    if (lacks.priority)
        return PanelFix::Priority;
    if (lacks.activeDay)
        return PanelFix::FirstDay;
    // Also the result when neither test above applies, so ask only about an incomplete event.
    return PanelFix::AudioFile;
}

}  // namespace vorn
