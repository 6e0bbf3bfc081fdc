// The wizard's first page: which kind of event to set up.
#pragma once

#include "wizard/wizardwidgets_qt.h"

class QLabel;
class QPushButton;

namespace vorn {

class Tchoosetriggertypeform : public WizardPage {
    Q_OBJECT
public:
    Tchoosetriggertypeform(AppState& state, Messages& messages, QWidget* parent = nullptr);

    void hardwarenextClick();
    void schedulenextClick();
    void rs485nextClick();
    void cancelnextClick();

protected:
    void formShow() override;

private:
    // Common end of the three NEXT > handlers; page is the kPage value to go to next.
    void choose(std::uint8_t page);

    // These widgets belong to the page through Qt's parent chain and go with it, so the class
    // deletes none of them.
    QLabel* Label2_;
    QLabel* Label4_;
    QLabel* Label6_;
    QPushButton* hardwarenext_;
    QPushButton* schedulenext_;
    QPushButton* rs485next_;
    QPushButton* cancelnext_;
    QLabel* tip1_;
};

}  // namespace vorn
