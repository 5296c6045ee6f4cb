#include "Conversion.h"

#include "DialectParser.h"
#include "FailureReason.h"
#include "FfmpegLocator.h"
#include "FfmpegLog.h"
#include "FfmpegRun.h"
#include "LineSplitter.h"
#include "OutputCheck.h"
#include "OutputFolder.h"
#include "ProgressFeed.h"
#include "ProgressReporter.h"
#include "SampleRates.h"
#include "SourceProbe.h"
#include "SourceFindings.h"
#include "StatusOutput.h"
#include "StopSignal.h"
#include "StreamChoice.h"
#include "TemporaryOutput.h"
#include "ToolError.h"
#include "ToolFiles.h"
#include "Translation.h"
#include "WrittenOtherwise.h"

#include <functional>
#include <optional>

// The window shows the reason beside the entry: it names the file already.
void checkSource(const std::string& source)
{
    const toolFiles::Kind kind = toolFiles::kindOf(source);
    if (kind == toolFiles::Kind::Missing)
        throw ToolError(ExitSourceMissing, "source file not found");
    if (kind == toolFiles::Kind::Folder)
        throw ToolError(ExitSourceMissing, "the source is a folder, not a file");
    bool denied = false;
    if (const std::string reason = toolFiles::unreadableReason(source, &denied); !reason.empty())
        throw ToolError(ExitSourceMissing,
                        denied ? "no permission to read the source file" : "cannot read the source file", reason);
}

namespace {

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

// Runs the conversion, reporting its progress; account gets how far its
// output went and where FFmpeg's errors came. started: as runFfmpeg's.
RunOutcome follow(const std::string& program, const std::vector<std::string>& arguments, FfmpegLog& log,
                  ConversionAccount& account, const std::function<void()>& started)
{
    ProgressFeed feed;
    ProgressReporter reporter;
    LineSplitter logLines([&](const std::string& line) { log.addLine(line); });
    LineSplitter progressLines([&](const std::string& line) {
        feed.addLine(line);
        // Each report ends so: the errors since the last one came by here.
        if (line.compare(0, 9, "progress=") == 0)
            account.errorMicroseconds.resize(log.errors().size(), feed.outputMicroseconds());
        if (auto percent = reporter.update(feed.outputMicroseconds(), log.durationSeconds(),
                                           ProgressReporter::Clock::now()))
            status::progress(*percent);
    });

    const RunOutcome outcome = runFfmpeg(program, arguments, logLines, progressLines, started);
    account.endMicroseconds = feed.outputMicroseconds();
    account.errorMicroseconds.resize(log.errors().size(), feed.outputMicroseconds());
    return outcome;
}

// Name the files the user knows, not our URLs and temporary name.
std::string inUserTerms(std::string text, const DialectOptions& options, const TemporaryOutput& output)
{
    text = replaceAll(text, asFileUrl(output.path()), options.destination);
    text = replaceAll(text, output.path(), options.destination);
    return replaceAll(text, asFileUrl(options.source), options.source);
}

std::string readBackSummary(const FfmpegLog& readBack, double held, double written)
{
    std::string summary = "read back " + std::to_string(readBack.inputVideoStreams()) + " video and "
        + std::to_string(readBack.inputAudioStreams()) + " sound streams, "
        + (held >= 0.0 ? formatDuration(held, true) : std::string("no duration"));
    if (written >= 0.0)
        summary += " of " + formatDuration(written, true) + " written";
    if (readBack.inputSampleRate() > 0)
        summary += ", " + std::to_string(readBack.inputSampleRate()) + " Hz";
    if (readBack.inputChannels() > 0)
        summary += ", " + std::to_string(readBack.inputChannels()) + " ch";
    return summary;
}

// Reads the finished file again before it takes the destination's place:
// FFmpeg can end well and still have written a file that does not hold what
// was asked for. Throws ToolError when it does not; else returns what it read.
std::string checkOutput(HeldFfmpeg& reader, const DialectOptions& options, const ExpectedOutput& expected,
                 const TemporaryOutput& output)
{
    FfmpegLog readBack;
    ProgressFeed held;
    LineSplitter logLines([&](const std::string& line) { readBack.addLine(line); });
    LineSplitter progressLines([&](const std::string& line) { held.addLine(line); });
    const RunOutcome outcome = reader.run(logLines, progressLines);
    if (outcome.stopped)
        throw ToolError(ExitTerminated, "conversion stopped");
    const std::string findings = inUserTerms(readBack.failureReason(), options, output);
    if (outcome.exitCode != 0 || !readBack.inputOpened())
        throw ToolError(ExitConversionFailed, "the output cannot be read back", findings);
    const double seconds = heldSeconds(readBack, held.outputMicroseconds());
    std::string wrong = outputCheckFailure(expected, readBack, seconds);
    // The null format's complaints are about timestamps it is handed (an
    // MPEG program stream repeats some), not about the file.
    if (wrong.empty() && readBack.hasErrorNotFrom("null"))
        wrong = options.fullCheck ? "the output does not decode cleanly" : "the output is damaged";
    const std::string summary = readBackSummary(readBack, seconds, expected.seconds);
    if (!wrong.empty())
        throw ToolError(ExitConversionFailed, wrong, findings.empty() ? summary : findings);
    return summary;
}

// Whether the destination's disk is full, asked while the unfinished file
// still takes its room; when it is, the log says how much was left then.
bool diskFullNow(const std::string& destination)
{
    unsigned long long free = 0;
    if (!outputFolder::isFull(destination, free))
        return false;
    status::log(outputFolder::kFreeBytesLog + std::to_string(free) + " bytes");
    return true;
}

// The error of a run FFmpeg did not finish. Judged before the unfinished
// file goes: it may be what filled the disk.
ToolError failedRunError(const DialectOptions& options, const OutputPlan& plan, const TemporaryOutput& output,
                         const FfmpegLog& log, int exitCode, bool writeFailed)
{
    FailedRun failed{log, plan, asFileUrl(options.source), asFileUrl(output.path())};
    failed.killed = exitCode < 0;
    failed.writeFailed = writeFailed;
    failed.diskFull = diskFullNow(options.destination);
    failed.outputStarted = toolFiles::isNonEmptyFile(output.path());
    std::string detail = log.failureReason();
    if (detail.empty())
        detail = exitCode < 0 ? "ffmpeg was killed" : "ffmpeg exited with status " + std::to_string(exitCode);
    return ToolError(ExitConversionFailed, failureReason(failed), inUserTerms(detail, options, output));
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
        // Info level carries the source's duration for the progress figure,
        // verbose FFmpeg's closing account of what it encoded; the level
        // tags let the first error be picked out.
        "-loglevel", "level+verbose",
        "-progress", kProgressTarget,
        "-y", "-i", asFileUrl(source),
    };
    args.insert(args.end(), outputOptions.begin(), outputOptions.end());
    args.push_back(asFileUrl(output));
    return args;
}

