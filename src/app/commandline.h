// The desktop program's command line:
//   vorn-console [--simulate-unit[=DIR]] [PROJECT.psf]
// The first argument that is not an option is the project to open at start.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn {

inline constexpr const char* kUsageText = "usage: vorn-console [--simulate-unit[=DIR]] [PROJECT.psf]";

struct CommandLine {
    bool simulateUnit = false;        // program the simulated unit, not a real port
    std::string simulateFolder;       // where the simulated unit keeps its state (empty: none)
    std::optional<std::string> projectPath;
    std::string error;                // not empty: the command line was refused
};

// args: the arguments after the program's name (Qt's own options removed).
// "--" ends the options; an unknown option is refused.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// What --help (or -h) and --version ask for, when one of them comes before
// "--": the text to print, before any window or display is needed. Nothing
// when neither is given.
std::optional<std::string> informationRequest(const std::vector<std::string>& args);

}  // namespace vorn
