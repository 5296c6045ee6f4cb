#pragma once

#include "ExitCode.h"
#include "Translation.h"

#include <string>
#include <vector>

// One run of the tool: reads the converter's arguments (without the program
// name), converts through FFmpeg into a temporary file, puts it in place, and
// reports on standard output. Returns the exit status.
// "-probe SOURCE" alone reads the source's details instead (SourceProbe.h).
ExitCode runConversion(const std::vector<std::string>& arguments);

// Throws ToolError (source missing) when the source is not a file that can
// be read, with the reason the user can act on.
void checkSource(const std::string& source);

// The FFmpeg argument list for a source, the translated options and the file
// to write.
std::vector<std::string> ffmpegArguments(const std::string& source, const std::vector<std::string>& outputOptions,
                                         const std::string& output);

// Everything FFmpeg gets between the input and the output file: the
// translated options and those that fit them to any source (which streams,
// which sample rate).
std::vector<std::string> ffmpegOutputOptions(const OutputPlan& plan);
