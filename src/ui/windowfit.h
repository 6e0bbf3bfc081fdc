// Windows that fit the screen they open on, and dialogs that open centred on
// the window that opened them.
#pragma once

#include <initializer_list>
#include <utility>

class QWidget;

namespace vorn {

// Fits a window to the available area of its screen: a window larger than
// the area shrinks, down to its minimum size; when even that is too large,
// its content goes into a scroll area, so that every control can still be
// reached. The window is then moved fully onto the area.
void fitToScreen(QWidget* window);

// Moves a window to the centre of its parent window (else of the active
// window, else of its screen), kept within the screen's available area.
void centreOnParent(QWidget* window);

// Does both for every window when it is first shown (centring dialogs and
// the help window only; the main window keeps its place). Installed once,
// on the application; a second call does nothing.
void fitWindowsWhenShown();

// Lets a window laid out in fixed places be resized: each listed child keeps
// its designed place (its geometry when this is called, at the window's
// designed size) and grows or moves by as much as the window has grown.
enum WindowAnchor : unsigned {
    kGrowWidth = 1,
    kGrowHeight = 2,
    kFollowRight = 4,   // moves right with the window's right edge
    kFollowBottom = 8,  // moves down with the window's bottom edge
};
void anchorToWindow(QWidget* window, std::initializer_list<std::pair<QWidget*, unsigned>> children);

}  // namespace vorn
