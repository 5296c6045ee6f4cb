#include "ToolProcess.h"

#include "CommandLineSplit.h"
#include "ToolStopEvent.h"
#include "WideText.h"
#include "WindowsPath.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// How long a stopped child gets to clean up before its job is ended.
constexpr auto kTerminationGrace = std::chrono::seconds(3);
// How long finish() waits for a child whose output has already ended.
constexpr DWORD kFinishWaitMs = 200;
// The pipe buffer: the system default holds 4 KiB, a POSIX pipe 64 KiB.
constexpr DWORD kPipeBufferBytes = 64 * 1024;
// The exit code of a job we ended by force; reported like a kill signal.
constexpr UINT kForcedExitCode = 128 + 9;

void closeHandle(HANDLE& handle)
{
    if (handle) {
        ::CloseHandle(handle);
        handle = nullptr;
    }
}

// The ids of the processes in a job; empty when it cannot be read.
std::vector<DWORD> processesInJob(HANDLE job)
{
    // Room for far more than a tool and its FFmpeg; the list is cut short, not failed, beyond.
    constexpr DWORD kRoom = 64;
    std::vector<char> buffer(sizeof(JOBOBJECT_BASIC_PROCESS_ID_LIST) + kRoom * sizeof(ULONG_PTR));
    auto* list = reinterpret_cast<JOBOBJECT_BASIC_PROCESS_ID_LIST*>(buffer.data());
    std::vector<DWORD> ids;
    if (!::QueryInformationJobObject(job, JobObjectBasicProcessIdList, list, static_cast<DWORD>(buffer.size()),
                                     nullptr)
        && ::GetLastError() != ERROR_MORE_DATA)
        return ids;
    for (DWORD i = 0; i < list->NumberOfProcessIdsInList; ++i)
        ids.push_back(static_cast<DWORD>(list->ProcessIdList[i]));
    return ids;
}

// Suspends or resumes every thread of the given processes. Windows has no
// call for a whole process: each thread counts its own suspensions.
void forEachThreadOf(const std::vector<DWORD>& processIds, bool suspend)
{
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry)) {
        if (std::find(processIds.begin(), processIds.end(), entry.th32OwnerProcessID) == processIds.end())
            continue;
        if (HANDLE thread = ::OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID)) {
            if (suspend)
                ::SuspendThread(thread);
            else
                ::ResumeThread(thread);
            ::CloseHandle(thread);
        }
    }
    ::CloseHandle(snapshot);
}

} // namespace

struct ToolProcess::State {
    HANDLE process = nullptr;
    HANDLE job = nullptr;       // the tool and everything it starts
    HANDLE stopEvent = nullptr; // the tool's way to hear a stop request
    HANDLE readPipe = nullptr;
    bool ended = false;
    Exit exit = Exit::NotFinished;
    int exitCode = 0;
    DWORD startedId = 0;
    bool terminationRequested = false;
    bool killSent = false;
    // The processes whose threads were suspended, to resume exactly those.
    std::vector<DWORD> suspendedIds;
    bool suspended = false;
    Clock::time_point killDeadline;

    // Only the job's own processes, never an id that may be anyone's now.
    void continueJob()
    {
        if (suspended && job) {
            const std::vector<DWORD> now = processesInJob(job);
            std::vector<DWORD> ours;
            for (DWORD id : suspendedIds)
                if (std::find(now.begin(), now.end(), id) != now.end())
                    ours.push_back(id);
            forEachThreadOf(ours, false);
        }
        suspendedIds.clear();
        suspended = false;
    }

    bool hasExited() const
    {
        return process && ::WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    }

    void recordExit()
    {
        DWORD code = STILL_ACTIVE;
        if (!process || !::GetExitCodeProcess(process, &code) || code == STILL_ACTIVE)
            return;
        ended = true;
        if (killSent && code == kForcedExitCode) {
            exit = Exit::Signal;
            exitCode = 9;
        } else {
            exit = Exit::Code;
            exitCode = static_cast<int>(code);
        }
    }

