#pragma once

#include "DialectOptions.h"

#include <string>
#include <vector>

// Reads the converter's argument list: -i SRC, options in any order, DEST last.
// An option whose value is missing (the next argument is another option or the
// destination) counts as not given. Throws ToolError (bad arguments) for an
// unknown option, a stray argument, or a missing source or destination.
DialectOptions parseDialect(const std::vector<std::string>& arguments);

// Whether the parser takes this argument for one of its options (-i included).
bool isDialectOptionName(const std::string& argument);
