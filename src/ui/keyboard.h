// Where the keyboard goes: back to the dialog or window after a dialog
// closes, back to a button after it worked, and Enter on the focused button.
#pragma once

class QWidget;

namespace vorn {

// Hands the keyboard back when a dialog or message box closes: to the dialog
// still up, else to the window it belonged to. Without a window manager (or
// before a slow one acts) a closed dialog leaves the keyboard with no window,
// and the next keys, such as an Alt+letter for the menu, are lost. Installed
// once on the application; nothing changes where a window is already active.
void handBackKeyboardAfterDialogs();

// Gives the keyboard focus back to a button that was disabled while it
// worked, once it is enabled again; a disabled button is left alone.
void focusBack(QWidget* button);

// Enter (or Return) presses the button that has the keyboard focus in window,
// also one that is not the window's default button, as Space does; elsewhere
// Enter keeps its meaning (the default button, if any). Without it Enter on a
// focused CLOSE would press the default APPLY, or do nothing at all.
void enterPressesFocusedButton(QWidget* window);

}  // namespace vorn
