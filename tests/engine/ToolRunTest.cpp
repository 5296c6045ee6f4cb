// The run of one tool: ticks, events, the end of a run, exit status.
#include "ConverterFixture.h"

#include <csignal>
#include <sys/stat.h>

namespace {

using ToolRun = ConverterFixture;
using Log = std::vector<std::string>;

// The tests here start a run with ConvertMedia and then drive it by hand: a fake tool, steered by
// FAKE_TOOL_ variables set before the start, is the child process, and timer.tick() stands for the
// passing of an interval. Starting returns while the tool may still be running, and the events a
// run raises gather in log, where their order is compared. The end of a run clears the settings,
// so a test that converts again gives the paths again first.
TEST_F(ToolRun, AToolThatEndsAtOnceTakesOneTick)
{
    folder.installFakeTool();
    setPaths();
    avc.ConvertMedia(true);
    EXPECT_TRUE(log.empty()); // success raises nothing
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_EQ(timer.interval(), 300);

    // Waiting for the child before the tick makes the log exact: a tick that came while the tool
    // still ran would add one more Converting.
    ASSERT_TRUE(waitUntilChildrenEnded());
    timer.tick();
    EXPECT_EQ(log, (Log{"Converting", "Complete"}));
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Succeeded);
    // The ended child stays a zombie until its parent collects it, so zero here shows that the
    // tick which found the end also collected the tool.
    EXPECT_EQ(zombieChildren(), 0);
    EXPECT_TRUE(childProcesses().empty());
}

TEST_F(ToolRun, SilentToolKeepsTheRunAliveWithoutWaiting)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_SLEEP_MS", "1500", 1);
    setPaths();
    avc.ConvertMedia(true);
    for (int i = 0; i < 3; ++i)
        timer.tick(); // each returns at once: nothing written yet
    // One Converting for each tick, although the tool has written nothing: the event follows the
    // timer, not the output.
    EXPECT_EQ(log, (Log{"Converting", "Converting", "Converting"}));
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Succeeded);
}

#ifndef _WIN32
// Paused, ticks tell nothing; a tool that ends meanwhile (killed from outside)
// still ends the run, and the next run starts unpaused.
TEST_F(ToolRun, APausedRunIsSilentYetEndsWhenItsToolEnds)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    setPaths();
    avc.ConvertMedia(true);
    // The pause must reach the fake tool in its long sleep, not a child that is still starting, so
    // the test waits until the tool has written its record.
    ASSERT_TRUE(eventually([&] { return !readFile(recordFile()).empty(); }));
    const pid_t tool = childProcesses().at(0);
    avc.PauseConvert();
    EXPECT_TRUE(avc.Paused());
    // A stop signal takes effect a little after it is sent, so the state is polled; T is the
    // letter for a stopped process.
    ASSERT_TRUE(eventually([&] { return processState(tool) == 'T'; }));
    for (int i = 0; i < 3; ++i)
        timer.tick();
    // No tick was made before the pause, so an empty log means that the three paused ticks raised
    // nothing.
    EXPECT_EQ(log, Log{});
    EXPECT_TRUE(timer.isEnabled()) << "the run lasts";

    ::kill(tool, SIGKILL);
    // SIGKILL ends even a stopped process, so the tool needs no resuming before the run can find
    // its end.
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(log.back(), "Complete");
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Failed);
    EXPECT_FALSE(avc.Paused());

    ::setenv("FAKE_TOOL_SLEEP_MS", "0", 1);
    setPaths();
    avc.ConvertMedia(true);
    EXPECT_FALSE(avc.Paused());
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Succeeded);
}
#endif

TEST_F(ToolRun, OneTickTakesAllTheOutputThereIs)
{
    // Nearly a full pipe of output, written before the first tick: one tick
    // takes it all and finds the end, so a verbose tool never falls behind.
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_BYTES", "60000", 1);
    setPaths();
    avc.ConvertMedia(true);
    // Nothing reads the pipe during this wait. The tool can end because its 60000 bytes fit; with
    // more than the pipe holds it would block in its write and the wait would fail.
    ASSERT_TRUE(waitUntilChildrenEnded());
    timer.tick();
    EXPECT_EQ(log, (Log{"Converting", "Complete"}));
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Succeeded);
}

