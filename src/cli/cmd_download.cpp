// Not built yet: each command says so and exits with status 2.
#include "cli/commands.h"

#include <ostream>

namespace vorn::cli {

int cmdCheck(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdCompile(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdDownload(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

int cmdDemo(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

}  // namespace vorn::cli
