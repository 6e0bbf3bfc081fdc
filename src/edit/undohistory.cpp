/*
 * Keeps two bounded stacks of whole-record copies and trades the document's record with them.
 * remember stores the state before a change; undo and redo share step with the stacks exchanged,
 * so a step taken from one becomes a step in the other. viewLeft and viewShown compare path and
 * record across a closing and reopening of the view.
 */
#include "edit/undohistory.h"

#include <cstring>

namespace vorn {

bool UndoHistory::differs(const ProjectRecord& a, const ProjectRecord& b)
{
    // A raw byte comparison: the record must hold plain values, since padding counts and a pointer
    // would compare by address.
    return std::memcmp(&a, &b, sizeof a) != 0;
}

void UndoHistory::remember(const ProjectRecord& before, const std::string& key)
{
    // An empty stack ends the run, because the copy that began it is gone.
    const bool sameRun = !key.empty() && key == lastKey_ && !undo_.empty();
    lastKey_ = key;
    redo_.clear();
    if (sameRun)
        return;
    undo_.push_back(std::make_unique<ProjectRecord>(before));
    while (undo_.size() > depth_)
        undo_.pop_front();
}

void UndoHistory::viewLeft(const ProjectDocument& doc)
{
    leftRecord_ = std::make_unique<ProjectRecord>(doc.record);
    leftPath_ = doc.projectPath;
}

void UndoHistory::viewShown(const ProjectDocument& doc)
{
    if (doc.projectPath != leftPath_ || (!leftForSound_ && leftRecord_ && differs(*leftRecord_, doc.record)))
        clear();
    leftForSound_ = false;
    endRun();
}

void UndoHistory::clear()
{
    undo_.clear();
    redo_.clear();
    lastKey_.clear();
}

bool UndoHistory::canUndo(const ProjectRecord& current) const
{
    for (const Snapshot& s : undo_)
        if (differs(*s, current))
            return true;
    return false;
}

bool UndoHistory::canRedo(const ProjectRecord& current) const
{
    for (const Snapshot& s : redo_)
        if (differs(*s, current))
            return true;
    return false;
}

bool UndoHistory::step(ProjectDocument& doc, std::deque<Snapshot>& from, std::deque<Snapshot>& to)
{
    lastKey_.clear();
    // A step that changed nothing (a sound page left without a new file) is
    // passed over.
    while (!from.empty() && !differs(*from.back(), doc.record))
        from.pop_back();
    if (from.empty())
        return false;
    Snapshot target = std::move(from.back());
    from.pop_back();
    to.push_back(std::make_unique<ProjectRecord>(doc.record));
    while (to.size() > depth_)
        to.pop_front();
    doc.record = *target;
    // Saved last, so a throw finds both stacks and the record already changed over.
    saveProject(doc);
    return true;
}

bool UndoHistory::undo(ProjectDocument& doc)
{
    return step(doc, undo_, redo_);
}

bool UndoHistory::redo(ProjectDocument& doc)
{
    return step(doc, redo_, undo_);
}

}  // namespace vorn
