/*
 * Tests the about dialog against real settings in a temporary folder and a shell that records
 * addresses instead of opening them. The AboutBox fixture writes default settings before each test
 * and removes the folder afterwards. One test follows the texts, links and close button, the other
 * the welcome switch from the settings to the box and back to the file.
 */
#include "app/aboutform.h"

#include "ui/shell.h"
#include "project/settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace vorn {
namespace {

// Notes what would have been opened instead of starting a browser.
class RecordingShell : public Shell {
public:
    bool openUrl(const QUrl& url) override
    {
        // Returning true reports the address as opened, so the dialog has no failure to deal with.
        opened.push_back(url.toString());
        return true;
    }
    std::vector<QString> opened;
};

class AboutBox : public ::testing::Test {
protected:
    AboutBox()
    {
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
        settings.writeDefaultSettings();
    }
    ~AboutBox() override { fs::remove_all(dir); }

    RecordingShell shell;
    // Must stay declared before settings, whose initialiser uses it: members are initialised in
    // the order of declaration.
    fs::path dir = fs::temp_directory_path() / ("vorn_about_" + std::to_string(::getpid()));
    Settings settings{(dir / "console.ini").string(), dir.string()};
};

TEST_F(AboutBox, ShowsVersionAndOpensItsLinks)
{
    Taboutform about(settings, shell);
    const std::vector<QString>& opened = shell.opened;
    about.show();
    EXPECT_EQ(about.windowTitle(), "About: VORN-Console");
    EXPECT_EQ(about.findChild<QLabel*>("version")->text(), "V2.0");
    EXPECT_EQ(about.findChild<QLabel*>("releasedate")->text(), "AUGUST 2003");

    auto* label2 = about.findChild<QLabel*>("Label2");
    ASSERT_NE(label2, nullptr);
    // The signals are emitted directly, which spares the test from finding the link's place within
    // the label.
    emit label2->linkActivated(QString());
    emit about.findChild<QLabel*>("Label1")->linkActivated(QString());
    ASSERT_EQ(opened.size(), 2u);
    // The e-mail link opens "mailto:" followed by the address it shows.
    ASSERT_TRUE(opened[0].startsWith("mailto:"));
    // "mailto:" has 7 characters, so mid(7) is the bare address, which has to be the visible text
    // between the tags of the link.
    EXPECT_TRUE(label2->text().contains(">" + opened[0].mid(7) + "<"));
    EXPECT_TRUE(opened[1].startsWith("https://"));

    QTest::mouseClick(about.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutBox, WelcomeSwitchFollowsTheSettingsAndIsStored)
{
    // Both starting values are tried, so a box that ignored the setting or a click that stored a
    // fixed value would fail one of the rounds.
    for (std::uint8_t stored : {0, 1}) {
        settings.record.showWelcome = stored;
        Taboutform about(settings, shell);
        about.show();
        auto* box = about.findChild<QCheckBox*>("showwelcome");
        EXPECT_EQ(box->isChecked(), stored == 1);
        QTest::mouseClick(box, Qt::LeftButton);

        // A second Settings object reads the file again, which shows that the click was written to
        // disk and not just to the record in memory.
        Settings reread(settings.path(), dir.string());
        ASSERT_EQ(reread.readSettings(), Settings::ReadResult::Ok);
        EXPECT_EQ(reread.record.showWelcome, stored == 1 ? 0 : 1);
    }
}

}  // namespace
}  // namespace vorn
