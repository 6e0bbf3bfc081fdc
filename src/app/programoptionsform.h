// The program options dialog: the port choice, reached from the Options menu.
#pragma once

#include "app/startupform.h"

namespace vorn {

class Tprogramoptionsform : public PortChoiceDialog {
    Q_OBJECT
public:
    Tprogramoptionsform(Settings& settings, Link& link, Messages& messages, QWidget* parent = nullptr);

protected:
    void setTips() override;
};

}  // namespace vorn
