#pragma once

#include "FfmpegLog.h"
#include "Translation.h"

#include <string>
#include <vector>

// What a finished file must hold before it may take the destination's place:
// FFmpeg can end well yet write a file that reads back short, without a
// stream, or at another sample rate (a format that cannot store what the
// encoder gave it).
struct ExpectedOutput {
    bool video = false;
    bool audio = false;
    // The length written, from its streams' own starts; negative when unknown.
    // The file may run up to longestSeconds where it keeps a late start.
    double seconds = -1.0;
    double longestSeconds = -1.0;
    int sampleRate = 0;    // 0 when any will do
    int channels = 0;      // 0 when any will do
    double frameSeconds = 0.0; // one picture at the frame rate asked for: the last may run on that long
};

// What the conversion asked for: the streams the format holds and the source
// has, the length FFmpeg wrote, the sample rate and channels on the command
// line or else those FFmpeg set up. convertedMicroseconds: how far the
// conversion's output went ("-progress" out_time).
ExpectedOutput expectedOutput(const OutputPlan& plan, const FfmpegLog& conversion, long long convertedMicroseconds);

// The length FFmpeg wrote, in seconds (negative when unknown), never the
// source's stated duration, which is a guess for many files (a VBR MP3
// without its header, recordings joined together). shortest: each stream
// counted from its own start, the longer of the sound it encoded (its
// closing account) and the pictures it encoded at the fixed rate asked for
// (frameSeconds a picture; 0 without one: how far its output went). longest:
// how far its output went, where a format keeps a sound's late start.
struct WrittenLength {
    double shortest = -1.0;
    double longest = -1.0;
};
WrittenLength writtenLength(const FfmpegLog& conversion, long long convertedMicroseconds, double frameSeconds);

// FFmpeg's arguments that read the file at url through, every packet and no
// decoding; thorough decodes every stream as well. For a HeldFfmpeg: its gate
// first, then the file, its only input.
std::vector<std::string> outputCheckArguments(const std::string& url, bool thorough);

// How far a duration read back may stray from the expected one, in seconds,
// besides one picture at the frame rate asked for.
double durationTolerance(double expectedSeconds);

// How long the file read back is: how far its packets went, or, for packets
// without times (ADPCM in WAV), the duration its header gives; negative when
// neither is known.
double heldSeconds(const FfmpegLog& readBack, long long readMicroseconds);

// Why the file read back (its log and the seconds it held) is not what was
// expected, in a line the user can act on; empty when it is.
std::string outputCheckFailure(const ExpectedOutput& expected, const FfmpegLog& readBack, double heldSeconds);

// A duration as a player shows it: "3:10", "1:02:03"; with hundredths
// ("0:00.02") when precise.
std::string formatDuration(double seconds, bool precise);
