// Runs a program with an argument vector (no shell, so any byte may stand in
// a name) and collects its exit status and output.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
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
};

inline std::string readWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline ProgramRun runProgram(const std::vector<std::string>& argv, RunOptions options = {})
{
    ProgramRun run;
    char outName[] = "/tmp/vorn-run-out-XXXXXX";
    char errName[] = "/tmp/vorn-run-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    if (outFd < 0 || errFd < 0)
        return run;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outFd, STDOUT_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_RDONLY);
        ::dup2(devNull, STDIN_FILENO);
        if (options.interruptPending || options.pendingSignal != 0) {
            const int sig = options.interruptPending ? SIGINT : options.pendingSignal;
            sigset_t set;
            sigemptyset(&set);
            sigaddset(&set, sig);
            ::sigprocmask(SIG_BLOCK, &set, nullptr);
            ::signal(sig, SIG_DFL);
            ::raise(sig);
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int raw = 0;
    if (pid > 0)
        ::waitpid(pid, &raw, 0);
    if (pid > 0 && WIFEXITED(raw))
        run.status = WEXITSTATUS(raw);
    else if (pid > 0 && WIFSIGNALED(raw))
        run.signal = WTERMSIG(raw);
    ::close(outFd);
    ::close(errFd);
    run.out = readWhole(outName);
    run.err = readWhole(errName);
    ::unlink(outName);
    ::unlink(errName);
    return run;
}

}  // namespace vorn::test