TEST_F(ToolRun, TheEndBetweenTicksEndsTheRunAtOnce)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_BYTES", "1000", 1);
    setPaths();
    avc.ConvertMedia(true);
    // A handle of 0 or more means that the timer also watches the run's output; -1, checked below,
    // means that it watches nothing.
    EXPECT_GE(timer.watchedHandle(), 0);
    ASSERT_TRUE(waitUntilChildrenEnded());

    // wake() stands for activity on the watched handle, so the run gets here without a tick.
    ASSERT_TRUE(timer.wake());
    // The same pair a tick raises when it finds the end.
    EXPECT_EQ(log, (Log{"Converting", "Complete"}));
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(timer.watchedHandle(), -1);
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Succeeded);
    EXPECT_FALSE(timer.tick()); // nothing left for the timer
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ToolRun, OutputBetweenTicksIsTakenWithoutEvents)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_BYTES", "1000", 1);
    ::setenv("FAKE_TOOL_SLEEP_MS", "1000", 1);
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_TRUE(timer.wake());
    // A wake takes output silently and raises events when it finds the end of the run, as in the
    // test above. If it raised Converting too, a talkative tool would flood the handler.
    EXPECT_TRUE(log.empty()); // Converting stays on the timer's pace
    EXPECT_TRUE(timer.isEnabled());
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(log.back(), "Complete");
}

TEST_F(ToolRun, ReleasingTheConverterStopsTheWatch)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_SLEEP_MS", "200", 1);
    // The timer is declared outside the block so that it outlives the converter and can be asked
    // afterwards what the destructor left on it.
    ManualTimer ownTimer;
    {
        AVC converter(ownTimer);
        converter.SourceFile("/in/clip.avi");
        converter.DestFile("/out/clip.avi.mp3");
        converter.ConvertMedia(true);
        EXPECT_GE(ownTimer.watchedHandle(), 0);
    }
    EXPECT_EQ(ownTimer.watchedHandle(), -1);
    EXPECT_FALSE(ownTimer.hasHandler());
    EXPECT_TRUE(waitUntilChildrenEnded()); // the released tool, before the next test counts

}

TEST_F(ToolRun, ExitStatusIsReported)
{
    folder.installFakeTool();
    // The tool gets its exit code through the environment it inherits, so the variable is set
    // before each start. 0 is success; 1 and 7 both count as plain failure.
    for (const auto& [code, result] : {std::pair{"0", AVC::RunResult::Succeeded}, std::pair{"1", AVC::RunResult::Failed},
                                       std::pair{"7", AVC::RunResult::Failed}}) {
        ::setenv("FAKE_TOOL_EXIT", code, 1);
        setPaths();
        avc.ConvertMedia(true);
        ASSERT_GT(tickUntilComplete(), 0);
        EXPECT_EQ(avc.LastRunResult(), result) << code;
    }
    EXPECT_EQ(zombieChildren(), 0);
}

TEST_F(ToolRun, AProblemToldByAToolThatEndedWellIsAResultOfItsOwn)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_TEXT", "progress 100\nproblem: the source is damaged at 0:04: some pictures may be broken\n", 1);
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::SucceededWithProblems);
    // The reason is the text after "problem: ", without that prefix. FailureReason stays empty,
    // because the run did not fail.
    EXPECT_EQ(avc.RunReason(), "the source is damaged at 0:04: some pictures may be broken");
    EXPECT_EQ(avc.FailureReason(), "");

    // The same line from a tool that failed: the failure counts.
    ::setenv("FAKE_TOOL_EXIT", "1", 1);
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Failed);
}

