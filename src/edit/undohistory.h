// Undo and redo for the trigger details view. The project record is a plain
// value, so a copy of it taken before each change is enough to take the
// change back; an undo or redo puts a copy in place and saves the project, as
// every change does.
#pragma once

#include "project/project.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

namespace vorn {

class UndoHistory {
public:
    static constexpr std::size_t kDefaultDepth = 50;
    explicit UndoHistory(std::size_t depth = kDefaultDepth) : depth_(depth < 1 ? 1 : depth) {}

    // Before a change: remembers the record as it is, and forgets what could
    // be redone. Changes with the same non-empty key in a row (the keystrokes
    // of one description) make one step.
    void remember(const ProjectRecord& before, const std::string& key = {});
    // A change that belongs to no step ends the run of a key.
    void endRun() { lastKey_.clear(); }
    void clear();

    // Whether a step that changes the record is there to take back or redo.
    bool canUndo(const ProjectRecord& current) const;
    bool canRedo(const ProjectRecord& current) const;

    // Puts back the record as it was before the last change that differs from
    // the current record, and saves the project. False when there is none.
    // Throws FileError when the save fails (the record is then put back all
    // the same, and the step can be redone).
    bool undo(ProjectDocument& doc);
    bool redo(ProjectDocument& doc);

    // The steps belong to the view that makes them. It says when it closes
    // (for the sound page first, whose new file is the step just remembered)
    // and when it shows again: then another project, or a change made in
    // another window meanwhile, ends the steps before, and a run of a key ends.
    void viewLeavesForSound() { leftForSound_ = true; }
    void viewLeft(const ProjectDocument& doc);
    void viewShown(const ProjectDocument& doc);

private:
    using Snapshot = std::unique_ptr<ProjectRecord>;
    static bool differs(const ProjectRecord& a, const ProjectRecord& b);
    bool step(ProjectDocument& doc, std::deque<Snapshot>& from, std::deque<Snapshot>& to);

    std::size_t depth_;
    std::deque<Snapshot> undo_;  // oldest first
    std::deque<Snapshot> redo_;  // next redo last
    std::string lastKey_;
    // The record and project as the view left them.
    Snapshot leftRecord_;
    std::string leftPath_;
    bool leftForSound_ = false;
};

}  // namespace vorn
