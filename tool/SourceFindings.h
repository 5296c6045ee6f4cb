#pragma once

#include "FfmpegLog.h"
#include "Translation.h"

#include <string>
#include <vector>

// How a conversion that ended well went through its source: how far its
// output went and where FFmpeg's errors came.
struct ConversionAccount {
    long long endMicroseconds = 0; // how far the output went ("-progress" out_time)
    // For each of the log's errors, how far the output was at FFmpeg's first
    // report after it; -1 where it made none.
    std::vector<long long> errorMicroseconds;
};

// What FFmpeg found wrong with a source it converted all the same: a source
// that ends before its stated length, or that it reported damaged while
// reading it (cut off, unreadable stretches, read errors).
struct SourceFindings {
    std::string reason; // for the user, empty when nothing was found
    std::string detail; // what FFmpeg said, for the log
};

SourceFindings sourceFindings(const OutputPlan& plan, const FfmpegLog& log, const ConversionAccount& account);
