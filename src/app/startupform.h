// The welcome dialog, and the port choice it shares with the program options
// dialog: six LPT items bound to the settings and the link's active port, and
// the search for the port the unit hangs on.
#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vorn {

class Link;
class Messages;
class Settings;

// The port group "portused", the Detect button and the close button of both
// port dialogs.
class PortChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // portHint: the group's hint; columns: 1 or 2.
    PortChoiceDialog(Settings& settings, Link& link, Messages& messages, const char* portHint, int columns,
                     QWidget* parent);

    // Item i (0..5) clicked: LPTi+1 becomes the stored and the active port.
    void portusedClick(int item);
    void detectbutClick();
    // The selected item (0..5), or -1.
    int selectedPort() const;

protected:
    void showEvent(QShowEvent* event) override;
    // Sets the tip texts of the dialog.
    virtual void setTips() = 0;
    // Selects the item of the stored triple, or none.
    void selectStoredPort();

    Settings& settings_;
    Link& link_;
    Messages& messages_;
    QGroupBox* portused_ = nullptr;
    QButtonGroup* portItems_ = nullptr;
    QPushButton* detectbut_ = nullptr;
    QPushButton* butcancel_ = nullptr;
    QLabel* tip1_ = nullptr;
    QLabel* tip2_ = nullptr;

private:
    void select(int item);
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
