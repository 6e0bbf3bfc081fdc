// The tips panel of the dialogs, and a scroll area that grows its window to
// the height of its word-wrapped content.
#pragma once

#include <QGroupBox>
#include <QLabel>

class QScrollArea;
class QWidget;

namespace vorn {

// A frameless scroll area around content (a widget with word-wrapped texts).
// Placed in a layout, it asks for the height its content needs at its width
// (up to two thirds of the screen), so that the window grows and nothing
// scrolls; where the window cannot give that height, the content scrolls.
QScrollArea* scrollWhenShort(QWidget* content, QWidget* parent);

// The "VORN - Tips!" panel that several dialogs carry, its word-wrapped tip
// texts and the red "IMPORTANT" label between them.
inline constexpr const char* kTipsTitle = QT_TRANSLATE_NOOP("vorn", "VORN - Tips!");
inline constexpr const char* kImportantText = QT_TRANSLATE_NOOP("vorn", "IMPORTANT");
// The panel takes its content as a layout set on it, as any group box does.
// It always shows the whole text: it asks the dialog for the height its text
// needs at its width, and where the dialog cannot give that height (a fixed
// size, a small screen) its content scrolls.
QGroupBox* tipsPanel(QWidget* parent);
QLabel* tipLabel(const char* objectName, QWidget* parent);
QLabel* importantLabel(QWidget* parent);

}  // namespace vorn
