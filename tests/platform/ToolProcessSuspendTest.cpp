// Suspending the tool's group and its priority, through real processes: the
// fake tool and the child it starts (as the real tool starts FFmpeg).
#include "platform/ToolProcess.h"
#include "support/ChildProcesses.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using platform::ToolProcess;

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
    EXPECT_EQ(process->exitCode(), 1);
    EXPECT_TRUE(waitUntilEnded(child));
    const std::string said = readFile(stops);
    EXPECT_NE(said.find("tool cleaned"), std::string::npos) << said;
    EXPECT_NE(said.find("child cleaned"), std::string::npos) << said;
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
    ::kill(child, SIGKILL); // the quiet child sleeps on, as it would after a real tool's end
}

int niceOf(pid_t pid)
{
    errno = 0;
    const int value = ::getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
    return errno == 0 ? value : -100;
}

TEST_F(ToolProcessSuspend, TheToolAndWhatItStartsRunAtTheChosenPriority)
{
    const int own = niceOf(0);
    const struct {
        ToolProcess::Priority priority;
        int nice;
    } cases[] = {{ToolProcess::Priority::Normal, own}, {ToolProcess::Priority::Low, std::max(own, 10)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.priority == ToolProcess::Priority::Low ? "Low" : "Normal");
        ASSERT_TRUE(startWithChild(c.priority));
        EXPECT_EQ(niceOf(tool), c.nice);
        EXPECT_EQ(niceOf(child), c.nice);
        process->terminate();
        endRun();
        EXPECT_TRUE(waitUntilEnded(child));
        ::unlink(folder.file("child.pid").c_str());
    }
    EXPECT_EQ(niceOf(0), own) << "the program's own priority changed";
}

} // namespace
