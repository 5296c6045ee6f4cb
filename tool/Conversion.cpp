#include "Conversion.h"

#include "DialectParser.h"
#include "FailureReason.h"
#include "FfmpegLocator.h"
#include "FfmpegLog.h"
#include "FfmpegProcess.h"
#include "LineSplitter.h"
#include "OutputFolder.h"
#include "ProgressFeed.h"
#include "ProgressReporter.h"
#include "SampleRates.h"
#include "StatusOutput.h"
#include "StopSignal.h"
#include "StreamChoice.h"
#include "TemporaryOutput.h"
#include "ToolError.h"
#include "Translation.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The window shows the reason beside the entry: it names the file already.
void checkSource(const std::string& source)
{
    struct stat info {};
    if (stat(source.c_str(), &info) != 0)
        throw ToolError(ExitSourceMissing, "source file not found");
    if (S_ISDIR(info.st_mode))
        throw ToolError(ExitSourceMissing, "the source is a folder, not a file");
    if (access(source.c_str(), R_OK) != 0) {
        const int error = errno;
        throw ToolError(ExitSourceMissing,
                        error == EACCES || error == EPERM ? "no permission to read the source file"
                                                          : "cannot read the source file",
                        std::strerror(error));
    }
}

void checkDestination(const std::string& destination, const std::string& source, bool overwrite)
{
    struct stat info {};
    if (stat(destination.c_str(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode))
        throw ToolError(ExitBadArguments, "destination is a folder: " + destination);
    // Replacing the source with its own conversion would lose the original;
    // the same file may be reached by another name or a link.
    struct stat sourceInfo {};
    if (stat(source.c_str(), &sourceInfo) == 0 && sourceInfo.st_dev == info.st_dev
        && sourceInfo.st_ino == info.st_ino)
        throw ToolError(ExitBadArguments, "destination is the source file: " + destination);
    if (!overwrite)
        throw ToolError(ExitBadArguments, "destination exists and -y was not given: " + destination);
}

// Paths go to FFmpeg with the file protocol named, so no name can be taken for
// another protocol ("pipe:", "http:", "-" for standard input...).
std::string asFileUrl(const std::string& path)
{
    return "file:" + path;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Reads what is there on fd; false at end of file or on error.
bool drain(int fd, LineSplitter& lines)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            lines.feed(buffer, static_cast<std::size_t>(got));
            if (static_cast<std::size_t>(got) < sizeof buffer)
                return true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return true;
        lines.finish();
        return false;
    }
}

struct RunOutcome {
    bool stopped = false;
    int exitCode = -1;
};

RunOutcome follow(FfmpegProcess& ffmpeg, FfmpegLog& log)
{
    ProgressFeed feed;
    ProgressReporter reporter;
    LineSplitter logLines([&](const std::string& line) { log.addLine(line); });
    LineSplitter progressLines([&](const std::string& line) {
        feed.addLine(line);
        if (auto percent = reporter.update(feed.outputMicroseconds(), log.durationSeconds(),
                                           ProgressReporter::Clock::now()))
            status::progress(*percent);
    });

    while (ffmpeg.logFd() >= 0 || ffmpeg.progressFd() >= 0) {
        if (stopSignal::requested())
            break;
        pollfd fds[3] = {{ffmpeg.logFd(), POLLIN, 0}, {ffmpeg.progressFd(), POLLIN, 0}, {stopSignal::wakeFd(), POLLIN, 0}};
        if (poll(fds, 3, 1000) < 0) {
            if (errno == EINTR)
                continue;
            // Undrained pipes would block FFmpeg for good: end it instead.
            ffmpeg.kill();
            break;
        }
        // A negative fd is skipped by poll and reports no events.
        if (fds[0].revents && !drain(ffmpeg.logFd(), logLines))
            ffmpeg.closeLog();
        if (fds[1].revents && !drain(ffmpeg.progressFd(), progressLines))
            ffmpeg.closeProgress();
    }

    RunOutcome outcome;
    if (stopSignal::requested()) {
        ffmpeg.kill();
        ffmpeg.wait();
        outcome.stopped = true;
        return outcome;
    }
    outcome.exitCode = ffmpeg.wait();
    outcome.stopped = stopSignal::requested();
    return outcome;
}

