// reelshift-cli --jobs 2 over eight clips against xargs -P 2 running the same
// tool command lines: what the command adds to a batch (start, reading the
// tool's output, the result check's reporting, its end) should be lost in
// FFmpeg's own time. Both run the real tool through the timing wrapper, whose
// log records the command lines the command wrote; xargs then runs those.
// Rounds go cli, xargs, xargs, cli, so a load that drifts favours neither.
#include "BatchRig.h"
#include "Stats.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The command's wall time over the clips; -1 when it did not convert them all.
double runCli(const std::string& cli, const std::string& output, const ClipFolder& clips, const QString& profile,
              int jobs)
{
    std::vector<std::string> args{cli, "--profile", profile.toStdString(), "--output", output, "--jobs",
                                  std::to_string(jobs)};
    for (const QString& name : clips.names())
        args.push_back(QDir(clips.path()).filePath(name).toStdString());
    return runTimed(args);
}

bool allConverted(const std::string& log, int files)
{
    const std::vector<ToolRun> runs = readToolRuns(log);
    int good = 0;
    for (const ToolRun& run : runs)
        good += run.exitCode == 0;
    return int(runs.size()) == files && good == files;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 3;
    int jobs = 2;
    int files = 8;
    double seconds = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--rounds")
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (key == "--jobs")
            jobs = std::max(1, std::atoi(argv[i + 1]));
        else if (key == "--files")
            files = std::max(2, std::atoi(argv[i + 1]));
        else if (key == "--clip-seconds")
            seconds = std::atof(argv[i + 1]);
    }
    const ClipFolder clips(files, seconds);
    if (!clips.ok()) {
        std::printf("could not make the clips (is ffmpeg installed?)\n");
        return 1;
    }
    WrappedProgramFolder folder(REAL_TOOL_PATH);
    const std::string cli = folder.file("reelshift-cli");
    std::filesystem::copy_file(CLI_PATH, cli);
    std::filesystem::create_directories(folder.mediaFolder());

    bool holds = true;
    for (const QString profile : {QStringLiteral("MP3 Sound (MP3)"), QStringLiteral("Sony PSP (Minimal Size)")}) {
        std::printf("\n== %s: %d clips of %.1f s, --jobs %d against xargs -P %d, %d rounds (load %s)\n",
                    profile.toLocal8Bit().constData(), files, seconds, jobs, jobs, rounds, loadAverage().c_str());
        std::fflush(stdout);
        // A first batch warms the caches and records the command lines.
        const std::string warm = folder.file("warm.log");
        std::filesystem::remove(warm);
        folder.logTo(warm);
        if (runCli(cli, folder.mediaFolder(), clips, profile, jobs) < 0 || !allConverted(warm, files)) {
            std::printf("   warm-up batch failed\n");
            return 1;
        }
        const std::vector<ToolRun> commands = readToolRuns(warm);

        std::vector<double> ratios;
        for (int round = 1; round <= rounds; ++round) {
            const std::string r = std::to_string(round);
            double cliWall = 0;
            double xargsWall = 0;
            bool ok = true;
            for (const char* what : {"cli", "xargs", "xargs-b", "cli-b"}) {
                const std::string log = folder.file(std::string(what) + r);
                folder.clearMedia();
                std::filesystem::remove(log);
                folder.logTo(log);
                const bool isCli = what[0] == 'c';
                const double wall = isCli ? runCli(cli, folder.mediaFolder(), clips, profile, jobs)
                                          : runXargs(commands, folder.file("commands.txt"), jobs);
                ok = ok && wall > 0 && allConverted(log, files);
                (isCli ? cliWall : xargsWall) += wall / 2;
            }
            if (!ok) {
                std::printf("   round %d: a batch failed\n", round);
                return 1;
            }
            ratios.push_back(cliWall / xargsWall);
            std::printf("   round %d: reelshift-cli %.3f s, xargs %.3f s (means of 2): %.3f (load %s)\n", round,
                        cliWall, xargsWall, cliWall / xargsWall, loadAverage().c_str());
            std::fflush(stdout);
        }
        const double ratio = median(ratios);
        std::printf("   reelshift-cli / xargs: median %.3f, largest %.3f: %s (at most 1.03)\n", ratio, largest(ratios),
                    ratio <= 1.03 ? "holds" : "DOES NOT HOLD");
        holds = holds && ratio <= 1.03;
    }
    return holds ? 0 : 2;
}
