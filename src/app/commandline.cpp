#include "app/commandline.h"

#include <string_view>

namespace vorn {

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    constexpr std::string_view kSimulate = "--simulate-unit";
    CommandLine line;
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && arg == kSimulate) {
            line.simulateUnit = true;
        } else if (options && arg.starts_with(std::string(kSimulate) + "=")) {
            line.simulateUnit = true;
            line.simulateFolder = arg.substr(kSimulate.size() + 1);
            if (line.simulateFolder.empty()) {
                line.error = "--simulate-unit= needs a folder";
                return line;
            }
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            line.error = "unknown option: " + arg;
            return line;
        } else if (!line.projectPath) {
            line.projectPath = arg;
        }
    }
    return line;
}

}  // namespace vorn
