#include "ToolProcess.h"

#include "CommandLineSplit.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// How long a stopped child gets to clean up before it is killed.
constexpr auto kTerminationGrace = std::chrono::seconds(3);
// The nice value of a tool started at low priority.
constexpr int kLowNice = 10;
// How long finish() waits for a child whose output has already ended.
constexpr int kFinishWaitMs = 200;

// What the tool started (FFmpeg) may outlive it when it dies by a signal; a
// run leaves nothing behind. Only for a child that has ended uncollected: its
// id, and so its group's, cannot have been reused yet.
void endGroupOf(pid_t pid)
{
    ::kill(-pid, SIGKILL);
}

// A child handed over before it was collected gets a waiter of its own, so it
// never lingers as a zombie, however long it runs and whatever follows it.
// From then on only the waiter uses its id.
void release(pid_t pid)
{
    try {
        std::thread([pid] {
            siginfo_t info{};
            int rc;
            while ((rc = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT)) != 0 && errno == EINTR) {
            }
            if (rc == 0)
                endGroupOf(pid);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the child stays uncollected until the program ends.
    }
}

// Lowers a tool just started, and whatever it has started already, to the
// low priority; what they start later inherits it. A nice value already
// lower (the caller's own) is kept.
// Not spawned at that priority: the caller waits until its child has
// replaced itself with the tool, and a child at nice 10 waits for a core
// behind every normal process (four FFmpegs of the same batch), holding the
// window's thread as long. The tool's own start-up, before it starts
// anything, runs at the caller's priority.
void lowerPriorityOf(pid_t group)
{
    errno = 0;
    const int own = ::getpriority(PRIO_PROCESS, 0);
    ::setpriority(PRIO_PGRP, static_cast<id_t>(group), errno == 0 && own > kLowNice ? own : kLowNice);
}

void closeFd(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

void sleepOneMillisecond()
{
    const timespec ts{0, 1000 * 1000};
    ::nanosleep(&ts, nullptr);
}

} // namespace

struct ToolProcess::State {
    pid_t pid = -1;
    int readFd = -1;
    Exit exit = Exit::NotFinished;
    int exitCode = 0;
    pid_t startedId = 0;
    bool terminationRequested = false;
    bool killSent = false;
    bool suspended = false;
    Clock::time_point killDeadline;

    // A suspended group goes on; only while the child is ours.
    void continueGroup()
    {
        if (suspended && pid > 0)
            ::kill(-pid, SIGCONT);
        suspended = false;
    }

    void recordStatus(int status)
    {
        if (WIFEXITED(status)) {
            exit = Exit::Code;
            exitCode = WEXITSTATUS(status);
        } else if (WIFSIGNALED(status)) {
            exit = Exit::Signal;
            exitCode = WTERMSIG(status);
        }
    }

    // True once the child has ended (or is no longer ours to wait for); it
    // stays uncollected.
    bool hasExited() const
    {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0)
            return errno == ECHILD;
        return info.si_pid == pid;
    }

    // Ends what is left of an ended child's group, then collects the child.
    // False while the child runs; once true, its id is forgotten.
    bool tryCollect()
    {
        if (pid <= 0)
            return false;
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
            if (errno != ECHILD)
                return false;
            // Collected elsewhere, the status unknown.
        } else {
            if (info.si_pid != pid)
                return false;
            endGroupOf(pid);
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            recordStatus(status);
            if (exit == Exit::Signal)
                awaitGroupEnd(pid);
        }
        pid = -1;
        return true;
    }

    // A kill takes effect a moment after it is sent: what a tool ended by
    // force left is gone only once its group is. Bounded: an orphan that
    // nobody collects counts as a member while it does no harm.
    static void awaitGroupEnd(pid_t group)
    {
        for (int waited = 0; waited < kFinishWaitMs && ::kill(-group, 0) == 0; ++waited)
            sleepOneMillisecond();
    }

    // Hands a child that has not been collected to the background waiter and
    // forgets its id.
    void handOver()
    {
        if (pid > 0 && !tryCollect())
            release(pid);
        pid = -1;
    }

    void releaseChild()
    {
        // Nobody would be left to continue a suspended group.
        continueGroup();
        closeFd(readFd);
        handOver();
        *this = State();
    }
};

