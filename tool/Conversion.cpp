#include "Conversion.h"

#include "DialectParser.h"
#include "FfmpegLocator.h"
#include "FfmpegLog.h"
#include "FfmpegRun.h"
#include "LineSplitter.h"
#include "ProgressFeed.h"
#include "ProgressReporter.h"
#include "StatusOutput.h"
#include "StopSignal.h"
#include "TemporaryOutput.h"
#include "ToolError.h"
#include "ToolFiles.h"
#include "Translation.h"

namespace {

void checkSource(const std::string& source)
{
    const toolFiles::Kind kind = toolFiles::kindOf(source);
    if (kind == toolFiles::Kind::Missing)
        throw ToolError(ExitSourceMissing, "source file not found: " + source);
    if (kind == toolFiles::Kind::Folder)
        throw ToolError(ExitSourceMissing, "source is a folder, not a file: " + source);
    if (const std::string reason = toolFiles::unreadableReason(source); !reason.empty())
        throw ToolError(ExitSourceMissing, "cannot read source " + source + ": " + reason);
}

void checkDestination(const std::string& destination, const std::string& source, bool overwrite)
{
    const toolFiles::Kind kind = toolFiles::kindOf(destination);
    if (kind == toolFiles::Kind::Missing)
        return;
    if (kind == toolFiles::Kind::Folder)
        throw ToolError(ExitBadArguments, "destination is a folder: " + destination);
    // Replacing the source with its own conversion would lose the original;
    // the same file may be reached by another name or a link.
    if (toolFiles::isSameFile(source, destination))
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

RunOutcome follow(const std::string& program, const std::vector<std::string>& arguments, FfmpegLog& log)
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

    return runFfmpeg(program, arguments, logLines, progressLines);
}

} // namespace

std::vector<std::string> ffmpegArguments(const std::string& source, const std::vector<std::string>& outputOptions,
                                         const std::string& output)
{
    std::vector<std::string> args = {
        "-nostdin", "-hide_banner", "-nostats",
        // Info level carries the source's duration for the progress figure;
        // the level tags let the first error be picked out.
        "-loglevel", "level+info",
        "-progress", kProgressTarget,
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
        const std::vector<std::string> outputOptions = translateOutputOptions(options);
        checkSource(options.source);
        checkDestination(options.destination, options.source, options.overwrite);

        const std::string program = locateFfmpeg();
        if (program.empty())
            throw ToolError(ExitFfmpegMissing, "ffmpeg not found beside the tool or on PATH");

        if (stopSignal::requested())
            throw ToolError(ExitTerminated, "conversion stopped");
        TemporaryOutput output(options.destination);
        FfmpegLog log;
        RunOutcome outcome;
        outcome = follow(program, ffmpegArguments(options.source, outputOptions, output.path()), log);
        if (outcome.stopped) {
            output.remove();
            throw ToolError(ExitTerminated, "conversion stopped");
        }
        if (outcome.exitCode != 0) {
            std::string reason = log.failureReason();
            if (reason.empty())
                reason = outcome.exitCode < 0 ? "ffmpeg was killed"
                                              : "ffmpeg exited with status " + std::to_string(outcome.exitCode);
            // Name the files the user knows, not our URLs and temporary name.
            reason = replaceAll(reason, asFileUrl(output.path()), options.destination);
            reason = replaceAll(reason, output.path(), options.destination);
            reason = replaceAll(reason, asFileUrl(options.source), options.source);
            throw ToolError(ExitConversionFailed, "conversion failed: " + reason);
        }
        if (!toolFiles::isNonEmptyFile(output.path()))
            throw ToolError(ExitConversionFailed, "conversion failed: ffmpeg wrote no data");
        if (stopSignal::requested())
            throw ToolError(ExitTerminated, "conversion stopped");
        output.moveToDestination(options.overwrite);
        return ExitSuccess;
    } catch (const ToolError& error) {
        status::error(error.what());
        return error.code();
    }
}
