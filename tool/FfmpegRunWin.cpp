#include "FfmpegRun.h"

#include "StopSignal.h"
#include "SystemErrorText.h"
#include "ToolError.h"
#include "WindowsCommandLine.h"

#include "platform/WideText.h"

#include <windows.h>

#include <vector>

// No fd 3 to inherit: the progress output comes on FFmpeg's standard output.
const char* const kProgressTarget = "pipe:1";

namespace {

// How long the loop sleeps when neither pipe had anything; a stop request
// wakes it at once.
constexpr DWORD kIdleWaitMs = 20;

class Pipe {
public:
    Pipe()
    {
        if (!::CreatePipe(&m_read, &m_write, nullptr, 0))
            throw ToolError(ExitConversionFailed, "cannot create a pipe: " + systemErrorText(::GetLastError()));
        // Only the write end goes to FFmpeg.
        ::SetHandleInformation(m_write, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    ~Pipe()
    {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    HANDLE writeEnd() const { return m_write; }
    bool isOpen() const { return m_read != nullptr; }
    void closeWrite()
    {
        if (m_write)
            ::CloseHandle(m_write);
        m_write = nullptr;
    }
    void closeRead()
    {
        if (m_read)
            ::CloseHandle(m_read);
        m_read = nullptr;
    }

    // Hands over what is there without waiting; false when nothing was.
    // Closes the pipe at its end.
    bool drain(LineSplitter& lines)
    {
        bool any = false;
        char buffer[4096];
        while (m_read) {
            DWORD available = 0;
            if (!::PeekNamedPipe(m_read, nullptr, 0, nullptr, &available, nullptr)) {
                lines.finish();
                closeRead();
                return true;
            }
            if (available == 0)
                return any;
            DWORD got = 0;
            const DWORD wanted = available < sizeof buffer ? available : static_cast<DWORD>(sizeof buffer);
            if (!::ReadFile(m_read, buffer, wanted, &got, nullptr)) {
                lines.finish();
                closeRead();
                return true;
            }
            lines.feed(buffer, got);
            any = true;
        }
        return any;
    }

private:
    HANDLE m_read = nullptr;
    HANDLE m_write = nullptr;
};

class Process {
public:
    explicit Process(HANDLE handle)
        : m_handle(handle) {}
    ~Process()
    {
        if (m_handle) {
            kill();
            ::WaitForSingleObject(m_handle, INFINITE);
            ::CloseHandle(m_handle);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    HANDLE handle() const { return m_handle; }
    void kill() { ::TerminateProcess(m_handle, 1); }
    int exitCode() const
    {
        DWORD code = 0;
        return ::GetExitCodeProcess(m_handle, &code) ? static_cast<int>(code) : -1;
    }

private:
    HANDLE m_handle;
};

HANDLE startFfmpeg(const std::string& program, const std::vector<std::string>& arguments, Pipe& log, Pipe& progress)
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE input = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                 OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input == INVALID_HANDLE_VALUE ? nullptr : input;
    startup.hStdOutput = progress.writeEnd();
    startup.hStdError = log.writeEnd();

    std::vector<std::string> all = {program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::wstring line = platform::toWide(windowsCommandLine(all));
    line.push_back(L'\0');
    PROCESS_INFORMATION info{};
    // Only the handles above are inheritable here: the tool's own standard
    // handles were made private when it started.
    const BOOL started = ::CreateProcessW(platform::toWide(program).c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &info);
    const DWORD error = ::GetLastError();
    if (input != INVALID_HANDLE_VALUE)
        ::CloseHandle(input);
    log.closeWrite();
    progress.closeWrite();
    if (!started)
        throw ToolError(ExitConversionFailed, "cannot start " + program + ": " + systemErrorText(error));
    ::CloseHandle(info.hThread);
    return info.hProcess;
}

} // namespace

RunOutcome runFfmpeg(const std::string& program, const std::vector<std::string>& arguments, LineSplitter& logLines,
                     LineSplitter& progressLines)
{
    Pipe log;
    Pipe progress;
    Process ffmpeg(startFfmpeg(program, arguments, log, progress));
    const HANDLE stop = static_cast<HANDLE>(stopSignal::stopEvent());

    while (log.isOpen() || progress.isOpen()) {
        if (stopSignal::requested())
            break;
        const bool logMoved = log.drain(logLines);
        const bool progressMoved = progress.drain(progressLines);
        // Anonymous pipes cannot be waited on: look again shortly, or at
        // once when a stop is asked for.
        if (!logMoved && !progressMoved && stop)
            ::WaitForSingleObject(stop, kIdleWaitMs);
        else if (!logMoved && !progressMoved)
            ::Sleep(kIdleWaitMs);
    }

    RunOutcome outcome;
    if (!stopSignal::requested()) {
        const HANDLE waits[2] = {ffmpeg.handle(), stop};
        ::WaitForMultipleObjects(stop ? 2 : 1, waits, FALSE, INFINITE);
    }
    if (stopSignal::requested()) {
        ffmpeg.kill();
        ::WaitForSingleObject(ffmpeg.handle(), INFINITE);
        outcome.stopped = true;
        return outcome;
    }
    outcome.exitCode = ffmpeg.exitCode();
    return outcome;
}
