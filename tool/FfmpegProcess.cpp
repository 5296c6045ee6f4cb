/*
 * Starts FFmpeg with posix_spawn and owns the child's pid and our ends of its pipes. The
 * constructor wires the child's descriptors 0 to 3; the caller then reads the log and progress
 * descriptors, closes each at its end, and calls wait() to reap the child. A held run needs
 * closeInput() before its end is awaited. A pid or descriptor that is gone becomes -1, so closing,
 * killing and waiting can be repeated.
 */
#include "FfmpegProcess.h"

#include "StopSignal.h"
#include "ToolError.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe makePipe()
{
    int fds[2];
    // Close-on-exec keeps these descriptors out of FFmpeg, which gets only the dup2 copies made
    // below. An inherited write end of the held input would keep FFmpeg from ever seeing its end.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw ToolError(ExitConversionFailed, std::string("cannot create a pipe: ") + std::strerror(errno));
    return {fds[0], fds[1]};
}

} // namespace

FfmpegProcess::FfmpegProcess(const std::string& program, const std::vector<std::string>& arguments,
                             const char* heldInput)
{
    const Pipe log = makePipe();
    const Pipe progress = makePipe();
    const Pipe input = heldInput ? makePipe() : Pipe();
    // A few bytes, written while we hold both ends: the pipe takes them at once.
    if (heldInput) {
        const std::size_t size = std::strlen(heldInput);
        while (write(input.write, heldInput, size) < 0 && errno == EINTR) {
        }
    }

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (heldInput)
        posix_spawn_file_actions_adddup2(&actions, input.read, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, log.write, 2);
    posix_spawn_file_actions_adddup2(&actions, progress.write, 3);

    // FFmpeg gets the usual signal dispositions, not our ignored SIGPIPE.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    sigset_t noMask;
    sigemptyset(&noMask);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &noMask);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    const int result = posix_spawn(&m_pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // With our write ends closed, the log and progress pipes report end of file once the last copy
    // in a child closes.
    close(log.write);
    close(progress.write);
    if (heldInput)
        close(input.read);
    if (result != 0) {
        // A constructor that throws runs no destructor, so our remaining ends are closed here.
        close(log.read);
        close(progress.read);
        if (heldInput)
            close(input.write);
        m_pid = -1;
        throw ToolError(ExitConversionFailed, "cannot start " + program + ": " + std::strerror(result));
    }
    // A read of an empty pipe must fail with EAGAIN: a drain that got exactly a full buffer reads
    // again.
    fcntl(log.read, F_SETFL, O_NONBLOCK);
    fcntl(progress.read, F_SETFL, O_NONBLOCK);
    m_logFd = log.read;
    m_progressFd = progress.read;
    m_inputFd = input.write;
}

FfmpegProcess::~FfmpegProcess()
{
    if (m_pid > 0) {
        kill();
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    closeLog();
    closeProgress();
    closeInput();
}

void FfmpegProcess::closeInput()
{
    if (m_inputFd >= 0)
        close(m_inputFd);
    m_inputFd = -1;
}

void FfmpegProcess::closeLog()
{
    if (m_logFd >= 0)
        close(m_logFd);
    m_logFd = -1;
}

void FfmpegProcess::closeProgress()
{
    if (m_progressFd >= 0)
        close(m_progressFd);
    m_progressFd = -1;
}

void FfmpegProcess::kill()
{
    // The guard matters: ::kill with pid -1 would signal every process we may signal.
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
}

int FfmpegProcess::wait()
{
    if (m_pid <= 0)
        return -1;
    int status = 0;
    if (stopSignal::requested())
        kill();
    // A signal interrupts waitpid with EINTR, and the stop request is then looked at again.
    while (waitpid(m_pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
        if (stopSignal::requested())
            kill();
    }
    // The reaped pid may be reused, so the destructor must not signal it.
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
