// Tools > "Pause" and "Conversion Priority" in the window: every running tool
// and what it started stand still until resumed; Stop and closing the window
// while paused; the priority reaching the tool and what it starts, and kept.
// The fake tool, and the real tool whose output after a pause is the output
// of a run without one.
#include "MainWindowFixture.h"

#include "ToolHarness.h"
#include "support/ChildProcesses.h"
#include "support/FakeToolRuns.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <cerrno>
#include <sys/resource.h>

namespace {

class PauseTest : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    PauseTest() { QDir().mkpath(inputFolder()); }

    // Queues names whose fake tool runs stall and start a child, one pid file
    // each; with the child's pid file set, the tool's id is its parent's.
    void queueStalled(frmMain& window, const QStringList& names, const std::string& extra = {})
    {
        for (const QString& name : names) {
            QFile file(inputPath(name) + ".fake");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write((std::string(fakeToolRuns::kStalled) + "FAKE_TOOL_CHILD_PID=" + pidFile(name) + "\n" + extra)
                           .c_str());
        }
        queue(window, names);
    }
    std::string pidFile(const QString& name) const { return folder.file(name.toStdString() + ".pid"); }

    // The tool and its child of each entry, once they are up.
    std::vector<pid_t> processesOf(const QStringList& names)
    {
        std::vector<pid_t> all;
        for (const QString& name : names) {
            if (!waitFor([&] { return !readFile(pidFile(name)).empty(); }))
                return {};
            const pid_t child = std::stoi(readFile(pidFile(name)));
            all.push_back(parentOf(child));
            all.push_back(child);
        }
        return all;
    }

    static bool allStopped(const std::vector<pid_t>& processes, bool stopped)
    {
        return eventually([&] {
            return std::all_of(processes.begin(), processes.end(),
                               [&](pid_t pid) { return (processState(pid) == 'T') == stopped; });
        });
    }

    // One entry per conversion at once.
    QStringList paramNames() const { return GetParam() == 1 ? QStringList{"a.avi"} : QStringList{"a.avi", "b.avi"}; }

    // Converts the names at once, pauses once every tool and child is up and
    // waits until they are suspended; their ids, empty when that failed.
    std::vector<pid_t> convertAndPause(frmMain& window, const QStringList& names, const std::string& extra)
    {
        window.setSimultaneousConversions(GetParam());
        queueStalled(window, names, extra);
        window.imgConvert_Click();
        const std::vector<pid_t> processes = processesOf(names);
        window.mmuPause->trigger();
        return !processes.empty() && allStopped(processes, true) ? processes : std::vector<pid_t>();
    }

    static bool pausedMarkAt(const frmMain& window, int row)
    {
        return window.lstFilename->item(row)->data(QueuePausedRole).toBool();
    }
};

INSTANTIATE_TEST_SUITE_P(OneAndTwoAtOnce, PauseTest, ::testing::Values(1, 2));

TEST_P(PauseTest, EveryRunningToolStandsStillUntilResumed)
{
    auto w = openWindow();
    w->setSimultaneousConversions(GetParam());
    EXPECT_EQ(w->mmuPause->text().remove('&'), "Pause");
    EXPECT_EQ(w->mmuPause->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_TRUE(w->mmuTools->actions().contains(w->mmuPause));
    EXPECT_FALSE(w->mmuPause->isEnabled()) << "nothing to pause";

    const QStringList names = paramNames();
    queueStalled(*w, names);
    w->imgConvert_Click();
    const std::vector<pid_t> processes = processesOf(names);
    ASSERT_EQ(processes.size(), 2 * std::size_t(names.size()));
    ASSERT_TRUE(w->mmuPause->isEnabled());

    w->mmuPause->trigger();
    EXPECT_TRUE(w->batchPaused());
    EXPECT_TRUE(allStopped(processes, true));
    EXPECT_EQ(w->mmuPause->text().remove('&'), "Resume");
    EXPECT_EQ(w->Label9->text(), "Paused");
    const QString elapsed = w->lblElapsed->text();
    for (int row = 0; row < names.size(); ++row)
        EXPECT_TRUE(pausedMarkAt(*w, row)) << row;
    // Ticks while paused neither animate the status nor move the figures.
    for (int tick = 0; tick < 5; ++tick)
        w->pollTimer().tick();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Label9->text(), "Paused");
    EXPECT_EQ(w->lblElapsed->text(), elapsed);
    EXPECT_TRUE(w->batchRunning());

    w->mmuPause->trigger();
    EXPECT_FALSE(w->batchPaused());
    EXPECT_TRUE(allStopped(processes, false));
    EXPECT_EQ(w->mmuPause->text().remove('&'), "Pause");
    for (int row = 0; row < names.size(); ++row) {
        EXPECT_FALSE(pausedMarkAt(*w, row)) << row;
        EXPECT_EQ(markAt(*w, row), QueueMark::Running) << row;
    }

    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
    EXPECT_FALSE(w->mmuPause->isEnabled());
    EXPECT_TRUE(waitUntilChildrenEnded());
}