bool isNonEmptyFile(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

// The error of a run FFmpeg did not finish. Judged before the unfinished
// file goes: it may be what filled the disk.
ToolError failedRunError(const DialectOptions& options, const OutputPlan& plan, const TemporaryOutput& output,
                         const FfmpegLog& log, int exitCode, bool writeFailed)
{
    FailedRun failed{log, plan, asFileUrl(options.source), asFileUrl(output.path())};
    failed.killed = exitCode < 0;
    failed.writeFailed = writeFailed;
    failed.diskFull = outputFolder::isFull(options.destination);
    failed.outputStarted = isNonEmptyFile(output.path());
    std::string detail = log.failureReason();
    if (detail.empty())
        detail = exitCode < 0 ? "ffmpeg was killed" : "ffmpeg exited with status " + std::to_string(exitCode);
    // Name the files the user knows, not our URLs and temporary name.
    detail = replaceAll(detail, asFileUrl(output.path()), options.destination);
    detail = replaceAll(detail, output.path(), options.destination);
    detail = replaceAll(detail, asFileUrl(options.source), options.source);
    return ToolError(ExitConversionFailed, failureReason(failed), detail);
}

} // namespace

std::vector<std::string> ffmpegOutputOptions(const OutputPlan& plan)
{
    std::vector<std::string> options = streamChoice(plan);
    options.insert(options.end(), plan.options.begin(), plan.options.end());
    const std::vector<std::string> rates = sampleRateOptions(plan);
    options.insert(options.end(), rates.begin(), rates.end());
    return options;
}

std::vector<std::string> ffmpegArguments(const std::string& source, const std::vector<std::string>& outputOptions,
                                         const std::string& output)
{
    std::vector<std::string> args = {
        "-nostdin", "-hide_banner", "-nostats",
        // Info level carries the source's duration for the progress figure;
        // the level tags let the first error be picked out.
        "-loglevel", "level+info",
        "-progress", "pipe:3",
        "-y", "-i", asFileUrl(source),
    };
    args.insert(args.end(), outputOptions.begin(), outputOptions.end());
    args.push_back(asFileUrl(output));
    return args;
}

ExitCode runConversion(const std::vector<std::string>& arguments)
{
    try {
        const DialectOptions options = parseDialect(arguments);
        const OutputPlan plan = planOutput(options);
        checkSource(options.source);
        checkDestination(options.destination, options.source, options.overwrite);

        const std::string program = locateFfmpeg();
        if (program.empty())
            throw ToolError(ExitFfmpegMissing, "ffmpeg not found beside the tool or on PATH");

        if (stopSignal::requested())
            throw ToolError(ExitTerminated, "conversion stopped");
        outputFolder::check(options.destination);
        std::optional<TemporaryOutput> output;
        try {
            output.emplace(options.destination);
        } catch (const ToolError& error) {
            throw ToolError(ExitConversionFailed,
                            outputFolder::isFull(options.destination) ? "the disk is full"
                                                                      : "the output folder cannot be written",
                            error.what());
        }
        FfmpegLog log;
        RunOutcome outcome;
        {
            FfmpegProcess ffmpeg(program, ffmpegArguments(options.source, ffmpegOutputOptions(plan), output->path()));
            outcome = follow(ffmpeg, log);
        }
        if (outcome.stopped) {
            output->remove();
            throw ToolError(ExitTerminated, "conversion stopped");
        }
        // FFmpeg ends with status 0 even when it could not write the end of
        // the file (a full disk at the trailer), but says so naming the file.
        const bool writeFailed = outcome.exitCode == 0 && log.hasErrorMentioning(asFileUrl(output->path()));
        if (outcome.exitCode != 0 || writeFailed)
            throw failedRunError(options, plan, *output, log, outcome.exitCode, writeFailed);
        // FFmpeg may end well without having written a byte to a full disk.
        if (!isNonEmptyFile(output->path()))
            throw ToolError(ExitConversionFailed,
                            outputFolder::isFull(options.destination) ? "the disk is full"
                                                                      : "the conversion gave an empty file",
                            "ffmpeg wrote no data");
        if (stopSignal::requested())
            throw ToolError(ExitTerminated, "conversion stopped");
        try {
            output->moveToDestination(options.overwrite);
        } catch (const ToolError& error) {
            throw ToolError(ExitConversionFailed, "the converted file cannot be put in the output folder",
                            error.what());
        }
        return ExitSuccess;
    } catch (const ToolError& error) {
        if (!error.detail().empty())
            status::log(error.detail());
        status::error(error.what());
        return error.code();
    }
}
