// The console's Ctrl+C and Ctrl+Break on Windows: the handler runs on a
// thread of the system's and posts to the event loop.
#include "Interrupts.h"

#include <QMetaObject>

#include <atomic>
#include <windows.h>

namespace {

std::atomic<Interrupts*> g_listener{nullptr};

BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (Interrupts* listener = g_listener.load())
        QMetaObject::invokeMethod(listener, &Interrupts::interrupted, Qt::QueuedConnection);
    return TRUE;
}

} // namespace

struct Interrupts::State {};

Interrupts::Interrupts(QObject* parent)
    : QObject(parent)
    , m_state(nullptr)
{
    g_listener.store(this);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

Interrupts::~Interrupts()
{
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    g_listener.store(nullptr);
}
