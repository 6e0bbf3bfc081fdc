// The trigger details view: every event of the open project on three tabbed
// pages (hardware triggers, timers, RS-485 triggers), each a grid with the
// edit controls of the selected slot under it, pop-up menus to enable, delete,
// test-play and reassign, and the memory usage box. Page 4 of the main
// window's page loop. Every change goes through the project's operations
// (project/projectops.h); the window shows what they decided. Each page is
// an EventPage (details/eventpage_qt.h), its panel's edits are PanelEdits,
// undo and redo are UndoCommands over the core undo history.
#pragma once

#include "details/eventpage_qt.h"
#include "project/appstate.h"
#include "project/editsaver.h"
#include "project/eventfields.h"

#include <QDialog>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace vorn {

class Link;
class MemoryGauge;
class PanelEdits;
class UndoCommands;
class Messages;
class Tmove_rs485form;
class Tmove_triggerform;

class Ttriggerdetailsform : public QDialog {
    Q_OBJECT
public:
    Ttriggerdetailsform(AppState& state, Link& link, Messages& messages, QWidget* parent = nullptr);
    ~Ttriggerdetailsform() override;

    // --- For the reassign dialogs and the main window --------------------
    // Redraw every row of a grid from the record, then that page's panel.
    void fillGrid(EventKind kind);
    void fillTriggerGrid() { fillGrid(kKindHardwareTrigger); }
    void fillTimerGrid() { fillGrid(kKindTimer); }
    void fillRs485Grid() { fillGrid(kKindRs485Trigger); }
    // The selected rows that the reassign dialogs move.
    int selectedTriggerRow() const;
    int selectedRs485Row() const;
    // Part of the main window's command refresh: row 1 of the hardware grid.
    void selectFirstTrigger();
    // Recomputes and shows the memory box and bar.
    void updateMemoryUsage();
    // True when every event in use is complete; otherwise the first
    // incomplete event has been reported and is shown.
    bool checkEventsComplete();

    // The timer page's "Week" button runs command, which shows the week and
    // returns the timer to show here (0: none). Without a command the button
    // is hidden.
    void setWeekCommand(std::function<int()> command);

    // A recording dropped onto a row: command(kind, slot, file) binds it to
    // that event (converting it first when it is no MP3) and says whether it
    // did. Without a command, drops do nothing.
    void setSoundDropCommand(std::function<bool(EventKind, std::size_t, const std::string&)> command)
    {
        soundDropCommand_ = std::move(command);
    }

    // Before a change of the record (the reassign dialogs' moves too):
    // remembered for Undo. Changes with one non-empty key in a row are one step.
    void rememberChange(const std::string& key = {});

    Tmove_triggerform& moveTriggerForm() { return *move_triggerform_; }
    Tmove_rs485form& moveRs485Form() { return *move_rs485form_; }

public slots:
    void TriggerPageformChange(int index);

    void stopPlayClick();
    void Movetoanothertriggerinput1Click();
    void Movetoanotherrs485Click();

    void browseClick();
    void Button1Click();  // New ...
    void Button2Click();  // CLOSE
    void undoClick();     // Ctrl+Z
    void redoClick();     // Ctrl+Shift+Z or Ctrl+Y

    // Keeps what the view left, for the next showing's undo steps.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Escape acts as CLOSE

private:
    void connectPage(EventPage& p);
    EventPage& page(EventKind kind) { return *pages_[kind]; }

    void FormShow();
    void showRow(EventKind kind, int n);
    void showPanel(EventKind kind);
    // Shows event n of kind on its page, selected, with its panel.
    void goToEvent(EventKind kind, int n);
    void lockReadOnlyControls();
    void showPage(EventKind kind);  // without the page change handler

    // Shared by the three pages.
    void gridClick(EventKind kind);
    void gridDblClick(EventKind kind);
    void enableClick(EventKind kind);
    void deleteClick(EventKind kind);
    void playClick(EventKind kind);
    void popupOpening(EventKind kind, const QPoint& pos);
    bool closeChecked(std::uint8_t nextPage);

    // Marks event n programmed (double-click, Enable).
    void enableEvent(EventKind kind, int n);

    AppState& state_;
    Link& link_;
    Messages& messages_;
    EditSaver saver_;
    bool changingPage_ = false; // the window shows a page: no page change handler

    QTabWidget* TriggerPageform_;
    std::array<EventPage*, 3> pages_{};
    QPlainTextEdit* tip1_;
    std::unique_ptr<MemoryGauge> memory_;
    QPushButton* Button1_;
    QPushButton* Button2_;

    std::function<int()> weekCommand_;
    std::function<bool(EventKind, std::size_t, const std::string&)> soundDropCommand_;
    void soundDropped(EventKind kind, int n, const std::string& file);
    UndoCommands* undo_;
    PanelEdits* edits_;

    Tmove_triggerform* move_triggerform_;
    Tmove_rs485form* move_rs485form_;
};

// The view as page 4 of the page loop. The view sets AppState::nextPage itself.
class TriggerDetailsPage : public Page {
public:
    explicit TriggerDetailsPage(Ttriggerdetailsform& form) : form_(form) {}
    void showPage() override;

private:
    Ttriggerdetailsform& form_;
};

}  // namespace vorn