// Stop while paused: each tool and its child hear the stop and clean up, as
// without a pause; none is killed after its grace.
TEST_P(PauseTest, StopWhilePausedStopsEveryToolCleanly)
{
    const std::string stops = folder.file("stops.txt");
    auto w = openWindow();
    const QStringList names = paramNames();
    const std::vector<pid_t> processes = convertAndPause(*w, names, "FAKE_TOOL_TERM_FILE=" + stops + "\n");
    ASSERT_FALSE(processes.empty());

    w->imgStop_Click();
    EXPECT_EQ(w->mmuPause->text().remove('&'), "Pause");
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
    for (int row = 0; row < names.size(); ++row)
        EXPECT_EQ(markAt(*w, row), QueueMark::Stopped) << row;
    EXPECT_EQ(w->Label9->text(), "Stopped");
    const std::string said = readFile(stops);
    const auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (std::size_t at = said.find(line); at != std::string::npos; at = said.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("tool cleaned"), std::size_t(names.size())) << said;
    EXPECT_EQ(count("child cleaned"), std::size_t(names.size())) << said;
    EXPECT_TRUE(waitUntilChildrenEnded());
}

// Clear All Files while paused. Several at once, it stops the batch: the
// menu, the status and the figures say so at once, and the batch's clock runs
// again while the tools clean up. One at a time, the running conversion goes
// on (paused) to its end, as it would unpaused: only the count follows.
TEST_P(PauseTest, ClearAllFilesWhilePausedShowsTheBatchAsItIsAtOnce)
{
    auto w = openWindow();
    const std::string stops = folder.file("stops.txt");
    const std::vector<pid_t> processes = convertAndPause(
        *w, paramNames(), "FAKE_TOOL_TERM_FILE=" + stops + "\nFAKE_TOOL_TERM_CLEANUP_MS=3000\n");
    ASSERT_FALSE(processes.empty());
    const QString elapsed = w->lblElapsed->text();

    w->mmuClearAllFiles->trigger();
    if (GetParam() == 1) {
        EXPECT_TRUE(w->batchPaused());
        EXPECT_EQ(w->mmuPause->text().remove('&'), "Resume");
        EXPECT_EQ(w->Label9->text(), "Paused");
        EXPECT_EQ(w->lblFileCount->text(), "0 files queued");
        EXPECT_TRUE(allStopped(processes, true));
        w->imgStop_Click();
    } else {
        EXPECT_FALSE(w->batchPaused());
        EXPECT_EQ(w->mmuPause->text().remove('&'), "Pause");
        EXPECT_NE(w->Label9->text(), "Paused");
        EXPECT_EQ(w->lblFileCount->text(), "0 of 2 done");
        EXPECT_TRUE(allStopped(processes, false));
        EXPECT_TRUE(tickUntil(*w, [&] { return w->lblElapsed->text() != elapsed || !w->batchRunning(); }));
        EXPECT_TRUE(w->batchRunning()) << "the tools' clean-up ended before the clock moved";
    }
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
    EXPECT_EQ(w->mmuPause->text().remove('&'), "Pause");
    EXPECT_FALSE(w->mmuPause->isEnabled());
    EXPECT_TRUE(waitUntilChildrenEnded());
}

