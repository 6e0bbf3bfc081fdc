// Runs the built vornctl through the shell with an argument line (paths
// without blanks), standard output and error together. A run that hangs is
// ended after 60 s and shows as status 124.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vorn::test {

struct CliRun {
    int status = -1;
    std::string out;
};

inline CliRun vornctl(const std::string& arguments)
{
    CliRun r;
    const std::string command = "timeout 60 " + std::string(VORNCTL_PATH) + " " + arguments + " 2>&1";
    std::FILE* p = popen(command.c_str(), "r");
    if (!p)
        return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

}  // namespace vorn::test
