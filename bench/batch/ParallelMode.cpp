// The parallel mode of batch_bench (see ParallelMode.h and bench/README.md).
// Real tool, real FFmpeg, clips long enough that FFmpeg's work sets the time.
#include "ParallelMode.h"

#include "BatchRig.h"
#include "Stats.h"
#include "TimedApplication.h"

#include "ui/main/frmMain.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Times the main window's batches against xargs running the same command lines, or at normal
// against low priority, and measures how long the event loop is held meanwhile. runParallelMode
// and runPriorityMode parse the options, let onClips make the clips and call benchProfile or
// benchPriority for each profile. Both of these get their figures from runWindow, which runs one
// batch while the TimedApplication records, then reads the tool runs back from that batch's log.
// benchProfile also hands the runs of its warm-up batch to runXargsOn as commands. A failed batch
// ends the current profile before its medians are printed.
struct ParallelOptions {
    int files = 8;
    double clipSeconds = 8;
    int rounds = 3;
    QStringList profiles = {QStringLiteral("MP3 Sound (MP3)"), QStringLiteral("Sony PSP (Minimal Size)")};
    // Used for the wall times against xargs in parallel mode; the hold measurements there, and the
    // whole of priority mode, use holdsSimultaneous.
    int simultaneous = 2;
    int holdsSimultaneous = 4;
    // Interval of the fine probe for the hold batches; the wall-time batches use a fixed 50 ms.
    int probeMs = 1;
    int timeoutSeconds = 600;
    // Zero leaves BENCH_WRAP_NICE in the environment as it was.
    int toolNice = 0;
    bool lowsFirst = false; // priority mode: which of the two goes first in odd rounds
};

// Reads name and value pairs from argv[1] on, starting from the defaults above. Numbers below an
// option's minimum are raised to it: "--files 1" gives 2 files and "--rounds 0" gives 1 round. An
// unknown name ends the program with code 2.
ParallelOptions parseParallelOptions(int argc, char** argv)
{
    ParallelOptions o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        // Accepted but not acted on, since the mode is already chosen by the time this runs; the
        // step of 2 passes over its value.
        if (key == "--mode")
            continue;
        if (key == "--lows-first")
            o.lowsFirst = std::atoi(value) != 0;
        if (key == "--files")
            o.files = std::max(2, std::atoi(value));
        else if (key == "--clip-seconds")
            o.clipSeconds = std::atof(value);
        else if (key == "--rounds")
            o.rounds = std::max(1, std::atoi(value));
        else if (key == "--profiles")
            o.profiles = QString::fromLocal8Bit(value).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else if (key == "--simultaneous")
            o.simultaneous = std::max(2, std::atoi(value));
        else if (key == "--holds-simultaneous")
            o.holdsSimultaneous = std::max(2, std::atoi(value));
        else if (key == "--probe-ms")
            o.probeMs = std::max(1, std::atoi(value));
        else if (key == "--timeout")
            o.timeoutSeconds = std::max(1, std::atoi(value));
        else if (key == "--tool-nice")
            o.toolNice = std::atoi(value);
        else {
            std::fprintf(stderr, "unknown option %s for --mode parallel\n", key.c_str());
            std::exit(2);
        }
    }
    return o;
}

// One batch of the window: wall time from the press to the batch's end, the
// tool runs in the order they started, and how long the event loop was held.
struct WindowRun {
    // True only if the batch ended in time, its end was recorded, there was one tool run per file
    // and each run exited with 0. Check it before using the figures: without a recorded end, wall
    // is meaningless.
    bool ok = false;
    double wall = 0;
    std::vector<ToolRun> runs;
    // Time between probe firings in ms. A free event loop gives about the probe interval, not
    // zero.
    std::vector<double> probeGaps;
    double longestDelivery = 0;
    double longestCpu = 0;
    QString longestWhat;
    QString longestGapWhat;
    // The largest CPU time of a single delivery, which need not be the delivery that took longest
    // by the clock.
    double mostCpu = 0;
    int mostAtOnce = 0;
    std::vector<double> restartGaps;
};

