/*
 * Ties an undo history to a window through two menu items and three keyboard shortcuts, which all
 * end in step(). That method applies the history to the document and then calls stepped_, with
 * which the owner redraws. The items' enabled state is not kept up to date by itself: the owner
 * calls updateItems() before it opens a menu.
 */
#include "details/undocommands_qt.h"

#include "details/detailstexts.h"
#include "project/codepage.h"
#include "ui/commandicons.h"
#include "ui/messagebox.h"
#include "ui/translation.h"

#include <QAction>
#include <QWidget>

#include <utility>

namespace vorn {

UndoCommands::UndoCommands(QWidget* window, ProjectDocument& doc, Messages& messages, std::function<void()> stepped)
    : QObject(window), doc_(doc), messages_(messages), stepped_(std::move(stepped))
{
    const QKeySequence undoKey(Qt::CTRL | Qt::Key_Z), redoKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // The key is mere text after a tab, which menus show in the shortcut column. A real shortcut
    // here would clash with the actions below.
    undo_ = new QAction(commandIcon("edit-undo", "undo"),
                        coreText(detailstext::kUndo) + '\t' + undoKey.toString(QKeySequence::NativeText), window);
    undo_->setObjectName("UndoChange");
    redo_ = new QAction(commandIcon("edit-redo", "redo"),
                        coreText(detailstext::kRedo) + '\t' + redoKey.toString(QKeySequence::NativeText), window);
    redo_->setObjectName("RedoChange");
    connect(undo_, &QAction::triggered, this, &UndoCommands::undo);
    connect(redo_, &QAction::triggered, this, &UndoCommands::redo);
    // The keys are always there, also while the menu's items are disabled.
    const QKeySequence redoKeyToo(Qt::CTRL | Qt::Key_Y);
    for (const auto& [key, slot] : {std::pair{undoKey, &UndoCommands::undo}, std::pair{redoKey, &UndoCommands::redo},
                                    std::pair{redoKeyToo, &UndoCommands::redo}}) {
        auto* a = new QAction(window);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        window->addAction(a);
        connect(a, &QAction::triggered, this, slot);
    }
}

void UndoCommands::undo()
{
    step(&UndoHistory::undo);
}

void UndoCommands::redo()
{
    step(&UndoHistory::redo);
}

void UndoCommands::updateItems()
{
    undo_->setEnabled(!doc_.readOnly && history_.canUndo(doc_.record));
    redo_->setEnabled(!doc_.readOnly && history_.canRedo(doc_.record));
}

void UndoCommands::step(bool (UndoHistory::*step)(ProjectDocument&))
{
    // The shortcuts work while the items are disabled, so the check is needed here too.
    if (doc_.readOnly)
        return;
    bool changed = false;
    const bool saved = runCommand(messages_, [&] { changed = (history_.*step)(doc_); });
    // A failed save still goes on to stepped_(), whatever changed says, so that the window shows
    // the record as it now is.
    if (saved && !changed) {  // nothing to put back (a failed save was said, and the record changed)
        messages_.defaultBeep();
        return;
    }
    stepped_();
}

}  // namespace vorn
