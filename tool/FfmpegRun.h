#pragma once

#include "LineSplitter.h"

#include <memory>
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

// An FFmpeg run started ahead, so that its start (loading some hundred
// libraries on Linux, a fifth of a second) overlaps other work; it waits
// until run(). Its arguments read "pipe:0" first (kHeldInput): the input that
// holds it back, ending when released. Where starting is cheap (Windows'
// static FFmpeg) it starts only in run(), with an input that ends at once.
// Killed and reaped if it goes without run().
class HeldFfmpeg {
public:
    HeldFfmpeg(const std::string& program, const std::vector<std::string>& arguments);
    ~HeldFfmpeg();
    HeldFfmpeg(const HeldFfmpeg&) = delete;
    HeldFfmpeg& operator=(const HeldFfmpeg&) = delete;

    // Lets it go on and follows it to its end, as runFfmpeg().
    RunOutcome run(LineSplitter& log, LineSplitter& progress);

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};

// The input that holds a HeldFfmpeg back: raw data on standard input, which
// FFmpeg reads to its end before it opens the next input.
extern const char* const kHeldInput[4];
