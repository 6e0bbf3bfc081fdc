/*
 * Arranges the inherited port choice dialog as the program's options window. The port choice, the
 * Detect button, the two tips and the closing button come from PortChoiceDialog; the constructor
 * only recaptions and places them, and setTips supplies the wording of the tips.
 */
#include "app/programoptionsform.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

namespace {

constexpr const char* kOptionsTip1 =
    "The VORN Hardware is connected to one of your PC's parallel (printer) ports with a standard printer "
    "cable. Choosing the right port lets VORN-Console communicate with the VORN Hardware; with the wrong port "
    "every attempt to reach it ends with an error message. Use Detect to check that the VORN Hardware is "
    "connected and powered.";
constexpr const char* kOptionsTip2 =
    "If you are not sure to which port your Hardware is connected to, please use the Detect option provided "
    "below.";

}  // namespace

Tprogramoptionsform::Tprogramoptionsform(Settings& settings, Link& link, Messages& messages, QWidget* parent)
    : PortChoiceDialog(settings, link, messages, "Click to select the Port to which the VORN Hardware is connected.",
                       2, parent)
{
    setObjectName("programoptionsform");
    setWindowTitle("Program Options");
    // The inherited cancel button is the one closing button laid out here, so it reads OK.
    butcancel_->setText("OK");
    butcancel_->setToolTip("The OK option will close this dialog and return to the VORN-Console desktop");

    auto* title = new QLabel("VORN Hardware Interface Setup", this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    title->setFont(f);

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portused_, 1);
    auto* detectColumn = new QVBoxLayout;
    // The stretch takes the spare height above Detect, which keeps the button level with the lower
    // edge of the port choice.
    detectColumn->addStretch();
    detectColumn->addWidget(detectbut_);
    portRow->addLayout(detectColumn);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(butcancel_);

    // The dialog is fixed to the size of its content, so this minimum sets the wrapping width;
    // without it the tips could fold into a narrow, tall column.
    tip1_->setMinimumWidth(440);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(tip1_);
    layout->addWidget(tip2_);
    layout->addLayout(portRow);
    layout->addStretch();
    layout->addLayout(bottom);
    // The size its content asks for, word-wrapped tips included.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// As a virtual override this is not reached by a call made while the base constructor is still
// running.
void Tprogramoptionsform::setTips()
{
    tip1_->setText(kOptionsTip1);
    tip2_->setText(kOptionsTip2);
}

}  // namespace vorn
