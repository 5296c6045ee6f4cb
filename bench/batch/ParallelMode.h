#pragma once

class TimedApplication;

// batch_bench --mode parallel: the window converting several files at once
// against `xargs -P` running the same command lines, and against the window
// converting one at a time; and how long the event loop is held with several
// at once against one. Prints its figures; returns the exit code.
//
//   batch_bench --mode parallel [--files 8] [--clip-seconds 8] [--rounds 3]
//               [--profiles "MP3 Sound (MP3);Sony PSP (Minimal Size)"]
//               [--simultaneous 2] [--holds-simultaneous 4] [--probe-ms 1] [--timeout 600]
//               [--tool-nice 0]
int runParallelMode(TimedApplication& app, int argc, char** argv);

// batch_bench --mode priority: the same batch (--holds-simultaneous at once)
// at Tools > "Conversion Priority" "Normal" and "Low": wall times and the
// event loop's longest holds at either. Takes the options above but
// --simultaneous and --tool-nice, and --lows-first 0|1 (which goes first in
// the odd rounds).
int runPriorityMode(TimedApplication& app, int argc, char** argv);
