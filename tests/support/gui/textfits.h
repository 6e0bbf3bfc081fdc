// Whether a window shows the whole of its word-wrapped texts: each such label
// has the height its text needs at its width, is not covered by a sibling,
// and lies inside every parent up to the window, unless a parent scrolls and
// its scroll bar reaches the label.
#pragma once

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace vorn::test {

// One line per label whose text cannot all be read; empty when all can.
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
        // Up the parents: a part outside a parent is cut off, unless that
        // parent is a scroll area's viewport whose scroll bar reaches it.
        QRect rect = label->rect();
        QWidget* w = label;
        bool reachable = true;
        while (w != window && reachable) {
            rect.translate(w->pos());
            QWidget* parent = w->parentWidget();
            const QRect inside = parent->rect();
            if (!inside.contains(rect)) {
                auto* area = qobject_cast<QAbstractScrollArea*>(parent->parentWidget());
                if (area && area->viewport() == parent) {
                    QScrollBar* bar = area->verticalScrollBar();
                    const int hiddenBelow = rect.bottom() - inside.bottom();
                    reachable = bar->isVisible() && bar->maximum() - bar->value() >= hiddenBelow - 1
                                && rect.left() >= inside.left() && rect.right() <= inside.right();
                    // Where the viewport shows it once scrolled there.
                    rect = QRect(rect.left(), inside.top(), rect.width(), std::min(rect.height(), inside.height()));
                } else {
                    reachable = false;
                }
            }
            w = parent;
        }
        if (!reachable)
            problems.push_back(name + ": cut off and not reachable by a scroll bar");
    }
    return problems;
}

}  // namespace vorn::test