TEST_F(ToolRun, ProgressIsKnownWhileTheToolRuns)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_TEXT", "log: opening\nprogress 33\n", 1);
    ::setenv("FAKE_TOOL_SLEEP_MS", "1500", 1);
    setPaths();
    avc.ConvertMedia(true);
    EXPECT_EQ(avc.Progress(), -1) << "nothing reported yet is unknown, not 0";
    // The moment the tool's line arrives is not fixed, so the loop ticks until a value is known.
    // 2000 rounds of 5 ms bound it to roughly ten seconds if none comes.
    for (int i = 0; i < 2000 && avc.Progress() < 0; ++i) {
        timer.tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(avc.Progress(), 33);
    // The 33 was therefore read during the run and not first at its end.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Complete"), 0);
    ASSERT_GT(tickUntilComplete(), 0);
}

TEST_F(ToolRun, ProgressAndReasonLastThroughCompleteAndTheNextRunStartsAfresh)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_TEXT", "progress 12\nlog: x\nprogress 57\nerror: The source file is missing\n", 1);
    ::setenv("FAKE_TOOL_EXIT", "2", 1);
    int seenProgress = 0;
    std::string seenReason;
    int nextProgress = 0;
    // A start value other than the expected empty string shows that the handler really wrote it;
    // nextProgress likewise starts at 0 while -1 is expected.
    std::string nextReason = "unset";
    avc.OnComplete([&] {
        log.push_back("Complete");
        // The handler is called again when the second run completes. The reason kept from the
        // first run is then not empty, so no third run starts.
        if (seenReason.empty()) {
            seenProgress = avc.Progress();
            seenReason = avc.FailureReason();
            ::setenv("FAKE_TOOL_TEXT", "", 1);
            ::setenv("FAKE_TOOL_EXIT", "0", 1);
            setPaths();
            avc.ConvertMedia(true);
            // Read right after the start, before a tick could bring anything from the new tool:
            // the values of the old run must already be gone.
            nextProgress = avc.Progress();
            nextReason = avc.FailureReason();
        }
    });
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    // Of the two reports, 12 and 57, the last one stands.
    EXPECT_EQ(seenProgress, 57);
    EXPECT_EQ(seenReason, "The source file is missing");
    EXPECT_EQ(nextProgress, -1);
    EXPECT_EQ(nextReason, "");

    // The call above returned at the first Complete, with the second run already started inside
    // the handler; this one takes that run to its end.
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Succeeded);
    EXPECT_EQ(avc.Progress(), -1);
    EXPECT_EQ(avc.FailureReason(), "");
}

TEST_F(ToolRun, TheRunsLogAndCommandLineLastThroughCompleteAndTheNextRunStartsAfresh)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_TEXT", "log: Invalid data found\nprogress 4\nlog: second\nerror: The file cannot be read\n", 1);
    ::setenv("FAKE_TOOL_EXIT", "2", 1);
    std::vector<std::string> seenLog;
    std::string seenCommandLine;
    std::vector<std::string> nextLog{"unset"};
    avc.OnComplete([&] {
        log.push_back("Complete");
        if (seenLog.empty()) {
            // The lines are copied before the next ConvertMedia, which empties the run's log.
            seenLog.assign(avc.RunLog().begin(), avc.RunLog().end());
            seenCommandLine = avc.RunCommandLine();
            ::setenv("FAKE_TOOL_TEXT", "", 1);
            ::setenv("FAKE_TOOL_EXIT", "0", 1);
            avc.SourceFile("/in/second.avi");
            avc.DestFile("/out/second.avi.mp3");
            avc.ConvertMedia(true);
            nextLog.assign(avc.RunLog().begin(), avc.RunLog().end());
        }
    });
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    // Just the lines that began with "log: " are kept, in order and without the prefix; the
    // progress and error lines go elsewhere.
    EXPECT_EQ(seenLog, (std::vector<std::string>{"Invalid data found", "second"}));
    EXPECT_NE(seenCommandLine.find("/in/clip.avi"), std::string::npos) << seenCommandLine;
    EXPECT_NE(seenCommandLine.find("/out/clip.avi.mp3"), std::string::npos) << seenCommandLine;
    EXPECT_TRUE(nextLog.empty());

    ASSERT_GT(tickUntilComplete(), 0);
    // These still name the second run's files after its end, although the settings they came from
    // have been cleared.
    EXPECT_EQ(avc.RunSourceFile(), "/in/second.avi");
    EXPECT_EQ(avc.RunDestFile(), "/out/second.avi.mp3");
    EXPECT_NE(avc.RunCommandLine().find("/in/second.avi"), std::string::npos);
}

