// A stand-in for the conversion tool whose only work is output, for the batch
// benchmark. Environment variables steer it:
//   BENCH_CHATTY_BYTES    write this many bytes at once, as fast as the pipe takes them
//   BENCH_CHATTY_LINES    then write this many lines of 100 bytes ...
//   BENCH_CHATTY_LINE_MS  ... one every this many milliseconds
//   BENCH_CHATTY_IDLE_MS  then stay silent this long ...
//   BENCH_CHATTY_JITTER_MS ... plus a part below this drawn from the arguments
//                         (the same command line always waits as long), so that
//                         the ends of runs fall anywhere within the reader's poll
//                         interval
// Nothing set: a tool that exits at once without a word.
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

long envNumber(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : 0;
}

bool writeAll(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = write(STDOUT_FILENO, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    // Lines like a tool's progress output.
    std::string line(99, '.');
    line += '\n';

    std::string block;
    while (block.size() < 4000)
        block += line;
    long bytes = envNumber("BENCH_CHATTY_BYTES");
    while (bytes > 0) {
        const std::size_t n = bytes < static_cast<long>(block.size()) ? static_cast<std::size_t>(bytes) : block.size();
        if (!writeAll(block.data(), n))
            return 1;
        bytes -= static_cast<long>(n);
    }

    const long lines = envNumber("BENCH_CHATTY_LINES");
    const long lineMs = envNumber("BENCH_CHATTY_LINE_MS");
    for (long i = 0; i < lines; ++i) {
        if (!writeAll(line.data(), line.size()))
            return 1;
        if (lineMs > 0)
            usleep(static_cast<useconds_t>(lineMs) * 1000);
    }

    long idleMs = envNumber("BENCH_CHATTY_IDLE_MS");
    const long jitterMs = envNumber("BENCH_CHATTY_JITTER_MS");
    if (jitterMs > 0) {
        unsigned long hash = 2166136261UL; // FNV-1a
        for (int i = 1; i < argc; ++i)
            for (const char* c = argv[i]; *c; ++c)
                hash = ((hash ^ static_cast<unsigned char>(*c)) * 16777619UL) & 0xffffffffUL;
        idleMs += static_cast<long>(hash % static_cast<unsigned long>(jitterMs));
    }
    if (idleMs > 0)
        usleep(static_cast<useconds_t>(idleMs) * 1000);
    return 0;
}
