#pragma once

// The tool's exit statuses. The converter does not read them today; the window
// may, to tell a finished conversion from a failed or stopped one.
enum ExitCode : int {
    ExitSuccess = 0,          // the destination holds a complete new file
    ExitConversionFailed = 1, // FFmpeg failed, or the result could not be put in place
    ExitBadArguments = 2,     // unknown option, bad value, codec or container not usable
    ExitSourceMissing = 3,    // the source file does not exist or cannot be read
    ExitFfmpegMissing = 4,    // no ffmpeg beside the tool nor on PATH
    ExitTerminated = 5        // stopped by SIGTERM or SIGINT
};
