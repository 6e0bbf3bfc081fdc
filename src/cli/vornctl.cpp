// vornctl: the command-line front end over the same core as the desktop program.
#include "base/terminaltext.h"
#include "cli/commands.h"
#include "buildconfig.h"

#include <cstdio>
#include <iostream>
#include <new>
#include <string_view>

namespace {

using namespace vorn::cli;

// One command as main finds it, the help prints it and the program runs it.
struct Command {
    // Names must differ: main's search does not stop at the first match, so the last of two equal
    // names would win.
    std::string_view name;
    // May span several lines. usage() indents only the first, so the following lines bring their
    // own spaces.
    std::string_view usage;
    // Receives the arguments without the command's name, then the streams for output and errors.
    // Its result becomes the exit status.
    int (*run)(const Args&, std::ostream&, std::ostream&);
};

// The lookup in main, the help text and the test for an option's value all read this table, and
// the help keeps its order. A new name also changes parsing: as a separate word after a global
// option, it is then taken as the command and no longer as the value.
constexpr Command kCommands[] = {
    {"show", "show [--json] PROJECT.psf        print a project", cmdShow},
    {"mp3info", "mp3info [--json] FILE...         analyse MP3 files as the sound page does", cmdMp3Info},
    {"convert", "convert IN OUT.mp3 [--preset speech|music|hq] [--rate HZ] [--bitrate KBPS] [--mono]\n"
                "      [--trim DBFS] [--loudness LUFS] [--lead-in SECONDS] [--force]\n"
                "                                   convert a recording to an MP3 the unit plays", cmdConvert},
    {"speak", "speak \"TEXT\" OUT.mp3 [--voice LANG] [--speed WPM] [--chime FILE] [--lead-in SECONDS] [--force]\n"
              "      speak --voices               speak a text (after an optional chime) into an MP3", cmdSpeak},
    {"status", "status                           print the unit's status report", cmdStatus},
    {"detect", "detect                           find the port the unit hangs on", cmdDetect},
    {"ports", "ports [--json]                   check every port of this PC: can it be used, and if not, why",
     cmdPorts},
    {"clock", "clock sync|zero                  set the unit's clock from the PC, or to zero", cmdClock},
    {"erase", "erase                            erase the unit's flash", cmdErase},
    {"dump", "dump FIRST COUNT -o FILE [--force]\n"
             "                                   read COUNT flash blocks from block FIRST", cmdDump},
    {"play", "play N                           play audio file N (1..62) on the unit", cmdPlay},
    {"stop", "stop                             stop playing", cmdStop},
    {"init-decoder", "init-decoder                     initialise the unit's MP3 decoder", cmdInitDecoder},
    {"check", "check PROJECT.psf                run the download's pre-checks", cmdCheck},
    {"compile", "compile PROJECT.psf [--image F [--force]]\n"
                "                                   build the setup file (and the whole flash image)", cmdCompile},
    {"download", "download [--verify-all] PROJECT.psf\n"
                 "                                   compile, download and check the setup file;\n"
                 "                                   --verify-all: then verify every block as well\n"
                 "  download --station PROJECT.psf   station mode: program unit after unit until Ctrl+C", cmdDownload},
    {"verify", "verify PROJECT.psf               read back every block and compare it with the project", cmdVerify},
    {"log", "log [--csv] [--unit SERIAL] [--since DATE]\n"
            "                                   the programming history (DATE: YYYY-MM-DD, UTC)", cmdLog},
    {"units", "units [--csv]                    every unit in the history: name, site, last project, clock drift\n"
              "      units set SERIAL [--name N] [--site S] [--notes T]\n"
              "                                   name a unit, say where it is, note something", cmdUnits},
    {"demo", "demo DIR                         write a sample project into DIR", cmdDemo},
    {"new", "new PROJECT.psf --memory 8|16|32|64 [--title T] [--subject S] [--author A] [--manager M]\n"
            "      [--company C] [--category C] [--keywords K] [--comments TEXT] [--copy-audio] [--force]\n"
            "                                   create a project as the summary dialog does", cmdNew},
    {"set", "set PROJECT.psf hw|timer|rs485 N [--priority 1..250] [--description TEXT]\n"
            "      hw: [--polarity normal|inverted] [--input pulse|loop]\n"
            "      timer: [--time H:MM] [--days Mo,Tu,We,Th,Fr,Sa,Su]\n"
            "                                   set an event up", cmdSet},
    {"assign", "assign PROJECT.psf hw|timer|rs485 N FILE.mp3 [--replace]\n"
               "      [--convert [--preset speech|music|hq] ...]  FILE: any recording, converted first\n"
               "                                   bind an MP3 file to an event, as the sound page's APPLY", cmdAssign},
    {"clear", "clear PROJECT.psf hw|timer|rs485 N\n"
              "                                   clear an event (its file is released when no other event plays it)",
     cmdClear},
    {"move", "move PROJECT.psf hw|rs485 FROM TO [--overwrite]\n"
             "                                   reassign a trigger to another number", cmdMove},
    {"usage", "usage PROJECT.psf                print the memory the audio files take", cmdUsage},
    {"complete", "complete PROJECT.psf             check that every event in use is complete", cmdComplete},
    {"import", "import FILE.json|- PROJECT.psf [--force]\n"
               "                                   write a project from the JSON that show --json writes", cmdImport},
    {"backup", "backup [--force] DIR             read the unit into a new folder: image, recovered project, manifest",
     cmdBackup},
    {"restore", "restore DIR                      write a backup's image back to the unit and verify every block",
     cmdRestore},
    {"diff", "diff [--content] PROJECT.psf     what a download would change (exit 0 equal, 1 differ, 2 trouble)",
     cmdDiff},
    {"schedule", "schedule PROJECT.psf [--next N [--from \"YYYY-MM-DD HH:MM\"]] [--check] [--ics FILE [--force]]\n"
                 "                                   the timers' week plan, next firings, clashes, calendar file",
     cmdSchedule},
#ifdef VORN_REPORT_COMMAND
    {"report", "report PROJECT.psf -o FILE.pdf [--force]\n"
               "                                   write the project report as a PDF file", cmdReport},
#endif
};

// The caller picks the stream: standard output when help was asked for, standard error after bad
// usage, so that piped output stays free of it.
void usage(std::ostream& os)
{
    os << "Usage: vornctl [OPTIONS] COMMAND [ARGS]\n       vornctl --help | --version\n\nCommands:\n";
    for (const auto& c : kCommands)
        os << "  " << c.usage << "\n";
    os << "\n" << portOptionsHelp();
    os << "\nA command that writes a file you name (convert, speak, dump -o, compile --image, schedule --ics,\n"
          "report -o) never replaces an existing one without --force, and never writes through a\n"
          "symbolic link: a link at the name is replaced by the new file.\n";
    // diff gives 1 and 2 meanings of its own, which its row in the table states.
    os << "\nExit status: 0 done, 1 the unit or a file did not do it, or the project refused the change\n"
          "(why: on standard error), 2 bad usage.\n";
}

}  // namespace