ExitCode runConversion(const std::vector<std::string>& arguments)
{
    if (arguments.size() == 2 && arguments[0] == kProbeOption)
        return runProbe(arguments[1]);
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
                            diskFullNow(options.destination) ? "the disk is full"
                                                                      : "the output folder cannot be written",
                            error.what());
        }
        // The reader is started beside the conversion, so that FFmpeg's start
        // costs no time after it; just after it, so that the conversion's own
        // start does not wait for a core behind the reader's.
        std::optional<HeldFfmpeg> reader;
        FfmpegLog log;
        ConversionAccount account;
        const RunOutcome outcome = follow(
            program, ffmpegArguments(options.source, ffmpegOutputOptions(plan), output->path()), log, account, [&] {
                reader.emplace(program, outputCheckArguments(asFileUrl(output->path()), options.fullCheck));
            });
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
        if (!toolFiles::isNonEmptyFile(output->path()))
            throw ToolError(ExitConversionFailed,
                            diskFullNow(options.destination) ? "the disk is full"
                                                                      : "the conversion gave an empty file",
                            "ffmpeg wrote no data");
        const std::string readBack
            = checkOutput(*reader, options, expectedOutput(plan, log, account.endMicroseconds), *output);
        if (stopSignal::requested())
            throw ToolError(ExitTerminated, "conversion stopped");
        // Set before the move, which keeps it: the file appears with its date.
        // A file system that refuses it leaves today's date, no failure.
        if (options.keepDate)
            toolFiles::copyModificationTime(options.source, output->path());
        try {
            output->moveToDestination(options.overwrite);
        } catch (const ToolError& error) {
            throw ToolError(ExitConversionFailed, "the converted file cannot be put in the output folder",
                            error.what());
        }
        status::log(readBack);
        for (const std::string& note : writtenOtherwise(options, plan))
            status::log(note);
        const SourceFindings findings = sourceFindings(plan, log, account);
        if (!findings.detail.empty())
            status::log(inUserTerms(findings.detail, options, *output));
        if (!findings.reason.empty())
            status::problem(findings.reason);
        return ExitSuccess;
    } catch (const ToolError& error) {
        if (!error.detail().empty())
            status::log(error.detail());
        status::error(error.what());
        return error.code();
    }
}
