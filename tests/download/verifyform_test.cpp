// The verify window and the advanced dialog's command that opens it, against
// a project downloaded to the simulated unit.
#include "download/verifyform.h"

#include "download/downloadtexts.h"
#include "download/verifyfixture.h"
#include "link/advancedform.h"
#include "link/parportform.h"
#include "project/settings.h"
#include "support/gui/announcements.h"
#include "support/gui/windowpump.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace vorn {
namespace {

using dltest::DownloadedUnit;
using test::WindowPump;

// Adds the verify window to the downloaded project. The tests work it through its buttons and
// texts, as a user would.
class VerifyForm : public DownloadedUnit, public ::testing::Test {
protected:
    // Needs the link, so download() or plugIn() comes first. Changes to the project also go before
    // it, as the window shows the project's state on opening.
    void open()
    {
        form = std::make_unique<Tverifyform>(doc, *link, messages, windowPump);
        form->show();
    }
    QPushButton* button(const char* name) { return form->findChild<QPushButton*>(name); }
    QString report() { return form->findChild<QPlainTextEdit*>("resultinfo")->toPlainText(); }

    // Only the window gets this pump; the link keeps the fixture's counting one, so a hook set
    // here runs when the window pumps. It is declared before form and therefore outlives it.
    WindowPump windowPump;
    std::unique_ptr<Tverifyform> form;
};

}  // namespace

TEST_F(VerifyForm, CleanUnitThenAFlippedBitWithItsBlockAndOffset)
{
    download();
    open();
    EXPECT_TRUE(button("verifybut")->isEnabled());
    EXPECT_EQ(button("closebut")->text(), "CLOSE");
    // Created before the first click, so that it collects the announcements of both verifies.
    test::HeardAnnouncements heard;
    // The click returns only after the whole verify, which is why the result is read straight
    // away.
    QTest::mouseClick(button("verifybut"), Qt::LeftButton);
    ASSERT_TRUE(form->lastResult().matches()) << report().toStdString();
    EXPECT_TRUE(report().startsWith("Verifying the VORN Hardware against lobby.psf . . .\nVerify Successful!"))
        << report().toStdString();
    EXPECT_EQ(form->findChild<QProgressBar*>("verifyprogress")->value(), 100);
    EXPECT_EQ(messages.beeps, 0);
    // A busy cursor set during the verify must be gone again when it ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const std::uint64_t block = startBlock(2) + 50;
    flipFlashBit(block * 512 + 77);
    QTest::mouseClick(button("verifybut"), Qt::LeftButton);
    EXPECT_EQ(form->lastResult().outcome, VerifyOutcome::Differs);
    // The line break in front shows that the difference starts a line of its own; the byte values
    // after "expected" are left open.
    EXPECT_TRUE(report().contains(QString("\nBlock %1, offset 77 (audio file 2, two.mp3): expected ").arg(block)))
        << report().toStdString();
    // One beep over both verifies: a mismatch beeps, a match does not, and neither opens a message
    // box.
    EXPECT_EQ(messages.beeps, 1);
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(button("verifybut")->isEnabled());
    // A screen reader hears each verdict as the verify ends.
    ASSERT_EQ(heard.texts().size(), 2);
    EXPECT_TRUE(heard.texts()[0].startsWith("Verify Successful!")) << heard.texts()[0].toStdString();
    EXPECT_TRUE(heard.texts()[1].startsWith("Verify failed!")) << heard.texts()[1].toStdString();
}

