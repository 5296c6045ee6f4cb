// A tool's id reused by another runner's tool after the first runner let go
// of it. Runs as the first process of a pid namespace of its own (see
// CMakeLists.txt), where the next id can be chosen without touching the
// machine's.
#include "platform/ToolProcess.h"
#include "support/ChildProcesses.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

bool setNextId(pid_t pid)
{
    std::ofstream out("/proc/sys/kernel/ns_last_pid");
    out << pid - 1;
    out.close();
    return static_cast<bool>(out);
}

bool drain(platform::ToolProcess& process)
{
    char buffer[256];
    return eventually([&] {
        std::size_t n = 0;
        return process.read(buffer, sizeof buffer, n) == platform::ToolProcess::ReadStatus::Ended;
    });
}

bool isChild(pid_t pid)
{
    const auto children = childProcesses();
    return std::find(children.begin(), children.end(), pid) != children.end();
}

TEST(ToolProcessIdReuse, AnotherRunnersToolKeepsItsExitStatus)
{
    if (::getpid() != 1)
        GTEST_SKIP() << "needs a pid namespace of its own (unshare --pid --fork --mount-proc)";
    TestProgramFolder folder;
    resetFakeToolEnvironment();

    // The first runner lets go of a tool that is still running.
    ::setenv("FAKE_TOOL_SLEEP_MS", "1000", 1);
    platform::ToolProcess first;
    ASSERT_TRUE(first.start(fakeToolPath()));
    ASSERT_EQ(childProcesses().size(), 1u);
    const pid_t id = childProcesses().front();
    first.finish();
    ASSERT_TRUE(eventually([&] { return processState(id) == 0; })) << "not collected in the background";

    // The second runner's tool gets the same id and ends well.
    ::setenv("FAKE_TOOL_SLEEP_MS", "0", 1);
    ASSERT_TRUE(setNextId(id));
    platform::ToolProcess second;
    ASSERT_TRUE(second.start(fakeToolPath()));
    ASSERT_TRUE(isChild(id)) << "the id was not reused";
    ASSERT_TRUE(waitUntilEnded(id));

    // The first runner starts again while the second has not collected its tool.
    ASSERT_TRUE(first.start(fakeToolPath()));
    ASSERT_TRUE(drain(second));
    second.finish();
    EXPECT_EQ(second.exitKind(), platform::ToolProcess::Exit::Code);
    EXPECT_EQ(second.exitCode(), 0);

    ASSERT_TRUE(drain(first));
    first.finish();
    EXPECT_EQ(first.exitKind(), platform::ToolProcess::Exit::Code);
    resetFakeToolEnvironment();
}

} // namespace
