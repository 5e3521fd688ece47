#include "platform/StopSignals.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace orv {

namespace {

// Time the game has to end by itself after a stop signal.
constexpr unsigned kGraceSeconds = 10;

volatile std::sig_atomic_t stopAsked = 0;

void onGraceOver(int) {
    _exit(0);
}

void onStop(int) {
    if (stopAsked) return;
    stopAsked = 1;
    std::signal(SIGALRM, onGraceOver);
    alarm(kGraceSeconds);
}

}  // namespace

void catchStopSignals() {
    for (const int stop : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        sigaction(stop, nullptr, &action);
        // A signal the game was started to ignore (Ctrl+C for a job in the background) stays so.
        if (action.sa_handler == SIG_IGN) continue;
        action.sa_handler = onStop;
        action.sa_flags = 0;
        sigemptyset(&action.sa_mask);
        sigaction(stop, &action, nullptr);
    }
}

bool stopSignalled() {
    return stopAsked != 0;
}

}  // namespace orv
