/*
 * Splits command lines into arguments by the Windows rules, and quotes arguments so that the
 * splitting gives them back. splitProgramCommandLine() cuts off the program's name itself, since
 * backslashes escape nothing there, and leaves the rest to splitCommandLine(). quoteArgument()
 * wraps what escapeQuotes() returns and adds the backslashes that the closing quote calls for.
 */
#include "CommandLineSplit.h"

namespace platform {

std::vector<std::string> splitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> args;
    std::string current;
    // Kept apart from current being empty, so that "" still yields an empty argument.
    bool inArgument = false;
    bool quoted = false;
    const std::size_t n = commandLine.size();

    for (std::size_t i = 0; i < n;) {
        const char c = commandLine[i];
        if (!quoted && (c == ' ' || c == '\t')) {
            if (inArgument) {
                args.push_back(current);
                current.clear();
                inArgument = false;
            }
            ++i;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            std::size_t count = 0;
            while (i < n && commandLine[i] == '\\') {
                ++count;
                ++i;
            }
            if (i < n && commandLine[i] == '"') {
                // Three backslashes and a quote give one backslash and a literal quote; two and a
                // quote give one backslash, and the next pass handles the quote.
                current.append(count / 2, '\\');
                if (count % 2 == 1) {
                    current.push_back('"');
                    ++i;
                }
                // An even count leaves the quote to group, below.
            } else {
                current.append(count, '\\');
            }
            continue;
        }
        if (c == '"') {
            // Inside quotes a doubled quote stands for one and the group stays open: "a""b" gives
            // a"b.
            if (quoted && i + 1 < n && commandLine[i + 1] == '"') {
                current.push_back('"');
                i += 2;
                continue;
            }
            quoted = !quoted;
            ++i;
            continue;
        }
        current.push_back(c);
        ++i;
    }
    // A group never closed ends with the text, and its argument is kept.
    if (inArgument)
        args.push_back(current);
    return args;
}

std::vector<std::string> splitProgramCommandLine(const std::string& commandLine)
{
    std::size_t end = 0;
    std::string program;
    if (!commandLine.empty() && commandLine[0] == '"') {
        end = commandLine.find('"', 1);
        program = commandLine.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        end = end == std::string::npos ? commandLine.size() : end + 1;
    } else {
        end = commandLine.find_first_of(" \t");
        if (end == std::string::npos)
            end = commandLine.size();
        program = commandLine.substr(0, end);
    }
    std::vector<std::string> args = splitCommandLine(commandLine.substr(end));
    // Empty text has no name to put first; a line that starts with a blank gets an empty name.
    if (commandLine.empty())
        return args;
    args.insert(args.begin(), program);
    return args;
}

std::string escapeQuotes(const std::string& argument)
{
    std::string escaped;
    // Backslashes are held back here until the next character shows whether they must be doubled.
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // Backslashes before a literal quote are doubled, the quote escaped.
            escaped.append(backslashes * 2 + 1, '\\');
        } else {
            escaped.append(backslashes, '\\');
        }
        escaped.push_back(c);
        backslashes = 0;
    }
    escaped.append(backslashes, '\\');
    return escaped;
}

std::string quoteArgument(const std::string& argument)
{
    // Backslashes before the closing quote are doubled so it still closes.
    const std::size_t last = argument.find_last_not_of('\\');
    const std::size_t trailing = argument.size() - (last == std::string::npos ? 0 : last + 1);
    return '"' + escapeQuotes(argument) + std::string(trailing, '\\') + '"';
}

} // namespace platform
