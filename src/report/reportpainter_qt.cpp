#include "report/reportpainter_qt.h"

#include "project/codepage.h"
#include "base/atomicfile.h"
#include "base/translatable.h"
#include "report/reportlines.h"
#include "schedule/weekreport_qt.h"
#include "report/reporttexts.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace vorn::report {

namespace {

constexpr qreal kMarginMm = 12.7;

// Distances in layout units (the detail band is kBandWidth units wide).
constexpr qreal kPageFrameWidth = 2;  // at the page's bottom, left and right
constexpr qreal kBandFrameWidth = 1;  // the header band's top, left and right
constexpr qreal kHeadingRuleWidth = 1;
// The detail band sits inside the page frame with this much room on each
// side, so no text or rule touches the frame.
constexpr qreal kBandMargin = 5;
constexpr qreal kHeaderPadding = 6;
constexpr qreal kHeaderHalf = (kBandWidth + 2 * kBandMargin) / 2.0;
constexpr qreal kCaptionWidth = 90;  // captions, then their values; wider for a wider caption
constexpr qreal kHeaderRowGap = 3;
constexpr qreal kGapBelowHeader = 10;
constexpr qreal kCellLeftInset = 1;
// Room at a cell's right edge where the next cell's text starts at once (the
// file name and comments); the other neighbours' texts begin with a blank.
constexpr qreal kCellRightInset = 4;
constexpr qreal kLineTopPadding = 2;
constexpr qreal kLineBottomPadding = 1;
constexpr qreal kBottomPadding = 4;  // between the last line and the page frame
constexpr int kHeadingPoints = 12;
constexpr qreal kLeastTitlePoints = 7;  // a column title that does not fit is set smaller, down to this
constexpr int kCommentsMinLines = 4;

QString printable(const std::string& utf8)
{
    // QTextLayout breaks a line at the Unicode line separator, not at '\n'.
    QString text = QString::fromStdString(utf8);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// A marked text in the program's language: the desktop program prints in
// its language, vornctl in English.
QString local(const char* english)
{
    return QString::fromStdString(localText(english));
}

QFont reportFont(int points, bool bold = false)
{
    QFont font(QString::fromLatin1(kReportFontFamily));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// A text laid out in a box of a given width: word-wrapped, and broken inside
// a word only when the word alone is wider than the box.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(const QString& text, const QFont& font, qreal width, QPaintDevice* device)
        : layout_(std::make_unique<QTextLayout>(text, font, device))
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        layout_->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(std::max<qreal>(width, 1));
            line.setPosition(QPointF(0, y));
            y += line.height();
            width_ = std::max(width_, line.naturalTextWidth());
        }
        layout_->endLayout();
        height_ = std::max(y, QFontMetricsF(font, device).height());
    }

    qreal height() const { return height_; }
    qreal naturalWidth() const { return width_; }
    void draw(QPainter& painter, QPointF at) const
    {
        if (layout_)
            layout_->draw(&painter, at);
    }

private:
    std::unique_ptr<QTextLayout> layout_;
    qreal height_ = 0;
    qreal width_ = 0;
};

// The days cell breaks only after a comma ("Mo,Tu,We," / "Th"), never inside
// a day's name.
QString breakAfterCommas(const QString& text, const QFont& font, qreal width, QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString out;
    QString line;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString piece = line.isEmpty() ? part : line + QLatin1Char(',') + part;
        if (!line.isEmpty() && metrics.horizontalAdvance(piece + QLatin1Char(',')) > width) {
            out += line + QLatin1Char(',') + QChar::LineSeparator;
            line = part;
        } else {
            line = piece;
        }
    }
    return out + line;
}

// A cell's text broken into lines that fit its width: at blanks and after
// the separators of paths and file names ("/", "\\", "_", ".", "-"), never
// inside a word; a piece that is wider than the cell on its own is shortened
// in the middle, so that its start and its end (a file's extension) stay.
QString breakAtSeparators(const QString& text, const QFont& font, qreal width, QPaintDevice* device)
{
    const QFontMetricsF metrics(font, device);
    // A little room for the layout's own rounding, so that it breaks nothing more.
    const qreal room = std::max<qreal>(width - metrics.averageCharWidth() / 4, 1);
    const auto fits = [&](const QString& s) { return metrics.horizontalAdvance(s) <= room; };
    const auto withoutTrailingBlanks = [](QString s) {
        while (s.endsWith(QLatin1Char(' ')))
            s.chop(1);
        return s;
    };
    QStringList lines;
    for (const QString& paragraph : text.split(QChar::LineSeparator)) {
        QStringList pieces;
        QString piece;
        for (const QChar c : paragraph) {
            piece += c;
            if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('_')
                || c == QLatin1Char('.') || c == QLatin1Char('-')) {
                pieces << piece;
                piece.clear();
            }
        }
        if (!piece.isEmpty() || pieces.isEmpty())
            pieces << piece;
        QString line;
        for (QString p : pieces) {
            if (fits(withoutTrailingBlanks(line + p))) {
                line += p;
                continue;
            }
            if (!line.isEmpty())
                lines << withoutTrailingBlanks(line);
            if (!fits(withoutTrailingBlanks(p)))
                p = metrics.elidedText(withoutTrailingBlanks(p), Qt::ElideMiddle, room);
            line = p;
        }
        lines << withoutTrailingBlanks(line);
    }
    return lines.join(QChar::LineSeparator);
}

