#include "base/interrupt.h"

#include <signal.h>

#include <csignal>

namespace vorn {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void onInterrupt(int)
{
    g_interrupted = 1;
}

}  // namespace

bool installInterruptHandler()
{
    struct sigaction old {};
    if (::sigaction(SIGINT, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
        return false;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    // The handler serves once: a second Ctrl+C finds the default action and
    // ends the program. Interrupted system calls go on.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    if (::sigaction(SIGINT, &action, nullptr) != 0)
        return false;
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    return true;
}

bool interruptRequested()
{
    return g_interrupted != 0;
}

}  // namespace vorn
