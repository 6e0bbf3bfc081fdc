// What a screen reader needs beyond what the controls say themselves: names
// for controls whose label Qt does not pass on, and spoken status changes.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vorn {

// label names control: it becomes the label's buddy (its Alt+letter moves
// there, and a screen reader reads the label as the control's name). Item
// views do not take their name from a buddy, nor their description from
// their tip: they get both here, from the label's text and the view's tip.
void nameByLabel(QLabel* label, QWidget* control);

// Says text to a screen reader without moving the focus, as from source (a
// status label or the window's report): a download that ended, a refusal.
void announce(QWidget* source, const QString& text);

// Also hands every announcement to observer (nullptr: none), so that a test
// hears what a screen reader would, on a platform without one.
using AnnouncementObserver = void (*)(QWidget* source, const QString& text);
void observeAnnouncements(AnnouncementObserver observer);

}  // namespace vorn
