// vornctl's unit commands: status, detect, clock, erase, dump, play, stop,
// init-decoder. Each prints what the desktop program's dialogs show.
#include "cli/commands.h"
#include "cli/portoptions.h"
#include "link/detect.h"
#include "link/linktexts.h"
#include "link/portaccess.h"
#include "link/statustext.h"
#include "base/fileerror.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <functional>
#include <ostream>

namespace vorn::cli {

namespace {

// Texts with "\r\n" line breaks, printed with the terminal's "\n".
std::string terminalText(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

bool parseInt(const std::string& text, long& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool noArguments(const Args& rest)
{
    return rest.empty();
}

// 1..62, or 0 when text is not such a number.
long fileNumber(const std::string& text)
{
    long n = 0;
    return parseInt(text, n) && n >= 1 && n <= 62 ? n : 0;
}

struct DumpArgs {
    long first = 0, count = 0;
    std::string file;
};

bool parseDump(const Args& rest, DumpArgs& d)
{
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "-o" && i + 1 < rest.size())
            d.file = rest[++i];
        else
            numbers.push_back(rest[i]);
    }
    return numbers.size() == 2 && !d.file.empty() && parseInt(numbers[0], d.first) && parseInt(numbers[1], d.count)
           && d.first >= 0 && d.count >= 1 && d.first + d.count - 1 <= 0xFFFF;
}

// Parses the port options, checks the command's own arguments with usageOk
// before the port is touched, builds the session, runs body and saves the
// simulated unit's state. usageLine is printed for bad usage.
int withSession(const Args& args, std::ostream& out, std::ostream& err, const char* usageLine,
                const std::function<bool(const Args&)>& usageOk,
                const std::function<int(LinkSession&, const Args&)>& body)
{
    Args rest = args;
    PortOptions options;
    std::string error;
    if (!parsePortOptions(rest, options, error)) {
        err << "vornctl: " << error << "\n";
        return 2;
    }
    for (const auto& a : rest)
        if (a.starts_with("--")) {
            err << "vornctl: unknown option '" << a << "'\nUsage: vornctl " << usageLine << "\n";
            return 2;
        }
    if (!usageOk(rest)) {
        err << "Usage: vornctl " << usageLine << "\n";
        return 2;
    }
    try {
        auto session = LinkSession::open(options, error);
        if (!session) {
            err << "vornctl: " << error << "\n";
            return 1;
        }
        out << "Port: " << session->describe() << "\n";
        int status = body(*session, rest);
        if (!session->finish(error)) {
            err << "vornctl: " << error << "\n";
            if (status == 0)
                status = 1;
        }
        return status;
    } catch (const FileError& e) {
        err << "vornctl: " << e.what() << "\n";
        return 1;
    }
}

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
        if (!link.readUnitStatus() || !link.readDownloadRecord()) {
            err << terminalText(withPortAdvice(link.port(), linktext::kNoConnection)) << "\n";
            return 1;
        }
        out << terminalText(copyReport(statusTexts(link.unitStatus(), link.downloadRecord())));
        return 0;
    });
}

int cmdDetect(const Args& args, std::ostream& out, std::ostream& err)
{
    return withSession(args, out, err, "detect", noArguments, [&](LinkSession& s, const Args&) {
        s.prepareSettings();
        auto lpt = detectUnit(s.link(), s.settings());
        if (!lpt) {
            err << terminalText(withPortAdvice(s.link().port(), linktext::kNotDetected)) << "\n";
            return 1;
        }
        out << linktext::kDetectedOn << *lpt << "\n";
        return 0;
    });
}

int cmdClock(const Args& args, std::ostream& out, std::ostream& err)
{
    auto usageOk = [](const Args& rest) { return rest.size() == 1 && (rest[0] == "sync" || rest[0] == "zero"); };
    return withSession(args, out, err, "clock sync|zero", usageOk, [&](LinkSession& s, const Args& rest) {
        Link& link = s.link();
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
        if (!s.link().eraseFlash()) {
            err << terminalText(withPortAdvice(s.link().port(), linktext::kEraseFailed)) << "\n";
            return 1;
        }
        out << linktext::kEraseSuccessful << "\n";
        return 0;
    });
}

int cmdDump(const Args& args, std::ostream& out, std::ostream& err)
{
    DumpArgs d;
    auto usageOk = [&](const Args& rest) { return parseDump(rest, d); };
    const char* usage = "dump FIRST COUNT -o FILE   (blocks FIRST .. FIRST+COUNT-1 within 0..65535)";
    return withSession(args, out, err, usage, usageOk, [&](LinkSession& s, const Args&) {
        const long first = d.first, count = d.count;
        const std::string& file = d.file;
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        if (!f)
            throw FileError(file, std::strerror(errno));
        Block block;
        for (long b = first; b < first + count; ++b) {
            if (!s.link().readBlock(static_cast<std::uint16_t>(b), block)) {
                err << linktext::kTestReadCommandError << " (block " << b << "; " << (b - first)
                    << " blocks written to " << file << ")\n";
                return 1;
            }
            f.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
            if (!f)
                throw FileError(file, std::strerror(errno));
        }
        f.close();
        if (!f)
            throw FileError(file, std::strerror(errno));
        out << "Read " << count << " block" << (count == 1 ? "" : "s") << " from block " << first << " into "
            << file << "\n";
        return 0;
    });
}

int cmdPlay(const Args& args, std::ostream& out, std::ostream& err)
{
    auto usageOk = [](const Args& rest) { return rest.size() == 1 && fileNumber(rest[0]) != 0; };
    return withSession(args, out, err, "play N   (N = 1..62)", usageOk, [&](LinkSession& s, const Args& rest) {
        const long n = fileNumber(rest[0]);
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
    return simpleCommand(args, out, err, "stop", [](Link& l) { return l.stopPlaying(); },
                         linktext::kTestCommunicationsError);
}

int cmdInitDecoder(const Args& args, std::ostream& out, std::ostream& err)
{
    return simpleCommand(args, out, err, "init-decoder", [](Link& l) { return l.initDecoder(); },
                         linktext::kTestCommunicationsError);
}

}  // namespace vorn::cli
