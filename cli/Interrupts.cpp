/*
 * Turns SIGINT and SIGTERM into a Qt signal through a socket pair. The handler writes a byte to
 * one end; a notifier on the other wakes the event loop, which reads it and emits. The pair must
 * exist before the handlers are installed and outlast them.
 */
#include "Interrupts.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler's end of the pipe: a signal handler may only write.
int g_writeEnd = -1;

void onSignal(int)
{
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

struct Interrupts::State {
    int fds[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
};

Interrupts::Interrupts(QObject* parent)
    : QObject(parent)
    , m_state(new State)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_state->fds) != 0)
        return;
    g_writeEnd = m_state->fds[1];
    m_state->notifier = new QSocketNotifier(m_state->fds[0], QSocketNotifier::Read, this);
    connect(m_state->notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        bool heard = false;
        // Reads until the non-blocking socket is empty, so several waiting bytes give one
        // emission.
        while (::read(m_state->fds[0], bytes, sizeof bytes) > 0)
            heard = true;
        if (heard)
            emit interrupted();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &m_state->oldInt);
    ::sigaction(SIGTERM, &action, &m_state->oldTerm);
}

Interrupts::~Interrupts()
{
    // Still -1 if socketpair failed, and then no handler was installed.
    if (m_state->fds[0] >= 0) {
        ::sigaction(SIGINT, &m_state->oldInt, nullptr);
        ::sigaction(SIGTERM, &m_state->oldTerm, nullptr);
        g_writeEnd = -1;
        ::close(m_state->fds[0]);
        ::close(m_state->fds[1]);
    }
    delete m_state;
}
