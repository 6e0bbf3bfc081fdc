// What a screen reader hears in the grids and the week picture: every cell
// of a grid row says the row's whole event, and the week picture is named
// after the block the keys moved to.
#include "details/detailsformfixture.h"
#include "details/gridtext.h"
#include "schedule/weeklayout.h"
#include "schedule/weekplan.h"
#include "schedule/weekviewform.h"
#include "support/gui/accessiblenames.h"
#include "wizard/wizardfixture.h"

#include <QTest>

namespace vorn {
namespace {

using ScreenReader = test::DetailsFormTest;

// Compares each column's accessible text with spokenRow() for the same event, in all three grids.
// Timer 4 and RS485 event 62 are not filled in by the test, so rows without a prepared event are
// covered too.
TEST_F(ScreenReader, EveryCellOfAGridRowSaysTheWholeEvent)
{
    bindFile(3, "bell.mp3");
    // The five low bits of 0x1F are Monday to Friday, and 3 is the sound slot bound above; the
    // literal text at the end of the test shows both.
    record().timer(3) = {1, 1, 0x1F, 7, 55, 3, 0, {}};
    record().hardware(2) = {1, 1, 1, 7, 3, 0, {}};
    open();
    const struct {
        const char* grid;
        int page;
        EventKind kind;
        int n;
    } rows[] = {{"timergrid", 1, kKindTimer, 3},
                {"timergrid", 1, kKindTimer, 4},
                {"Triggergrid", 0, kKindHardwareTrigger, 2},
                {"rs485grid", 2, kKindRs485Trigger, 62}};
    for (const auto& r : rows) {
        form->findChild<QTabWidget*>("TriggerPageform")->setCurrentIndex(r.page);
        QTableWidget* g = grid(r.grid);
        const QString spoken = QString::fromStdString(spokenRow(record(), r.kind, static_cast<std::size_t>(r.n)));
        // Events count from 1 and grid rows from 0, hence n - 1.
        for (int c = 0; c < g->columnCount(); ++c)
            EXPECT_EQ(test::accessibleCellText(g, r.n - 1, c), spoken) << r.grid << " row " << r.n << " column " << c;
    }
    // The loop takes its expected text from spokenRow() itself, so a change of wording would pass
    // there; this literal pins it. Row 2 is timer 3.
    EXPECT_EQ(test::accessibleCellText(grid("timergrid"), 2, 5),
              "Timer 3, 07:55, Mo Tu We Th Fr, priority 1, bell.mp3");

}

// Builds its own plan from the same record and expects the canvas to carry the spoken text of the
// first firing, then of the second after one press of Right.
TEST_F(ScreenReader, TheWeekPictureIsNamedAfterItsSelectedBlock)
{
    dltest::bindAudio(record(), 1, wiztest::writeMp3(dir / "gong.mp3", 100));
    // Both timers ring on Monday (0x01), at 07:55 and 08:30, so timer 3 comes first in the plan.
    record().timer(3) = {1, 2, 0x01, 7, 55, 1, 0, {}};
    record().timer(4) = {1, 9, 0x01, 8, 30, 1, 0, {}};
    createProjectFile(state.doc.projectPath, state.doc.record);
    Tweekviewform week(state.doc, messages);
    week.refresh();
    week.show();
    auto* canvas = week.findChild<WeekCanvas*>("weekcanvas");
    ASSERT_NE(canvas, nullptr);
    canvas->setFocus();

    TAudioInfo info;
    const schedule::SoundTable sounds = schedule::analyseSounds(record(), info);
    const schedule::WeekPlan plan = schedule::buildWeekPlan(record(), sounds);
    // The checks below index firings 0 and 1.
    ASSERT_GE(plan.firings.size(), 2u);
    auto spoken = [&](std::size_t i) {
        return QString::fromStdString(schedule::spokenFiring(record(), sounds, plan, plan.firings[i]));
    };
    EXPECT_EQ(canvas->accessibleName(), spoken(0));
    EXPECT_TRUE(spoken(0).startsWith("Timer 3, Monday 07:55, Sound: gong.mp3")) << spoken(0).toStdString();
    QTest::keyClick(canvas, Qt::Key_Right);
    EXPECT_EQ(canvas->accessibleName(), spoken(1));
    // The name has to stay on one line.
    EXPECT_FALSE(spoken(1).contains('\n'));
}

}  // namespace
}  // namespace vorn
