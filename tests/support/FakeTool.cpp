// A stand-in for the conversion tool, for runner tests. Driven by environment
// variables (the converter starts the tool with its own environment):
//   FAKE_TOOL_RECORD     file that receives each argument, one per line, in order
//   FAKE_TOOL_TEXT       text to write to standard output first, as it is
//   FAKE_TOOL_BYTES      bytes to write to standard output (default 0)
//   FAKE_TOOL_SLEEP_MS   how long to stay alive after writing (default 0)
//   FAKE_TOOL_EXIT       exit code (default 0)
//   FAKE_TOOL_CHILD_PID  when set, start a long-sleeping child first and write
//                        its process id to this file
//   FAKE_TOOL_CHILD_QUIET when set, that child leaves the output pipe (as the
//                        real tool's FFmpeg does), so the run can end before it
//   FAKE_TOOL_IGNORE_TERM when set, ignore SIGTERM (a tool that will not stop)
//   FAKE_TOOL_TERM_FILE  when set, the tool and its child each append
//                        "tool stopping" or "child stopping" to this file on
//                        SIGTERM, take FAKE_TOOL_TERM_CLEANUP_MS (default 0) to
//                        clean up, append "tool cleaned" or "child cleaned" and
//                        exit with code 1
//   FAKE_TOOL_SIGNAL     when set, the tool ends by this signal instead of exiting
//   FAKE_TOOL_LOG        file that gets one line per run, appended as the run
//                        starts: the arguments after the program, tab-separated
// "-probe FILE" alone (the window reading a file's details) is answered with
// an error line at once, and neither recorded nor logged.
// When several tools run at once and each needs its own behaviour, a file
// beside the source (the value after -i) named as the source plus ".fake" may
// hold lines NAME=value that set these variables for that run alone ("\n" in a
// value is a line end).
#include "FakeToolSourceSettings.h"

#include <csignal>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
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
        std::ifstream in(std::string(argv[i + 1]) + ".fake", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& [name, value] : fakeToolSourceSettings(text))
            ::setenv(name.c_str(), value.c_str(), 1);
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

const char* g_role = "tool";
const char* g_termFile = nullptr;
long g_cleanupMs = 0;

void appendLine(const char* path, const char* first, const char* second)
{
    // Only async-signal-safe calls: this runs in the signal handler too.
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    char line[64];
    std::size_t n = 0;
    for (const char* part : {first, " ", second, "\n"})
        for (; *part && n < sizeof line; ++part)
            line[n++] = *part;
    [[maybe_unused]] const ssize_t written = write(fd, line, n);
    close(fd);
}

void stopSlowly(int)
{
    appendLine(g_termFile, g_role, "stopping");
    const timespec pause{g_cleanupMs / 1000, (g_cleanupMs % 1000) * 1000 * 1000};
    nanosleep(&pause, nullptr);
    appendLine(g_termFile, g_role, "cleaned");
    _exit(1);
}

void writeAll(const char* text, std::size_t left)
{
    while (left > 0) {
        const ssize_t w = write(STDOUT_FILENO, text, left);
        if (w <= 0)
            break;
        text += w;
        left -= static_cast<std::size_t>(w);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The window reads each queued file's details through the tool: the
    // stand-in reads none, at once, and leaves no trace of a run.
    if (argc == 3 && std::strcmp(argv[1], "-probe") == 0) {
        std::fputs("error: the stand-in tool reads no details\n", stdout);
        return 1;
    }
    applySourceSettings(argc, argv);
    // How it answers a stop is set before its run is logged: a test that
    // stops the runs it sees logged finds each one ready to answer.
    if (std::getenv("FAKE_TOOL_IGNORE_TERM"))
        std::signal(SIGTERM, SIG_IGN);
    if ((g_termFile = std::getenv("FAKE_TOOL_TERM_FILE"))) {
        g_cleanupMs = envNumber("FAKE_TOOL_TERM_CLEANUP_MS", 0);
        std::signal(SIGTERM, stopSlowly);
    }
    if (const char* log = std::getenv("FAKE_TOOL_LOG"))
        appendRunLine(log, argc, argv);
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
            g_role = "child";
            // Written by the child once it answers a stop as the child: a
            // stop right after the file appears must not find the tool's role.
            writeAtomically(pidFile, std::to_string(getpid()));
            if (std::getenv("FAKE_TOOL_CHILD_QUIET")) {
                const int null = open("/dev/null", O_WRONLY);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
                close(null);
            }
            // Otherwise the child keeps the inherited pipe open.
            for (int i = 0; i < 600; ++i)
                sleep(1);
            _exit(0);
        }
        if (child < 0)
            return 3;
    }

    std::signal(SIGPIPE, SIG_IGN);
    if (const char* text = std::getenv("FAKE_TOOL_TEXT"))
        writeAll(text, std::strlen(text));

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
    if (const long signal = envNumber("FAKE_TOOL_SIGNAL", 0)) {
        std::signal(static_cast<int>(signal), SIG_DFL);
        raise(static_cast<int>(signal));
    }
    return static_cast<int>(envNumber("FAKE_TOOL_EXIT", 0));
}
