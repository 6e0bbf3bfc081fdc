/*
 * Tests the help from its pages on disk to the window that shows them. One test checks that window
 * names and links lead to existing pages; the others open pages by call or by F1 and then move on
 * with links, Back, Contents and Escape. The help window is looked up among the application's
 * top-level widgets, so one left open would be mistaken for a newly opened one, and the tests
 * close it before they look again.
 */
#include "ui/helpwindow.h"
#include "ui/shell.h"

#include "support/recordingmessages.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace vorn {
namespace {

// Ends in a slash because folder names are appended to it directly, as "HTMLHelp" is below.
const std::string kSourceFolder = VORN_SOURCE_DIR "/";

// Finds a help window by type among the top-level widgets. A hidden one does not count, since a
// closed window can stay in that list until it is deleted; null means none is showing.
HelpWindow* openHelpWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible())
            return h;
    return nullptr;
}

// Closes hidden help windows too, then delivers pending deferred deletions by hand: no event loop
// runs between the steps of a test, so a window marked for deletion would otherwise linger into
// the next lookup.
void closeHelpWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(w))
            h->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Help, EveryWindowHasAPageAndEveryLinkBetweenPagesLeadsToOne)
{
    const QDir help(QString::fromStdString(kSourceFolder + "HTMLHelp"));
    for (const char* window : {"mainform", "newprojectform", "choosetriggertypeform", "triggersetupform",
                               "schedulesetupform", "rs485setupform", "choosesoundform", "myfilecopyform",
                               "triggerdetailsform", "compileform", "verifyform", "statusform", "advancedform",
                               "parportform", "programoptionsform", "printreportform", "aboutform",
                               "portcheckform", "importsoundform", "weekviewform", "readunitform",
                               "compareunitform", "historyform", "stationform"}) {
        // A bare widget will do, as the page is found from the object name alone.
        QWidget w;
        w.setObjectName(window);
        const QString page = QString::fromStdString(helpPageOfWindow(&w));
        EXPECT_TRUE(help.exists(page)) << window << ": " << page.toStdString();
    }
    EXPECT_EQ(helpPageOfWindow(nullptr), kHelpStartPage);
    // F1 in these opens their own page, not the contents.
    for (const char* window : {"portcheckform", "importsoundform", "weekviewform", "readunitform", "compareunitform",
                               "historyform", "stationform"}) {
        QWidget w;
        w.setObjectName(window);
        // The loop above only asks that the page exists, which the start page would satisfy as
        // well, so a fallback to it is ruled out here.
        EXPECT_NE(helpPageOfWindow(&w), kHelpStartPage) << window;
    }

    // The capture stops at '#', so "page.htm#part" is looked up as "page.htm". A link that begins
    // with '#' stays within its page and does not match, as at least one character must come
    // first.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)"));
    for (const QString& page : help.entryList({"*.htm"})) {
        QFile file(help.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            EXPECT_TRUE(help.exists(target)) << page.toStdString() << " links to " << target.toStdString();
        }
    }
}

TEST(Help, OpensInTheProgramsOwnWindowAndNamesAMissingPage)
{
    test::RecordingMessages messages;
    Shell shell(&messages);
    EXPECT_TRUE(openHelpPage(shell, kSourceFolder, kHelpDetailsPage));
    HelpWindow* help = openHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->page().toLocalFile().endsWith("HTMLHelp/details.htm"));
    EXPECT_FALSE(help->findChild<QTextBrowser*>("helpbrowser")->toPlainText().isEmpty());
    EXPECT_TRUE(messages.boxes.empty());

    // A link leads on, Back returns and Contents shows the start page.
    auto* browser = help->findChild<QTextBrowser*>("helpbrowser");
    // The relative address is resolved against the page now shown, so this acts like a click on a
    // link in details.htm and gives Back a page to return to.
    browser->setSource(QUrl("wizard.htm"));
    EXPECT_TRUE(help->page().toString().endsWith("wizard.htm"));
    auto* back = help->findChild<QPushButton*>("helpback");
    ASSERT_TRUE(back->isEnabled());
    back->click();
    EXPECT_TRUE(help->page().toString().endsWith("details.htm"));
    help->findChild<QPushButton*>("helpcontents")->click();
    EXPECT_TRUE(help->page().toString().endsWith("default.htm"));
    // Needed for the last check of this test: with the first window gone, finding none there shows
    // that the failed call opened none.
    closeHelpWindows();

    EXPECT_FALSE(openHelpPage(shell, "/nonexistent/", kHelpStartPage));
    // The successful call above recorded no box, so the single one here comes from the missing
    // page.
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              std::string(kPageNotFoundText) + "\r\n/nonexistent/HTMLHelp/" + kHelpStartPage);
    EXPECT_EQ(openHelpWindow(), nullptr);
}

TEST(Help, F1OpensThePageOfTheActiveWindow)
{
    // Static, with the key installed in a one-time initialiser, so that a repeated run in the same
    // process does not install it twice and the shell it was given lives on after the test.
    static test::RecordingMessages messages;
    static Shell shell(&messages);
    static const bool installed = [] {
        installHelpKey(shell, kSourceFolder);
        return true;
    }();
    ASSERT_TRUE(installed);

    for (const auto& [window, page] : {std::pair{"verifyform", "verify.htm"}, {"statusform", "unit.htm"}}) {
        QDialog dialog;
        dialog.setObjectName(window);
        auto* button = new QPushButton("OK", &dialog);
        dialog.show();
        // The dialog is made active first because the page follows the active window, while the
        // key press itself goes to the button inside it.
        QApplication::setActiveWindow(&dialog);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_F1);
        HelpWindow* help = openHelpWindow();
        ASSERT_NE(help, nullptr) << window;
        EXPECT_TRUE(help->page().toLocalFile().endsWith(QString("HTMLHelp/") + page)) << window;
        // F1 in the help window itself opens nothing more.
        QTest::keyClick(help, Qt::Key_F1);
        EXPECT_EQ(help->page().toLocalFile().section('/', -1), page);
        // Escape closes it, as it closes the dialogs.
        QApplication::setActiveWindow(help);
        QTest::keyClick(help->findChild<QTextBrowser*>("helpbrowser"), Qt::Key_Escape);
        EXPECT_FALSE(help->isVisible()) << window;
        // Escape has only been shown to hide the window; this clears away what is left before the
        // next round looks for its own.
        closeHelpWindows();
    }
    EXPECT_TRUE(messages.boxes.empty());
}

}  // namespace
}  // namespace vorn
