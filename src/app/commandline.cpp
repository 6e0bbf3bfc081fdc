/*
 * Reads the program's arguments in two independent ways. One looks just for a request for help or
 * version and answers with text, so it can run before a display exists; the other turns the
 * arguments into the choice of unit and project. Both treat "--" as the end of the options.
 */
#include "app/commandline.h"

#include "buildconfig.h"

#include <string_view>

namespace vorn {

// Stops at the first error and leaves what was read before it in the result, so callers have to
// look at error first.
CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    constexpr std::string_view kSimulate = "--simulate-unit";
    CommandLine line;
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            // The first "--" is dropped, and after it a dash is nothing special: "-- -a.psf" opens
            // "-a.psf".
            options = false;
        } else if (options && arg == kSimulate) {
            line.simulateUnit = true;
        } else if (options && arg.starts_with(std::string(kSimulate) + "=")) {
            line.simulateUnit = true;
            // Skips the 15 characters of the option and the '=': "--simulate-unit=/tmp/u" gives
            // "/tmp/u".
            line.simulateFolder = arg.substr(kSimulate.size() + 1);
            if (line.simulateFolder.empty()) {
                line.error = "--simulate-unit= needs a folder";
                return line;
            }
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short to get here and is taken as the project.
            line.error = "unknown option: " + arg;
            return line;
        } else if (!line.projectPath) {
            line.projectPath = arg;
        }
    }
    return line;
}

// The first request found wins, and other options are not checked: "--bogus --help" still prints
// the help.
std::optional<std::string> informationRequest(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--")
            break;
        if (arg == "--version")
            return std::string("vorn-console ") + kVersion + "\n";
        if (arg == "--help" || arg == "-h")
            return std::string(kUsageText) + "\n\n"
                   "Sets up, programs and checks a VORN Hardware unit over the PC's parallel port.\n"
                   "PROJECT.psf is a project file to open at start.\n\n"
                   "Options:\n"
                   "  --simulate-unit        program a simulated unit, fresh for this run, not a real port\n"
                   "  --simulate-unit=DIR    a simulated unit whose flash, clock and set-up are kept in DIR\n"
                   "  -h, --help             show this help and exit\n"
                   "  --version              show the version and exit\n"
                   "  --                     end of the options: what follows is the project\n"
                   "Qt's own options (for example -platform offscreen) are taken as well.\n\n"
                   "The manual page vorn-console(1) tells where the settings are kept and how to reach\n"
                   "the parallel port without root; vornctl(1) is the command-line tool.\n";
    }
    return std::nullopt;
}

}  // namespace vorn