    // Ending a job takes effect a moment later: what a tool ended by force
    // left is gone only once every process of its job is. Bounded.
    void awaitJobEnd() const
    {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        for (DWORD waited = 0; waited < kFinishWaitMs; ++waited) {
            if (!::QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                             sizeof accounting, nullptr)
                || accounting.ActiveProcesses == 0)
                return;
            ::Sleep(1);
        }
    }

    void endJob()
    {
        if (job)
            ::TerminateJobObject(job, kForcedExitCode);
        else if (process)
            ::TerminateProcess(process, kForcedExitCode);
    }

    // Lets go of a child without ending it: the job lives on while it has processes.
    void releaseChild()
    {
        // Nobody would be left to resume a suspended job.
        continueJob();
        closeHandle(readPipe);
        closeHandle(process);
        closeHandle(job);
        closeHandle(stopEvent);
        *this = State();
    }
};

ToolProcess::ToolProcess()
    : m_state(std::make_unique<State>())
{
}

ToolProcess::~ToolProcess()
{
    m_state->releaseChild();
}

bool ToolProcess::start(const std::string& commandLine, Priority priority)
{
    m_state->releaseChild();

    const std::vector<std::string> args = splitCommandLine(commandLine);
    if (args.empty() || !isAbsoluteWindowsPath(args.front()))
        return false; // the tool is started by its absolute path only

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readPipe = nullptr;
    HANDLE writePipe = nullptr;
    // As large as a POSIX pipe, so a tool waits on a full pipe no sooner there.
    if (!::CreatePipe(&readPipe, &writePipe, &inheritable, kPipeBufferBytes))
        return false;
    // Only the write end goes to the child.
    ::SetHandleInformation(readPipe, HANDLE_FLAG_INHERIT, 0);
    HANDLE input = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                 OPEN_EXISTING, 0, nullptr);
    if (input == INVALID_HANDLE_VALUE)
        input = nullptr;

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    startup.hStdInput = input;
    startup.hStdOutput = writePipe;
    startup.hStdError = writePipe;

    std::wstring line = toWide(commandLine);
    line.push_back(L'\0'); // CreateProcessW may write into its command line
    PROCESS_INFORMATION info{};
    // What the tool starts takes a below-normal class from it.
    const DWORD priorityClass = priority == Priority::Low ? BELOW_NORMAL_PRIORITY_CLASS : 0;
    // Suspended until it is in its job and its stop event exists. Detached: a
    // console tool then has no window and no console host, which would hold
    // the pipe open for a while after the tool has ended.
    const BOOL started = ::CreateProcessW(toWide(args.front()).c_str(), line.data(), nullptr, nullptr, TRUE,
                                          DETACHED_PROCESS | CREATE_SUSPENDED | priorityClass, nullptr, nullptr, &startup, &info);
    ::CloseHandle(writePipe); // only the child holds the write end now
    if (input)
        ::CloseHandle(input);
    if (!started) {
        ::CloseHandle(readPipe);
        return false;
    }

    State& s = *m_state;
    s.process = info.hProcess;
    s.startedId = info.dwProcessId;
    s.readPipe = readPipe;
    s.stopEvent = ::CreateEventW(nullptr, TRUE, FALSE, toWide(toolStopEventName(info.dwProcessId)).c_str());
    // One left set by an earlier process of the same id must not stop this one.
    if (s.stopEvent && ::GetLastError() == ERROR_ALREADY_EXISTS)
        ::ResetEvent(s.stopEvent);
    s.job = ::CreateJobObjectW(nullptr, nullptr);
    if (priority == Priority::Low) {
        // Still suspended: no instruction of the tool has run at another class.
        ::SetPriorityClass(info.hProcess, BELOW_NORMAL_PRIORITY_CLASS);
        // And whatever it starts, even with a class of its own asking more.
        JOBOBJECT_BASIC_LIMIT_INFORMATION limit{};
        limit.LimitFlags = JOB_OBJECT_LIMIT_PRIORITY_CLASS;
        limit.PriorityClass = BELOW_NORMAL_PRIORITY_CLASS;
        if (s.job)
            ::SetInformationJobObject(s.job, JobObjectBasicLimitInformation, &limit, sizeof limit);
    }
    if (s.job && !::AssignProcessToJobObject(s.job, info.hProcess))
        closeHandle(s.job); // a stop then ends the tool alone
    ::ResumeThread(info.hThread);
    ::CloseHandle(info.hThread);
    return true;
}

