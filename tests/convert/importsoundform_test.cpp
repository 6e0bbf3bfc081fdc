// The import window, its progress window, and the sound page's way to them.
#include "convert/importsoundform.h"

#include "convert/audiofixture.h"
#include "convert/convertprogressform.h"
#include "convert/importplan.h"
#include "download/downloadfixture.h"
#include "support/recordingmessages.h"
#include "wizard/choosesoundform.h"
#include "wizard/myfilecopyform.h"
#include "wizard/wizardformfixture.h"
#include "support/gui/clickinmodal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <fstream>

namespace vorn {
namespace {

using namespace convtest;
namespace fs = std::filesystem;

// The object name is the only link to a widget, so renaming one in a form breaks these lookups.
// EXPECT is used because an ASSERT cannot stand in a function that returns a value: a missing
// widget is reported by name, and the caller then gets null.
template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

using test::clickInModal;

TEST(ImportSoundForm, PresetsAdvancedPartEstimateAndConvert)
{
    dltest::TempFolder dir;
    Recording r;
    r.seconds = 2.0;
    const std::string wav = makeRecording(dir / "lobby.wav", r);
    test::RecordingMessages messages;
    // The third argument is the project's memory in KByte: 8192 / 1024 gives the 8 MByte that the
    // estimate label names further down.
    Timportsoundform form(wav, dir.path(), 8192, messages);
    ASSERT_TRUE(form.sourceReadable());
    form.show();
    EXPECT_EQ(form.target(), dir / "lobby.mp3");
    EXPECT_EQ(child<QLabel>(&form, "lblSource")->text().toStdString(), "44100 Hz, 2 channels, 0:00:02 (WAV (Microsoft))");
    EXPECT_FALSE(child<QGroupBox>(&form, "grpAdvanced")->isVisible());
    EXPECT_EQ(form.settings().sampleRate, 32000);  // the speech preset first
    // The expected text comes from the same functions for whatever settings are passed in. 88200
    // is the recording's length in samples per channel: 2 s at 44100 Hz.
    const auto estimateFor = [&](const ConvertSettings& s) {
        return importEstimateText(estimateOutput(88200, 44100, s), 8192);
    };
    EXPECT_EQ(child<QLabel>(&form, "lblEstimate")->text().toStdString(), estimateFor(form.settings()));
    EXPECT_TRUE(child<QLabel>(&form, "lblEstimate")->text().contains("% of the project's 8 MByte"));

    auto* preset = child<QComboBox>(&form, "cbPreset");
    preset->setCurrentIndex(1);
    // Setting the index from code does not emit QComboBox's activated signal, which is kept for a
    // user's choice. The direct call applies the preset whichever signal the form listens to.
    form.presetChosen(1);
    EXPECT_EQ(form.settings().sampleRate, 44100);
    EXPECT_EQ(form.settings().bitrateKbps, 128);
    EXPECT_FALSE(form.settings().mono);

    QTest::mouseClick(child<QToolButton>(&form, "butAdvanced"), Qt::LeftButton);
    EXPECT_TRUE(child<QGroupBox>(&form, "grpAdvanced")->isVisible());
    auto* bitrate = child<QComboBox>(&form, "cbBitrate");
    // The entry is found by its data, not its position or text. Going from the preset's 128 to 96
    // means the settings match no preset any more, so the preset box must change to Custom.
    bitrate->setCurrentIndex(bitrate->findData(96));
    EXPECT_EQ(preset->currentText().toStdString(), "Custom");
    child<QCheckBox>(&form, "chkTrim")->setChecked(true);
    EXPECT_EQ(form.settings().trimDbfs, -50.0);
    // Compared again after the changes, to show that the label follows the settings and does not
    // keep the preset's figure.
    EXPECT_EQ(child<QLabel>(&form, "lblEstimate")->text().toStdString(), estimateFor(form.settings()));

    // The result is checked right after the click, so the whole conversion has to finish inside
    // the button's handler.
    QTest::mouseClick(child<QPushButton>(&form, "butConvert"), Qt::LeftButton);
    EXPECT_TRUE(form.converted());
    // The facts are read from the written file: the rate still comes from the chosen preset, the
    // bitrate from the later change by hand.
    const Mp3Facts f = analyseMp3(dir / "lobby.mp3");
    EXPECT_EQ(f.rate, 44100);
    EXPECT_EQ(f.bitrate, 96);
    EXPECT_EQ(f.mode, "Joint Stereo");
    EXPECT_TRUE(messages.boxes.empty());
}

TEST(ImportSoundForm, CancelInTheProgressWindowLeavesNothing)
{
    dltest::TempFolder dir;
    Recording r;
    // Two minutes of sound, so that the conversion is still running when the timer fires after 300
    // ms.
    r.seconds = 120.0;
    const std::string wav = makeRecording(dir / "long.wav", r);
    Tconvertprogressform progress;
    // Once the conversion runs, the window's Cancel is clicked.
    QTimer::singleShot(300, [&] { QTest::mouseClick(child<QPushButton>(&progress, "butCancel"), Qt::LeftButton); });
    std::string error;
    // The call returns only when the conversion has ended, and the timer can fire meanwhile only
    // if events are processed during it. That is why the timer is armed first.
    const ConvertOutcome o = progress.convert(wav, dir / "long.mp3", presetSettings(ConvertPreset::Music), error);
    EXPECT_TRUE(o.cancelled);
    // A cancel is reported through the outcome alone. The error text stays empty, and no partly
    // written MP3 may remain.
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_FALSE(fs::exists(dir / "long.mp3"));
}

TEST(ImportSoundForm, ARecordingThatCannotBeReadIsSaidAtOnce)
{
    dltest::TempFolder dir;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the form reads it.
    std::ofstream(dir / "letter.wav") << "Dear Sir";
    test::RecordingMessages messages;
    Timportsoundform form(dir / "letter.wav", dir.path(), 8192, messages);
    EXPECT_FALSE(form.sourceReadable());
    // The form was never shown, so the box comes from its constructor. ASSERT guards the access to
    // boxes[0] below.
    ASSERT_EQ(messages.boxes.size(), 1u);
    // rfind with position 0 tests for a prefix: the message must start with the file's full path
    // and this text, and whatever follows is left open.
    EXPECT_EQ(messages.boxes[0].text.rfind(dir / "letter.wav: is not a recording that can be decoded", 0), 0u);
}

TEST(ImportSoundForm, TheLeadInGoesIntoTheSettingsTheEstimateAndTheMp3)
{
    dltest::TempFolder dir;
    Recording r;
    r.seconds = 1.0;
    const std::string wav = makeRecording(dir / "bell.wav", r);
    test::RecordingMessages messages;
    Timportsoundform form(wav, dir.path(), 8192, messages);
    form.show();
    child<QDoubleSpinBox>(&form, "spLeadIn")->setValue(1.5);
    EXPECT_EQ(form.settings().leadInSeconds, 1.5);
    EXPECT_EQ(child<QLabel>(&form, "lblEstimate")->text().toStdString(),
              importEstimateText(estimateOutput(44100, 44100, form.settings()), 8192));
    // 44100 samples at 44100 Hz are 1000 ms, and the lead-in of 1.5 s adds 1500 ms.
    EXPECT_EQ(estimateOutput(44100, 44100, form.settings()).durationMs, 2500);
    QTest::mouseClick(child<QPushButton>(&form, "butConvert"), Qt::LeftButton);
    ASSERT_TRUE(form.converted());
    // Only a lower bound, 0.1 s under the 2.5 s expected, as the length of an MP3 need not match
    // to the millisecond.
    EXPECT_GE(analyseMp3(dir / "bell.mp3").seconds, 2.4);
}

TEST(ImportSoundForm, SpeakTextSavesAnAnnouncementThatIsBoundLikeAnyImport)
{
    dltest::TempFolder dir;
    test::RecordingMessages messages;
    // Without a recording the window opens on its Speak Text page.
    Timportsoundform form("", dir.path(), 8192, messages);
    ASSERT_TRUE(form.worthShowing());
    form.show();
    auto* tabs = child<QTabWidget>(&form, "tabSource");
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Page 0 needs a recording, and the empty path gave none.
    EXPECT_FALSE(tabs->isTabEnabled(0));
    auto* save = child<QPushButton>(&form, "butConvert");
    EXPECT_EQ(save->text(), "&Save");
    auto* voices = child<QComboBox>(&form, "cbVoice");
    EXPECT_EQ(voices->currentData().toString(), "en");

    // No text: said, nothing written.
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, "There is no text to speak.");
    EXPECT_FALSE(form.converted());

