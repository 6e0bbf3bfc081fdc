/*
 * Draws a week plan as blocks in a grid and finds the block under a point. The constructor does
 * the block geometry: it measures the font, sets the grid and the hours, and stores a rectangle
 * for each visible piece in placed_. paint, firingAt and blockRect all work from that list, so a
 * hit matches what is drawn. The picture keeps only a reference to the plan, which must outlive it
 * and stay unchanged. Area, font and device are fixed too, so a change in one of them needs a new
 * WeekPicture.
 */
#include "schedule/weekpicture_qt.h"

#include "base/translatable.h"
#include "ui/readablecolour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace vorn::schedule {

namespace {

// Hues of the priority bands, highest priority first: red, orange, green, blue.
constexpr int kBandHues[kPriorityBands] = {0, 30, 120, 210};
constexpr const char* kLegendPriority = VORN_TR_NOOP("vorn", "Priority:");
constexpr const char* kLegendClash = VORN_TR_NOOP("vorn", "clash");
constexpr const char* kNothingPlanned = VORN_TR_NOOP("vorn", "No timer fires in this week.");

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

// A marked text in the program's language (English in vornctl's report).
QString local(const char* english)
{
    return QString::fromStdString(localText(english));
}

}  // namespace

WeekColours WeekColours::fromPalette(const QPalette& p)
{
    WeekColours c;
    c.background = p.color(QPalette::Base);
    c.alternate = p.color(QPalette::AlternateBase);
    c.text = p.color(QPalette::Text);
    // Lightness runs from 0 to 255. The flag also steers the alternate band below and blockFill.
    c.dark = c.background.lightness() < 128;
    c.gridLine = p.color(QPalette::Mid);
    c.mutedText = p.color(QPalette::PlaceholderText);
    if (c.mutedText == c.text || !c.mutedText.isValid())
        c.mutedText = p.color(QPalette::Mid);
    // A desktop theme may set the texts and leave the placeholder's dark grey
    // on a dark base: the muted text is then the text, a quarter faded.
    if (contrastRatio(c.mutedText, c.background) < kReadableContrast) {
        // Three parts text to one part background: a text channel of 255 on a background of 35
        // gives 200.
        const auto mix = [](int a, int b) { return (3 * a + b) / 4; };
        c.mutedText = QColor(mix(c.text.red(), c.background.red()), mix(c.text.green(), c.background.green()),
                             mix(c.text.blue(), c.background.blue()));
        if (contrastRatio(c.mutedText, c.background) < kReadableContrast)
            c.mutedText = c.text;
    }
    c.clash = warningColour(p, QPalette::Base);
    // With equal colours the hour bands would vanish, so the alternate is derived from the
    // background, lighter on a dark base and darker on a light one.
    if (c.alternate == c.background)
        c.alternate = c.dark ? c.background.lighter(125) : c.background.darker(106);
    return c;
}

// dark keeps its default of false, so blockFill gives the light fills that black text needs.
WeekColours WeekColours::forPaper()
{
    WeekColours c;
    c.background = Qt::white;
    c.alternate = QColor(244, 244, 244);
    c.gridLine = QColor(160, 160, 160);
    c.text = Qt::black;
    c.mutedText = QColor(90, 90, 90);
    c.clash = QColor(200, 0, 0);
    return c;
}

// Only the hue tells the bands apart; saturation and lightness are the same for all. Block text is
// the normal text colour, so the fill has to be dark in a dark theme and light otherwise.
QColor WeekColours::blockFill(int band) const
{
    const int hue = kBandHues[std::clamp(band, 0, kPriorityBands - 1)];
    return dark ? QColor::fromHsl(hue, 110, 80) : QColor::fromHsl(hue, 170, 200);
}

