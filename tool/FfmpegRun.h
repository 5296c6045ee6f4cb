#pragma once

#include "LineSplitter.h"

#include <functional>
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
// started, if given, is called once FFmpeg has been started, before it is
// followed (what it throws ends the run: FFmpeg is killed).
RunOutcome runFfmpeg(const std::string& program, const std::vector<std::string>& arguments, LineSplitter& log,
                     LineSplitter& progress, const std::function<void()>& started = {});

// An FFmpeg run started ahead, so that its start (loading some 215 libraries
// on Linux, a seventh of a second of CPU) overlaps other work; it waits
// until run(). Its arguments start with heldGate(): what holds it back before
// it opens its input, until released. Where starting is cheap (Windows'
// static FFmpeg) it starts only in run(), with no gate. Killed and reaped if
// it goes without run().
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

// The options that hold a HeldFfmpeg back, first in its arguments: on POSIX a
// complex filter graph's script on standard input, a pipe of ours, which
// FFmpeg reads to its end while it parses its options, before it opens any
// input. Not a second input: FFmpeg 5 reads each of several inputs in a
// thread of its own and hands every packet across, which doubled the
// read-back's work after the conversion. Empty on Windows.
std::vector<std::string> heldGate();
