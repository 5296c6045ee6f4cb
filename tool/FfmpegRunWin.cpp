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

std::vector<std::string> heldGate()
{
    return {};
}

namespace {

// How often the pipes are looked at while FFmpeg runs; its end or a stop
// request wakes the loop at once.
constexpr DWORD kPollMs = 20;
// Room for FFmpeg's opening log between two looks.
constexpr DWORD kPipeBufferBytes = 64 * 1024;

class Pipe {
public:
    Pipe()
    {
        if (!::CreatePipe(&m_read, &m_write, nullptr, kPipeBufferBytes))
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

    // Hands over what is there without waiting. Closes the pipe at its end.
    void drain(LineSplitter& lines)
    {
        char buffer[4096];
        while (m_read) {
            DWORD available = 0;
            if (!::PeekNamedPipe(m_read, nullptr, 0, nullptr, &available, nullptr)) {
                close(lines);
                return;
            }
            if (available == 0)
                return;
            DWORD got = 0;
            const DWORD wanted = available < sizeof buffer ? available : static_cast<DWORD>(sizeof buffer);
            if (!::ReadFile(m_read, buffer, wanted, &got, nullptr)) {
                close(lines);
                return;
            }
            lines.feed(buffer, got);
        }
    }

    // Hands over a last line without an end and stops reading.
    void close(LineSplitter& lines)
    {
        if (m_read)
            lines.finish();
        closeRead();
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
    // Detached: no console window, and no console host holding the pipes.
    // FFmpeg runs at the tool's own priority class, named here: not every
    // system hands a lowered class on by itself.
    const DWORD flags = CREATE_NO_WINDOW | ::GetPriorityClass(::GetCurrentProcess());
    const BOOL started = ::CreateProcessW(platform::toWide(program).c_str(), line.data(), nullptr, nullptr, TRUE,
                                          flags, nullptr, nullptr, &startup, &info);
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
                     LineSplitter& progressLines, const std::function<void()>& started)
{
    Pipe log;
    Pipe progress;
    Process ffmpeg(startFfmpeg(program, arguments, log, progress));
    if (started)
        started();
    const HANDLE stop = static_cast<HANDLE>(stopSignal::stopEvent());

    // The run ends with FFmpeg itself, not with its pipes: a process it starts
    // may inherit them and hold them open for its own life (under Wine, the
    // desktop process FFmpeg's libraries start does).
    const HANDLE waits[2] = {ffmpeg.handle(), stop};
    bool running = true;
    while (running && !stopSignal::requested()) {
        log.drain(logLines);
        progress.drain(progressLines);
        const DWORD woke = ::WaitForMultipleObjects(stop ? 2 : 1, waits, FALSE, kPollMs);
        if (woke == WAIT_FAILED)
            ffmpeg.kill(); // cannot be followed: end it rather than wait blind
        if (woke == WAIT_OBJECT_0 || woke == WAIT_FAILED)
            running = false;
    }

    RunOutcome outcome;
    if (stopSignal::requested()) {
        ffmpeg.kill();
        ::WaitForSingleObject(ffmpeg.handle(), INFINITE);
        outcome.stopped = true;
        return outcome;
    }
    // Everything it wrote is in the pipes by now.
    log.drain(logLines);
    progress.drain(progressLines);
    log.close(logLines);
    progress.close(progressLines);
    ::WaitForSingleObject(ffmpeg.handle(), INFINITE);
    outcome.exitCode = ffmpeg.exitCode();
    return outcome;
}

// The static FFmpeg starts in a few milliseconds: nothing to gain by starting
// it ahead, so nothing holds it back.
struct HeldFfmpeg::Held {
    std::string program;
    std::vector<std::string> arguments;
};

HeldFfmpeg::HeldFfmpeg(const std::string& program, const std::vector<std::string>& arguments)
    : m_held(new Held{program, arguments})
{
}

HeldFfmpeg::~HeldFfmpeg() = default;

RunOutcome HeldFfmpeg::run(LineSplitter& logLines, LineSplitter& progressLines)
{
    return runFfmpeg(m_held->program, m_held->arguments, logLines, progressLines);
}
