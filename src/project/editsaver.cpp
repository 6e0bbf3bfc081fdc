/*
 * Turns an outcome into at most one error message. Success clears failureShown_, while a refusal
 * leaves it alone and so does not re-arm an already reported save failure.
 */
#include "project/editsaver.h"

namespace vorn {

bool EditSaver::show(const OpOutcome& outcome)
{
    switch (outcome.status) {
    case OpStatus::Done:
    case OpStatus::Unchanged:
        failureShown_ = false;
        return true;
    case OpStatus::SaveFailed:
        if (failureShown_)
            return false;
        failureShown_ = true;
        break;
    case OpStatus::Refused:
    case OpStatus::AskOverwrite:
        break;
    }
    messages_.beep();
    messages_.show(MessageIcon::Error, outcome.message);
    return false;
}

}  // namespace vorn
