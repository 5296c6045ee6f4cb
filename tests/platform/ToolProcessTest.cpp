// The runner's bookkeeping of its child's id, through real processes.
#include "platform/ToolProcess.h"
#include "support/ChildProcesses.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <string>

namespace {

class ToolProcessIds : public ::testing::Test {
protected:
    ToolProcessIds() { resetFakeToolEnvironment(); }
    ~ToolProcessIds() override { resetFakeToolEnvironment(); }

    // Starts the fake tool and waits until it has set itself up; its id.
    pid_t startTool(platform::ToolProcess& process, const std::string& record)
    {
        ::setenv("FAKE_TOOL_RECORD", record.c_str(), 1);
        const auto before = childProcesses();
        if (!process.start(fakeToolPath()) || !eventually([&] { return !readFile(record).empty(); }))
            return 0;
        for (pid_t pid : childProcesses())
            if (std::find(before.begin(), before.end(), pid) == before.end())
                return pid;
        return 0;
    }

    TestProgramFolder folder;
};

TEST_F(ToolProcessIds, AChildHandedOverIsNeverSignalled)
{
    const std::string stops = folder.file("stops.txt");
    ::setenv("FAKE_TOOL_TERM_FILE", stops.c_str(), 1);
    ::setenv("FAKE_TOOL_SLEEP_MS", "1500", 1);
    platform::ToolProcess process;
    const pid_t tool = startTool(process, folder.file("record.txt"));
    ASSERT_GT(tool, 0);

    process.finish(); // still running: handed to the background waiter
    process.terminate();
    process.escalateTermination();
    ASSERT_TRUE(waitUntilEnded(tool));
    EXPECT_EQ(readFile(stops), "") << "a stop reached a process the runner had let go";
    EXPECT_EQ(process.exitKind(), platform::ToolProcess::Exit::NotFinished);
    EXPECT_TRUE(waitUntilNoZombieChildren());
}

} // namespace
