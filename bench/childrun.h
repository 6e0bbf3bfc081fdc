// One run of a program as a child, output to /dev/null: its exit status,
// CPU time (user and system) and peak resident memory, from wait4.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vorn::bench {

struct ChildCost {
    int status = -1;
    double cpuSeconds = 0;
    double peakMB = 0;  // maximum resident set, MB
};

// env: "NAME=value" set in the child.
inline ChildCost runChild(const std::vector<std::string>& argv, const std::vector<std::string>& env = {})
{
    ChildCost cost;
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    rusage ru{};
    if (pid < 0 || ::wait4(pid, &status, 0, &ru) != pid)
        return cost;
    cost.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    cost.cpuSeconds = double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                      double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
    cost.peakMB = double(ru.ru_maxrss) / 1024.0;
    return cost;
}

}  // namespace vorn::bench
