// Overhead of the conversion tool over the FFmpeg command it runs, on a 10 s
// clip (or long files): wall and CPU time of both, median of several runs,
// the machine's load around them, and the bytes per second the tool writes to
// the pipe the converter drains. Then the cost of the tool's reading back of
// its result, done as the tool does it: the read-back FFmpeg started beside
// the conversion, held back by its gate, released when the conversion ends;
// the conversion with it against the conversion alone.
#include "Conversion.h"
#include "DialectParser.h"
#include "FfmpegLocator.h"
#include "FfmpegRun.h"
#include "OutputCheck.h"
#include "Translation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double wall = 0;
    double cpu = 0;
    std::size_t outputBytes = 0;
};

double cpuOfChildren()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs argv; its fd 1 goes to a pipe we count, fds 2 and 3 to /dev/null (the
// bare FFmpeg run needs an fd 3 for its progress output).
Sample run(const std::vector<std::string>& argv, bool countOutput)
{
    int fds[2];
    if (pipe(fds) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    if (countOutput)
        posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 3, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const double cpuBefore = cpuOfChildren();
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0].c_str());
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    Sample sample;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0)
        sample.outputBytes += static_cast<std::size_t>(got);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    sample.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sample.cpu = cpuOfChildren() - cpuBefore;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0].c_str());
        std::exit(1);
    }
    return sample;
}

