#include "tools/session_io/stop_signal.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace session_io {

namespace {

volatile std::sig_atomic_t g_signal = 0;

void onStop(int signal) { g_signal = signal; }

}  // namespace

void installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read of standard input that waits for the next line returns at once.
    action.sa_flags = 0;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int stopSignal() { return g_signal; }

void reraiseStopSignal() {
    const int signal = g_signal;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

}  // namespace session_io
