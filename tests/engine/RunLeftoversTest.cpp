// What a tool that dies by a signal leaves running.
#include "ConverterFixture.h"

#include <csignal>

namespace {

using RunLeftovers = ConverterFixture;

TEST_F(RunLeftovers, ACrashedToolsChildEndsWithTheRun)
{
    // The child leaves the output pipe, as the real tool's FFmpeg does, so the
    // run ends with the tool while the child would run on.
    folder.installFakeTool();
    const std::string childFile = folder.file("child.pid");
    ::setenv("FAKE_TOOL_CHILD_PID", childFile.c_str(), 1);
    ::setenv("FAKE_TOOL_CHILD_QUIET", "1", 1);
    ::setenv("FAKE_TOOL_SIGNAL", "9", 1);
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);

    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Failed);
    EXPECT_EQ(avc.FailureReason(), "The conversion tool was ended by signal 9");
    const pid_t child = static_cast<pid_t>(std::atol(readFile(childFile).c_str()));
    ASSERT_GT(child, 1);
    const bool ended = waitUntilEnded(child);
    if (!ended)
        ::kill(child, SIGKILL);
    EXPECT_TRUE(ended) << "the tool's child outlived the run";
}

} // namespace