// How many of the runs overlapped at most.
int mostAtOnce(const std::vector<ToolRun>& runs)
{
    int most = 0;
    // The number running rises only when a run starts, so counting at each start is enough to find
    // the peak.
    for (const ToolRun& run : runs) {
        int overlapping = 0;
        // A run counts from its start up to, but not including, its end, and counts itself. With
        // runs 0-10, 5-15 and 10-20, the count at 10 is 2, because the first has just ended.
        for (const ToolRun& other : runs)
            overlapping += other.startNs <= run.startNs && run.startNs < other.endNs ? 1 : 0;
        most = std::max(most, overlapping);
    }
    return most;
}

// For each run that ended while others were still to start: how long until
// the next one started, in milliseconds (the time a freed slot stood idle).
std::vector<double> restartGapsMs(std::vector<ToolRun> runs)
{
    // runs is a copy, so the caller's order is untouched. Start order makes the find_if below
    // return the earliest later start.
    std::sort(runs.begin(), runs.end(), [](const ToolRun& a, const ToolRun& b) { return a.startNs < b.startNs; });
    std::vector<long long> ends;
    for (const ToolRun& run : runs)
        ends.push_back(run.endNs);
    std::sort(ends.begin(), ends.end());
    std::vector<double> gaps;
    for (long long end : ends) {
        // With runs 0-10, 0-12, 11-20 and 13-22 in ms, the end at 10 finds the start at 11 and the
        // end at 12 finds the one at 13, a gap of 1 ms each. The ends at 20 and 22 find no later
        // start and add nothing.
        const auto next = std::find_if(runs.begin(), runs.end(), [end](const ToolRun& run) { return run.startNs >= end; });
        if (next != runs.end())
            gaps.push_back((next->startNs - end) / 1e6);
    }
    return gaps;
}

WindowRun runWindow(TimedApplication& app, frmMain& window, const WrappedProgramFolder& folder,
                    const ClipFolder& clips, const QString& profile, int simultaneous, int probeMs,
                    const std::string& log, const ParallelOptions& o)
{
    WindowRun result;
    // Converted files and any log under this name go first, so that the runs counted below belong
    // to this batch alone.
    folder.clearMedia();
    ::unlink(log.c_str());
    // Must precede the batch, since the wrapper takes the new log path from its next run on.
    folder.logTo(log);
    window.setSimultaneousConversions(simultaneous);
    long long clickNs = 0;
    // Recording starts before the press inside runWindowBatch and stops right after it returns, so
    // the deliveries cover the batch. The callback holds a reference to the window, which outlives
    // the recording.
    app.startRecording(window.Timer1, [&window] { return window.batchRunning(); });
    const bool finished =
        runWindowBatch(window, clips, profile, o.timeoutSeconds * 1000, clickNs, probeMs, &result.probeGaps,
                       [&app] { app.probeFired(); });
    app.stopRecording();
    result.runs = readToolRuns(log);
    // Overlapping runs need not be logged in the order they started. benchProfile relies on start
    // order when it passes these runs to xargs as its commands.
    std::sort(result.runs.begin(), result.runs.end(),
              [](const ToolRun& a, const ToolRun& b) { return a.startNs < b.startNs; });
    const bool allGood = std::all_of(result.runs.begin(), result.runs.end(),
                                     [](const ToolRun& run) { return run.exitCode == 0; });
    // An end time of 0 means that no end was recorded. The count is compared as well, because a
    // file that never reached the tool would leave no failing exit code behind.
    result.ok = finished && app.batchEndNs() != 0 && int(result.runs.size()) == o.files && allGood;
    // The end comes from the application's record, not from the probe, which could notice it up to
    // one interval late: 50 ms with the coarse probe.
    result.wall = (app.batchEndNs() - clickNs) / 1e9;
    result.longestDelivery = largest(app.deliveriesMs());
    result.longestCpu = app.longestCpuMs();
    result.longestWhat = app.longestWhat();
    result.longestGapWhat = app.longestGapWhat();
    result.mostCpu = app.mostCpuMs();
    result.mostAtOnce = mostAtOnce(result.runs);
    result.restartGaps = restartGapsMs(result.runs);
    return result;
}