WeekPicture::WeekPicture(const WeekPlan& plan, const QRectF& area, const QFont& font, const WeekColours& colours,
                         const QPaintDevice* device)
    : plan_(plan), area_(area), font_(font), colours_(colours), device_(device)
{
    // A font set in points has another size on a printer than on the screen, so the text is
    // measured on the device it is drawn on. paint has to measure the same way, or labels would
    // not fit the blocks.
    const QFontMetricsF fm = device_ ? QFontMetricsF(font_, device_) : QFontMetricsF(font_);
    const qreal line = fm.height();
    px_ = std::max<qreal>(1, line / 16);
    headerHeight_ = line * 1.5;
    legendHeight_ = line * 1.8;
    hourWidth_ = fm.horizontalAdvance(QStringLiteral("00:00")) + line * 0.6;
    // The lower limits keep width and height above zero in a tiny area, as the scales below divide
    // by or multiply with them.
    grid_ = QRectF(area_.left() + hourWidth_, area_.top() + headerHeight_, std::max<qreal>(area_.width() - hourWidth_, 7),
                   std::max<qreal>(area_.height() - headerHeight_ - legendHeight_, 24));

    // The least block height is a line of text; in minutes it depends on the
    // zoom, which depends on the hours in use.
    const std::vector<BlockPiece> bare = layOutWeek(plan_, 0);
    // This first layout serves only to find the hours; its lanes are not used.
    span_ = hoursInUse(bare);
    qreal perMinute = grid_.height() / (span_.hours() * 60.0);
    // On a grid 600 high showing 10 hours a minute is 1 unit, so a line of 16 with px_ 1 needs 18
    // minutes.
    double minMinutes = (line + 2 * px_) / std::max<qreal>(perMinute, 1e-6);
    // The last block keeps its least height inside the picture where the day allows.
    double lowest = 0;
    for (const BlockPiece& p : bare)
        lowest = std::max(lowest, p.start + minMinutes);
    // One more hour makes each minute smaller, so the scale and the least height in minutes are
    // both worked out again.
    if (lowest > span_.last * 60.0 && span_.last < 24) {
        ++span_.last;
        perMinute = grid_.height() / (span_.hours() * 60.0);
        minMinutes = (line + 2 * px_) / std::max<qreal>(perMinute, 1e-6);
    }
    const qreal column = grid_.width() / kDaysPerWeek;
    // Laid out again with the true least height, so that short bells whose blocks would cover each
    // other get lanes of their own.
    for (const BlockPiece& piece : layOutWeek(plan_, minMinutes)) {
        const double top = std::max<double>(piece.start, span_.first * 60.0);
        // Cuts a block off at the last hour shown where even the added hour does not hold its
        // least height.
        const double bottom = std::min<double>(std::max(piece.end, piece.start + minMinutes), span_.last * 60.0);
        if (bottom <= top)
            continue;
        // The lanes share the column less a gap of px_ on each side.
        const qreal laneWidth = (column - 2 * px_) / std::max(piece.lanes, 1);
        const QRectF r(grid_.left() + column * piece.day + px_ + laneWidth * piece.lane,
                       grid_.top() + (top - span_.first * 60.0) * perMinute, laneWidth,
                       (bottom - top) * perMinute);
        placed_.push_back({piece, r.intersected(grid_)});
    }
}

