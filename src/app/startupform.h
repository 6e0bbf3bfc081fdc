// The welcome dialog, and the port choice it shares with the program options
// dialog: the six LPT items, the PC's other ports and "Other address ...",
// bound to the settings and the link's active port, and the search for the
// port the unit hangs on.
#pragma once

#include "link/pcports.h"

#include <QDialog>

#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vorn {

class Link;
class Messages;
class PortSurveyor;
class Settings;

// The port group "portused", the Detect button and the close button of both
// port dialogs.
class PortChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // portHint: the group's hint; columns: 1 or 2.
    PortChoiceDialog(Settings& settings, Link& link, Messages& messages, const char* portHint, int columns,
                     QWidget* parent);

    // Where the PC's other ports come from (and, in the options dialog, the
    // port check); without it only the six rows are offered.
    void setPortSurveyor(PortSurveyor& surveyor) { surveyor_ = &surveyor; }

    // Item clicked: 0..5 the LPT rows, then the PC's other ports, which
    // become the stored and the active port; "Other address ..." asks for one.
    void portusedClick(int item);
    void detectbutClick();
    // The selected item (0..5 the rows, 6.. the PC's other ports,
    // kOtherAddressItem), or -1.
    int selectedPort() const;
    static constexpr int kOtherAddressItem = 1000;
    // The ports offered: the six rows, then the PC's other ports.
    const std::vector<PcPort>& offeredPorts() const { return ports_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Sets the tip texts of the dialog.
    virtual void setTips() = 0;
    // Selects the item of the stored triple, or none.
    void selectStoredPort();

    Settings& settings_;
    Link& link_;
    Messages& messages_;
    PortSurveyor* surveyor_ = nullptr;
    std::vector<PcPort> ports_;
    QGroupBox* portused_ = nullptr;
    QButtonGroup* portItems_ = nullptr;
    QPushButton* detectbut_ = nullptr;
    QPushButton* butcancel_ = nullptr;
    QLabel* tip1_ = nullptr;
    QLabel* tip2_ = nullptr;

private:
    void select(int item);
    // The items of the PC's other ports, made afresh from the surveyor.
    void listOtherPorts();
    void otherAddressClick();
    void store(const PortAddresses& port);
    QVBoxLayout* otherItems_ = nullptr;
    std::vector<QRadioButton*> otherPortItems_;
    QRadioButton* otherAddress_ = nullptr;
};

class TStartupForm : public PortChoiceDialog {
    Q_OBJECT
public:
    TStartupForm(Settings& settings, Link& link, Messages& messages, QWidget* parent = nullptr);

protected:
    void setTips() override;

private:
    void CheckBox1Click(bool checked);
    QCheckBox* CheckBox1_ = nullptr;
};

}  // namespace vorn
