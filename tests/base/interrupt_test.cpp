// Ctrl+C as a request: the first sets the flag, the second ends the program.
// Each case runs in a child process, whose signal handling it may change.
#include "base/interrupt.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace vorn {
namespace {

// Runs body in a child; returns the raw wait status. The child reports by its
// exit status; a signal that ends it shows in the wait status.
template <class Body>
int inChild(Body body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int raw = 0;
    ::waitpid(pid, &raw, 0);
    return raw;
}

TEST(Interrupt, FirstCtrlCAsksSecondEndsAtOnce)
{
    int raw = inChild([] {
        if (!installInterruptHandler() || interruptRequested())
            return 10;
        ::raise(SIGINT);
        if (!interruptRequested())
            return 11;
        ::raise(SIGINT);
        return 12;  // not reached: the second one ends the program
    });
    EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == SIGINT) << "wait status " << raw;
}

TEST(Interrupt, ABlockedCtrlCArrivesWhenInstalledAndAnIgnoredOneStaysIgnored)
{
    int raw = inChild([] {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGINT);
        ::sigprocmask(SIG_BLOCK, &set, nullptr);
        ::raise(SIGINT);  // waits, blocked
        return installInterruptHandler() && interruptRequested() ? 0 : 1;
    });
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "wait status " << raw;

    raw = inChild([] {
        ::signal(SIGINT, SIG_IGN);  // started in the background
        if (installInterruptHandler())
            return 1;
        ::raise(SIGINT);
        return interruptRequested() ? 2 : 0;
    });
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "wait status " << raw;
}

// kill, systemd and a closing terminal ask with SIGTERM or SIGHUP: each is
// taken as Ctrl+C is, and named; one that is ignored (nohup) stays ignored.
TEST(Interrupt, TermAndHangUpAskAsCtrlCDoes)
{
    for (int sig : {SIGTERM, SIGHUP}) {
        int raw = inChild([sig] {
            if (!installInterruptHandler())
                return 10;
            ::raise(sig);
            if (!interruptRequested())
                return 11;
            if (std::string(interruptName()) != (sig == SIGTERM ? "SIGTERM" : "SIGHUP"))
                return 12;
            ::raise(sig);
            return 13;  // not reached: the second one ends the program
        });
        EXPECT_TRUE(WIFSIGNALED(raw) && WTERMSIG(raw) == sig) << "signal " << sig << ", wait status " << raw;
    }
    int raw = inChild([] {
        ::signal(SIGHUP, SIG_IGN);
        if (!installInterruptHandler())
            return 1;
        ::raise(SIGHUP);
        return interruptRequested() ? 2 : 0;
    });
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "wait status " << raw;
}

}  // namespace
}  // namespace vorn
