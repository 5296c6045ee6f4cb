// Benchmark of the converter's poll tick, run by hand:
//   build/bin/bench_converter_tick [runs]
// Prints the cost of one tick on the calling (GUI) thread, median and max in
// microseconds, and the time from the tool's exit to Complete, once with the
// real 300 ms poll interval and once ticking back to back.
#include "engine/AVC.h"
#include "support/ChildProcesses.h"
#include "support/ManualTimer.h"
#include "support/TestProgramFolder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

void report(const char* what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::printf("%-44s n=%-5zu median %9.1f us   max %9.1f us\n", what, values.size(), values[values.size() / 2],
                values.back());
}

// Runs the fake tool `runs` times, ticking every `intervalMs`; collects tick
// costs and exit-to-Complete delays.
void measure(int runs, int intervalMs, std::vector<double>& tickCosts, std::vector<double>& exitToComplete)
{
    ManualTimer timer;
    AVC avc(timer);
    bool complete = false;
    avc.OnComplete([&] { complete = true; });
    for (int run = 0; run < runs; ++run) {
        complete = false;
        avc.SourceFile("/in/clip.avi");
        avc.DestFile("/out/clip.avi.mp3");
        avc.ConvertMedia(true);
        const auto children = childProcesses();
        if (children.empty()) {
            std::fprintf(stderr, "the tool did not start\n");
            std::exit(1);
        }
        // A watcher stamps the moment the tool has exited, without collecting it.
        std::atomic<long long> exitedAt{0};
        std::thread watcher([pid = children.front(), &exitedAt] {
            siginfo_t info{};
            ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
            exitedAt = Clock::now().time_since_epoch().count();
        });
        while (!complete) {
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
            const auto t0 = Clock::now();
            timer.tick();
            tickCosts.push_back(micros(Clock::now() - t0));
        }
        const auto completeAt = Clock::now();
        watcher.join();
        exitToComplete.push_back(micros(completeAt - Clock::time_point(Clock::duration(exitedAt.load()))));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    TestProgramFolder folder;
    folder.installFakeTool();
    // Less than one tick takes, so the delay after the exit is the poll alone.
    ::setenv("FAKE_TOOL_BYTES", "200", 1);
    ::setenv("FAKE_TOOL_SLEEP_MS", "20", 1);

    std::vector<double> ticks, delays;
    measure(runs, 1, ticks, delays);
    report("tick cost (back-to-back ticks)", ticks);
    report("tool exit -> Complete (back-to-back ticks)", delays);

    std::vector<double> ticks300, delays300;
    measure(std::max(1, runs / 20), 300, ticks300, delays300);
    report("tick cost (300 ms interval)", ticks300);
    report("tool exit -> Complete (300 ms interval)", delays300);
    return 0;
}
