// Suspending the tool's group and its priority, through real processes: the
// fake tool and the child it starts (as the real tool starts FFmpeg).
#include "platform/ToolProcess.h"
#include "support/ChildProcesses.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using platform::ToolProcess;

void endProcess(pid_t pid)
{
#ifdef _WIN32
    if (const HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid))) {
        ::TerminateProcess(process, 1);
        ::CloseHandle(process);
    }
#else
    ::kill(pid, SIGKILL);
#endif
}

class ToolProcessSuspend : public ::testing::Test {
protected:
    ToolProcessSuspend() { resetFakeToolEnvironment(); }
    ~ToolProcessSuspend() override
    {
        process.reset();
        resetFakeToolEnvironment();
    }

    // Starts the fake tool with its child; false unless both are up.
    bool startWithChild(ToolProcess::Priority priority = ToolProcess::Priority::Normal)
    {
        const std::string pidFile = folder.file("child.pid");
        ::setenv("FAKE_TOOL_CHILD_PID", pidFile.c_str(), 1);
        if (!::getenv("FAKE_TOOL_SLEEP_MS"))
            ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
        if (!process->start(fakeToolPath(), priority)
            || !eventually([&] { return !readFile(pidFile).empty(); }))
            return false;
        tool = static_cast<pid_t>(process->processId());
        child = static_cast<pid_t>(std::stol(readFile(pidFile)));
        return true;
    }

    static bool bothIn(pid_t a, pid_t b, bool stopped)
    {
        return eventually([&] { return (processState(a) == 'T') == stopped && (processState(b) == 'T') == stopped; });
    }

    // Stops a run that is left and reads its output to the end.
    ToolProcess::Exit endRun()
    {
        char buffer[256];
        std::size_t got = 0;
        const bool ended = eventually([&] {
            process->escalateTermination();
            while (process->read(buffer, sizeof buffer, got) == ToolProcess::ReadStatus::Data) {
            }
            return process->read(buffer, sizeof buffer, got) == ToolProcess::ReadStatus::Ended;
        });
        EXPECT_TRUE(ended);
        process->finish();
        return process->exitKind();
    }

    TestProgramFolder folder;
    std::unique_ptr<ToolProcess> process = std::make_unique<ToolProcess>();
    pid_t tool = 0;
    pid_t child = 0;
};

TEST_F(ToolProcessSuspend, SuspendsTheToolAndWhatItStartedUntilResumed)
{
    ASSERT_TRUE(startWithChild());
    process->suspend();
    EXPECT_TRUE(process->suspended());
    EXPECT_TRUE(bothIn(tool, child, true)) << "tool " << processState(tool) << ", child " << processState(child);

    process->resume();
    EXPECT_FALSE(process->suspended());
    EXPECT_TRUE(bothIn(tool, child, false)) << "tool " << processState(tool) << ", child " << processState(child);

    process->terminate();
    endRun();
}

// A stop while suspended is heard at once: the tool and its child clean up
// in their grace, rather than being killed once it has passed.
TEST_F(ToolProcessSuspend, AStopWhileSuspendedLetsTheGroupCleanUp)
{
    const std::string stops = folder.file("stops.txt");
    ::setenv("FAKE_TOOL_TERM_FILE", stops.c_str(), 1);
    ASSERT_TRUE(startWithChild());
    process->suspend();
    ASSERT_TRUE(bothIn(tool, child, true));

    process->terminate();
    EXPECT_FALSE(process->suspended());
    EXPECT_EQ(endRun(), ToolProcess::Exit::Code);
    EXPECT_TRUE(waitUntilEnded(child));
#ifdef _WIN32
    EXPECT_EQ(process->exitCode(), 128 + 15); // the fake tool's answer to a stop
#else
    EXPECT_EQ(process->exitCode(), 1);
    const std::string said = readFile(stops);
    EXPECT_NE(said.find("tool cleaned"), std::string::npos) << said;
    EXPECT_NE(said.find("child cleaned"), std::string::npos) << said;
#endif
}

// Let go while suspended (the window closes during a pause): the run goes on
// and ends by itself.
TEST_F(ToolProcessSuspend, ARunLetGoWhileSuspendedGoesOnToItsEnd)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "3000", 1);
    ::setenv("FAKE_TOOL_CHILD_QUIET", "1", 1);
    ASSERT_TRUE(startWithChild());
    process->suspend();
    ASSERT_TRUE(bothIn(tool, child, true));

    process.reset();
    EXPECT_TRUE(waitUntilEnded(tool)) << "the tool was left suspended: " << processState(tool);
    endProcess(child); // the quiet child may sleep on, as it would after a real tool's end
}

#ifdef _WIN32
// The priority class; 0 when it cannot be read.
int priorityOf(pid_t pid)
{
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process)
        return 0;
    const int value = static_cast<int>(::GetPriorityClass(process));
    ::CloseHandle(process);
    return value;
}
const int kOwnPriority = priorityOf(static_cast<pid_t>(::GetCurrentProcessId()));
const int kLowPriority = BELOW_NORMAL_PRIORITY_CLASS;
// Wine 8 starts every process at the normal class, whatever its creator asks
// (seen here): only the class the runner sets on the tool itself can be seen.
const bool kChildClassSeen = !::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version");
#else
// The nice value; -100 when it cannot be read.
int priorityOf(pid_t pid)
{
    errno = 0;
    const int value = ::getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
    return errno == 0 ? value : -100;
}
const int kOwnPriority = priorityOf(0);
const int kLowPriority = std::max(kOwnPriority, 10);
const bool kChildClassSeen = true;
#endif

TEST_F(ToolProcessSuspend, TheToolAndWhatItStartsRunAtTheChosenPriority)
{
    const struct {
        ToolProcess::Priority priority;
        int expected;
    } cases[] = {{ToolProcess::Priority::Normal, kOwnPriority}, {ToolProcess::Priority::Low, kLowPriority}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priority == ToolProcess::Priority::Low ? "Low" : "Normal");
        ASSERT_TRUE(startWithChild(c.priority));
        EXPECT_EQ(priorityOf(tool), c.expected);
        if (kChildClassSeen)
            EXPECT_EQ(priorityOf(child), c.expected);
        process->terminate();
        endRun();
        EXPECT_TRUE(waitUntilEnded(child));
        std::remove(folder.file("child.pid").c_str());
    }
#ifndef _WIN32
    EXPECT_EQ(priorityOf(0), kOwnPriority) << "the program's own priority changed";
#endif
}

} // namespace
