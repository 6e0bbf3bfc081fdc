// Not built yet: each command says so and exits with status 2.
#include "cli/commands.h"

#include <ostream>

namespace vorn::cli {

int cmdStatus(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdDetect(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdClock(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdErase(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdDump(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdPlay(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdStop(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdInitDecoder(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

const char* portOptionsHelp()
{
    return "";
}

}  // namespace vorn::cli
