/*
 * Opens projects for vornctl's commands, splits their arguments and words events and messages for
 * the terminal. A command that only reads calls openProject; one that changes the file calls
 * openProjectLocked, which takes the lock before it reads. The two open functions print the reason
 * for a failure themselves, while splitArgs and parseEventNumber hand it back for the caller to
 * print.
 */
#include "cli/projectcli.h"

#include "base/daynames.h"
#include "base/fileerror.h"
#include "base/terminaltext.h"
#include "cli/numbers.h"
#include "cli/portoptions.h"
#include "project/codepage.h"
#include "project/projectlock.h"
#include "project/projectops.h"
#include "project/projectmessages.h"
#include "project/eventkinds.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <ostream>

namespace vorn::cli {

namespace {

// Bit d selects entry d of kDayNames: 5 (binary 101) gives the first and third names with a space
// between. Bit 7 is ignored.
std::string daysText(std::uint8_t days)
{
    std::string out;
    for (int d = 0; d < 7; ++d) {
        if (days & (1u << d)) {
            if (!out.empty())
                out += ' ';
            out += kDayNames[static_cast<std::size_t>(d)].letters3;
        }
    }
    return out.empty() ? "no days" : out;
}

// Pads but never cuts to two places: 7 gives "07", 123 stays "123".
std::string twoDigits(unsigned v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02u", v);
    return buf;
}

template <std::size_t N>
std::string shown(const CountedText<N>& t)
{
    return terminalSafe(toUtf8(t));
}

}  // namespace

// The error_code overload reports a failure instead of throwing. Normalising works on the text
// alone: the file need not exist and symbolic links are not resolved.
std::string absolutePath(const std::string& arg)
{
    std::error_code ec;
    std::string path = std::filesystem::absolute(arg, ec).lexically_normal().string();
    return ec ? arg : path;
}

bool openProject(const std::string& arg, ProjectDocument& doc, std::ostream& err)
{
    const std::string path = absolutePath(arg);
    OpOutcome opened;
    try {
        opened = openProjectFile(doc, path);
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return false;
    }
    // This message is printed behind the path, while the FileError text above stands alone.
    if (!opened.ok()) {
        err << "vornctl: " << terminalSafe(path) << ": " << opened.message << "\n";
        return false;
    }
    return true;
}

bool openProjectLocked(const std::string& arg, ProjectDocument& doc, std::ostream& err)
{
    std::shared_ptr<ProjectLock> lock;
    try {
        lock = ProjectLock::acquire(absolutePath(arg));
    } catch (const ProjectBusy& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return false;
    } catch (const FileError&) {
        // Missing, a folder, not readable: openProject says so in its words.
    }
    // On failure the local lock pointer is dropped here and doc.lock stays untouched.
    if (!openProject(arg, doc, err))
        return false;
    doc.lock = std::move(lock);
    // Tests widen the time between reading and saving the project, to show
    // that a second program waits for the first one's change.
    if (const char* ms = std::getenv("VORN_TEST_EDIT_DELAY_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(ms)));
    return true;
}

// Null means the option was not given; a given flag yields a pointer to "". The pointer leads into
// options, so it lasts only as long as that entry.
const std::string* CommandArgs::value(std::string_view name) const
{
    auto it = options.find(name);
    return it == options.end() ? nullptr : &it->second;
}

bool splitArgs(const Args& all, const std::vector<OptionDef>& known, CommandArgs& out, std::string& error)
{
    // A copy, because parsePortOptions removes what it recognises. The parsed values are dropped
    // here, but a malformed port option still fails the command.
    Args args = all;
    PortOptions ignored;
    if (!parsePortOptions(args, ignored, error))
        return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is a word, since import accepts it in place of a file name.
        if (!a.starts_with("-") || a == "-") {
            out.words.push_back(a);
            continue;
        }
        // Without '=' eq is npos and substr takes the whole word. Only the first '=' splits:
        // "--title=a=b" gives the value "a=b".
        const std::size_t eq = a.find('=');
        const std::string name = a.substr(0, eq);
        const OptionDef* def = nullptr;
        for (const auto& k : known)
            if (k.name == name)
                def = &k;
        if (!def) {
            error = "unknown option '" + name + "'";
            return false;
        }
        // Refused here because emplace below would silently keep the first value.
        if (out.has(name)) {
            error = name + " is given twice";
            return false;
        }
        std::string value;
        if (def->takesValue) {
            if (eq != std::string::npos) {
                value = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // Moving i on keeps the value from being read again as a word or an option.
                value = args[++i];
            } else {
                error = name + " needs a value";
                return false;
            }
        } else if (eq != std::string::npos) {
            error = name + " takes no value";
            return false;
        }
        out.options.emplace(name, std::move(value));
    }
    return true;
}

const char* kindName(EventKind kind)
{
    return kindRow(kind).name.data();
}

// Event numbers start at 1. The upper bound is the same eventCount that eventRangeText prints, so
// the check and the message agree.
std::optional<std::size_t> parseEventNumber(EventKind kind, std::string_view text)
{
    std::size_t n = 0;
    if (!parseNumber(text, 1, static_cast<std::int64_t>(eventCount(kind)), n))
        return std::nullopt;
    return n;
}

std::string eventRangeText(EventKind kind)
{
    return std::string(kindRow(kind).words[0]) + " wants an event number 1.." + std::to_string(eventCount(kind));
}

// The row's flags decide which record is read, so r.hardware and r.timer are asked only for kinds
// that have those fields. n must already be in range, as parseEventNumber ensures.
std::string eventDetails(const ProjectRecord& r, EventKind kind, std::size_t n)
{
    const EventKindRow& row = kindRow(kind);
    std::string out;
    if (row.hasPolarityAndInput) {
        const auto& e = r.hardware(n);
        // A value other than 0 or 1 is listed with a question mark rather than under a wrong name.
        out = std::string(e.polarity == 0 ? "NORMAL" : e.polarity == 1 ? "INVERTED" : "polarity ?") + ", "
              + (e.inputType == 0 ? "PULSE" : e.inputType == 1 ? "LOOP" : "input type ?") + ", ";
    }
    if (row.hasTimeAndDays) {
        const auto& e = r.timer(n);
        out = twoDigits(e.hour) + ":" + twoDigits(e.minute) + " " + daysText(e.days) + ", ";
    }
    return out + "priority " + std::to_string(priorityOf(r, kind, n)) + ", audio file "
           + std::to_string(audioIndexOf(r, kind, n)) + "  " + shown(descriptionOf(r, kind, n));
}

void TerminalMessages::show(MessageIcon, const std::string& text)
{
    shown_ = true;
    err_ << "vornctl: " << terminalSafeLines(text, "  ") << "\n";
}

// A refusal goes through show and so sets shown_ too; a Yes prints nothing and leaves it alone.
bool TerminalMessages::ask(MessageIcon icon, const std::string& text)
{
    // Yes was asked for on the command line; No is a refusal worth a line.
    if (!answer_)
        show(icon, text + " No");
    return answer_;
}

}  // namespace vorn::cli
