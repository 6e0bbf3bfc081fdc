// What a screen reader finds in a window: every control that can take the
// keyboard's focus must say what it is. Walks the window's accessibility tree
// (as a screen reader's bridge does) and lists the focusable, visible nodes
// without a name.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace vorn::test {

namespace accessiblenames_detail {

inline std::string describe(QAccessibleInterface* node)
{
    QString where;
    for (QAccessibleInterface* n = node; n; n = n->parent()) {
        const QObject* o = n->object();
        if (o && !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"))) {
            where = o->objectName();
            break;
        }
    }
    const QObject* o = node->object();
    QString kind = o ? QString(o->metaObject()->className()) : QStringLiteral("role %1").arg(node->role());
    if (o && o->parent())
        kind += QStringLiteral(" (child of %1)").arg(o->parent()->metaObject()->className());
    return (kind + (where.isEmpty() ? QString() : " in " + where)).toStdString();
}

// A focusable, visible node lacks its name, or the description that its
// widget's tip gives.
inline void walk(QAccessibleInterface* node, std::vector<std::string>& found, int depth)
{
    if (!node || !node->isValid() || depth > 64)
        return;
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    if (state.focusable) {
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            found.push_back(describe(node));
        const auto* w = qobject_cast<const QWidget*>(node->object());
        if (w && !w->toolTip().isEmpty() && node->text(QAccessible::Description).isEmpty())
            found.push_back(describe(node) + ": no description, though it has a tip");
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), found, depth + 1);
}

}  // namespace accessiblenames_detail

// The focusable controls of window that a screen reader would announce
// without a name, or without the description that their tip gives.
inline std::vector<std::string> namelessControls(QWidget* window)
{
    std::vector<std::string> nameless;
    accessiblenames_detail::walk(QAccessible::queryAccessibleInterface(window), nameless, 0);
    return nameless;
}

// The accessible node of the cell at row and column of a view, for reading
// the text a screen reader hears there.
inline QString accessibleCellText(QWidget* view, int row, int column)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(view);
    if (!node || !node->tableInterface())
        return {};
    QAccessibleInterface* cell = node->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QString();
}

}  // namespace vorn::test
