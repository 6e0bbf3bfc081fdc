// Undo and redo in the details view: the two items that end every page's
// pop-up menu, the keys (Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y), and the step
// itself over the core undo history, which saves the project as every
// change does.
#pragma once

#include "edit/undohistory.h"

#include <QObject>

#include <functional>
#include <string>

class QAction;
class QWidget;

namespace vorn {

class Messages;

class UndoCommands : public QObject {
    Q_OBJECT
public:
    // The keys act anywhere in window; stepped runs after a step has put a
    // record back, to show it.
    UndoCommands(QWidget* window, ProjectDocument& doc, Messages& messages, std::function<void()> stepped);

    QAction* undoItem() const { return undo_; }
    QAction* redoItem() const { return redo_; }
    UndoHistory& history() { return history_; }

    void undo();
    void redo();
    // The items are enabled when there is a step to take.
    void updateItems();

private:
    void step(bool (UndoHistory::*step)(ProjectDocument&));

    ProjectDocument& doc_;
    Messages& messages_;
    std::function<void()> stepped_;
    UndoHistory history_;
    QAction* undo_;
    QAction* redo_;
};

}  // namespace vorn
