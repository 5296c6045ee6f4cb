#pragma once

#include <string>
#include <vector>

namespace platform {

// Splits a command line into arguments by the Windows rules: blanks and tabs
// separate, double quotes group, \" is a literal quote, 2n backslashes before a
// quote give n (and the quote groups), 2n+1 give n and a literal quote,
// backslashes elsewhere are literal, "" inside a quoted group is a literal quote.
std::vector<std::string> splitCommandLine(const std::string& commandLine);

// A program's whole command line as Windows splits it for that program: its
// name first, which runs to its closing quote or to the first blank with no
// escapes in it, then the rest as splitCommandLine() splits it.
std::vector<std::string> splitProgramCommandLine(const std::string& commandLine);

// One argument between double quotes, escaped so that splitCommandLine() gives
// it back whole: backslashes are doubled only before a quote (a literal one or
// the closing one), and a literal quote is escaped.
std::string quoteArgument(const std::string& argument);

// An argument left unquoted, its double quotes escaped as quoteArgument()
// escapes them: blanks still separate, but no quote opens or closes a group.
std::string escapeQuotes(const std::string& argument);

} // namespace platform
