// Whether a window shows the whole of its texts. A word-wrapped label has
// the height its text needs at its width and is not covered by a sibling; a
// one-line text (a label, a button, a check box, a drop-down list's choice, a
// tab, a grid's cell) has the width its text needs. Either lies inside every
// parent up to the window, unless a parent scrolls and its scroll bar reaches
// it.
#pragma once

#include "details/detailstexts.h"
#include "ui/translation.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace vorn::test {

namespace textfits_detail {

inline std::string nameOf(const QWidget* w, const QString& text)
{
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName().toStdString();
    return (QString(w->metaObject()->className()) + " \"" + text.left(30) + "\"").toStdString();
}

// The part of rect (in w's coordinates) that is cut off by a parent up to the
// window, unless a parent is a scroll area's viewport whose scroll bar
// reaches it.
inline bool reachable(QWidget* w, QRect rect, QWidget* window)
{
    while (w != window) {
        rect.translate(w->pos());
        QWidget* parent = w->parentWidget();
        if (!parent)
            return true;
        const QRect inside = parent->rect();
        if (!inside.contains(rect)) {
            auto* area = qobject_cast<QAbstractScrollArea*>(parent->parentWidget());
            if (!area || area->viewport() != parent)
                return false;
            // Either way that it sticks out, the scroll bar of that way reaches it.
            QScrollBar* down = area->verticalScrollBar();
            QScrollBar* across = area->horizontalScrollBar();
            const bool fitsDown = rect.top() >= inside.top() && rect.bottom() <= inside.bottom();
            const bool fitsAcross = rect.left() >= inside.left() && rect.right() <= inside.right();
            if (!fitsDown
                && !(down->isVisible() && down->maximum() - down->value() >= rect.bottom() - inside.bottom() - 1))
                return false;
            if (!fitsAcross
                && !(across->isVisible() && across->maximum() - across->value() >= rect.right() - inside.right() - 1))
                return false;
            // Where the viewport shows it once scrolled there.
            if (!fitsDown)
                rect = QRect(rect.left(), inside.top(), rect.width(), std::min(rect.height(), inside.height()));
            if (!fitsAcross)
                rect = QRect(inside.left(), rect.top(), std::min(rect.width(), inside.width()), rect.height());
        }
        w = parent;
    }
    return true;
}

// A caption without its mnemonic marks.
inline QString shownCaption(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Width the control's one-line text needs and width it has; {0, 0} when the
// control has no such text.
inline std::pair<int, int> oneLineWidths(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->wordWrap() || label->text().isEmpty())
            return {0, 0};
        return {label->minimumSizeHint().width(), label->width()};
    }
    if (auto* push = qobject_cast<QPushButton*>(w)) {
        if (push->text().isEmpty())
            return {0, 0};
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        int needed = fm.horizontalAdvance(shownCaption(push->text()));
        if (!push->icon().isNull())
            needed += push->iconSize().width() + 4;
        return {needed, contents.width()};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QToolButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        if (button->text().isEmpty())
            return {0, 0};
        return {button->sizeHint().width(), button->width()};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (combo->isEditable() || combo->currentText().isEmpty())
            return {0, 0};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.currentText = combo->currentText();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return {fm.horizontalAdvance(combo->currentText()), field.width()};
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w))
        return {tabs->sizeHint().width(), tabs->width()};
    return {0, 0};
}

}  // namespace textfits_detail

// One line per word-wrapped label whose text cannot all be read; empty when all can.
inline std::vector<std::string> unreadableTexts(QWidget* window)
{
    std::vector<std::string> problems;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->wordWrap() || !label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const std::string name =
            (label->objectName().isEmpty() ? label->text().left(30) : label->objectName()).toStdString();
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed) {
            problems.push_back(name + ": " + std::to_string(label->height()) + " px high, its text needs "
                               + std::to_string(needed));
            continue;
        }
        bool covered = false;
        for (QObject* o : label->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (sibling && sibling != label && sibling->isVisibleTo(window) && !sibling->isWindow()
                && sibling->geometry().intersects(label->geometry()))
                covered = true;
        }
        if (covered) {
            problems.push_back(name + ": covered by another control");
            continue;
        }
        if (!textfits_detail::reachable(label, label->rect(), window))
            problems.push_back(name + ": cut off and not reachable by a scroll bar");
    }
    return problems;
}

// One line per one-line text that is cut: too narrow for its text, or partly
// outside a parent that does not scroll; and per grid cell or grid heading
// narrower than its text. Empty when every such text is whole.
inline std::vector<std::string> clippedTexts(QWidget* window)
{
    using namespace textfits_detail;
    std::vector<std::string> problems;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow())
            continue;
        if (auto* grid = qobject_cast<QTableWidget*>(w)) {
            const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (grid->isColumnHidden(c))
                    continue;
                const int width = grid->columnWidth(c);
                int needed = 0;
                QString widest;
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const QTableWidgetItem* item = grid->item(r, c);
                    if (!item)
                        continue;
                    const int advance = grid->fontMetrics().horizontalAdvance(item->text());
                    if (advance > needed) {
                        needed = advance;
                        widest = item->text();
                    }
                }
                // The audio file and description columns may cut long texts:
                // the panel below shows them whole.
                const QTableWidgetItem* heading = grid->horizontalHeaderItem(c);
                if (c == grid->columnCount() - 1
                    || (heading
                        && (heading->text() == coreText(detailstext::kHardwareHeaders.back())
                            || heading->text() == coreText(detailstext::kDescriptionLabel))))
                    continue;
                if (needed + margin > width)
                    problems.push_back(nameOf(grid, widest) + ": column " + std::to_string(c) + " is "
                                       + std::to_string(width) + " px, \"" + widest.toStdString() + "\" needs "
                                       + std::to_string(needed + margin));
                if (const QTableWidgetItem* header = grid->horizontalHeaderItem(c)) {
                    const int headerNeeded =
                        grid->horizontalHeader()->fontMetrics().horizontalAdvance(header->text())
                        + 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid->horizontalHeader());
                    if (headerNeeded > width)
                        problems.push_back(nameOf(grid, header->text()) + ": heading \"" + header->text().toStdString()
                                           + "\" is " + std::to_string(width) + " px, needs "
                                           + std::to_string(headerNeeded));
                }
            }
            continue;
        }
        const auto [needed, has] = oneLineWidths(w);
        if (needed == 0)
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            text = combo->currentText();
        if (has < needed)
            problems.push_back(nameOf(w, text) + ": " + std::to_string(has) + " px wide, its text needs "
                               + std::to_string(needed));
        else if (w->height() < w->fontMetrics().height())
            problems.push_back(nameOf(w, text) + ": " + std::to_string(w->height()) + " px high, its text needs "
                               + std::to_string(w->fontMetrics().height()));
        else if (!reachable(w, w->rect(), window))
            problems.push_back(nameOf(w, text) + ": cut off by its parent");
    }
    return problems;
}

}  // namespace vorn::test
