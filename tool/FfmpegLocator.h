#pragma once

#include <string>

// The ffmpeg program to run: the one beside this tool first, then the first
// executable "ffmpeg" on PATH. Empty when there is none.
std::string locateFfmpeg();

// The folder that holds this tool's executable.
std::string toolFolder();
