// What vornctl's project commands share: opening the project named on the
// command line, their arguments, the events named by kind and number, and
// the message boxes of the core as lines on the terminal.
#pragma once

#include "cli/commands.h"
#include "project/appstate.h"
#include "base/messages.h"
#include "project/project.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::cli {

// The project named on the command line, opened as the open command would
// (a relative name is taken from the current folder). False with the reason
// on err.
bool openProject(const std::string& arg, ProjectDocument& doc, std::ostream& err);

// openProject under the project lock, which doc.lock then holds until the
// command's change is saved: no other program changes the file in between.
// A project another program keeps locked is refused as busy after a wait.
bool openProjectLocked(const std::string& arg, ProjectDocument& doc, std::ostream& err);

// arg as an absolute, normalised path (arg itself when that fails).
std::string absolutePath(const std::string& arg);

// A command's arguments: the words, and the options it knows. An option with
// a value takes the next word whatever it is ("--description -5 degrees"), or
// the text after '='; a flag takes none. Global port options are taken out
// first. False with what is wrong in error for bad usage.
struct OptionDef {
    std::string_view name;  // "--priority"
    bool takesValue;
};
struct CommandArgs {
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> options;  // flags hold ""
    bool has(std::string_view name) const { return options.find(name) != options.end(); }
    const std::string* value(std::string_view name) const;
};
bool splitArgs(const Args& args, const std::vector<OptionDef>& known, CommandArgs& out, std::string& error);

// "Hardware trigger", "Timer", "RS-485 trigger" (the kind's name; the words
// the command line takes are the kinds' own, kindFromWord).
const char* kindName(EventKind kind);
// The event number of kind in text (hardware 1..16, the others 1..62).
std::optional<std::size_t> parseEventNumber(EventKind kind, std::string_view text);
// "hw wants a number 1..16" and the like, for bad usage.
std::string eventRangeText(EventKind kind);

// One event as show lists it: "INVERTED, LOOP, priority 7, audio file 4  door
// bell", made safe for the terminal.
std::string eventDetails(const ProjectRecord& record, EventKind kind, std::size_t n);

// The core's boxes on standard error ("vornctl: " and the text, made safe).
// A question takes the answer given beforehand (an option of the command);
// a No is printed with the question.
class TerminalMessages : public Messages {
public:
    TerminalMessages(std::ostream& err, bool answer) : err_(err), answer_(answer) {}
    void beep() override {}
    void show(MessageIcon icon, const std::string& text) override;
    bool ask(MessageIcon icon, const std::string& text) override;
    bool shown() const { return shown_; }

private:
    std::ostream& err_;
    bool answer_;
    bool shown_ = false;
};

}  // namespace vorn::cli
