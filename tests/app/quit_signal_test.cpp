// SIGTERM and SIGINT end the process promptly whatever the frame loop is doing: a loop that looks at the
// flag ends itself; one stuck in a long frame is ended by the watchdog; a second signal ends it at once.
// Each case runs in a child process, which the signal is for.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "app/quit_signal.hpp"

namespace {

enum class Loop { Polite, Stuck };

struct Ended {
    int status;
    double seconds;  ///< from the signal to the exit
};

/// Runs a child that installs the handlers with the watchdog's `grace` and loops, tells the parent it is ready,
/// and is sent `signals`.
Ended runChild(Loop loop, int signal, int signals, double grace) {
    int ready[2];
    if (pipe(ready) != 0) return {-1, 0};
    const pid_t child = fork();
    if (child == 0) {
        alarm(8);  // a watchdog that failed would leave the child for SIGALRM, not hang the suite
        app::installQuitOnSignal(grace);
        // The stuck loop holds the signals until it waits, so one sent before it gets there is not missed.
        sigset_t quit, waiting;
        sigemptyset(&quit);
        sigaddset(&quit, SIGTERM);
        sigaddset(&quit, SIGINT);
        if (loop == Loop::Stuck) sigprocmask(SIG_BLOCK, &quit, &waiting);
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        for (;;) {
            if (loop == Loop::Stuck) {
                sigsuspend(&waiting);  // a frame that never ends; it says when a signal has come and gone
                (void)!write(ready[1], &byte, 1);
            } else {
                if (app::quitSignalled()) _exit(128 + app::quitSignal());
                usleep(1000);  // a frame's work
            }
        }
    }
    close(ready[1]);  // a child that dies early ends the reads below instead of leaving them waiting
    char byte = 0;
    (void)!read(ready[0], &byte, 1);
    const auto sent = std::chrono::steady_clock::now();
    for (int i = 0; i < signals; ++i) {
        kill(child, signal);
        if (i + 1 < signals) (void)!read(ready[0], &byte, 1);  // the first one handled, the next is a second
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    return {status, std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count()};
}

TEST(QuitOnSignal, EndsTheProcessWithinTheGraceWhateverTheLoopDoes) {
    // Where the exit must come from the loop or from a second signal, the watchdog is given a long grace: an exit
    // well before it cannot be the watchdog's, however slowly a loaded machine schedules the child.
    constexpr double kLongGrace = 4;
    constexpr double kPrompt = 1.5;  // seconds; the exit itself takes a few milliseconds on an idle machine
    struct Case {
        const char* what;
        Loop loop;
        int signal;
        int signals;
        double grace;
        double atLeast, atMost;  // seconds from the first signal
    };
    const Case cases[] = {
        {"SIGTERM, loop looks at the flag", Loop::Polite, SIGTERM, 1, kLongGrace, 0, kPrompt},
        {"SIGINT, loop looks at the flag", Loop::Polite, SIGINT, 1, kLongGrace, 0, kPrompt},
        {"SIGTERM, stuck in a long frame: the watchdog, after the grace", Loop::Stuck, SIGTERM, 1,
         app::kQuitGraceSeconds, app::kQuitGraceSeconds, app::kQuitGraceSeconds + 0.4},
        {"SIGINT twice, stuck: the second one, without waiting for the grace", Loop::Stuck, SIGINT, 2, kLongGrace, 0,
         kPrompt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Ended e = runChild(c.loop, c.signal, c.signals, c.grace);
        ASSERT_TRUE(WIFEXITED(e.status)) << "ended by signal " << (WIFSIGNALED(e.status) ? WTERMSIG(e.status) : 0);
        EXPECT_EQ(WEXITSTATUS(e.status), 128 + c.signal);
        EXPECT_GE(e.seconds, c.atLeast);
        EXPECT_LT(e.seconds, c.atMost);
    }
}

}  // namespace