class ReportPainter {
public:
    ReportPainter(const ProjectRecord& record, QPagedPaintDevice& device, QPainter& painter,
                  const std::string& lastDownload)
        : record_(record), lastDownload_(lastDownload), device_(device), painter_(painter)
    {
        width_ = device.width();
        height_ = device.height();
        unit_ = width_ / (kBandWidth + 2 * kBandMargin);
        bandLeft_ = u(kBandMargin);
        layOutHeader();
    }

    // Lays the report out once to count its pages, then paints it with
    // "Page N of M" at the foot of every page.
    int paint()
    {
        const int total = run(false, 0);
        return run(true, total);
    }

private:
    int run(bool draw, int total)
    {
        int pages = 1;
        qreal y = startPage(draw, pages, total);
        bool dataOnPage = false;
        ReportRows rows(record_);
        bool weekPage = schedule::hasWeekPage(record_);
        for (;;) {
            const ReportRows before = rows;
            std::optional<ReportLine> line = rows.next();
            if (weekPage && (!line || line->section == Section::Rs485)) {
                // After the timer section: the week page.
                weekPage = false;
                if (draw)
                    device_.newPage();
                ++pages;
                paintWeekPage(draw, pages, total);
                if (line) {
                    if (draw)
                        device_.newPage();
                    ++pages;
                    y = startPage(draw, pages, total);
                    dataOnPage = false;
                }
            }
            if (!line)
                break;
            Line laid = layOutLine(*line);
            qreal needed = laid.height;
            if (line->heading) {
                // A heading stays with the line after it.
                ReportRows ahead = rows;
                if (std::optional<ReportLine> following = ahead.next())
                    needed += layOutLine(*following).height;
            }
            // A line that does not fit goes to the next page, unless even a
            // fresh page cannot hold it: then it is printed and cut there
            // rather than paging for ever.
            if (y + needed > contentBottom() && dataOnPage) {
                rows = before;
                rows.endOfPage();
                if (draw)
                    device_.newPage();
                ++pages;
                y = startPage(draw, pages, total);
                dataOnPage = false;
                continue;
            }
            if (draw)
                drawLine(*line, laid, y);
            y += laid.height;
            dataOnPage = dataOnPage || !line->heading;
        }
        return pages;
    }

    struct Cell {
        std::size_t column;
        TextBlock text;
        qreal top = 0;  // below the line's top padding; smaller text sits on the same baseline
    };
    struct Line {
        std::vector<Cell> cells;
        qreal height = 0;
    };
    struct HeaderItem {
        TextBlock text;
        QPointF at;
    };

    qreal u(qreal units) const { return units * unit_; }

    void paintWeekPage(bool draw, int page, int pages)
    {
        const qreal top = startPage(draw, page, pages);
        if (draw)
            schedule::paintWeekPage(painter_, &device_, record_,
                                    QRectF(bandLeft_, top, u(kBandWidth), contentBottom() - top),
                                    reportFont(kDaysPoints));
    }
    qreal contentBottom() const { return footerTop() - u(kBottomPadding); }
    QFont footerFont() const { return reportFont(kDaysPoints); }
    qreal footerTop() const
    {
        return height_ - u(kPageFrameWidth) - u(kBottomPadding) - QFontMetricsF(footerFont(), &device_).height();
    }

    void addHeaderText(const QString& text, const QFont& font, qreal left, qreal top, qreal width)
    {
        header_.push_back({TextBlock(text, font, width, &device_), QPointF(left, top)});
    }

