// The import window: a recording is converted into the project folder as an
// MP3 the unit plays. A preset, or the advanced part (rate, bit rate,
// channels, trim, loudness) and a lead-in; before converting, the result's
// size, playing time and share of the unit's memory; then the progress window
// with Cancel. Its Speak Text page makes an announcement instead: a text
// spoken with a voice and speed, after an optional chime, saved as an MP3.
#pragma once

#include "convert/announcement.h"
#include "convert/converter.h"
#include "base/messages.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace vorn {

class Timportsoundform : public QDialog {
    Q_OBJECT
public:
    // source: the recording ("" for none: the window opens on its Speak
    // Text page); folder: where the MP3 goes (with its trailing '/');
    // memoryKB: the project's memory size (0 when there is none).
    Timportsoundform(const std::string& source, const std::string& folder, std::int32_t memoryKB,
                     Messages& messages, QWidget* parent = nullptr);

    // False (with the reason shown) when the recording cannot be read; the
    // window is not worth showing then.
    bool sourceReadable() const { return readable_; }
    // Whether there is anything to do: a readable recording, or none and
    // the Speak Text page.
    bool worthShowing() const { return readable_ || source_.empty(); }
    // The settings the window holds now (for the page shown).
    ConvertSettings settings() const;
    // The announcement the Speak Text page holds.
    Announcement announcement() const;
    // The MP3 the window writes, and whether it was made.
    const std::string& target() const { return target_; }
    bool converted() const { return converted_; }

    void butConvertClick();
    void presetChosen(int index);
    void butChimeClick();

private:
    bool speaking() const;
    void convertRecording();
    void saveSpeech();
    void pageChanged();
    void showError(const std::string& text);
    void settingsChanged();
    void fillBitrates();
    void showAdvanced(bool on);

    Messages& messages_;
    std::string source_;
    std::string folder_;
    std::string target_;
    std::int32_t memoryKB_;
    SourceInfo info_;
    bool readable_ = false;
    bool converted_ = false;
    bool filling_ = false;

    QTabWidget* tabSource = nullptr;
    QLineEdit* edSource = nullptr;
    QLabel* lblSource = nullptr;
    QComboBox* cbPreset = nullptr;
    QToolButton* butAdvanced = nullptr;
    QGroupBox* grpAdvanced = nullptr;
    QComboBox* cbRate = nullptr;
    QComboBox* cbBitrate = nullptr;
    QComboBox* cbChannels = nullptr;
    QCheckBox* chkTrim = nullptr;
    QDoubleSpinBox* spTrim = nullptr;
    QCheckBox* chkLoudness = nullptr;
    QDoubleSpinBox* spLoudness = nullptr;
    QLineEdit* edText = nullptr;
    QComboBox* cbVoice = nullptr;
    QSpinBox* spSpeed = nullptr;
    QLineEdit* edChime = nullptr;
    QPushButton* butChime = nullptr;
    QLabel* lblSpeech = nullptr;
    QDoubleSpinBox* spLeadIn = nullptr;
    QLineEdit* edTarget = nullptr;
    QLabel* lblEstimate = nullptr;
    QPushButton* butConvert = nullptr;
    QPushButton* butCancel = nullptr;
};

}  // namespace vorn
