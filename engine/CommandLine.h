#pragma once

#include "ConverterSettings.h"

#include <string>

// The tool options in their fixed order, each followed by one space; empty
// when nothing is set and OverWrite is false.
std::string BuildOptionString(const ConverterSettings& settings, bool OverWrite);

// The whole tool command line: tool path, -i "source", options, "dest".
// toolPath is the tool's short path, quoted only when it holds a blank or a
// double quote. The two file paths are quoted; a double quote inside them or
// backslashes before a quote are escaped so that the tool receives them whole.
std::string BuildCommandLine(const std::string& toolPath, const ConverterSettings& settings,
                             bool OverWrite);

// A path between double quotes, escaped by the Windows argument rules. Paths
// without a double quote and without a trailing backslash keep their exact
// characters.
std::string QuotePath(const std::string& path);
