// Paints the week picture: seven day columns against the hours in use, each
// firing a block as long as its sound (never shorter than a readable least
// height), coloured by priority, clashes marked, and a legend below. Needs Qt
// Gui only: the week view draws it on screen, the report on its page.
// Nothing is ever drawn outside the picture's grid.
#pragma once

#include "schedule/weeklayout.h"
#include "schedule/weekplan.h"

#include <QColor>
#include <QFont>
#include <QRectF>

#include <vector>

class QPaintDevice;
class QPainter;
class QPalette;

namespace vorn::schedule {

struct WeekColours {
    QColor background;
    QColor alternate;   // every other hour's band
    QColor gridLine;
    QColor text;
    QColor mutedText;
    QColor clash;
    bool dark = false;

    // From a window's palette (a dark theme included).
    static WeekColours fromPalette(const QPalette& palette);
    // Black on white, for paper.
    static WeekColours forPaper();
    // The fill of a block of the priority band, and its text colour.
    QColor blockFill(int band) const;
    QColor blockText() const { return text; }
};

class WeekPicture {
public:
    // area: where the picture goes, in the painter's units; font: its text,
    // measured on device (the screen when none).
    WeekPicture(const WeekPlan& plan, const QRectF& area, const QFont& font, const WeekColours& colours,
                const QPaintDevice* device = nullptr);

    void paint(QPainter& painter) const;

    // The firing (index into the plan's firings) whose block holds point;
    // -1 when none.
    int firingAt(const QPointF& point) const;
    // The rectangle of firing i's first block; empty when it has none.
    QRectF blockRect(std::size_t firing) const;
    QRectF gridRect() const { return grid_; }
    const HourSpan& hours() const { return span_; }

private:
    struct Placed {
        BlockPiece piece;
        QRectF rect;
    };

    const WeekPlan& plan_;
    QRectF area_;
    QFont font_;
    WeekColours colours_;
    HourSpan span_;
    QRectF grid_;
    qreal headerHeight_ = 0;
    qreal legendHeight_ = 0;
    qreal hourWidth_ = 0;
    qreal px_ = 1;  // a screen pixel's worth on the device: the unit of lines and gaps
    const QPaintDevice* device_ = nullptr;
    std::vector<Placed> placed_;
};

}  // namespace vorn::schedule
