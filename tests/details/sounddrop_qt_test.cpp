// Recordings dropped onto the rows of the trigger details view: an MP3 is
// bound to the row's event, another recording goes through the import window
// first, and refusals say what the sound page says.
#include "app/sounddrop.h"

#include "convert/audiofixture.h"
#include "convert/converter.h"
#include "details/detailsformfixture.h"
#include "project/projectops.h"
#include "edit/soundbinding.h"
#include "edit/wizardrules.h"
#include "support/gui/clickinmodal.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <fstream>

namespace vorn::test {
namespace {

namespace fs = std::filesystem;
using convtest::makeRecording;
using convtest::Recording;

using test::clickInModal;

class SoundDropTest : public DetailsFormTest {
protected:
    void SetUp() override
    {
        fs::create_directory(dir / "rec");
        Recording r;
        r.seconds = 1.0;
        wav = makeRecording(dir / "rec/bell.wav", r);
        mp3 = dir / "rec/gong.mp3";
        convertToMp3(wav, mp3, presetSettings(ConvertPreset::Speech));
        open();
        form->setSoundDropCommand([this](EventKind kind, std::size_t n, const std::string& file) {
            return bindDroppedSound(state, messages, copier, kind, n, file, form.get());
        });
        ASSERT_TRUE(setEventFields(state.doc, kKindHardwareTrigger, 2, EventFields{}).ok());
        form->fillTriggerGrid();
    }

    // Drags file over slot n of the grid and drops it there, as the desktop
    // does; returns whether the grid took the drag.
    bool drop(const char* gridName, int n, const std::string& file)
    {
        QTableWidget* g = grid(gridName);
        QWidget* viewport = g->viewport();
        const QPoint at = g->visualItemRect(g->item(n - 1, 1)).center();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &dropped);
        return dropped.isAccepted();
    }

    std::string boundPath(std::size_t n)
    {
        const std::size_t k = audioIndexOf(record(), kKindHardwareTrigger, n);
        return k == 0 ? std::string() : std::string(record().audio(k).path.view());
    }

    DirectCopier copier;
    std::string wav, mp3;
};

TEST_F(SoundDropTest, AnMp3DroppedOnARowIsBoundToItsEvent)
{
    ASSERT_TRUE(drop("Triggergrid", 2, mp3));
    EXPECT_EQ(boundPath(2), mp3);  // the project does not copy its files: bound where it is
    EXPECT_TRUE(row("Triggergrid", 2).join(' ').contains("gong.mp3"));
    EXPECT_TRUE(diskEqualsRecord());
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(SoundDropTest, AnotherRecordingGoesThroughTheImportWindowFirst)
{
    clickInModal("importsoundform", "butConvert");
    ASSERT_TRUE(drop("Triggergrid", 2, wav));
    EXPECT_EQ(boundPath(2), dir / "bell.mp3");
    EXPECT_TRUE(fs::exists(dir / "bell.mp3"));
    EXPECT_TRUE(diskEqualsRecord());
}

TEST_F(SoundDropTest, RefusalsShowTheTextsOfTheSoundPage)
{
    const auto before = onDisk();
    // An event that is not set up.
    drop("Triggergrid", 3, mp3);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes.back().text, notEnabledText(kKindHardwareTrigger));
    // A file that is no recording: the import window says so and does not open.
    std::ofstream(dir / "rec/letter.wav") << "This is a letter.\n";
    drop("Triggergrid", 2, dir / "rec/letter.wav");
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_TRUE(messages.boxes.back().text.find("letter.wav") != std::string::npos) << messages.boxes.back().text;
    EXPECT_EQ(boundPath(2), "");
    EXPECT_EQ(onDisk(), before);
    // A folder is not taken at all.
    EXPECT_FALSE(drop("Triggergrid", 2, dir / "rec"));
}

}  // namespace
}  // namespace vorn::test
