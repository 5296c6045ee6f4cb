// Batch overhead and responsiveness of the real main window (offscreen
// platform, real Timer1 at 300 ms): a batch of short clips through the window's
// batch driver against a shell loop running the same tool command lines one
// after another, for the real conversion tool and for stand-ins that print a
// lot, print slowly or print nothing. The program folder's "avcodec.dll" is a
// wrapper that timestamps each run, so the gap between one tool's exit and the
// next tool's start is exact.
//
//   batch_bench [--tools real,burst,lines,silent] [--files 20] [--rounds 3]
//               [--clip-seconds 0.25] [--profile NAME] [--timeout SECONDS]
//               [--burst-bytes 1048576] [--lines 100] [--line-ms 10] [--silent-ms 100]
//               [--jitter-ms 300] [--probe-ms 1]
//
// The stand-ins end after an extra 0..jitter ms of silence that depends on the
// command line (so the shell loop's run of a command lasts as long as the
// window's), so that their ends fall anywhere within the 300 ms poll interval.
//
// A 1 ms probe timer measures how long the event loop is held; its thousand
// wake-ups a second cost some CPU, which on a busy machine slows the tool a
// little. --probe-ms 50 leaves it out (the end of the batch is still timed
// exactly) for the cleanest wall-time ratio.
//
// `--mode parallel` measures converting several at once instead, `--mode
// priority` the same batch at either conversion priority (see ParallelMode.h).
#include "BatchRig.h"
#include "ParallelMode.h"
#include "Stats.h"
#include "TimedApplication.h"

#include "ui/main/frmMain.h"

#include <QByteArray>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Options {
    std::vector<std::string> tools = {"real", "burst", "lines", "silent"};
    int files = 20;
    int rounds = 3;
    double clipSeconds = 0.25;
    QString profile = QStringLiteral("AVI (MPEG4-DivX-Compatible)");
    int timeoutSeconds = 300;
    long burstBytes = 1048576;
    long lines = 100;
    long lineMs = 10;
    long silentMs = 100;
    long jitterMs = 300;
    int probeMs = 1;
};

struct ToolKind {
    std::string name;
    std::string description;
    std::string target;
    std::vector<std::pair<std::string, std::string>> environment;
};

// Cuts the text at commas and drops empty items, so "real,,burst" gives two names. Stepping to end
// + 1 after the last item makes from larger than the size, which ends the loop: for "a,b" it goes
// 0, 2, 4 with a size of 3.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = text.find(',', from);
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        if (end > from)
            items.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return items;
}

// Reads the arguments as pairs of name and value, so a last name without a value is left unread.
// Where a lower bound is given it also catches text that is no number, which atoi turns into 0:
// "--rounds x" runs one round. Two files are the least, as a single run has no gap to a next one.
Options parseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        // The default mode may be named openly. main has already taken parallel and priority away,
        // so another mode falls through to the unknown option below and ends the program with 2.
        if (key == "--mode" && std::strcmp(value, "overhead") == 0)
            continue;
        if (key == "--tools")
            options.tools = splitList(value);
        else if (key == "--files")
            options.files = std::max(2, std::atoi(value));
        else if (key == "--rounds")
            options.rounds = std::max(1, std::atoi(value));
        else if (key == "--clip-seconds")
            options.clipSeconds = std::atof(value);
        else if (key == "--profile")
            options.profile = QString::fromLocal8Bit(value);
        else if (key == "--timeout")
            options.timeoutSeconds = std::max(1, std::atoi(value));
        else if (key == "--burst-bytes")
            options.burstBytes = std::atol(value);
        else if (key == "--lines")
            options.lines = std::atol(value);
        else if (key == "--line-ms")
            options.lineMs = std::atol(value);
        else if (key == "--silent-ms")
            options.silentMs = std::atol(value);
        else if (key == "--jitter-ms")
            options.jitterMs = std::atol(value);
        else if (key == "--probe-ms")
            options.probeMs = std::max(1, std::atoi(value));
        else {
            std::fprintf(stderr, "unknown option %s\n", key.c_str());
            std::exit(2);
        }
    }
    return options;
}

