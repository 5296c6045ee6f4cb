/*
 * Joins arguments into one command line, quoting each where needed, with the program name treated
 * by its own rule.
 */
#include "WindowsCommandLine.h"

#include "platform/CommandLineSplit.h"

std::string quoteWindowsArgument(const std::string& argument)
{
    // A backslash alone needs no quoting: C:\a\b goes through unchanged.
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    return platform::quoteArgument(argument);
}

std::string windowsCommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            line += ' ';
        const std::string& argument = arguments[i];
        // The program gets plain quotes, since backslash escapes are not interpreted in that
        // position.
        if (i == 0)
            line += argument.find_first_of(" \t") == std::string::npos && !argument.empty()
                        ? argument
                        : "\"" + argument + "\"";
        else
            line += quoteWindowsArgument(argument);
    }
    return line;
}
