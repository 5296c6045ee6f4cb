#include "engine/AVC.h"
#include "support/ChildProcesses.h"
#include "support/ManualTimer.h"
#include "support/SleepingProcess.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class CancelConvert : public ::testing::Test {
protected:
    CancelConvert()
    {
        folder.installFakeTool();
        avc.OnConverting([this] { log.push_back("Converting"); });
        avc.OnComplete([this] { log.push_back("Complete"); });
        avc.OnErrorEvent([this](const std::string& m) { log.push_back("Error: " + m); });
    }
    ~CancelConvert() override
    {
        resetFakeToolEnvironment();
    }

    void start()
    {
        avc.SourceFile("/in/clip.avi");
        avc.DestFile("/out/clip.avi.mp3");
        avc.VideoBitrate("360");
        avc.ConvertMedia(true);
    }

    // Ticks until Complete; false when it does not come.
    bool tickUntilComplete()
    {
        return eventually([this] {
            timer.tick();
            return !log.empty() && log.back() == "Complete";
        });
    }

    TestProgramFolder folder;
    ManualTimer timer;
    AVC avc{timer};
    std::vector<std::string> log;
};

TEST_F(CancelConvert, EndsTheToolAndWhatItStartedAndNothingElse)
{
    // An unrelated program whose file name also ends in "avcodec.dll".
    SleepingProcess other(folder.file("other-avcodec.dll"));
    ASSERT_GT(other.pid(), 0);

    const std::string childPidFile = folder.file("child.pid");
    ::setenv("FAKE_TOOL_SLEEP_MS", "600000", 1);
    ::setenv("FAKE_TOOL_CHILD_PID", childPidFile.c_str(), 1);
    start();
    ASSERT_TRUE(timer.isEnabled());
    ASSERT_TRUE(eventually([&] { return !readFile(childPidFile).empty(); }));
    const pid_t child = static_cast<pid_t>(std::stol(readFile(childPidFile)));
    const pid_t tool = parentOf(child);
    ASSERT_GT(tool, 1);

    timer.tick(); // the run is under way: the tool is alive and silent
    ASSERT_EQ(log, std::vector<std::string>{"Converting"});

    avc.CancelConvert();
    EXPECT_EQ(log.size(), 1u) << "CancelConvert raises no event itself";
    EXPECT_TRUE(timer.isEnabled());

    ASSERT_TRUE(tickUntilComplete());
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Stopped);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(std::count(log.begin(), log.end(), "Complete"), 1);

    EXPECT_TRUE(eventually([&] { return hasEnded(tool); }));
    EXPECT_TRUE(eventually([&] { return hasEnded(child); }));
    EXPECT_FALSE(hasEnded(other.pid())) << "an unrelated avcodec.dll process was stopped";
}

TEST_F(CancelConvert, AToolThatIgnoresTheRequestIsKilled)
{
    ::setenv("FAKE_TOOL_SLEEP_MS", "600000", 1);
    ::setenv("FAKE_TOOL_IGNORE_TERM", "1", 1);
    const std::string record = folder.file("arguments.txt");
    ::setenv("FAKE_TOOL_RECORD", record.c_str(), 1);
    start();
    // The tool records its arguments once it ignores SIGTERM.
    ASSERT_TRUE(eventually([&] { return !readFile(record).empty(); }));
    const pid_t tool = childProcesses().at(0);
    avc.CancelConvert();
    timer.tick();
    EXPECT_FALSE(hasEnded(tool)) << "the request alone stopped it";
    // Ticks go on as the timer would deliver them until the grace period runs out.
    ASSERT_TRUE(tickUntilComplete());
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Stopped);
}

#ifndef _WIN32
TEST_F(CancelConvert, EveryProcessOfTheToolIsAskedBeforeAnyIsKilled)
{
    // Both the tool and its child clean up on the request; neither is forced.
    const std::string stops = folder.file("stops.txt");
    const std::string childPidFile = folder.file("child.pid");
    ::setenv("FAKE_TOOL_TERM_FILE", stops.c_str(), 1);
    ::setenv("FAKE_TOOL_SLEEP_MS", "600000", 1);
    ::setenv("FAKE_TOOL_CHILD_PID", childPidFile.c_str(), 1);
    start();
    ASSERT_TRUE(eventually([&] { return !readFile(childPidFile).empty(); }));
    avc.CancelConvert();
    ASSERT_TRUE(tickUntilComplete());
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Stopped);
    std::string lines = readFile(stops);
    EXPECT_NE(lines.find("tool cleaned\n"), std::string::npos) << lines;
    EXPECT_NE(lines.find("child cleaned\n"), std::string::npos) << lines;
}

TEST_F(CancelConvert, AToolGetsItsMomentToCleanUp)
{
    const std::string stops = folder.file("stops.txt");
    ::setenv("FAKE_TOOL_TERM_FILE", stops.c_str(), 1);
    ::setenv("FAKE_TOOL_TERM_CLEANUP_MS", "500", 1);
    ::setenv("FAKE_TOOL_SLEEP_MS", "600000", 1);
    const std::string record = folder.file("arguments.txt");
    ::setenv("FAKE_TOOL_RECORD", record.c_str(), 1);
    start();
    ASSERT_TRUE(eventually([&] { return !readFile(record).empty(); })); // it listens from here on
    avc.CancelConvert();
    // Ticks as fast as they come: the grace is measured in time, not ticks.
    ASSERT_TRUE(tickUntilComplete());
    EXPECT_EQ(readFile(stops), "tool stopping\ntool cleaned\n");
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Stopped);
}
#endif

TEST_F(CancelConvert, WithoutARunChangesNothing)
{
    // Never run: no event, no timer, no result.
    avc.CancelConvert();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::None);

    // After a finished run: its result stands.
    start();
    ASSERT_TRUE(tickUntilComplete());
    ASSERT_EQ(avc.LastRunResult(), AVC::RunResult::Succeeded);
    log.clear();
    avc.CancelConvert();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Succeeded);

    // Settings made before the call still reach the next run.
    const std::string record = folder.file("arguments.txt");
    ::setenv("FAKE_TOOL_RECORD", record.c_str(), 1);
    avc.SourceFile("/in/a.avi");
    avc.DestFile("/out/a.avi.wav");
    avc.AudioSamples("41000");
    avc.CancelConvert();
    avc.ConvertMedia(false);
    ASSERT_TRUE(tickUntilComplete());
    EXPECT_EQ(readFile(record), folder.file("avcodec.dll") + "\n-i\n/in/a.avi\n-ar\n41000\n/out/a.avi.wav\n");
}

} // namespace
