/*
 * Probes a recording, lets the user choose how to convert it and runs the conversion. The controls
 * themselves hold the choices: settings() reads them back whenever they are needed. A change in a
 * control ends in settingsChanged(), which matches the preset box to the values and renews the
 * estimate. While code fills several boxes at once, filling_ holds that step back until the values
 * belong together. The window closes as accepted only after a conversion without error or cancel;
 * otherwise it stays open for another try.
 */
#include "convert/importsoundform.h"

#include "convert/convertprogressform.h"
#include "convert/importplan.h"
#include "link/link.h"
#include "ui/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace vorn {

namespace {

constexpr const char* kCaption = "Import Sound";
// Added behind the kPresets rows, so it is the last entry of the preset box; it stands for values
// that match no preset.
constexpr const char* kCustom = "Custom";
// Start values of the two spin boxes. They enter the settings only once the matching check box is
// ticked.
constexpr double kDefaultTrimDbfs = -50.0;
constexpr double kDefaultLoudnessLufs = -16.0;
// Appended straight to the target's path, hence the leading space.
constexpr const char* kReplaceQuestion = " already exists. Replace it with the converted sound?";

struct PresetRow {
    ConvertPreset preset;
    const char* text;
};
// The rows' order is the order of the box's entries, so an index in cbPreset is also an index
// here. The figures in the texts are typed by hand and have to agree with presetSettings().
constexpr PresetRow kPresets[] = {
    {ConvertPreset::Speech, "Speech: 32000 Hz, 64 kbit/s, mono"},
    {ConvertPreset::Music, "Music: 44100 Hz, 128 kbit/s, joint stereo"},
    {ConvertPreset::HighQuality, "High quality: 44100 Hz, 192 kbit/s, joint stereo"},
};

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

}  // namespace

