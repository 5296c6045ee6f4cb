#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// One hidden child process whose standard output and standard error both go
// into one pipe that the caller drains. Nothing here ever blocks the caller.
class ToolProcess {
public:
    enum class ReadStatus {
        Data,      // bytes were read
        NoDataYet, // the child is alive and silent: a successful read of 0 bytes
        Ended      // end of output (every writer gone) or a read error
    };

    enum class Exit {
        NotFinished, // not started, still running, or not reaped yet
        Code,        // ended with an exit code (exitCode())
        Signal       // ended by a signal
    };

    // How much of the machine the tool and what it starts may take. Low: nice
    // 10 on POSIX (or the caller's own, when that is lower still), below
    // normal on Windows; set as the tool starts (on POSIX just after: its own
    // start-up may run at the caller's priority, and whatever it has started
    // by then is lowered with it), and inherited by what it starts.
    enum class Priority { Normal, Low };

    ToolProcess();
    // A child still running is left running; collected in the background when
    // it ends.
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    // Splits the command line by the Windows rules and starts its first
    // argument (an absolute path, no shell, no search) with no input, the
    // caller's environment and folder, in a process group of its own (on
    // Windows: hidden, in a job object of its own, with the command line as
    // given for the child to split).
    // False when the pipe cannot be made or the program cannot be started.
    // A child of an earlier start is released first (see ~ToolProcess).
    bool start(const std::string& commandLine, Priority priority = Priority::Normal);

    // Reads at most maxBytes into buffer without waiting.
    ReadStatus read(char* buffer, std::size_t maxBytes, std::size_t& bytesRead);

    // A native handle for waiting on the output in an event loop: the read
    // end's file descriptor on POSIX; on Windows, where an anonymous pipe
    // cannot be waited on, the child's process handle, signalled once it has
    // ended. -1 when there is none.
    std::intptr_t outputHandle() const;

    // Closes the pipe and collects the child's exit status. Waits only for a
    // child that has already closed its output (at most a short moment); one
    // that has not exited by then is collected later in the background.
    // Either way, once the child has ended, whatever is left of its process
    // group (its job on Windows) is ended before it is collected, and its id
    // is not used again: a run leaves nothing running. After a child ended by
    // force, finish() waits a short moment more for that group to be gone.
    void finish();

    Exit exitKind() const;
    int exitCode() const;
    // True when the child ended by a signal, a forced end of its job or (on
    // Windows) a crash: it could not clean up after itself.
    bool endedByForce() const;
    // The id of the child the latest start() started, 0 before. Kept once the
    // child is gone, to name what it left; never used to reach a process.
    unsigned long processId() const;

    // Asks the child and everything it started to end (SIGTERM to its process
    // group on POSIX; on Windows the event named by toolStopEventName() is
    // set); escalates to a hard kill (of the whole job on Windows) once the
    // grace period has passed, on a later call of escalateTermination().
    void terminate();
    // Suspends the child and everything it started where they are (SIGSTOP
    // to its process group; on Windows every thread of every process in its
    // job), and lets them go on. Nothing happens when there is no child, or
    // once a termination was asked for. A termination continues a suspended
    // child, so it can clean up within its grace; so does releasing it (a
    // new start, the destructor): nobody would be left to continue it.
    void suspend();
    void resume();
    bool suspended() const;

    // Call regularly while the run lasts: sends the hard kill when a requested
    // termination has not taken effect within the grace period.
    void escalateTermination();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
