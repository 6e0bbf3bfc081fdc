// Alt-letter keys for buttons. The caption keeps its words as designed; an
// '&' goes before the letter chosen for the key, so that the letter shows
// underlined and Alt with it presses the button. Each window picks letters
// that are distinct within it.
#pragma once

#include <QString>

#include <string_view>

#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace vorn {

// The caption with '&' before its first `key` letter (either case); a
// literal '&' of the caption is doubled. Without that letter the caption has
// no key.
QString captionWithKey(std::string_view caption, char key);
void setCaptionWithKey(QAbstractButton* button, std::string_view caption, char key);

// Gives each button without a key the first letter of its caption that no
// other control of the window shows as its key, in the order given; a button
// whose letters are all taken stays without a key.
void giveFreeKeys(QWidget* window, std::initializer_list<QAbstractButton*> buttons);

// The caption as it reads on screen: without the key's '&'.
QString shownCaption(const QString& text);

}  // namespace vorn
