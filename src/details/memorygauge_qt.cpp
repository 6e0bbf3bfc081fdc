/*
 * Fills a read-only text box and a progress bar from one MemoryUsage value. The constructor gives
 * both a neutral start state and builds the style sheet from the window's palette; show() then
 * changes just the parts that the value carries, and the overFull property switches the box's
 * colours.
 */
#include "details/memorygauge_qt.h"
#include "details/cp1252text_qt.h"

#include "details/detailstexts.h"
#include "project/codepage.h"
#include "ui/readablecolour.h"
#include "ui/translation.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QStyle>

#include <algorithm>

namespace vorn {

namespace {

// The box: the button face with its text; over full, a red box with blue
// text, both of the palette's lightness so that the text reads.
QString boxStyle(const QPalette& palette)
{
    const bool dark = palette.color(QPalette::Button).lightness() < 128;
    // A button face of lightness 50 counts as dark and gives a red of lightness 70; one of 240
    // gives 200.
    const QColor full = QColor::fromHsl(kWarningHue, 255, dark ? 70 : 200);
    const QColor text = readableOn(full, kBlueHue);
    return QStringLiteral("QLineEdit { background-color: palette(button); color: palette(button-text); }"
                          "QLineEdit[overFull=\"true\"] { background-color: %1; color: %2; }")
        .arg(full.name(), text.name());
}

}  // namespace

MemoryGauge::MemoryGauge(QWidget* window) : box_(new QLineEdit(window)), bar_(new QProgressBar(window))
{
    box_->setObjectName("memusagebox");
    box_->setReadOnly(true);
    box_->setFocusPolicy(Qt::ClickFocus);
    box_->setToolTip(coreText(detailstext::kMemUsageHint));
    box_->setAccessibleName(coreText(detailstext::kMemUsageName));
    box_->setProperty("overFull", false);
    box_->setStyleSheet(boxStyle(window->palette()));
    bar_->setObjectName("usagebar");
    bar_->setTextVisible(false);
    bar_->setRange(0, 1);
    bar_->setValue(0);
    bar_->setToolTip(coreText(detailstext::kMemUsageHint));
    bar_->setAccessibleName(coreText(detailstext::kMemUsageName));
}

void MemoryGauge::show(const MemoryUsage& u)
{
    box_->setText(qt(u.text));
    // The range goes first, because the position is clamped to the bar's new maximum. A maximum of
    // 0 becomes 1, since Qt shows a 0..0 range as a busy indicator.
    if (u.barMaximum)
        bar_->setRange(0, std::max(1, *u.barMaximum));
    if (u.barPosition)
        bar_->setValue(std::clamp(*u.barPosition, 0, bar_->maximum()));
    if (u.overFull && box_->property("overFull").toBool() != *u.overFull) {
        box_->setProperty("overFull", *u.overFull);
        // Qt does not re-evaluate property selectors by itself when a dynamic property changes.
        box_->style()->unpolish(box_);
        box_->style()->polish(box_);
    }
}

}  // namespace vorn
