/*
 * Turns SIGINT and SIGTERM into a flag that loops can test and a byte in a pipe that wakes a poll.
 */
#include "engine/harness/ExitSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

namespace {
volatile sig_atomic_t g_signal = 0;
int g_pipe[2] = {-1, -1};

void onSignal(int sig) {
    // The write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    g_signal = sig;
    if (g_pipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(g_pipe[1], &byte, 1);
    }
    errno = saved;
}
}  // namespace

void ExitSignals::install() {
    if (g_pipe[0] >= 0) return;
    // Non-blocking, so the handler cannot hang on a full pipe.
    if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) g_pipe[0] = g_pipe[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: a blocking read returns so the loop can see the request
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool ExitSignals::requested() { return g_signal != 0; }

int ExitSignals::signalNumber() { return g_signal; }

int ExitSignals::wakeFd() { return g_pipe[0]; }

}  // namespace eng