TEST_F(VerifyForm, AbortDuringTheReadBackKeepsTheWindowOpen)
{
    download();
    open();
    // Presses the button from inside the running verify. The read count includes the download's
    // own reads. The test for "Abort" matters because the same button closes the window when no
    // verify is running.
    windowPump.hook = [&] {
        if (form->running() && unit->commandCount('R') > 30 && button("closebut")->text() == "Abort")
            QTest::mouseClick(button("closebut"), Qt::LeftButton);
    };
    QTest::mouseClick(button("verifybut"), Qt::LeftButton);
    EXPECT_EQ(form->lastResult().outcome, VerifyOutcome::Aborted);
    // The first press only stops the verify. The button then reads CLOSE again, and a second press
    // closes the window.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(button("closebut")->text(), "CLOSE");
    EXPECT_TRUE(report().contains("Verify aborted after block"));
    QTest::mouseClick(button("closebut"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(VerifyForm, WithoutAProjectThereIsNothingToVerify)
{
    // A unit is plugged in so that the link exists and the unit can show that it received nothing.
    plugIn();
    doc.projectOpen = false;
    open();
    EXPECT_FALSE(button("verifybut")->isEnabled());
    EXPECT_EQ(report().toStdString(), texts::kVerifyNoProject);
    // Opening the window without a project must not send the unit a single byte.
    EXPECT_EQ(unit->bytesFromPc(), 0);
}

TEST_F(VerifyForm, AdvancedDialogOffersTheCommandWhenAProjectIsOpen)
{
    plugIn();
    Settings settings{"/nonexistent/console.ini", "/nonexistent"};
    Tparportform test(*link, messages, settings);
    Tadvancedform advanced(*link, messages, test);
    auto* verifybut = advanced.findChild<QPushButton*>("verifybut");
    advanced.show();
    EXPECT_FALSE(verifybut->isVisible());  // until the program sets the command
    advanced.hide();

    int opened = 0;
    // The last two arguments are the action and the question whether it is available. The second
    // reads doc.projectOpen when asked, so each show() in the loop follows the current state.
    advanced.setVerifyCommand({std::string(texts::kVerifyCommand), std::string(texts::kVerifyHint),
                               std::string(texts::kVerifyAdvancedTip), [&] { ++opened; },
                               [&] { return doc.projectOpen; }});
    for (bool projectOpen : {false, true}) {
        doc.projectOpen = projectOpen;
        advanced.show();
        EXPECT_TRUE(verifybut->isVisible());
        EXPECT_EQ(verifybut->text(), "Verify Unit against Project ...");
        EXPECT_EQ(verifybut->isEnabled(), projectOpen);
        // Clicked in both rounds, but a disabled button ignores the click, so opened ends at 1.
        QTest::mouseClick(verifybut, Qt::LeftButton);
        advanced.hide();
    }
    EXPECT_EQ(opened, 1);
}

// A project in a deep folder does not widen the window: its line is shortened
// in the middle, keeping the file name, and its tooltip holds the whole path.
TEST_F(VerifyForm, ALongProjectPathIsShortenedNotWidened)
{
    // Downloads under the real path first; the long path set afterwards names a folder that does
    // not exist and is only there to be shown.
    download();
    doc.projectPath = "/home/someone/" + std::string(40, 'd') + "/" + std::string(200, 'e') + "/lobby.psf";
    open();
    QApplication::processEvents();
    auto* line = form->findChild<QLabel*>("projectname");
    ASSERT_NE(line, nullptr);
    // The label's text stays whole and equals the tooltip, so the shortening affects only what is
    // drawn.
    EXPECT_EQ(line->toolTip(), line->text());
    EXPECT_TRUE(line->text().endsWith("/lobby.psf"));
    // The full path is measured in the label's own font. A window whose smallest width is under
    // half of that is not held open by the path.
    EXPECT_LT(form->minimumSizeHint().width(), line->fontMetrics().horizontalAdvance(line->text()) / 2);
}

// The verify reads the unit's clock too: a minute or more off is said.
TEST_F(VerifyForm, AClockFarFromThePcsIsSaidAfterTheVerdict)
{
    download();
    link->fillClockRecord(ClockSource::PcClock);
    // Moves the hour on by one, with the remainder keeping it between 0 and 23. The changed record
    // reaches the unit only through setUnitClock().
    link->unitStatus().hour = static_cast<std::uint8_t>((link->unitStatus().hour + 1) % 24);
    ASSERT_TRUE(link->setUnitClock());
    open();
    QTest::mouseClick(button("verifybut"), Qt::LeftButton);
    // A wrong clock does not spoil the verdict; the remark about it is added as the report's last
    // line.
    ASSERT_TRUE(form->lastResult().matches()) << report().toStdString();
    EXPECT_TRUE(report().endsWith("\nThe unit's clock is 3601 s ahead of the PC. Synchronize it in Hardware > Status."))
        << report().toStdString();
}

}  // namespace vorn
