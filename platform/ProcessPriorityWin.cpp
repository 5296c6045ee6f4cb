/*
 * Moves a running process, given by its id, into the below-normal priority class and reports
 * whether Windows accepted the change.
 */
#include "ProcessPriority.h"

#include <windows.h>

namespace platform {

bool lowerProcessPriority(std::int64_t processId)
{
    const HANDLE process = ::OpenProcess(PROCESS_SET_INFORMATION, FALSE, static_cast<DWORD>(processId));
    if (!process)
        return false;
    const bool lowered = ::SetPriorityClass(process, BELOW_NORMAL_PRIORITY_CLASS) != 0;
    ::CloseHandle(process);
    return lowered;
}

} // namespace platform