TEST_F(ToolRun, AFailureWithoutAReasonTellsHowTheToolEnded)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_EXIT", "7", 1);
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Failed);
    // The tool wrote no "error: " line, so the reason is made from its exit code.
    EXPECT_EQ(avc.FailureReason(), "The conversion tool ended with code 7");

#ifndef _WIN32
    // Killed from outside, not by Stop (Windows has no signals).
    ::setenv("FAKE_TOOL_EXIT", "0", 1);
    ::setenv("FAKE_TOOL_SLEEP_MS", "60000", 1);
    setPaths();
    avc.ConvertMedia(true);
    const auto tool = childProcesses();
    // The first tool has been collected by now, so a single child must be the new one, and the
    // signal below cannot hit the wrong process.
    ASSERT_EQ(tool.size(), 1u);
    ASSERT_EQ(::kill(tool[0], SIGKILL), 0);
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(avc.LastRunResult(), AVC::RunResult::Failed);
    EXPECT_EQ(avc.FailureReason(), "The conversion tool was ended by signal 9");
#endif
}

TEST_F(ToolRun, SettingsAreClearedBeforeComplete)
{
    folder.installFakeTool();
    avc.OnComplete([&] {
        log.push_back("Complete");
        EXPECT_FALSE(timer.isEnabled());
        // This start fails on the spot and raises its error inside the handler, which is why the
        // error follows Complete in the log. No run begins, so the handler is not called again.
        avc.ConvertMedia(true); // nothing is left to convert
    });
    // Every setting, so that any one left uncleared shows in the next run.
    for (auto setter : {&AVC::RateControlBuffer, &AVC::VideoBitrateTolerance, &AVC::TargetFormat,
                        &AVC::GroupOfPictureSize, &AVC::VideoQuantiserScale, &AVC::MaxVideoBitrate,
                        &AVC::VideoSize, &AVC::VideoBitrate, &AVC::VideoFrameRate, &AVC::VideoCodec,
                        &AVC::VideoFourCCTag, &AVC::VideoAspectRatio, &AVC::ForceFormat, &AVC::AudioBitrate,
                        &AVC::AudioCodec, &AVC::AudioFourCCTag, &AVC::AudioSamples, &AVC::AudioChannels})
        (avc.*setter)("v");
    avc.DeInterlace(true);
    avc.SameQuality(true);
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    // How many Converting events come first depends on timing, so just the last three entries are
    // compared; fewer than three would put log.end() - 3 before the beginning.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ((Log{log.end() - 3, log.end()}),
              (Log{"Converting", "Complete", "Error: No source filename defined"}));

    // Only the two paths given again: the tool gets no option at all.
    avc.OnComplete([&] { log.push_back("Complete"); });
    setPaths();
    avc.ConvertMedia(false);
    ASSERT_GT(tickUntilComplete(), 0);
    // The list is exact, so a single "v" left over from the first run would make it longer and
    // fail the test.
    EXPECT_EQ(recordedArgs(), (Log{folder.file("avcodec.dll"), "-i", "/in/clip.avi", "/out/clip.avi.mp3"}));
}