ToolProcess::ReadStatus ToolProcess::read(char* buffer, std::size_t maxBytes, std::size_t& bytesRead)
{
    bytesRead = 0;
    HANDLE pipe = m_state->readPipe;
    if (!pipe)
        return ReadStatus::Ended;
    // ReadFile on an anonymous pipe waits for data: look first.
    DWORD available = 0;
    if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr))
        return ReadStatus::Ended; // broken: every write end is closed
    if (available == 0 || maxBytes == 0)
        return ReadStatus::NoDataYet;
    const DWORD wanted = static_cast<DWORD>(maxBytes < available ? maxBytes : available);
    DWORD got = 0;
    if (!::ReadFile(pipe, buffer, wanted, &got, nullptr))
        return ReadStatus::Ended;
    bytesRead = got;
    return got > 0 ? ReadStatus::Data : ReadStatus::NoDataYet;
}

std::intptr_t ToolProcess::outputHandle() const
{
    // An anonymous pipe cannot be waited on; the process can, and its end is
    // what closes the pipe.
    return m_state->process ? reinterpret_cast<std::intptr_t>(m_state->process) : -1;
}

void ToolProcess::finish()
{
    State& s = *m_state;
    closeHandle(s.readPipe);
    if (!s.process)
        return;
    s.continueJob(); // a suspended child would never exit
    // The output has ended, so the child is exiting: wait a moment at most.
    ::WaitForSingleObject(s.process, kFinishWaitMs);
    // Whatever an ended tool left running goes with it: a tool that crashed
    // could not stop FFmpeg.
    if (s.hasExited() && s.job) {
        ::TerminateJobObject(s.job, kForcedExitCode);
        s.awaitJobEnd();
    }
    s.recordExit();
    closeHandle(s.process);
    closeHandle(s.job);
    closeHandle(s.stopEvent);
}

ToolProcess::Exit ToolProcess::exitKind() const
{
    return m_state->exit;
}

int ToolProcess::exitCode() const
{
    return m_state->exitCode;
}

bool ToolProcess::endedByForce() const
{
    // A crash ends a process with an error status (0xC0000005, ...).
    const auto code = static_cast<unsigned long>(static_cast<DWORD>(m_state->exitCode));
    return m_state->exit == Exit::Signal || (m_state->exit == Exit::Code && (code & 0xC0000000UL) == 0xC0000000UL);
}

unsigned long ToolProcess::processId() const
{
    return m_state->startedId;
}

void ToolProcess::terminate()
{
    State& s = *m_state;
    if (!s.process || s.ended)
        return;
    // A suspended tool hears the request only once it goes on; the grace
    // starts now, so it must run meanwhile.
    s.continueJob();
    if (s.stopEvent)
        ::SetEvent(s.stopEvent);
    else if (!s.killSent) {
        s.endJob(); // no way to ask: end it now
        s.killSent = true;
    }
    if (!s.terminationRequested) {
        s.terminationRequested = true;
        s.killDeadline = Clock::now() + kTerminationGrace;
    }
}

void ToolProcess::suspend()
{
    State& s = *m_state;
    if (!s.process || !s.job || s.ended || s.terminationRequested || s.suspended)
        return;
    s.suspendedIds = processesInJob(s.job);
    forEachThreadOf(s.suspendedIds, true);
    s.suspended = true;
}

void ToolProcess::resume()
{
    m_state->continueJob();
}

bool ToolProcess::suspended() const
{
    return m_state->suspended;
}

void ToolProcess::escalateTermination()
{
    State& s = *m_state;
    if (!s.terminationRequested || s.killSent || s.ended || !s.process)
        return;
    if (Clock::now() >= s.killDeadline) {
        s.endJob();
        s.killSent = true;
    }
}

} // namespace platform