ToolKind toolKind(const std::string& name, const Options& o)
{
    const std::string jitter = std::to_string(o.jitterMs);
    const std::string ending = ", then exits after 0.." + jitter + " ms of silence";
    if (name == "real")
        return {name, "the real tool (FFmpeg)", REAL_TOOL_PATH, {}};
    if (name == "burst")
        return {name, "writes " + std::to_string(o.burstBytes) + " bytes as fast as it can" + ending,
                CHATTY_TOOL_PATH,
                {{"BENCH_CHATTY_BYTES", std::to_string(o.burstBytes)}, {"BENCH_CHATTY_JITTER_MS", jitter}}};
    if (name == "lines")
        return {name,
                "writes " + std::to_string(o.lines) + " lines of 100 bytes, one every " + std::to_string(o.lineMs)
                    + " ms" + ending,
                CHATTY_TOOL_PATH,
                {{"BENCH_CHATTY_LINES", std::to_string(o.lines)},
                 {"BENCH_CHATTY_LINE_MS", std::to_string(o.lineMs)},
                 {"BENCH_CHATTY_JITTER_MS", jitter}}};
    if (name == "silent")
        return {name, "prints nothing, exits after " + std::to_string(o.silentMs) + " + 0.." + jitter + " ms",
                CHATTY_TOOL_PATH,
                {{"BENCH_CHATTY_IDLE_MS", std::to_string(o.silentMs)}, {"BENCH_CHATTY_JITTER_MS", jitter}}};
    std::fprintf(stderr, "unknown tool kind %s\n", name.c_str());
    std::exit(2);
}

// Seconds spent inside the tool runs, all added up.
double toolSeconds(const std::vector<ToolRun>& runs)
{
    double total = 0;
    for (const ToolRun& run : runs)
        total += (run.endNs - run.startNs) / 1e9;
    return total;
}

// Gap between each run's end and the next run's start, in milliseconds.
std::vector<double> gapsMs(const std::vector<ToolRun>& runs)
{
    // Expects the runs one after another in starting order: 20 runs give 19 gaps, and one run or
    // none gives an empty list. Runs that overlap would give negative gaps.
    std::vector<double> gaps;
    for (std::size_t i = 1; i < runs.size(); ++i)
        gaps.push_back((runs[i].startNs - runs[i - 1].endNs) / 1e6);
    return gaps;
}

void append(std::vector<double>& to, const std::vector<double>& values)
{
    to.insert(to.end(), values.begin(), values.end());
}

