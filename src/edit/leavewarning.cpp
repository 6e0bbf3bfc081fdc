/*
 * Builds the leave question from an opening text, the line for the first incomplete event and a
 * closing text picked by quitting; an empty string means there is nothing to ask.
 */
#include "edit/leavewarning.h"

#include "base/translatable.h"
#include "edit/completeness.h"
#include "edit/incompleteline.h"

namespace vorn {

std::string leaveProjectQuestion(const ProjectDocument& doc, bool quitting)
{
    if (!doc.projectOpen)
        return {};
    const auto found = firstIncompleteEvent(doc.record);
    if (!found)
        return {};
    return localText(kLeaveIncompleteStart) + incompleteEventLine(doc.record, found->kind, found->slot)
           + localText(quitting ? kLeaveQuitQuestion : kLeaveCloseQuestion);
}

}  // namespace vorn