TEST_F(ToolRun, CompleteHandlerStartsTheNextRun)
{
    folder.installFakeTool();
    int runs = 0;
    // What each ended run was given, read before the next one starts (and
    // writes its own record).
    std::vector<std::string> given;
    avc.OnComplete([&] {
        log.push_back("Complete");
        const Log args = recordedArgs();
        // The codec's value is at index 5 here, one place later than "mpeg4" in the
        // ConvertMedia(false) list of AToolThatCannotStartIsReported. A shorter record gives an
        // empty string, which then fails the comparison instead of reading past the end.
        given.push_back(args.size() >= 6 ? args[5] : std::string());
        // The count rises first: after run0 it is 1 and run1 starts, after run1 it is 2 and run2
        // starts, after run2 it is 3 and the chain stops. The codec set here reaches the next run
        // because clearing comes before Complete.
        if (++runs < 3) {
            avc.AudioCodec("run" + std::to_string(runs));
            setPaths();
            avc.ConvertMedia(true);
        }
    });
    avc.AudioCodec("run0");
    setPaths();
    avc.ConvertMedia(true);
    for (int i = 0; i < 3; ++i) {
        ASSERT_GT(tickUntilComplete(), 0);
        EXPECT_EQ(timer.isEnabled(), i < 2); // the next run switched it on again
    }
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(given, (std::vector<std::string>{"run0", "run1", "run2"}));
    EXPECT_EQ(zombieChildren(), 0);
}

TEST_F(ToolRun, AReplacedRunIsCollectedWhenItEnds)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_SLEEP_MS", "500", 1);
    setPaths();
    avc.ConvertMedia(true);
    // Taken before the second start, while the list can hold just the first tool; later its
    // process id could not be told from the other.
    const auto first = childProcesses();
    ASSERT_EQ(first.size(), 1u);

    // A second start replaces the run; the first tool goes on by itself and
    // outlives the second run.
    ::setenv("FAKE_TOOL_SLEEP_MS", "0", 1);
    setPaths();
    avc.ConvertMedia(true);
    ASSERT_GT(tickUntilComplete(), 0);
    ASSERT_TRUE(waitUntilEnded(first[0]));
    // Collecting may come a little after the tool's end, so this is polled, not checked once.
    EXPECT_TRUE(waitUntilNoZombieChildren());
}

TEST_F(ToolRun, AToolThatCannotStartIsReported)
{
    folder.writeFile("avcodec.dll", "not a program"); // mode 0644
    avc.VideoCodec("mpeg4");
    setPaths();
    avc.ConvertMedia(true);
    // The error is already there when ConvertMedia returns, with no tick, and the timer was not
    // left on.
    EXPECT_EQ(log, Log{"Error: Unable to start avcodec.dll"});
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_FALSE(timer.tick());

    // The settings stay: a working tool now gets them.
    folder.installFakeTool();
    // The paths are not given again here on purpose: they and the codec must have survived the
    // failed start.
    avc.ConvertMedia(false);
    ASSERT_GT(tickUntilComplete(), 0);
    EXPECT_EQ(recordedArgs(), (Log{folder.file("avcodec.dll"), "-i", "/in/clip.avi", "-vcodec", "mpeg4",
                                   "/out/clip.avi.mp3"}));
}

TEST_F(ToolRun, ReleasingTheConverterLeavesTheToolRunning)
{
    folder.installFakeTool();
    ::setenv("FAKE_TOOL_SLEEP_MS", "300", 1);
    ManualTimer ownTimer;
    {
        AVC released(ownTimer);
        released.SourceFile("/in/a");
        released.DestFile("/out/b");
        released.ConvertMedia(true);
        ASSERT_EQ(childProcesses().size(), 1u);
    }
    // A handler left behind would let a later tick call into the destroyed converter.
    EXPECT_FALSE(ownTimer.hasHandler());
    const auto children = childProcesses();
    ASSERT_EQ(children.size(), 1u);
    // S is sleeping and R is running: the tool was neither stopped nor ended by the release.
    const char state = processState(children[0]);
    EXPECT_TRUE(state == 'S' || state == 'R') << state;
    // Waiting for the tool here also keeps it out of the child and zombie counts of later tests.
    ASSERT_TRUE(waitUntilEnded(children[0]));
    EXPECT_TRUE(waitUntilNoZombieChildren());
}

} // namespace