// Nobody would be left to resume a tool the closed window left suspended.
TEST_P(PauseTest, ClosingWhilePausedLetsEveryToolGoOnToItsEnd)
{
    auto w = openWindow();
    // Each tool ends by itself a little later; its child leaves the pipe.
    const std::vector<pid_t> processes =
        convertAndPause(*w, paramNames(), "FAKE_TOOL_SLEEP_MS=2000\nFAKE_TOOL_CHILD_QUIET=1\n");
    ASSERT_FALSE(processes.empty());

    w->close();
    EXPECT_EQ(programEnds, 1);
    for (std::size_t i = 0; i < processes.size(); i += 2) {
        EXPECT_TRUE(waitUntilEnded(processes[i])) << "a tool was left suspended: " << processState(processes[i]);
        ::kill(processes[i + 1], SIGKILL); // the quiet child sleeps on
        EXPECT_TRUE(waitUntilEnded(processes[i + 1]));
    }
}

// A running entry removed while paused is stopped; the entry that starts in
// its place starts paused.
TEST_F(PauseTest, AnEntryThatStartsWhilePausedStartsPaused)
{
    auto w = openWindow();
    w->setSimultaneousConversions(2);
    queueStalled(*w, {"a.avi", "b.avi", "c.avi"});
    w->imgConvert_Click();
    const std::vector<pid_t> first = processesOf({"a.avi", "b.avi"});
    ASSERT_EQ(first.size(), 4u);
    w->mmuPause->trigger();
    ASSERT_TRUE(allStopped(first, true));

    w->lstFilename->setCurrentRow(0);
    w->imgRemove_Click();
    EXPECT_TRUE(waitUntilEnded(first[0])) << "the removed entry's tool was stopped";
    ASSERT_TRUE(waitFor([&] { return markAt(*w, 1) == QueueMark::Running; }));
    EXPECT_TRUE(pausedMarkAt(*w, 1));
    EXPECT_EQ(w->Label9->text(), "Paused");
    EXPECT_EQ(w->mmuPause->text().remove('&'), "Resume");
    // Suspended so soon that its child may not have started yet.
    std::vector<pid_t> tools = conversionProcesses();
    tools.erase(std::remove_if(tools.begin(), tools.end(), [&](pid_t pid) { return hasEnded(pid) || pid == first[2]; }),
                tools.end());
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_TRUE(allStopped(tools, true));

    w->mmuPause->trigger();
    const std::vector<pid_t> next = processesOf({"c.avi"});
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0], tools[0]);
    EXPECT_TRUE(allStopped({first[2], first[3], next[0], next[1]}, false));
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
    EXPECT_TRUE(waitUntilChildrenEnded());
}

int niceOf(pid_t pid)
{
    errno = 0;
    const int value = ::getpriority(PRIO_PROCESS, static_cast<id_t>(pid));
    return errno == 0 ? value : -100;
}

TEST_P(PauseTest, TheChosenPriorityIsKeptAndReachesTheToolAndWhatItStarts)
{
    const int own = niceOf(0);
    {
        auto w = openWindow();
        EXPECT_EQ(w->mmuPriority->title().remove('&'), "Conversion Priority");
        QStringList choices;
        for (QAction* choice : w->mmuPriority->actions())
            choices << choice->text().remove('&') + (choice->isChecked() ? "*" : "");
        EXPECT_EQ(choices, (QStringList{"Normal*", "Low"}));
        EXPECT_FALSE(w->lowPriority());
        w->mmuPriority->actions().at(1)->trigger();
        EXPECT_TRUE(w->lowPriority());
        w->close();
    }
    EXPECT_EQ(store()->value("ConversionPriority").toString(), "Low");

    for (const bool low : {true, false}) {
        SCOPED_TRACE(low ? "Low" : "Normal");
        auto w = openWindow();
        ASSERT_EQ(w->lowPriority(), low);
        w->setSimultaneousConversions(GetParam());
        const QString name = low ? "low.avi" : "normal.avi";
        queueStalled(*w, {name});
        w->imgConvert_Click();
        const std::vector<pid_t> processes = processesOf({name});
        ASSERT_EQ(processes.size(), 2u);
        for (pid_t pid : processes)
            EXPECT_EQ(niceOf(pid), low ? std::max(own, 10) : own);
        w->imgStop_Click();
        ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }));
        w->setLowPriority(false);
        w->close();
        EXPECT_EQ(store()->value("ConversionPriority").toString(), "Normal");
    }
    EXPECT_EQ(niceOf(0), own) << "the program's own priority changed";
    EXPECT_TRUE(waitUntilChildrenEnded());
}

