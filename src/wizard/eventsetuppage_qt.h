// What the hardware trigger, timer and RS-485 trigger pages have in common:
// step 1 picks the event in a list (picking programs it; moving through the
// list by keys only shows each event) beside a reset
// button, then come the page's own steps, the priority, the description and
// NEXT > to the sound page, with CLOSE and the tips panel.
#pragma once

#include "project/editsaver.h"
#include "project/projectops.h"
#include "edit/wizardrules.h"
#include "wizard/wizardwidgets_qt.h"

#include <QPointer>

#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace vorn {

class EventSetupPage : public WizardPage {
    Q_OBJECT
public:
    // Names and texts that differ between the pages.
    struct Design {
        EventKind kind;
        const char* formName;
        const char* title;
        const char* listName;
        const char* listLabel;
        const char* listHint;
        const char* resetName;
        const char* resetHint;
        const char* priorityName;
        const char* memoName;
        const char* memoLabel;
        const char* tip;
        bool closeUsesDefaultBeep;
    };

    // The handlers, public so that tests and the loop can reach them.
    void eventPicked(int row);     // triggertypeChange / timernumberChange
    // The list's keys or wheel moved to row: its event is shown, and a free
    // one is chosen by Enter or Space on the list, or by its first edit.
    void eventHighlighted(int row);
    void resetClick();             // Button3Click / resetcleartriggerClick
    void priorityChange(int row);  // triggerPRIORITYChange / timerPRIORITYChange
    void focusWhatIsMissing(const char* problem);
    void descriptionChange();      // triggerDESCRIPTIONChange / timerDESCRIPTIONChange
    void Button1Click();           // NEXT >
    void Button2Click();           // CLOSE
    void reject() override;        // Escape and the window's close act as CLOSE, with its checks

protected:
    EventSetupPage(AppState& state, Messages& messages, const Design& design, QWidget* parent);
    // Builds the controls; the page's constructor calls it once its own
    // members can be created.
    void build();

    // Widgets that stand in step 1 between the list and the reset button.
    virtual std::vector<QWidget*> stepOneExtras() { return {}; }
    // Adds the page's own steps from grid row `row`, numbered from `step`;
    // returns the next free row and step.
    virtual std::pair<int, int> addOwnSteps(QGridLayout*, int row, int step) { return {row, step}; }
    // Widgets of the page's own steps, in tab order.
    virtual std::vector<QWidget*> ownTabOrder() { return {}; }
    // Fills the page for event n (showHardwareTrigger, showTimer, showRs485Trigger).
    virtual void showEventFields(std::size_t n);
    // Enables or disables the editors of a programmed event.
    virtual void setEditorsEnabled(bool on);
    // What the page shows for the leave checks.
    virtual PageShown shown() const;

    void formShow() override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fillEventList();
    // Sets fields of the current event through the project's operation and
    // shows its outcome: a refusal, or a save that failed (once).
    OpOutcome setFields(const EventFields& fields);
    void markEdited();
    std::size_t current() const { return state_.currentEvent; }
    ProjectRecord& record() { return state_.doc.record; }

    Design design_;
    EditSaver saver_{messages_};
    bool updating_ = false;  // the page fills its controls; no edit is stored
    // The page opened on a free event with its editors enabled; the first
    // edit programs it.
    bool readyToEdit_ = false;
    // The list is moved by keys or the wheel: what it picks is only shown.
    bool browsing_ = false;
    // A free event reached by browsing waits to be chosen (Enter or Space).
    bool choicePending_ = false;
    bool editorsOn(std::size_t n) const { return readyToEdit_ || isProgrammed(state_.doc.record, design_.kind, n); }
    QComboBox* list_ = nullptr;
    QPushButton* reset_ = nullptr;
    QComboBox* priority_ = nullptr;
    // Where the focus was when the page went (to the sound page, say), and
    // for which event: shown again on that event, the focus goes back there.
    QPointer<QWidget> leftFocus_;
    std::size_t leftEvent_ = 0;
    DescriptionMemo* memo_ = nullptr;
    QPushButton* Button1_ = nullptr;
    QPushButton* Button2_ = nullptr;
    QLabel* tip1_ = nullptr;
};

}  // namespace vorn
