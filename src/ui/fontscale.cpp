/*
 * Compares font line heights to get a layout factor and applies it to pixel sizes.
 */
#include "ui/fontscale.h"

#include <QFontMetricsF>
#include <QWidget>

#include <algorithm>

namespace vorn {

double fontScale(const QWidget* widget)
{
    QFont design = widget->font();
    design.setPointSizeF(9);
    const double ratio = QFontMetricsF(widget->font()).height() / QFontMetricsF(design).height();
    return ratio > 1.0 ? ratio : 1.0;
}

int scaled(const QWidget* widget, int v)
{
    // Adding 0.5 before the cast rounds: 5 at scale 1.5 gives 8.
    return static_cast<int>(v * fontScale(widget) + 0.5);
}

}  // namespace vorn
