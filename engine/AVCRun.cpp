// Running the tool: start, the poll tick, the end of a run, and stop.
#include "AVC.h"

#include "ToolFileName.h"

namespace {
constexpr int kPollIntervalMs = 300;
constexpr std::size_t kReadChunk = 256;
} // namespace

AVC::AVC(PollTimer& Timer1)
    : m_timer1(&Timer1)
{
    m_timer1->setTickHandler([this] { Timer1_Timer(); });
}

AVC::~AVC()
{
    // Releasing drops the timer only; a running tool goes on by itself.
    if (m_timer1)
        m_timer1->setTickHandler({});
    m_timer1 = nullptr;
}

void AVC::StartToolProcess(const std::string& CommandLine)
{
    if (!m_process.start(CommandLine)) {
        // Without this the owner would wait for a Complete that never comes.
        RaiseErrorEvent(std::string("Unable to start ") + kToolFileName);
        return;
    }
    ++m_runId;
    m_running = true;
    m_cancelled = false;
    m_timer1->setInterval(kPollIntervalMs);
    m_timer1->setEnabled(true);
}

void AVC::Timer1_Timer()
{
    if (!m_running)
        return; // a tick left over from a run that has ended

    // Never waits: "no data yet" keeps the run going like a read of 0 bytes.
    char buffer[kReadChunk];
    std::size_t bytesRead = 0;
    const auto status = m_process.read(buffer, sizeof buffer, bytesRead);

    const unsigned long runId = m_runId;
    RaiseConverting();
    if (runId != m_runId || !m_running)
        return; // the handler started another run

    if (status != platform::ToolProcess::ReadStatus::Ended) {
        m_process.escalateTermination();
        return;
    }

    m_process.finish();
    m_running = false;
    m_lastRunResult = ResultOfFinishedRun();
    if (m_timer1)
        m_timer1->setEnabled(false);
    ClearSettings();
    RaiseComplete();
}

AVC::RunResult AVC::ResultOfFinishedRun() const
{
    using Exit = platform::ToolProcess::Exit;
    if (m_process.exitKind() == Exit::Code && m_process.exitCode() == 0)
        return RunResult::Succeeded;
    return m_cancelled ? RunResult::Stopped : RunResult::Failed;
}

void AVC::CancelConvert()
{
    if (!m_running)
        return;
    m_cancelled = true;
    m_process.terminate();
}

AVC::RunResult AVC::LastRunResult() const
{
    return m_lastRunResult;
}