// Drawn from back to front: background, bands, headings, lines, blocks, legend. The save and
// restore around it give the painter back in the state it came in.
void WeekPicture::paint(QPainter& painter) const
{
    painter.save();
    painter.setFont(font_);
    const QFontMetricsF fm = device_ ? QFontMetricsF(font_, device_) : QFontMetricsF(font_);
    const qreal column = grid_.width() / kDaysPerWeek;
    const qreal perHour = grid_.height() / span_.hours();

    painter.fillRect(area_, colours_.background);
    // Hour bands and labels.
    for (int h = span_.first; h < span_.last; ++h) {
        const QRectF band(grid_.left(), grid_.top() + (h - span_.first) * perHour, grid_.width(), perHour);
        // Goes by the clock hour and not by the row, so an hour keeps its shade when the span
        // begins elsewhere.
        if (h % 2)
            painter.fillRect(band, colours_.alternate);
        // Where rows are too low for a label each, every second hour gets one, counted from the
        // first shown. A label is centred on the line of its hour, not in the band.
        if (perHour >= fm.height() * 0.9 || (h - span_.first) % 2 == 0) {
            painter.setPen(colours_.mutedText);
            painter.drawText(QRectF(area_.left(), band.top() - fm.height() / 2, hourWidth_ - fm.height() * 0.3,
                                    fm.height())
                                 .intersected(QRectF(area_.left(), area_.top() + headerHeight_ - fm.height() / 2,
                                                     hourWidth_, grid_.height() + fm.height())),
                             Qt::AlignRight | Qt::AlignVCenter, text(clockText(h * 60)));
        }
    }
    // Day headings: the whole name where it fits.
    painter.setPen(colours_.text);
    for (int d = 0; d < kDaysPerWeek; ++d) {
        const QRectF head(grid_.left() + column * d, area_.top(), column, headerHeight_);
        QString name = local(dayName(d));
        if (fm.horizontalAdvance(name) > column - 4 * px_)
            name = local(dayShortName(d));
        painter.drawText(head, Qt::AlignCenter, name);
    }
    // Grid lines.
    painter.setPen(QPen(colours_.gridLine, px_));
    // One line more than there are days, to close the grid on the right; the hours below do the
    // same at the bottom.
    for (int d = 0; d <= kDaysPerWeek; ++d)
        painter.drawLine(QPointF(grid_.left() + column * d, grid_.top()), QPointF(grid_.left() + column * d, grid_.bottom()));
    for (int h = 0; h <= span_.hours(); ++h)
        painter.drawLine(QPointF(grid_.left(), grid_.top() + h * perHour), QPointF(grid_.right(), grid_.top() + h * perHour));

    // Blocks, clipped to the grid.
    painter.setClipRect(grid_);
    for (const Placed& p : placed_) {
        const Firing& f = plan_.firings[p.piece.firing];
        // A pen paints half its width on each side of the outline, so a plain block is drawn in by
        // half a line to keep its border within its rectangle.
        const QRectF r = p.rect.adjusted(px_ / 2, px_ / 2, -px_ / 2, -px_ / 2);
        painter.setPen(QPen(f.clash ? colours_.clash : colours_.text, f.clash ? 2 * px_ : px_));
        painter.setBrush(colours_.blockFill(priorityBand(f.priority)));
        painter.drawRect(r);
        if (r.height() < fm.height())
            continue;  // too short for a label
        // A continued piece shows an arrow in place of the time, as its sound did not start on
        // this day.
        QString label = (p.piece.continued ? QStringLiteral("\u2192") : text(clockText(f.minute)) + QLatin1Char(' '))
                        + QString::number(f.timer);
        if (f.clash)
            label = QStringLiteral("! ") + label;
        // The whole label, or the timer's number, or nothing: a label never
        // runs out of its block.
        const QRectF inner = r.adjusted(2 * px_, 0, -px_, 0);
        // elidedText serves only as a test here: an altered text means that the label does not
        // fit. "! 07:55 3" then shrinks to "!3", so no cut-off time is shown.
        QString shown = fm.elidedText(label, Qt::ElideRight, inner.width());
        if (shown != label)
            shown = (f.clash ? QStringLiteral("!") : QString()) + QString::number(f.timer);
        if (fm.horizontalAdvance(shown) > inner.width())
            continue;
        painter.setPen(f.clash ? colours_.clash : colours_.blockText());
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, shown);
    }
    // The legend lies below the grid and would be cut away by the clip.
    painter.setClipping(false);
    if (plan_.firings.empty()) {
        painter.setPen(colours_.mutedText);
        painter.drawText(grid_, Qt::AlignCenter | Qt::TextWordWrap, local(kNothingPlanned));
    }

    // Legend: the priority bands and the clash mark.
    const qreal line = fm.height();
    qreal x = area_.left();
    const qreal y = grid_.bottom() + line * 0.4;
    painter.setPen(colours_.text);
    // Moves x on even when the caption does not fit. From then on x is past the right edge, so no
    // later, shorter item slips in out of its place.
    const auto item = [&](const QString& caption) {
        const qreal w = fm.horizontalAdvance(caption);
        if (x + w <= area_.right())
            painter.drawText(QRectF(x, y, w + 1, line), Qt::AlignLeft | Qt::AlignVCenter, caption);
        x += w + line * 0.4;
    };
    item(local(kLegendPriority));
    for (int b = 0; b < kPriorityBands; ++b) {
        if (x + line <= area_.right()) {
            painter.setPen(QPen(colours_.text, px_));
            painter.setBrush(colours_.blockFill(b));
            painter.drawRect(QRectF(x, y + line * 0.15, line * 0.9, line * 0.7));
        }
        x += line * 1.2;
        painter.setPen(colours_.text);
        item(QString::fromLatin1(priorityBandText(b)));
    }
    x += line * 0.6;
    if (x + line <= area_.right()) {
        painter.setPen(QPen(colours_.clash, 2 * px_));
        // An empty box, because a clash is marked by the border and leaves the fill to the
        // priority.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(x, y + line * 0.15, line * 0.9, line * 0.7));
    }
    x += line * 1.2;
    painter.setPen(colours_.clash);
    item(local(kLegendClash));
    painter.restore();
}

int WeekPicture::firingAt(const QPointF& point) const
{
    // The last drawn lies on top.
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it)
        if (it->rect.contains(point))
            return static_cast<int>(it->piece.firing);
    return -1;
}

QRectF WeekPicture::blockRect(std::size_t firing) const
{
    // Pieces are stored in playing order, so the first match is the earliest one placed, ahead of
    // those after midnight.
    for (const Placed& p : placed_)
        if (p.piece.firing == firing)
            return p.rect;
    return {};
}

}  // namespace vorn::schedule
