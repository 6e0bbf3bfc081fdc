// The details view's panel under each grid: shows the event the grid has
// selected and turns each edit of its controls (polarity, input type,
// priority, description, days, start time) into a change of that event
// through the project's operations, remembered for undo first.
#pragma once

#include "details/eventpage_qt.h"
#include "project/appstate.h"
#include "project/editsaver.h"
#include "project/eventfields.h"

#include <QObject>

#include <array>
#include <functional>
#include <string>

namespace vorn {

class Messages;

class PanelEdits : public QObject {
    Q_OBJECT
public:
    // remember(key): before a change (see UndoHistory::remember);
    // showRow(kind, n): draws the event's grid row again.
    PanelEdits(AppState& state, EditSaver& saver, Messages& messages, const std::array<EventPage*, 3>& pages,
               std::function<void(const std::string&)> remember, std::function<void(EventKind, int)> showRow,
               QObject* parent);

    // Connects the page's panel controls to their edits.
    void connectPage(EventPage& p);
    // Shows the event the page's grid has selected.
    void showPanel(EventKind kind);
    // The shared path of every edit: the operation, its outcome shown, the
    // row redrawn. True when the record changed and was saved.
    bool setFields(EventKind kind, int n, const EventFields& fields);

private:
    EventPage& page(EventKind kind) { return *pages_[kind]; }
    void polarityClicked();
    void inputTypeClicked();
    void priorityChosen(EventKind kind);
    void descriptionTyped(EventKind kind);
    void dayClicked(int day);  // 0 Monday .. 6 Sunday
    void startTimeApplied();

    AppState& state_;
    EditSaver& saver_;
    Messages& messages_;
    const std::array<EventPage*, 3>& pages_;
    std::function<void(const std::string&)> remember_;
    std::function<void(EventKind, int)> showRow_;
    bool loading_ = false;  // the panel is being loaded: edits do not act
};

}  // namespace vorn
