// Running the tool: start, the poll tick, the end of a run, and stop.
#include "AVC.h"

#include "ToolFileName.h"

#include "platform/TemporaryFileRemoval.h"

namespace {
constexpr int kPollIntervalMs = 300;
constexpr std::size_t kReadChunk = 16 * 1024;
// Bounds one drain so that a tool writing without pause cannot hold the
// owner's thread; the rest waits for the next tick or wake-up.
constexpr std::size_t kDrainLimit = 1024 * 1024;
} // namespace

AVC::AVC(PollTimer& Timer1)
    : m_timer1(&Timer1)
{
    m_timer1->setTickHandler([this] { Timer1_Timer(); });
}

AVC::~AVC()
{
    // Releasing drops the timer only; a running tool goes on by itself.
    if (m_timer1) {
        m_timer1->watchOutput(-1, {});
        m_timer1->setTickHandler({});
    }
    m_timer1 = nullptr;
}

void AVC::StartToolProcess(const std::string& CommandLine)
{
    // A start during a run replaces that run's pipe: stop watching it first.
    m_timer1->watchOutput(-1, {});
    m_output.reset();
    m_toolEnd.clear();
    m_runCommandLine = CommandLine;
    m_runSourceFile = m_settings.SourceFile;
    m_runDestFile = m_settings.DestFile;
    const auto priority = m_lowPriority ? platform::ToolProcess::Priority::Low : platform::ToolProcess::Priority::Normal;
    if (!m_process.start(CommandLine, priority)) {
        // Without this the owner would wait for a Complete that never comes.
        RaiseErrorEvent(std::string("Unable to start ") + kToolFileName);
        return;
    }
    ++m_runId;
    m_running = true;
    m_cancelled = false;
    m_timer1->setInterval(kPollIntervalMs);
    m_timer1->setEnabled(true);
    m_timer1->watchOutput(m_process.outputHandle(), [this] { OutputReady(); });
}

platform::ToolProcess::ReadStatus AVC::DrainOutput()
{
    // Take everything there is, so the tool never waits on a full pipe and its
    // end is seen as soon as it comes; only its status lines are kept.
    using Status = platform::ToolProcess::ReadStatus;
    char buffer[kReadChunk];
    for (std::size_t taken = 0; taken < kDrainLimit;) {
        std::size_t bytesRead = 0;
        const Status status = m_process.read(buffer, sizeof buffer, bytesRead);
        if (status != Status::Data)
            return status;
        m_output.feed(buffer, bytesRead);
        taken += bytesRead;
    }
    return Status::Data;
}

void AVC::Timer1_Timer()
{
    if (!m_running)
        return; // a tick left over from a run that has ended

    // Never waits: "no data yet" keeps the run going like a read of 0 bytes.
    const auto status = DrainOutput();
    // Paused, only the end of the run is news.
    if (m_process.suspended() && status != platform::ToolProcess::ReadStatus::Ended)
        return;
    ConvertingStep(status);
}

void AVC::OutputReady()
{
    if (!m_running)
        return;
    // Output between ticks is only taken; Converting keeps the timer's pace.
    // The end between ticks raises the same events as a tick that finds it.
    const auto status = DrainOutput();
    if (status == platform::ToolProcess::ReadStatus::Ended)
        ConvertingStep(status);
}

void AVC::ConvertingStep(platform::ToolProcess::ReadStatus status)
{
    const unsigned long runId = m_runId;
    RaiseConverting();
    if (runId != m_runId || !m_running)
        return; // the handler started another run

    if (status != platform::ToolProcess::ReadStatus::Ended) {
        m_process.escalateTermination();
        return;
    }
    EndRun();
}

void AVC::EndRun()
{
    if (m_timer1)
        m_timer1->watchOutput(-1, {});
    m_process.finish();
    // A tool ended by force (a crash, a kill by signal, a stop past its
    // grace) could not remove the file its FFmpeg was writing; finish() has
    // ended and waited for its whole group, so nothing writes there any more.
    if (m_process.endedByForce())
        platform::removeTemporaryFiles(m_runDestFile, m_process.processId());
    m_running = false;
    m_output.finish();
    m_lastRunResult = ResultOfFinishedRun();
    if (m_lastRunResult == RunResult::Failed && m_output.reason().empty())
        m_toolEnd = DescribeToolEnd();
    if (m_timer1)
        m_timer1->setEnabled(false);
    ClearSettings();
    RaiseComplete();
}

AVC::RunResult AVC::ResultOfFinishedRun() const
{
    using Exit = platform::ToolProcess::Exit;
    if (m_process.exitKind() == Exit::Code && m_process.exitCode() == 0)
        return m_output.problem().empty() ? RunResult::Succeeded : RunResult::SucceededWithProblems;
    return m_cancelled ? RunResult::Stopped : RunResult::Failed;
}

void AVC::CancelConvert()
{
    if (!m_running)
        return;
    m_cancelled = true;
    m_process.terminate();
}

void AVC::LowPriority(bool Low)
{
    m_lowPriority = Low;
}

void AVC::PauseConvert()
{
    if (!m_running || m_cancelled || m_process.suspended())
        return;
    m_process.suspend();
}

void AVC::ResumeConvert()
{
    if (!m_running || !m_process.suspended())
        return;
    m_process.resume();
}

bool AVC::Paused() const
{
    return m_running && m_process.suspended();
}

std::string AVC::DescribeToolEnd() const
{
    using Exit = platform::ToolProcess::Exit;
    switch (m_process.exitKind()) {
    case Exit::Code:
        return "The conversion tool ended with code " + std::to_string(m_process.exitCode());
    case Exit::Signal:
        return "The conversion tool was ended by signal " + std::to_string(m_process.exitCode());
    case Exit::NotFinished:
        break;
    }
    return "The conversion tool closed its output before it ended";
}

AVC::RunResult AVC::LastRunResult() const
{
    return m_lastRunResult;
}

int AVC::Progress() const
{
    return m_output.progress();
}

std::string AVC::FailureReason() const
{
    return m_output.reason().empty() ? m_toolEnd : m_output.reason();
}

std::string AVC::RunReason() const
{
    return m_lastRunResult == RunResult::SucceededWithProblems ? m_output.problem() : FailureReason();
}
