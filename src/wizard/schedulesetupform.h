// The timer page: one of the 62 scheduled timers, its start time, days of the
// week, priority and description.
#pragma once

#include "wizard/eventsetuppage_qt.h"

#include <array>

class QCheckBox;

namespace vorn {

class StartTimeEdit;

class Tschedulesetupform : public EventSetupPage {
    Q_OBJECT
public:
    Tschedulesetupform(AppState& state, Messages& messages, QWidget* parent = nullptr);

    void showTimer(std::size_t n) { showEventFields(n); }
    // Checks the start time field and stores it (Enter, Tab, leaving the field).
    void applyStartTime();
    // A day box was clicked: day 0 is Monday.
    void dayClick(std::size_t day);

protected:
    std::vector<QWidget*> stepOneExtras() override;
    std::pair<int, int> addOwnSteps(QGridLayout* grid, int row, int step) override;
    std::vector<QWidget*> ownTabOrder() override;
    void showEventFields(std::size_t n) override;
    void setEditorsEnabled(bool on) override;
    PageShown shown() const override;

private:
    void setTimeFieldsEnabled(bool on);

    StartTimeEdit* starttime_ = nullptr;
    std::array<QCheckBox*, 7> days_{};
};

}  // namespace vorn