    Recording chime;
    chime.seconds = 0.3;
    const std::string gong = makeRecording(dir / "gong.wav", chime);
    QTest::keyClicks(child<QLineEdit>(&form, "edText"), "Doors close now");
    child<QLineEdit>(&form, "edChime")->setText(QString::fromStdString(gong));
    child<QSpinBox>(&form, "spSpeed")->setValue(150);
    child<QDoubleSpinBox>(&form, "spLeadIn")->setValue(1.0);
    // The proposed file name follows the typed text, with underscores for the spaces.
    EXPECT_EQ(child<QLineEdit>(&form, "edTarget")->text().toStdString(), dir / "Doors_close_now.mp3");
    const Announcement a = form.announcement();
    EXPECT_EQ(a.text, "Doors close now");
    EXPECT_EQ(a.wordsPerMinute, 150);
    EXPECT_EQ(a.chime, gong);
    EXPECT_EQ(form.settings().leadInSeconds, 1.0);
    EXPECT_EQ(form.settings().loudnessLufs, kAnnouncementLoudnessLufs);

    QTest::mouseClick(save, Qt::LeftButton);
    // On failure the last box's text is printed, as it is likely to hold the reason.
    ASSERT_TRUE(form.converted()) << (messages.boxes.empty() ? "" : messages.boxes.back().text);
    EXPECT_EQ(form.target(), dir / "Doors_close_now.mp3");
    EXPECT_EQ(analyseMp3(form.target()).title, "Doors close now");
    // Still the one box from the attempt without text: the successful save added none.
    EXPECT_EQ(messages.boxes.size(), 1u);
}

// The base class supplies the folder, the state and the messages. These two are further arguments
// of the page's constructor; as fixture members they are new for each test and outlive the page.
class SoundPageImport : public wiztest::WizardForm {
protected:
    Shell shell;
    TAudioInfo info;
};

TEST_F(SoundPageImport, ImportedMp3IsChosenInTheList)
{
    Recording r;
    r.seconds = 1.0;
    // The recording lies in a subfolder, so finding the MP3 in the project folder shows that the
    // target does not follow the source's folder.
    fs::create_directory(dir / "rec");
    const std::string wav = makeRecording(dir / "rec/Door bell.wav", r);
    openProject();
    state.currentKind = kKindHardwareTrigger;
    state.currentEvent = 1;
    Tmyfilecopyform copier;
    Tchoosesoundform page(state, messages, shell, info, copier);
    page.show();
    // Arranged before the import starts, because importSound does not return until the modal
    // window is closed.
    clickInModal("importsoundform", "butConvert");
    page.importSound(wav);
    EXPECT_TRUE(fs::exists(dir / "Door bell.mp3"));
    EXPECT_EQ(page.currentFolder(), dir.path());
    auto* list = child<QListView>(&page, "FileListBox1");
    // An imported file keeps the space in its name, unlike an announcement, whose name is made
    // from its text.
    EXPECT_EQ(list->currentIndex().data().toString().toStdString(), "Door bell.mp3");
    EXPECT_TRUE(child<QPlainTextEdit>(&page, "Memo1")->toPlainText().contains("Door bell.mp3"));
    EXPECT_TRUE(child<QPushButton>(&page, "butApply")->isEnabled());
}

// The sound page's Speak Text button opens the window on its Speak Text page;
// the saved announcement is chosen in the list like an imported sound.
TEST_F(SoundPageImport, SpeakTextMakesAnAnnouncementAndChoosesIt)
{
    openProject();
    state.currentKind = kKindTimer;
    state.currentEvent = 1;
    Tmyfilecopyform copier;
    Tchoosesoundform page(state, messages, shell, info, copier);
    page.show();
    bool typed = false;
    // Armed before the click on butSpeak, which does not return while the modal window is open.
    QTimer::singleShot(20, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed ASSERT leaves only this lambda, not the test. The flag typed then stays false
        // and is checked after the window has closed.
        ASSERT_TRUE(modal && modal->objectName() == "importsoundform");
        EXPECT_EQ(child<QTabWidget>(modal, "tabSource")->currentIndex(), 1);
        QTest::keyClicks(child<QLineEdit>(modal, "edText"), "Fire drill");
        typed = true;
        QTest::mouseClick(child<QPushButton>(modal, "butConvert"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(&page, "butSpeak"), Qt::LeftButton);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(fs::exists(dir / "Fire_drill.mp3"));
    auto* list = child<QListView>(&page, "FileListBox1");
    EXPECT_EQ(list->currentIndex().data().toString().toStdString(), "Fire_drill.mp3");
    EXPECT_TRUE(child<QPushButton>(&page, "butApply")->isEnabled());
}

}  // namespace
}  // namespace vorn
