// The one way tests run a program, vornctl above all: an argument vector (no
// shell, so any byte may stand in a name), output collected from files, a
// run that hangs ended after a minute.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vorn::test {

struct ProgramRun {
    int status = -1;  // exit status, or -1 when the program was ended by a signal
    int signal = 0;   // the signal that ended it
    std::string out, err;
};

struct RunOptions {
    // Starts the program with a Ctrl+C already waiting (blocked and pending),
    // so that it arrives the moment the program unblocks it.
    bool interruptPending = false;
    // The same with another signal (SIGTERM, SIGHUP); 0: none.
    int pendingSignal = 0;
    // Changes to the environment: "NAME=value" sets, a bare "NAME" removes.
    std::vector<std::string> env;
    // Standard error goes into out, in the order the program wrote.
    bool errIntoOut = false;
    // Standard input; /dev/null when empty.
    std::string input;
    // A limit on the address space, in MiB; 0: none.
    long addressSpaceMiB = 0;
    // A run still going after this many seconds is ended (SIGALRM).
    unsigned timeoutSeconds = 60;
};

// A program started and not yet waited for.
struct StartedProgram {
    pid_t pid = -1;
    std::string outName, errName;
};

inline std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline StartedProgram startProgram(const std::vector<std::string>& argv, const RunOptions& options = {})
{
    StartedProgram started;
    char outName[] = "/tmp/vorn-run-out-XXXXXX";
    char errName[] = "/tmp/vorn-run-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    if (outFd < 0 || errFd < 0)
        return started;
    started.outName = outName;
    started.errName = errName;
    started.pid = ::fork();
    if (started.pid == 0) {
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(options.errIntoOut ? outFd : errFd, STDERR_FILENO);
        const int in = ::open(options.input.empty() ? "/dev/null" : options.input.c_str(), O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        for (const std::string& e : options.env) {
            const auto eq = e.find('=');
            if (eq == std::string::npos)
                ::unsetenv(e.c_str());
            else
                ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        if (options.addressSpaceMiB > 0) {
            const rlim_t bytes = static_cast<rlim_t>(options.addressSpaceMiB) << 20;
            const rlimit limit{bytes, bytes};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (options.interruptPending || options.pendingSignal != 0) {
            const int sig = options.interruptPending ? SIGINT : options.pendingSignal;
            sigset_t set;
            sigemptyset(&set);
            sigaddset(&set, sig);
            ::sigprocmask(SIG_BLOCK, &set, nullptr);
            ::signal(sig, SIG_DFL);
            ::raise(sig);
        }
        ::alarm(options.timeoutSeconds);  // outlives exec: the program's own limit
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(outFd);
    ::close(errFd);
    return started;
}

inline ProgramRun finishProgram(const StartedProgram& started)
{
    ProgramRun run;
    int raw = 0;
    if (started.pid > 0 && ::waitpid(started.pid, &raw, 0) == started.pid) {
        if (WIFEXITED(raw))
            run.status = WEXITSTATUS(raw);
        else if (WIFSIGNALED(raw))
            run.signal = WTERMSIG(raw);
    }
    if (!started.outName.empty()) {
        run.out = readWhole(started.outName);
        run.err = readWhole(started.errName);
        ::unlink(started.outName.c_str());
        ::unlink(started.errName.c_str());
    }
    return run;
}

inline ProgramRun runProgram(const std::vector<std::string>& argv, const RunOptions& options = {})
{
    return finishProgram(startProgram(argv, options));
}

// The words of an argument line split at blanks, for tests whose paths hold
// none: no quoting, no shell.
inline std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> all;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        all.push_back(w);
    return all;
}

#ifdef VORNCTL_PATH
// vornctl with these arguments.
inline ProgramRun vornctl(std::vector<std::string> args, const RunOptions& options = {})
{
    args.insert(args.begin(), VORNCTL_PATH);
    return runProgram(args, options);
}

#endif

}  // namespace vorn::test