// Builds the controls, connects them, then applies the first preset. That order matters:
// presetChosen() and settingsChanged() touch nearly every control, so none of them may run before
// the last one exists.
Timportsoundform::Timportsoundform(const std::string& source, const std::string& folder, std::int32_t memoryKB,
                                   Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), source_(source), target_(convertedName(source, folder)),
      memoryKB_(memoryKB)
{
    setObjectName("importsoundform");
    setWindowTitle(kCaption);

    try {
        // On a FileError readable_ stays false and the window is still built, but with Convert
        // disabled and no source line or estimate, as info_ holds nothing useful then.
        info_ = probeSource(source_);
        readable_ = true;
    } catch (const FileError& e) {
        messages_.beep();
        messages_.show(MessageIcon::Error, e.what());
    }

    auto* form = new QFormLayout;
    edSource = new QLineEdit(qs(source_), this);
    edSource->setObjectName("edSource");
    edSource->setReadOnly(true);
    form->addRow("Recording:", edSource);
    lblSource = new QLabel(this);
    lblSource->setObjectName("lblSource");
    lblSource->setWordWrap(true);
    if (readable_)
        lblSource->setText(qs(sourceSummaryText(info_.sampleRate, info_.channels, info_.durationMs(), info_.format)));
    form->addRow("", lblSource);

    cbPreset = new QComboBox(this);
    cbPreset->setObjectName("cbPreset");
    for (const PresetRow& p : kPresets)
        cbPreset->addItem(p.text);
    cbPreset->addItem(kCustom);
    auto* presetLabel = new QLabel("&Preset:", this);
    presetLabel->setBuddy(cbPreset);
    form->addRow(presetLabel, cbPreset);

    butAdvanced = new QToolButton(this);
    butAdvanced->setObjectName("butAdvanced");
    butAdvanced->setText("&Advanced");
    butAdvanced->setCheckable(true);
    butAdvanced->setArrowType(Qt::RightArrow);
    butAdvanced->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    butAdvanced->setFocusPolicy(Qt::StrongFocus);
    form->addRow("", butAdvanced);

    grpAdvanced = new QGroupBox(this);
    grpAdvanced->setObjectName("grpAdvanced");
    auto* adv = new QFormLayout(grpAdvanced);
    cbRate = new QComboBox(grpAdvanced);
    cbRate->setObjectName("cbRate");
    // The number itself travels as the item's data; settings() and findData() work with that, so
    // the visible text can change freely.
    for (int r : kUnitSampleRates)
        cbRate->addItem(QString::number(r) + " Hz", r);
    adv->addRow("Sample &rate:", cbRate);
    cbBitrate = new QComboBox(grpAdvanced);
    cbBitrate->setObjectName("cbBitrate");
    adv->addRow("&Bit rate:", cbBitrate);
    cbChannels = new QComboBox(grpAdvanced);
    cbChannels->setObjectName("cbChannels");
    // The item data is the value of ConvertSettings::mono, not a channel count.
    cbChannels->addItem("Mono", true);
    cbChannels->addItem("Joint stereo", false);
    adv->addRow("C&hannels:", cbChannels);
    auto* trimRow = new QHBoxLayout;
    chkTrim = new QCheckBox("&Trim silence below", grpAdvanced);
    chkTrim->setObjectName("chkTrim");
    spTrim = new QDoubleSpinBox(grpAdvanced);
    spTrim->setObjectName("spTrim");
    // The range has to be set before the value: a spin box starts with 0 to 99.99 and would clamp
    // -50 to 0.
    spTrim->setRange(kTrimMinDbfs, kTrimMaxDbfs);
    spTrim->setDecimals(0);
    spTrim->setSuffix(" dBFS");
    spTrim->setValue(kDefaultTrimDbfs);
    trimRow->addWidget(chkTrim);
    trimRow->addWidget(spTrim);
    trimRow->addStretch();
    adv->addRow(trimRow);
    auto* loudRow = new QHBoxLayout;
    chkLoudness = new QCheckBox("&Level to loudness", grpAdvanced);
    chkLoudness->setObjectName("chkLoudness");
    spLoudness = new QDoubleSpinBox(grpAdvanced);
    spLoudness->setObjectName("spLoudness");
    spLoudness->setRange(kLoudnessMinLufs, kLoudnessMaxLufs);
    spLoudness->setDecimals(0);
    spLoudness->setSuffix(" LUFS");
    spLoudness->setValue(kDefaultLoudnessLufs);
    loudRow->addWidget(chkLoudness);
    loudRow->addWidget(spLoudness);
    loudRow->addStretch();
    adv->addRow(loudRow);

    edTarget = new QLineEdit(qs(target_), this);
    edTarget->setObjectName("edTarget");
    edTarget->setReadOnly(true);
    lblEstimate = new QLabel(this);
    lblEstimate->setObjectName("lblEstimate");
    lblEstimate->setWordWrap(true);
    auto* result = new QFormLayout;
    result->addRow("Saves as:", edTarget);
    result->addRow("Result:", lblEstimate);

    butConvert = new QPushButton("&Convert", this);
    butConvert->setObjectName("butConvert");
    butConvert->setDefault(true);
    butConvert->setEnabled(readable_);
    butCancel = new QPushButton("Cancel", this);
    butCancel->setObjectName("butCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butConvert);
    buttons->addWidget(butCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grpAdvanced);
    layout->addLayout(result);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(520);

    // activated fires for the user's choice but not for setCurrentIndex(), so settingsChanged()
    // can move this box without starting presetChosen() again.
    connect(cbPreset, &QComboBox::activated, this, &Timportsoundform::presetChosen);
    connect(butAdvanced, &QToolButton::toggled, this, &Timportsoundform::showAdvanced);
    connect(cbRate, &QComboBox::currentIndexChanged, this, [this] {
        // The bit rates on offer depend on the sample rate, so the list is renewed before the
        // settings are read.
        fillBitrates();
        settingsChanged();
    });
    for (QComboBox* box : {cbBitrate, cbChannels})
        connect(box, &QComboBox::currentIndexChanged, this, &Timportsoundform::settingsChanged);
    for (QCheckBox* box : {chkTrim, chkLoudness})
        connect(box, &QCheckBox::toggled, this, &Timportsoundform::settingsChanged);
    for (QDoubleSpinBox* box : {spTrim, spLoudness})
        connect(box, &QDoubleSpinBox::valueChanged, this, &Timportsoundform::settingsChanged);
    connect(butConvert, &QPushButton::clicked, this, &Timportsoundform::butConvertClick);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Each call puts the second widget behind the first, so the pairs must form one unbroken
    // chain; a new control needs a link to both neighbours.
    setTabOrder(cbPreset, butAdvanced);
    setTabOrder(butAdvanced, cbRate);
    setTabOrder(cbRate, cbBitrate);
    setTabOrder(cbBitrate, cbChannels);
    setTabOrder(cbChannels, chkTrim);
    setTabOrder(chkTrim, spTrim);
    setTabOrder(spTrim, chkLoudness);
    setTabOrder(chkLoudness, spLoudness);
    setTabOrder(spLoudness, butConvert);
    setTabOrder(butConvert, butCancel);

    // Starts on Speech. This also gives the bit rate box its first entries and shows the first
    // estimate.
    presetChosen(0);
    showAdvanced(false);
    cbPreset->setFocus();
}

// Builds the settings from the controls as they stand. An unticked trim or loudness leaves its
// optional empty, whatever its spin box shows.
ConvertSettings Timportsoundform::settings() const
{
    ConvertSettings s;
    s.sampleRate = cbRate->currentData().toInt();
    s.bitrateKbps = cbBitrate->currentData().toInt();
    s.mono = cbChannels->currentData().toBool();
    if (chkTrim->isChecked())
        s.trimDbfs = spTrim->value();
    if (chkLoudness->isChecked())
        s.loudnessLufs = spLoudness->value();
    // Makes the conversion refuse a file larger than the unit can be sent.
    s.maxOutputBytes = kMaxSendFileSize;
    return s;
}

// Copies a preset's rate, bit rate and channels into the boxes; trim and loudness keep what the
// user set. The Custom entry (index 3, behind the three rows) changes no value, and
// settingsChanged() moves the box back to a preset while the values still match one.
void Timportsoundform::presetChosen(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kPresets))) {
        settingsChanged();
        return;
    }
    const ConvertSettings s = presetSettings(kPresets[index].preset);
    // Without this, each box set below would run settingsChanged() on a half-applied preset, and
    // the preset box could jump to Custom on the way.
    filling_ = true;
    cbPreset->setCurrentIndex(index);
    cbRate->setCurrentIndex(cbRate->findData(s.sampleRate));
    // A box emits no change signal when its index stays the same, as from Music to High quality
    // (both 44100 Hz), so the list is filled here in any case. It must precede the search for the
    // bit rate.
    fillBitrates();
    cbBitrate->setCurrentIndex(cbBitrate->findData(s.bitrateKbps));
    cbChannels->setCurrentIndex(cbChannels->findData(s.mono));
    filling_ = false;
    settingsChanged();
}

