#include "base/interrupt.h"

#include <signal.h>

#include <csignal>

namespace vorn {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

// Ctrl+C, and the requests to end that kill, systemd and a closing
// terminal send: each stops the work as cleanly as Ctrl+C.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void onInterrupt(int signal)
{
    g_interrupted = signal;
}

}  // namespace

bool installInterruptHandler()
{
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // The handler serves once: a second signal finds the default action and
    // ends the program. Interrupted system calls go on.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    bool interruptInstalled = false;
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kStopSignals) {
        // A signal that is ignored (Ctrl+C for a program started in the
        // background, SIGHUP under nohup) stays ignored.
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signal, &action, nullptr) != 0)
            continue;
        sigaddset(&set, signal);
        interruptInstalled = interruptInstalled || signal == SIGINT;
    }
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    return interruptInstalled;
}

bool interruptRequested()
{
    return g_interrupted != 0;
}

const char* interruptName()
{
    switch (g_interrupted) {
    case SIGTERM:
        return "SIGTERM";
    case SIGHUP:
        return "SIGHUP";
    default:
        return "Ctrl+C";
    }
}

}  // namespace vorn
