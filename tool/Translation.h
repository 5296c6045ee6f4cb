#pragma once

#include "DialectOptions.h"

#include <string>
#include <vector>

// The FFmpeg output options that do what a dialect command line asked for:
// everything between the input and the output file. Throws ToolError (bad
// arguments) for a value, codec or container that cannot work.
std::vector<std::string> translateOutputOptions(const DialectOptions& options);

// The lower-case extension of a path's last component, with its dot; empty
// when the name has none.
std::string extensionOf(const std::string& path);
