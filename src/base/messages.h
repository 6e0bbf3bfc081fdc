// How core code and windows tell the user something: the warning beep and a
// modal message box. The desktop program shows real boxes, vornctl prints the
// text, tests record what was asked.
#pragma once

#include <string>

namespace vorn {

enum class MessageIcon { Error, Warning, Information, Confirmation };

class Messages {
public:
    virtual ~Messages() = default;
    // The system's warning sound.
    virtual void beep() = 0;
    // The system's default beep, which a few checks use instead of the
    // warning sound; where there is only one sound it is the same.
    virtual void defaultBeep() { beep(); }
    // A modal box with a single OK button.
    virtual void show(MessageIcon icon, const std::string& text) = 0;
    // A modal box with Yes and No buttons; true when the answer is Yes.
    virtual bool ask(MessageIcon icon, const std::string& text) = 0;
    // The same question before a deliberate action that loses nothing (a
    // read of the unit): Yes is its default button, where ask() with the
    // Confirmation icon defaults to No. Where boxes have no default button
    // it is ask().
    virtual bool askYesDefault(MessageIcon icon, const std::string& text) { return ask(icon, text); }
};

}  // namespace vorn