ToolProcess::ToolProcess()
    : m_state(std::make_unique<State>())
{
}

ToolProcess::~ToolProcess()
{
    m_state->releaseChild();
}

bool ToolProcess::start(const std::string& commandLine, Priority priority)
{
    m_state->releaseChild();

    const std::vector<std::string> args = splitCommandLine(commandLine);
    if (args.empty() || args.front().empty() || args.front().front() != '/')
        return false; // the tool is started by its absolute path only

    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);

    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD, SIGQUIT})
        sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &noSignals);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setpgroup(&attr, 0); // its own group, so a stop reaches what it starts
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK
                                        | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ);
    if (rc == 0 && priority == Priority::Low)
        lowerPriorityOf(pid);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);

    ::close(fds[1]); // only the child holds the write end now
    if (rc != 0) {
        ::close(fds[0]);
        return false;
    }
    m_state->pid = pid;
    m_state->startedId = pid;
    m_state->readFd = fds[0];
    return true;
}

ToolProcess::ReadStatus ToolProcess::read(char* buffer, std::size_t maxBytes, std::size_t& bytesRead)
{
    bytesRead = 0;
    if (m_state->readFd < 0)
        return ReadStatus::Ended;
    const ssize_t r = ::read(m_state->readFd, buffer, maxBytes);
    if (r > 0) {
        bytesRead = static_cast<std::size_t>(r);
        return ReadStatus::Data;
    }
    if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return ReadStatus::NoDataYet;
    return ReadStatus::Ended;
}

std::intptr_t ToolProcess::outputHandle() const
{
    return m_state->readFd;
}

void ToolProcess::finish()
{
    State& s = *m_state;
    closeFd(s.readFd);
    if (s.pid <= 0)
        return;
    s.continueGroup(); // a stopped child would never exit
    // The output has ended, so the child is exiting: wait a moment at most.
    for (int waited = 0; !s.hasExited() && waited < kFinishWaitMs; ++waited)
        sleepOneMillisecond();
    s.handOver();
}

ToolProcess::Exit ToolProcess::exitKind() const
{
    return m_state->exit;
}

int ToolProcess::exitCode() const
{
    return m_state->exitCode;
}

bool ToolProcess::endedByForce() const
{
    return m_state->exit == Exit::Signal;
}

unsigned long ToolProcess::processId() const
{
    return static_cast<unsigned long>(m_state->startedId);
}

void ToolProcess::terminate()
{
    State& s = *m_state;
    // Only while the child is ours: an id handed over or collected may be anyone's.
    if (s.pid <= 0)
        return;
    ::kill(-s.pid, SIGTERM);
    // A stopped group hears the request only once it goes on; the grace
    // starts now, so it must run meanwhile.
    s.continueGroup();
    if (!s.terminationRequested) {
        s.terminationRequested = true;
        s.killDeadline = Clock::now() + kTerminationGrace;
    }
}

void ToolProcess::suspend()
{
    State& s = *m_state;
    if (s.pid <= 0 || s.terminationRequested || s.suspended)
        return;
    if (::kill(-s.pid, SIGSTOP) == 0)
        s.suspended = true;
}

void ToolProcess::resume()
{
    m_state->continueGroup();
}

bool ToolProcess::suspended() const
{
    return m_state->suspended;
}

void ToolProcess::escalateTermination()
{
    State& s = *m_state;
    if (!s.terminationRequested || s.killSent || s.pid <= 0)
        return;
    if (Clock::now() >= s.killDeadline) {
        ::kill(-s.pid, SIGKILL);
        s.killSent = true;
    }
}

} // namespace platform
