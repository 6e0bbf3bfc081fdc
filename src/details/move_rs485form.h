// "Assign to another RS485 Trigger": the reassign dialog for RS-485 triggers
// 1..62 (see move_triggerform.h).
#pragma once

#include "details/move_triggerform.h"

namespace vorn {

class Tmove_rs485form : public ReassignForm {
    Q_OBJECT
public:
    Tmove_rs485form(ProjectDocument& doc, Messages& messages, ReassignView view, QWidget* parent = nullptr)
        : ReassignForm(kKindRs485Trigger, doc, messages, std::move(view), parent)
    {
    }
};

}  // namespace vorn
