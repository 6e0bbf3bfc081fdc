// Not built yet: each command says so and exits with status 2.
#include "cli/commands.h"

#include <ostream>

namespace vorn::cli {

int cmdShow(const Args&, std::ostream&, std::ostream& err)
{
    err << "vornctl: this command is not available yet\n";
    return 2;
}

}  // namespace vorn::cli
