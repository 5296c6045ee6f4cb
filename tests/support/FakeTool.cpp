// A stand-in for the conversion tool, for runner tests. Driven by environment
// variables (the converter starts the tool with its own environment):
//   FAKE_TOOL_RECORD     file that receives each argument, one per line, in order
//   FAKE_TOOL_TEXT       text to write to standard output first, as it is
//   FAKE_TOOL_BYTES      bytes to write to standard output (default 0)
//   FAKE_TOOL_SLEEP_MS   how long to stay alive after writing (default 0)
//   FAKE_TOOL_EXIT       exit code (default 0)
//   FAKE_TOOL_CHILD_PID  when set, start a long-sleeping child first and write
//                        its process id to this file
//   FAKE_TOOL_IGNORE_TERM when set, ignore SIGTERM (a tool that will not stop)
//   FAKE_TOOL_LOG        file that gets one line per run, appended as the run
//                        starts: the arguments after the program, tab-separated
// When several tools run at once and each needs its own behaviour, a file
// beside the source (the value after -i) named as the source plus ".fake" may
// hold lines NAME=value that set these variables for that run alone ("\n" in a
// value is a line end).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

long envNumber(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

void writeAtomically(const char* path, const std::string& text)
{
    const std::string tmp = std::string(path) + ".tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "w")) {
        std::fputs(text.c_str(), f);
        std::fclose(f);
        std::rename(tmp.c_str(), path);
    }
}

void applySourceSettings(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-i") != 0)
            continue;
        std::ifstream in(std::string(argv[i + 1]) + ".fake");
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos)
                continue;
            std::string value = line.substr(equals + 1);
            for (std::size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1))
                value.replace(at, 2, "\n");
            ::setenv(line.substr(0, equals).c_str(), value.c_str(), 1);
        }
        return;
    }
}

void appendRunLine(const char* path, int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            line += '\t';
        line += argv[i];
    }
    line += '\n';
    // One write on an appending descriptor: lines of runs at once never mix.
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
    close(fd);
}

} // namespace

int main(int argc, char** argv)
{
    applySourceSettings(argc, argv);
    if (const char* log = std::getenv("FAKE_TOOL_LOG"))
        appendRunLine(log, argc, argv);
    if (std::getenv("FAKE_TOOL_IGNORE_TERM"))
        std::signal(SIGTERM, SIG_IGN);
    if (const char* record = std::getenv("FAKE_TOOL_RECORD")) {
        std::string text;
        for (int i = 0; i < argc; ++i) {
            text += argv[i];
            text += '\n';
        }
        writeAtomically(record, text);
    }

    if (const char* pidFile = std::getenv("FAKE_TOOL_CHILD_PID")) {
        const pid_t child = fork();
        if (child == 0) {
            // The child keeps the inherited pipe open, like a real encoder would.
            for (int i = 0; i < 600; ++i)
                sleep(1);
            _exit(0);
        }
        writeAtomically(pidFile, std::to_string(child));
    }

    std::signal(SIGPIPE, SIG_IGN);
    if (const char* text = std::getenv("FAKE_TOOL_TEXT")) {
        for (std::size_t left = std::strlen(text); left > 0;) {
            const ssize_t w = write(STDOUT_FILENO, text, left);
            if (w <= 0)
                break;
            text += w;
            left -= static_cast<std::size_t>(w);
        }
    }

    long bytes = envNumber("FAKE_TOOL_BYTES", 0);
    char block[512];
    std::memset(block, 'x', sizeof block);
    while (bytes > 0) {
        const long n = bytes < static_cast<long>(sizeof block) ? bytes : static_cast<long>(sizeof block);
        const ssize_t w = write(STDOUT_FILENO, block, static_cast<size_t>(n));
        if (w <= 0)
            break;
        bytes -= w;
    }

    const long sleepMs = envNumber("FAKE_TOOL_SLEEP_MS", 0);
    if (sleepMs > 0)
        usleep(static_cast<useconds_t>(sleepMs) * 1000);
    return static_cast<int>(envNumber("FAKE_TOOL_EXIT", 0));
}
