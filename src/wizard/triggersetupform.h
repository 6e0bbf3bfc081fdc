// The hardware trigger page: one of the 16 wired inputs, its polarity, input
// type, priority and description.
#pragma once

#include "wizard/eventsetuppage_qt.h"

class QGroupBox;
class QRadioButton;

namespace vorn {

class Ttriggersetupform : public EventSetupPage {
    Q_OBJECT
public:
    Ttriggersetupform(AppState& state, Messages& messages, QWidget* parent = nullptr);

    void showHardwareTrigger(std::size_t n) { showEventFields(n); }
    void invertONOFFClick();
    void inputtypeClick();

protected:
    std::pair<int, int> addOwnSteps(QGridLayout* grid, int row, int step) override;
    std::vector<QWidget*> ownTabOrder() override;
    void showEventFields(std::size_t n) override;
    void setEditorsEnabled(bool on) override;

private:
    QGroupBox* invertONOFF_ = nullptr;
    QRadioButton* normal_ = nullptr;
    QRadioButton* inverted_ = nullptr;
    QGroupBox* inputtype_ = nullptr;
    QRadioButton* pulse_ = nullptr;
    QRadioButton* loop_ = nullptr;
};

}  // namespace vorn
