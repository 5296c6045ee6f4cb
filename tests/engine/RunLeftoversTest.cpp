// What a tool that dies by a signal leaves behind: its children, its file.
#include "ConverterFixture.h"

#include <csignal>
#include <fstream>
#include <sys/stat.h>

namespace {

using RunLeftovers = ConverterFixture;

bool exists(const std::string& path)
{
    return std::ifstream(path).good();
}

TEST_F(RunLeftovers, ACrashedToolLeavesNeitherItsChildNorItsTemporaryFile)
{
    folder.installFakeTool();
    const std::string dest = folder.file("clip.avi.mp3");
    const std::string temporary = folder.file(".clip.avi.part-Ab12Cd.mp3");
    // Another conversion's file, of the same form: not this run's.
    folder.writeFile(".clip.avi.part-Zz99Yy.mp3", "");
    const std::string childFile = folder.file("child.pid");
    ::setenv("FAKE_TOOL_TEMPORARY", temporary.c_str(), 1);
    ::setenv("FAKE_TOOL_CHILD_PID", childFile.c_str(), 1);
    ::setenv("FAKE_TOOL_CHILD_QUIET", "1", 1);
    ::setenv("FAKE_TOOL_SIGNAL", "9", 1);
    avc.SourceFile("/in/clip.avi");
    avc.DestFile(dest);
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
    EXPECT_FALSE(exists(temporary));
    EXPECT_TRUE(exists(folder.file(".clip.avi.part-Zz99Yy.mp3")));
}

TEST_F(RunLeftovers, OnlyAHiddenFileBesideTheDestinationIsRemoved)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_SIGNAL", "9", 1);
    const std::string out = folder.file("out");
    ASSERT_EQ(::mkdir(out.c_str(), 0755), 0);
    const std::string dest = out + "/clip.avi.mp3";
    const struct {
        std::string named;
        bool removed;
    } cases[] = {
        {out + "/.clip.avi.part-Ab12Cd.mp3", true},
        {out + "/clip.avi.part-Ab12Cd.mp3", false}, // not hidden: a file of the user's
        {folder.file(".clip.avi.part-Ab12Cd.mp3"), false}, // another folder
        {out + "/sub/.clip.avi.part-Ab12Cd.mp3", false},
    };
    ASSERT_EQ(::mkdir((out + "/sub").c_str(), 0755), 0);
    for (const auto& c : cases) {
        std::ofstream(c.named).put('x');
        ::setenv("FAKE_TOOL_TEXT", ("temporary: " + c.named + "\n").c_str(), 1);
        avc.SourceFile("/in/clip.avi");
        avc.DestFile(dest);
        avc.ConvertMedia(true);
        ASSERT_GT(tickUntilComplete(), 0);
        EXPECT_EQ(exists(c.named), !c.removed) << c.named;
    }

}

} // namespace
