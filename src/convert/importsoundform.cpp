/*
 * Lets the user make an MP3 from a recording or from a typed text, with one dialog for both. The
 * current tab decides the path: speaking() is asked when settings are gathered, when the target is
 * named and when the button is pressed. Changes to the format, the lead-in or the text run into
 * settingsChanged(), which brings the target and the shown result up to date; filling_ holds it
 * back while lists are being refilled. convertRecording() goes through the progress window and
 * saveSpeech() calls makeAnnouncement directly; both ask before replacing a file and accept the
 * dialog after success.
 */
#include "convert/importsoundform.h"

#include "convert/convertprogressform.h"
#include "convert/importplan.h"
#include "link/link.h"
#include "ui/projectfiledialog.h"
#include "ui/working.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <sys/stat.h>

#include <algorithm>

namespace vorn {

namespace {

// QT_TRANSLATE_NOOP merely marks a text for the translation files; the lookup happens where tr()
// is called on the constant, in the context named here.
constexpr const char* kCaption = QT_TRANSLATE_NOOP("vorn::Timportsoundform", "Import Sound");
constexpr const char* kCustom = QT_TRANSLATE_NOOP("vorn::Timportsoundform", "Custom");
constexpr const char* kConvertText = QT_TRANSLATE_NOOP("vorn::Timportsoundform", "&Convert");
constexpr const char* kSaveText = QT_TRANSLATE_NOOP("vorn::Timportsoundform", "&Save");
constexpr const char* kChimeCaption = QT_TRANSLATE_NOOP("vorn::Timportsoundform", "Choose a Chime");
constexpr const char* kChimeFilter = QT_TRANSLATE_NOOP(
    "vorn::Timportsoundform",
    "Recordings (*.wav *.WAV *.aif *.aiff *.flac *.ogg *.oga *.opus *.mp3 *.MP3);;All files (*)");
// %1: the file that is there.
constexpr const char* kReplaceQuestion =
    QT_TRANSLATE_NOOP("vorn::Timportsoundform", "%1 already exists. Replace it with the converted sound?");

struct PresetRow {
    ConvertPreset preset;
    const char* text;
};
// The order of the rows is the order in cbPreset: presetChosen and settingsChanged use a list
// index as an index into this table, and Custom follows after the last row. The texts repeat the
// numbers of presetSettings, so the two have to change together.
constexpr PresetRow kPresets[] = {
    {ConvertPreset::Speech, QT_TRANSLATE_NOOP("vorn::Timportsoundform", "Speech: 32000 Hz, 64 kbit/s, mono")},
    {ConvertPreset::Music, QT_TRANSLATE_NOOP("vorn::Timportsoundform", "Music: 44100 Hz, 128 kbit/s, joint stereo")},
    {ConvertPreset::HighQuality,
     QT_TRANSLATE_NOOP("vorn::Timportsoundform", "High quality: 44100 Hz, 192 kbit/s, joint stereo")},
};

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// A free function has no tr() of its own, so the context is given by name; it has to match the one
// the text was marked with.
std::string replaceQuestion(const std::string& target)
{
    return QCoreApplication::translate("vorn::Timportsoundform", kReplaceQuestion).arg(qs(target)).toStdString();
}

}  // namespace

// Builds the widgets first, connects their signals after the lists are filled, and at the end
// calls the handlers by hand to bring the window into a consistent state. An empty source means
// there is no recording and opens the dialog for speech alone.
Timportsoundform::Timportsoundform(const std::string& source, const std::string& folder, std::int32_t memoryKB,
                                   Messages& messages, QWidget* parent)
    : QDialog(parent), messages_(messages), source_(source), folder_(folder),
      target_(source.empty() ? std::string() : convertedName(source, folder)), memoryKB_(memoryKB)
{
    setObjectName("importsoundform");
    setWindowTitle(tr(kCaption));

    if (!source_.empty()) {
        // A recording that cannot be read does not stop the dialog from opening: the reason is
        // shown, readable_ stays unset, and pageChanged keeps the Convert button off while the
        // speech page remains usable.
        try {
            info_ = probeSource(source_);
            readable_ = true;
        } catch (const FileError& e) {
            messages_.beep();
            messages_.show(MessageIcon::Error, e.what());
        }
    }

    tabSource = new QTabWidget(this);
    tabSource->setObjectName("tabSource");
    tabSource->setAccessibleName(windowTitle());
    auto* recordingPage = new QWidget(tabSource);
    recordingPage->setObjectName("pageRecording");
    auto* recordingLayout = new QVBoxLayout(recordingPage);
    // The recording above the pages.
    auto* sourceForm = new QFormLayout;
    auto* form = new QFormLayout;
    edSource = new QLineEdit(qs(source_), this);
    edSource->setObjectName("edSource");
    edSource->setReadOnly(true);
    sourceForm->addRow(tr("Recording:"), edSource);
    lblSource = new QLabel(this);
    lblSource->setObjectName("lblSource");
    lblSource->setWordWrap(true);
    if (readable_)
        lblSource->setText(qs(sourceSummaryText(info_.sampleRate, info_.channels, info_.durationMs(), info_.format)));
    sourceForm->addRow("", lblSource);

    cbPreset = new QComboBox(this);
    cbPreset->setObjectName("cbPreset");
    for (const PresetRow& p : kPresets)
        cbPreset->addItem(tr(p.text));
    cbPreset->addItem(tr(kCustom));
    auto* presetLabel = new QLabel(tr("&Preset:"), this);
    presetLabel->setBuddy(cbPreset);
    form->addRow(presetLabel, cbPreset);

    butAdvanced = new QToolButton(this);
    butAdvanced->setObjectName("butAdvanced");
    butAdvanced->setText(tr("&Advanced"));
    butAdvanced->setCheckable(true);
    butAdvanced->setArrowType(Qt::RightArrow);
    butAdvanced->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    butAdvanced->setFocusPolicy(Qt::StrongFocus);
    form->addRow("", butAdvanced);

    grpAdvanced = new QGroupBox(recordingPage);
    grpAdvanced->setObjectName("grpAdvanced");
    auto* adv = new QFormLayout(grpAdvanced);
    cbRate = new QComboBox(grpAdvanced);
    cbRate->setObjectName("cbRate");
    // The number goes in as item data beside the translated text; settings() and findData work
    // with the data, so the wording can change freely.
    for (int r : kUnitSampleRates)
        cbRate->addItem(tr("%1 Hz").arg(r), r);
    adv->addRow(tr("Sample &rate:"), cbRate);
    cbBitrate = new QComboBox(grpAdvanced);
    cbBitrate->setObjectName("cbBitrate");
    adv->addRow(tr("&Bit rate:"), cbBitrate);
    cbChannels = new QComboBox(grpAdvanced);
    cbChannels->setObjectName("cbChannels");
    // The data answers the question whether the sound is mono, which is how settings() reads it
    // and how presetChosen finds the entry.
    cbChannels->addItem(tr("Mono"), true);
    cbChannels->addItem(tr("Joint stereo"), false);
    adv->addRow(tr("C&hannels:"), cbChannels);
    auto* trimRow = new QHBoxLayout;
    chkTrim = new QCheckBox(tr("&Trim silence below"), grpAdvanced);
    chkTrim->setObjectName("chkTrim");
    spTrim = new QDoubleSpinBox(grpAdvanced);
    spTrim->setObjectName("spTrim");
    spTrim->setRange(kTrimMinDbfs, kTrimMaxDbfs);
    spTrim->setDecimals(0);
    spTrim->setSuffix(tr(" dBFS"));
    spTrim->setValue(kDefaultTrimDbfs);
    // The spin box has no label of its own, so a screen reader gets the check box's caption,
    // without the ampersand that marks its shortcut key.
    spTrim->setAccessibleName(chkTrim->text().remove(QLatin1Char('&')));
    trimRow->addWidget(chkTrim);
    trimRow->addWidget(spTrim);
    trimRow->addStretch();
    adv->addRow(trimRow);
    auto* loudRow = new QHBoxLayout;
    chkLoudness = new QCheckBox(tr("&Level to loudness"), grpAdvanced);
    chkLoudness->setObjectName("chkLoudness");
    spLoudness = new QDoubleSpinBox(grpAdvanced);
    spLoudness->setObjectName("spLoudness");
    spLoudness->setRange(kLoudnessMinLufs, kLoudnessMaxLufs);
    spLoudness->setDecimals(0);
    spLoudness->setSuffix(tr(" LUFS"));
    spLoudness->setValue(kDefaultLoudnessLufs);
    spLoudness->setAccessibleName(chkLoudness->text().remove(QLatin1Char('&')));
    loudRow->addWidget(chkLoudness);
    loudRow->addWidget(spLoudness);
    loudRow->addStretch();
    adv->addRow(loudRow);

    recordingLayout->addLayout(form);
    recordingLayout->addWidget(grpAdvanced);
    recordingLayout->addStretch();
    tabSource->addTab(recordingPage, tr("Recor&ding"));

    // The Speak Text page.
    auto* speakPage = new QWidget(tabSource);
    speakPage->setObjectName("pageSpeak");
    auto* speak = new QFormLayout(speakPage);
    edText = new QLineEdit(speakPage);
    edText->setObjectName("edText");
    edText->setMaxLength(static_cast<int>(kSpeechMaxTextBytes));
    speak->addRow(tr("Te&xt:"), edText);
    cbVoice = new QComboBox(speakPage);
    cbVoice->setObjectName("cbVoice");
    speak->addRow(tr("&Voice:"), cbVoice);
    spSpeed = new QSpinBox(speakPage);
    spSpeed->setObjectName("spSpeed");
    spSpeed->setRange(kSpeechMinWpm, kSpeechMaxWpm);
    spSpeed->setValue(kSpeechDefaultWpm);
    spSpeed->setSuffix(tr(" words per minute"));
    speak->addRow(tr("Sp&eed:"), spSpeed);
    auto* chimeRow = new QHBoxLayout;
    edChime = new QLineEdit(speakPage);
    edChime->setObjectName("edChime");
    edChime->setPlaceholderText(tr("None"));
    butChime = new QPushButton(tr("Br&owse..."), speakPage);
    butChime->setObjectName("butChime");
    chimeRow->addWidget(edChime, 1);
    chimeRow->addWidget(butChime);
    auto* chimeLabel = new QLabel(tr("Chi&me:"), speakPage);
    chimeLabel->setBuddy(edChime);
    speak->addRow(chimeLabel, chimeRow);
    lblSpeech = new QLabel(speakPage);
    lblSpeech->setObjectName("lblSpeech");
    lblSpeech->setWordWrap(true);
    speak->addRow("", lblSpeech);
    // When the voices cannot be listed, the page is disabled and shows the reason. cbVoice then
    // stays empty, which is what pageChanged goes by to keep the Save button off.
    try {
        for (const SpeechVoice& v : speechVoices())
            cbVoice->addItem(qs(v.language + "  " + v.name), qs(v.language));
        // findData gives -1 when the default voice is not in the list; the maximum turns that into
        // the first entry.
        cbVoice->setCurrentIndex(std::max(0, cbVoice->findData(QString(kSpeechDefaultVoice))));
    } catch (const SpeechError& e) {
        speakPage->setEnabled(false);
        lblSpeech->setText(qs(e.what()));
    }
    tabSource->addTab(speakPage, tr("Spea&k Text"));
    // Tab 0 is the recording and tab 1 the speech, by the order of the addTab calls; speaking()
    // relies on the same numbers. The tab signal is not connected yet, so this switch reaches
    // pageChanged through the call at the end of the constructor.
    if (source_.empty()) {
        tabSource->setTabEnabled(0, false);
        tabSource->setCurrentIndex(1);
    }

    spLeadIn = new QDoubleSpinBox(this);
    spLeadIn->setObjectName("spLeadIn");
    spLeadIn->setRange(0.0, kLeadInMaxSeconds);
    spLeadIn->setDecimals(1);
    spLeadIn->setSingleStep(0.1);
    spLeadIn->setSuffix(tr(" s of silence first"));
    edTarget = new QLineEdit(qs(target_), this);
    edTarget->setObjectName("edTarget");
    edTarget->setReadOnly(true);
    lblEstimate = new QLabel(this);
    lblEstimate->setObjectName("lblEstimate");
    lblEstimate->setWordWrap(true);
    auto* result = new QFormLayout;
    result->addRow(tr("Lead-&in:"), spLeadIn);
    result->addRow(tr("Saves as:"), edTarget);
    result->addRow(tr("Result:"), lblEstimate);

    butConvert = new QPushButton(tr(kConvertText), this);
    butConvert->setObjectName("butConvert");
    butConvert->setDefault(true);
    butCancel = new QPushButton(tr("Cancel"), this);
    butCancel->setObjectName("butCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butConvert);
    buttons->addWidget(butCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sourceForm);
    if (source_.empty()) {
        sourceForm->setRowVisible(edSource, false);
        sourceForm->setRowVisible(lblSource, false);
    }
    layout->addWidget(tabSource);
    layout->addLayout(result);
    layout->addStretch();
    layout->addLayout(buttons);
    // The pages at least this wide, and never narrower than their labels and
    // lists need (longer in some languages); the window's least size is the
    // layout's, so that no page is squeezed.
    tabSource->setMinimumWidth(std::max(500, tabSource->minimumSizeHint().width()));

    // activated is sent for a choice made by the user and not for setCurrentIndex. That lets
    // settingsChanged move the list to the matching preset without presetChosen running and
    // overwriting the other fields.
    connect(cbPreset, &QComboBox::activated, this, &Timportsoundform::presetChosen);
    connect(butAdvanced, &QToolButton::toggled, this, &Timportsoundform::showAdvanced);
    // The bit rates on offer depend on the sample rate, so the list is refilled before
    // settingsChanged reads a bit rate from it.
    connect(cbRate, &QComboBox::currentIndexChanged, this, [this] {
        fillBitrates();
        settingsChanged();
    });
    for (QComboBox* box : {cbBitrate, cbChannels})
        connect(box, &QComboBox::currentIndexChanged, this, &Timportsoundform::settingsChanged);
    for (QCheckBox* box : {chkTrim, chkLoudness})
        connect(box, &QCheckBox::toggled, this, &Timportsoundform::settingsChanged);
    for (QDoubleSpinBox* box : {spTrim, spLoudness, spLeadIn})
        connect(box, &QDoubleSpinBox::valueChanged, this, &Timportsoundform::settingsChanged);
    connect(edText, &QLineEdit::textChanged, this, &Timportsoundform::settingsChanged);
    connect(butChime, &QPushButton::clicked, this, &Timportsoundform::butChimeClick);
    connect(tabSource, &QTabWidget::currentChanged, this, &Timportsoundform::pageChanged);
    connect(butConvert, &QPushButton::clicked, this, &Timportsoundform::butConvertClick);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The calls form a chain, each starting from the widget the one before ended with; a new field
    // has to be linked in on both sides. The order follows the window across both pages and then
    // the shared fields below them.
    setTabOrder(tabSource, cbPreset);
    setTabOrder(cbPreset, butAdvanced);
    setTabOrder(butAdvanced, cbRate);
    setTabOrder(cbRate, cbBitrate);
    setTabOrder(cbBitrate, cbChannels);
    setTabOrder(cbChannels, chkTrim);
    setTabOrder(chkTrim, spTrim);
    setTabOrder(spTrim, chkLoudness);
    setTabOrder(chkLoudness, spLoudness);
    setTabOrder(spLoudness, edText);
    setTabOrder(edText, cbVoice);
    setTabOrder(cbVoice, spSpeed);
    setTabOrder(spSpeed, edChime);
    setTabOrder(edChime, butChime);
    setTabOrder(butChime, spLeadIn);
    setTabOrder(spLeadIn, butConvert);
    setTabOrder(butConvert, butCancel);

    // The bit rate list is still empty here; choosing the first preset fills it and sets the rate
    // and channels to match. pageChanged comes later because it sets the button from the tab and
    // the readable state.
    presetChosen(0);
    showAdvanced(false);
    pageChanged();
    if (speaking())
        edText->setFocus();
    else
        cbPreset->setFocus();
}

bool Timportsoundform::speaking() const
{
    return tabSource->currentIndex() == 1;
}

// The voice is taken from the item data, the language code, and not from the text shown, which
// also holds the voice's name. With no voices in the list it is empty. The chime's path loses
// surrounding blanks, so a field of blanks means no chime.
Announcement Timportsoundform::announcement() const
{
    Announcement a;
    a.text = edText->text().toStdString();
    a.voice = cbVoice->currentData().toString().toStdString();
    a.wordsPerMinute = spSpeed->value();
    a.chime = edChime->text().trimmed().toStdString();
    return a;
}

// On the speech page the format comes from announcementSettings(), and just the lead-in and the
// size limit are set here, so the fields of the recording page have no effect. For a recording, an
// unticked box leaves its optional value unset, which means no trim or no levelling, whatever
// number its spin box holds.
ConvertSettings Timportsoundform::settings() const
{
    if (speaking()) {
        ConvertSettings s = announcementSettings();
        s.leadInSeconds = spLeadIn->value();
        s.maxOutputBytes = kMaxSendFileSize;
        return s;
    }
    ConvertSettings s;
    s.sampleRate = cbRate->currentData().toInt();
    s.bitrateKbps = cbBitrate->currentData().toInt();
    s.mono = cbChannels->currentData().toBool();
    if (chkTrim->isChecked())
        s.trimDbfs = spTrim->value();
    if (chkLoudness->isChecked())
        s.loudnessLufs = spLoudness->value();
    s.leadInSeconds = spLeadIn->value();
    s.maxOutputBytes = kMaxSendFileSize;
    return s;
}

// Saving speech needs at least one voice and converting needs a recording that could be read. Both
// the caption and the target name depend on the page, so settingsChanged follows.
void Timportsoundform::pageChanged()
{
    butConvert->setText(tr(speaking() ? kSaveText : kConvertText));
    butConvert->setEnabled(speaking() ? cbVoice->count() > 0 : readable_);
    settingsChanged();
}

void Timportsoundform::presetChosen(int index)
{
    // Custom lies past the end of the table and has no values to set: the fields stay as they are,
    // and settingsChanged selects the entry that fits them.
    if (index < 0 || index >= static_cast<int>(std::size(kPresets))) {
        settingsChanged();
        return;
    }
    const ConvertSettings s = presetSettings(kPresets[index].preset);
    // Setting the three lists one after another passes through mixtures of the old and the new
    // preset. While filling_ is set, their signals end early in settingsChanged, which then runs
    // once with the finished values.
    filling_ = true;
    cbPreset->setCurrentIndex(index);
    cbRate->setCurrentIndex(cbRate->findData(s.sampleRate));
    // The rate list sends no signal when its index stays the same, so the list is filled here
    // explicitly; it has to suit the new rate before the preset's bit rate is looked up in it.
    fillBitrates();
    cbBitrate->setCurrentIndex(cbBitrate->findData(s.bitrateKbps));
    cbChannels->setCurrentIndex(cbChannels->findData(s.mono));
    filling_ = false;
    settingsChanged();
}

// Refills the bit rates for the chosen sample rate and keeps the current one if it is still
// offered. Going from 44100 to 22050 Hz, 128 stays, while 320 is missing from the new list and
// falls back to 64, a value both lists contain.
void Timportsoundform::fillBitrates()
{
    // Has to be read before the list is cleared. An empty list gives 0, which no table contains,
    // so the first filling takes the fallback.
    const int keep = cbBitrate->currentData().toInt();
    const bool wasFilling = filling_;
    filling_ = true;
    cbBitrate->clear();
    for (int b : bitratesForRate(cbRate->currentData().toInt()))
        cbBitrate->addItem(tr("%1 kbit/s").arg(b), b);
    int at = cbBitrate->findData(keep);
    if (at < 0)
        at = cbBitrate->findData(64);
    cbBitrate->setCurrentIndex(at < 0 ? 0 : at);
    // Restores the earlier state instead of clearing it, because presetChosen calls this with
    // filling_ already set and still has fields to change afterwards.
    filling_ = wasFilling;
}

// Brings the dependent parts of the window in line with the fields: which spin boxes are enabled,
// the target's name, the preset shown and the estimate. It is safe to call repeatedly, since it
// changes no format value.
void Timportsoundform::settingsChanged()
{
    if (filling_)
        return;
    spTrim->setEnabled(chkTrim->isChecked());
    spLoudness->setEnabled(chkLoudness->isChecked());
    if (speaking()) {
        // How long the speech is shows only once it is spoken.
        target_ = announcementFileName(edText->text().toStdString(), folder_);
        edTarget->setText(qs(target_));
        lblEstimate->clear();
        return;
    }
    target_ = source_.empty() ? std::string() : convertedName(source_, folder_);
    edTarget->setText(qs(target_));
    const ConvertSettings s = settings();
    // Ticking trim or levelling, or adding a lead-in, does not move the list to Custom, as
    // presetOf compares rate, bit rate and channels alone. Changing Speech from 64 to 80 kbit/s
    // matches no preset and does.
    if (auto p = presetOf(s)) {
        for (int i = 0; i < static_cast<int>(std::size(kPresets)); ++i)
            if (kPresets[i].preset == *p)
                cbPreset->setCurrentIndex(i);
    } else {
        cbPreset->setCurrentIndex(cbPreset->count() - 1);
    }
    if (readable_)
        lblEstimate->setText(qs(importEstimateText(estimateOutput(info_.frames, info_.sampleRate, s), memoryKB_)));
}

void Timportsoundform::showAdvanced(bool on)
{
    grpAdvanced->setVisible(on);
    butAdvanced->setArrowType(on ? Qt::DownArrow : Qt::RightArrow);
    // Runs after the group has been shown or hidden, so that the window takes the size its
    // contents now ask for.
    adjustSize();
}

void Timportsoundform::butChimeClick()
{
    const QString chosen = chooseOpenFile(this, tr(kChimeCaption), qs(folder_), tr(kChimeFilter));
    // An empty answer leaves the field alone, so a chime chosen earlier is kept.
    if (!chosen.isEmpty())
        edChime->setText(chosen);
}

// Turns "no text given" into "No text given." before showing it. Letters outside a to z and texts
// that already end in a full stop are left as they are.
void Timportsoundform::showError(const std::string& text)
{
    // Core reasons are written to follow a name: as a sentence here.
    std::string sentence = text;
    if (!sentence.empty() && sentence[0] >= 'a' && sentence[0] <= 'z')
        sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    if (!sentence.empty() && sentence.back() != '.')
        sentence += '.';
    messages_.beep();
    messages_.show(MessageIcon::Error, sentence);
}

void Timportsoundform::butConvertClick()
{
    if (speaking())
        saveSpeech();
    else
        convertRecording();
}

// Checks the announcement, asks about an existing file and then makes the sound. A problem or a
// refusal returns with the dialog still open and the fields kept, so the user can correct them.
void Timportsoundform::saveSpeech()
{
    const Announcement a = announcement();
    try {
        if (const std::string problem = announcementProblem(a); !problem.empty()) {
            showError(problem);
            return;
        }
        // Named from the same text that is about to be spoken, so that the file asked about below
        // is the one written.
        target_ = announcementFileName(a.text, folder_);
        struct stat st {};
        if (::stat(target_.c_str(), &st) == 0 && !messages_.ask(MessageIcon::Confirmation, replaceQuestion(target_)))
            return;
        // Declared after the question and inside the try block: the question appears without it,
        // and it is destroyed before a handler below shows its message.
        BusyCursor busy;
        makeAnnouncement(a, target_, settings());
    } catch (const SpeechError& e) {
        showError(e.what());
        return;
    } catch (const FileError& e) {
        showError(e.what());
        return;
    }
    converted_ = true;
    accept();
}

void Timportsoundform::convertRecording()
{
    if (!readable_)
        return;
    // stat succeeds when something already stands at the target, and then the user has to agree.
    // When it fails for whatever reason, the conversion goes ahead and reports its own error if
    // the target cannot be written.
    struct stat st {};
    if (::stat(target_.c_str(), &st) == 0 && !messages_.ask(MessageIcon::Confirmation, replaceQuestion(target_)))
        return;
    Tconvertprogressform progress(this);
    std::string error;
    const ConvertOutcome o = progress.convert(source_, target_, settings(), error);
    // The error is tested before the cancelled flag, because a failed conversion comes back with
    // that flag unset and would otherwise pass for a success. Its text already starts with the
    // file, so it is shown as it is and not through showError.
    if (!error.empty()) {
        messages_.beep();
        messages_.show(MessageIcon::Error, error);
        return;
    }
    // After a cancel the dialog stays open with its settings, ready for another try; converted_ is
    // set just when an MP3 has been written.
    if (o.cancelled)
        return;
    converted_ = true;
    accept();
}

}  // namespace vorn
