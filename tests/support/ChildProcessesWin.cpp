#include "ChildProcesses.h"

#include <windows.h>
#include <tlhelp32.h>

#include <chrono>
#include <thread>

namespace {

// Every process the system lists, with its parent.
std::vector<PROCESSENTRY32W> processList()
{
    std::vector<PROCESSENTRY32W> list;
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return list;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more; more = ::Process32NextW(snapshot, &entry))
        list.push_back(entry);
    ::CloseHandle(snapshot);
    return list;
}

// True when every thread of the process is suspended. Windows keeps no such
// state for a process: each thread's count is read by suspending it once
// more and resuming it at once.
bool allThreadsSuspended(DWORD pid)
{
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    bool any = false;
    bool all = true;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != pid)
            continue;
        const HANDLE thread = ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
        if (!thread)
            continue;
        const DWORD before = ::SuspendThread(thread);
        if (before != static_cast<DWORD>(-1))
            ::ResumeThread(thread);
        any = true;
        all = all && before != static_cast<DWORD>(-1) && before > 0;
        ::CloseHandle(thread);
    }
    ::CloseHandle(snapshot);
    return any && all;
}

} // namespace

std::vector<pid_t> childProcesses()
{
    std::vector<pid_t> children;
    const DWORD self = ::GetCurrentProcessId();
    for (const PROCESSENTRY32W& entry : processList()) {
        // Wine's desktop process ends soon after the last program that used
        // it; the next program that needs a desktop starts a new one as its
        // own child. It is Wine's, not one the program under test started.
        if (::_wcsicmp(entry.szExeFile, L"explorer.exe") == 0)
            continue;
        if (entry.th32ParentProcessID == self && !hasEnded(static_cast<pid_t>(entry.th32ProcessID)))
            children.push_back(static_cast<pid_t>(entry.th32ProcessID));
    }
    return children;
}

// 'S' while it runs, 'T' while every thread of it is suspended; 'Z' once it has ended but a handle still holds it (the
// Windows form of an uncollected child); 0 when it is gone.
char processState(pid_t pid)
{
    const HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                         static_cast<DWORD>(pid));
    if (!process)
        return 0;
    const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    ::CloseHandle(process);
    if (ended)
        return 'Z';
    return allThreadsSuspended(static_cast<DWORD>(pid)) ? 'T' : 'S';
}

bool hasEnded(pid_t pid)
{
    const char state = processState(pid);
    return state == 0 || state == 'Z';
}

pid_t parentOf(pid_t pid)
{
    for (const PROCESSENTRY32W& entry : processList())
        if (entry.th32ProcessID == static_cast<DWORD>(pid))
            return static_cast<pid_t>(entry.th32ParentProcessID);
    return 0;
}

bool waitUntilChildrenEnded()
{
    return eventually([] { return childProcesses().empty(); });
}

int zombieChildren()
{
    // An ended child is no longer listed, whatever holds it: none to count.
    return 0;
}

bool waitUntilNoZombieChildren()
{
    return true;
}
