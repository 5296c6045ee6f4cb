#include "FfmpegRun.h"

#include "FfmpegProcess.h"
#include "StopSignal.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

const char* const kProgressTarget = "pipe:3";

std::vector<std::string> heldGate()
{
    return {"-filter_complex_script", "pipe:0"};
}

namespace {

// The held FFmpeg's filter graph: a silent source of no length into a sink,
// connected to nothing else, so it is never set up and changes no stream.
const char* const kGateScript = "anullsrc=d=0,anullsink";

// Reads what is there on fd; false at end of file or on error.
bool drain(int fd, LineSplitter& lines)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            lines.feed(buffer, static_cast<std::size_t>(got));
            if (static_cast<std::size_t>(got) < sizeof buffer)
                return true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return true;
        lines.finish();
        return false;
    }
}

RunOutcome follow(FfmpegProcess& ffmpeg, LineSplitter& logLines, LineSplitter& progressLines)
{
    while (ffmpeg.logFd() >= 0 || ffmpeg.progressFd() >= 0) {
        if (stopSignal::requested())
            break;
        pollfd fds[3] = {{ffmpeg.logFd(), POLLIN, 0}, {ffmpeg.progressFd(), POLLIN, 0}, {stopSignal::wakeFd(), POLLIN, 0}};
        if (poll(fds, 3, 1000) < 0) {
            if (errno == EINTR)
                continue;
            // Undrained pipes would block FFmpeg for good: end it instead.
            ffmpeg.kill();
            break;
        }
        // A negative fd is skipped by poll and reports no events.
        if (fds[0].revents && !drain(ffmpeg.logFd(), logLines))
            ffmpeg.closeLog();
        if (fds[1].revents && !drain(ffmpeg.progressFd(), progressLines))
            ffmpeg.closeProgress();
    }

    RunOutcome outcome;
    if (stopSignal::requested()) {
        ffmpeg.kill();
        ffmpeg.wait();
        outcome.stopped = true;
        return outcome;
    }
    outcome.exitCode = ffmpeg.wait();
    outcome.stopped = stopSignal::requested();
    return outcome;
}

} // namespace

RunOutcome runFfmpeg(const std::string& program, const std::vector<std::string>& arguments, LineSplitter& logLines,
                     LineSplitter& progressLines, const std::function<void()>& started)
{
    FfmpegProcess ffmpeg(program, arguments);
    if (started)
        started();
    return follow(ffmpeg, logLines, progressLines);
}

struct HeldFfmpeg::Held {
    FfmpegProcess process;
};

HeldFfmpeg::HeldFfmpeg(const std::string& program, const std::vector<std::string>& arguments)
    : m_held(new Held{FfmpegProcess(program, arguments, kGateScript)})
{
}

HeldFfmpeg::~HeldFfmpeg() = default;

RunOutcome HeldFfmpeg::run(LineSplitter& logLines, LineSplitter& progressLines)
{
    m_held->process.closeInput();
    return follow(m_held->process, logLines, progressLines);
}
