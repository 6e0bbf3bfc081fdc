// Fixed-size windows at the user's font size.
#pragma once

class QWidget;

namespace vorn {

// How much larger than the 9-point font that fixed-size windows were drawn
// for the widget's font is (never below 1): a window laid out in fixed
// pixels multiplies its sizes by it, so that a large font is not clipped.
double fontScale(const QWidget* widget);

// v pixels of a fixed layout at the widget's font scale.
int scaled(const QWidget* widget, int v);

}  // namespace vorn