// Refills the list for the chosen sample rate and keeps the old bit rate where it is still
// offered, else takes 64, else the first entry. From 44100 Hz at 192 kbit/s to 22050 Hz the choice
// falls to 64, as MPEG-2 ends at 160.
void Timportsoundform::fillBitrates()
{
    // Read before clear(), which drops the item data; an empty box gives 0, which no entry
    // matches.
    const int keep = cbBitrate->currentData().toInt();
    // May run inside presetChosen(), where the flag is already set and has to stay set afterwards,
    // so the old value is restored rather than false.
    const bool wasFilling = filling_;
    filling_ = true;
    cbBitrate->clear();
    for (int b : bitratesForRate(cbRate->currentData().toInt()))
        cbBitrate->addItem(QString::number(b) + " kbit/s", b);
    int at = cbBitrate->findData(keep);
    if (at < 0)
        at = cbBitrate->findData(64);
    cbBitrate->setCurrentIndex(at < 0 ? 0 : at);
    filling_ = wasFilling;
}

// Brings the rest of the window in line with the controls: the spin boxes' enabled state, the
// preset box and the estimate.
void Timportsoundform::settingsChanged()
{
    if (filling_)
        return;
    spTrim->setEnabled(chkTrim->isChecked());
    spLoudness->setEnabled(chkLoudness->isChecked());
    const ConvertSettings s = settings();
    if (auto p = presetOf(s)) {
        for (int i = 0; i < static_cast<int>(std::size(kPresets)); ++i)
            if (kPresets[i].preset == *p)
                cbPreset->setCurrentIndex(i);
    } else {
        cbPreset->setCurrentIndex(cbPreset->count() - 1);
    }
    // The estimate counts the source's full length, so ticking the trim does not shorten it.
    if (readable_)
        lblEstimate->setText(qs(importEstimateText(estimateOutput(info_.frames, info_.sampleRate, s), memoryKB_)));
}

// Folding the group away only hides it: its values still count in settings(). The window is then
// resized to fit.
void Timportsoundform::showAdvanced(bool on)
{
    grpAdvanced->setVisible(on);
    butAdvanced->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
    adjustSize();
}

void Timportsoundform::butConvertClick()
{
    if (!readable_)
        return;
    struct stat st {};
    // Asked before the progress window opens; on No the existing file is left alone and the
    // choices remain.
    if (::stat(target_.c_str(), &st) == 0 && !messages_.ask(MessageIcon::Confirmation, target_ + kReplaceQuestion))
        return;
    Tconvertprogressform progress(this);
    std::string error;
    const ConvertOutcome o = progress.convert(source_, target_, settings(), error);
    // An error is looked at before the cancel flag, so its reason is shown even if both are set.
    if (!error.empty()) {
        messages_.beep();
        messages_.show(MessageIcon::Error, error);
        return;
    }
    if (o.cancelled)
        return;
    // Set before accept() closes the window, so that a caller woken by the closing already finds
    // it true.
    converted_ = true;
    accept();
}

}  // namespace vorn
