/*
 * Describes a source by running FFmpeg on it and printing what its log revealed. The log's lines
 * pass through a splitter into FfmpegLog, and its findings then go to standard output, one line
 * for each kind. Failures travel as ToolError to the handler at the end, which turns them into
 * status lines and an exit code.
 */
#include "SourceProbe.h"

#include "Conversion.h"
#include "FfmpegLocator.h"
#include "FfmpegLog.h"
#include "FfmpegRun.h"
#include "LineSplitter.h"
#include "StatusOutput.h"
#include "ToolError.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

const char* const kProbeOption = "-probe";

namespace {

void writeLine(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Three decimals whatever the value: 30000/1001 frames per second reads 29.970.
std::string figure(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

} // namespace

ExitCode runProbe(const std::string& source)
{
    try {
        checkSource(source);
        const std::string program = locateFfmpeg();
        if (program.empty())
            throw ToolError(ExitFfmpegMissing, "ffmpeg not found beside the tool or on PATH");
        // No output named: FFmpeg describes the input and ends with an error
        // of its own about the missing output, which says nothing of the file.
        FfmpegLog log;
        LineSplitter logLines([&](const std::string& line) { log.addLine(line); });
        // The run wants a splitter for progress as well; the probe has no use for those lines and
        // drops them.
        LineSplitter progressLines([](const std::string&) {});
        const RunOutcome outcome = runFfmpeg(
            program, {"-nostdin", "-hide_banner", "-loglevel", "level+info", "-i", "file:" + source}, logLines,
            progressLines);
        // Tested before the log, since a stopped run may not have got as far as opening the input.
        if (outcome.stopped)
            throw ToolError(ExitTerminated, "conversion stopped");
        if (!log.inputOpened())
            throw ToolError(ExitConversionFailed, "the source is not a sound or video file, or it is damaged",
                            log.failureReason());

        // With an error code the call does not throw: a size that cannot be read only drops its
        // own line.
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(std::filesystem::u8path(source), error);
        if (!error)
            writeLine("size: " + std::to_string(size));
        // A duration of 0 is still printed; a negative one is left out.
        if (log.durationSeconds() >= 0.0)
            writeLine("duration: " + figure(log.durationSeconds()));
        if (log.inputVideoStreams() > 0)
            writeLine("video: " + log.inputVideoCodec() + " " + std::to_string(log.inputWidth()) + "x"
                      + std::to_string(log.inputHeight()) + " " + figure(log.inputFrameRate()));
        if (log.inputAudioStreams() > 0)
            writeLine("audio: " + log.inputAudioCodec() + " " + std::to_string(log.inputSampleRate()) + " "
                      + std::to_string(log.inputChannels()));
        std::fflush(stdout);
        return ExitSuccess;
    } catch (const ToolError& error) {
        if (!error.detail().empty())
            status::log(error.detail());
        status::error(error.what());
        return error.code();
    }
}
