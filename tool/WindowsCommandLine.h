#pragma once

#include <string>
#include <vector>

// A command line that Windows splits (CommandLineToArgvW and the C runtime's
// rules) back into exactly these arguments. Arguments with a blank, a tab or a
// double quote, and empty ones, are quoted; backslashes are doubled only where
// they come before a quote. The first argument, the program, is quoted
// without escapes: Windows reads it to the next quote.
std::string windowsCommandLine(const std::vector<std::string>& arguments);

// One argument (not the program) as windowsCommandLine() writes it.
std::string quoteWindowsArgument(const std::string& argument);
