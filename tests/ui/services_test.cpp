#include "ui/services.h"
#include "base/fileerror.h"
#include "support/fakeclock.h"
#include "support/recordingmessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>

#include <iterator>
#include <stdexcept>
#include <vector>

namespace vorn {
namespace {

TEST(QtMessages, ShowsAModalBoxWithTheIconTextAndOneOkButton)
{
    struct Seen {
        QMessageBox::Icon icon;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    std::vector<Seen> seen;
    QtMessages messages;
    const std::pair<MessageIcon, QMessageBox::Icon> icons[] = {{MessageIcon::Error, QMessageBox::Critical},
                                                               {MessageIcon::Warning, QMessageBox::Warning},
                                                               {MessageIcon::Information, QMessageBox::Information}};
    for (std::size_t i = 0; i < std::size(icons); ++i) {
        const auto& [icon, boxIcon] = icons[i];
        // Answers the box once it is up.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.push_back({box->icon(), box->text(), box->standardButtons()});
            box->accept();
        });
        messages.show(icon, "Line one\r\nLine two");
        ASSERT_EQ(seen.size(), i + 1);
        EXPECT_EQ(seen.back().icon, boxIcon);
        EXPECT_EQ(seen.back().text, "Line one\r\nLine two");
        EXPECT_EQ(seen.back().buttons, QMessageBox::Ok);
    }
}

TEST(RunCommand, ShowsTheFileErrorTextAndGoesOn)
{
    test::RecordingMessages messages;
    bool ran = false;
    EXPECT_FALSE(runCommand(messages, [] { throw FileError("/data/a.psf", "Permission denied"); }));
    EXPECT_TRUE(runCommand(messages, [&] { ran = true; }));

    EXPECT_TRUE(ran);
    EXPECT_EQ(messages.beeps, 1);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].icon, MessageIcon::Error);
    EXPECT_EQ(messages.boxes[0].text, "/data/a.psf: Permission denied");
}

TEST(RunCommand, ShowsOtherExceptionsToo)
{
    test::RecordingMessages messages;
    EXPECT_FALSE(runCommand(messages, [] { throw std::runtime_error("disk full"); }));
    EXPECT_FALSE(runCommand(messages, [] { throw 42; }));
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].text, "disk full");
    EXPECT_FALSE(messages.boxes[1].text.empty());
}

TEST(BusyCursor, IsRestoredWhenTheScopeEndsByAnException)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    test::RecordingMessages messages;
    runCommand(messages, [] {
        BusyCursor busy;
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        throw FileError("/x", "Input/output error");
    });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(messages.boxes.size(), 1u);
}

TEST(HelpPage, IsTheFileInTheHelpFolderBesideTheProgram)
{
    EXPECT_EQ(helpPageUrl("/opt/vorn/", kHelpStartPage),
              QUrl::fromLocalFile("/opt/vorn/HTMLHelp/default.htm"));
    EXPECT_EQ(helpPageUrl("/opt/vorn/", kHelpOverviewPage),
              QUrl::fromLocalFile("/opt/vorn/HTMLHelp/overview.htm"));
}

TEST(QtPump, RunsTheQueueAtMostOncePerGap)
{
    test::FakeClock clock;  // moves 1 µs per reading
    QtPump pump(clock, 5);
    int ran = 0;
    auto post = [&] { QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection); };

    post();
    pump.pump();
    EXPECT_EQ(ran, 1) << "the first request runs the queue";

    post();
    for (int i = 0; i < 100; ++i)
        pump.pump();
    EXPECT_EQ(ran, 1) << "requests within the gap do not";

    clock.advanceMs(5);
    pump.pump();
    EXPECT_EQ(ran, 2) << "the first request after the gap does";
}

TEST(QtPump, GapZeroRunsTheQueueEveryTime)
{
    test::FakeClock clock(0);
    QtPump pump(clock, 0);
    int ran = 0;
    for (int i = 0; i < 3; ++i) {
        QMetaObject::invokeMethod(qApp, [&] { ++ran; }, Qt::QueuedConnection);
        pump.pump();
    }
    EXPECT_EQ(ran, 3);
}

TEST(QtClock, TickNeverGoesBackwards)
{
    QtClock clock;
    const auto a = clock.nowMs();
    clock.sleepMs(2);
    EXPECT_GE(clock.nowMs(), a + 2);
    const LocalDateTime now = clock.localNow();
    EXPECT_GE(now.weekday, 1);
    EXPECT_LE(now.weekday, 7);
}

}  // namespace
}  // namespace vorn
