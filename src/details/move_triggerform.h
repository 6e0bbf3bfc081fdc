// The reassign dialogs: move the hardware or RS-485 trigger selected in the
// trigger details view to another number. The move itself is core code
// (moveEvent); the dialog shows the event, offers the free numbers, asks
// before an event in use is overwritten, and tells the view afterwards.
#pragma once

#include "project/appstate.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace vorn {

class Messages;

// What a reassign dialog needs from the view that opens it.
struct ReassignView {
    std::function<int()> selectedSlot;                 // the event to move (0: none)
    std::function<void(bool filesChanged)> moved;      // redraw after a move
    std::function<void()> beforeMove;                  // remember the record for Undo
};

// What the two dialogs share; kind is kKindHardwareTrigger or kKindRs485Trigger.
class ReassignForm : public QDialog {
    Q_OBJECT
public:
    ReassignForm(EventKind kind, ProjectDocument& doc, Messages& messages, ReassignView view, QWidget* parent);

    // The slot being moved, taken from the view's grid when the dialog shows.
    int reassignSource() const { return reassignSource_; }

public slots:
    void trigavailableChange();
    void Button1Click();  // APPLY
    void Button2Click();  // CLOSE

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    EventKind kind_;
    ProjectDocument& doc_;
    Messages& messages_;
    ReassignView view_;
    int reassignSource_ = 0;
    int designHeight_ = 0;  // the height without a long file name

    QLabel* trignumber_;
    QLabel* trigavailablehint_;  // why APPLY is greyed
    QLabel* trigpolarity_ = nullptr;
    QLabel* trigpriority_;
    QLabel* trigtype_ = nullptr;
    QLabel* trigfile_;
    QComboBox* trigavailable_;
    QPushButton* Button1_;
    QPushButton* Button2_;
};

// "Assign to another Trigger": hardware triggers 1..16.
class Tmove_triggerform : public ReassignForm {
    Q_OBJECT
public:
    Tmove_triggerform(ProjectDocument& doc, Messages& messages, ReassignView view, QWidget* parent = nullptr)
        : ReassignForm(kKindHardwareTrigger, doc, messages, std::move(view), parent)
    {
    }
};

}  // namespace vorn
