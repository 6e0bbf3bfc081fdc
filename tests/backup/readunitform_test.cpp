// The read-back and compare windows against a simulated unit.
#include "backup/readunitform.h"

#include "backup/backup.h"
#include "backup/backupfixture.h"
#include "support/gui/announcements.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

using namespace vorn;
using namespace vorn::test;
using namespace vorn::bktest;

TEST(Readunitform, ReadsAfterTheEstimateAndOffersTheRecoveredProject)
{
    dltest::TempFolder dir, out;
    FakeClock clock{50};
    ProjectDocument doc;
    makeProject(dir, doc);
    SimUnit unit(clock);
    ASSERT_EQ(downloadTo(doc, unit, clock), DownloadOutcome::Success);
    RecordingMessages messages;
    std::string opened;
    Treadunitform form(Treadunitform::Mode::Read, doc, *unit.link, messages, unit.pump,
                       [&](const std::string& path) { opened = path; });
    form.show();
    auto* report = form.findChild<QPlainTextEdit*>("resultinfo");
    auto* start = form.findChild<QPushButton*>("startbut");
    form.folderEdit()->setText(QString::fromStdString(out / "b"));

    auto* close = form.findChild<QPushButton*>("closebut");
    const QString closeText = close->text();
    EXPECT_EQ(QKeySequence::mnemonic(closeText), QKeySequence(Qt::ALT | Qt::Key_C));
    messages.answers = {false};  // not now
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(close->text(), closeText);  // nothing read: no Cancel
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].text.ends_with("Read the unit now?"));
    EXPECT_TRUE(messages.boxes[0].yesDefault);  // a read loses nothing: Enter reads
    EXPECT_FALSE(std::filesystem::exists(out / "b"));

    messages.answers = {true, true};  // read, then open the project
    HeardAnnouncements heard;
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(report->toPlainText().contains("Backup complete: ")) << report->toPlainText().toStdString();
    // A screen reader says how the read ended, as the report does.
    EXPECT_EQ(heard.texts(), QStringList{"Backup complete: " + QString::fromStdString(out / "b/")});
    EXPECT_TRUE(std::filesystem::exists(out / "b/manifest.json"));
    // The question names the unit as the status and the history do, and gives
    // the image's block count that the manifest then records.
    const Manifest manifest = readManifest(out / "b/");
    EXPECT_EQ(manifest.unit, "00012345");
    EXPECT_TRUE(messages.boxes[0].text.starts_with("Unit 00012345, project show.psf, 3 files: an image of "
                                                    + std::to_string(manifest.blocks) + " blocks ("))
        << messages.boxes[0].text;
    EXPECT_EQ(opened, out / "b/show.psf");
    EXPECT_FALSE(form.running());
    EXPECT_EQ(close->text(), closeText);  // Close again, with its key
    // The line under the bar ends with the bytes read and the whole time.
    EXPECT_EQ(form.findChild<QProgressBar*>("readprogress")->value(), 100);
    const QString line = form.findChild<QLabel*>("timeleft")->text();
    EXPECT_TRUE(line.contains(" kB in 0:")) << line.toStdString();
}

TEST(Readunitform, CompareSaysWhatADownloadWouldChange)
{
    dltest::TempFolder dir;
    FakeClock clock{50};
    ProjectDocument doc;
    makeProject(dir, doc);
    SimUnit unit(clock);
    ASSERT_EQ(downloadTo(doc, unit, clock), DownloadOutcome::Success);
    RecordingMessages messages;
    Treadunitform form(Treadunitform::Mode::Compare, doc, *unit.link, messages, unit.pump, {});
    form.show();
    auto* report = form.findChild<QPlainTextEdit*>("resultinfo");
    HeardAnnouncements heard;
    QTest::mouseClick(form.findChild<QPushButton*>("startbut"), Qt::LeftButton);
    EXPECT_TRUE(report->toPlainText().endsWith("Unit and project are equal.")) << report->toPlainText().toStdString();

    doc.record.timer(3).hour = 8;
    QTest::mouseClick(form.findChild<QPushButton*>("startbut"), Qt::LeftButton);
    // Each comparison's verdict is said to a screen reader as it ends.
    EXPECT_EQ(heard.texts(), (QStringList{"Unit and project are equal.", "A download would change the unit."}));
    EXPECT_TRUE(report->toPlainText().contains("timer 3: unit 7:55 Mo–Fr, project 8:55 Mo–Fr"))
        << report->toPlainText().toStdString();
}
