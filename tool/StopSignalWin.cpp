#include "StopSignal.h"

#include "platform/ToolStopEvent.h"
#include "platform/WideText.h"

#include <windows.h>

#include <csignal>

namespace stopSignal {

namespace {

HANDLE g_event = nullptr;

BOOL WINAPI onConsoleControl(DWORD type)
{
    if (type == CTRL_C_EVENT || type == CTRL_BREAK_EVENT || type == CTRL_CLOSE_EVENT) {
        ::SetEvent(g_event);
        return TRUE;
    }
    return FALSE;
}

} // namespace

void install()
{
    if (g_event)
        return;
    // The converter made the event before this process ran; started by
    // anyone else, the tool has a private one that only the console sets.
    const std::wstring name = platform::toWide(platform::toolStopEventName(::GetCurrentProcessId()));
    g_event = ::OpenEventW(SYNCHRONIZE | EVENT_MODIFY_STATE, FALSE, name.c_str());
    if (!g_event)
        g_event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ::SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

bool requested()
{
    return g_event && ::WaitForSingleObject(g_event, 0) == WAIT_OBJECT_0;
}

int wakeFd()
{
    return -1;
}

int signalNumber()
{
    return requested() ? SIGTERM : 0;
}

void* stopEvent()
{
    return g_event;
}

} // namespace stopSignal
