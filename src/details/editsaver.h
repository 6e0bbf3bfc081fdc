// Saving after an edit that saves on every change (a description saves with
// each keystroke). When the file cannot be written, the user is told once,
// not once per change; the change stays in the record, and the next save
// (or saving operation) that goes through writes it and re-arms the report.
#pragma once

#include "project/messages.h"
#include "project/project.h"

#include <functional>

namespace vorn {

class EditSaver {
public:
    explicit EditSaver(Messages& messages) : messages_(messages) {}

    // saveProject(doc); on a FileError the warning beep and an error box with
    // its text, unless a failure was already reported since the last save that
    // succeeded. Returns false when the save failed.
    bool save(const ProjectDocument& doc);
    // The same for an operation that saves on its own (a clear, a move).
    bool run(const std::function<void()>& operation);

    // A new showing of the window: the next failure is reported again.
    void reset() { failureShown_ = false; }
    bool failing() const { return failureShown_; }

private:
    Messages& messages_;
    bool failureShown_ = false;
};

}  // namespace vorn