// Measures one kind of tool: each round runs the window's batch, then replays the command lines it
// logged in a shell loop, and the figures of the rounds are pooled for the summary at the end. A
// round that does not complete ends this kind without a summary, so no partial batch is mixed into
// the medians.
void benchOne(TimedApplication& app, const ToolKind& kind, const ClipFolder& clips, const Options& o)
{
    std::printf("\n== %s: %s\n", kind.name.c_str(), kind.description.c_str());
    std::printf("   %d files, profile \"%s\", load before %s\n", o.files, o.profile.toLocal8Bit().constData(),
                loadAverage().c_str());
    std::fflush(stdout);
    for (const auto& [key, value] : kind.environment)
        ::setenv(key.c_str(), value.c_str(), 1);

    // Has to exist before the window: its constructor installs the wrapper as the tool and
    // redirects the per-user settings to a folder of its own. As the earlier local it also
    // outlives the window.
    WrappedProgramFolder folder(kind.target);
    std::unique_ptr<frmMain> window = openBenchWindow();

    // Walls, ratios, first starts and tails get one value a round, while gaps, deliveries, ticks,
    // wake-ups and probe gaps collect the single measurements: 3 rounds of 20 files make 3 ratios
    // but 57 window gaps.
    std::vector<double> ratios, windowWalls, shellWalls, windowGaps, shellGaps, firstStarts, tails, deliveries,
        ticks, wakeUps, probeGaps, windowToolTimes, shellToolTimes, windowOutside, shellOutside;
    std::vector<double> toolPeaksKb;
    QString longestWhat, mostCpuWhat;
    double longestDelivery = -1, longestCpu = 0, mostCpu = -1;
    int failedRuns = 0;
    bool sameCommands = true;

    for (int round = 1; round <= o.rounds; ++round) {
        // A log of its own for each half of each round, so that reading it back gives the runs of
        // that half alone.
        const std::string windowLog = folder.file("window-" + std::to_string(round) + ".log");
        const std::string shellLog = folder.file("shell-" + std::to_string(round) + ".log");
        folder.clearMedia();
        folder.logTo(windowLog);

        std::vector<double> roundProbe;
        long long clickNs = 0;
        app.startRecording(window->Timer1);
        const bool finished =
            runWindowBatch(*window, clips, o.profile, o.timeoutSeconds * 1000, clickNs, o.probeMs, &roundProbe);
        app.stopRecording();
        const std::vector<ToolRun> runs = readToolRuns(windowLog);
        // All three must hold: the batch was seen to end before the timeout, the application noted
        // the moment of it, and the log has one run per file. A file left out or run twice would
        // spoil the comparison of the times.
        if (!finished || app.batchEndNs() == 0 || static_cast<int>(runs.size()) != o.files) {
            std::printf("   round %d: NOT FINISHED after %d s: %zu of %d tool runs ended (gaps so far:", round,
                        o.timeoutSeconds, runs.size(), o.files);
            for (double g : gapsMs(runs))
                std::printf(" %.0f", g);
            std::printf(" ms)\n");
            return;
        }
        // Uses the end noted by the application and not the probe's, which sees it only at its
        // next firing.
        const double windowWall = (app.batchEndNs() - clickNs) / 1e9;
        append(windowGaps, gapsMs(runs));
        firstStarts.push_back((runs.front().startNs - clickNs) / 1e6);
        tails.push_back((app.batchEndNs() - runs.back().endNs) / 1e6);
        append(deliveries, app.deliveriesMs());
        append(ticks, app.ticksMs());
        append(wakeUps, app.wakeUpsMs());
        append(probeGaps, roundProbe);
        if (largest(app.deliveriesMs()) > longestDelivery) {
            longestDelivery = largest(app.deliveriesMs());
            longestWhat = app.longestWhat();
            longestCpu = app.longestCpuMs();
        }
        if (app.mostCpuMs() > mostCpu) {
            mostCpu = app.mostCpuMs();
            mostCpuWhat = app.mostCpuWhat();
        }
        for (const ToolRun& run : runs) {
            failedRuns += run.exitCode != 0;
            toolPeaksKb.push_back(run.peakRssKb);
        }

        // Empties the media folder again, so that the shell loop starts from the same state as the
        // window did.
        folder.clearMedia();
        folder.logTo(shellLog);
        const double shellWall = runShellLoop(runs, folder.file("loop.sh"));
        const std::vector<ToolRun> shellRuns = readToolRuns(shellLog);
        // runShellLoop gives -1 when the script could not be run; leaving here also keeps the
        // ratio below from dividing by zero or less.
        if (shellWall <= 0 || shellRuns.size() != runs.size()) {
            std::printf("   round %d: the shell loop failed\n", round);
            return;
        }
        // The sizes were just found equal, so one index serves both lists. One differing command
        // line turns sameCommands false for good, and the summary then prints NO, a sign that the
        // two halves did not do the same work.
        for (std::size_t i = 0; i < runs.size(); ++i) {
            sameCommands = sameCommands && runs[i].argv == shellRuns[i].argv;
            failedRuns += shellRuns[i].exitCode != 0;
        }
        append(shellGaps, gapsMs(shellRuns));
        windowToolTimes.push_back(toolSeconds(runs));
        shellToolTimes.push_back(toolSeconds(shellRuns));
        // What is left after the tools' own time is the overhead: a wall time of 12.0 s with 11.2
        // s inside the tool runs leaves 0.8 s for starting them, noticing their ends and whatever
        // lies between.
        windowOutside.push_back(windowWall - toolSeconds(runs));
        shellOutside.push_back(shellWall - toolSeconds(shellRuns));
        windowWalls.push_back(windowWall);
        shellWalls.push_back(shellWall);
        ratios.push_back(windowWall / shellWall);
        std::printf("   round %d: window %.3f s, shell loop %.3f s, ratio %.2f; gap median %.1f ms, max %.1f ms"
                    " (load %s)\n",
                    round, windowWall, shellWall, windowWall / shellWall, median(gapsMs(runs)),
                    largest(gapsMs(runs)), loadAverage().c_str());
        std::fflush(stdout);
    }

    // Percentile 0 is the smallest ratio, the window's best round against the shell loop.
    std::printf("   wall: window %.3f s, shell loop %.3f s (medians); ratio median %.2f, lowest %.2f\n",
                median(windowWalls), median(shellWalls), median(ratios), percentile(ratios, 0));
    std::printf("   inside the tool runs: window %.3f s, shell loop %.3f s; outside them: window %.3f s, shell loop"
                " %.3f s (medians)\n",
                median(windowToolTimes), median(shellToolTimes), median(windowOutside), median(shellOutside));
    std::printf("   gap tool exit -> next tool start (%zu gaps): window median %.1f ms, p90 %.1f ms, max %.1f ms;"
                " shell loop median %.1f ms, max %.1f ms\n",
                windowGaps.size(), median(windowGaps), percentile(windowGaps, 90), largest(windowGaps),
                median(shellGaps), largest(shellGaps));
    std::printf("   Convert pressed -> first tool start: median %.1f ms; last tool exit -> batch over: median %.1f ms,"
                " max %.1f ms\n",
                median(firstStarts), median(tails), largest(tails));
    std::printf("   event loop held: longest delivery %.2f ms (%s; %.2f ms of it on the CPU), p99 %.3f ms, p99.9 %.3f ms"
                " of %zu deliveries; most CPU in one delivery %.2f ms (%s)\n",
                longestDelivery, longestWhat.toLocal8Bit().constData(), longestCpu, percentile(deliveries, 99),
                percentile(deliveries, 99.9), deliveries.size(), mostCpu, mostCpuWhat.toLocal8Bit().constData());
    std::printf("   converter: Timer1 ticks max %.2f ms, p99 %.3f ms, median %.3f ms of %zu;"
                " pipe wake-ups max %.2f ms, p99 %.3f ms, median %.3f ms of %zu"
                " (the delivery that ends a file also starts the next)\n",
                largest(ticks), percentile(ticks, 99), median(ticks), ticks.size(), largest(wakeUps),
                percentile(wakeUps, 99), median(wakeUps), wakeUps.size());
    std::printf("   %d ms probe: longest gap between firings %.2f ms, p99.9 %.2f ms, p99 %.2f ms of %zu\n", o.probeMs,
                largest(probeGaps), percentile(probeGaps, 99.9), percentile(probeGaps, 99), probeGaps.size());
    std::printf("   tool runs: %d failed; same command lines in the shell loop: %s; tool peak RSS (largest of"
                " tool and FFmpeg) median %.0f kB, max %.0f kB\n",
                failedRuns, sameCommands ? "yes" : "NO", median(toolPeaksKb), largest(toolPeaksKb));
    std::printf("   load after %s\n", loadAverage().c_str());
    std::fflush(stdout);

    window.reset();
    for (const auto& [key, value] : kind.environment)
        ::unsetenv(key.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    // The platform must be chosen before the application object is made, as Qt reads the variable
    // then; a value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    // Looks for the other modes ahead of parseOptions, which would reject their names and end the
    // program; they get the arguments whole.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--mode") == 0 && std::strcmp(argv[i + 1], "parallel") == 0)
            return runParallelMode(app, argc, argv);
        if (std::strcmp(argv[i], "--mode") == 0 && std::strcmp(argv[i + 1], "priority") == 0)
            return runPriorityMode(app, argc, argv);
    }
    const Options options = parseOptions(argc, argv);

    const ClipFolder clips(options.files, options.clipSeconds);
    if (!clips.ok()) {
        std::fprintf(stderr, "cannot make the clips (is ffmpeg installed?)\n");
        return 1;
    }
    std::printf("batch_bench: %ld cores, %d files of %.2f s each, %d rounds, %d ms probe\n",
                sysconf(_SC_NPROCESSORS_ONLN), options.files, options.clipSeconds, options.rounds, options.probeMs);
    for (const std::string& name : options.tools)
        benchOne(app, toolKind(name, options), clips, options);
    return 0;
}