// One pass over the words finds the command and collects the others in their order; then the
// command runs. For example, "--opt X show a.psf" selects show and passes it "--opt", "X" and
// "a.psf".
int main(int argc, char** argv)
{
    Args rest;
    // Null while the command is still to come. Help, version, the name lookup and the pairing of
    // options with values apply only until then.
    const Command* command = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // After the command's name these words are ordinary arguments and reach the command
        // itself.
        if (!command && (a == "--help" || a == "-h")) {
            usage(std::cout);
            return 0;
        }
        if (!command && a == "--version") {
            std::cout << "vornctl " << vorn::kVersion << "\n";
            return 0;
        }
        // Option values were already taken along with their option further down, so a word that
        // gets here must be a command. An empty argument counts as one too and is refused as
        // unknown.
        if (!command && !a.starts_with("-")) {
            for (const auto& c : kCommands)
                if (c.name == a)
                    command = &c;
            if (!command) {
                std::cerr << "vornctl: unknown command '" << vorn::terminalSafe(a) << "'\n";
                usage(std::cerr);
                return 2;
            }
            // Leaves the name out of rest, so the command sees only its arguments.
            continue;
        }
        // Global options before the command travel with the command's
        // arguments. "--opt VALUE" keeps its value with it unless the next word
        // is a command or another option; "--opt=VALUE" always works.
        rest.emplace_back(a);
        // Pairing matters only before the command, where a bare value would otherwise be looked up
        // as a command name. Options with a single dash are not paired, so their value has to be
        // part of the same word.
        if (!command && a.starts_with("--") && a.find('=') == std::string_view::npos && i + 1 < argc) {
            std::string_view next = argv[i + 1];
            bool isCommand = false;
            // Given "--opt status", status stays the command and --opt goes without a value;
            // "--opt=status" passes it as the value.
            for (const auto& c : kCommands)
                isCommand = isCommand || c.name == next;
            if (!isCommand && !next.starts_with("-"))
                rest.emplace_back(argv[++i]);
        }
    }
    // Reached with no arguments at all, or with nothing but options and their values.
    if (!command) {
        usage(std::cerr);
        return 2;
    }
    // Only running out of memory is handled here. A command has to turn its other failures into a
    // message and an exit status itself, because an exception that leaves main ends the program
    // abnormally.
    try {
        return command->run(rest, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        // The memory this run may use ran out (a document or project too
        // large for a memory limit): said plainly, exit 1, never an abort.
        // Printed without allocating: there may be nothing left to take.
        std::cout.flush();
        // The name is a string_view, which promises no closing zero byte, so its length goes along
        // as the precision, which printf expects as an int.
        std::fprintf(stderr, "vornctl: %.*s: out of memory: the memory this program may use ran out\n",
                     static_cast<int>(command->name.size()), command->name.data());
        return 1;
    }
}
