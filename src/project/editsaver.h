// Showing the outcome of a project operation in a window that edits as the
// user types (a description saves with each keystroke): a refusal beeps and
// shows its message every time; a save that fails is said once, not once per
// change, and the change stays in the record until a later save goes through,
// which re-arms the report.
#pragma once

#include "base/messages.h"
#include "project/project.h"
#include "project/projectops.h"

namespace vorn {

class EditSaver {
public:
    explicit EditSaver(Messages& messages) : messages_(messages) {}

    // Shows what the outcome asks for; true when the operation changed the
    // record and saved it (or had nothing to do).
    bool show(const OpOutcome& outcome);
    // saveProject(doc), shown as above.
    bool save(const ProjectDocument& doc) { return show(saveOutcome(doc)); }

    // A new showing of the window: the next failure is reported again.
    void reset() { failureShown_ = false; }
    bool failing() const { return failureShown_; }

private:
    Messages& messages_;
    bool failureShown_ = false;
};

}  // namespace vorn
