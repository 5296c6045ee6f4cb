// Installed as the program folder's conversion tool by the batch benchmark:
// runs the program named by BENCH_WRAP_TARGET with the same arguments and the
// same standard handles, then exits with its exit code. Appends one line to
// BENCH_WRAP_LOG per run:
//   <start ns> <end ns> <exit code> <peak RSS kB>\t<argv 0>\t<argv 1>...
// Times are CLOCK_MONOTONIC: the start of this process and the end of the
// child. The peak RSS is the largest of the child and what it waited for.
// BENCH_WRAP_NICE, when set, is the niceness the target runs at.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

} // namespace

int main(int argc, char** argv)
{
    const long long start = monotonicNs();
    const char* target = std::getenv("BENCH_WRAP_TARGET");
    const char* log = std::getenv("BENCH_WRAP_LOG");
    if (!target || !*target || !log || !*log) {
        std::fprintf(stderr, "BENCH_WRAP_TARGET and BENCH_WRAP_LOG must be set\n");
        return 127;
    }

    if (const char* nice = std::getenv("BENCH_WRAP_NICE"); nice && *nice)
        setpriority(PRIO_PROCESS, 0, std::atoi(nice));
    const std::string givenName = argv[0];
    argv[0] = const_cast<char*>(target);
    pid_t pid = -1;
    if (posix_spawn(&pid, target, nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", target);
        return 127;
    }
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long end = monotonicNs();
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    std::string line = std::to_string(start) + ' ' + std::to_string(end) + ' ' + std::to_string(code) + ' '
                       + std::to_string(usage.ru_maxrss);
    line += '\t';
    line += givenName;
    for (int i = 1; i < argc; ++i) {
        line += '\t';
        line += argv[i];
    }
    line += '\n';
    // One write on an appending descriptor: lines of concurrent runs never mix.
    const int fd = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        if (write(fd, line.data(), line.size()) < 0)
            std::perror("log");
        close(fd);
    }
    return code;
}
