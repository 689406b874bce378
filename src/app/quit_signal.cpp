#include "app/quit_signal.hpp"

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace app {

namespace {

std::atomic<int> g_signal{0};
int g_wakePipe[2] = {-1, -1};
int g_graceMilliseconds = int(kQuitGraceSeconds * 1000);

extern "C" void onQuitSignal(int signal) {
    // Only async-signal-safe calls here.
    int expected = 0;
    if (!g_signal.compare_exchange_strong(expected, signal)) _exit(128 + signal);  // asked twice: now
    const char byte = 1;
    if (g_wakePipe[1] >= 0) (void)!write(g_wakePipe[1], &byte, 1);
}

/// Waits for a signal, then gives the frame loop its grace before ending the process itself.
void watchdog() {
    char byte = 0;
    while (read(g_wakePipe[0], &byte, 1) < 0) {
    }
    pollfd none{-1, 0, 0};
    poll(&none, 0, g_graceMilliseconds);
    _exit(128 + g_signal.load());
}

}  // namespace

void installQuitOnSignal(double graceSeconds) {
#ifdef __EMSCRIPTEN__
    return;  // a page has no signals, and no threads to watch with
#endif
    if (g_wakePipe[0] >= 0) return;
    g_graceMilliseconds = int(graceSeconds * 1000);
    if (pipe(g_wakePipe) != 0) g_wakePipe[0] = g_wakePipe[1] = -1;
    if (g_wakePipe[0] >= 0) {
        // The watchdog never takes the signals itself, so a thread waiting in a system call still sees them.
        sigset_t quit, previous;
        sigemptyset(&quit);
        sigaddset(&quit, SIGTERM);
        sigaddset(&quit, SIGINT);
        pthread_sigmask(SIG_BLOCK, &quit, &previous);
        std::thread(watchdog).detach();
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitSignalled() { return g_signal.load() != 0; }

int quitSignal() { return g_signal.load(); }

}  // namespace app