    // The header band is laid out once and drawn on every page.
    void layOutHeader()
    {
        const PageHeader fields = pageHeader(record_);
        const QFont heading = [] {
            QFont f = reportFont(kHeadingPoints, true);
            f.setUnderline(true);
            return f;
        }();
        const QFont caption = reportFont(kTextPoints, true);
        const QFont value = reportFont(kTextPoints);
        const qreal pad = u(kHeaderPadding);

        // Heading at the left, the summary date at the top right.
        TextBlock date(printable(fields.date), value, width_ / 2, &device_);
        const qreal dateLeft = width_ - pad - date.naturalWidth();
        addHeaderText(local(kHeaderHeading), heading, pad, pad, dateLeft - 2 * pad);
        const qreal headingHeight = std::max(header_.back().text.height(), date.height());
        header_.push_back({std::move(date), QPointF(dateLeft, pad)});

        const qreal top = pad + headingHeight + u(kHeaderRowGap) * 2;
        // A translated caption may be wider than the column: the values then
        // start further right, so that no caption breaks.
        const QFontMetricsF captionMetrics(caption, &device_);
        qreal captionWidth = u(kCaptionWidth);
        for (const char* label : {kTitleCaption, kSubjectCaption, kAuthorCaption, kManagerCaption, kCompanyCaption,
                                  kCommentsCaption, kLastDownloadCaption})
            captionWidth = std::max(captionWidth, std::ceil(captionMetrics.horizontalAdvance(local(label)))
                                                      + 2 * u(kHeaderRowGap));
        const auto row = [&](const char* label, const std::string& text, qreal left, qreal right, qreal y,
                             int minLines) {
            addHeaderText(local(label), caption, left, y, captionWidth - u(kHeaderRowGap));
            const qreal captionHeight = header_.back().text.height();
            const qreal valueLeft = left + captionWidth;
            addHeaderText(printable(text), value, valueLeft, y, right - valueLeft);
            const qreal lines = QFontMetricsF(value, &device_).height() * minLines;
            return y + std::max({captionHeight, header_.back().text.height(), lines}) + u(kHeaderRowGap);
        };

        // Left half: title, subject, author, manager. Right half: company,
        // then the comments in a tall box.
        qreal left = top;
        left = row(kTitleCaption, fields.title, pad, u(kHeaderHalf) - pad, left, 1);
        left = row(kSubjectCaption, fields.subject, pad, u(kHeaderHalf) - pad, left, 1);
        left = row(kAuthorCaption, fields.author, pad, u(kHeaderHalf) - pad, left, 1);
        left = row(kManagerCaption, fields.manager, pad, u(kHeaderHalf) - pad, left, 1);
        if (!lastDownload_.empty())
            left = row(kLastDownloadCaption, lastDownload_, pad, u(kHeaderHalf) - pad, left, 1);
        qreal right = top;
        right = row(kCompanyCaption, fields.company, u(kHeaderHalf) + pad, width_ - pad, right, 1);
        right = row(kCommentsCaption, fields.comments, u(kHeaderHalf) + pad, width_ - pad, right, kCommentsMinLines);
        headerHeight_ = std::max(left, right) - u(kHeaderRowGap) + pad;
    }

