// The colours that the windows choose themselves read on a light and on a
// dark desktop: the warning red of refusals, the history's failed results
// and the week picture's clashes and blocks.
#include "history/history.h"
#include "history/historyform.h"
#include "schedule/weekpicture_qt.h"
#include "support/gui/darkpalette.h"
#include "ui/readablecolour.h"
#include "ui/tipspanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>
#include <string>

namespace vorn {
namespace {

struct Desktop {
    const char* name;
    QPalette palette;
};

class ReadableColours : public ::testing::TestWithParam<int> {
protected:
    ReadableColours() : old_(QApplication::palette()) { QApplication::setPalette(desktop().palette); }
    ~ReadableColours() override { QApplication::setPalette(old_); }
    static Desktop desktop()
    {
        if (GetParam() == 0)
            return {"light", fusionLight()};
        if (GetParam() == 1)
            return {"dark", test::darkPalette()};
        // A theme that darkens the window and texts but leaves the rest of the
        // light palette, the placeholder's dark grey among it.
        QPalette half = fusionLight();
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            half.setColor(role, QColor(40, 40, 44));
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            half.setColor(role, QColor(230, 230, 230));
        return {"half dark", half};
    }
    static QPalette fusionLight()
    {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        return fusion->standardPalette();
    }
    QPalette old_;
};

TEST_P(ReadableColours, TheWarningRedReadsOnTheWindowAndOnLists)
{
    const QPalette p = QApplication::palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        EXPECT_GE(contrastRatio(warningColour(p, role), p.color(role)), kReadableContrast)
            << desktop().name << " role " << role;
    // Still a red: the red channel leads.
    const QColor red = warningColour(p);
    EXPECT_GT(red.red(), red.green());
    EXPECT_GT(red.red(), red.blue());

    // The tips panels' "IMPORTANT" is that red.
    QWidget window;
    QLabel* important = importantLabel(&window);
    EXPECT_EQ(important->palette().color(QPalette::WindowText), warningColour(window.palette())) << desktop().name;
    EXPECT_TRUE(important->styleSheet().isEmpty());
}

TEST_P(ReadableColours, AFailedResultInTheHistoryReads)
{
    HistoryEntry failed;
    failed.result = "failed";
    HistoryModel model;
    model.setEntries({failed});
    const QVariant colour =
        model.data(model.index(0, static_cast<int>(HistoryColumn::Result)), Qt::ForegroundRole);
    ASSERT_TRUE(colour.canConvert<QColor>());
    EXPECT_GE(contrastRatio(colour.value<QColor>(), QApplication::palette().color(QPalette::Base)), kReadableContrast)
        << desktop().name;
}

TEST_P(ReadableColours, TheWeekPictureReads)
{
    const schedule::WeekColours c = schedule::WeekColours::fromPalette(QApplication::palette());
    EXPECT_GE(contrastRatio(c.clash, c.background), kReadableContrast) << desktop().name;
    EXPECT_GE(contrastRatio(c.text, c.background), kReadableContrast) << desktop().name;
    EXPECT_GE(contrastRatio(c.mutedText, c.background), kReadableContrast) << desktop().name;
    for (int band = 0; band < schedule::kPriorityBands; ++band)
        EXPECT_GE(contrastRatio(c.blockText(), c.blockFill(band)), kReadableContrast) << desktop().name << " " << band;
}

INSTANTIATE_TEST_SUITE_P(Desktops, ReadableColours, ::testing::Values(0, 1, 2), [](const auto& info) {
    return info.param == 0 ? "Light" : info.param == 1 ? "Dark" : "HalfDark";
});

// Black text reads on white as on nothing else; a colour on itself not at all.
TEST(ContrastRatio, RunsFromOneToTwentyOne)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(200, 30, 30), QColor(200, 30, 30)), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.02);
}

}  // namespace
}  // namespace vorn
