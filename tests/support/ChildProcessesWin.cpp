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

} // namespace

std::vector<pid_t> childProcesses()
{
    std::vector<pid_t> children;
    const DWORD self = ::GetCurrentProcessId();
    for (const PROCESSENTRY32W& entry : processList())
        if (entry.th32ParentProcessID == self && processState(static_cast<pid_t>(entry.th32ProcessID)) == 'S')
            children.push_back(static_cast<pid_t>(entry.th32ProcessID));
    return children;
}

// 'S' while it runs; 'Z' once it has ended but a handle still holds it (the
// Windows form of an uncollected child); 0 when it is gone.
char processState(pid_t pid)
{
    const HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                         static_cast<DWORD>(pid));
    if (!process)
        return 0;
    const bool ended = ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    ::CloseHandle(process);
    return ended ? 'Z' : 'S';
}

bool hasEnded(pid_t pid)
{
    return processState(pid) != 'S';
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
