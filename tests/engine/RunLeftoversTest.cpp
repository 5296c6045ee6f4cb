// What a tool that dies by a signal leaves running or in the output folder.
#include "ConverterFixture.h"
#include "ToolHarness.h"

#include <csignal>
#include <sys/stat.h>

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

TEST_F(RunLeftovers, AToolKilledMidRunLeavesNothingOfTheRunInTheOutputFolder)
{
    // The real tool, with a stand-in FFmpeg beside it that writes part of its
    // output file, tells who started it and waits to be ended.
    folder.installTool(toolPath());
    const std::string toolIdFile = folder.file("tool.pid");
    folder.writeFile("ffmpeg", "#!/bin/sh\n"
                               "for last; do :; done\n"
                               "echo partial > \"${last#file:}\"\n"
                               "echo $PPID > '" + toolIdFile + ".new' && mv '" + toolIdFile + ".new' '" + toolIdFile + "'\n"
                               "exec sleep 600\n");
    ASSERT_EQ(::chmod(folder.file("ffmpeg").c_str(), 0755), 0);
    folder.writeFile("clip.avi", "never read");
    const std::string out = folder.file("out");
    ASSERT_EQ(::mkdir(out.c_str(), 0755), 0);
    // Another tool's file for the same destination, and a file of the user's.
    const std::string othersFile = ".clip.avi.part-1-Ab12Cd.mp3";
    folder.writeFile("out/" + othersFile, "another conversion's");
    folder.writeFile("out/clip.avi.part-keep.mp3", "the user's");
    avc.SourceFile(folder.file("clip.avi"));
    avc.DestFile(out + "/clip.avi.mp3");
    avc.ConvertMedia(true);

    ASSERT_TRUE(eventually([&] { return !readFile(toolIdFile).empty(); })) << "the stand-in FFmpeg never ran";
    const pid_t tool = static_cast<pid_t>(std::atol(readFile(toolIdFile).c_str()));
    ASSERT_GT(tool, 1);
    EXPECT_EQ(entriesOf(out).size(), 3u) << "no temporary file was written";
    ASSERT_EQ(::kill(tool, SIGKILL), 0);
    ASSERT_GT(tickUntilComplete(), 0);

    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Failed);
    EXPECT_EQ(entriesOf(out), (std::vector<std::string>{othersFile, "clip.avi.part-keep.mp3"}));
}

} // namespace
