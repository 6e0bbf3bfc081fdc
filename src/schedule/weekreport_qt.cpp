/*
 * Decides whether a project gets a week page, and paints that page from the top down. Each
 * painting analyses the sounds and builds the plan anew, so it reads the bound audio files and
 * keeps nothing between calls. A running y carries the lower edge of what is painted from the
 * heading to the picture and on to each finding.
 */
#include "schedule/weekreport_qt.h"

#include "project/eventkinds.h"
#include "audio/audioinfo.h"
#include "schedule/weekpicture_qt.h"
#include "schedule/weekplan.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace vorn::schedule {

bool hasWeekPage(const ProjectRecord& record)
{
    // Timer numbers start at 1, so the loop includes kEventSlots itself.
    for (std::size_t n = 1; n <= kEventSlots; ++n)
        if (isProgrammed(record.timer(n)))
            return true;
    return false;
}

void paintWeekPage(QPainter& painter, QPaintDevice* device, const ProjectRecord& record, const QRectF& area,
                   const QFont& font)
{
    TAudioInfo info;
    const SoundTable sounds = analyseSounds(record, info);
    const WeekPlan plan = buildWeekPlan(record, sounds);

    painter.save();
    QFont headingFont = font;
    headingFont.setBold(true);
    headingFont.setUnderline(true);
    // Measured for the target device, because a printer's resolution differs from the screen's and
    // would give other heights.
    const QFontMetricsF headingMetrics(headingFont, device);
    painter.setFont(headingFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), headingMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(localText(kWeekPageHeading)));
    const qreal line = QFontMetricsF(font, device).height();
    qreal y = area.top() + headingMetrics.height() + line * 0.5;

    // The picture takes two thirds of the page; the findings the rest.
    const qreal pictureHeight = std::max<qreal>((area.bottom() - y) * 2 / 3, line * 12);
    // With 900 units left and a line of 15 the picture gets 600; with 240 left, two thirds would
    // be 160, so the floor of 12 lines makes it 180.
    const WeekPicture picture(plan, QRectF(area.left(), y, area.width(), pictureHeight), font,
                              WeekColours::forPaper(), device);
    picture.paint(painter);
    y += pictureHeight + line;

    painter.setFont(font);
    painter.setPen(Qt::black);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const Finding& f : plan.findings) {
        QTextLayout layout(QString::fromStdString(f.text), font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal h = 0;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(area.width());
            l.setPosition(QPointF(0, h));
            h += l.height();
        }
        layout.endLayout();
        // The finding was measured whole before drawing, so none is cut in the middle; the first
        // that does not fit ends the list.
        if (y + h > area.bottom())
            break;  // what does not fit is left to vornctl schedule --check and the week view
        layout.draw(&painter, QPointF(area.left(), y));
        y += h + line * 0.2;
    }
    painter.restore();
}

}  // namespace vorn::schedule
