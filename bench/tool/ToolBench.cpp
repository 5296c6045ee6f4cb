// Overhead of the conversion tool over the FFmpeg command it runs, on a 10 s
// clip: wall and CPU time of both, median of several runs, and the bytes per
// second the tool writes to the pipe the converter drains.
#include "Conversion.h"
#include "DialectParser.h"
#include "FfmpegLocator.h"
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void compare(const char* title, const std::string& clip, const std::vector<std::string>& dialect,
             const std::string& extension, int runs)
{
    const std::string destination = "/tmp/tool_bench_out" + extension;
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

    std::vector<double> wallRatio, cpuRatio, bytesPerSecond, bareWall, toolWall, bareCpu, toolCpu;
    run(bare, false); // warm the caches
    for (int i = 0; i < runs; ++i) {
        const Sample b = run(bare, false);
        const Sample t = run(tool, true);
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
    std::printf("%s (%d runs each)\n", title, runs);
    std::printf("  median: ffmpeg %.3f s, tool %.3f s; ratio wall %.3f, CPU %.3f\n", median(bareWall),
                median(toolWall), median(wallRatio), median(cpuRatio));
    std::printf("  fastest: ffmpeg %.3f s / %.3f s CPU, tool %.3f s / %.3f s CPU; ratio wall %.3f, CPU %.3f\n",
                least(bareWall), least(bareCpu), least(toolWall), least(toolCpu), least(toolWall) / least(bareWall),
                least(toolCpu) / least(bareCpu));
    std::printf("  tool output: %.1f B/s\n", median(bytesPerSecond));
    unlink(destination.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string ffmpeg = locateFfmpeg();
    if (ffmpeg.empty()) {
        std::fprintf(stderr, "ffmpeg not found\n");
        return 1;
    }
    const std::string clip = "/tmp/tool_bench_clip.avi";
    run({ffmpeg, "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=640x480:rate=25:duration=10",
         "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=10", "-c:v", "mpeg4", "-q:v", "3",
         "-c:a", "pcm_s16le", "-ac", "2", clip},
        false);

    compare("AVI (MPEG4-DivX-Compatible)", clip,
            {"-y", "-b", "360", "-r", "29.97", "-s", "320x240", "-vcodec", "mpeg4", "-deinterlace", "-sameq", "-ab",
             "48", "-ar", "22050", "-ac", "2"},
            ".avi", runs);
    compare("MP3 Sound (MP3)", clip,
            {"-y", "-f", "mp3", "-acodec", "mp3", "-ab", "128", "-ar", "44100", "-ac", "2"}, ".mp3", runs);
    unlink(clip.c_str());
    return 0;
}