// The decoded pictures and sound of a file, frame by frame (container times
// and metadata aside).
std::string decodedFrames(const QString& path)
{
    const ProcessResult r = runProgram(
        {ffmpegPath(), "-nostdin", "-v", "error", "-i", path.toStdString(), "-map", "0", "-f", "framemd5", "-"});
    return r.exitCode == 0 ? r.output : std::string();
}

TEST_F(PauseTest, TheRealToolGoesOnWhereItWasWritesTheSameOutputAndAStopLeavesNothing)
{
    if (ffmpegPath().empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    folder.installTool(REAL_TOOL_PATH);
    // Long enough that the pause comes while FFmpeg writes.
    const ProcessResult made = runProgram(
        {ffmpegPath(), "-nostdin", "-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=20",
         "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=20", "-c:v", "mpeg4", "-q:v", "5",
         "-c:a", "pcm_s16le", "-shortest", inputPath("clip.avi").toStdString()});
    ASSERT_EQ(made.exitCode, 0) << made.output;

    auto w = openWindow();
    w->Combo1->setCurrentText("AVI (MPEG4-DivX-Compatible)");
    ASSERT_EQ(w->Combo1->currentText(), "AVI (MPEG4-DivX-Compatible)");
    queue(*w, {"clip.avi"});
    const QDir output(w->txtOutput->text());
    const QString result = output.filePath("clip.avi.avi");

    // Starts the batch and pauses it once FFmpeg has written part of its
    // file; the tool and its FFmpeg are then suspended.
    const auto convertAndPause = [&] {
        w->lstFilename->setCurrentRow(0);
        w->imgConvert_Click();
        ASSERT_TRUE(waitFor([&] {
            const QFileInfoList parts = output.entryInfoList({".clip.avi.part-*"}, QDir::Files | QDir::Hidden);
            return !parts.isEmpty() && parts.first().size() > 0;
        })) << "FFmpeg never wrote";
        w->mmuPause->trigger();
        const std::vector<pid_t> tools = conversionProcesses();
        ASSERT_EQ(tools.size(), 1u);
        std::vector<pid_t> group{tools.front()};
        ASSERT_TRUE(eventually([&] {
            const std::string id = std::to_string(tools.front());
            const auto ffmpeg = QString::fromStdString(readFile("/proc/" + id + "/task/" + id + "/children"))
                                    .split(' ', Qt::SkipEmptyParts);
            if (ffmpeg.isEmpty())
                return false;
            group.push_back(ffmpeg.first().toInt());
            return true;
        }));
        EXPECT_TRUE(allStopped(group, true));
        EXPECT_FALSE(QFileInfo::exists(result)) << "the run ended before the pause";
    };
    convertAndPause();
    if (HasFatalFailure())
        return;

    w->mmuPause->trigger();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }, 120000));
    ASSERT_EQ(markAt(*w, 0), QueueMark::Converted) << reasonAt(*w, 0).toStdString();
    const std::string paused = decodedFrames(result);
    ASSERT_FALSE(paused.empty());

    // The same conversion without a pause.
    ASSERT_TRUE(QFile::remove(result));
    w->lstFilename->setCurrentRow(0);
    w->imgConvert_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }, 120000));
    ASSERT_EQ(markAt(*w, 0), QueueMark::Converted);
    EXPECT_TRUE(decodedFrames(result) == paused) << "the paused run's output differs";

    // Stopped while paused: nothing is left.
    ASSERT_TRUE(QFile::remove(result));
    convertAndPause();
    if (HasFatalFailure())
        return;
    w->imgStop_Click();
    ASSERT_TRUE(tickUntil(*w, [&] { return !w->batchRunning(); }, 120000));
    EXPECT_EQ(markAt(*w, 0), QueueMark::Stopped);
    ASSERT_TRUE(waitUntilChildrenEnded());
    EXPECT_EQ(output.entryList(QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
