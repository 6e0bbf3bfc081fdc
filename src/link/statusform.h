// The hardware status dialog: reads the unit's status and download record a
// moment after it is drawn, shows them, copies them to the clipboard and sets
// the unit's clock from the PC.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vorn {

class Link;
class Messages;
class PortSurveyor;
class Shell;
class Tportcheckform;

class Tstatusform : public QDialog {
    Q_OBJECT
public:
    // shell opens the support "mailto:" link.
    Tstatusform(Link& link, Messages& messages, Shell& shell, QWidget* parent = nullptr);

    // Where the port check reads from; without it the Check Ports button is
    // disabled.
    void setPortSurveyor(PortSurveyor& surveyor) { surveyor_ = &surveyor; }

    // Reads the unit and fills the rows (run by ShowTimer); a clock too far
    // from the PC's is said, with the offer to synchronise it.
    void statusRead();
    void updatebutClick();
    void BitBtn1Click();
    void checkportsbutClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readAndShow(bool offerSync);

    Link& link_;
    Messages& messages_;
    Shell& shell_;
    QLineEdit* rows_[12] = {};
    QLabel* rowLabels_[12] = {};
    QLabel* portinfo_ = nullptr;
    QLabel* tip1_ = nullptr;
    QLabel* tip2_ = nullptr;
    QLabel* tip3_ = nullptr;
    QLabel* tip5_ = nullptr;
    QPushButton* updatebut_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QPushButton* Button3_ = nullptr;
    QTimer* ShowTimer_ = nullptr;
    QPushButton* checkportsbut_ = nullptr;
    Tportcheckform* portcheckform_ = nullptr;
    PortSurveyor* surveyor_ = nullptr;
};

}  // namespace vorn
