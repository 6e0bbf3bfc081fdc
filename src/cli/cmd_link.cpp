// vornctl's unit commands: status, detect, clock, erase, dump, play, stop,
// init-decoder. Each prints what the desktop program's dialogs show.
#include "cli/commands.h"
#include "cli/numbers.h"
#include "cli/portoptions.h"
#include "cli/terminalprogress.h"
#include "cli/unitnotes.h"
#include "link/linkhistory.h"
#include "link/detect.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "link/statustext.h"
#include "base/atomicfile.h"
#include "base/fileerror.h"
#include "base/terminaltext.h"
#include "project/codepage.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>

namespace vorn::cli {

namespace {

// Texts with "\r\n" line breaks, printed with the terminal's "\n".
std::string terminalText(std::string_view text)
{
    // "a\r\nb" becomes "a\nb". A "\r" that is not followed by "\n" is kept, and the length test
    // stops a "\r" at the very end from reading past the text.
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

// The usageOk of commands that take nothing beyond the port options.
bool noArguments(const Args& rest)
{
    return rest.empty();
}

// 1..62, or 0 when text is not such a number.
int fileNumber(const std::string& text)
{
    // 0 can stand for "no such number" because the valid ones begin at 1.
    int n = 0;
    return parseNumber(text, 1, 62, n) ? n : 0;
}

// Filled by parseDump while withSession checks the arguments, and read later by the body of
// cmdDump.
struct DumpArgs {
    std::int64_t first = 0, count = 0;
    std::string file;
};

// FIRST in 0..65535 and COUNT in 1..65536, ending at block 65535 at most.
// What is wrong goes to why.
bool parseDump(const Args& rest, DumpArgs& d, std::string& why)
{
    // The words are sorted without regard to their order, so -o may stand before, between or after
    // the numbers. An -o with nothing after it lands among the numbers, which makes their count
    // wrong.
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "-o" && i + 1 < rest.size())
            d.file = rest[++i];
        else
            numbers.push_back(rest[i]);
    }
    constexpr std::int64_t kLastBlock = 0xFFFF;
    // Here why stays empty, so the usage line alone is printed.
    if (numbers.size() != 2 || d.file.empty())
        return false;
    // The sum is formed only after both numbers have passed. FIRST 65535 with COUNT 2 ends at
    // 65536 and is refused, while FIRST 0 with COUNT 65536 ends at 65535 and is accepted.
    if (!parseNumber(numbers[0], 0, kLastBlock, d.first))
        why = "FIRST must be a block number 0..65535, not '" + numbers[0] + "'";
    else if (!parseNumber(numbers[1], 1, kLastBlock + 1, d.count))
        why = "COUNT must be a number of blocks 1..65536, not '" + numbers[1] + "'";
    else if (d.first + d.count - 1 > kLastBlock)
        why = "blocks " + numbers[0] + " to " + std::to_string(d.first + d.count - 1) + " go past block 65535";
    // The result rests on why alone, so the caller has to pass it in empty.
    return why.empty();
}

// Parses the port options, checks the command's own arguments with usageOk
// before the port is touched, builds the session, runs body and saves the
// simulated unit's state. usageLine is printed for bad usage.
int withSession(const Args& args, std::ostream& out, std::ostream& err, const char* usageLine,
                const std::function<bool(const Args&)>& usageOk,
                const std::function<int(LinkSession&, const Args&)>& body, PortUse use = PortUse::OnePort)
{
    // A copy, because parsePortOptions takes its own options out of it and leaves the command's
    // arguments for the checks below.
    Args rest = args;
    PortOptions options;
    std::string error;
    if (!parsePortOptions(rest, options, error)) {
        err << "vornctl: " << terminalSafe(error) << "\n";
        return 2;
    }
    // Whatever still starts with "--" belongs to nobody. A command with such an option of its own
    // has to remove it before calling withSession, as cmdDump does with --force.
    for (const auto& a : rest)
        if (a.starts_with("--")) {
            err << "vornctl: unknown option '" << terminalSafe(a) << "'\nUsage: vornctl " << usageLine << "\n";
            return 2;
        }
    // The body is given the same rest that passed this check, so it may use rest[0] without
    // testing the size again.
    if (!usageOk(rest)) {
        err << "Usage: vornctl " << usageLine << "\n";
        return 2;
    }
    // A FileError thrown while the session is opened, used or finished becomes a message and
    // status 1. The output file of cmdDump relies on this.
    try {
        auto session = LinkSession::open(options, error, nullptr, use);
        if (!session) {
            err << "vornctl: " << terminalSafe(error) << "\n";
            return 1;
        }
        // Notices go to err, which keeps out for the port line and the command's result.
        if (!session->notice().empty())
            err << "vornctl: " << terminalSafe(session->notice()) << "\n";
        out << "Port: " << terminalSafe(session->describe()) << "\n";
        int status = body(*session, rest);
        // Done after a failed body too, since the state has to be saved either way. A failure here
        // turns a 0 into 1 but leaves the body's own failure status as it was.
        if (!session->finish(error)) {
            err << "vornctl: " << terminalSafe(error) << "\n";
            if (status == 0)
                status = 1;
        }
        return status;
    } catch (const FileError& e) {
        err << "vornctl: " << terminalSafe(e.what()) << "\n";
        return 1;
    }
}

// Serves commands that are a single call on the link with a yes or no result. run is a plain
// function pointer, so a lambda passed for it cannot capture anything.
int simpleCommand(const Args& args, std::ostream& out, std::ostream& err, const char* usageLine,
                  bool (*run)(Link&), const char* failureText)
{
    return withSession(args, out, err, usageLine, noArguments, [&](LinkSession& s, const Args&) {
        if (!run(s.link())) {
            err << terminalText(withPortAdvice(s.link().port(), failureText)) << "\n";
            return 1;
        }
        out << linktext::kTestCommandOk << "\n";
        return 0;
    });
}

}  // namespace

