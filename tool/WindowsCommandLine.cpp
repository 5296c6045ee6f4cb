#include "WindowsCommandLine.h"

std::string quoteWindowsArgument(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') // each backslash before it doubled, and the quote escaped
            quoted.append(2 * backslashes + 1, '\\');
        else
            quoted.append(backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\'); // before the closing quote
    quoted += '"';
    return quoted;
}

std::string windowsCommandLine(const std::vector<std::string>& arguments)
{
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            line += ' ';
        const std::string& argument = arguments[i];
        if (i == 0)
            line += argument.find_first_of(" \t") == std::string::npos && !argument.empty()
                        ? argument
                        : "\"" + argument + "\"";
        else
            line += quoteWindowsArgument(argument);
    }
    return line;
}
