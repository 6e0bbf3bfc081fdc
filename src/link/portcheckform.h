// The port check's window: one line per candidate port of this PC, as
// vornctl ports prints them, opened from the program options and the status
// dialogs.
#pragma once

#include "link/portcheck.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vorn {

class Tportcheckform : public QDialog {
    Q_OBJECT
public:
    explicit Tportcheckform(QWidget* parent = nullptr);

    // Shows check; the window's text is the lines, then the summary.
    void setCheck(const PortCheck& check);
    // Runs the check over surveyor (busy cursor meanwhile), with inUse as the
    // port in use, and shows it.
    void runAndShow(PortSurveyor& surveyor, const PortAddresses& inUse);

private:
    QLabel* verdict_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    QPushButton* closebut_ = nullptr;
};

// The "Check Ports ..." button of the dialogs that open this window (the
// program options and the status dialog); they connect it.
QPushButton* checkPortsButton(QWidget* parent);

}  // namespace vorn
