// Message boxes: the program's Messages as modal boxes, the top-level error
// handler of every command, and a designed caption's text on screen.
#pragma once

#include "base/messages.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace vorn {

// The warning beep, then a modal box with the icon and a single OK button.
// Texts read as the dialogs' captions do: "&&" shows as one "&".
class QtMessages : public Messages {
public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the boxes belong to when no modal dialog is up (the active
    // window when none is set).
    void setParent(QWidget* parent) { parent_ = parent; }
    void beep() override;
    void show(MessageIcon icon, const std::string& text) override;
    bool ask(MessageIcon icon, const std::string& text) override;
    bool askYesDefault(MessageIcon icon, const std::string& text) override;

private:
    QWidget* parent_;
};

// The top-level error handler: runs one command; a FileError or any other
// exception ends the command and its text is shown in an error box. The
// program goes on. Returns false when the command ended by an error.
bool runCommand(Messages& messages, const std::function<void()>& command);

// A designed caption as it reads on screen: "&&" stands for one "&".
QString captionText(std::string_view designed);

}  // namespace vorn
