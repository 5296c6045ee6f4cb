#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// One FFmpeg run: no shell, standard input and output on /dev/null, its log
// (standard error) and its "-progress pipe:3" output each on a pipe of ours, so
// nothing of it reaches the converter. It stays in our process group, so a stop
// sent to the group reaches it too.
class FfmpegProcess {
public:
    // Throws ToolError (conversion failed) when it cannot be started. With a
    // held input its standard input is a pipe of ours that holds that text,
    // open until closeInput(): reading it to its end, FFmpeg waits.
    FfmpegProcess(const std::string& program, const std::vector<std::string>& arguments,
                  const char* heldInput = nullptr);
    ~FfmpegProcess(); // kills and reaps a process still running
    FfmpegProcess(const FfmpegProcess&) = delete;
    FfmpegProcess& operator=(const FfmpegProcess&) = delete;

    int logFd() const { return m_logFd; }
    int progressFd() const { return m_progressFd; }
    void closeLog();
    void closeProgress();
    void closeInput();

    void kill();
    // Waits for the end: the exit code, or -1 when a signal ended it. A stop
    // request while waiting kills the process.
    int wait();

private:
    pid_t m_pid = -1;
    int m_logFd = -1;
    int m_progressFd = -1;
    int m_inputFd = -1;
};