// The bare conversion with the read-back as the tool runs it: the reader
// started first, held back by its gate (HeldFfmpeg), released when the
// conversion has ended; over when the reader is. Wall time only.
double convertAndReadBack(const std::vector<std::string>& conversion, const std::vector<std::string>& reader,
                          double& afterRelease)
{
    const auto start = std::chrono::steady_clock::now();
    HeldFfmpeg held(reader[0], std::vector<std::string>(reader.begin() + 1, reader.end()));
    run(conversion, false);
    const auto released = std::chrono::steady_clock::now();
    LineSplitter log([](const std::string&) {});
    LineSplitter progress([](const std::string&) {});
    const RunOutcome outcome = held.run(log, progress);
    afterRelease = std::chrono::duration<double>(std::chrono::steady_clock::now() - released).count();
    if (outcome.exitCode != 0) {
        std::fprintf(stderr, "the read-back failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The load average over the last minute, as /proc/loadavg gives it.
std::string loadAverage()
{
    char text[32] = "?";
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%31s", text) != 1)
            text[0] = '?', text[1] = '\0';
        std::fclose(file);
    }
    return text;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// readBack: also the bare conversion with the read-back alone, against the
// conversion alone (long clips leave it out: the tool's ratio says it all).
void compare(const char* title, const std::string& clip, const std::vector<std::string>& dialect,
             const std::string& extension, int runs, bool readBack = true)
{
    const std::string destination = "/tmp/tool_bench_out" + std::to_string(getpid()) + extension;
    std::vector<std::string> toolArgs = {"-i", clip};
    toolArgs.insert(toolArgs.end(), dialect.begin(), dialect.end());
    toolArgs.push_back(destination);

    // The very command the tool runs, writing straight to the destination.
    std::vector<std::string> bare = {locateFfmpeg()};
    const std::vector<std::string> ffmpegArgs =
        ffmpegArguments(clip, ffmpegOutputOptions(planOutput(parseDialect(toolArgs))), destination);
    bare.insert(bare.end(), ffmpegArgs.begin(), ffmpegArgs.end());
    std::vector<std::string> tool = {TOOL_PATH};
    tool.insert(tool.end(), toolArgs.begin(), toolArgs.end());

    // The tool's two read-back commands on the file the bare command writes.
    std::vector<std::string> check = {locateFfmpeg()}, thorough = check;
    for (const std::string& a : outputCheckArguments("file:" + destination, false))
        check.push_back(a);
    for (const std::string& a : outputCheckArguments("file:" + destination, true))
        thorough.push_back(a);

    std::vector<double> wallRatio, cpuRatio, bytesPerSecond, bareWall, toolWall, bareCpu, toolCpu;
    std::vector<double> checkRatio, thoroughRatio, checkTail, thoroughTail;
    const std::string loadBefore = loadAverage();
    run(bare, false); // warm the caches
    for (int i = 0; i < runs; ++i) {
        const Sample b = run(bare, false);
        const Sample t = run(tool, true);
        if (readBack) {
            double tail = 0;
            const double checked = convertAndReadBack(bare, check, tail);
            checkTail.push_back(tail);
            const double decoded = convertAndReadBack(bare, thorough, tail);
            thoroughTail.push_back(tail);
            checkRatio.push_back(checked / b.wall);
            thoroughRatio.push_back(decoded / b.wall);
        }
        wallRatio.push_back(t.wall / b.wall);
        cpuRatio.push_back(t.cpu / b.cpu);
        bytesPerSecond.push_back(t.outputBytes / t.wall);
        bareWall.push_back(b.wall);
        toolWall.push_back(t.wall);
        bareCpu.push_back(b.cpu);
        toolCpu.push_back(t.cpu);
    }
    // On a shared machine the fastest runs are the least disturbed ones.
    const auto least = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    std::printf("%s (%d runs each; load %s before, %s after)\n", title, runs, loadBefore.c_str(),
                loadAverage().c_str());
    std::printf("  median: ffmpeg %.3f s, tool %.3f s; ratio wall %.3f, CPU %.3f\n", median(bareWall),
                median(toolWall), median(wallRatio), median(cpuRatio));
    std::printf("  fastest: ffmpeg %.3f s / %.3f s CPU, tool %.3f s / %.3f s CPU; ratio wall %.3f, CPU %.3f\n",
                least(bareWall), least(bareCpu), least(toolWall), least(toolCpu), least(toolWall) / least(bareWall),
                least(toolCpu) / least(bareCpu));
    std::printf("  tool output: %.1f B/s\n", median(bytesPerSecond));
    if (readBack) {
    std::printf("  conversion with the read-back / without: %.3f (fastest %.3f); thorough %.3f (fastest %.3f)\n",
                median(checkRatio), least(checkRatio), median(thoroughRatio), least(thoroughRatio));
    std::printf("  after the conversion: read-back %.3f s, thorough %.3f s\n", median(checkTail),
                median(thoroughTail));
    }
    unlink(destination.c_str());
}

void makeClip(const std::string& ffmpeg, const std::string& clip, const char* size, int seconds, bool video)
{
    const std::string duration = std::to_string(seconds);
    std::vector<std::string> args = {ffmpeg, "-nostdin", "-v", "error", "-y"};
    if (video)
        args.insert(args.end(), {"-f", "lavfi", "-i", std::string("testsrc=size=") + size + ":rate=25:duration=" + duration});
    args.insert(args.end(), {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + duration});
    if (video)
        args.insert(args.end(), {"-c:v", "mpeg4", "-q:v", "3"});
    args.insert(args.end(), {"-c:a", "pcm_s16le", "-ac", "2", clip});
    run(args, false);
}

const std::vector<std::string> aviOptions = {"-y", "-b", "360", "-r", "29.97", "-s", "320x240", "-vcodec", "mpeg4",
                                             "-deinterlace", "-sameq", "-ab", "48", "-ar", "22050", "-ac", "2"};
const std::vector<std::string> mp3Options = {"-y", "-f", "mp3", "-acodec", "mp3", "-ab", "128", "-ar", "44100", "-ac", "2"};
const std::vector<std::string> pspOptions = {"-y", "-b", "400", "-r", "29.97", "-s", "368x208", "-vcodec", "h264",
                                             "-bufsize", "128", "-g", "250", "-qscale", "25", "-maxrate", "1500",
                                             "-acodec", "aac", "-ab", "128", "-ar", "48000", "-ac", "2"};

} // namespace

// tool_bench [runs] [long]: with "long", a 3-minute song to MP3 and a
// 2-minute 640x360 video to AVI and PSP AVC instead of the 10 s clip.
int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const bool longClips = argc > 2 && std::string(argv[2]) == "long";
    const std::string ffmpeg = locateFfmpeg();
    if (ffmpeg.empty()) {
        std::fprintf(stderr, "ffmpeg not found\n");
        return 1;
    }
    if (longClips) {
        const std::string song = "/tmp/tool_bench_song" + std::to_string(getpid()) + ".wav";
        const std::string video = "/tmp/tool_bench_video" + std::to_string(getpid()) + ".avi";
        makeClip(ffmpeg, song, "", 180, false);
        makeClip(ffmpeg, video, "640x360", 120, true);
        compare("MP3 Sound (MP3), 3-minute song", song, mp3Options, ".mp3", runs, false);
        compare("AVI (MPEG4-DivX-Compatible), 2-minute 640x360 video", video, aviOptions, ".avi", runs, false);
        compare("Sony PSP (PSP AVC), 2-minute 640x360 video", video, pspOptions, ".avi", runs, false);
        unlink(song.c_str());
        unlink(video.c_str());
        return 0;
    }
    const std::string clip = "/tmp/tool_bench_clip" + std::to_string(getpid()) + ".avi";
    makeClip(ffmpeg, clip, "640x480", 10, true);
    compare("AVI (MPEG4-DivX-Compatible)", clip, aviOptions, ".avi", runs);
    compare("MP3 Sound (MP3)", clip, mp3Options, ".mp3", runs);
    compare("Sony PSP (PSP AVC)", clip, pspOptions, ".avi", runs);
    unlink(clip.c_str());
    return 0;
}
