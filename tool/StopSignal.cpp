/*
 * Records a stop signal in a flag and writes to a pipe, so a waiting poll() wakes too; until
 * install() has run, wakeFd() is -1.
 */
#include "StopSignal.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace stopSignal {

namespace {

volatile sig_atomic_t g_signal = 0;
int g_wakePipe[2] = {-1, -1};

void onStop(int signalNumber)
{
    g_signal = signalNumber;
    if (g_wakePipe[1] >= 0) {
        const char byte = 1;
        // The pipe is non-blocking, so a full one cannot hang the handler; the bytes already in it
        // keep it readable.
        [[maybe_unused]] const ssize_t ignored = write(g_wakePipe[1], &byte, 1);
    }
}

} // namespace

void install()
{
    std::signal(SIGPIPE, SIG_IGN);
    if (g_wakePipe[0] < 0 && pipe2(g_wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        g_wakePipe[0] = g_wakePipe[1] = -1;

    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: a blocking call returns at once
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool requested()
{
    return g_signal != 0;
}

int wakeFd()
{
    return g_wakePipe[0];
}

int signalNumber()
{
    return g_signal;
}

} // namespace stopSignal
