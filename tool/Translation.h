#pragma once

#include "DialectOptions.h"

#include <string>
#include <vector>

// What the translation chose besides the options: the parts of a run that
// depend on the source (which streams it has, at which sample rate) and the
// reading of a failure need it.
struct OutputPlan {
    std::vector<std::string> options;
    std::string muxer;        // empty when FFmpeg picks the format itself
    std::string videoEncoder; // empty when FFmpeg picks it, or without video
    std::string audioEncoder; // empty when FFmpeg picks it, or without sound
    bool containerKnown = false; // the tool knows which streams the file holds
    bool video = true;           // the file holds a picture
    bool audio = true;           // the file holds sound
    bool sampleRateFixed = false; // -ar or a target preset sets the rate
    bool cover = false;           // the file keeps the source's cover picture
};

// The FFmpeg output options that do what a dialect command line asked for:
// everything between the input and the output file. Throws ToolError (bad
// arguments) for a value, codec or container that cannot work.
OutputPlan planOutput(const DialectOptions& options);
std::vector<std::string> translateOutputOptions(const DialectOptions& options);

// The lower-case extension of a path's last component, with its dot; empty
// when the name has none.
std::string extensionOf(const std::string& path);
