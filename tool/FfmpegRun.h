#pragma once

#include "LineSplitter.h"

#include <string>
#include <vector>

struct RunOutcome {
    bool stopped = false; // a stop request ended the run; FFmpeg was killed
    int exitCode = -1;    // FFmpeg's exit code; -1 when it was killed
};

// Where FFmpeg writes its "-progress" output: a pipe of ours in either case
// (an inherited fd 3 on POSIX, standard output on Windows, which has no
// inheritable descriptors beyond the three standard ones).
extern const char* const kProgressTarget;

// Runs FFmpeg (no shell, no input) to its end and hands its log and progress
// output to the two splitters as it comes. A stop request kills it at once.
RunOutcome runFfmpeg(const std::string& program, const std::vector<std::string>& arguments, LineSplitter& log,
                     LineSplitter& progress);
