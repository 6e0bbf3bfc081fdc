/*
 * Builds the options page from widgets PortChoiceDialog has already made, adding a port check and
 * a language list. The constructor only creates and arranges. What depends on current state, the
 * check button's enabling and the language selected, is set at each show before the base class
 * does its own part. A language choice goes straight into the settings record and is written out,
 * without waiting for the OK button.
 */
#include "app/programoptionsform.h"

#include "link/link.h"
#include "link/portcheck.h"
#include "link/portcheckform.h"
#include "project/programlanguage.h"
#include "project/settings.h"
#include "ui/translation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorn {

namespace {

// Only marked for extraction here; setTips translates it through tr(), which looks under the
// class's own context, so the context string must stay equal to the qualified class name.
constexpr const char* kOptionsTip1 = QT_TRANSLATE_NOOP(
    "vorn::Tprogramoptionsform",
    "The VORN Hardware is connected to one of your PC's parallel (printer) ports with a standard printer "
    "cable. Choosing the right port lets VORN-Console communicate with the VORN Hardware; with the wrong port "
    "every attempt to reach it ends with an error message. Use Detect to check that the VORN Hardware is "
    "connected and powered.");
constexpr const char* kOptionsTip2 = QT_TRANSLATE_NOOP(
    "vorn::Tprogramoptionsform",
    "If you are not sure to which port your Hardware is connected to, please use the Detect option provided "
    "below.");

}  // namespace

Tprogramoptionsform::Tprogramoptionsform(Settings& settings, Link& link, Messages& messages, QWidget* parent)
    : PortChoiceDialog(settings, link, messages,
                       QT_TRANSLATE_NOOP("vorn::PortChoiceDialog",
                                         "Click to select the Port to which the VORN Hardware is connected."),
                       2, parent)
{
    setObjectName("programoptionsform");
    setWindowTitle(tr("Program Options"));
    butcancel_->setText(tr("OK"));
    butcancel_->setToolTip(tr("The OK option will close this dialog and return to the VORN-Console desktop"));

    auto* title = new QLabel(tr("VORN Hardware Interface Setup"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    title->setFont(f);

    checkportsbut_ = checkPortsButton(this);
    connect(checkportsbut_, &QPushButton::clicked, this, &Tprogramoptionsform::checkportsbutClick);
    // Owned by this dialog and reused by each click on the check button.
    portcheckform_ = new Tportcheckform(this);

    auto* portRow = new QHBoxLayout;
    portRow->addWidget(portused_, 1);
    auto* detectColumn = new QVBoxLayout;
    detectColumn->addStretch();
    detectColumn->addWidget(detectbut_);
    detectColumn->addWidget(checkportsbut_);
    portRow->addLayout(detectColumn);

    // The windows' language: the desktop's, or a shipped one by its own name.
    auto* languageBox = new QGroupBox(coreText(kLanguageCaption), this);
    language_ = new QComboBox(languageBox);
    language_->setObjectName("language");
    language_->setToolTip(coreText(kLanguageHint));
    language_->addItem(coreText(kDesktopLanguageItem), QString());
    // The code kept as item data is what gets stored and searched for, so the names shown can
    // change freely.
    for (const ShippedLanguage& l : kShippedLanguages)
        language_->addItem(QString::fromUtf8(l.ownName), QString::fromLatin1(l.code));
    // activated fires only when the user picks an item, so the selection made in showEvent does
    // not write the settings.
    connect(language_, &QComboBox::activated, this, &Tprogramoptionsform::languageChosen);
    auto* nextStart = new QLabel(coreText(kLanguageAtNextStartText), languageBox);
    nextStart->setObjectName("languagenote");
    nextStart->setWordWrap(true);
    auto* languageRow = new QHBoxLayout(languageBox);
    languageRow->addWidget(language_);
    languageRow->addWidget(nextStart, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(butcancel_);

    tip1_->setMinimumWidth(440);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(tip1_);
    layout->addWidget(tip2_);
    layout->addLayout(portRow);
    layout->addWidget(languageBox);
    layout->addStretch();
    layout->addLayout(bottom);
    // The size its content asks for, word-wrapped tips included.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Each call starts from the widget the previous one placed, which makes one chain: port,
    // Detect, check, language, OK.
    setTabOrder(portused_, detectbut_);
    setTabOrder(detectbut_, checkportsbut_);
    setTabOrder(checkportsbut_, language_);
    setTabOrder(language_, butcancel_);
}

void Tprogramoptionsform::showEvent(QShowEvent* event)
{
    checkportsbut_->setEnabled(surveyor_ != nullptr);
    // findData gives -1 for a stored code that is not in the list; max turns that into 0, the
    // desktop's item, where -1 would leave the box blank.
    language_->setCurrentIndex(std::max(0, language_->findData(QString::fromStdString(storedLanguage(settings_.record)))));
    PortChoiceDialog::showEvent(event);
}

void Tprogramoptionsform::checkportsbutClick()
{
    // The button is disabled without a surveyor, but this method is public and can be called
    // directly.
    if (surveyor_)
        portcheckform_->runAndShow(*surveyor_, link_.addresses());
}

void Tprogramoptionsform::languageChosen(int index)
{
    // Index 0 is the desktop's item and 1 the first shipped language. The record must change
    // before the write, or the old choice would be saved.
    storeLanguage(settings_.record, language_->itemData(index).toString().toStdString());
    settings_.writeSettings();
}

void Tprogramoptionsform::setTips()
{
    tip1_->setText(tr(kOptionsTip1));
    tip2_->setText(tr(kOptionsTip2));
}

}  // namespace vorn
