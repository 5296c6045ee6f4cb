#pragma once

#include "FfmpegLog.h"
#include "Translation.h"

#include <string>

// What the tool knows after FFmpeg failed.
struct FailedRun {
    const FfmpegLog& log;
    const OutputPlan& plan;
    std::string sourceUrl; // as FFmpeg was given them
    std::string outputUrl;
    bool killed = false;        // a signal ended FFmpeg
    bool diskFull = false;      // the output folder's disk has no room left
    bool outputStarted = false; // FFmpeg had written into the file
    bool writeFailed = false;   // FFmpeg ended well but could not finish the file
};

// Why the conversion failed, in a short line the user can act on. The
// causes are told from what FFmpeg found and what the tool can check, not
// from the wording of FFmpeg's messages.
std::string failureReason(const FailedRun& run);
