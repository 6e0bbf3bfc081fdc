// vornctl with an argument line split at blanks (so its paths hold none),
// standard output and error together, through the one runner.
#pragma once

#include "support/runprogram.h"

#include <string>

namespace vorn::test {

using CliRun = ProgramRun;

inline CliRun vornctl(const std::string& line)
{
    RunOptions options;
    options.errIntoOut = true;
    return vornctl(words(line), options);
}

}  // namespace vorn::test
