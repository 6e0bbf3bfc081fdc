// The program options dialog: the port choice, reached from the Options menu.
#pragma once

#include "app/startupform.h"

class QComboBox;

namespace vorn {

class Tportcheckform;

class Tprogramoptionsform : public PortChoiceDialog {
    Q_OBJECT
public:
    Tprogramoptionsform(Settings& settings, Link& link, Messages& messages, QWidget* parent = nullptr);

    // Runs the port check and shows its lines.
    void checkportsbutClick();
    // A language chosen (index into the list: the desktop's, then each
    // shipped language): stored at once, in force from the next start.
    void languageChosen(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void setTips() override;

private:
    QPushButton* checkportsbut_ = nullptr;
    Tportcheckform* portcheckform_ = nullptr;
    QComboBox* language_ = nullptr;
};

}  // namespace vorn