int cmdStatus(const Args& args, std::ostream& out, std::ostream& err)
{
    return withSession(args, out, err, "status", noArguments, [&](LinkSession& s, const Args&) {
        Link& link = s.link();
        // Has to come first: the status and the download record printed below are taken from the
        // link after this call.
        if (!readUnitReport(link)) {
            err << terminalText(withPortAdvice(link.port(), linktext::kNoConnection)) << "\n";
            return 1;
        }
        // Product code, last download and last project are the unit's own
        // Windows-1252 bytes: shown as UTF-8, with nothing that drives the terminal.
        StatusTexts texts = statusTexts(link.unitStatus(), link.downloadRecord());
        // Each value is converted first and made safe second, so the check sees the characters
        // that will be printed. It is done before copyReport joins them, which leaves the report's
        // own line breaks to terminalText.
        for (std::string* t : {&texts.productcode, &texts.serialnum, &texts.firmwareversion, &texts.hardwaredt,
                               &texts.memorysize, &texts.hardtriggers, &texts.onboardtimers, &texts.softtriggers,
                               &texts.lastdownload, &texts.lastproject})
            *t = terminalSafe(cp1252ToUtf8(*t));
        out << terminalText(copyReport(texts));
        printUnitNotes(link, out, err);
        return 0;
    });
}

int cmdDetect(const Args& args, std::ostream& out, std::ostream& err)
{
    return withSession(args, out, err, "detect", noArguments, [&](LinkSession& s, const Args&) {
        // Comes before detectUnit, which is handed the settings.
        s.prepareSettings();
        auto found = detectUnit(s.link(), s.settings(), s.ports());
        if (!found) {
            err << terminalText(withPortAdvice(s.link().port(), linktext::kNotDetected)) << "\n";
            // Ports that other programs hold were not tried.
            if (LockedPort* port = s.lockedPort())
                for (const PortAddresses& busy : port->busyPorts())
                    err << "vornctl: " << (lptNumber(busy) ? "LPT" + std::to_string(lptNumber(busy)) : portName(busy))
                        << " was not tried: it is busy with another program\n";
            return 1;
        }
        // Printed before the settings are checked, so the user learns which port was found even if
        // it could not be stored.
        out << terminalSafe(detectedText(*found)) << "\n";
        // Storing the port is what detect is for: a settings file that could
        // not be written fails the command.
        if (!s.settings().writeError().empty()) {
            err << "vornctl: the port was not stored: " << terminalSafe(s.settings().writeError()) << "\n";
            return 1;
        }
        return 0;
    }, PortUse::EveryPort);
}

int cmdClock(const Args& args, std::ostream& out, std::ostream& err)
{
    // Since just "sync" and "zero" get through, the body can take anything that is not "sync" as
    // "zero".
    auto usageOk = [](const Args& rest) { return rest.size() == 1 && (rest[0] == "sync" || rest[0] == "zero"); };
    return withSession(args, out, err, "clock sync|zero", usageOk, [&](LinkSession& s, const Args& rest) {
        Link& link = s.link();
        // The record must be filled before setUnitClock, which takes no argument of its own.
        link.fillClockRecord(rest[0] == "sync" ? ClockSource::PcClock : ClockSource::ZeroDate);
        if (!link.setUnitClock()) {
            err << terminalText(withPortAdvice(link.port(), linktext::kNoConnection)) << "\n";
            return 1;
        }
        out << linktext::kUpdateSuccessful << "\n";
        return 0;
    });
}

