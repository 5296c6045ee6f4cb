// SetSuspendState and ExitWindowsEx, both with the shutdown privilege
// enabled in the process's token first.
#include "SystemPower.h"

#include <windows.h>

#include <powrprof.h>

namespace {

bool enableShutdownPrivilege()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return false;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    bool enabled = LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &privileges.Privileges[0].Luid) != FALSE;
    if (enabled) {
        // Succeeds also when the privilege is not held: only the last error tells.
        enabled = AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) != FALSE
                  && GetLastError() == ERROR_SUCCESS;
    }
    CloseHandle(token);
    return enabled;
}

} // namespace

bool SystemPower::request(PowerAction action)
{
    if (action == PowerAction::None)
        return true;
#ifdef REELSHIFT_TEST_BUILD
    // A build made for the tests never puts the machine to sleep or shuts it down.
    return false;
#else
    if (!enableShutdownPrivilege())
        return false;
    if (action == PowerAction::Sleep)
        return SetSuspendState(FALSE, FALSE, FALSE) != FALSE;
    return ExitWindowsEx(EWX_POWEROFF, SHTDN_REASON_MAJOR_OTHER | SHTDN_REASON_MINOR_OTHER
                                           | SHTDN_REASON_FLAG_PLANNED) != FALSE;
#endif
}
