/*
 * Copies the fake tool to the given path and starts it detached and asleep; the destructor ends it
 * through the process handle kept from the start.
 */
#include "SleepingProcess.h"

#include "TestProgramFolder.h"

#include "platform/WideText.h"

#include <windows.h>

#include <filesystem>

SleepingProcess::SleepingProcess(const std::string& path)
{
    std::filesystem::copy_file(fakeToolPath(), path);
    // Its own environment: asleep, recording nothing.
    const wchar_t environment[] = L"FAKE_TOOL_SLEEP_MS=600000\0";
    // CreateProcessW may write into the command line, so it gets a mutable buffer; the quotes keep
    // a path with spaces one argument.
    std::wstring line = L"\"" + platform::toWide(path) + L"\"";
    line.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(platform::toWide(path).c_str(), line.data(), nullptr, nullptr, FALSE,
                          DETACHED_PROCESS | CREATE_UNICODE_ENVIRONMENT, const_cast<wchar_t*>(environment), nullptr,
                          &startup, &info))
        return;
    ::CloseHandle(info.hThread);
    // While this handle is open, Windows does not give the process id to another process.
    m_handle = info.hProcess;
    m_pid = static_cast<pid_t>(info.dwProcessId);
}

SleepingProcess::~SleepingProcess()
{
    if (m_handle) {
        ::TerminateProcess(m_handle, 1);
        ::WaitForSingleObject(m_handle, INFINITE);
        ::CloseHandle(m_handle);
    }
}