// The command lines xargs runs: a window run's, in the order they started.
double runXargsOn(const WrappedProgramFolder& folder, const std::vector<ToolRun>& commands, int parallel,
                  const std::string& log, int files, int& mostOverlap, std::vector<double>& restartGaps)
{
    // The same preparation as in runWindow, so that both sides start from an empty media folder
    // and an own log.
    folder.clearMedia();
    ::unlink(log.c_str());
    folder.logTo(log);
    const double wall = runXargs(commands, folder.file("commands.txt"), parallel);
    const std::vector<ToolRun> runs = readToolRuns(log);
    // Both output arguments are filled even when the function goes on to report failure.
    mostOverlap = mostAtOnce(runs);
    restartGaps = restartGapsMs(runs);
    const bool allGood =
        std::all_of(runs.begin(), runs.end(), [](const ToolRun& run) { return run.exitCode == 0; });
    // Any failed or absent run turns the time into -1. The wall time of an xargs that could not
    // run is negative already, so callers test for a value above 0.
    return int(runs.size()) == files && allGood ? wall : -1;
}

void benchProfile(TimedApplication& app, const ClipFolder& clips, const QString& profile, const ParallelOptions& o)
{
    std::printf("\n== %s: %d clips of %.1f s, %d rounds (load %s)\n", profile.toLocal8Bit().constData(), o.files,
                o.clipSeconds, o.rounds, loadAverage().c_str());
    std::fflush(stdout);
    // Declared before the window, so it is destroyed after it. Both stay for the whole profile,
    // and each batch below reuses them.
    WrappedProgramFolder folder(REAL_TOOL_PATH);
    std::unique_ptr<frmMain> window = openBenchWindow();
    const int n = o.simultaneous;

    // A first batch warms the caches and records the command lines xargs runs.
    const WindowRun warm = runWindow(app, *window, folder, clips, profile, n, 50, folder.file("warm.log"), o);
    if (!warm.ok) {
        std::printf("   warm-up batch failed\n");
        return;
    }
    // Taken once, so xargs repeats the very command lines the window produced, in the same start
    // order in every round.
    const std::vector<ToolRun> commands = warm.runs;

    // Times, ratios and speed-ups get one value per round, while the two gap lists pool the gaps
    // of all rounds.
    std::vector<double> one, several, xargs, ratios, speedUps, windowGaps, xargsGaps;
    std::vector<double> holdsOne, holdsMany, cpuOne, cpuMany, p999One, p999Many;
    for (int round = 1; round <= o.rounds; ++round) {
        const std::string r = std::to_string(round);
        // Wall times with a 50 ms probe (no CPU taken from FFmpeg). The
        // window and xargs in the order A B B A, one at a time before or
        // after them by turns, so that a load that drifts favours none.
        WindowRun w1, wn, wn2;
        // Starts at the value that stands for failure, like the ok flags of the window runs.
        double wx = -1, wx2 = -1;
        int xargsOverlap = 0, unused = 0;
        std::vector<double> xargsRestarts, unusedGaps;
        auto doOne = [&] { w1 = runWindow(app, *window, folder, clips, profile, 1, 50, folder.file("one" + r), o); };
        // Odd rounds run one at a time before the four batches, even rounds after them.
        if (round % 2)
            doOne();
        // If each batch took d longer than the one before, the window at places 0 and 3 and xargs
        // at places 1 and 2 would both be 1.5d slower on average, so their ratio would hardly
        // move.
        wn = runWindow(app, *window, folder, clips, profile, n, 50, folder.file("many" + r), o);
        wx = runXargsOn(folder, commands, n, folder.file("xargs" + r), o.files, xargsOverlap, xargsRestarts);
        wx2 = runXargsOn(folder, commands, n, folder.file("xargs-b" + r), o.files, unused, unusedGaps);
        wn2 = runWindow(app, *window, folder, clips, profile, n, 50, folder.file("many-b" + r), o);
        if (round % 2 == 0)
            doOne();
        // One failure discards the round and ends the profile, as a ratio needs both sides.
        if (!w1.ok || !wn.ok || !wn2.ok || wx <= 0 || wx2 <= 0) {
            std::printf("   round %d: a batch failed (window 1: %s, window %d: %s %s, xargs: %s %s)\n", round,
                        w1.ok ? "ok" : "FAILED", n, wn.ok ? "ok" : "FAILED", wn2.ok ? "ok" : "FAILED",
                        wx > 0 ? "ok" : "FAILED", wx2 > 0 ? "ok" : "FAILED");
            return;
        }
        // From here on wn stands for both window batches: the mean of their wall times and, below,
        // the restart gaps of the two together.
        wn.wall = (wn.wall + wn2.wall) / 2;
        wx = (wx + wx2) / 2;
        wn.restartGaps.insert(wn.restartGaps.end(), wn2.restartGaps.begin(), wn2.restartGaps.end());
        // In spite of its name, unusedGaps holds the second xargs batch's gaps, and they count
        // like those of the first.
        xargsRestarts.insert(xargsRestarts.end(), unusedGaps.begin(), unusedGaps.end());
        one.push_back(w1.wall);
        several.push_back(wn.wall);
        xargs.push_back(wx);
        // Above 1 the window was slower: 10.5 s against 10 s gives 1.05. Dividing within a round
        // keeps a load that changes between rounds out of the ratio.
        ratios.push_back(wn.wall / wx);
        // With 20 s one at a time and 12.5 s for several, the speed-up is 1.60.
        speedUps.push_back(w1.wall / wn.wall);
        windowGaps.insert(windowGaps.end(), wn.restartGaps.begin(), wn.restartGaps.end());
        xargsGaps.insert(xargsGaps.end(), xargsRestarts.begin(), xargsRestarts.end());
        std::printf("   round %d: window 1 at a time %.3f s; window %d at a time %.3f s (mean of 2; at most %d ran"
                    " at once); xargs -P %d %.3f s (mean of 2; at most %d); window %d / xargs %.3f; speed-up over"
                    " 1 at a time %.2f"
                    " (load %s)\n",
                    round, w1.wall, n, wn.wall, wn.mostAtOnce, n, wx, xargsOverlap, n, wn.wall / wx,
                    w1.wall / wn.wall, loadAverage().c_str());
        std::fflush(stdout);

        // Event-loop holds with the fine probe: one at a time against many.
        const WindowRun h1 =
            runWindow(app, *window, folder, clips, profile, 1, o.probeMs, folder.file("holds-one" + r), o);
        // Uses holdsSimultaneous, so more tools report to the event loop at once than in the
        // wall-time batches with the default options (4 against 2).
        const WindowRun hn = runWindow(app, *window, folder, clips, profile, o.holdsSimultaneous, o.probeMs,
                                       folder.file("holds-many" + r), o);
        if (!h1.ok || !hn.ok) {
            std::printf("   round %d: a holds batch failed\n", round);
            return;
        }
        // The longest gap can come from a single hiccup; the 99.9th percentile beside it shows
        // whether long gaps recur.
        holdsOne.push_back(largest(h1.probeGaps));
        holdsMany.push_back(largest(hn.probeGaps));
        p999One.push_back(percentile(h1.probeGaps, 99.9));
        p999Many.push_back(percentile(hn.probeGaps, 99.9));
        cpuOne.push_back(h1.mostCpu);
        cpuMany.push_back(hn.mostCpu);
        std::printf("   round %d holds (%d ms probe): 1 at a time longest %.2f ms, p99.9 %.2f ms, longest delivery"
                    " %.2f ms (%s, %.2f ms CPU), most CPU in one delivery %.2f ms; %d at a time longest %.2f ms,"
                    " p99.9 %.2f ms, longest delivery %.2f ms (%s, %.2f ms CPU), most CPU in one delivery %.2f ms"
                    " (at most %d ran at once)\n",
                    round, o.probeMs, largest(h1.probeGaps), percentile(h1.probeGaps, 99.9), h1.longestDelivery,
                    h1.longestWhat.toLocal8Bit().constData(), h1.longestCpu, h1.mostCpu, o.holdsSimultaneous,
                    largest(hn.probeGaps), percentile(hn.probeGaps, 99.9), hn.longestDelivery,
                    hn.longestWhat.toLocal8Bit().constData(), hn.longestCpu, hn.mostCpu, hn.mostAtOnce);
        std::fflush(stdout);
    }
    // The ratio printed is the median of the rounds' ratios, which can differ from the ratio of
    // the two medians printed before it. Percentile 0 serves as the lowest value.
    std::printf("   medians: window 1 at a time %.3f s, window %d at a time %.3f s, xargs -P %d %.3f s;"
                " window %d / xargs %.3f (lowest %.3f, highest %.3f); speed-up over 1 at a time %.2f"
                " (lowest %.2f, highest %.2f)\n",
                median(one), n, median(several), n, median(xargs), n, median(ratios), percentile(ratios, 0),
                largest(ratios), median(speedUps), percentile(speedUps, 0), largest(speedUps));
    // The two counts in brackets are the numbers of pooled gaps, window first and xargs second.
    std::printf("   a tool's end to the next start (%zu / %zu): window %d at a time median %.1f ms, max %.1f ms;"
                " xargs -P %d median %.1f ms, max %.1f ms\n",
                windowGaps.size(), xargsGaps.size(), n, median(windowGaps), largest(windowGaps), n, median(xargsGaps),
                largest(xargsGaps));
    // Each round contributes its own longest gap and the median is taken over those, so one bad
    // round does not set the figure.
    std::printf("   holds, medians of the rounds: probe's longest gap 1 at a time %.2f ms, %d at a time %.2f ms;"
                " p99.9 %.2f / %.2f ms; most CPU in one delivery %.2f / %.2f ms (load %s)\n",
                median(holdsOne), o.holdsSimultaneous, median(holdsMany), median(p999One), median(p999Many),
                median(cpuOne), median(cpuMany), loadAverage().c_str());
    std::fflush(stdout);
}