    // Draws the page frame, the header band and the footer (when draw);
    // returns where the detail lines start.
    qreal startPage(bool draw, int page, int pages)
    {
        if (!draw)
            return headerHeight_ + u(kGapBelowHeader);
        painter_.save();
        painter_.setPen(QPen(Qt::black, u(kPageFrameWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const qreal f = u(kPageFrameWidth) / 2;  // the frame lies inside the printable area
        painter_.drawPolyline(QPolygonF({QPointF(f, 0), QPointF(f, height_ - f), QPointF(width_ - f, height_ - f),
                                         QPointF(width_ - f, 0)}));
        const qreal b = u(kBandFrameWidth) / 2;
        painter_.setPen(QPen(Qt::black, u(kBandFrameWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter_.drawPolyline(QPolygonF({QPointF(b, headerHeight_), QPointF(b, b), QPointF(width_ - b, b),
                                         QPointF(width_ - b, headerHeight_)}));
        painter_.restore();
        painter_.setPen(Qt::black);
        for (const HeaderItem& item : header_)
            item.text.draw(painter_, item.at);
        painter_.save();
        painter_.setFont(footerFont());
        const QString footer = local(kPageFooterFormat).arg(page).arg(pages);
        painter_.drawText(QRectF(0, footerTop(), width_, height_ - footerTop()), Qt::AlignHCenter | Qt::AlignTop,
                          footer);
        painter_.restore();
        return headerHeight_ + u(kGapBelowHeader);
    }

    // font, or the same smaller until text stays whole on one line of width.
    QFont fittingFont(const QString& text, const QFont& font, qreal width) const
    {
        QFont smaller = font;
        for (qreal points = font.pointSizeF(); points >= kLeastTitlePoints; points -= 0.5) {
            smaller.setPointSizeF(points);
            if (breakAtSeparators(text, smaller, width, &device_) == text)  // neither broken nor shortened
                break;
        }
        return smaller;
    }

    Line layOutLine(const ReportLine& line)
    {
        const LineLayout& layout = sectionLayout(line.section);
        Line laid;
        const QFont text = reportFont(kTextPoints, line.heading);
        const QFont days = reportFont(line.heading ? kTextPoints : kDaysPoints, line.heading);
        laid.height = QFontMetricsF(text, &device_).height();
        const qreal baselineDrop = QFontMetricsF(text, &device_).ascent() - QFontMetricsF(days, &device_).ascent();
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            if (!layout[c].visible || line.cells[c].empty())
                continue;
            const QFont& font = (c == Days) ? days : text;
            const qreal rightInset = (c == AudioFile || c == Comments) ? kCellRightInset : 0;
            const qreal width = u(layout[c].width - kCellLeftInset - rightInset);
            QString cellText = printable(line.cells[c]);
            QFont cellFont = font;
            qreal top = (c == Days) ? baselineDrop : 0;
            if (line.heading) {
                // A column title that is wider than its column in the
                // program's language is set smaller rather than cut, on the
                // line's baseline.
                cellFont = fittingFont(cellText, font, width);
                top = QFontMetricsF(text, &device_).ascent() - QFontMetricsF(cellFont, &device_).ascent();
            }
            if (c == Days)
                cellText = breakAfterCommas(cellText, cellFont, width, &device_);
            else
                cellText = breakAtSeparators(cellText, cellFont, width, &device_);
            laid.cells.push_back({c, TextBlock(cellText, cellFont, width, &device_), top});
            laid.height = std::max(laid.height, top + laid.cells.back().text.height());
        }
        laid.height += u(kLineTopPadding) + u(kLineBottomPadding);
        return laid;
    }

    void drawLine(const ReportLine& line, const Line& laid, qreal y)
    {
        const LineLayout& layout = sectionLayout(line.section);
        if (line.heading) {
            painter_.save();
            painter_.setPen(QPen(Qt::black, u(kHeadingRuleWidth), Qt::SolidLine, Qt::FlatCap));
            // One stroke per run of touching cells, so that cells lying over
            // each other do not darken the line.
            std::vector<std::pair<int, int>> spans;
            for (const CellLayout& cell : layout)
                if (cell.visible)
                    spans.emplace_back(cell.left, cell.left + cell.width);
            std::sort(spans.begin(), spans.end());
            const qreal ruleY = y + u(kHeadingRuleWidth) / 2;
            for (std::size_t i = 0; i < spans.size();) {
                int end = spans[i].second;
                std::size_t j = i + 1;
                for (; j < spans.size() && spans[j].first <= end; ++j)
                    end = std::max(end, spans[j].second);
                painter_.drawLine(QPointF(bandLeft_ + u(spans[i].first), ruleY), QPointF(bandLeft_ + u(end), ruleY));
                i = j;
            }
            painter_.restore();
        }
        for (const Cell& cell : laid.cells)
            cell.text.draw(painter_,
                           QPointF(bandLeft_ + u(layout[cell.column].left + kCellLeftInset),
                                   y + u(kLineTopPadding) + cell.top));
    }

    const ProjectRecord& record_;
    const std::string& lastDownload_;
    QPagedPaintDevice& device_;
    QPainter& painter_;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal unit_ = 1;
    qreal bandLeft_ = 0;
    std::vector<HeaderItem> header_;
    qreal headerHeight_ = 0;
};

}  // namespace

void setReportPageLayout(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
}

int paintReport(const ProjectRecord& record, QPagedPaintDevice& device, const std::string& lastDownload)
{
    // On the heap for the one case of running out of memory: a painter that
    // is still active when the exception leaves would call end() again from
    // its destructor, which throws again while unwinding and ends the
    // program. It is then let go unfinished, and the exception goes on to
    // the caller, who says that the memory ran out.
    auto painter = std::make_unique<QPainter>();
    try {
        if (!painter->begin(&device))
            return 0;
        painter->setRenderHint(QPainter::Antialiasing);
        ReportPainter report(record, device, *painter, lastDownload);
        const int pages = report.paint();
        painter->end();
        return pages;
    } catch (const std::bad_alloc&) {
        if (painter->isActive())
            static_cast<void>(painter.release());
        throw;
    }
}

QString reportTitle(const ProjectRecord& record)
{
    return QString::fromStdString(printText(record.title.view()));
}

QByteArray reportPdf(const ProjectRecord& record, int* pages, const std::string& lastDownload)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(reportTitle(record));
        writer.setCreator(QStringLiteral("VORN-Console"));
        setReportPageLayout(writer);
        const int n = paintReport(record, writer, lastDownload);
        if (pages)
            *pages = n;
    }
    return bytes;
}

void writeReportPdf(const ProjectRecord& record, const std::string& path, int* pages,
                    const std::string& lastDownload, bool replace)
{
    checkOutputFree(path, replace);
    const QByteArray bytes = reportPdf(record, pages, lastDownload);
    writeOutputFile(path, bytes.constData(), static_cast<std::size_t>(bytes.size()), replace);
}

}  // namespace vorn::report
