// One page of the details view, built from its kind's row of the kind table:
// the grid, the panel under it (the polarity and input type of a hardware
// trigger, the time, week button and days of a timer, then the priority,
// description and file every kind has) and the grid's pop-up menu. The page
// shows what it is given; the window acts on its controls.
#pragma once

#include "details/eventgrid_qt.h"
#include "details/eventpanel.h"
#include "project/eventkinds.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace vorn {

class StartTimeEdit;

class EventPage : public QWidget {
    Q_OBJECT
public:
    // window: the view, which holds the pop-up menu; undo and redo end it.
    EventPage(EventKind kind, QWidget* window, QAction* undo, QAction* redo);

    const EventKind kind;
    QString title;  // the tab's
    DetailsGrid* grid = nullptr;
    QComboBox* priority = nullptr;
    QPlainTextEdit* description = nullptr;
    QLabel* descriptionCount = nullptr;  // "12 of 254"
    QLineEdit* fileToPlay = nullptr;
    QPushButton* browse = nullptr;
    // Hardware triggers only.
    RadioGroup* polarity = nullptr;
    RadioGroup* inputType = nullptr;
    // Timers only; the week button is hidden until the view has a command for it.
    StartTimeEdit* startTime = nullptr;
    QPushButton* week = nullptr;
    std::array<QCheckBox*, 7> days{};
    QList<QWidget*> editControls;  // enabled for a slot in use

    QMenu* popup = nullptr;
    QAction* enable = nullptr;
    QAction* remove = nullptr;
    QAction* play = nullptr;
    QAction* stop = nullptr;
    QAction* reassign = nullptr;  // movable kinds only

    QString lastGoodDescription;  // what the memo held before a refused change
    int shownRow = 0;             // the slot the panel shows, and the one its edits change (0: none)

    // Every row numbered and empty, then slot n selected (1 when n is none).
    void clearGrid(int n);
    void showRow(const ProjectRecord& record, int n);
    // The panel's controls, without their handlers acting on it.
    void showPanel(const EventPanel& panel);
    void setMenuStates(bool editable, bool inUse);
    // A read-only project: no edit control and no changing item.
    void lockEdits();
    void showDescriptionCount();
    // The memo back at kept, the cursor where the typing was.
    void keepDescription(const QString& kept);
};

// Ctrl+Z and the redo keys in the window's text fields undo the field's own
// typing first; once that is spent they reach the window's undo.
void installFieldUndoKeys(QWidget* window);

}  // namespace vorn
