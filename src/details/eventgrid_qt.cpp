#include "details/eventgrid_qt.h"
#include "details/cp1252text_qt.h"

#include "details/detailstexts.h"
#include "project/codepage.h"
#include "ui/fontscale.h"
#include "ui/translation.h"

#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace vorn {

namespace {

namespace dt = detailstext;

constexpr int kRowHeight = 22;


// The grids' cells keep a margin of one pixel, so that "Yes" fits the
// designed day columns of 23 and 24 pixels.
class GridStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Whole pixels that text takes in a line.
int advance(const QFontMetricsF& fm, const char* text)
{
    return static_cast<int>(std::ceil(fm.horizontalAdvance(coreText(text))));
}

}  // namespace

// ---------------------------------------------------------------------------
// RadioGroup

RadioGroup::RadioGroup(const char* name, const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this))
{
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 2, 8, 4);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        b->installEventFilter(this);
        group_->addButton(b, i);
        row->addWidget(b);
    }
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

int RadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    QAbstractButton* b = group_->button(index);
    if (b) {
        b->setChecked(true);
        return;
    }
    group_->setExclusive(false);
    for (QAbstractButton* other : group_->buttons())
        other->setChecked(false);
    group_->setExclusive(true);
}

QList<QAbstractButton*> RadioGroup::buttons() const
{
    return group_->buttons();
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The group is entered from outside by the keyboard; a click is the
        // click's own action.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && isEnabled())
            emit entered();
    }
    return QGroupBox::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// DetailsGrid

DetailsGrid::DetailsGrid(const char* name, int slotCount, const char* const* headers, const int* widths, int columns,
                         const std::vector<std::vector<const char*>>& widest, QWidget* parent)
    : QTableWidget(slotCount, columns + 1, parent)
{
    setObjectName(name);
    auto* gridStyle = new GridStyle;
    gridStyle->setParent(this);
    setStyle(gridStyle);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    verticalScrollBar()->setTracking(true);  // the grid follows the thumb while it is dragged
    setTabKeyNavigation(false);               // Tab leaves the grid
    setWordWrap(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(scaled(this, kRowHeight));
    verticalHeader()->setDefaultSectionSize(scaled(this, kRowHeight));
    QHeaderView* h = horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setMinimumSectionSize(8);
    h->setFixedHeight(scaled(this, kRowHeight));
    h->setHighlightSections(false);
    h->setSectionsClickable(false);
    h->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The designed widths, grown with the font; a column that is still too
    // narrow for its heading or its widest text takes the difference from the
    // last column (the file name), so the grid keeps its width.
    const QFontMetricsF fm(font());
    // The margins the style keeps beside a cell's text and a heading, and
    // the grid line that a cell gives up.
    const int cellPad = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    const int headerPad = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    std::vector<int> w(static_cast<std::size_t>(columns));
    int designed = 0;
    int total = 0;
    for (int c = 0; c < columns; ++c) {
        auto& width = w[static_cast<std::size_t>(c)];
        width = scaled(this, widths[c]);
        designed += width;
        if (c == columns - 1)
            break;
        width = std::max(width, advance(fm, headers[c]) + headerPad);
        if (static_cast<std::size_t>(c) < widest.size())
            for (const char* sample : widest[static_cast<std::size_t>(c)])
                width = std::max(width, advance(fm, sample) + cellPad);
        total += width;
    }
    w.back() = std::max(designed - total, scaled(this, 60));
    total += w.back();
    for (int c = 0; c < columns; ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem(coreText(headers[c])));
        setColumnWidth(c, w[static_cast<std::size_t>(c)]);
    }
    columnsWidth_ = total;
    fileWidth_ = w.back();
    setHorizontalHeaderItem(columns, new QTableWidgetItem(coreText(dt::kDescriptionLabel)));
    setColumnHidden(columns, true);
    h->setStretchLastSection(true);
    // Column 0 is the fixed number column: it looks like the header.
    const QBrush fixed = palette().brush(QPalette::Button);
    for (int r = 0; r < slotCount; ++r) {
        for (int c = 0; c <= columns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 0) {
                item->setBackground(fixed);
                item->setTextAlignment(Qt::AlignCenter);
            }
            setItem(r, c, item);
        }
    }
    // At least as wide as the columns and the scroll bar; wider, with the
    // window, the last column visible takes the room. A file name too long
    // for its column is shortened in the middle, so that its extension shows.
    setMinimumWidth(total + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * frameWidth());
    setTextElideMode(Qt::ElideMiddle);

    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (!selecting_ && row != previousRow && row >= 0)
            emit rowClicked();
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, &DetailsGrid::rowDoubleClicked);
}

void DetailsGrid::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        emit rowDoubleClicked();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && mods == Qt::NoModifier)
        || (event->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        menuOnSelectedRow();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && mods == Qt::NoModifier && currentRow() >= 0) {
        emit deleteRequested();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool DetailsGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        menuOnSelectedRow();
        event->accept();
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

void DetailsGrid::menuOnSelectedRow()
{
    if (currentRow() < 0 || QApplication::activePopupWidget())
        return;  // no row, or the menu is open already
    scrollToItem(item(currentRow(), 0));
    emit customContextMenuRequested(visualRect(model()->index(currentRow(), 1)).center());
}

void DetailsGrid::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // The description shows once there is room for it beside the designed
    // columns; the file name column then keeps its own width.
    const bool room = viewport()->width() - columnsWidth_ >= scaled(this, dt::kDescriptionMinWidth);
    if (room == isColumnHidden(descriptionColumn())) {
        setColumnHidden(descriptionColumn(), !room);
        setColumnWidth(descriptionColumn() - 1, fileWidth_);
    }
}

void DetailsGrid::setDescription(int slot, const std::string& text)
{
    QTableWidgetItem* it = item(slot - 1, descriptionColumn());
    const QString shown = qt(text);
    if (it->text() != shown)
        it->setText(shown);
}

void DetailsGrid::setSpokenRow(int slot, const std::string& text)
{
    // Every cell of the row says the whole row: a screen reader that moves
    // along it hears the event, whichever cell it lands on.
    const QString spoken = qt(text);
    for (int c = 0; c < columnCount(); ++c)
        if (QTableWidgetItem* it = item(slot - 1, c); it && it->data(Qt::AccessibleTextRole).toString() != spoken)
            it->setData(Qt::AccessibleTextRole, spoken);
}

int DetailsGrid::selectedSlot() const
{
    const int row = currentRow();
    return row >= 0 ? row + 1 : 0;
}

void DetailsGrid::selectSlot(int n)
{
    if (n < 1 || n > rowCount())
        return;
    selecting_ = true;
    setCurrentCell(n - 1, 0);
    scrollToItem(item(n - 1, 0));
    selecting_ = false;
}

void DetailsGrid::setRowCells(int slot, const std::vector<std::string>& cells)
{
    for (std::size_t c = 0; c < cells.size() && static_cast<int>(c) < columnCount(); ++c) {
        const QString text = qt(cells[c]);
        QTableWidgetItem* it = item(slot - 1, static_cast<int>(c));
        if (it->text() != text)
            it->setText(text);
    }
}

}  // namespace vorn
