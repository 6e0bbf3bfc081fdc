// The program options dialog: the port choice, reached from the Options menu.
#pragma once

#include "app/startupform.h"

namespace vorn {

class Tportcheckform;

class Tprogramoptionsform : public PortChoiceDialog {
    Q_OBJECT
public:
    Tprogramoptionsform(Settings& settings, Link& link, Messages& messages, QWidget* parent = nullptr);

    // Runs the port check and shows its lines.
    void checkportsbutClick();

protected:
    void showEvent(QShowEvent* event) override;
    void setTips() override;

private:
    QPushButton* checkportsbut_ = nullptr;
    Tportcheckform* portcheckform_ = nullptr;
};

}  // namespace vorn
