// The RS-485 trigger page: one of the 62 triggers that a device fires over the
// unit's RS-485 connection, its priority and description.
#pragma once

#include "wizard/eventsetuppage_qt.h"

namespace vorn {

class Trs485setupform : public EventSetupPage {
    Q_OBJECT
public:
    Trs485setupform(AppState& state, Messages& messages, QWidget* parent = nullptr);

    void showRs485Trigger(std::size_t n) { showEventFields(n); }
};

}  // namespace vorn