int cmdErase(const Args& args, std::ostream& out, std::ostream& err)
{
    return withSession(args, out, err, "erase", noArguments, [&](LinkSession& s, const Args&) {
        // Declared outside the inner block so that it outlives the progress count, which is gone
        // before the result is printed.
        bool erased = false;
        {
            // The erase's 1024 commands as a count on standard error, on a terminal only.
            TerminalProgress count(
                [](std::uint64_t done, std::uint64_t total) {
                    // With a total of 1024 the text takes 19 characters, as in "  erasing
                    // 16/1024". snprintf would cut a longer one to the 39 that fit.
                    char text[40];
                    std::snprintf(text, sizeof text, "  erasing %4llu/%llu", static_cast<unsigned long long>(done),
                                  static_cast<unsigned long long>(total));
                    return std::string(text);
                },
                {.every = 16});
            erased = s.link().eraseFlash(&count);
        }
        if (!erased) {
            err << terminalText(withPortAdvice(s.link().port(), linktext::kEraseFailed)) << "\n";
            return 1;
        }
        out << linktext::kEraseSuccessful << "\n";
        return 0;
    });
}

int cmdDump(const Args& given, std::ostream& out, std::ostream& err)
{
    // Kept out here because two lambdas share it: usageOk fills it, and the body reads it once the
    // session is open.
    DumpArgs d;
    Args args = given;
    // Taken out of the copy before withSession sees it, since that refuses leftover words starting
    // with "--". One --force is removed; a second is reported as unknown.
    const auto force = std::find(args.begin(), args.end(), std::string("--force"));
    const bool replace = force != args.end();
    if (replace)
        args.erase(force);
    auto usageOk = [&](const Args& rest) {
        std::string why;
        if (parseDump(rest, d, why))
            return true;
        // Gives the reason first; withSession then adds the usage line and returns 2.
        if (!why.empty())
            err << "vornctl: dump: " << terminalSafe(why) << "\n";
        return false;
    };
    const char* usage = "dump FIRST COUNT -o FILE [--force]   (blocks FIRST .. FIRST+COUNT-1 within 0..65535; "
                        "--force replaces an existing FILE)";
    return withSession(args, out, err, usage, usageOk, [&](LinkSession& s, const Args&) {
        const std::string shownFile = terminalSafe(d.file);
        // Written beside the file under a name of its own and renamed into
        // place when complete: a link or a FIFO at the name is never written,
        // an existing file only replaced with --force.
        checkOutputFree(d.file, replace);
        ReplacementFile f(d.file);
        // Counts only what was read and written, whatever stops the loop.
        std::int64_t written = 0;
        Block block;
        // The loop ends by written, not by b. b is wider than a block number, so after block 65535
        // it becomes 65536 and does not wrap to 0, and the cast is exact because parseDump has
        // limited the range.
        for (std::int64_t b = d.first; written < d.count; ++b) {
            if (!s.link().readBlock(static_cast<std::uint16_t>(b), block)) {
                // A dump that breaks off keeps what it has: if the fourth of ten blocks fails, the
                // file holds three, the message says so, and the status is 1.
                commitOutput(f, replace);  // the blocks read so far
                err << linktext::kTestReadCommandError << " (block " << b << "; " << written << " block"
                    << (written == 1 ? "" : "s") << " written to " << shownFile << ")\n";
                return 1;
            }
            f.write(block.data(), block.size());
            ++written;
        }
        // Until this call the data is not under the chosen name. replace is passed again, so the
        // rule about existing files also holds at this point.
        commitOutput(f, replace);
        out << "Read " << written << " block" << (written == 1 ? "" : "s") << " from block " << d.first << " into "
            << shownFile << "\n";
        return 0;
    });
}

int cmdPlay(const Args& args, std::ostream& out, std::ostream& err)
{
    auto usageOk = [](const Args& rest) { return rest.size() == 1 && fileNumber(rest[0]) != 0; };
    return withSession(args, out, err, "play N   (N = 1..62)", usageOk, [&](LinkSession& s, const Args& rest) {
        // Parsed a second time from the word usageOk accepted, so n is within 1..62 and fits the
        // narrower type.
        const int n = fileNumber(rest[0]);
        if (!s.link().playFile(static_cast<std::uint8_t>(n))) {
            err << linktext::kTestCommunicationsError << "\n";
            return 1;
        }
        out << linktext::kTestCommandOk << "\n";
        return 0;
    });
}

int cmdStop(const Args& args, std::ostream& out, std::ostream& err)
{
    // The lambda turns the member function into the plain function that simpleCommand takes.
    return simpleCommand(args, out, err, "stop", [](Link& l) { return l.stopPlaying(); },
                         linktext::kTestCommunicationsError);
}

int cmdInitDecoder(const Args& args, std::ostream& out, std::ostream& err)
{
    return simpleCommand(args, out, err, "init-decoder", [](Link& l) { return l.initDecoder(); },
                         linktext::kTestCommunicationsError);
}

}  // namespace vorn::cli
