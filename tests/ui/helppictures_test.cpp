// The help's pictures of the windows are made by the build (the window-shot
// tests, see packaging/helpshots.cmake): every picture a page shows must be
// one the build made, and the help window must find it from the page.
#include "ui/helpwindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace vorn {
namespace {

TEST(HelpPictures, EveryPictureOfAPageIsMadeByTheBuildAndShownByTheHelpWindow)
{
    const QDir source(QStringLiteral(VORN_SOURCE_DIR "/HTMLHelp"));
    const QDir built(QStringLiteral(VORN_BINARY_DIR "/HTMLHelp"));
    const QRegularExpression img(QStringLiteral("<img\\b[^>]*>"));
    const QRegularExpression src(QStringLiteral("\\bsrc=\"([^\"]*)\""));
    const QRegularExpression alt(QStringLiteral("\\balt=\"([^\"]*)\""));
    const QRegularExpression shot(QStringLiteral("^shots/[a-z0-9_]+\\.png$"));
    HelpWindow window;
    auto* browser = window.findChild<QTextBrowser*>("helpbrowser");
    ASSERT_NE(browser, nullptr);
    int pictures = 0;
    for (const QString& page : source.entryList({"*.htm"})) {
        QFile file(source.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        window.showPage(QUrl::fromLocalFile(built.filePath(page)));
        for (auto m = img.globalMatch(text); m.hasNext();) {
            const QString tag = m.next().captured();
            const QString where = page + ": " + tag;
            const QString name = src.match(tag).captured(1);
            // The build makes only shots/NAME.png, from the names in the pages.
            EXPECT_TRUE(shot.match(name).hasMatch()) << where.toStdString();
            EXPECT_FALSE(alt.match(tag).captured(1).trimmed().isEmpty()) << "no alt text: " << where.toStdString();
            EXPECT_FALSE(QImage(built.filePath(name)).isNull())
                << "not made by the build (no window-shot test saves it?): " << where.toStdString();
            // The browser reads a picture's bytes, found from the page shown.
            const QVariant shown = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
            EXPECT_FALSE(QImage::fromData(shown.toByteArray()).isNull())
                << "the help window does not find it: " << where.toStdString();
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0) << "the pages show no pictures";
}

}  // namespace
}  // namespace vorn