// Conversion Priority: the same batch at "Normal" and at "Low", each with
// holdsSimultaneous at once: wall times (coarse probe) and event-loop holds
// (fine probe) at either priority.
void benchPriority(TimedApplication& app, const ClipFolder& clips, const QString& profile, const ParallelOptions& o)
{
    // Wall times and holds alike run at this number here, so both priorities are compared under
    // the same load.
    const int n = o.holdsSimultaneous;
    std::printf("\n== %s: %d clips of %.1f s, %d at a time, %d rounds (load %s)\n", profile.toLocal8Bit().constData(),
                o.files, o.clipSeconds, n, o.rounds, loadAverage().c_str());
    std::fflush(stdout);
    WrappedProgramFolder folder(REAL_TOOL_PATH);
    std::unique_ptr<frmMain> window = openBenchWindow();
    // Sets the priority before each batch, because the window is shared and would otherwise keep
    // the one from the batch before.
    const auto run = [&](bool low, int probeMs, const std::string& log) {
        window->setLowPriority(low);
        return runWindow(app, *window, folder, clips, profile, n, probeMs, folder.file(log), o);
    };
    // Only its success matters; the times of this first batch, taken while caches are still cold,
    // are dropped.
    if (!run(false, 50, "warm").ok) {
        std::printf("   warm-up batch failed\n");
        return;
    }
    std::vector<double> normal, low, ratios, holdsNormal, holdsLow, p999Normal, p999Low;
    for (int round = 1; round <= o.rounds; ++round) {
        const std::string r = std::to_string(round);
        // A B B A: a load that drifts favours neither.
        const bool lowFirst = (round % 2 == 1) == o.lowsFirst;
        // With lowsFirst off, round 1 makes lowFirst false and runs Normal, Low, Low, Normal,
        // while round 2 makes it true and runs Low, Normal, Normal, Low. With lowsFirst on, the
        // two rounds swap.
        WindowRun a = run(lowFirst, 50, "a" + r);
        WindowRun b = run(!lowFirst, 50, "b" + r);
        WindowRun b2 = run(!lowFirst, 50, "b2" + r);
        WindowRun a2 = run(lowFirst, 50, "a2" + r);
        // The hold batches use the fine probe and are kept apart from the wall times, which would
        // otherwise include the probe's own CPU use.
        const WindowRun hn = run(false, o.probeMs, "holds-normal" + r);
        const WindowRun hl = run(true, o.probeMs, "holds-low" + r);
        if (!a.ok || !b.ok || !a2.ok || !b2.ok || !hn.ok || !hl.ok) {
            std::printf("   round %d: a batch failed\n", round);
            return;
        }
        // a and a2 are the Low batches only when lowFirst is set; otherwise b and b2 are, and the
        // next line picks the opposite pair.
        const double wallLow = lowFirst ? (a.wall + a2.wall) / 2 : (b.wall + b2.wall) / 2;
        const double wallNormal = lowFirst ? (b.wall + b2.wall) / 2 : (a.wall + a2.wall) / 2;
        normal.push_back(wallNormal);
        low.push_back(wallLow);
        // Above 1 means Low took longer: 11 s against 10 s gives 1.10.
        ratios.push_back(wallLow / wallNormal);
        holdsNormal.push_back(largest(hn.probeGaps));
        holdsLow.push_back(largest(hl.probeGaps));
        p999Normal.push_back(percentile(hn.probeGaps, 99.9));
        p999Low.push_back(percentile(hl.probeGaps, 99.9));
        std::printf("   round %d: Normal %.3f s, Low %.3f s (means of 2), Low / Normal %.3f; holds (%d ms probe)"
                    " Normal longest %.2f ms, p99.9 %.2f ms; Low longest %.2f ms, p99.9 %.2f ms (at most %d ran at"
                    " once; load %s)\n",
                    round, wallNormal, wallLow, wallLow / wallNormal, o.probeMs, largest(hn.probeGaps),
                    percentile(hn.probeGaps, 99.9), largest(hl.probeGaps), percentile(hl.probeGaps, 99.9),
                    hl.mostAtOnce, loadAverage().c_str());
        std::printf("     longest gap at Normal %s\n     longest gap at Low %s\n",
                    hn.longestGapWhat.toLocal8Bit().constData(), hl.longestGapWhat.toLocal8Bit().constData());
        std::fflush(stdout);
    }
    // The longest holds are medians over the rounds; the highest value is given for Low only.
    std::printf("   medians: Normal %.3f s, Low %.3f s, Low / Normal %.3f (lowest %.3f, highest %.3f); longest hold"
                " Normal %.2f ms, Low %.2f ms (highest %.2f ms); p99.9 Normal %.2f ms, Low %.2f ms (load %s)\n",
                median(normal), median(low), median(ratios), percentile(ratios, 0), largest(ratios),
                median(holdsNormal), median(holdsLow), largest(holdsLow), median(p999Normal), median(p999Low),
                loadAverage().c_str());
    std::fflush(stdout);
}

