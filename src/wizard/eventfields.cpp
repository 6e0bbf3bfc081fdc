/*
 * Applies a partial set of fields to one event in two phases: checks and conversions go into
 * locals first, then the record is written and saved. A new check therefore belongs above the
 * first write to the record.
 */
#include "wizard/eventfields.h"

#include "project/eventtime.h"
#include "wizard/wizardrules.h"

namespace vorn {

namespace {

EventFieldsResult refused(const char* text)
{
    EventFieldsResult r;
    r.refusal = text;
    return r;
}

}  // namespace

EventFieldsResult setEventFields(ProjectDocument& doc, EventKind kind, std::size_t n, const EventFields& f)
{
    if (!validEvent(kind, n))
        return refused(kNoSuchEventText);
    // Presence counts here, not the value: inverted = false given for a timer is refused too.
    if ((f.inverted || f.loop) && kind != kKindHardwareTrigger)
        return refused(kOnlyHardwareText);
    if ((f.startTime || f.days) && kind != kKindTimer)
        return refused(kOnlyTimersText);
    if (f.priority && (*f.priority < 1 || *f.priority > kLowestPriority))
        return refused(kPriorityRangeText);
    // 0x7F has all seven day bits set, so 0x80 and above is refused, while 0, no day at all,
    // passes.
    if (f.days && *f.days > 0x7F)
        return refused(kDaysRangeText);
    std::optional<StartTime> time;
    if (f.startTime) {
        time = parseStartTime(*f.startTime);
        if (!time)
            return refused(invalidStartTimeText());
    }
    std::optional<std::string> description;
    if (f.description) {
        description = storedDescription(*f.description);
        if (!description)
            return refused(descriptionRefusal(*f.description));
    }

    ProjectRecord& r = doc.record;
    // This happens even when no field is given, so an empty EventFields still programs the event
    // and saves.
    programmedFlag(r, kind, n) = 1;
    if (f.priority)
        priorityOf(r, kind, n) = static_cast<std::uint8_t>(*f.priority);
    if (kind == kKindHardwareTrigger) {
        if (f.inverted)
            r.hardware(n).polarity = *f.inverted ? 1 : 0;
        if (f.loop)
            r.hardware(n).inputType = *f.loop ? 1 : 0;
    }
    if (kind == kKindTimer) {
        if (time) {
            r.timer(n).hour = time->hour;
            r.timer(n).minute = time->minute;
        }
        if (f.days)
            r.timer(n).days = *f.days;
    }
    if (description)
        descriptionOf(r, kind, n).assign(*description);
    saveProject(doc);
    EventFieldsResult ok;
    ok.ok = true;
    return ok;
}

}  // namespace vorn
