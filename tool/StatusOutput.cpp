/*
 * Puts each status line on standard output by descriptor, unbuffered, so none waits for a flush.
 */
#include "StatusOutput.h"

#include <cerrno>
#include <unistd.h>

namespace status {

namespace {

void writeLine(std::string line)
{
    // Line breaks become spaces, so one message stays one line whatever text it carries.
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    line += '\n';
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t written = write(STDOUT_FILENO, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        // A write may take only part of the line; the loop sends the rest.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

} // namespace

void progress(int percent)
{
    writeLine("progress " + std::to_string(percent));
}

void log(const std::string& text)
{
    writeLine("log: " + text);
}

void error(const std::string& reason)
{
    writeLine("error: " + reason);
}

void problem(const std::string& reason)
{
    writeLine("problem: " + reason);
}

} // namespace status