// Makes the options' clips and runs the benchmark on them; the exit code.
int onClips(const ParallelOptions& o, const std::function<void(const ClipFolder&)>& bench)
{
    // Made once and shared by every profile; the folder lasts until bench has returned.
    const ClipFolder clips(o.files, o.clipSeconds);
    // Without clips the benchmark is not called at all and the exit code is 1.
    if (!clips.ok()) {
        std::fprintf(stderr, "cannot make the clips (is ffmpeg installed?)\n");
        return 1;
    }
    bench(clips);
    // The exit code tells only whether the clips could be made; a failed batch is reported in the
    // printed text.
    return 0;
}

} // namespace

// Compares the two priorities for each profile in turn. The lambda may capture the options by
// reference because onClips calls it before returning.
int runPriorityMode(TimedApplication& app, int argc, char** argv)
{
    const ParallelOptions o = parseParallelOptions(argc, argv);
    return onClips(o, [&](const ClipFolder& clips) {
        std::printf("batch_bench --mode priority: %ld cores, %d clips of %.1f s, %d rounds, %d at a time at Normal"
                    " and at Low; %d ms probe for the holds\n",
                    sysconf(_SC_NPROCESSORS_ONLN), o.files, o.clipSeconds, o.rounds, o.holdsSimultaneous, o.probeMs);
        for (const QString& profile : o.profiles)
            benchPriority(app, clips, profile, o);
    });
}

// Sets the niceness in this process's environment before any tool starts, so the window's tools
// and those of xargs inherit the same value and stay comparable.
int runParallelMode(TimedApplication& app, int argc, char** argv)
{
    const ParallelOptions o = parseParallelOptions(argc, argv);
    // Every tool run of this mode (window and xargs alike) at that niceness.
    if (o.toolNice != 0)
        ::setenv("BENCH_WRAP_NICE", std::to_string(o.toolNice).c_str(), 1);
    return onClips(o, [&](const ClipFolder& clips) {
        std::printf("batch_bench --mode parallel: %ld cores, %d clips of %.1f s, %d rounds, %d at a time against"
                    " xargs -P %d and 1 at a time; holds with %d at a time, %d ms probe; tools at niceness %d\n",
                    sysconf(_SC_NPROCESSORS_ONLN), o.files, o.clipSeconds, o.rounds, o.simultaneous, o.simultaneous,
                    o.holdsSimultaneous, o.probeMs, o.toolNice);
        // Each profile gets a fresh program folder, window and warm-up, so a profile that fails
        // does not stop the next one.
        for (const QString& profile : o.profiles)
            benchProfile(app, clips, profile, o);
    });
}
